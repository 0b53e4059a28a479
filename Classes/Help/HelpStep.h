#pragma once

// One row of the tutorial's script: the step's number, its actions in the order they run, and what moves
// the tutorial on to the next step. The chapters are written as tables of these rows, a file a chapter or
// two, in the words of HelpScript.

#include <cstdint>
#include <span>

class HelpScript;

/// What starts the step after this one.
enum class Advance : int32_t {
    /// The player taps the dialogue away.
    Tap,
    /// The player presses the copy of the button the finger points at.
    Press,
    /// The caption has been read and tapped (and, after the first battle, swept away).
    Caption,
    /// The skill demonstration has played.
    Skill,
    /// The pawn's walk has ended.
    Walk,
    /// The drawer has slid open.
    Menu,
    /// The battle's playback has ended.
    Fight,
    /// The reply to the step's request has come.
    Reply,
    /// The speech bubble has gone, and a short pause after it.
    Bubble,
    /// The step's own timer has run out.
    Timer,
    /// The machine goes straight on to the next step, in the same call.
    AtOnce,
    /// The chapter ends here: nothing follows until the board starts the next one.
    None,
    /// Never started by the counter: its actions only run as the tail of the step before.
    Tail,
};

struct HelpStep {
    int number = 0;
    Advance advance = Advance::None;
    void (*actions)(HelpScript&) = nullptr;
};

// The chapters' rows, in step order.
std::span<const HelpStep> chapterOneOpening();    // steps 0-40
std::span<const HelpStep> chapterOneCampaign();   // steps 41-82
std::span<const HelpStep> chaptersQuestsCards();  // steps 83-102, chapters 2 and 3
std::span<const HelpStep> chaptersRewardWeapon(); // steps 103-119, chapters 4 and 5
std::span<const HelpStep> chaptersArmourForge();  // steps 120-139, chapters 6 and 7
std::span<const HelpStep> chapterHeroManager();   // steps 140-150, chapter 8
