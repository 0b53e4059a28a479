#pragma once

#include "engine/base/Geometry.h"

#include <map>

namespace engine {

class TouchDispatcher;
struct Touch;

/// The fingers a host follows from its pixel events (y down from the top left of the drawable), each
/// turned into design units by the director's window mapping and handed to its touch dispatcher as a
/// whole touch: where it started, where it was last, where it is now. Events of a finger that is not
/// down (a move or end after a cancel, a second begin of a held finger) are dropped.
class Fingers {
public:
    void down(int id, Point pixel);
    void move(int id, Point pixel);
    void up(int id, Point pixel);
    void cancel(int id, Point pixel);

private:
    /// Lifts a held finger and hands its last touch to `hand` (the dispatcher's end or cancel).
    void release(int id, Point pixel, void (TouchDispatcher::*hand)(Touch));

    struct Finger {
        Point start;
        Point last;
    };
    std::map<int, Finger> fingers;
};

} // namespace engine
