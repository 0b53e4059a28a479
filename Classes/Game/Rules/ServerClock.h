#pragma once

#include <cstdint>

/// The server's clock in milliseconds, set by the server and moved on by each frame's time. It adds
/// whole milliseconds and carries the rest, so it keeps the server's pace however large it grows.
class ServerClock {
public:
    void set(uint32_t milliseconds) {
        now = milliseconds;
        carryMicroseconds = 0;
    }
    void advance(float seconds);
    uint32_t milliseconds() const { return now; }

private:
    uint32_t now = 0;
    uint32_t carryMicroseconds = 0;
};
