#pragma once

#include <cstdint>

// The four ways a tip box chooses its text. The board and the tutorial pass their own numbers; only the
// values that choose differently have names here.

/// A board event: the talk trigger is 1000 + the type.
enum class MSGTYPE : int32_t {
    /// A card in use: the trigger follows the card instead.
    UseCard = 15,
};

/// A random event: the trigger is 2000 + the kind.
enum class RandEventType : int32_t {
    /// A contest of arms with another pawn.
    Duel = 9,
    /// A debate with another pawn.
    Debate = 10,
};

/// The one-line results on the board.
enum class eSystemTip : int32_t {
    LandBought = 0,
    Built = 1,
};

/// The tutorial's step counter while a step runs; it picks the speaker of the dialogue.
enum class eNewPlayerHelpType : int32_t {};
