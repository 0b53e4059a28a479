// The step machine: its table of steps, its counter, what the battle's end button does to it, and the
// speaker and line of every dialogue the steps show.

#include "Help/HelpStage.h"

#include "Config/AirTalkManager.h"
#include "Help/HelpScript.h"
#include "Help/HelpStep.h"
#include "Net/Protocol/MsgId.h"
#include "Scene/UILayer/SysUILayer/SysGoLayer.h"
#include "Scene/UILayer/SysUILayer/SysMenuLayer.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <set>

namespace {

class StepMachine : public HelpStage {};

/// The line of a talk trigger, as the dialogue box shows it.
std::string lineOf(int trigger) {
    const AirTalkManager& talk = *AirTalkManager::Instance();
    const TalkTrigger* found = talk.FindTalkTrigger(static_cast<uint16_t>(trigger));
    const TalkRandomText* list = found ? talk.FindTalkRandomText(found->groupIds[0]) : nullptr;
    const GameTextInfo* text = list ? talk.FindGameTextInfo(list->sentenceIds[0]) : nullptr;
    return text ? text->text : std::string();
}

} // namespace

TEST_F(StepMachine, EveryStepHasItsRowAndOnlyTheStepsJumpedOverAreTails) {
    std::set<int> tails;
    for (int step = PlayerHelpManager::kFirstStep; step <= PlayerHelpManager::kLastStep; ++step) {
        const HelpStep* row = PlayerHelpManager::stepRow(step);
        ASSERT_NE(row, nullptr) << step;
        EXPECT_EQ(row->number, step);
        if (row->advance == Advance::Tail)
            tails.insert(step);
    }
    EXPECT_EQ(tails, (std::set<int>{8, 12, 20, 40, 51}));
    EXPECT_EQ(PlayerHelpManager::stepRow(-1), nullptr);
    EXPECT_EQ(PlayerHelpManager::stepRow(PlayerHelpManager::kFinished), nullptr);
}

TEST_F(StepMachine, PastTheLastStepACallOnlyRaisesTheCounter) {
    const auto before = ui().openKinds();
    run(PlayerHelpManager::kFinished);
    EXPECT_EQ(counter(), PlayerHelpManager::kFinished + 1);
    machine().runLogicHelp();
    EXPECT_EQ(counter(), PlayerHelpManager::kFinished + 2);
    EXPECT_EQ(ui().openKinds(), before);
    EXPECT_TRUE(requests().empty());
}

TEST_F(StepMachine, TheEndButtonMovesOnlyAChaptersScriptedFightsOnAndSkipsNothingOfTheFirstFight) {
    struct Case {
        bool chapterRuns;
        int32_t map;
        int counterBefore;
        bool taken;
        int counterAfter;
    };
    const std::vector<Case> cases{
        {false, 2, 5, false, 5},  // no chapter runs
        {true, 3, 5, false, 5},   // not the first map
        {true, 2, 5, true, 10},   // over the first fight's bubbles: step 9 runs
        {true, 2, 9, false, 9},   // the first fight's playback ends, and its end runs step 9
        {true, 2, 69, true, 73},  // over the second fight's bubbles: steps 71 and 72 run
        {true, 2, 71, false, 71}, // the second fight's playback, under the blocker
        {true, 2, 151, false, 151},
    };
    for (const Case& c : cases) {
        data().helpRunning = c.chapterRuns;
        data().mapId = c.map;
        machine().setNowHelpType(c.counterBefore);
        EXPECT_EQ(machine().takeFightEndButton(), c.taken) << c.counterBefore;
        EXPECT_EQ(counter(), c.counterAfter) << c.counterBefore;
        for (UITYPE kind : {UITYPE_BUTTON_TIP, UITYPE_FIGHT_END, UITYPE_BLACK_SKILL, UITYPE_GAME_NO_TOUCH})
            ui().removeUI(kind);
    }
}

TEST_F(StepMachine, EachDialogueShowsItsSpeakersLineAndTheCounterStaysWhereTheStepLeftIt) {
    struct Case {
        int step;
        int trigger;
        int counterAfter;
    };
    // From the step tables: the counter after the step is its value for the dialogue, and the step
    // after the tap.
    const std::vector<Case> cases{
        {15, 8101, 16},   {16, 8102, 17},   {19, 8201, 21},   {21, 8202, 22},   {23, 8103, 24},
        {27, 8104, 28},   {32, 8105, 33},   {33, 8203, 34},   {39, 8204, 41},   {41, 8205, 42},
        {45, 8106, 46},   {49, 8301, 50},   {50, 8112, 53},   {52, 8112, 53},   {55, 8113, 56},
        {58, 8114, 59},   {61, 8115, 62},   {65, 8116, 66},   {73, 8107, 74},   {74, 8108, 76},
        {77, 8109, 78},   {83, 8139, 84},   {87, 8140, 88},   {90, 8117, 92},   {94, 8118, 95},
        {97, 8119, 98},   {100, 8138, 101}, {103, 8141, 104}, {108, 8142, 109}, {111, 8120, 113},
        {112, 8120, 113}, {116, 8121, 117}, {121, 8144, 122}, {125, 8122, 127}, {126, 8122, 127},
        {129, 8123, 130}, {133, 8124, 134}, {135, 8110, 136}, {137, 8111, 138}, {138, 8138, 139},
        {140, 8136, 141}, {144, 8137, 145}, {149, 8138, 150},
    };
    for (const Case& c : cases) {
        closeDialogues();
        frames(1);
        run(c.step);
        const auto shown = dialogues();
        ASSERT_EQ(shown.size(), 1u) << c.step;
        const std::string expected = lineOf(c.trigger);
        EXPECT_FALSE(expected.empty()) << c.trigger;
        EXPECT_EQ(shown.front()->text(), expected) << "step " << c.step << ", trigger " << c.trigger;
        EXPECT_EQ(counter(), c.counterAfter) << c.step;
    }
}

TEST_F(StepMachine, StepsWithoutTheirPageOrCardSkipWhatTheyCannotDoAndGoOn) {
    struct Case {
        int step;
        int counterAfter; // the counter once the step has gone on as far as it can
    };
    const std::vector<Case> cases{
        {3, 11},    // the first battle's bubbles and its playback, without the battle: on to the caption
        {13, 16},   // the pawn's bubbles without a pawn: on to the first dialogue
        {68, 73},   // the second battle's bubbles and playback: on to the result's finger
        {96, 98},   // the card bag's use without the bag: the chooser's dialogue follows
        {108, 109}, // the collect without the quest page: the stage is still reported
        {102, 103}, // the dice's press without the dice: the chapter ends
        {119, 122}, // the equip press without the lord's page: on to the next chapter's first dialogue
        {124, 127}, // the same for the armour: the next chapter's first dialogue
        {129, 130}, // the strengthen entry's press without the drawer: its dialogue still shows
        {146, 147}, // hero two's press without the hero manager: the service button is pointed at
    };
    for (const Case& c : cases) {
        data().helpRunning = true;
        closeDialogues();
        ui().removeUI(UITYPE_BUTTON_TIP);
        frames(1);
        run(c.step);
        seconds(1.0f); // the skill demonstration, where one plays, moves on by itself
        EXPECT_EQ(counter(), c.counterAfter) << c.step;
    }
}

TEST_F(StepMachine, TheCardThatTheTutorialPlaysWaitsForItsAnswerAsThePlayersOwnDoes) {
    auto* dice = open<SysGoLayer>(UITYPE_SYS_GO);
    ASSERT_NE(dice, nullptr);
    ASSERT_TRUE(dice->getButtonPoint()->isEnabled());
    data().useCardGuid = 77;
    run(99);
    EXPECT_THAT(requestIds(), testing::Contains(protocol::MsgId::UseItem));
    EXPECT_THAT(ui().openKinds(), testing::Contains(UITYPE_CONNECT_BLANK));
    EXPECT_FALSE(dice->getButtonPoint()->isEnabled()) << "no roll until the card has played";
}

TEST_F(StepMachine, TheDrawerShutAtAChaptersEndOpensAgainForTheNextChapterThoughStillSliding) {
    auto* drawer = open<SysMenuLayer>(UITYPE_SYS_MENU);
    ASSERT_NE(drawer, nullptr);
    drawer->changeState(SysMenuLayer::MENU_OPEN);
    frames(25);
    data().helpRunning = true;
    run(124); // ends chapter 6 and shuts the drawer; chapter 7's first dialogue shows
    ASSERT_EQ(counter(), 127);
    frames(4);
    ASSERT_EQ(drawer->slideState(), SysMenuLayer::SLIDE_MOVING);
    ASSERT_EQ(dialogues().size(), 1u);
    tap(centreOf(*dialogues().front()->back()));
    frames(30);
    EXPECT_EQ(counter(), 129) << "the opening slide ended and step 128 points at the strengthen entry";
    EXPECT_EQ(drawer->slideState(), SysMenuLayer::SLIDE_OPEN);
    EXPECT_TRUE(drawer->getQianghuaButton()->isVisible());
    ASSERT_NE(tip(), nullptr);
    EXPECT_TRUE(tip()->foundTarget());
}
