#pragma once

// The player's heroes: the line-up and the reserve, the pushes that change one hero, moving heroes in and
// out of the line-up, and the tavern's refresh, recruiting and drinking game.

#include "Net/Protocol/Codec.h"

#include <array>
#include <vector>

namespace protocol {

/// A hero in the line-up, 45 bytes.
struct Msg_PlayerHeroInfo {
    /// Health of a whole hero.
    static constexpr int16_t kFullHealth = 100;

    int32_t heroId{}; // hero table key
    uint8_t level{};
    int32_t value{}; // kept and copied into the hero's property record
    int16_t health{};
    uint16_t soldiers{};
    std::array<int64_t, 4> equipment{}; // GUIDs of the equipment bag, one per slot

    void fields(auto& io) { io(heroId, level, value, health, soldiers, equipment); }
};

/// A hero in reserve, 11 bytes; the last six bytes are only kept.
struct Msg_PlayerLaidoffHeroInfo {
    int32_t heroId{};
    uint8_t level{};
    int32_t value{};
    int16_t health{};

    void fields(auto& io) { io(heroId, level, value, health); }
};

struct Client2WorldGetHeroList {
    static constexpr MsgId kId = MsgId::GetHeroList;
    void fields(auto&) {}
};

struct Client2WorldGetLaidoffHeroList {
    static constexpr MsgId kId = MsgId::GetLaidoffHeroList;
    void fields(auto&) {}
};

/// Puts a reserve hero into the line-up.
struct Client2WorldWordHero {
    static constexpr MsgId kId = MsgId::WordHero;
    int32_t heroId{};

    void fields(auto& io) { io(heroId); }
};

/// Takes a hero out of the line-up.
struct Client2WorldLaidoffHero {
    static constexpr MsgId kId = MsgId::LaidoffHero;
    int32_t heroId{};

    void fields(auto& io) { io(heroId); }
};

struct Client2WorldGetRefreshHeroInfo {
    static constexpr MsgId kId = MsgId::GetRefreshHeroInfo;
    uint8_t event{}; // a ClientEventType

    void fields(auto& io) { io(event); }
};

struct Client2WorldEnlistHero {
    static constexpr MsgId kId = MsgId::EnlistHero;
    int32_t heroId{};

    void fields(auto& io) { io(heroId); }
};

struct Client2WorldGuessToHero {
    static constexpr MsgId kId = MsgId::GuessToHero;
    int32_t first{}; // 0
    int16_t mode{};  // 0 free drink, 1 paid with money, 2 paid with gold

    void fields(auto& io) { io(first, mode); }
};

struct Client2WorldGetRecruitHeroInfo {
    static constexpr MsgId kId = MsgId::GetRecruitHeroInfo;
    uint8_t zero{};

    void fields(auto& io) { io(zero); }
};

struct World2ClientGetHeroListResult {
    static constexpr MsgId kId = MsgId::GetHeroListResult;
    ResultCode result{};
    std::vector<Msg_PlayerHeroInfo> heroes;

    void fields(auto& io) { io(result, repeatLast(heroes)); }
};

struct World2ClientGetLaidoffHeroListResult {
    static constexpr MsgId kId = MsgId::GetLaidoffHeroListResult;
    ResultCode result{};
    std::vector<Msg_PlayerLaidoffHeroInfo> heroes;

    void fields(auto& io) { io(result, repeatLast(heroes)); }
};

struct World2ClientWordHeroResult {
    static constexpr MsgId kId = MsgId::WordHeroResult;
    ResultCode result{};

    void fields(auto& io) { io(result); }
};

struct World2ClientLaidoffHeroResult {
    static constexpr MsgId kId = MsgId::LaidoffHeroResult;
    ResultCode result{};

    void fields(auto& io) { io(result); }
};

struct World2ClientUpdateHeroInfoResult {
    static constexpr MsgId kId = MsgId::UpdateHeroInfoResult;
    static constexpr bool kFieldByField = true;
    uint16_t change{}; // an UpdateType, and 3 and 4 for a mysterious general's encounter
    Msg_PlayerHeroInfo hero;

    void fields(auto& io) { io(change, hero); }
};

struct World2ClientUpdateLaidoffHeroInfoResult {
    static constexpr MsgId kId = MsgId::UpdateLaidoffHeroInfoResult;
    static constexpr bool kFieldByField = true;
    uint16_t change{}; // an UpdateType
    Msg_PlayerLaidoffHeroInfo hero;

    void fields(auto& io) { io(change, hero); }
};

/// The tavern's offer.
struct World2ClientGetRefreshHeroResult {
    static constexpr MsgId kId = MsgId::GetRefreshHeroResult;
    ResultCode result{};
    std::array<int32_t, 3> heroIds{};
    uint8_t outcome{}; // 0 opens the tavern, 1 closes the paid-refresh box

    void fields(auto& io) { io(result, heroIds, outcome); }
};

/// The result follows the hero id.
struct World2ClientEnlistHeroResult {
    static constexpr MsgId kId = MsgId::EnlistHeroResult;
    int32_t heroId{};
    ResultCode result{};

    void fields(auto& io) { io(heroId, result); }
};

struct World2ClientGuessToHeroResult {
    static constexpr MsgId kId = MsgId::GuessToHeroResult;
    ResultCode result{};
    std::array<uint8_t, 3> outcome{}; // played back by the tavern page

    void fields(auto& io) { io(result, outcome); }
};

/// Has no receiver: a frame of it is consumed unread.
struct World2ClientGetRecruitHeroInfoResult {
    static constexpr MsgId kId = MsgId::GetRecruitHeroInfoResult;
    std::vector<int32_t> heroIds;
    uint8_t trailing{};

    void fields(auto& io) { io(heroIds, trailing); }
};

} // namespace protocol
