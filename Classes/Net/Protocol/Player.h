#pragma once

// The player and its base record, the extended base values, naming a new character and the push that
// changes one base value.

#include "Net/Protocol/Codec.h"

#include <string>

namespace protocol {

/// The player's base record, as the player state keeps it and as it travels.
struct PlayerBaseInfo {
    /// The ranking position until the server says otherwise.
    static constexpr uint16_t kUnranked = 301;

    uint32_t playerId{};
    std::string name;  // longer than 14 bytes until the character is named
    int32_t valueA{};  // carried with the record
    uint16_t figure{}; // portrait 1-4
    uint16_t level{};
    int32_t money{};
    int32_t valueB{};
    int32_t exp{};
    int32_t gold{};
    int32_t renown{};
    int32_t troops{};
    int32_t heroPoints{};
    uint16_t valueC{};
    uint16_t valueD{};
    uint16_t ranking = kUnranked;
    int32_t renownBlue{};
    int32_t renownPurple{};
    int32_t renownGold{};

    void fields(auto& io) {
        io(playerId, name, valueA, figure, level, money, valueB, exp, gold, renown, troops, heroPoints,
           valueC, valueD, ranking, renownBlue, renownPurple, renownGold);
    }
};

/// The extended base record kept beside it.
struct PlayerBaseInfoEx {
    int32_t collectGold{};   // gold per levy
    int32_t collectTroops{}; // soldiers per drill

    void fields(auto& io) { io(collectGold, collectTroops); }
};

/// The code a server attaches to a base-value or NPC-value push: it picks how the change is announced.
enum class ChangeSource : int32_t {
    Plain = 0,
    MoneyFirstShown = 1001,
    MoneySecondShown = 1002,
    MoneyThirdShown = 1008,
    MoneyFourthShown = 1016,

    GoldQuiet = 2013,
    GoldForActor = 2014, // shown with a struck pawn's rewards
    GoldShown = 2015,
    GoldForPanel = 2016, // the status panel counts it
    GoldForPanelToo = 2017,
    GoldForOwnCamp = 2019,
    GoldForOwnCampToo = 2020,
    GoldQuietToo = 2023,
    // A monster square refused or lost the fight; the landing tells which.
    NoTroopsToo = 2024,
    FightLost = 2025,
    NoTroops = 2027,
    NoFormation = 2028,
    GoldForLanding = 2030,
    GoldForLandingToo = 2031,
    GoldQuietThird = 2032,
    HeroesWeary = 2034,

    ExpQuiet = 3002,
    ExpForPanel = 3003,
    ExpQuietToo = 3004,
    ExpForActor = 3005,
    ExpForLanding = 3006,

    HeroPointForLanding = 4001,
    HeroPointForLandingToo = 4002,
    HeroPointQuiet = 4003,
    HeroPointForEvent = 4006, // shown at the end of a random event
    HeroPointForEventToo = 4007,
    HeroPointForActor = 4008,
    HeroPointTold = 4010,
    HeroPointToldToo = 4011,

    RenownColourTold = 6006,
    TroopsQuiet = 7005,
};

/// The property codes of the base-property push.
enum class BaseProperty : uint16_t {
    Money = 1,
    Gold = 2,
    Exp = 3,
    Renown = 4,
    RenownBlue = 5,
    RenownPurple = 6,
    RenownGold = 7,
    Troops = 8,
    HeroPoints = 9,
    CollectGold = 10,
    CollectTroops = 11,
    Level = 12,
    Ranking = 15,
};

struct Client3WorldGetPlayerInfo {
    static constexpr MsgId kId = MsgId::GetPlayerInfo;
    FixedText<100> device; // five texts joined by "|", at most 99 bytes

    void fields(auto& io) { io(device); }
};

struct Client2WorldGetBaseInfoExInfo {
    static constexpr MsgId kId = MsgId::GetBaseInfoExInfo;
    void fields(auto&) {}
};

struct Client2WorldCreatePlayer {
    static constexpr MsgId kId = MsgId::CreatePlayer;
    FixedText<32> name; // at most 31 bytes
    int32_t value{};

    void fields(auto& io) { io(name, value); }
};

struct Client2WorldChangeName {
    static constexpr MsgId kId = MsgId::ChangeName;
    uint8_t figure{};
    std::string name;

    void fields(auto& io) { io(figure, name); }
};

struct World2ClientGetPlayerInfoResult {
    static constexpr MsgId kId = MsgId::GetPlayerInfoResult;
    ResultCode result{};
    PlayerBaseInfo base;

    void fields(auto& io) { io(result, base); }
};

struct World2ClientGetBaseInfoExInfoResult {
    static constexpr MsgId kId = MsgId::GetBaseInfoExInfoResult;
    static constexpr bool kFieldByField = true;
    ResultCode result{};
    PlayerBaseInfoEx ex; // taken only when the body holds all 8 bytes

    void fields(auto& io) { io(result, ex); }
};

struct World2ClientCreatePlayerResult {
    static constexpr MsgId kId = MsgId::CreatePlayerResult;
    ResultCode result{};

    void fields(auto& io) { io(result); }
};

struct World2ClientChangeNameResult {
    static constexpr MsgId kId = MsgId::ChangeNameResult;
    ResultCode result{};
    uint8_t figure{};
    std::string name;

    void fields(auto& io) { io(result, figure, name); }
};

/// Not interpreted.
struct World2ClientUpdateAccountInfoResult {
    static constexpr MsgId kId = MsgId::UpdateAccountInfoResult;
    Reserved<42> unread{};

    void fields(auto& io) { io(unread); }
};

/// One base value changed.
struct World2ClientPlayerBaseProChange {
    static constexpr MsgId kId = MsgId::PlayerBaseProChange;
    uint16_t property{}; // a BaseProperty; others change nothing
    int32_t change{};
    int32_t value{};
    int32_t reason{};

    void fields(auto& io) { io(property, change, value, reason); }
};

} // namespace protocol
