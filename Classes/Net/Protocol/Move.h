#pragma once

// A turn on the board: the roll and the moves it answers, jumps, random events, cards used, the end of a
// batch and of the player's action; and two small messages of the heads-up display.
// A pawn is named by its camp: 1 the player, 2 and up the opponents.

#include "Net/Protocol/Codec.h"

namespace protocol {

struct Client2WorldPlayerMove {
    static constexpr MsgId kId = MsgId::PlayerMove;
    void fields(auto&) {}
};

struct Client2WorldChangeDir {
    static constexpr MsgId kId = MsgId::ChangeDir;
    void fields(auto&) {}
};

/// The end of the player's action.
struct Client2WorldEndCurrentAct {
    static constexpr MsgId kId = MsgId::EndCurrentAct;
    void fields(auto&) {}
};

struct Client2WorldBuyMobilePoint {
    static constexpr MsgId kId = MsgId::BuyMobilePoint;
    Reserved<4> unused{};

    void fields(auto& io) { io(unused); }
};

/// The reply to the roll, and every opponent's move.
struct World2ClientPlayerMoveResult {
    static constexpr MsgId kId = MsgId::PlayerMoveResult;
    ResultCode result{};
    uint8_t camp{};
    uint8_t dice{}; // shown with the roll; 0 shows no dice
    uint8_t steps{};
    int16_t endSquare{};  // tile index y x map width + x
    uint8_t facing{};     // a MoveDirectionType
    int16_t roundsLeft{}; // counted only on maps above 1000

    void fields(auto& io) { io(result, camp, dice, steps, endSquare, facing, roundsLeft); }
};

/// A pawn is put on another square without walking.
struct World2ClientUpdateMapMoveInfoResult {
    static constexpr MsgId kId = MsgId::UpdateMapMoveInfoResult;
    uint8_t camp{};
    uint8_t landing{}; // 1: the local pawn lands on the new square
    uint8_t facing{};
    int16_t square{};
    Reserved<2> reserved{};

    void fields(auto& io) { io(camp, landing, facing, square, reserved); }
};

/// An opponent's batch of turn events is complete.
struct World2ClientObjectMoveEnd {
    static constexpr MsgId kId = MsgId::ObjectMoveEnd;
    uint8_t camp{};

    void fields(auto& io) { io(camp); }
};

struct World2ClientChangeDirResult {
    static constexpr MsgId kId = MsgId::ChangeDirResult;
    Reserved<3> unread{};

    void fields(auto& io) { io(unread); }
};

struct World2ClientEndCurrentActResult {
    static constexpr MsgId kId = MsgId::EndCurrentActResult;
    ResultCode result{};

    void fields(auto& io) { io(result); }
};

struct World2ClientUpdateRandEventResult {
    static constexpr MsgId kId = MsgId::UpdateRandEventResult;
    uint8_t camp{};
    uint8_t kind{};        // a RandEventType
    int32_t firstValue{};  // shown in the text; for kinds 9 and 10 the other pawn's camp (0 none)
    int32_t secondValue{}; // shown in the text of kinds 9 and 10
    Reserved<8> reserved{};

    void fields(auto& io) { io(camp, kind, firstValue, secondValue, reserved); }
};

struct World2ClientUpdateUseCardInfo {
    static constexpr MsgId kId = MsgId::UpdateUseCardInfo;
    int32_t card{}; // the card table key is this modulo 100
    uint8_t camp{};
    int16_t target{}; // a camp when 1-4, or a land key for land cards
    uint16_t blockingCard{};
    ResultCode result{}; // Success: the card took effect

    void fields(auto& io) { io(card, camp, target, blockingCard, result); }
};

struct World2ClientBuyMobilePointResult {
    static constexpr MsgId kId = MsgId::BuyMobilePointResult;
    ResultCode result{};

    void fields(auto& io) { io(result); }
};

/// A bag's capacity changed.
struct World2ClientBlockUpdate {
    static constexpr MsgId kId = MsgId::BlockUpdate;
    uint16_t bag{}; // 0 the card bag, 1 the item bag
    int16_t capacity{};
    Reserved<2> reserved{};

    void fields(auto& io) { io(bag, capacity, reserved); }
};

} // namespace protocol
