// The shared widgets, effects and helpers.
#include "Widget/WidgetStage.h"

#include "Widget/EffectTool.h"
#include "Widget/ExtViews.h"
#include "Widget/Hover.h"
#include "Widget/SkillEffect.h"
#include "Widget/UIHelpers.h"
#include "Widget/UIHooks.h"
#include "Widget/VoColorLabelTTF.h"
#include "Widget/VoCursorTextField.h"
#include "Widget/VoLabelTTF.h"
#include "Widget/VoLoading.h"
#include "Widget/VoSlideView.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/actions/Action.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

using testing::ElementsAre;

namespace {

// Adds nothing to the stage and only gives these tests a suite name of their own; each still
// starts with a fresh scene, canvas and picture cache.
class WidgetsTest : public WidgetStage {};

TEST_F(WidgetsTest, ALabelIsItsTextWidenedByItsBrinkAndCentredInIt) {
    // The brink counts on both sides and starts at 1, so even an empty label is 2 wider and 2
    // higher than its text. A brink of 5 adds 10.
    auto label = VoLabelTTF::create("", kLabelFont, FONT_SIZE_22);
    const engine::Size text = label->label().contentSize();
    EXPECT_EQ(label->contentSize(), (engine::Size{text.width + 2, text.height + 2}));
    label->setString("Ashmere");
    label->setBrinkSize(5);
    // Measured again, because the new string has changed the size of the inner label.
    const engine::Size wider = label->label().contentSize();
    EXPECT_EQ(label->contentSize(), (engine::Size{wider.width + 10, wider.height + 10}));
    EXPECT_EQ(label->label().position(), label->contentSize().center());
    label->setBrinkSize(0);
    EXPECT_EQ(label->contentSize(), wider);
    // Switching the brink off has no effect on what the getter reports.
    label->setIsBrink(false);
    EXPECT_TRUE(label->getIsBrink());
    EXPECT_EQ(label->anchor(), engine::anchors::kCenter);

    // Drawn once, in its colour, with no outline around it.
    label->setColor({255, 236, 169});
    label->setPosition(400, 240);
    scene->addChild(label);
    const engine::Color ink = pixel({400, 240});
    EXPECT_EQ(label->getColor(), (engine::Color{255, 236, 169}));
    // The point may fall between two strokes, so no exact colour is asked for. Blue 169 stays
    // below red 255 at any coverage over black, and on bare black both are 0.
    EXPECT_TRUE(ink.b <= ink.r);

    // Text with a colour mark builds nothing; plain text one label.
    EXPECT_EQ(VoColorLabelTTF::create("#red@", kLabelFont, FONT_SIZE_22)->contentSize(), (engine::Size{}));
    EXPECT_EQ(VoColorLabelTTF::create("plain", kLabelFont, FONT_SIZE_22)->labels().size(), 1u);
}

TEST_F(WidgetsTest, APanelStretchesItsEdgesAndMiddleBetweenFixedCorners) {
    for (int piece = 1; piece <= 9; ++piece) {
        frame(fmt::format("wood{}.png", piece), {20, 20}, {120, 60, 20});
        frame(fmt::format("group{}.png", piece), {20, 20}, {40, 40, 40});
    }
    frame("woodtexture.png", {100, 100}, {160, 100, 40});
    auto wood = VoSpriteCompose::create("wood", engine::Size{662, 244});
    auto& centre = *wood->childByTag(VoSpriteCompose::kFirstPieceTag + 5);
    // The middle fills what two corners of 20 leave: (662 - 40) / 20 is 31.1 across and (244 - 40)
    // / 20 is 10.2 upwards.
    EXPECT_NEAR(centre.scaleX(), 31.1f, 0.01f);
    EXPECT_NEAR(centre.scaleY(), 10.2f, 0.01f);
    EXPECT_EQ(wood->childByTag(VoSpriteCompose::kFirstPieceTag + 1)->scaleX(), 1);
    EXPECT_EQ(wood->children().size(), 10u);
    // The tenth child is the grain, added after the nine pieces and so drawn over them. It is 12
    // smaller than the panel each way, which leaves a rim of 6; the "group" panel below has no
    // such child.
    const auto& grain = *wood->children().back();
    EXPECT_NEAR(grain.scaleX() * 100, 650, 0.01f);
    EXPECT_NEAR(grain.scaleY() * 100, 232, 0.01f);
    EXPECT_EQ(VoSpriteCompose::create("group", engine::Size{662, 244})->children().size(), 9u);
    // A panel of 30 is narrower than its two corners. By the same sum (30 - 40) / 20 is -0.5, and
    // the negative scale is kept, not raised to 0.
    EXPECT_LT(VoSpriteCompose::create("group", engine::Size{30, 30})->childByTag(1004)->scaleX(), 0);

    // On screen: the corners and the grain, with no seam showing between the pieces.
    wood->setPosition(400, 240);
    scene->addChild(wood);
    // Half of 662 by 244 is 331 by 122, so this point lies 2 inside the upper left corner, on the
    // rim the grain leaves free. The y axis runs upwards.
    EXPECT_EQ(pixel({400 - 331 + 2, 240 + 122 - 2}), (engine::Color{120, 60, 20, 255}));
    EXPECT_EQ(pixel({400, 240}), (engine::Color{160, 100, 40, 255}));
    // Halfway up the left side and 3 in from the edge, still within the rim of 6, so the stretched
    // side piece shows here.
    EXPECT_EQ(pixel({400 - 331 + 3, 240}), (engine::Color{120, 60, 20, 255}));
}

TEST_F(WidgetsTest, APasswordFieldLimitsItsBytesAndOnlyAShortTapOpensIt) {
    auto field = VoCursorTextField::createWithPlaceholder("name", kLabelFont, FONT_SIZE_22);
    field->setIsPsw(true);
    field->setDesignedSize({200, 40});
    field->setPosition(400, 240);
    scene->addChild(field);
    frames(1);
    // One key more than the limit of 30 bytes; the last one has to be dropped. The real text and
    // the row of stars must keep the same length, also after a deletion.
    for (int key = 0; key < 31; ++key)
        field->insertText("a");
    EXPECT_EQ(field->inputText(), std::string(30, 'a'));
    EXPECT_EQ(field->string(), std::string(30, '*'));
    field->deleteBackward();
    EXPECT_EQ(field->string(), std::string(29, '*'));
    EXPECT_EQ(field->characterCount(), 29);

    auto& touches = engine::Director::shared().touches();
    // The field reaches from 300 to 500 across, so the finger is lifted inside it. It is the way
    // of 21 between touch and release that makes this a drag and no tap.
    touches.began({1, {400, 240}});
    touches.ended({1, {421, 240}});
    EXPECT_FALSE(field->isAttached());
    tap({410, 245});
    EXPECT_TRUE(field->isAttached());
    EXPECT_TRUE(field->cursor()->isVisible());
    tap({100, 100});
    EXPECT_FALSE(field->isAttached());

    // Scaled to nothing by an effect, it takes no touch anywhere.
    field->setScale(0);
    // A scale of 0 cannot be inverted, so mapping a touch back into the field gives no usable
    // point. Even a tap this far away must not count as a hit.
    tap({100, 100});
    EXPECT_FALSE(field->isAttached());
}

/// A list of `count` cells of one size.
struct Rows : engine::TableViewDataSource {
    Rows(int count, engine::Size cell) : count(count), cell(cell) {}
    engine::Size cellSize(engine::TableView&, int) override { return cell; }
    engine::Ref<engine::TableViewCell> cellAt(engine::TableView&, int) override {
        return engine::TableViewCell::create();
    }
    int cellCount(engine::TableView&) override { return count; }
    int count;
    engine::Size cell;
};

TEST_F(WidgetsTest, ListsTakeTouchesFirstWithoutSwallowingAndScrollACellIntoView) {
    // The lists are given the address of this source, so it is a named object declared before
    // them. Ten cells of 50 make a content of 500 against a view of 200.
    Rows rows(10, {50, 50});
    auto inDialog = ExtTableView::create(&rows, engine::Size{200, 200});
    // A lower number is asked earlier: -17 puts the list ahead of a page's buttons at -16 and its
    // shield at -15. The other list must keep the default, as checked below.
    inDialog->setTouchPriority(-17);
    auto plain = ExtTableView::create(&rows, engine::Size{200, 200});
    std::vector<std::string> heard;
    struct Below : engine::Factory<Below, engine::Layer> {
        std::vector<std::string>* heard = nullptr;
        bool touchBegan(const engine::Touch&) override {
            heard->push_back("below");
            return true;
        }
    };
    auto below = Below::create();
    below->heard = &heard;
    scene->addChild(inDialog);
    scene->addChild(plain);
    scene->addChild(below);
    engine::Director::shared().touches().add(*below, 0, true);
    EXPECT_EQ(plain->priority(), kListTouchPriority);
    tap({100, 100});
    EXPECT_THAT(heard, ElementsAre("below")); // neither list swallowed it

    // Vertical: 4 cells fit; cell 2 is on the first screen, cell 7 comes to the bottom of the view.
    plain->setFillOrder(engine::FillOrder::TopDown);
    plain->reloadData();
    // Filled from the top, the list starts at offset 200 - 500 = -300. Cell 2 then lies between 50
    // and 100 in the view, so asking for it must not scroll.
    const engine::Point start = plain->contentOffset();
    plain->setOffsetForCell(2, ExtTableView::kVertical);
    EXPECT_EQ(plain->contentOffset(), start);
    plain->setOffsetForCell(7, ExtTableView::kVertical);
    // Cell 7 ends 8 * 50 = 400 below the top, which is 100 above the bottom of the content; an
    // offset of -100 brings that edge to the bottom of the view.
    EXPECT_EQ(plain->contentOffset(), (engine::Point{0, -100}));

    // Across: cell 7 ends at the right edge of the view, in sight.
    auto across = ExtTableView::create(&rows, engine::Size{200, 50});
    across->setDirection(engine::ScrollDirection::Horizontal);
    across->reloadData();
    across->setOffsetForCell(7, ExtTableView::kHorizontal);
    // Cell 7 covers 350 to 400, so its right edge meets the view's 200 at offset -200 and its left
    // edge stands at 150.
    EXPECT_EQ(across->contentOffset(), (engine::Point{-200, 0}));
    const float left = across->offsetOfCell(7).x + across->contentOffset().x;
    EXPECT_GE(left, 0);
    EXPECT_LE(left + 50, 200);
}

TEST_F(WidgetsTest, TheLoadingBarAndTheSlideIndicatorFollowTheirPercent) {
    frame("loadingback.png", {640, 30});
    frame("loading.png", {640, 30});
    frame("loadinghighlight.png", {24, 40});
    auto loading = VoLoading::create();
    EXPECT_EQ(loading->bar()->contentSize().width, 0);
    EXPECT_EQ(loading->highlight()->position(), (engine::Point{8, 18}));
    // Values above 100 are held at 100, so the bar never grows past its picture of 640.
    loading->changeValue(150);
    EXPECT_EQ(loading->bar()->contentSize().width, 640);
    loading->changeValue(25);
    EXPECT_EQ(loading->bar()->contentSize().width, 160);
    // The highlight rides on the end of the bar: 8 + 160 is 168, just as it stood at 8 while the
    // bar was empty.
    EXPECT_EQ(loading->highlight()->position(), (engine::Point{168, 18}));

    frame("slidev1.png", {10, 10});
    frame("slideh1.png", {10, 10});
    auto vertical = VoSlideView::create(engine::Size{10, 210}, SLIDE_VERTICAL);
    vertical->changeValue(100);
    // The vertical thumb moves downwards, into negative y, over 200 of the 210. The horizontal one
    // below uses the whole length: half of 616 is 308.
    EXPECT_EQ(vertical->thumb()->position(), (engine::Point{0, -200}));
    vertical->changeValue(0);
    EXPECT_EQ(vertical->thumb()->position(), (engine::Point{0, 0}));
    auto across = VoSlideView::create(engine::Size{616, 10}, SLIDE_HORIZONTAL);
    across->changeValue(50);
    EXPECT_EQ(across->thumb()->position(), (engine::Point{308, 0}));
}

TEST_F(WidgetsTest, DamageNumbersAreColouredByTheHitAndLiveTwoSeconds) {
    struct Case {
        My_FightType fight;
        My_FightEventType event;
        engine::Color colour;
        float scale;
    };
    // The event outranks the kind of attack: a skill hit is blue without one and red when
    // critical. Both critical cases also start at 1.5 times the size.
    for (const Case& each :
         {Case{My_FightType::Skill, My_FightEventType::None, {43, 172, 255}, 1},
          Case{My_FightType::NormalAttack, My_FightEventType::None, {255, 43, 43}, 1},
          Case{My_FightType::Skill, My_FightEventType::Critical, {255, 0, 0}, 1.5f},
          Case{My_FightType::NormalHit, My_FightEventType::StunAndCritical, {255, 255, 0}, 1.5f}}) {
        auto number = Hover::create(";120", each.fight, each.event);
        EXPECT_EQ(number->number().color(), each.colour);
        EXPECT_EQ(number->number().scale(), each.scale);
        EXPECT_EQ(number->number().opacity(), 0);
    }
    auto critical = Hover::create(";120", My_FightType::Skill, My_FightEventType::Critical);
    scene->addChild(critical);
    // The critical number swells late: it is near its largest at 2.1 seconds and back to 1.5 at
    // 2.25.
    seconds(2.1f);
    EXPECT_GT(critical->number().scale(), 2.4f);
    seconds(0.15f);
    EXPECT_FLOAT_EQ(critical->number().scale(), 1.5f);

    auto number = Hover::create(";5", My_FightType::Skill, My_FightEventType::None);
    // This number is not in the scene, so its age moves only through these calls. Reaching exactly
    // 2 seconds already counts as dead.
    number->runLogic(1.99f);
    EXPECT_FALSE(number->isDead());
    number->runLogic(0.01f);
    EXPECT_TRUE(number->isDead());

    auto caption = SkillHover::create("Fire Arrows");
    // The caption opens from no width and closes to no width again, so it is out of sight at both
    // ends of its run.
    EXPECT_EQ(caption->name().scaleX(), 0);
    scene->addChild(caption);
    seconds(1);
    EXPECT_EQ(caption->name().scaleY(), 1);
    seconds(1.05f);
    EXPECT_EQ(caption->name().scaleX(), 0);
}

TEST_F(WidgetsTest, FrameEffectsPlayOnceAndGoOrRepeatFromTheirDelay) {
    for (int number = 1; number <= 8; ++number)
        frame(fmt::format("fire_{}.png", number), {30, 30});
    // No picture of that name is registered, and without frames the factory gives null.
    EXPECT_FALSE(SkillEffect::create("smoke", 4, 0.1f, 0, false, false, 0, nullptr));
    // Eight frames of 0.1 and the 0.5 passed here make 1.3 seconds. The effect must still be in
    // the scene at 1.25 and have removed itself by 1.35.
    auto once = SkillEffect::create("fire", 8, 0.1f, 0.f, false, true, 0.5f, nullptr);
    ASSERT_TRUE(once);
    EXPECT_TRUE(once->sprite().flipX());
    scene->addChild(once);
    seconds(1.25f);
    EXPECT_TRUE(once->parent());
    seconds(0.1f);
    EXPECT_FALSE(once->parent());

    auto battle = std::make_shared<engine::ActionManager>();
    auto looping = SkillEffect::create("fire", 8, 0.1f, 0.3f, true, false, 0.f, battle);
    scene->addChild(looping);
    // The effect runs on this manager instead of the director's own, so the manager must be
    // scheduled or the effect would never advance. That is also what lets it be paused apart from
    // the rest.
    engine::Director::shared().scheduler().scheduleUpdate(battle, 0);
    seconds(0.25f);
    // The delay is 0.3 seconds: nothing shows at 0.25, and the effect is fully opaque at 0.35.
    EXPECT_EQ(looping->sprite().opacity(), 0);
    seconds(0.1f);
    EXPECT_EQ(looping->sprite().opacity(), engine::kOpaque);
    battle->setTimeScale(0); // the battle paused: the effect stands still
    const auto shown = looping->sprite().frame();
    // Running on, the effect would be five pictures further in its round of eight, so an unchanged
    // frame proves that it stood still.
    seconds(0.5f);
    EXPECT_EQ(looping->sprite().frame(), shown);
}

TEST_F(WidgetsTest, ParticlePresetsAreFiveAndTheBurstEndsByItself) {
    // The presets are numbered from 1 to 5, and the numbers on either side give null.
    EXPECT_FALSE(EffectTool::CreateEffect(EeffectType{0}));
    EXPECT_FALSE(EffectTool::CreateEffect(EeffectType{6}));
    auto burst = EffectTool::CreateEffect(EFFECT_CAPTION_BURST);
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->settings().totalParticles, 500);
    EXPECT_EQ(burst->settings().mode, engine::EmitterSettings::Mode::Radius);
    scene->addChild(burst);
    seconds(0.3f);
    EXPECT_GT(burst->particleCount(), 0);
    // The reference held here keeps the burst alive after it leaves the scene, so its parent can
    // still be asked for.
    seconds(2);
    EXPECT_FALSE(burst->parent());
    EXPECT_EQ(EffectTool::CreateEffect(EFFECT_BUTTON_TIP)->settings().duration, -1);
}

TEST_F(WidgetsTest, TheSharedHelpers) {
    ui().hooks().boardZoom = 0.7f;
    EXPECT_FLOAT_EQ(scaleMapNumber(100), 70);
    // Many draws, because a slip of one in a hundred at either end would pass a single draw; 200
    // draws catch it about 87 times in 100.
    for (int draw = 0; draw < 200; ++draw) {
        EXPECT_FALSE(randomTrad(0));
        EXPECT_TRUE(randomTrad(100));
    }
    int hits = 0;
    for (int draw = 0; draw < 1000; ++draw)
        hits += randomTrad(30);
    // The spread of 1000 draws at 30 in 100 is about 14.5, so a margin of 60 is over four times
    // that and chance alone hardly ever fails the test.
    EXPECT_NEAR(hits, 300, 60);

    frame("hero_1.png", {400, 200});
    auto portrait = engine::Sprite::create("hero_1.png");
    portrait->setTextureRect({{200, 10}, {170, 180}});
    // The cut is taken from the sprite's present rectangle, not from the whole picture: 200 + 38
    // is 238 and 10 + 48 is 58. The 122 square ends at 360 and 180, inside the old bounds of 370
    // and 190.
    SetSpriteRect(*portrait, ICON_LARGE);
    EXPECT_EQ(portrait->textureRect(), (engine::Rect{{238, 58}, {122, 122}}));
    // A type without a cut leaves the rectangle alone; cutting a second time would have moved it
    // on from 238.
    SetSpriteRect(*portrait, ICONTYPE{5});
    EXPECT_EQ(portrait->textureRect(), (engine::Rect{{238, 58}, {122, 122}}));

    frame("walk_1.png", {10, 10});
    frame("walk_3.png", {10, 10});
    // Picture 2 does not exist and is skipped, so two frames of 0.2 remain and the action lasts
    // 0.4, not 0.6.
    EXPECT_FLOAT_EQ(createFrameAction("walk", 3, 0.2f, false)->duration(), 0.4f);

    using Pieces = std::vector<std::string>;
    // There is always one piece more than there are bars, and empty pieces are kept, so positions
    // in a list stay fixed even where a value is blank.
    EXPECT_EQ(GetStringVector("a|b"), (Pieces{"a", "b"}));
    EXPECT_EQ(GetStringVector("a|"), (Pieces{"a", ""}));
    EXPECT_EQ(GetStringVector("|"), (Pieces{"", ""}));
    EXPECT_EQ(GetStringVector(""), (Pieces{""}));
    EXPECT_EQ(GetStringVector("a||b"), (Pieces{"a", "", "b"}));
    EXPECT_EQ(GetScaleForContent({1600, 960}), 1);
    std::string text = "same";
    // Plain ASCII has the same bytes in both encodings, so success must leave the text unchanged.
    EXPECT_EQ(GBKToUTF8(text, "gbk", "utf-8"), 0);
    EXPECT_EQ(text, "same");
}

} // namespace
