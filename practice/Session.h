#pragma once

// What the server holds for one link: who is logged in on it and, on the game link, the player.

#include "practice/PlayerState.h"

#include <cstdint>
#include <optional>

namespace practice {

struct Session {
    /// On the login link the account logged in; on the game link the player's, after the gate login.
    std::optional<uint32_t> accountId;
    /// The player of the game link, as last saved.
    PlayerState player;
    /// The player's own move went out and its end-of-action report is awaited: that report runs the
    /// round.
    bool roundOpen = false;
};

} // namespace practice
