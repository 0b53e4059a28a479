#pragma once

#include <cstdint>
#include <string>

/// What a change of the player's state asks the interface to show. The player state decides; the caller
/// that holds the interface shows it.

/// The floating messages asked for, numbered as the message-box types that show them: the gain messages
/// put the text between "get" and the gain's word, the item message after "get", and 19 shows the text.
enum class FloatingKind : int32_t {
    Gold = 2,
    Exp = 3,
    Renown = 4,
    Troops = 8,
    HeroPoints = 9,
    Item = 15,
    Text = 19,
};

struct FloatingMessage {
    FloatingKind kind{};
    std::string text;

    bool operator==(const FloatingMessage&) const = default;
};

/// The board's flying reward icon.
struct RewardAnimation {
    /// The icon: 0 gold, 1 hero points, 2 an item or a piece, 3 a card, 4 experience.
    int32_t kind = 0;
    int32_t baseId = 0; // the item shown; 0 for the plain gains

    bool operator==(const RewardAnimation&) const = default;
};
