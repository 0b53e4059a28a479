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

using protocol::kLastUserInfo;
using protocol::UserInfoType;

inline constexpr uint32_t kMaxMovePoints = 200;
inline constexpr uint32_t kLastTutorialStage = 8;

/// One mission as the player has it.
struct MissionState {
    int32_t missionId{};
    int16_t change{}; // as the mission push names it: 1 new, 2 progress, 3 finished, 4 prize taken
    std::vector<int32_t> progress;

    void fields(auto& io) { io(missionId, change, progress); }
};

/// A thief or a mysterious general on the player's map.
struct Wanderer {
    enum class Kind : uint8_t { Thief = 1, General = 2 };

    uint8_t camp{};
    uint8_t kind{}; // a Kind
    int16_t square{};
    uint8_t facing{};
    int32_t heroId{}; // a general's hero
    uint8_t roundsLeft{};

    void fields(auto& io) { io(camp, kind, square, facing, heroId, roundsLeft); }
};

/// What only the server knows of a pawn's cards: a guard waits for the next card played on the pawn.
enum class Guard : uint8_t {
    Shield = 1 << 0, // the card fails
    Mirror = 1 << 1, // the card fails and turns on its user
    TollFree = 1 << 2,
    Blessing = 1 << 3, // doubles the next gain of gold
};

/// The card states on one pawn, as the client shows them, and its guards.
struct PawnStates {
    uint8_t camp{};
    uint8_t guards{}; // Guard bits
    std::vector<protocol::Msg_ObjectStateInfo> states;

    void fields(auto& io) { io(camp, guards, states); }
    bool has(Guard guard) const { return (guards & static_cast<uint8_t>(guard)) != 0; }
    void set(Guard guard, bool on) {
        guards = on ? guards | static_cast<uint8_t>(guard) : guards & ~static_cast<uint8_t>(guard);
    }
};

struct PlayerState {
    /// Grows by appending fields: an older row reads with the new ones at their defaults.
    static constexpr uint8_t kVersion = 1;

    uint8_t version = kVersion;
    protocol::PlayerBaseInfo base;
    protocol::PlayerBaseInfoEx ex;
    std::array<uint32_t, static_cast<std::size_t>(kLastUserInfo) + 1> info{};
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

    // The other pawns of the current map and what stands on its squares.
    std::vector<protocol::Msg_MapNpcInfo> rivals;
    std::vector<Wanderer> wanderers;
    std::vector<PawnStates> pawnStates;
    std::vector<protocol::Msg_MapStateInfo> markers;
    uint8_t nextWandererCamp{};

    std::vector<int32_t> gifts;        // item ids waiting in the gift bag
    std::vector<int32_t> missionsDone; // missions whose prize was taken
    uint32_t day{};                    // the server day the daily counters belong to
    uint32_t movePointsAt{};           // server clock of the next move point
    uint8_t loadedRoll{};              // the face a dice card chose for the next roll, 0 none
    int32_t moneyPaid{};               // all that payments brought, for the VIP level
    uint8_t reserveGiven{};            // 1 once the hero of map 9 has joined

    void fields(auto& io) {
        io(version, base, ex, info, heroes, reserve, items, equipment, cards, bagCapacity, cardCapacity,
           tempItems, selectedQueue, queues, technologies, passedMaps, battles, missions, mapId, tile, facing,
           roundsLeft, lots, nextGuid, returnMapId, rivals, wanderers, pawnStates, markers, nextWandererCamp,
           gifts, missionsDone, day, movePointsAt, loadedRoll, moneyPaid, reserveGiven);
    }

    uint32_t value(UserInfoType key) const { return info[static_cast<std::size_t>(key)]; }
    void setValue(UserInfoType key, uint32_t value) { info[static_cast<std::size_t>(key)] = value; }

    /// The values in the order the user-info reply lists them: ids 0 to the last, without id 30.
    std::vector<uint32_t> infoList() const;

    bool hasPassed(int mapId) const;
    bool hasWon(int battlePointId) const;
    bool named() const;

    /// The states of a camp's pawn, made empty when it has none yet.
    PawnStates& statesOf(uint8_t camp);
    bool hasState(uint8_t camp, int16_t kind) const;
    protocol::Msg_MapNpcInfo* rival(uint8_t camp);
    Wanderer* wanderer(uint8_t camp);
    protocol::PlayerBuildInfo* lot(int landKey);
    protocol::Msg_PlayerHeroInfo* hero(int32_t heroId);
    protocol::Msg_PlayerItemInfo* item(protocol::ItemPacketType bag, int64_t guid);
    std::vector<protocol::Msg_PlayerItemInfo>* bag(protocol::ItemPacketType bag);
    MissionState* mission(int32_t missionId);
    protocol::Msg_PlayerQueueHeroInfo* queue(uint8_t queueId);
    int technologyLevel(uint16_t technologyId) const;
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
