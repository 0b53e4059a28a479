#pragma once

#include <string>
#include <string_view>

namespace drive {

class Session;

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
