#pragma once

// Battle points won, attacking a battle point or a rival, and watching a stored fight again.

#include "Net/Protocol/Codec.h"
#include "Net/Protocol/FightReport.h"

#include <vector>

namespace protocol {

/// One drop of an attack.
struct Msg_FightDropInfo {
    uint8_t kind{}; // 0 money, 2 an item id, 3 a captured hero id, 4 hero souls; others ignored
    int32_t value{};

    void fields(auto& io) { io(kind, value); }
};

/// One battle point won.
struct Msg_PlayerBattle {
    uint16_t battlePointId{};
    uint8_t stars{};

    void fields(auto& io) { io(battlePointId, stars); }
};

struct Client2WorldGetBattleInfo {
    static constexpr MsgId kId = MsgId::GetBattleInfo;
    void fields(auto&) {}
};

struct World2ClientGetBattleInfoResult {
    static constexpr MsgId kId = MsgId::GetBattleInfoResult;
    ResultCode result{};
    std::vector<Msg_PlayerBattle> points;

    void fields(auto& io) { io(result, points); }
};

struct World2ClientUpdateBattlePointInfoResult {
    static constexpr MsgId kId = MsgId::UpdateBattlePointInfoResult;
    static constexpr bool kFieldByField = true;
    uint16_t change{}; // 0 replace, 1 add, 2 delete
    Msg_PlayerBattle point;

    void fields(auto& io) { io(change, point); }
};

struct Client2WorldAttackBattlePoint {
    static constexpr MsgId kId = MsgId::AttackBattlePoint;
    uint8_t type{};   // a FightType
    int16_t target{}; // the battle point id, or the rival's ranking position

    void fields(auto& io) { io(type, target); }
};

struct World2ClientAttackBattlePointResult {
    static constexpr MsgId kId = MsgId::AttackBattlePointResult;
    ResultCode result{};
    std::vector<Msg_FightDropInfo> drops;
    Msg_FightReportInfo report;

    void fields(auto& io) { io(result, drops, report); }
};

struct Client2WorldGetFightReportByBattle {
    static constexpr MsgId kId = MsgId::GetFightReportByBattle;
    int32_t battlePointId{};
    uint8_t number{}; // 1-3

    void fields(auto& io) { io(battlePointId, number); }
};

struct Client2WorldGetFightReport {
    static constexpr MsgId kId = MsgId::GetFightReport;
    int64_t guid{};

    void fields(auto& io) { io(guid); }
};

struct World2ClientGetFightReportResult {
    static constexpr MsgId kId = MsgId::GetFightReportResult;
    ResultCode result{};
    Msg_FightReportInfo report;

    void fields(auto& io) { io(result, report); }
};

} // namespace protocol
