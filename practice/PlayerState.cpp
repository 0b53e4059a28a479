/*
 * Builds a new player, finds things in a player's lists, and turns the whole state into bytes and
 * back. Most lookups search a vector by its key and return a pointer into it, or null when nothing
 * matches, so such a pointer holds only until that vector grows, shrinks or is replaced. Storing
 * and loading both go through PlayerState::fields, so its order of fields is the format of the
 * stored row.
 */
#include "practice/PlayerState.h"

#include "Config/HeroInfoManager.h"
#include "practice/Changes.h"
#include "practice/Missions.h"

#include <fmt/format.h>

#include <algorithm>

namespace practice {

namespace {

// What a new player starts with.
constexpr int kTutorialMap = 2;
constexpr int32_t kFirstHero = 7;
constexpr uint8_t kFirstFormation = 1;
constexpr int32_t kFirstTemporaryCard = 21024;
constexpr int32_t kStartGold = 5000;
constexpr int32_t kStartTroops = 1000;
constexpr int32_t kLevyGold = 500;
constexpr int32_t kLevyTroops = 200;
constexpr int16_t kStartBagCapacity = 40;
constexpr int16_t kStartCardCapacity = 6;
/// What waits in a new player's gift bag: a chest and its key.
constexpr int32_t kFirstGifts[] = {22001, 50001};
constexpr uint16_t kFirstFigure = 1;

// One counter or price to set at the start. Ids without an entry in the table below stay at 0,
// since the info array starts zeroed.
struct StartValue {
    UserInfoType key;
    uint32_t value;
};

constexpr StartValue kStartValues[] = {
    {UserInfoType::LeviesLeft, 3},
    {UserInfoType::PvpChallengesLeft, 5},
    {UserInfoType::MovePoints, kMaxMovePoints},
    {UserInfoType::HospitalLeft, 3},
    {UserInfoType::TrainingsLeft, 3},
    {UserInfoType::TavernFreeDraws, 1},
    {UserInfoType::ExchangesLeft, 10},
    {UserInfoType::MovePointPrice, 10},
    {UserInfoType::TavernMoneyPrice, 10},
    {UserInfoType::TavernGoldPrice, 1000},
    {UserInfoType::CardSlotPrice, 20},
    {UserInfoType::ManagerGoldPrice, 100},
    {UserInfoType::Switches, 1},
};

} // namespace

// The list carries no ids, so position alone tells the values apart. Leaving one id out moves the
// later ones down: id 29 is at index 29, but id 31 is at index 30.
std::vector<uint32_t> PlayerState::infoList() const {
    std::vector<uint32_t> list;
    for (std::size_t id = 0; id < info.size(); ++id)
        if (id != static_cast<std::size_t>(UserInfoType::NeverFilled))
            list.push_back(info[id]);
    return list;
}

bool PlayerState::hasPassed(int map) const {
    return std::ranges::any_of(passedMaps, [map](const auto& passed) { return passed.mapId == map; });
}

bool PlayerState::hasWon(int battlePointId) const {
    return std::ranges::any_of(
        battles, [battlePointId](const auto& won) { return won.battlePointId == battlePointId; });
}

// The length test is what keeps a new player unnamed: the placeholder from newPlayer has 22
// characters before the account number, well over the limit of 14.
bool PlayerState::named() const {
    return !base.name.empty() && base.name.size() <= kLongestName;
}

// Unlike hasState, this adds an entry when the camp has none. Adding may move the vector's
// storage, so a reference from an earlier call must not be used after a call for another camp.
PawnStates& PlayerState::statesOf(uint8_t camp) {
    const auto found = std::ranges::find(pawnStates, camp, &PawnStates::camp);
    if (found != pawnStates.end())
        return *found;
    return pawnStates.emplace_back(PawnStates{camp, 0, {}});
}

bool PlayerState::hasState(uint8_t camp, int16_t kind) const {
    const auto found = std::ranges::find(pawnStates, camp, &PawnStates::camp);
    return found != pawnStates.end() &&
           std::ranges::any_of(found->states, [kind](const auto& state) { return state.kind == kind; });
}

protocol::Msg_MapNpcInfo* PlayerState::rival(uint8_t camp) {
    const auto found = std::ranges::find(rivals, camp, &protocol::Msg_MapNpcInfo::camp);
    return found == rivals.end() ? nullptr : &*found;
}

Wanderer* PlayerState::wanderer(uint8_t camp) {
    const auto found = std::ranges::find(wanderers, camp, &Wanderer::camp);
    return found == wanderers.end() ? nullptr : &*found;
}

// The key is cut to 16 bits to match the stored land number, so it has to lie between 0 and 65535.
protocol::PlayerBuildInfo* PlayerState::lot(int landKey) {
    const auto found =
        std::ranges::find(lots, static_cast<uint16_t>(landKey), &protocol::PlayerBuildInfo::landNumber);
    return found == lots.end() ? nullptr : &*found;
}

protocol::Msg_PlayerHeroInfo* PlayerState::hero(int32_t heroId) {
    const auto found = std::ranges::find(heroes, heroId, &protocol::Msg_PlayerHeroInfo::heroId);
    return found == heroes.end() ? nullptr : &*found;
}

// A kind outside the three cases gives null, for instance a number cast to the enum; item() relies
// on this and then finds nothing.
std::vector<protocol::Msg_PlayerItemInfo>* PlayerState::bag(protocol::ItemPacketType kind) {
    switch (kind) {
    case protocol::ItemPacketType::Items: return &items;
    case protocol::ItemPacketType::Equipment: return &equipment;
    case protocol::ItemPacketType::Cards: return &cards;
    }
    return nullptr;
}

protocol::Msg_PlayerItemInfo* PlayerState::item(protocol::ItemPacketType kind, int64_t guid) {
    auto* list = bag(kind);
    if (!list)
        return nullptr;
    const auto found = std::ranges::find(*list, guid, &protocol::Msg_PlayerItemInfo::guid);
    return found == list->end() ? nullptr : &*found;
}

MissionState* PlayerState::mission(int32_t missionId) {
    const auto found = std::ranges::find(missions, missionId, &MissionState::missionId);
    return found == missions.end() ? nullptr : &*found;
}

protocol::Msg_PlayerQueueHeroInfo* PlayerState::queue(uint8_t queueId) {
    const auto found = std::ranges::find(queues, queueId, &protocol::Msg_PlayerQueueHeroInfo::queueId);
    return found == queues.end() ? nullptr : &*found;
}

// A technology the player does not have counts as level 0, so callers need no separate test.
int PlayerState::technologyLevel(uint16_t technologyId) const {
    const auto found =
        std::ranges::find(technologies, technologyId, &protocol::Msg_PlayerTechnologInfo::technologyId);
    return found == technologies.end() ? 0 : found->level;
}

// Only fills the state in memory; saving it is left to the caller.
PlayerState newPlayer(uint32_t accountId, uint32_t nowMs) {
    PlayerState player;
    player.base.playerId = accountId;
    player.base.name = fmt::format("newcomer-without-name-{}", accountId); // longer than kLongestName
    player.base.figure = kFirstFigure;
    player.base.level = 1;
    player.base.gold = kStartGold;
    player.base.troops = kStartTroops;
    player.ex = {kLevyGold, kLevyTroops};
    for (const StartValue& start : kStartValues)
        player.setValue(start.key, start.value);

    protocol::Msg_PlayerHeroInfo hero;
    hero.heroId = kFirstHero;
    hero.level = 1;
    hero.health = protocol::Msg_PlayerHeroInfo::kFullHealth;
    // Without a table row the hero still joins, with the soldier count at its default. The hero
    // table should therefore be loaded before players are created.
    if (const BaseHeroInfo* row = HeroInfoManager::Instance()->FindHeroInfo(kFirstHero))
        hero.soldiers = static_cast<uint16_t>(row->soldier);
    player.heroes.push_back(hero);

    // The selected formation and the one entry in queues share an id, so queue(selectedQueue)
    // finds it from the start.
    player.selectedQueue = kFirstFormation;
    player.queues.push_back({kFirstFormation, 1, {}});
    player.bagCapacity = kStartBagCapacity;
    player.cardCapacity = kStartCardCapacity;
    // Has to be set before the card takes its GUID: the card gets 100001 and the next item 100002.
    player.nextGuid = kFirstGuid;
    player.cards.push_back({player.nextGuid++, kFirstTemporaryCard, 0, 1, 0});
    player.missions = firstMissions();
    player.gifts.assign(std::begin(kFirstGifts), std::end(kFirstGifts));
    player.mapId = kTutorialMap;
    // Ties the daily counters set above to the current server day.
    player.day = serverDay(nowMs);
    return player;
}

// Runs the same field list twice: first to measure, so the buffer has its size before writing,
// then to fill it. The final resize keeps only the bytes really written. The state is not const
// because fields also serves reading, which assigns to the members.
std::vector<uint8_t> storeState(PlayerState& state) {
    protocol::Sizer sizer;
    state.fields(sizer);
    std::vector<uint8_t> bytes(sizer.size);
    protocol::Writer writer(bytes);
    state.fields(writer);
    bytes.resize(writer.written());
    return bytes;
}

// The version is cleared first because a fresh state already carries the current one; a row that
// yields no version then stays at 0 and is refused.
std::optional<PlayerState> loadState(protocol::Bytes bytes) {
    PlayerState state;
    state.version = 0;
    protocol::Reader reader(bytes);
    state.fields(reader);
    // A row from a later format is refused too: with kVersion at 1, a stored 2 gives nullopt and
    // not a half-understood player.
    if (state.version == 0 || state.version > PlayerState::kVersion)
        return std::nullopt;
    return state;
}

} // namespace practice
