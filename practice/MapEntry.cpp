// Entering a map: the map with the player's square and the lots held, the pawns and markers on it, the
// battle points won and each pawn's states; moving to another map.

#include "practice/Changes.h"
#include "practice/Rules.h"
#include "practice/Server.h"
#include "practice/Tutorial.h"
#include "practice/World.h"

#include "Config/HeroInfoManager.h"
#include "Config/MapInfoManager.h"

#include <algorithm>

namespace practice {

namespace {

using namespace protocol;

constexpr std::string_view kWelcome = "Welcome to the practice server.";

/// The map whose arrival brings a second hero into the reserve, and that hero.
constexpr int kReserveHeroMap = 9;
constexpr int32_t kReserveHero = 2;

// A map absent from the table is closed to everyone. The player's current map can be entered even
// if its condition is not met, a required map of 0 means no condition, and otherwise the required
// map must have been passed.
bool mayEnter(const PlayerState& player, int mapId) {
    const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(mapId);
    if (!map)
        return false;
    return mapId == player.mapId || map->requiredMap == 0 || player.hasPassed(map->requiredMap);
}

// Both lists are searched, since a hero may be in service or in the reserve.
bool owns(const PlayerState& player, int32_t heroId) {
    return std::ranges::any_of(player.heroes, [heroId](const auto& hero) { return hero.heroId == heroId; }) ||
           std::ranges::any_of(player.reserve, [heroId](const auto& hero) { return hero.heroId == heroId; });
}

} // namespace

// Puts the player on another map and ends the round that was open on the old one. Without a board
// it returns and changes nothing, and the caller is not told, so a caller that needs an answer
// must check the board first, as the change request below does.
void moveToMap(Context& context, int mapId) {
    PlayerState& player = context.player();
    const Board* board = context.server.board(mapId);
    if (!board)
        return;
    placeOnMap(player, *board, context.server.chance());
    context.session().roundOpen = false;
    // States put off until later belong to the round being ended and must not reach the new map.
    context.session().laterStates.clear();
    context.save();
    // The flag stays set after the gift, so returning to this map brings no second hero even if
    // the first is gone. A player who already owns the hero gets nothing and the flag stays unset.
    if (mapId == kReserveHeroMap && player.reserveGiven == 0 && !owns(player, kReserveHero)) {
        player.reserveGiven = 1;
        Msg_PlayerLaidoffHeroInfo hero{kReserveHero, 1, 0, Msg_PlayerHeroInfo::kFullHealth};
        player.reserve.push_back(hero);
        pushReserveHero(context, hero, UpdateType::Add);
    }
}

// Asking for the map starts an entry and resets the round. The requests for pawns, markers, states
// and battle points fill in the rest and leave the round as it is.
void addMapEntryRules(Handlers& handlers) {
    handlers.on<Client2WorldGetMapInfo>(Where::Player, [](Context& context, const auto&) {
        PlayerState& player = context.player();
        if (!context.server.board(player.mapId))
            return context.refuse(Refusal::Failed);
        // Entering a map again ends what was open of a round on it.
        context.session().roundOpen = false;
        // This only marks the report as due; nothing is sent for it here.
        context.session().entryReportDue = true;
        context.send(World2ClientGetMapInfoResult{ResultCode::Success, player.mapId, player.tile,
                                                  player.facing, player.roundsLeft, player.lots});
    });

    handlers.on<Client2WorldGetNpcListInfo>(Where::Player, [](Context& context, const auto&) {
        PlayerState& player = context.player();
        // This may change the stored wanderers, so it runs before they are copied into the reply,
        // and the result is saved.
        listWanderersAsBoardDoes(player);
        context.save();
        World2ClientGetNpcListInfoResult reply{ResultCode::Success, player.rivals, {}, {}};
        // Only the kind `Thief` goes into the thieves' list; a wanderer of any other kind is sent
        // as a hero.
        for (const Wanderer& wanderer : player.wanderers) {
            MapWandererInfo record{wanderer.camp, wanderer.heroId, {}, wanderer.square, wanderer.facing};
            if (wanderer.kind == static_cast<uint8_t>(Wanderer::Kind::Thief))
                reply.thieves.push_back({record});
            else
                reply.heroes.push_back({record});
        }
        context.send(reply);
    });

    handlers.on<Client2WorldGetMapStateInfo>(Where::Player, [](Context& context, const auto& request) {
        const PlayerState& player = context.player();
        World2ClientGetMapStateInfoResult reply{ResultCode::Success, request.mapId, {}};
        // For a map other than the player's own the reply still succeeds, but with no markers.
        if (request.mapId == player.mapId)
            reply.markers = player.markers;
        context.send(reply);
    });

    handlers.on<Client2WorldGetObjectStateInfo>(Where::Player, [](Context& context, const auto& request) {
        PlayerState& player = context.player();
        // The camp must be the player's, a rival's or a wanderer's. The check comes before
        // `statesOf`, which is therefore asked only about pawns that exist.
        if (request.camp != kPlayerCamp && !player.rival(request.camp) && !player.wanderer(request.camp))
            return context.refuse(Refusal::BadTarget);
        std::vector<Msg_ObjectStateInfo> states;
        // A state that has run out may still be stored; with 2 and 0 rounds left, only the first
        // is sent.
        for (const Msg_ObjectStateInfo& state : player.statesOf(request.camp).states)
            if (state.roundsLeft > 0)
                states.push_back(state);
        context.send(World2ClientGetObjectStateInfoResult{ResultCode::Success, request.camp, states});
    });

    handlers.on<Client2WorldGetBattleInfo>(Where::Player, [](Context& context, const auto&) {
        context.send(World2ClientGetBattleInfoResult{ResultCode::Success, context.player().battles});
    });

    handlers.on<Client2WorldGetAnnounce>(Where::Player, [](Context& context, const auto&) {
        // No reply of its own; the announcement board waits for the end of the tutorial.
        if (context.player().value(UserInfoType::TutorialStage) >= kLastTutorialStage)
            context.send(World2ClientPromptUpdate{static_cast<int16_t>(PromptType::BoardText), 0,
                                                  std::string(kWelcome)});
    });

    handlers.on<Client2WorldChangeMap>(Where::Player, [](Context& context, const auto& request) {
        // The map needs a board as well as the player's right to enter it; lacking either gives
        // the same refusal.
        if (!context.server.board(request.mapId) || !mayEnter(context.player(), request.mapId))
            return context.refuse(Refusal::MapLocked);
        // Choosing the current map succeeds without a move, so the square and the open round are
        // kept.
        if (request.mapId != context.player().mapId)
            moveToMap(context, request.mapId);
        context.send(World2ClientChangeMapResult{ResultCode::Success, request.mapId});
    });
}

} // namespace practice
