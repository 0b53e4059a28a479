// The caption, the skill demonstration and the touch blocker.

#include "Help/HelpStage.h"

#include "Config/EffectInfoManager.h"
#include "Help/BlackCaption.h"
#include "Help/BlackSkill.h"
#include "Help/GameNoTouchLayer.h"
#include "Widget/VoLabelTTF.h"
#include "engine/base/Utf8.h"
#include "engine/render/Sprite.h"

namespace {

/// The captions' texts of the test's own: two of them greet the player, the first mixes one-byte and
/// three-byte characters.
class Overlays : public HelpStage {
protected:
    // The table goes into the pack in the constructor, which runs before the fixture's SetUp. The
    // first text holds no blank, so it needs no packed(); the other two carry a %s for the
    // player's name.
    Overlays() {
        pack.table("client/csv/uiinfo.csv", "gamestart1,A\xE5\xA4\xA9\xE4\xB8\x8B\xE5\xA4\xA7\xE5\x8A\xBF\n" +
                                                packed("gamestart2,%s rides out\ngamestart3,Well done %s\n"));
    }
    /// The pack keeps the blanks of its texts as no-break spaces.
    static std::string packed(std::string text) {
        // Each pass searches from the start again. This ends because the two bytes put in contain
        // no plain blank, so every pass leaves one fewer.
        for (size_t at; (at = text.find(' ')) != std::string::npos;)
            text.replace(at, 1, "\xC2\xA0");
        return text;
    }
    BlackCaption* caption() const { return ui().layer<BlackCaption>(UITYPE_BLACK_CAPTION); }
    // The counter must be set before the layer is created, since it decides the text: 1 gives
    // gamestart1, 11 gamestart2 and 82 gamestart3.
    void openCaption(int counterValue) {
        machine().setNowHelpType(counterValue);
        ui().createUI(UITYPE_BLACK_CAPTION, scene.get());
        ASSERT_NE(caption(), nullptr);
    }
    /// Types the caption to its end.
    void typeOut() {
        // The limit of 100 frames keeps a caption that never finishes from hanging the test;
        // callers then fail on their own expectations.
        for (int tick = 0; tick < 100 && caption()->state() == BlackCaption::TYPING; ++tick)
            frames(1);
    }
    static int labelsUnder(const engine::Node& root) {
        int count = dynamic_cast<const VoLabelTTF*>(&root) ? 1 : 0;
        for (const auto& child : root.children())
            count += labelsUnder(*child);
        return count;
    }
};

/// A touch layer below everything the tutorial puts up, which counts what reaches it.
class Underneath : public engine::Factory<Underneath, engine::Layer> {
public:
    // The counter is borrowed from a local variable of the test, so no touch may reach this layer
    // once the test body has returned.
    bool init(int* heard) {
        count = heard;
        setTouchEnabled(true);
        return engine::Layer::init();
    }
    void registerForTouches() override { engine::Director::shared().touches().add(*this, kPriority, true); }
    bool touchBegan(const engine::Touch&) override {
        ++*count;
        return true;
    }
    static constexpr int kPriority = -20;

private:
    int* count = nullptr;
};

} // namespace

TEST_F(Overlays, TheCaptionTypesSixBytesATickAndShowsOnlyWholeCharacters) {
    openCaption(1);
    const std::string& text = caption()->text();
    ASSERT_EQ(text.size(), 13u);
    // The 13 bytes are reached in ticks of 6, 12 and 13, while characters end at bytes 1, 4, 7, 10
    // and 13. What shows is therefore 4, then 10, then 13 bytes long.
    std::vector<std::string> shown;
    for (int tick = 0; tick < 40 && caption()->state() == BlackCaption::TYPING; ++tick) {
        tap({400, 240}); // ignored while typing
        frames(1);
        const std::string now = caption()->label()->getString();
        // Only changes are recorded, so frames that show nothing new, or nothing at all yet, don't
        // affect the expected list.
        if (!now.empty() && (shown.empty() || shown.back() != now))
            shown.push_back(now);
    }
    // 6 bytes would split the second character, 12 the fourth; then the whole text.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"A\xE5\xA4\xA9", "A\xE5\xA4\xA9\xE4\xB8\x8B\xE5\xA4\xA7", text}));
    // Tells a finished caption from a loop that merely ran out of its 40 frames.
    EXPECT_EQ(caption()->state(), BlackCaption::TYPED);
}

TEST_F(Overlays, TheTapAfterTheTextGoesOnAMomentLater) {
    openCaption(1);
    typeOut();
    frames(1);
    EXPECT_TRUE(caption()->arrow()->isVisible());
    tap({400, 240});
    EXPECT_FALSE(caption()->arrow()->isVisible());
    // The wait is checked from both sides: 0.05 s before its end the counter still stands, and
    // 0.05 s after it the next step has run.
    seconds(BlackCaption::kClosingInterval - 0.05f);
    EXPECT_EQ(counter(), 1);
    seconds(0.1f);
    EXPECT_GT(counter(), 1);
    EXPECT_EQ(caption(), nullptr) << "the next step closed it";
}

TEST_F(Overlays, TheCaptionAfterTheFirstBattleGreetsThePlayerAndSweepsItsTextAwayFirst) {
    openCaption(11);
    // Only the table's part goes through packed(); the name is put in for %s and keeps its plain
    // blank.
    EXPECT_EQ(caption()->text(), "Yao Ning" + packed(" rides out"));
    typeOut();
    frames(1);
    tap({400, 240});
    frames(2);
    EXPECT_EQ(caption()->label()->getString(), "") << "the sweep cleared the text";
    // The sweep and the closing wait follow one another, so the counter must hold through the sum
    // of both.
    seconds(BlackCaption::kSweepSeconds + BlackCaption::kClosingInterval - 0.1f);
    EXPECT_EQ(counter(), 11);
    seconds(0.15f);
    EXPECT_GT(counter(), 11);
    EXPECT_EQ(caption(), nullptr);
}

TEST_F(Overlays, TheLastCaptionOfTheFirstMapIsOneBlackLineOnAScroll) {
    openCaption(82);
    EXPECT_EQ(caption()->text(), packed("Well done ") + "Yao Ning");
    // The count covers the whole tree below the caption, so a second label at any depth would fail
    // here.
    EXPECT_EQ(labelsUnder(*caption()), 1);
    EXPECT_EQ(caption()->label()->color(), (engine::Color{0, 0, 0}));
    typeOut();
    EXPECT_EQ(caption()->label()->getString(), caption()->text());
}

TEST_F(Overlays, TheSkillPlaysItsTimeOverTheBattleAndTakesEveryTouch) {
    int heard = 0;
    scene->addChild(Underneath::create(&heard));
    frames(1);
    machine().setNowHelpType(10);
    ui().createUI(UITYPE_BLACK_SKILL, scene.get());
    ASSERT_TRUE(isOpen(UITYPE_BLACK_SKILL));
    const EffectInfo& effect = *EffectInfoManager::Instance()->FindSkillEffectInfo(BlackSkill::kEffectId);
    // The length comes from the effect's own row, so the checks 0.1 s before and after its end
    // follow a change of the table.
    const float playing = static_cast<float>(effect.frameCount) * effect.secondsPerFrame;
    for (int touch = 0; touch < 5; ++touch)
        tap({100.0f + 100 * touch, 200});
    seconds(playing - 0.1f);
    EXPECT_EQ(counter(), 10);
    EXPECT_EQ(heard, 0);
    seconds(0.2f);
    EXPECT_GT(counter(), 10);
    EXPECT_FALSE(isOpen(UITYPE_BLACK_SKILL)) << "step 10 closed it";
}

TEST_F(Overlays, TheBlockerLetsThroughOnlyTheTutorialsOwnAndTheOnePointOfItsEmptyRectangle) {
    int heard = 0;
    scene->addChild(Underneath::create(&heard));
    frames(1);
    ui().createUI(UITYPE_GAME_NO_TOUCH, scene.get());
    frames(1);
    for (engine::Point at : {engine::Point{400, 240}, engine::Point{799, 479}, engine::Point{1, 0}})
        tap(at);
    EXPECT_EQ(heard, 0);
    // Edges count as inside, so a rectangle of no size at the origin still contains (0, 0), while
    // (1, 0) above was stopped.
    tap({0, 0});
    EXPECT_EQ(heard, 1) << "the empty pass rectangle still holds its corner";

    // The dialogue and the finger stand above it.
    run(15);
    ASSERT_EQ(dialogues().size(), 1u);
    // The same point was stopped by the blocker before; now the dialogue gets the tap, and the
    // layer underneath still hears nothing.
    tap({400, 240});
    frames(1);
    EXPECT_EQ(counter(), 17) << "the dialogue's tap ran step 16";
    closeDialogues();
    machine().setNowHelpType(PlayerHelpManager::kFinished);
    data().buttonTipType = TIP_CLOSE;
    ui().createUI(UITYPE_BUTTON_TIP, scene.get());
    frames(1);
    tap(screenPoint(*tip()->replica()));
    frames(1);
    EXPECT_EQ(tip(), nullptr);
    // Still the one touch from the corner: neither the dialogue's tap nor the finger's fell
    // through to the layer below.
    EXPECT_EQ(heard, 1);

    auto* blocker = ui().layer<GameNoTouchLayer>(UITYPE_GAME_NO_TOUCH);
    // The rectangle spans 100 to 150 both ways, so (150, 150) passes on its corner and (151, 150)
    // is stopped one point outside.
    blocker->setPassRect({{100, 100}, {50, 50}});
    tap({150, 150});
    tap({151, 150});
    EXPECT_EQ(heard, 2) << "edges included";
    // With the blocker gone, the centre tap it stopped at first gets through, which shows that
    // nothing else was holding it back.
    ui().removeUI(UITYPE_GAME_NO_TOUCH);
    frames(1);
    tap({400, 240});
    EXPECT_EQ(heard, 3);
}
