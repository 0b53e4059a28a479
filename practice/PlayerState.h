#pragma once

// Everything the practice server keeps of one player. It lists its fields once, like a wire record, and
// the same codec stores it as one row of the accounts database, so a request changes it in one step.

#include "Net/Protocol/Messages.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace practice {

/// The user-info values the server keeps for the client, by id.
enum class UserInfo : uint32_t {
    LeviesLeft = 7,
    LevyCoolDownEnd = 9, // server clock, milliseconds
    LevyCoolingDown = 10,
    PaidUses = 11,
    ExpCache = 12,
    PaidRestores = 15,
    RestoresLeft = 16,
    RestoresUsed = 17,
    PvpLeft = 18,
    MovePoints = 19,
    TrainingsLeft = 21,
    TrainingsUsed = 22,
    VipLevel = 23,
    TutorialStage = 24,
    RestoreSeconds = 25,
    FreeDraws = 26,
    ExchangesMade = 28,
    ExchangesLeft = 29,
    NeverSent = 30, // the client skips this id when it reads the list
    MovePointPrice = 31,
    DrawMoneyPrice = 32,
    DrawGoldPrice = 33,
    CardSlotPrice = 34,
    HeroManagerPrice = 36,
    Switches = 37, // bit 0 set: paying is open
    Last = Switches,
};

inline constexpr uint32_t kMaxMovePoints = 200;
inline constexpr uint32_t kLastTutorialStage = 8;

/// One mission as the player has it.
struct MissionState {
    int32_t missionId{};
    int16_t change{}; // as the mission push names it: 1 new, 2 progress, 3 finished, 4 prize taken
    std::vector<int32_t> progress;

    void fields(auto& io) { io(missionId, change, progress); }
};

struct PlayerState {
    /// Grows by appending fields: an older row reads with the new ones at their defaults.
    static constexpr uint8_t kVersion = 1;

    uint8_t version = kVersion;
    protocol::PlayerBaseInfo base;
    protocol::PlayerBaseInfoEx ex;
    std::array<uint32_t, static_cast<std::size_t>(UserInfo::Last) + 1> info{};
    std::vector<protocol::Msg_PlayerHeroInfo> heroes;
    std::vector<protocol::Msg_PlayerLaidoffHeroInfo> reserve;
    std::vector<protocol::Msg_PlayerItemInfo> items;
    std::vector<protocol::Msg_PlayerItemInfo> equipment;
    std::vector<protocol::Msg_PlayerItemInfo> cards;
    int16_t bagCapacity{}; // the item and the equipment bag alike
    int16_t cardCapacity{};
    std::vector<protocol::Msg_PlayerTempItemInfo> tempItems;
    uint8_t selectedQueue{};
    std::vector<protocol::Msg_PlayerQueueHeroInfo> queues;
    std::vector<protocol::Msg_PlayerTechnologInfo> technologies;
    std::vector<protocol::Msg_PassedMapInfo> passedMaps;
    std::vector<protocol::Msg_PlayerBattle> battles;
    std::vector<MissionState> missions;
    int16_t mapId{};
    int16_t tile{};
    uint8_t facing{};
    int32_t roundsLeft{};
    std::vector<protocol::PlayerBuildInfo> lots; // the lots of the current map that someone holds
    int64_t nextGuid{};
    int16_t returnMapId{}; // where a special map sends the player back when its rounds are used up

    void fields(auto& io) {
        io(version, base, ex, info, heroes, reserve, items, equipment, cards, bagCapacity, cardCapacity,
           tempItems, selectedQueue, queues, technologies, passedMaps, battles, missions, mapId, tile, facing,
           roundsLeft, lots, nextGuid, returnMapId);
    }

    uint32_t value(UserInfo key) const { return info[static_cast<std::size_t>(key)]; }
    void setValue(UserInfo key, uint32_t value) { info[static_cast<std::size_t>(key)] = value; }

    /// The values in the order the user-info reply lists them: ids 0 to the last, without id 30.
    std::vector<uint32_t> infoList() const;

    bool hasPassed(int mapId) const;
    bool hasWon(int battlePointId) const;
    bool named() const;
};

/// Equipment and item GUIDs start above this, so that no GUID looks like a hero or table id.
inline constexpr int64_t kFirstGuid = 100001;

/// The longest name a player may choose, in bytes; a longer one marks a player still to be named.
inline constexpr std::size_t kLongestName = 14;

/// A player who has just arrived: the first chapter of the tutorial on map 2.
PlayerState newPlayer(uint32_t accountId, uint32_t nowMs);

std::vector<uint8_t> storeState(PlayerState& state);
std::optional<PlayerState> loadState(protocol::Bytes bytes);

} // namespace practice
