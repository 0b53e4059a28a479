#pragma once

// What the server holds for one link: who is logged in on it and, on the game link, the player.

#include "practice/PlayerState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace practice {

struct Session {
    /// On the login link the account logged in; on the game link the player's, after the gate login.
    std::optional<uint32_t> accountId;
    /// The player of the game link, as last saved.
    PlayerState player;
    /// The player's own move went out and its end-of-action report is awaited: that report runs the
    /// round.
    bool roundOpen = false;
    /// The map was sent: the next end-of-action report ends the board's entry and starts no round.
    bool entryReportDue = false;
    /// The building on the landing's lot was upgraded already.
    bool upgradedHere = false;
    /// The city the player's pawn stands on, whose battle point the landing may attack.
    int32_t landingBattlePoint = 0;
    /// A wanderer left in this round (struck, or at the end of its stay). The client knows pawns by camp
    /// and plays a leaving pawn's exit after the batches, so no newcomer may take a camp in that round.
    bool wandererLeft = false;
    /// States that the player's landing put on its pawn, pushed when its action ends.
    std::vector<protocol::Msg_ObjectStateInfo> laterStates;
    /// The tavern's three drinking-game opponents of the last refresh; 0 before any.
    std::array<int32_t, 3> tavernOpponents{};
    /// The blacksmith's offers of the last visit, as sent; 0 ends them.
    std::array<int32_t, 8> smithOffers{};
};

} // namespace practice
