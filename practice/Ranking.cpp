/*
 * Serves the ranking lists and settles ranked fights. A request first reads the store's places
 * into a map, and holderOf turns a place into a row: the account's state if one holds it,
 * otherwise a rival computed from the place number. A computed rival's name, level and heroes
 * follow from its place, so the one listed is the one fought. A challenge is checked, fought and
 * charged, then a win over a better place swaps the two holders, and the report goes out last.
 */
#include "practice/Ranking.h"

#include "practice/Changes.h"
#include "practice/Fights.h"
#include "practice/Missions.h"
#include "practice/Rules.h"
#include "practice/Server.h"

#include "Config/HeroInfoManager.h"
#include "Config/NameManager.h"
#include "Config/QueueInfoManager.h"
#include "Game/Rules/HeroGrowth.h"

#include <algorithm>
#include <map>

namespace practice {

namespace {

using namespace protocol;

// kUnranked lies one past the last place, so a player without a place compares as worse than every
// ranked one and needs no special case below.
constexpr int kRanked = PlayerBaseInfo::kUnranked - 1;
constexpr int kRowsPerPage = 15;
constexpr int kRivalsOffered = 5;
constexpr int32_t kRenownPerWin = 20;
constexpr int kPercent = 100;
/// A computer rival: its level falls with its place, its heroes come from the monster teams' ranks.
constexpr int kTopRivalLevel = 60;
constexpr int kPlacesPerLevel = 5;
constexpr int32_t kFirstRivalHero = 3001;
constexpr int kRivalHeroKinds = 24;
constexpr int kRivalFormation = 2;
constexpr int kRivalHeroes = 3;
constexpr int kFigures = 4;

/// Who holds a place: a real player or a computer rival.
struct Holder {
    std::optional<uint32_t> accountId;
    std::string name;
    int level = 1;
    int16_t figure = 0;
    int16_t wins = 0;
    int16_t losses = 0;
    int32_t renown = 0;
};

std::string rivalName(int rank) {
    const NameManager& names = *NameManager::Instance();
    const auto& counts = names.GetNameType();
    // An empty part list would make the remainders below divide by zero, so the place number
    // serves as the name instead.
    if (counts[0] == 0 || counts[1] == 0)
        return "Rival " + std::to_string(rank);
    // The parts follow each other in the file, type by type, from id 1.
    const int family = 1 + (rank * 7) % counts[0];
    // Ids of the second part start after the last id of the first. With counts of 10 and 20, place
    // 3 gives family 1 + 21 % 10 = 2 and given 11 + 39 % 20 = 30. The same place gets the same
    // name each time.
    const int given = 1 + counts[0] + (rank * 13) % counts[1];
    const RandomName* first = names.FindNameInfo(family);
    const RandomName* second = names.FindNameInfo(given);
    return (first ? first->name : std::string()) + (second ? second->name : std::string());
}

// Places 1 to 4 are level 60, 5 to 9 level 59, and so on down; the floor of 1 catches far places,
// where the subtraction reaches zero.
int rivalLevel(int rank) {
    return std::max(1, kTopRivalLevel - rank / kPlacesPerLevel);
}

// Keyed by place for holderOf's lookups. Should two entries share a place, the later one read
// wins.
std::map<uint16_t, uint32_t> rankedPlayers(Context& context) {
    std::map<uint16_t, uint32_t> ranked;
    for (const auto& [rank, account] : context.server.store().rankedPlayers())
        ranked[rank] = account;
    return ranked;
}

/// The player state of an account: the online one if it is on, else the stored one.
std::optional<PlayerState> stateOf(Context& context, uint32_t accountId) {
    // Each live branch returns a copy, so changing the result does not change the session;
    // challenge goes back to the link for that.
    if (accountId == context.accountId())
        return context.player();
    if (Link* online = context.server.playerLink(accountId))
        return online->session().player;
    return context.server.store().loadPlayer(accountId);
}

Holder holderOf(Context& context, const std::map<uint16_t, uint32_t>& ranked, int rank) {
    const auto found = ranked.find(static_cast<uint16_t>(rank));
    // A place whose account yields no state falls through to the computer rival, whose empty
    // accountId keeps challenge from looking for a player to displace.
    if (found != ranked.end())
        if (const auto state = stateOf(context, found->second))
            return {found->second,
                    state->base.name,
                    state->base.level,
                    static_cast<int16_t>(state->base.figure),
                    static_cast<int16_t>(state->base.valueC),
                    static_cast<int16_t>(state->base.valueD),
                    state->base.renown};
    return {std::nullopt, rivalName(rank), rivalLevel(rank), static_cast<int16_t>(rank % kFigures), 0, 0, 0};
}

uint8_t winRate(const Holder& holder) {
    // Whole percent, rounded down: 2 wins and 1 loss give 200 / 3 = 66. A holder without fights,
    // such as a computer rival, shows 50.
    const int fights = holder.wins + holder.losses;
    return static_cast<uint8_t>(fights > 0 ? holder.wins * kPercent / fights : kPercent / 2);
}

FightSide rivalSide(int rank, const std::string& name) {
    FightSide side;
    const int level = rivalLevel(rank);
    side.leader = {0, static_cast<uint16_t>(rank % kFigures), static_cast<uint16_t>(level), kRivalFormation,
                   name};
    // Collects the formation's usable slots in ascending order; without the formation's row the
    // list stays empty and the side has no fighters.
    std::vector<uint8_t> slots;
    if (const QueueInfo* queue = QueueInfoManager::Instance()->FindQueueInfo(kRivalFormation))
        for (uint8_t slot = 0; slot < QueueInfo::kSlots; ++slot)
            if (queue->slots[slot] > 0)
                slots.push_back(slot);
    for (int i = 0; i < kRivalHeroes && i < static_cast<int>(slots.size()); ++i) {
        // The sum wraps within 24 ids, 3001 to 3024: place 20 gets 3021, 3024 and 3003. Steps of 3
        // keep the three heroes distinct.
        const int32_t heroId = kFirstRivalHero + (rank + i * 3) % kRivalHeroKinds;
        const BaseHeroInfo* row = HeroInfoManager::Instance()->FindHeroInfo(heroId);
        // A hero without a row is left out and its slot stays empty, since slots are picked by i
        // and not by the number of fighters added.
        if (!row)
            continue;
        const HeroFigures figures = heroFiguresAt(*row, level);
        const auto soldiers = static_cast<uint16_t>(soldiersAt(*row, level));
        Msg_FightHeroInfo fighter{heroId,
                                  soldiers,
                                  soldiers,
                                  static_cast<uint8_t>(level),
                                  slots[static_cast<std::size_t>(i)],
                                  static_cast<uint16_t>(figures.force),
                                  static_cast<uint16_t>(figures.armor),
                                  static_cast<uint16_t>(figures.wit),
                                  static_cast<uint16_t>(figures.insight),
                                  0,
                                  0,
                                  0,
                                  0};
        side.fighters.push_back(fighter);
    }
    return side;
}

// Changes the place in the given state and, if its player is online, sends the difference and the
// new place; falling from 5 to 9 sends 4 and 9. It does not save, which is the caller's part.
// Another player's link is flushed here, the caller's own is not.
void pushRank(Context& context, PlayerState& player, Link* online, uint16_t rank) {
    const int32_t change = static_cast<int32_t>(rank) - player.base.ranking;
    player.base.ranking = rank;
    if (online && change != 0) {
        online->send(
            World2ClientPlayerBaseProChange{static_cast<uint16_t>(BaseProperty::Ranking), change, rank, 0});
        if (online != &context.link)
            online->flush();
    }
}

} // namespace

void challenge(Context& context, int16_t rank) {
    PlayerState& player = context.player();
    // Places worse than one's own are accepted too: winning there earns renown but moves nobody.
    if (rank < 1 || rank > kRanked || rank == player.base.ranking)
        return context.refuse(Refusal::NoRival);
    if (player.value(UserInfoType::PvpChallengesLeft) == 0)
        return context.refuse(Refusal::NoneLeft);
    if (const auto refusal = whyNoFight(player))
        return context.refuse(*refusal);
    const auto ranked = rankedPlayers(context);
    const Holder holder = holderOf(context, ranked, rank);
    // The Holder has only the listed figures, so a real rival's full state is fetched again to
    // build its side. For a computer rival it stays empty.
    std::optional<PlayerState> rivalState =
        holder.accountId ? stateOf(context, *holder.accountId) : std::nullopt;
    FightSide defender = rivalState ? playerSide(*rivalState) : rivalSide(rank, holder.name);
    FightResult fight = resolve(context.server.chance(), FightKind::Pvp, playerSide(player), defender);
    // Runs before the outcome is looked at, so a won fight goes through it as well; the challenge
    // below is likewise spent either way.
    takeLosses(context, fight);

    // The challenges left change before the place, which the result page reads with them.
    setInfo(context, UserInfoType::PvpChallengesLeft, player.value(UserInfoType::PvpChallengesLeft) - 1);
    if (fight.won) {
        ++player.base.valueC;
        changeBase(context, BaseProperty::Renown, kRenownPerWin);
        missionEvent(context, Goal::RankedWins);
        missionEvent(context, Goal::Renown);
    } else {
        ++player.base.valueD;
    }
    if (fight.won && rank < player.base.ranking) {
        // Read before any push, because pushRank overwrites the player's place and the displaced
        // rival must receive the old one.
        const uint16_t mine = player.base.ranking;
        std::vector<std::pair<uint32_t, PlayerState*>> changed;
        Link* rivalLink = holder.accountId ? context.server.playerLink(*holder.accountId) : nullptr;
        // An online rival is changed in its live session, an offline one in the loaded copy, which
        // saveRanks then writes. With a computer rival nobody is displaced, and the place left
        // behind has no player until one takes it.
        PlayerState* displaced =
            rivalLink ? &rivalLink->session().player : (rivalState ? &*rivalState : nullptr);
        if (displaced) {
            pushRank(context, *displaced, rivalLink, mine);
            changed.emplace_back(*holder.accountId, displaced);
        }
        pushRank(context, player, &context.link, static_cast<uint16_t>(rank));
        changed.emplace_back(context.accountId(), &player);
        // Both states go to the store in one call, so it gets the two sides of the swap together.
        context.server.store().saveRanks(changed);
    }
    // Also keeps the loss count, which no helper has saved since it was raised.
    context.save();
    context.send(World2ClientAttackBattlePointResult{ResultCode::Success, {}, fight.report});
}

void addRankingRules(Handlers& handlers) {
    handlers.on<Client2WorldGetMyPvpInfo>(Where::Player, [](Context& context, const auto&) {
        const auto ranked = rankedPlayers(context);
        const int mine = context.player().base.ranking;
        World2ClientGetMyPvpInfoResult reply{ResultCode::Success, {}};
        // Walks from the place just above the player's towards 1: place 10 is offered 9, 8, 7, 6
        // and 5, place 3 only 2 and 1, and place 1 an empty list. An unranked player starts at the
        // last place.
        for (int rank = std::min(mine, kRanked + 1) - 1;
             rank >= 1 && static_cast<int>(reply.rivals.size()) < kRivalsOffered; --rank) {
            const Holder holder = holderOf(context, ranked, rank);
            reply.rivals.push_back({static_cast<int16_t>(rank), 0, holder.name, holder.figure,
                                    static_cast<uint8_t>(holder.level), holder.wins, holder.losses,
                                    holder.renown});
        }
        context.send(reply);
    });

    handlers.on<Client2WorldGetRankingInfo>(Where::Player, [](Context& context, const auto& request) {
        constexpr int kPages = kRanked / kRowsPerPage;
        // This bound keeps the loop's places within 1 to kRanked; page 2 covers 16 to 30.
        if (request.page < 1 || request.page > kPages)
            return context.refuse(Refusal::BadRequest);
        const auto ranked = rankedPlayers(context);
        World2ClientGetRankingInfoResult reply{ResultCode::Success, {}};
        for (int rank = (request.page - 1) * kRowsPerPage + 1; rank <= request.page * kRowsPerPage; ++rank) {
            const Holder holder = holderOf(context, ranked, rank);
            reply.rows.push_back({static_cast<int16_t>(rank), 0, holder.name,
                                  static_cast<uint8_t>(holder.level), winRate(holder)});
        }
        context.send(reply);
    });
}

} // namespace practice
