#include "practice/PlayerState.h"

#include "Config/HeroInfoManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace practice {

namespace {

// What a new player starts with.
constexpr int kTutorialMap = 2;
constexpr int32_t kFirstHero = 7;
constexpr uint8_t kFirstFormation = 1;
constexpr int32_t kFirstTemporaryCard = 21024;
constexpr uint32_t kTemporaryItemLifeMs = 24 * 60 * 60 * 1000;
constexpr int32_t kStartGold = 5000;
constexpr int32_t kStartTroops = 1000;
constexpr int32_t kLevyGold = 200;
constexpr int32_t kLevyTroops = 100;
constexpr int16_t kStartBagCapacity = 40;
constexpr int16_t kStartCardCapacity = 6;
constexpr int32_t kFirstMission = 1; // pass map 3
constexpr uint16_t kFirstFigure = 1;

struct StartValue {
    UserInfo key;
    uint32_t value;
};

constexpr StartValue kStartValues[] = {
    {UserInfo::LeviesLeft, 3},       {UserInfo::PvpLeft, 5},         {UserInfo::MovePoints, kMaxMovePoints},
    {UserInfo::RestoresLeft, 3},     {UserInfo::TrainingsLeft, 3},   {UserInfo::FreeDraws, 1},
    {UserInfo::ExchangesLeft, 10},   {UserInfo::MovePointPrice, 10}, {UserInfo::DrawMoneyPrice, 10},
    {UserInfo::DrawGoldPrice, 1000}, {UserInfo::CardSlotPrice, 20},  {UserInfo::HeroManagerPrice, 100},
    {UserInfo::Switches, 1},
};

} // namespace

std::vector<uint32_t> PlayerState::infoList() const {
    std::vector<uint32_t> list;
    for (std::size_t id = 0; id < info.size(); ++id)
        if (id != static_cast<std::size_t>(UserInfo::NeverSent))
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

bool PlayerState::named() const {
    return !base.name.empty() && base.name.size() <= kLongestName;
}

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
    if (const BaseHeroInfo* row = HeroInfoManager::Instance()->FindHeroInfo(kFirstHero))
        hero.soldiers = static_cast<uint16_t>(row->soldier);
    player.heroes.push_back(hero);

    player.selectedQueue = kFirstFormation;
    player.queues.push_back({kFirstFormation, 1, {}});
    player.tempItems.push_back({kFirstTemporaryCard, 1, nowMs + kTemporaryItemLifeMs});
    player.bagCapacity = kStartBagCapacity;
    player.cardCapacity = kStartCardCapacity;
    player.missions.push_back({kFirstMission, 1, {0}});
    player.mapId = kTutorialMap;
    player.nextGuid = kFirstGuid;
    return player;
}

std::vector<uint8_t> storeState(PlayerState& state) {
    protocol::Sizer sizer;
    state.fields(sizer);
    std::vector<uint8_t> bytes(sizer.size);
    protocol::Writer writer(bytes);
    state.fields(writer);
    bytes.resize(writer.written());
    return bytes;
}

std::optional<PlayerState> loadState(protocol::Bytes bytes) {
    PlayerState state;
    state.version = 0;
    protocol::Reader reader(bytes);
    state.fields(reader);
    if (state.version == 0 || state.version > PlayerState::kVersion)
        return std::nullopt;
    return state;
}

} // namespace practice
