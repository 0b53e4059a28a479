#include "Help/PlayerHelpManager.h"

#include "Config/AirTalkManager.h"
#include "Game/GameData.h"
#include "Help/HelpScript.h"
#include "engine/base/Log.h"

#include <climits>

namespace {

/// The map of the first chapter, the only one with scripted fights.
constexpr int32_t kTutorialMap = 2;
/// The guide's tips, which nothing shows.
constexpr int kGuideTipTriggers = 5000;

/// Every row by its number, gathered from the chapters once.
class StepTable {
public:
    StepTable() {
        for (auto chapter : {chapterOneOpening(), chapterOneCampaign(), chaptersQuestsCards(),
                             chaptersRewardWeapon(), chaptersArmourForge(), chapterHeroManager()})
            for (const HelpStep& row : chapter) {
                if (row.number < 0 || row.number >= PlayerHelpManager::kStepCount || rows[row.number]) {
                    engine::logError("tutorial step {} is out of place", row.number);
                    continue;
                }
                rows[row.number] = &row;
            }
    }
    const HelpStep* row(int32_t step) const {
        return step >= 0 && step < PlayerHelpManager::kStepCount ? rows[step] : nullptr;
    }

private:
    const HelpStep* rows[PlayerHelpManager::kStepCount] = {};
};

const StepTable& stepTable() {
    static const StepTable table;
    return table;
}

} // namespace

PlayerHelpManager::PlayerHelpManager() {
    speakerLines.fill(1);
}

void PlayerHelpManager::runLogicHelp() {
    const int32_t step = nowHelpType;
    // Past the end the counter only goes on rising, as far as it can.
    if (step < INT32_MAX)
        nowHelpType = step + 1;
    const HelpStep* row = stepRow(step);
    if (!row)
        return;
    HelpScript script(*this);
    row->actions(script);
    if (row->advance == Advance::AtOnce || script.goesOnAtOnce())
        runLogicHelp();
}

const HelpStep* PlayerHelpManager::stepRow(int32_t step) {
    return stepTable().row(step);
}

void PlayerHelpManager::showHelpTip() {
    // Counted only when the trigger's first list names a sentence that exists.
    const AirTalkManager& talk = *AirTalkManager::Instance();
    int32_t& line = speakerLines[0];
    const TalkTrigger* trigger = talk.FindTalkTrigger(static_cast<uint16_t>(kGuideTipTriggers + line));
    const TalkRandomText* list = trigger ? talk.FindTalkRandomText(trigger->groupIds[0]) : nullptr;
    if (list && talk.FindGameTextInfo(list->sentenceIds[0]))
        ++line;
}

bool PlayerHelpManager::takeFightEndButton() {
    const GameData& data = *GameData::Instance();
    // Outside a chapter, and off the first map, the button ends the playback as in any fight.
    if (!data.helpRunning || data.mapId != kTutorialMap)
        return false;
    // Over the first fight's bubbles it skips them; during that fight's playback it only ends the
    // playback, whose end then runs the next step, so that nothing of the chapter is passed over.
    if (nowHelpType < kFirstFightOver) {
        nowHelpType = kFirstFightOver;
        runLogicHelp();
        return true;
    }
    if (nowHelpType > kFirstFightOver && nowHelpType < kSecondFightOver) {
        nowHelpType = kSecondFightOver;
        runLogicHelp();
        return true;
    }
    return false;
}
