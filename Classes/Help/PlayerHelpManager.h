#pragma once

#include "Config/Singleton.h"
#include "Help/HelpStep.h"

#include <array>
#include <cstdint>

/// The tutorial's step machine. Its counter names the step that the next call of `runLogicHelp` runs;
/// while a step runs the counter already holds the step's number + 1, which the dialogue takes as its
/// speaker's value. A step runs its actions and returns; whatever it waits for (a tap, a press, a walk, a
/// reply, a timer...) calls `runLogicHelp` again. 151 is the finished state, in which calls only raise the
/// counter. The machine keeps its counter across scenes and chapters; the board starts each chapter by
/// writing the chapter's first step.
class PlayerHelpManager : public ServerCommon::Singleton<PlayerHelpManager> {
public:
    static constexpr int32_t kFirstStep = 0;
    static constexpr int32_t kLastStep = 150;
    static constexpr int32_t kStepCount = kLastStep + 1;
    static constexpr int32_t kFinished = kStepCount;
    /// The steps the battle's end button moves the scripted fights on to.
    static constexpr int32_t kFirstFightOver = 9;
    static constexpr int32_t kSecondFightOver = 71;
    /// The three speakers' lines, and three more that nothing uses.
    static constexpr size_t kSpeakerGroups = 6;

    PlayerHelpManager();

    /// Runs the step the counter names, after raising the counter.
    void runLogicHelp();
    int32_t getNowHelpType() const { return nowHelpType; }
    void setNowHelpType(int32_t step) { nowHelpType = step; }
    /// Looks up the guide's next tip and counts it, showing nothing: nothing calls it.
    void showHelpTip();
    /// The battle's end button during one of the scripted fights on the tutorial's first map: moves the
    /// tutorial on and answers true, or answers false for an ordinary end of the playback.
    bool takeFightEndButton();

    /// The row of a step; null outside 0-150.
    static const HelpStep* stepRow(int32_t step);

    /// The line last shown of a speaker group (0 the guide, 1 hero 7, 2 hero 30); nothing reads it.
    std::array<int32_t, kSpeakerGroups> speakerLines{};

private:
    int32_t nowHelpType = kFirstStep;
};
