#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <string>

namespace engine {
class Node;
}

/// What the board calls in the parts built on top of it: the heads-up display, the card targeting on
/// tiles, the announcement page and the tutorial. Whoever builds one fills in its hooks; an empty hook
/// does nothing and an empty question answers null. Each call the board makes into them is here, once.
struct BoardHooks {
    // --- The status panel (UITYPE 15) and the card bar (18), when open ---------------------------------
    /// Plays the pop-up of one of its counters, or of all of them for -1.
    std::function<void(int counter)> statusPopUp;
    /// Redraws the rows of the opponents.
    std::function<void()> statusOpponents;
    /// Re-lays the opponents' rows after one left.
    std::function<void()> statusRemoveOpponent;
    /// The card bar's card button, which a card reward flies to.
    std::function<engine::Node*()> cardButton;

    // --- Card targeting on tiles ------------------------------------------------------------------------
    /// The board is being entered: targeting starts afresh.
    std::function<void()> boardEntered;
    /// A tap (not a drag) on a tile: x the column, y the row. It picks a target while targets are shown.
    std::function<void(engine::Point tile)> targetTapped;
    /// The OK and Cancel buttons of the target box.
    std::function<void()> targetConfirmed;
    std::function<void()> targetCancelled;

    // --- The announcement board (UITYPE 54), just opened -------------------------------------------------
    std::function<void(const std::string& text)> showAnnouncement;

    // --- The tutorial --------------------------------------------------------------------------------------
    /// Sets the step counter and runs that step.
    std::function<void(int step)> startTutorial;
    /// Switches the tutorial off.
    std::function<void()> stopTutorial;
    /// A walk that the tutorial asked for has ended: its next step runs.
    std::function<void()> tutorialWalkDone;
};
