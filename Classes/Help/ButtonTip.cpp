/*
 * Builds the copy of a button, the finger beside it and the optional sparks, all from one row of
 * the kinds table. init picks the row, asks targetPoint where the live button stands, then creates
 * the copy there and hangs the finger and sparks on it, so that they share its coordinates. The
 * result of the search, kept in found, decides the later steps: without a target there is no
 * portrait, no sparks and a plain finger position. A press ends in touchOKAction.
 */
#include "Help/ButtonTip.h"

#include "Config/TextFormat.h"
#include "Game/GameData.h"
#include "Game/Rules/DesignSize.h"
#include "Help/PlayerHelpManager.h"
#include "Widget/EffectTool.h"
#include "Widget/UISlots.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/Label.h"

namespace {

constexpr std::string_view kFingerAtlas = "skill/other20.plist";
constexpr std::string_view kFingerFrame = "other20_1.png";
constexpr std::string_view kFirstCompanionFrame = "other20_2.png";
constexpr std::string_view kSecondCompanionFrame = "other20_4.png";
constexpr engine::Point kFirstCompanionAt{1.1f, 0.5f};
constexpr engine::Point kSecondCompanionAt{0.5f, 0.5f};
// Offsets to the left and right are in finger widths, measured to the finger's centre.
constexpr float kLeftOfCopy = -0.75f;
constexpr float kRightOfCopy = 0.8f;
constexpr float kHalfTurn = 180;

/// Where a standard 800 x 480 page has its close button, on a screen of any height.
constexpr engine::Point kCloseOnPage{752, 426};

/// The dice face the cards chapter asks for, on the chooser's button.
constexpr int kDiceFace = 3;
constexpr std::string_view kDiceDigits = "font/dicenum.png";
constexpr engine::Size kDiceDigitCell{66, 48};
constexpr char kFirstDiceDigit = '1';
constexpr engine::Point kDiceDigitAt{86, 56};

constexpr std::string_view kDiceFrame = "btndice.png";
constexpr engine::Point kDiceAt{128, 2};
constexpr std::string_view kHeroTwoFrame = "hero_2.png";
constexpr int kPortraitDepth = 1;

// One lap of the sparks round the copy, clockwise from its top left corner.
constexpr float kAlongTop = 0.35f;
constexpr float kDownSide = 0.25f;

} // namespace

bool ButtonTip::init() {
    if (!BaseUILayer::init())
        return false;
    const engine::Size window = GameData::Instance()->winSize;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setContentSize(window);
    setLayerLocation(LOCATION_CENTER);

    // A kind outside the table, such as -1 or 29, gives no row. Both tipType and row then fall
    // back to TIP_EQUIP together, so that the picture and the live button looked up later belong
    // to the same kind.
    const TipKind* row = tipKind(GameData::Instance()->buttonTipType);
    tipType = row ? static_cast<eButtonTipType>(GameData::Instance()->buttonTipType) : TIP_EQUIP;
    if (!row)
        row = tipKind(TIP_EQUIP);
    auto finger = makeFinger();

    // Stays 0 unless targetPoint finds a live button; placeFinger needs it for the rows that use
    // the button's height.
    float liveHeight = 0;
    const std::optional<engine::Point> target = targetPoint(*row, liveHeight);
    found = target.has_value();

    auto button = engine::Button::create(row->image);
    button->setAdjustBackgroundImage(false);
    button->setAnchor(engine::anchors::kCenter);
    button->setPosition(target.value_or(window.center()));
    // Lower numbers get a touch first: the copy at -60 is asked before this layer at -58, which
    // takes whatever the copy leaves.
    button->setTouchPriority(kReplicaPriority);
    const engine::Weak<ButtonTip> self = handle<ButtonTip>();
    button->onTouchUpInside([self](engine::Button&) {
        if (auto tip = self.lock())
            tip->touchOKAction();
    });
    // Taken before the move, since the local reference is empty afterwards; the layer's child list
    // then owns the button.
    copy = button.get();
    addChild(std::move(button));

    if (tipType == TIP_DICE_THREE) {
        // The digit strip starts at '1', so in the text "3;" the '3' is cell 2 and the ';' is cell
        // 10.
        auto digit = engine::AtlasLabel::create(formatText("%d;", kDiceFace), kDiceDigits, kDiceDigitCell,
                                                kFirstDiceDigit);
        digit->setAnchor(engine::anchors::kCenter);
        digit->setPosition(kDiceDigitAt);
        copy->addChild(std::move(digit));
    }
    if (tipType == TIP_DICE) {
        auto dice = engine::Sprite::create(kDiceFrame);
        dice->setAnchor(engine::anchors::kBottomRight);
        dice->setPosition(kDiceAt);
        copy->addChild(std::move(dice));
    }
    // The portrait is a child of the layer, not of the copy, so it takes the copy's position and a
    // depth of 1 to lie over it. With no live portrait the cast gives null and the whole picture
    // is shown.
    if (tipType == TIP_HERO_TWO && found) {
        auto portrait = engine::Sprite::create(kHeroTwoFrame);
        portrait->setPosition(copy->position());
        if (auto* live = dynamic_cast<engine::Sprite*>(tipPortrait(tipType)))
            portrait->setTextureRect(live->textureRect());
        addChild(std::move(portrait), kPortraitDepth);
    }

    // Needs the copy, found and the finger's pointers, so it can only run after the steps above.
    placeFinger(*row, liveHeight);
    copy->addChild(std::move(finger));
    if (row->sparks && found)
        addSparks();
    return true;
}

engine::Ref<engine::Sprite> ButtonTip::makeFinger() {
    engine::SpriteFrames::shared().addAtlas(kFingerAtlas);
    auto finger = engine::Sprite::create(kFingerFrame);
    finger->setAnchor(engine::anchors::kCenter);
    // The two moves cancel out, -40 then +40, so the finger doesn't drift however often they
    // repeat.
    finger->run(engine::repeatForever(engine::sequence(engine::moveBy(kSwingSeconds, {-kSwing, 0}),
                                                       engine::moveBy(kSwingSeconds, {kSwing, 0}))));
    const engine::Size size = finger->contentSize();
    auto first = engine::Sprite::create(kFirstCompanionFrame);
    first->setPosition(size.at(kFirstCompanionAt));
    firstCompanion = first.get();
    finger->addChild(std::move(first));
    auto second = engine::Sprite::create(kSecondCompanionFrame);
    second->setPosition(size.at(kSecondCompanionAt));
    secondCompanion = second.get();
    finger->addChild(std::move(second));
    fingerSprite = finger.get();
    return finger;
}

// Writes liveHeight only on the live button's path. An empty result makes init use the middle of
// the screen.
std::optional<engine::Point> ButtonTip::targetPoint(const TipKind& row, float& liveHeight) const {
    const engine::Size window = contentSize();
    switch (row.point) {
    case TipPoint::ClosePoint:
        // The page is centred, so half the spare space is added on each axis: on a 960 x 640
        // screen an 800 x 480 page gives (80 + 752, 80 + 426) = (832, 506).
        return engine::Point{(window.width - kDesignPage.width) / 2 + kCloseOnPage.x,
                             (window.height - kDesignPage.height) / 2 + kCloseOnPage.y};
    case TipPoint::ScreenPoint:
        if (const std::optional<engine::Point> world = tipScreenPoint(tipType))
            return toNodeSpace(*world);
        return std::nullopt;
    case TipPoint::OnButton: break;
    }
    // A button without a parent counts as missing, because its position can't be turned into a
    // screen point.
    engine::Node* live = liveTipButton(tipType);
    if (!live || !live->parent())
        return std::nullopt;
    liveHeight = live->contentSize().height;
    // A position is held in the parent's coordinates, so the parent converts it. The raise is
    // added after the conversion, in this layer's units.
    const engine::Point world = live->parent()->toWorldSpace(live->position());
    return toNodeSpace(world) + engine::Point{0, row.raise};
}

void ButtonTip::placeFinger(const TipKind& row, float liveHeight) {
    const engine::Size replica = copy->contentSize();
    const float fingerWidth = fingerSprite->contentSize().width;
    if (!found) {
        fingerSprite->setPosition(0, 0);
        return;
    }
    // On the right the finger turns round to face the copy, and the second companion turns back by
    // the same angle to stay upright. For a copy 100 wide and a finger 80 wide, x is 100 + 64 =
    // 164. The row's height choice has no effect here.
    if (row.finger == FingerSide::Right) {
        fingerSprite->setPosition(replica.width + kRightOfCopy * fingerWidth, replica.height / 2);
        fingerSprite->setRotation(kHalfTurn);
        secondCompanion->setRotation(-kHalfTurn);
        return;
    }
    // The copy may differ in height from the live button: with heights of 80 and 60, OfButton puts
    // the finger at 30 and OfReplica at 40.
    const float height = row.height == FingerHeight::OfButton ? liveHeight : replica.height;
    fingerSprite->setPosition(kLeftOfCopy * fingerWidth, height / 2);
}

void ButtonTip::addSparks() {
    auto sparks = EffectTool::CreateEffect(EFFECT_BUTTON_TIP);
    if (!sparks)
        return;
    const engine::Size size = copy->contentSize();
    const float w = size.width, h = size.height;
    sparks->setPosition(0, h);
    // The moves go to fixed corners and the last one ends at the starting corner, so each lap
    // joins the next; a lap takes 1.2 s.
    sparks->run(engine::repeatForever(
        engine::sequence(engine::moveTo(kAlongTop, {w, h}), engine::moveTo(kDownSide, {w, 0}),
                         engine::moveTo(kAlongTop, {0, 0}), engine::moveTo(kDownSide, {0, h}))));
    copy->addChild(std::move(sparks));
}

// The finger is removed before the step runs, because the step may put up a new finger in the same
// slot, which a later removal would take down.
void ButtonTip::touchOKAction() {
    ui::removeUI(UITYPE_BUTTON_TIP);
    PlayerHelpManager::Instance()->runLogicHelp();
}
