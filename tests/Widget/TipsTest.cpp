// The tip boxes, the tutorial dialogue and the speech bubble, over talk tables of the test's own.
#include "Widget/WidgetStage.h"

#include "Config/AirTalkManager.h"
#include "Config/HeroInfoManager.h"
#include "Widget/SystemMessageBox.h"
#include "Widget/UIHooks.h"
#include "Widget/VoAirTalk.h"
#include "Widget/VoLabelTTF.h"
#include "engine/actions/Actions.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

using testing::ElementsAre;

namespace {

/// Every trigger named here speaks through a group of its own number, whose one sentence reads "s" and
/// the trigger's number; a few sentences are formats instead.
class TipsTest : public WidgetStage {
protected:
    // Writes three linked tables: a trigger names its groups, a group names its sentences, and a
    // sentence holds the text. For 7019 the path is trigger 7019, group 7019, sentence 7019, text
    // "s7019", so an expected text tells which trigger was reached.
    TipsTest() {
        const std::vector<int> triggers{7019, 7018, 7012, 7016, 7021, 2009, 2018, 1734, 1028,
                                        8135, 8101, 8270, 8304, 3934, 3795, 8401, 3730};
        // Each table starts with a UTF-8 byte order mark and a header row, so the loaders have to
        // get past both to reach the first record.
        std::string sentences = "\xEF\xBB\xBFid,kind,text\n", groups = "\xEF\xBB\xBFid\n",
                    links = "\xEF\xBB\xBFid\n";
        for (int trigger : triggers) {
            sentences += fmt::format("{},0,s{}\n", trigger, trigger);
            // The id is followed by twenty sentence columns: one filled and nineteen left empty by
            // the commas. The group of three further down has three filled and seventeen empty,
            // which makes twenty again.
            groups += fmt::format("{},{}{}\n", trigger, trigger, std::string(19, ','));
            links += fmt::format("{},{},0,0,0,0,0,0\n", trigger, trigger);
        }
        // Trigger 2011 fills in the first text and number; group 3 of trigger 3017 picks among three.
        sentences += "9001,1,%s-lost-%d-gold\n9101,0,one\n9102,0,two\n9103,0,three\n";
        groups += "2011,9001" + std::string(19, ',') + "\n9100,9101,9102,9103" + std::string(17, ',') + "\n";
        // Seven group columns follow the id, with 0 where there is no group. Trigger 3017 has 9100
        // in its third, so number 3 of that talk type draws from the sentences one, two and three.
        links += "2011,2011,0,0,0,0,0,0\n3017,3017,0,9100,0,0,0,0\n";
        AirTalkManager& talk = *AirTalkManager::Instance();
        talk.LoadGameTextInfo(folder.write("sentences.csv", sentences).string());
        talk.LoadTalkRandomText(folder.write("groups.csv", groups).string());
        talk.LoadTalkTrigger(folder.write("triggers.csv", links).string());
        // The heroes come from the regular table, not from one made here, because a dialogue looks
        // up the name of its speaker.
        HeroInfoManager::Instance()->Load(HeroInfoManager::kPath);

        board = engine::Scene::create();
        // The pawn is made by its member initialiser, before this body runs, so it can be added
        // right away.
        board->addChild(pawn);
        engine::Director::shared().replaceScene(board);
        frames(1);
        ui().hooks().boardScene = [this] { return board.get(); };
        // The name and the 30 fill the format sentence of trigger 2011, which then reads "Kui
        // Lan-lost-30-gold".
        ui().hooks().tipTexts = [] { return TipTexts{"Kui Lan", "", 30, 0}; };
        ui().hooks().playerName = [] { return std::string("Tao Sen"); };
        ui().hooks().advanceTutorial = [this] { ++tutorialSteps; };
        frame("sysMesBoxBackNew.png", {780, 150});
        frame("hero_7.png", {170, 180});
    }

    // Collects the boxes from the board's direct children. The pointers do not keep a box alive,
    // so the tests call this again after time has passed instead of holding on to an old list.
    std::vector<SystemMessageBox*> boxes() const {
        std::vector<SystemMessageBox*> found;
        for (const auto& child : board->children())
            if (auto* box = dynamic_cast<SystemMessageBox*>(child.get()))
                found.push_back(box);
        return found;
    }
    /// Runs a returned step on a pawn of the board, as the board's pawns do.
    void play(engine::Ref<engine::Action> step) { pawn->run(std::move(step)); }

    TempFolder folder;
    engine::Ref<engine::Scene> board;
    engine::Ref<engine::Node> pawn = [] { return engine::Node::create(); }();
    int tutorialSteps = 0;
};

TEST_F(TipsTest, EachKindOfTipFindsItsTalkTrigger) {
    // The text is a function, so the lookup is made in the loop below and a failure there is
    // reported with the number of its case.
    struct Case {
        std::function<std::string()> text;
        std::string expected;
    };
    // An empty expected text stands for a tip without a talk. With seven group columns, numbers 8
    // and -1 fall outside them and give an empty text too.
    const std::vector<Case> cases{
        {[] { return SystemMessageBox::GetString(eSystemTip::LandBought, 0); }, "s7019"},
        {[] { return SystemMessageBox::GetString(eSystemTip::Built, 905); }, "s7018"},
        {[] { return SystemMessageBox::GetString(eSystemTip::LandBought, 12); }, "s7012"},
        {[] { return SystemMessageBox::GetString(eSystemTip{2}, 0); }, "s7016"},
        {[] { return SystemMessageBox::GetString(eSystemTip{6}, 0); }, "s7021"},
        {[] { return SystemMessageBox::GetString(eSystemTip{7}, 0); }, ""},
        {[] { return SystemMessageBox::GetString(RandEventType::Duel, 1); }, "s2009"},
        {[] { return SystemMessageBox::GetString(RandEventType::Duel, 0); }, "s2018"},
        {[] { return SystemMessageBox::GetString(RandEventType{11}, 0); }, "Kui Lan-lost-30-gold"},
        {[] { return SystemMessageBox::GetString(MSGTYPE::UseCard, 1234); }, "s1734"},
        {[] { return SystemMessageBox::GetString(MSGTYPE{28}, 0); }, "s1028"},
        {[] { return SystemMessageBox::GetString(MSGTYPE{29}, 0); }, ""},
        {[] { return VoAirTalk::GetString(TALKTYPE_CARD_USE, 1, 1234); }, "s3934"},
        {[] { return VoAirTalk::GetString(TALKTYPE_CARD_SUCCESS, 1, -5); }, "s3795"},
        {[] { return VoAirTalk::GetString(TALKTYPE_TUTORIAL, 1, 8401); }, "s8401"},
        {[] { return VoAirTalk::GetString(TALKTYPE_BOSS_ANSWER, 1, 0); }, "s3730"},
        {[] { return VoAirTalk::GetString(TALKTYPE{17}, 8, 0); }, ""},
        {[] { return VoAirTalk::GetString(TALKTYPE{17}, -1, 0); }, ""},
        {[] { return VoAirTalk::GetString(TALKTYPE_MONSTER, 0, 0); }, ""},
    };
    for (size_t index = 0; index < cases.size(); ++index)
        EXPECT_EQ(cases[index].text(), cases[index].expected) << "case " << index;

    // A group of three picks each of them about equally often.
    std::map<std::string, int> picks;
    // A text not seen before starts at zero in the map. Any fourth text, an empty one included,
    // would add a key and fail the match below.
    for (int draw = 0; draw < 300; ++draw)
        ++picks[VoAirTalk::GetString(TALKTYPE{17}, 3, 0)];
    // The map is sorted by key, hence one, three, two. Out of 300 draws each should come near 100
    // with a spread of about 8, so more than 70 leaves room for chance and still catches a
    // lopsided pick.
    EXPECT_THAT(picks,
                ElementsAre(testing::Pair("one", testing::Gt(70)), testing::Pair("three", testing::Gt(70)),
                            testing::Pair("two", testing::Gt(70))));
}

TEST_F(TipsTest, ABigBoxTakesTouchesOnlyWhileItsStepPlaysAndLastsTwoPointSevenSeconds) {
    const std::vector<UITYPE> before = ui().backdropStack();
    // The box is on the board as soon as the step is returned, before anything plays it.
    auto step = ui().reliveSystemMsg(MSGTYPE{28}, 0);
    ASSERT_TRUE(step);
    ASSERT_EQ(boxes().size(), 1u); // on the running scene, which is the board here
    SystemMessageBox* box = boxes()[0];
    EXPECT_EQ(box->zOrder(), depth::kSceneTip);
    EXPECT_EQ(box->text(), "s1028");
    EXPECT_EQ(box->kind(), UITYPE_SYSTEM_MESSAGE_BOX);
    // A box whose step has not begun must not swallow touches, since the step may be played later
    // or not at all.
    EXPECT_FALSE(engine::Director::shared().touches().contains(*box));

    play(step);
    frames(1);
    EXPECT_TRUE(engine::Director::shared().touches().contains(*box));
    seconds(0.2f);
    // While it plays, the box adds one entry on top of the backdrop stack and leaves those below
    // as they were.
    std::vector<UITYPE> withTheBox = before;
    withTheBox.push_back(UITYPE_SYSTEM_MESSAGE_BOX);
    EXPECT_EQ(ui().backdropStack(), withTheBox);
    // The waits reach 2.6 and then 2.75 seconds after the first frame, on either side of 2.7.
    seconds(2.4f);
    EXPECT_EQ(boxes().size(), 1u);
    seconds(0.15f);
    EXPECT_EQ(boxes().size(), 0u);
    // Its entry goes with it.
    EXPECT_EQ(ui().backdropStack(), before);
}

TEST_F(TipsTest, APageDimsTheBoardAgainOnceATipOverItHasGone) {
    int taps = 0;
    frame("page-button.png", {80, 40});
    ui().setLayerKinds({TestPage::entry(UITYPE_BINGSHU_UP, true, {400, 100}, &taps)});
    constexpr engine::Point kCorner{10, 10};
    std::vector<UITYPE> withTheHall = ui().backdropStack();
    withTheHall.push_back(UITYPE_BINGSHU_UP);
    // Taken before the page opens, so the check below can prove that the page darkens this corner.
    // Without that difference the later comparisons would hold even if the dimming were lost.
    const engine::Color bare = pixel(kCorner);
    ui().createUI(UITYPE_BINGSHU_UP, board.get());
    frames(1);
    const engine::Color dimmed = pixel(kCorner);
    ASSERT_FALSE(near(bare, dimmed)) << "the page dims the board around it";

    // The two tips leave in different ways, one by a tap and one when its step ends, and both have
    // to give the backdrop back to the page.
    struct Tip {
        const char* name;
        std::function<void()> show;
    };
    const Tip tips[] = {
        {"a tip the player taps away",
         [this] {
             ui().reliveSystemMsg(eNewPlayerHelpType{98}, SystemMessageBox::kQuietTalk);
             seconds(0.3f);
             tap({400, 240});
             frames(1);
         }},
        {"a tip that goes by itself",
         [this] {
             // Three seconds cover the 2.7 this box lasts.
             play(ui().reliveSystemMsg(MSGTYPE{28}, 0));
             seconds(3);
         }},
    };
    for (const Tip& tip : tips) {
        SCOPED_TRACE(tip.name);
        tip.show();
        ASSERT_EQ(boxes().size(), 0u);
        // The corner has to match the page's own dimming: neither bare, as if the tip had taken
        // the backdrop away with it, nor darker, as if its own had stayed.
        EXPECT_THAT(pixel(kCorner), Near(dimmed));
        EXPECT_EQ(ui().backdropStack(), withTheHall);
    }
}

TEST_F(TipsTest, ABoxGoesWithItsDroppedStep) {
    {
        // This step is let go at the closing brace without having run, and its box has to go with
        // it.
        auto dropped = ui().reliveSystemMsgBox("never played");
        auto stopped = ui().reliveSystemMsg(eSystemTip::LandBought, 0);
        ASSERT_EQ(boxes().size(), 2u);
        // Passing the variable copies the reference, so the step is held here and by the pawn.
        // Both have to let go, one through stopAllActions and one at the end of the block.
        play(stopped);
        frames(2);
        // The fixture keeps its own reference, so the pawn is still there after leaving the board.
        pawn->removeFromParent(); // the pawn left the board midway
        pawn->stopAllActions();
    }
    frames(2);
    EXPECT_EQ(boxes().size(), 0u);
}

TEST_F(TipsTest, TheSlimBarFitsItsTextAndLastsOnePointSevenSeconds) {
    play(ui().reliveSystemMsg("Land bought for 200 gold."));
    ASSERT_EQ(boxes().size(), 1u);
    SystemMessageBox& bar = *boxes()[0];
    EXPECT_EQ(bar.zOrder(), depth::kBoardTip);
    EXPECT_EQ(bar.contentSize().height, 50);
    EXPECT_GE(bar.contentSize().width, 280);
    EXPECT_FALSE(bar.back()->isVisible());
    // The waits end at 1.65 and 1.75 seconds, on either side of 1.7. The reference to the bar must
    // not be used after the second.
    seconds(1.65f);
    EXPECT_EQ(boxes().size(), 1u);
    seconds(0.1f);
    EXPECT_EQ(boxes().size(), 0u);

    // Without a board there is no bar, and no big box without a running scene.
    ui().hooks().boardScene = {};
    // Both calls return an empty step, so a caller has to test the result before running it.
    EXPECT_FALSE(ui().reliveSystemMsg("lost"));
    EXPECT_FALSE(ui().reliveSystemMsg(eSystemTip::Built, 3));
}

TEST_F(TipsTest, TutorialDialoguesWaitForATapThatAdvancesTheTutorial) {
    // The quiet dialogue closes without advancing.
    ui().reliveSystemMsg(eNewPlayerHelpType{98}, SystemMessageBox::kQuietTalk);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0]->text(), "s8135");
    frames(2);
    tap({400, 240});
    frames(1);
    EXPECT_EQ(boxes().size(), 0u);
    EXPECT_EQ(tutorialSteps, 0);

    // Step 70: the general speaks, mirrored, with his name below, and names the player first.
    ui().reliveSystemMsg(eNewPlayerHelpType{70}, 70);
    SystemMessageBox& general = *boxes()[0];
    // The player's name is followed directly by the sentence "s8270", with nothing set between
    // them.
    EXPECT_EQ(general.text(), "Tao Sens8270");
    EXPECT_TRUE(general.portrait()->showsFrame("hero_7.png"));
    EXPECT_TRUE(general.portrait()->flipX());
    const BaseHeroInfo* hero = HeroInfoManager::Instance()->FindHeroInfo(7);
    ASSERT_TRUE(hero);
    // The name plate is the last child of the portrait, and its label the last child of the plate.
    // Casting to a reference throws if that child is no label, so a changed layout fails the test
    // here.
    auto* plate = general.portrait()->children().back().get();
    EXPECT_EQ(dynamic_cast<VoLabelTTF&>(*plate->children().back()).getString(), hero->name);
    tap({400, 240});
    EXPECT_EQ(tutorialSteps, 1);

    // A dialogue whose text is missing can still be tapped away.
    ui().reliveSystemMsg(eNewPlayerHelpType{16}, 77);
    EXPECT_EQ(boxes()[0]->text(), "");
    tap({400, 240});
    frames(1);
    EXPECT_EQ(boxes().size(), 0u);
    // Two of the three dialogues count; the quiet one added nothing.
    EXPECT_EQ(tutorialSteps, 2);
}

TEST_F(TipsTest, ABubblePopsHoldsAndRemovesItself) {
    auto bubble = VoAirTalk::create(TALKTYPE_TUTORIAL, 1, 8401);
    EXPECT_EQ(bubble->text(), "s8401");
    EXPECT_FALSE(bubble->isVisible());
    board->addChild(bubble);
    auto step = bubble->relive();
    ASSERT_TRUE(step);
    // The length covers the whole life of the bubble, from popping up to its removal.
    EXPECT_FLOAT_EQ(step->duration(), 1.7f);
    EXPECT_TRUE(bubble->isVisible());
    play(step);
    seconds(1.65f);
    // The local reference keeps the bubble alive after it leaves the board, so its parent can
    // still be asked for in the last check.
    EXPECT_TRUE(bubble->parent());
    seconds(0.1f);
    EXPECT_FALSE(bubble->parent());
}

} // namespace
