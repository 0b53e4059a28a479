#pragma once

// The map the player is on, land lots and their buildings, and moving to another map.

#include "Net/Protocol/Codec.h"

#include <vector>

namespace protocol {

/// One land lot.
struct PlayerBuildInfo {
    uint16_t landNumber{}; // map id x 1000 + the lot's number; a city square's lot is 500 + its number
    uint8_t reserved{};
    int32_t buildingId{}; // building table key; 0 none
    uint8_t owner{};      // camp

    void fields(auto& io) { io(landNumber, reserved, buildingId, owner); }
};

struct Client2WorldGetMapInfo {
    static constexpr MsgId kId = MsgId::GetMapInfo;
    void fields(auto&) {}
};

/// Upgrades the building on the lot where the player's pawn stands.
struct Client2WorldBuildUp {
    static constexpr MsgId kId = MsgId::BuildUp;
    void fields(auto&) {}
};

struct Client2WorldBuildCreate {
    static constexpr MsgId kId = MsgId::BuildCreate;
    uint8_t kind{}; // a PlayerBuildType

    void fields(auto& io) { io(kind); }
};

/// Buys the lot where the player's pawn stands.
struct Client2WorldBuyLand {
    static constexpr MsgId kId = MsgId::BuyLand;
    void fields(auto&) {}
};

struct Client2WorldChangeMap {
    static constexpr MsgId kId = MsgId::ChangeMap;
    int16_t mapId{};

    void fields(auto& io) { io(mapId); }
};

struct World2ClientGetMapInfoResult {
    static constexpr MsgId kId = MsgId::GetMapInfoResult;
    ResultCode result{};
    int16_t mapId{};
    int16_t square{}; // the player pawn's tile index
    uint8_t facing{};
    int32_t roundsLeft{}; // shown over the pawn when not 0
    std::vector<PlayerBuildInfo> lots;

    // A lot list that the body ends inside repeats its last whole lot.
    void fields(auto& io) { io(result, mapId, square, facing, roundsLeft, repeatLast(lots)); }
};

/// A lot changed hands or a building changed.
struct World2ClientUpdateBuildInfo {
    static constexpr MsgId kId = MsgId::UpdateBuildInfo;
    static constexpr bool kFieldByField = true;
    uint8_t kind{}; // 0 a building was raised or changed, 1 the lot was bought
    uint16_t reason{};
    PlayerBuildInfo lot;

    void fields(auto& io) { io(kind, reason, lot); }
};

struct World2ClientBuildUpResult {
    static constexpr MsgId kId = MsgId::BuildUpResult;
    ResultCode result{};

    void fields(auto& io) { io(result); }
};

struct World2ClientBuildCreateResult {
    static constexpr MsgId kId = MsgId::BuildCreateResult;
    ResultCode result{};

    void fields(auto& io) { io(result); }
};

struct World2ClientBuyLandResult {
    static constexpr MsgId kId = MsgId::BuyLandResult;
    ResultCode result{};

    void fields(auto& io) { io(result); }
};

/// The reply to a map change, and a push.
struct World2ClientChangeMapResult {
    static constexpr MsgId kId = MsgId::ChangeMapResult;
    ResultCode result{};
    int32_t mapId{}; // the map the player now belongs on

    void fields(auto& io) { io(result, mapId); }
};

} // namespace protocol
