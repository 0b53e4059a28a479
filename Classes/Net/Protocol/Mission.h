#pragma once

// Missions and their prizes, the PvP rivals and the ranking, gifts, and the tutorial stage.

#include "Net/Protocol/Codec.h"

#include <string>
#include <vector>

namespace protocol {

struct Msg_PrizeInfo {
    int16_t kind{};
    int32_t amount{};

    void fields(auto& io) { io(kind, amount); }
};

/// One mission change.
struct World2ClientPublishMission {
    static constexpr MsgId kId = MsgId::PublishMission;
    int32_t missionId{};
    int16_t change{}; // 1 new, 2 progress, 3 finished, 4 prize taken
    uint8_t type{};   // the mission book: 1, 2 or 3
    std::vector<int32_t> progress;
    std::vector<Msg_PrizeInfo> prizes;

    void fields(auto& io) { io(missionId, change, type, progress, prizes); }
};

struct Client2WorldGetMissionPrize {
    static constexpr MsgId kId = MsgId::GetMissionPrize;
    int32_t missionId{};

    void fields(auto& io) { io(missionId); }
};

/// Its result is 32 bits wide, and all of them are compared with Success.
struct World2ClientMissionPrize {
    static constexpr MsgId kId = MsgId::GetMissionPrizeResult;
    int32_t result{};
    std::vector<Msg_PrizeInfo> prizes;

    void fields(auto& io) { io(result, prizes); }
};

/// One PvP rival.
struct Msg_PlayerPvpInfo {
    int16_t ranking{}; // also the target of a PvP attack
    int32_t value{};   // carried with the row
    std::string name;
    int16_t figure{}; // the portrait shown is figure + 1
    uint8_t level{};
    int16_t first{};  // carried
    int16_t second{}; // carried
    int32_t pvpRenown{};

    void fields(auto& io) { io(ranking, value, name, figure, level, first, second, pvpRenown); }
};

/// One ranking row.
struct Msg_PlayerRenkingInfo {
    int16_t ranking{};
    int32_t value{}; // carried with the row
    std::string name;
    uint8_t level{};
    uint8_t winRate{}; // percent

    void fields(auto& io) { io(ranking, value, name, level, winRate); }
};

struct Client2WorldGetMyPvpInfo {
    static constexpr MsgId kId = MsgId::GetMyPvpInfo;
    void fields(auto&) {}
};

struct World2ClientGetMyPvpInfoResult {
    static constexpr MsgId kId = MsgId::GetMyPvpInfoResult;
    ResultCode result{};
    std::vector<Msg_PlayerPvpInfo> rivals; // a row the body does not hold whole is not read

    void fields(auto& io) { io(result, rivals); }
};

struct Client2WorldGetRankingInfo {
    static constexpr MsgId kId = MsgId::GetRankingInfo;
    uint8_t page{};

    void fields(auto& io) { io(page); }
};

struct World2ClientGetRankingInfoResult {
    static constexpr MsgId kId = MsgId::GetRankingInfoResult;
    ResultCode result{};
    std::vector<Msg_PlayerRenkingInfo> rows; // a row the body does not hold whole is not read

    void fields(auto& io) { io(result, rows); }
};

struct Client2WorldGetGift {
    static constexpr MsgId kId = MsgId::GetGift;
    int32_t giftId{};

    void fields(auto& io) { io(giftId); }
};

/// The result follows the gift id.
struct World2ClientGetGiftResult {
    static constexpr MsgId kId = MsgId::GetGiftResult;
    int32_t giftId{};
    ResultCode result{};

    void fields(auto& io) { io(giftId, result); }
};

struct World2ClientPublishGift {
    static constexpr MsgId kId = MsgId::PublishGift;
    int32_t giftId{};

    void fields(auto& io) { io(giftId); }
};

/// A tutorial chapter is done; no reply.
struct Client2WorldGetNewPlayHelpNumPush {
    static constexpr MsgId kId = MsgId::GetNewPlayHelpNumPush;
    void fields(auto&) {}
};

} // namespace protocol
