#pragma once

// Payments: the desktop store tells the server what an order paid, since the order text names no
// amount; the client confirms the order, and an order it never confirms is credited at the next login.
// Each is credited exactly once.

#include "practice/PlayerState.h"

#include <cstdint>

namespace practice {

class Server;

/// Credits every payment of the account still waiting, and saves the player with them.
void creditPending(Server& server, uint32_t accountId, PlayerState& player);

} // namespace practice
