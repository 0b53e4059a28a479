#pragma once

// The server clock, the player's user-info values, and confirming store payments.

#include "Net/Protocol/Codec.h"

#include <string>
#include <vector>

namespace protocol {

/// The server-kept counters and switches, by their position in the server's list. Ids that nothing reads
/// are kept too, under their number.
enum class UserInfoType : uint32_t {
    LeviesLeft = 7,
    LevyCoolDownEnd = 9, // server clock, milliseconds
    LevyCoolingDown = 10,
    PaidUses = 11,
    ExpCache = 12,
    HospitalPaid = 15,
    HospitalLeft = 16,
    HospitalUsed = 17,
    PvpChallengesLeft = 18,
    MovePoints = 19,
    TrainingsLeft = 21,
    TrainingsUsed = 22,
    VipLevel = 23,
    TutorialStage = 24,
    RestoreSeconds = 25,
    TavernFreeDraws = 26,
    TavernOther = 27,
    ExchangesMade = 28,
    ExchangesLeft = 29,
    NeverFilled = 30, // the list skips it
    MovePointPrice = 31,
    TavernMoneyPrice = 32,
    TavernGoldPrice = 33,
    CardSlotPrice = 34,
    ManagerGoldPrice = 36,
    Switches = 37, // bit n clear: switch n is off
};

/// The last id of the list.
inline constexpr UserInfoType kLastUserInfo = UserInfoType::Switches;

struct Client2WorldGetServerTime {
    static constexpr MsgId kId = MsgId::GetServerTime;
    void fields(auto&) {}
};

/// Has no result code.
struct World2ClientGetServerTimeResult {
    static constexpr MsgId kId = MsgId::GetServerTimeResult;
    uint32_t clockMs{};

    void fields(auto& io) { io(clockMs); }
};

struct Client2WorldGetUserInfo {
    static constexpr MsgId kId = MsgId::GetUserInfo;
    void fields(auto&) {}
};

/// Positional: the i-th value belongs to key i, except that key 30 is never filled (the player state
/// applies that).
struct World2ClientGetUserInfoResult {
    static constexpr MsgId kId = MsgId::GetUserInfoResult;
    ResultCode result{};
    std::vector<uint32_t> values;

    void fields(auto& io) { io(result, values); }
};

struct World2ClientUpdateUserInfo {
    static constexpr MsgId kId = MsgId::UpdateUserInfo;
    uint32_t key{}; // a UserInfoType
    uint32_t value{};

    void fields(auto& io) { io(key, value); }
};

/// The second platform's paid order.
struct Client2WorldDrawPelmConsume {
    static constexpr MsgId kId = MsgId::DrawPelmConsume;
    std::string order;

    void fields(auto& io) { io(order); }
};

/// Another platform's paid order.
struct Client2WorldDrawExtConsume {
    static constexpr MsgId kId = MsgId::DrawExtConsume;
    uint32_t platform{};
    std::string order;

    void fields(auto& io) { io(platform, order); }
};

struct World2ClientDrawPelmConsumeResult {
    static constexpr MsgId kId = MsgId::DrawPelmConsumeResult;
    ResultCode result{};
    std::string order;
    int32_t first{}; // the three trailing numbers are carried without meaning
    int32_t second{};
    int16_t third{};

    void fields(auto& io) { io(result, order, first, second, third); }
};

} // namespace protocol
