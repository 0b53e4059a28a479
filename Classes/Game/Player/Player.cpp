/*
 * Keeps what the server last told about the player, the formations and the map's opponents, for
 * other code to read. Full replies clear a collection and fill it again, while later pushes change
 * single entries in it. Some changes also leave a note in GameData, such as a renown difference or
 * a newly passed map, for the interface to show. Lookups answer null, 0 or -1 when nothing
 * matches, and the pointers they return lead into the collections, so they should not be kept
 * across an update.
 */
#include "Game/Player/Player.h"

#include "Game/GameData.h"
#include "Game/Player/UpdateType.h"

#include <algorithm>

using namespace protocol;

namespace {

/// The server's list skips this id: the value at its position belongs to the next one, and so on.
constexpr uint32_t kSkippedUserInfo = static_cast<uint32_t>(UserInfoType::NeverFilled);

/// The level of a formation whose reaching shows the formation tip.
constexpr uint8_t kTipQueueLevel = 10;

/// The opponents' properties: gold, then the five card slots.
constexpr uint16_t kNpcGold = 1;
constexpr uint16_t kNpcFirstCard = 4;
constexpr uint16_t kNpcLastCard = 8;
/// The change sources of an opponent's change that its pawn shows.
constexpr std::array kShownNpcGold{2019u, 2020u};
constexpr std::array kShownNpcCard{8004u, 8005u};

// The full list and the updates both take their key from here, so an update finds the entry that
// the list made.
uint8_t technologyKey(const Msg_PlayerTechnologInfo& technology) {
    return static_cast<uint8_t>(technology.technologyId);
}

template <class Row>
const Row* rowAt(const std::vector<Row>& rows, int index) {
    // A negative index turns into a very large unsigned number, so this one comparison refuses
    // both ends: -1 and rows.size() give null.
    return static_cast<unsigned>(index) < rows.size() ? &rows[static_cast<size_t>(index)] : nullptr;
}

template <size_t N>
bool among(const std::array<unsigned, N>& sources, uint32_t source) {
    return std::ranges::find(sources, source) != sources.end();
}

} // namespace

// Drops what belongs to the previous login, so its gifts and heroes do not show up under the next
// account.
void Player::OnNewLogin() {
    pendingGifts.clear();
    heroList.clearOwnedHeroIds();
}

void Player::OnGetPlayerBaseInfoResult(const World2ClientGetPlayerInfoResult& reply) {
    baseInfo = reply.base;
}

void Player::OnGetPlayerBaseInfoExResult(const World2ClientGetBaseInfoExInfoResult& reply) {
    baseInfoEx = reply.ex;
}

void Player::OnChangePlayerName(const World2ClientChangeNameResult& reply) {
    baseInfo.name = reply.name;
    baseInfo.figure = reply.figure;
}

void Player::SetRenown(int32_t value) {
    // The difference must be taken before the new value is stored: from 100 to 130 it is 30,
    // afterwards it would be 0.
    GameData::Instance()->rewardShow.renownChange = value - baseInfo.renown;
    baseInfo.renown = value;
}

void Player::SetRanking(int32_t value) {
    baseInfo.ranking = static_cast<uint16_t>(value);
    RewardShow& show = GameData::Instance()->rewardShow;
    show.ranking = baseInfo.ranking;
    // The challenge count is read from the user info as it stands now; a push that arrives later
    // does not change what is shown here.
    show.challengesLeft = static_cast<int32_t>(GetUserInfo(UserInfoType::PvpChallengesLeft));
}

void Player::OnGetUserInfo(const World2ClientGetUserInfoResult& reply) {
    userInfo.clear();
    uint32_t id = 0;
    // Values come without ids, so position decides. If the skipped id were 5, the value at
    // position 4 would get id 4 and the one at position 5 would get id 6.
    for (const uint32_t value : reply.values) {
        if (id == kSkippedUserInfo)
            ++id;
        userInfo[id++] = value;
    }
}

void Player::UpdateUserInfo(const World2ClientUpdateUserInfo& push) {
    const auto id = static_cast<UserInfoType>(push.key);
    const uint32_t old = GetUserInfo(id);
    SetUserInfo(id, push.value);
    // The value is read back because SetUserInfo ignores unknown ids; the change is then 0. The
    // unsigned difference wraps and the cast restores the sign: from 5 to 3 gives -2.
    if (id == UserInfoType::MovePoints)
        panelChange(*GameData::Instance(), PanelSlot::MovePoints) =
            static_cast<int32_t>(GetUserInfo(id) - old);
}

// An id that was never listed reads as 0, the same as a stored 0.
uint32_t Player::GetUserInfo(UserInfoType id) const {
    const auto found = userInfo.find(static_cast<uint32_t>(id));
    return found == userInfo.end() ? 0 : found->second;
}

// Changes only ids that the full list brought; it never adds one.
void Player::SetUserInfo(UserInfoType id, uint32_t value) {
    if (const auto found = userInfo.find(static_cast<uint32_t>(id)); found != userInfo.end())
        found->second = value;
}

bool Player::switchOffAtIdx(eSwitchIdx bit) const {
    const auto found = userInfo.find(static_cast<uint32_t>(UserInfoType::Switches));
    if (found == userInfo.end())
        return false;
    // A set bit means on. With the value 4, bit 2 is on and gives false, while bit 0 gives true.
    // Before the list has arrived no switch counts as off. The bit must be below 32.
    return ((found->second >> static_cast<uint32_t>(bit)) & 1u) == 0;
}

void Player::OnGetQueueInfo(const World2ClientGetQueueInfoResult& reply) {
    queues.clear();
    // If an id came twice, try_emplace would keep the first entry.
    for (const Msg_PlayerQueueHeroInfo& queue : reply.queues)
        queues.try_emplace(queue.queueId, queue);
    selectedQueue = reply.selected;
}

// True at most once for each time queueTipFlag is set, because a hit clears the flag. An unknown
// change type leaves formations and selection alone, but the tip test still runs. The level must
// equal kTipQueueLevel; a higher one does not count.
bool Player::UpdateQueueInfo(const World2ClientUpdateQueueInfoResult& push) {
    if (isUpdateType(push.change)) {
        applyUpdate(queues, push.change, push.queue.queueId, push.queue);
        selectedQueue = push.selected;
    }
    GameData& data = *GameData::Instance();
    if (!data.queueTipFlag)
        return false;
    const bool reached =
        std::ranges::any_of(queues, [](const auto& entry) { return entry.second.level == kTipQueueLevel; });
    if (reached)
        data.queueTipFlag = false;
    return reached;
}

// Counts through the formations in their stored order, the reverse of getQueueWithIdForIndex. A
// negative index gives the first one, an index past the end null.
const Msg_PlayerQueueHeroInfo* Player::getQueueInfoWithIndex(int index) const {
    if (queues.empty() || index >= getQueueInfoNum())
        return nullptr;
    return &std::next(queues.begin(), std::max(index, 0))->second;
}

const Msg_PlayerQueueHeroInfo* Player::getQueueInfo(uint8_t id) const {
    const auto found = queues.find(id);
    return found == queues.end() ? nullptr : &found->second;
}

int Player::getQueueWithIdForIndex(uint8_t id) const {
    const auto found = queues.find(id);
    return found == queues.end() ? -1 : static_cast<int>(std::distance(queues.begin(), found));
}

bool Player::IsQueueHaveHero() const {
    const Msg_PlayerQueueHeroInfo* queue = getQueueInfo(selectedQueue);
    // An id of 0 is an empty place. False also when the selected formation is not known.
    return queue && std::ranges::any_of(queue->heroIds, [](int32_t id) { return id != 0; });
}

void Player::OnGetTechnologyInfo(const World2ClientGetTechnologyInfoResult& reply) {
    technologies.clear();
    for (const Msg_PlayerTechnologInfo& technology : reply.technologies)
        technologies.try_emplace(technologyKey(technology), technology);
}

void Player::UpdateTechnologyInfo(const World2ClientUpdateTechnologyInfo& push) {
    applyUpdate(technologies, push.change, technologyKey(push.technology), push.technology);
}

const Msg_PlayerTechnologInfo* Player::getTechnologyInfo(uint8_t id) const {
    const auto found = technologies.find(id);
    return found == technologies.end() ? nullptr : &found->second;
}

void Player::OnGetPassedMap(const World2ClientGetPassedMapInfoResult& reply) {
    passedMaps.clear();
    for (const Msg_PassedMapInfo& map : reply.maps)
        passedMaps.try_emplace(map.mapId, map);
}

void Player::UpdatePassedMap(const World2ClientUpdatePassedMapInfo& push) {
    applyUpdate(passedMaps, push.op, push.map.mapId, push.map);
    // Only an added map raises the flag; other changes to the list stay silent.
    if (push.op == static_cast<unsigned>(UpdateType::Add))
        GameData::Instance()->newMapPassed = true;
}

bool Player::checkMapIsPass(int32_t map) const {
    // Map 0 counts as passed even with an empty list.
    return map == 0 || passedMaps.contains(map);
}

const Msg_MapNpcInfo* Player::GetNpcInfo(uint8_t index) const {
    // Despite its name, index is compared with the camp number, not with the position in npcs.
    const auto found = std::ranges::find(npcs, index, &Msg_MapNpcInfo::camp);
    return found == npcs.end() ? nullptr : &*found;
}

int Player::getNpcCardNum(uint8_t index) const {
    const Msg_MapNpcInfo* npc = GetNpcInfo(index);
    return npc ? static_cast<int>(std::ranges::count_if(npc->cards, [](int32_t card) { return card > 0; }))
               : 0;
}

// False only when no opponent has this camp. A property that is neither gold nor a card slot
// changes nothing and still gives true.
bool Player::UpdateNpcInfo(const World2ClientNpcBaseProChange& push) {
    const auto found = std::ranges::find(npcs, push.camp, &Msg_MapNpcInfo::camp);
    if (found == npcs.end())
        return false;
    GameData& data = *GameData::Instance();
    if (push.property == kNpcGold) {
        found->gold = push.value;
        // The pawn is told the change in gold, but for a card the new value. Other reasons update
        // the stored data without showing anything.
        if (among(kShownNpcGold, push.reason))
            data.SetPlayerNpcGold(push.camp, push.change);
    } else if (push.property >= kNpcFirstCard && push.property <= kNpcLastCard) {
        // Properties 4 to 8 map to slots 0 to 4, so property 6 is cards[2].
        found->cards[push.property - kNpcFirstCard] = push.value;
        if (among(kShownNpcCard, push.reason))
            data.SetPlayerNpcCard(push.camp, push.value);
    }
    return true;
}

const Msg_PlayerRenkingInfo* Player::getPlayerRankingInfo(int index) const {
    return rowAt(rankingRows, index);
}

const Msg_PlayerPvpInfo* Player::getPlayerPvpInfo(int index) const {
    return rowAt(pvpRows, index);
}

// A gift is listed once however often it is announced, so the single erase in GetGiftResult
// removes it completely.
void Player::addPendingGift(int32_t gift) {
    if (std::ranges::find(pendingGifts, gift) == pendingGifts.end())
        pendingGifts.push_back(gift);
}

// A gift that is not pending is ignored, so a repeated result does no harm.
void Player::GetGiftResult(int32_t gift) {
    if (const auto found = std::ranges::find(pendingGifts, gift); found != pendingGifts.end())
        pendingGifts.erase(found);
}
