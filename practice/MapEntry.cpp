// Entering a map: the map with the player's square and the lots held, the pawns and markers on it, the
// battle points won and each pawn's states; moving to another map.

#include "practice/Rules.h"
#include "practice/Server.h"

#include "Config/MapInfoManager.h"

namespace practice {

namespace {

using namespace protocol;

/// Maps above this id count the rounds left.
constexpr int kLastOrdinaryMap = 1000;
constexpr int32_t kSpecialMapRounds = 10;
constexpr uint8_t kPlayerCamp = 1;
constexpr std::string_view kWelcome = "Welcome to the practice server.";

bool mayEnter(const PlayerState& player, int mapId) {
    const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(mapId);
    if (!map)
        return false;
    return mapId == player.mapId || map->requiredMap == 0 || player.hasPassed(map->requiredMap);
}

} // namespace

void moveToMap(Context& context, int mapId) {
    PlayerState& player = context.player();
    const Board* board = context.server.board(mapId);
    if (mapId > kLastOrdinaryMap && player.mapId <= kLastOrdinaryMap)
        player.returnMapId = player.mapId;
    player.mapId = static_cast<int16_t>(mapId);
    player.tile = static_cast<int16_t>(board ? board->startTile() : 0);
    player.facing = static_cast<uint8_t>(board ? board->startFacing() : rules::Facing::Right);
    player.roundsLeft = mapId > kLastOrdinaryMap ? kSpecialMapRounds : 0;
    player.lots.clear();
    context.session().roundOpen = false;
    context.save();
}

void addMapEntryRules(Handlers& handlers) {
    handlers.on<Client2WorldGetMapInfo>(Where::Player, [](Context& context, const auto&) {
        const PlayerState& player = context.player();
        if (!context.server.board(player.mapId))
            return context.refuse(Refusal::Failed);
        context.send(World2ClientGetMapInfoResult{ResultCode::Success, player.mapId, player.tile,
                                                  player.facing, player.roundsLeft, player.lots});
    });

    handlers.on<Client2WorldGetNpcListInfo>(Where::Player, [](Context& context, const auto&) {
        // The tutorial's map has the player alone; rivals come with the rules of the round.
        context.send(World2ClientGetNpcListInfoResult{ResultCode::Success, {}, {}, {}});
    });

    handlers.on<Client2WorldGetMapStateInfo>(Where::Player, [](Context& context, const auto& request) {
        context.send(World2ClientGetMapStateInfoResult{ResultCode::Success, request.mapId, {}});
    });

    handlers.on<Client2WorldGetObjectStateInfo>(Where::Player, [](Context& context, const auto& request) {
        if (request.camp != kPlayerCamp)
            return context.refuse(Refusal::BadTarget);
        context.send(World2ClientGetObjectStateInfoResult{ResultCode::Success, request.camp, {}});
    });

    handlers.on<Client2WorldGetBattleInfo>(Where::Player, [](Context& context, const auto&) {
        context.send(World2ClientGetBattleInfoResult{ResultCode::Success, context.player().battles});
    });

    handlers.on<Client2WorldGetAnnounce>(Where::Player, [](Context& context, const auto&) {
        // No reply of its own; the announcement board waits for the end of the tutorial.
        if (context.player().value(UserInfo::TutorialStage) >= kLastTutorialStage)
            context.send(World2ClientPromptUpdate{static_cast<int16_t>(PromptType::BoardText), 0,
                                                  std::string(kWelcome)});
    });

    handlers.on<Client2WorldChangeMap>(Where::Player, [](Context& context, const auto& request) {
        if (!context.server.board(request.mapId) || !mayEnter(context.player(), request.mapId))
            return context.refuse(Refusal::MapLocked);
        if (request.mapId != context.player().mapId)
            moveToMap(context, request.mapId);
        context.send(World2ClientChangeMapResult{ResultCode::Success, request.mapId});
    });
}

} // namespace practice
