#pragma once

#include "drive/Session.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// What the `look` command answers, as values: the game's state and its open kinds of page once the
/// game has them, what the screen shows, and the pictures that the pack lacked.
struct Seen {
    std::optional<int> state;
    std::vector<int> open;
    Sight sight;
    std::vector<std::string> missing;
};
Seen lookAt(const Session& session);

/// Answers drive's command lines on a session: one JSON line each, `{"ok":true}`, `{"error":"..."}` or
/// the look. Game commands go to the handlers that the game installed.
class Driver {
public:
    explicit Driver(Session& session) : session(session) {}
    std::string answer(std::string_view line);

private:
    Session& session;
};

} // namespace drive
