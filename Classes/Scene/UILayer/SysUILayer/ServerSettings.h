#pragma once

#include "Net/Protocol/Login.h"

#include <optional>

/// What the server page, the settings page and the player page's system tab share: the current server
/// in the server list, and the sound switches as they store and play.

/// The search for the current server among the first `GameData::serverNum` entries of the list.
struct ServerSearch {
    /// The list ended before the count did, without the current server.
    bool listTooShort = false;
    /// Its position in the list; none when the count ended first.
    std::optional<int> index;
    const protocol::Msg_ServerListInfo* server = nullptr;
};
ServerSearch findCurrentServer();

/// Stores the music setting; switched on, the current map's music starts again from the beginning.
void changeMusic(bool on);
void changeEffect(bool on);
void changeMoneyTip(bool on);
