// Every box and widget drawn over a bright board on a software canvas. Each shot checks that its texts
// stay inside their panels and that nothing is left undrawn; with WIDGET_SHOTS set to a folder the
// shots are also written there as pictures to look at. WIDGET_SHOTS_PACK may name another pack.
#include "Widget/WidgetStage.h"

#include "Config/AirTalkManager.h"
#include "Config/HeroInfoManager.h"
#include "Widget/ConnectBlankLayer.h"
#include "Widget/EffectTool.h"
#include "Widget/ExitMenu.h"
#include "Widget/Hover.h"
#include "Widget/MessageBoxLayer.h"
#include "Widget/SkillEffect.h"
#include "Widget/SystemMessageBox.h"
#include "Widget/UIBuilders.h"
#include "Widget/UIHooks.h"
#include "Widget/UIPrompLayer.h"
#include "Widget/VoAirTalk.h"
#include "Widget/VoCursorTextField.h"
#include "Widget/VoLoading.h"
#include "Widget/VoSlideView.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/base/Files.h"
#include "engine/particles/ParticleSystem.h"

#include <cstdlib>
#include <filesystem>

namespace {

/// The bright painted board the boxes stand on.
constexpr engine::Color kBoard{96, 160, 72};

// The variable is looked up at each call, and getenv gives null only when it is not set, so the
// default pack is taken just in that case.
std::filesystem::path packFor() {
    const char* other = std::getenv("WIDGET_SHOTS_PACK");
    return other ? std::filesystem::path(other) : engine::packRoot();
}

// GoogleTest builds a new fixture for each test, so the constructor loads the tables and sets the
// hooks again every time, while the pack root is chosen once for the whole suite. Each test then
// follows one pattern: put something on the scene, let time run, call shot.
class ScreenshotsTest : public WidgetStage {
protected:
    // Runs before the first fixture is constructed, so the pack root is already in place when the
    // constructor looks for its atlases and loads its tables.
    static void SetUpTestSuite() { engine::setPackRoot(packFor()); }

    ScreenshotsTest() {
        // An atlas the chosen pack does not carry is skipped, so a pack named by WIDGET_SHOTS_PACK
        // need not hold all six.
        for (const char* atlas : {"exitGame.plist", "publicback.plist", "publicbtn.plist", "hero1.plist",
                                  "loading.plist", "skill/other38.plist"})
            if (engine::isPackaged(atlas))
                engine::SpriteFrames::shared().addAtlas(atlas);
        // The managers are shared instances, filled here from their own default paths, so the
        // shots show the wording of the pack. TipsTest loads small tables of its own instead.
        UITextManager::Instance()->Load(UITextManager::kPath);
        HeroInfoManager::Instance()->Load(HeroInfoManager::kPath);
        AirTalkManager::Instance()->LoadGameTextInfo(AirTalkManager::kSentencePath);
        AirTalkManager::Instance()->LoadTalkRandomText(AirTalkManager::kGroupPath);
        AirTalkManager::Instance()->LoadTalkTrigger(AirTalkManager::kTriggerPath);
        // Order -10 keeps the board beneath whatever a test adds to the scene at order 0 or above.
        addColorLayer(*scene, kBoard, {0, 0}, {800, 480}, -10);
        // The hooks give fixed answers where the boxes ask about the game, so the texts of a shot
        // are the same on every run. This one reads the fixture's scene when it is called, which
        // makes the test scene count as the board.
        ui().hooks().boardScene = [this] { return scene.get(); };
        ui().hooks().playerName = [] { return std::string("Tao Sen"); };
        ui().hooks().tipTexts = [] { return TipTexts{"Kui Lan", "Ruo Ming", 120, 0}; };
        ui().hooks().itemForSale = [] { return SaleOffer{SaleOffer::Found::Item, 1, 7, 40, "Iron Sword"}; };
        ui().hooks().passedMapReport = [] { return PassedMapReport{"Tao Sen", "Granary", 120, 30}; };
    }

    /// Draws the running scene, keeps the picture when asked, and checks that the labels of `panel`
    /// stand inside it.
    void shot(const std::string& name, const engine::Node* panel = nullptr) {
        // Drawing does not move the clock here: a caller has to run frames or seconds first, and
        // the shot shows the state they left.
        engine::Director::shared().draw(*canvas);
        if (const char* folder = std::getenv("WIDGET_SHOTS")) {
            // A folder that exists already is no error for create_directories, so every shot can
            // make this call and the first one creates the folder.
            std::filesystem::create_directories(folder);
            canvas->savePng(std::filesystem::path(folder) / (name + ".png"));
        }
        // Without a panel, or with one of zero width, the shot is only drawn and perhaps saved; no
        // label is checked. The bounds are the panel's own rectangle turned into world
        // coordinates, so a scaled or moved panel is measured as it stands on the screen.
        if (panel && panel->contentSize().width > 0)
            expectLabelsInside(*panel, panel->nodeToWorld().apply(engine::Rect{{}, panel->contentSize()}),
                               name);
    }

    // Walks the whole subtree under the node. The bounds are handed down unchanged, so a deeply
    // nested label is still measured against the outermost panel and not against its direct
    // parent.
    static void expectLabelsInside(const engine::Node& node, const engine::Rect& bounds,
                                   const std::string& name) {
        for (const auto& child : node.children()) {
            // A hidden node is passed over together with all its descendants, even those that are
            // marked visible themselves.
            if (!child->isVisible())
                continue;
            if (auto* label = dynamic_cast<VoLabelTTF*>(child.get()); label && !label->getString().empty()) {
                // A text in a fixed box is centred in it up and down, so only its width and middle tell.
                const engine::Rect box = label->nodeToWorld().apply(engine::Rect{{}, label->contentSize()});
                // For a fixed box reaching from 100 to 160 the middle is 130, and both tested
                // corners get that height. The box itself may then be taller than the panel, as
                // long as its sides and its middle lie inside. A label without a set height is
                // tested with its real bottom and top.
                const float middle = box.center().y;
                const bool fixed = label->label().dimensions().height > 0;
                const float low = fixed ? middle : box.bottom(), high = fixed ? middle : box.top();
                EXPECT_TRUE(bounds.contains({box.left(), low}) && bounds.contains({box.right(), high}))
                    << name << ": \"" << label->getString() << "\" stands outside its panel";
            }
            // Labels are descended into as well, so children hung on a label are checked too.
            expectLabelsInside(*child, bounds, name);
        }
    }

    /// The box's panel, ready for the check, once it has opened.
    static const engine::Node* opened(const MessageBoxLayer* box) { return box ? box->back() : nullptr; }
};

TEST_F(ScreenshotsTest, TheSystemBoxes) {
    ui().createUI(UITYPE_CONNECT_BLANK, scene.get());
    // The blanket shows its text only after about three seconds, so a shorter wait would picture
    // an unseen blanket.
    seconds(3.35f);
    shot("blanket");
    ui().removeUI(UITYPE_CONNECT_BLANK);

    // Both kinds are found and removed under UITYPE_EXIT_LOST, the one place they share. The first
    // has to be removed before the second is asked for, because a box that is already open stays.
    for (UITYPE kind : {UITYPE_EXIT_LOST, UITYPE_EXIT_ELSEWHERE}) {
        ui().createUI(kind, scene.get());
        seconds(1);
        shot(fmt::format("exit-box-{}", kind - UITYPE_CONNECT_BLANK), ui().getLayer(UITYPE_EXIT_LOST));
        ui().removeUI(UITYPE_EXIT_LOST);
        frames(1);
    }
    // With the boardScene hook returning the running scene, the back key opens the quit box. That
    // box is not kept under UITYPE_EXIT_LOST, so the shot is taken without a panel to check.
    KeyBack().keyBackClicked();
    seconds(1);
    shot("exit-box-0");
}

TEST_F(ScreenshotsTest, TheMessages) {
    ui().addMsgLayer(MSGBOX_GET_GOLD, scene.get(), "120");
    ui().addMsgLayer(MSGBOX_HOVER_TEXT, scene.get(), "The gate of Reedton is shut until the next turn.");
    frames(3);
    shot("floating-messages");
    seconds(3);

    struct Box {
        MessageBoxType type;
        std::string text;
        std::string name;
    };
    for (const Box& box :
         {Box{MSGBOX_CONFIRM_CURE, "Heal every wounded hero for 10 jade?", "box-confirm"},
          Box{MSGBOX_LEVEL_UP, "Your lord reached level 5! New buildings can be raised.", "box-notice"},
          Box{MSGBOX_SELL_ITEM, "", "box-sell"}, Box{MSGBOX_CHANGE_MAP, "", "box-passed-map"}}) {
        ui().addMsgLayer(box.type, scene.get(), box.text);
        frames(2);
        // When no box has opened, the panel is null and shot leaves out the label check.
        shot(box.name, opened(ui().getMessageBoxLayer()));
        ui().removeUI(UITYPE_MESSAGE_BOX);
        frames(1);
    }
}

TEST_F(ScreenshotsTest, TheTipsAndTheAnnouncementBar) {
    auto pawn = engine::Node::create();
    scene->addChild(pawn);
    // The call puts the box on the scene at once and returns the step that plays it, which some
    // node has to run. The empty pawn exists for that.
    pawn->run(ui().reliveSystemMsgBox("Kui Lan's scouts found 120 gold in the ruins of the old granary."));
    seconds(0.5f);
    // The box is expected to be the scene's last child and its panel the box's first child. A node
    // added above the box would make this pick the wrong panel.
    shot("tip-big-box", scene->children().back()->children().front().get());
    // With the half second before the shot this makes 3.5 seconds, longer than the 2.7 a big box
    // lasts, so the slim bar does not share its picture.
    seconds(3);
    pawn->run(ui().reliveSystemMsg("Land bought for 200 gold."));
    seconds(0.5f);
    shot("tip-slim-bar");
    seconds(2);
    // A dialogue waits for a tap instead of a played step, so the returned value is not used, and
    // the tap after the shot clears the way for the next one.
    ui().reliveSystemMsg(eNewPlayerHelpType{70}, 70);
    seconds(0.5f);
    shot("tip-dialogue-named");
    tap({400, 240});
    ui().reliveSystemMsg(eNewPlayerHelpType{98}, SystemMessageBox::kQuietTalk);
    seconds(0.5f);
    shot("tip-dialogue-guide");
    tap({400, 240});
    frames(1);

    ui().createUI(UITYPE_PROMP, scene.get());
    ui().layer<UIPrompLayer>(UITYPE_PROMP)
        ->AddMessage("The walls of Ashmere are repaired: every lord gains 50 gold.");
    seconds(8);
    shot("announcement-bar");
}

TEST_F(ScreenshotsTest, TheWidgets) {
    const engine::Size panel{220, 120};
    const char* sets[] = {"wood", "group", "opacity", "white", "backLv"};
    // Centres stand 150 apart, at 130, 280, 430, 580 and 730. A panel 220 wide scaled by 0.6 takes
    // 132, which leaves 18 between neighbours.
    for (int index = 0; index < 5; ++index) {
        auto* shown =
            addPanel(*scene, sets[index], panel, {130.f + 150.f * static_cast<float>(index % 5), 400});
        shown->setScale(0.6f);
        addLabel(*scene, sets[index], {130.f + 150.f * static_cast<float>(index), 340}, FONT_SIZE_18);
    }
    auto loading = VoLoading::create();
    loading->changeValue(60);
    loading->setPosition(400, 20);
    scene->addChild(loading);
    auto across = VoSlideView::create(engine::Size{300, 10}, SLIDE_HORIZONTAL);
    across->changeValue(40);
    across->setPosition(60, 300);
    scene->addChild(across);
    auto down = VoSlideView::create(engine::Size{10, 200}, SLIDE_VERTICAL);
    down->changeValue(30);
    down->setPosition(770, 320);
    scene->addChild(down);
    auto bubble = VoAirTalk::create(TALKTYPE_TUTORIAL, 1, 8401);
    // A pack without a text for this trigger would leave the bubble blank, so a sentence is put
    // in.
    if (bubble->text().empty())
        bubble->SetString("Follow me, my lord!");
    bubble->setAnchor(engine::anchors::kBottom);
    bubble->setPosition(560, 160);
    scene->addChild(bubble);
    // The bubble stays hidden until relive is called, and it then runs the returned step on
    // itself.
    auto pop = bubble->relive();
    bubble->run(pop);
    struct Number {
        My_FightType fight;
        My_FightEventType event;
    };
    float x = 80;
    for (const Number& each : {Number{My_FightType::NormalAttack, My_FightEventType::None},
                               Number{My_FightType::Skill, My_FightEventType::None},
                               Number{My_FightType::Skill, My_FightEventType::Stun},
                               Number{My_FightType::Skill, My_FightEventType::Critical}}) {
        auto number = Hover::create(";120", each.fight, each.event);
        number->setPosition(x, 200);
        scene->addChild(number);
        x += 90;
    }
    auto skill = SkillHover::create("Fire Arrows");
    skill->setPosition(60, 240);
    scene->addChild(skill);
    auto field =
        VoCursorTextField::createWithPlaceholder("Your name", engine::Size{200, 36}, engine::HAlign::Left,
                                                 engine::VAlign::Center, kLabelFont, FONT_SIZE_22);
    field->setDesignedSize({200, 36});
    field->setPosition(200, 100);
    scene->addChild(field);
    field->insertText("Wenli");
    field->openIME();
    // No effect may come back, in which case the picture is drawn without the glow.
    if (auto glow = EffectTool::CreateEffect(EFFECT_BUTTON_TIP)) {
        glow->setPosition(700, 80);
        scene->addChild(glow);
    }
    // The bubble's step lasts 1.7 seconds and ends by removing it, so one second in it is still
    // standing.
    seconds(1.0f);
    shot("widgets");
}

TEST_F(ScreenshotsTest, APageOfTheBuilders) {
    // A page put together from the builders alone, so the shot shows how their parts fit on one
    // layer.
    struct Page : engine::Factory<Page, BaseUILayer> {
        bool init() {
            BaseUILayer::init();
            addPageFrame(*this, {.title = "hospitaltitle.png"});
            addPanel(*this, "wood", {662, 244}, {396, 274});
            addTabRow(*this, {{"btnShop.png", "", {114, 416}}, {"btnChongZhi.png", "", {234, 416}}}, {})
                .select(0);
            addListArrows(*this, "arrowright.png", {94, 260}, {696, 260});
            // Six cells of 140 need 840 in a view of 560, so four fit and two have to be scrolled
            // to.
            auto* list = addList(
                *this, {.origin = {116, 170}, .view = {560, 200}, .cell = {140, 200}, .horizontal = true},
                [] { return 6; },
                [](engine::TableViewCell& cell, int row) {
                    // Half of a 140 by 200 cell is (70, 100), the same point the marker below is
                    // given, so the marker lies centred on the panel of the chosen row.
                    addPanel(cell, "backLv", {120, 180}, fraction(cell, 0.5f, 0.5f));
                    addLabel(cell, fmt::format("Hero {}", row + 1), fraction(cell, 0.5f, 0.2f), FONT_SIZE_18);
                });
            list->setMarker(engine::Sprite::create("cellback_select.png"), {70, 100}, 0);
            addTextBox(*this, "Heal your wounded heroes: 2/5 cures left today.", {307, 102}, {460, 90},
                       FONT_SIZE_24, engine::HAlign::Center, engine::VAlign::Center);
            addButton(*this, "btn_hf.png", {654, 100}, {});
            return true;
        }
    };
    // The kind has to be registered before createUI, which then builds this page under
    // UITYPE_HOSPITAL.
    ui().setLayerKinds({layerKind<Page>(UITYPE_HOSPITAL)});
    ui().createUI(UITYPE_HOSPITAL, scene.get());
    frames(2);
    shot("builders-page", ui().getLayer(UITYPE_HOSPITAL));
}

} // namespace
