/*
 * Fills the singletons behind the pages with one fixed, well-stocked player, so tests can rely on
 * known ids and counts. rich() starts from the building pages' player and then feeds further lists
 * through the handlers that take server results, so the data takes the same path as in play.
 * Missions go through the mission book and the server list straight into the game data. All of
 * this is shared state that outlives a test, so rich() has to run again before each test that
 * counts on it.
 */
#pragma once

// What the system and other pages show of a rich player beyond the building pages' one: reserve heroes,
// a full bag with a chest, its key and a map, formations, missions of three books, gifts, rivals and the
// ranking, the server list and the counters of the levy, the exchange and the shop.

#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Game/Player/PlayerMissionInfo.h"
#include "Net/Protocol/Messages.h"
#include "Scene/UILayer/PagePlayers.h"

namespace system_pages {

using namespace protocol;

// The 200001 to 200004 values identify single records in the bag, while kChest, kKey, kMap and
// kPill are the item kinds those records refer to. Mixing them up finds no item.
inline constexpr int64_t kBronzeChest = 200001;
inline constexpr int64_t kBronzeKey = 200002;
inline constexpr int64_t kOldMap = 200003;
inline constexpr int64_t kSoulPills = 200004;
inline constexpr int32_t kChest = 22001;
inline constexpr int32_t kKey = 50001;
inline constexpr int32_t kMap = 80012;
inline constexpr int32_t kPill = 60001;
inline constexpr int32_t kServer = 3;
inline constexpr int32_t kFirstGift = 60002;

// Publishes a mission and, when done is set, sends the same record again as completed. The first
// push comes before the second so that the book already holds the mission whose state changes.
inline void mission(int32_t id, uint8_t type, std::vector<int32_t> progress,
                    std::vector<Msg_PrizeInfo> prizes, bool done) {
    PlayerMissionInfo& book = *PlayerMissionInfo::Instance();
    World2ClientPublishMission push{id, 1, type, progress, prizes};
    book.UpdateMissionInfo(push, false);
    if (done) {
        push.change = static_cast<int16_t>(PlayerMissionInfo::State::Completed);
        book.UpdateMissionInfo(push, false);
    }
}

/// The counters the system pages read, with those the building pages' rich player has.
inline void counters(uint32_t serverClock) {
    // The levy's cool-down ends 3,725,000 ms after the given clock, that is 1 hour, 2 minutes and
    // 5 seconds. Pass the clock the client runs on, or the remaining time shown will differ.
    pages::setUserInfo({{UserInfoType::LeviesLeft, 3},
                        {UserInfoType::LevyCoolDownEnd, serverClock + 3'725'000},
                        {UserInfoType::LevyCoolingDown, 1},
                        {UserInfoType::PaidUses, 2},
                        {UserInfoType::HospitalLeft, 3},
                        {UserInfoType::MovePoints, 120},
                        {UserInfoType::PvpChallengesLeft, 4},
                        {UserInfoType::VipLevel, 2},
                        {UserInfoType::TutorialStage, 9},
                        {UserInfoType::ExchangesMade, 3},
                        {UserInfoType::ExchangesLeft, 7},
                        {UserInfoType::ManagerGoldPrice, 1200},
                        {UserInfoType::Switches, 1}});
}

/// The building pages' rich player, and all this page's share needs besides.
inline void rich(uint32_t serverClock = 0) {
    // This runs first, because the lines below change or extend what it sets up.
    pages::rich();
    Player& player = *Player::Instance();
    counters(serverClock);
    // Works on a copy, so fields not named here keep the values pages::rich() gave them when the
    // whole record is handed back.
    PlayerBaseInfo base = player.getPlayerBaseInfo();
    base.exp = 640;
    base.ranking = 37;
    base.valueC = 3; // PvP wins
    base.valueD = 1; // and losses
    player.OnGetPlayerBaseInfoResult({ResultCode::Success, base});
    player.OnGetLaidoffHeroListResult(
        {ResultCode::Success, {{2, 6, 0, 100}, {4, 12, 0, 100}, {5, 1, 0, 100}}});
    // The bag has 20 places and four records; their order here is the key after the chest, then
    // the map and the pills.
    player.OnGetItemListResult({ResultCode::Success,
                                static_cast<uint8_t>(ItemPacketType::Items),
                                20,
                                {{kBronzeChest, kChest, 0, 1, 0},
                                 {kBronzeKey, kKey, 0, 2, 0},
                                 {kOldMap, kMap, 0, 1, 0},
                                 {kSoulPills, kPill, 0, 5, 0}}});
    // Five formations are one more than the formation page shows at once, so its list has to
    // scroll. Number 4 has no heroes and stands for the empty case.
    player.OnGetQueueInfo({ResultCode::Success,
                           2,
                           {{1, 3, {pages::kLeadHero, 0, 0, 0, 0}},
                            {2, 12, {pages::kLeadHero, 1, 0, 0, 0}},
                            {3, 20, {pages::kLeadHero, 1, 3, 0, 0}},
                            {4, 9, {}},
                            {5, 15, {3, 0, 0, 0, 0}}}});
    player.OnGetPassedMap({ResultCode::Success, {{2}, {3}, {4}}});
    mission(1, PlayerMissionInfo::kFirstType, {}, {{2, 500}, {8, 1005}}, true);
    mission(6, PlayerMissionInfo::kMainType, {0, 3}, {{2, 800}, {4, 120}}, false);
    mission(7, PlayerMissionInfo::kMainType, {0, 0, 4}, {{4, 50}}, true);
    // The daily book holds one unfinished and one completed mission, so both states of its button
    // can be reached.
    mission(9, PlayerMissionInfo::kDailyType, {0, 0, 0, 0, 2}, {{2, 300}}, false);
    mission(10, PlayerMissionInfo::kDailyType, {}, {{8, 22001}}, true);
    for (int32_t gift : {kFirstGift, kPill, kChest})
        player.addPendingGift(gift);
    std::vector<Msg_PlayerRenkingInfo> ranking;
    // The fifteenth place still gives 40 - 15 = 25 and 90 - 45 = 45, so neither cast to an
    // unsigned byte wraps. More than 30 places would take the second below zero.
    for (int16_t place = 1; place <= 15; ++place)
        ranking.push_back({place, 0, fmt::format("Lord {}", place), static_cast<uint8_t>(40 - place),
                           static_cast<uint8_t>(90 - 3 * place)});
    player.OnGetRankingInfo({ResultCode::Success, ranking});
    std::vector<Msg_PlayerPvpInfo> rivals;
    // Places 30 to 34 give remainders 2, 3, 0, 1, 2, so all four values occur among the rivals.
    for (int16_t place = 30; place < 35; ++place)
        rivals.push_back({place, 0, fmt::format("Rival {}", place), static_cast<int16_t>(place % 4),
                          static_cast<uint8_t>(place - 20), 0, 0, 0});
    player.OnGetPvpInfo({ResultCode::Success, rivals});
    GameData& data = *GameData::Instance();
    data.serverList = {{1, "Jade Fern", 1},
                       {2, "Cedar Hollow", 2},
                       {kServer, "Pine Ridge", 1},
                       {4, "Mossy Keep", 3},
                       {5, "Lotus Ferry", 1}};
    // Taken from the list itself, so the count stays right when a server is added.
    data.serverNum = static_cast<int16_t>(data.serverList.size());
    // Must be the id of an entry in the list above.
    data.serverId = kServer;
    data.cardTextId = 1203;
    data.mapId = 4;
}

} // namespace system_pages
