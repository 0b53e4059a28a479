/*
 * Builds the box around one panel sprite that carries the text picture and the buttons, so that
 * the opening spring scales them together. The kind given at set-up chooses both the pictures and
 * what the buttons do, and the work itself is done by hooks taken from the UI manager. A flag
 * shared by all boxes tells the back key whether one is already up.
 */
#include "Widget/ExitMenu.h"

#include "Widget/UIHooks.h"
#include "Widget/UIManager.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

#include <array>

namespace {

bool exitBoxShown = false;

constexpr std::string_view kPanelFrame = "d.png";
constexpr std::string_view kCloseFrame = "btnclose.png";
constexpr float kPanelScale = 2.0f;
constexpr float kSpringScale = 1.2f;
constexpr float kSpringSeconds = 0.9f;
constexpr float kTextHeight = 0.68f;
constexpr float kLeftButton = 0.25f, kRightButton = 0.75f;
/// The buttons stand a tenth of the panel's width above its bottom.
constexpr float kButtonLift = 0.1f;
constexpr int kPanelDepth = 1;

struct Looks {
    std::string_view text, left, right;
};
// Indexed by the BoxType value, so a new kind needs its row at the same position. Kinds 1 to 3
// look alike, and kind 4 differs only in its text picture.
constexpr std::array<Looks, 5> kLooks{{
    {"zhiti1.png", "btn_qd.png", "btn_zx.png"},
    {"zhiti2.png", "btn_lj.png", "btn_tc.png"},
    {"zhiti2.png", "btn_lj.png", "btn_tc.png"},
    {"zhiti2.png", "btn_lj.png", "btn_tc.png"},
    {"zhiti3.png", "btn_lj.png", "btn_tc.png"},
}};

// Calling an empty std::function throws, so a hook that was not set is skipped.
void callHook(const std::function<void()>& hook) {
    if (hook)
        hook();
}

engine::Ref<engine::Button> boxButton(std::string_view frame, engine::Point at,
                                      std::function<void()> action) {
    auto button = engine::Button::create(frame);
    button->setAdjustBackgroundImage(false);
    // One step ahead of the box itself (-178 against -177), so a button gets the tap before the
    // box takes it.
    button->setTouchPriority(ExitMenu::kButtonPriority);
    button->setPosition(at);
    button->onTouchUpInside([action = std::move(action)](engine::Button&) { action(); });
    return button;
}

} // namespace

bool ExitMenu::isShown() {
    return exitBoxShown;
}

bool ExitMenu::init(BoxType kind) {
    BaseUILayer::init();
    exitBoxShown = true;
    boxKind = kind;
    setIgnoreAnchorForPosition(false);
    setAnchor(engine::anchors::kCenter);

    auto back = engine::Sprite::create(kPanelFrame);
    back->setScale(kPanelScale);
    const engine::Size panelSize = back->contentSize();
    // The box takes the panel's unscaled size; the scale applies to the sprite and its children
    // only.
    setContentSize(panelSize);
    setPosition(engine::Director::shared().designSize().center());
    back->setPosition(panelSize.center());
    panelSprite = back.get();
    addChild(back, kPanelDepth);

    // The pictures of row 0 only fill the places here; setShowText swaps in those of the actual
    // kind.
    auto text = engine::Sprite::create(kLooks[0].text);
    text->setPosition(panelSize.width * 0.5f, panelSize.height * kTextHeight);
    textSprite = text.get();
    back->addChild(std::move(text), kPanelDepth);

    const float lift = panelSize.width * kButtonLift;
    auto yes = boxButton(kLooks[0].left, {panelSize.width * kLeftButton, lift}, [this] { touchYesAction(); });
    yesButton = yes.get();
    back->addChild(std::move(yes), kPanelDepth);
    auto no = boxButton(kLooks[0].right, {panelSize.width * kRightButton, lift}, [this] { touchNoAction(); });
    noButton = no.get();
    back->addChild(std::move(no), kPanelDepth);
    // Only the quit box can be dismissed without a choice, so closeButton() stays null for the
    // other kinds.
    if (kind == BOX_QUIT) {
        auto close =
            boxButton(kCloseFrame, {panelSize.width, panelSize.height}, [this] { touchCloseAction(); });
        closeButtonNode = close.get();
        back->addChild(std::move(close), kPanelDepth);
    }
    setShowText();
    return true;
}

void ExitMenu::setShowText() {
    // The waiting blanket goes as soon as a box has something to say, even if the kind turns out
    // to have no row.
    UIManager::Instance()->removeUI(UITYPE_CONNECT_BLANK);
    // A kind outside the table keeps the pictures that init put in.
    if (boxKind < 0 || boxKind >= static_cast<int32_t>(kLooks.size()))
        return;
    const Looks& looks = kLooks[static_cast<size_t>(boxKind)];
    textSprite->setFrame(looks.text);
    yesButton->setBackground(looks.left);
    noButton->setBackground(looks.right);
}

void ExitMenu::touchYesAction() {
    // The kind is copied because removeUI may destroy this box; the hooks belong to the manager
    // and are still there afterwards.
    const BoxType noted = boxKind;
    const UIHooks& hooks = UIManager::Instance()->hooks();
    UIManager::Instance()->removeUI(UITYPE_EXIT_LOST);
    switch (noted) {
    case BOX_QUIT: callHook(hooks.quitGame); break;
    case BOX_CONNECTION_LOST:
    case BOX_LOGGED_IN_ELSEWHERE: callHook(hooks.restartFromLogo); break;
    case BOX_LOGIN_SERVER_DOWN: callHook(hooks.reconnectLoginServer); break;
    case BOX_GAME_SERVER_DOWN: callHook(hooks.reconnectGameServer); break;
    }
}

// On the quit box the right button logs out rather than cancelling. On the other kinds it quits
// the game and leaves the box standing.
void ExitMenu::touchNoAction() {
    const UIHooks& hooks = UIManager::Instance()->hooks();
    if (boxKind == BOX_QUIT) {
        removeFromParent(true);
        callHook(hooks.logout);
    } else if (boxKind >= BOX_CONNECTION_LOST && boxKind <= BOX_LOGGED_IN_ELSEWHERE) {
        callHook(hooks.quitGame);
    }
}

void ExitMenu::touchCloseAction() {
    if (boxKind == BOX_QUIT)
        removeFromParent(true);
}

void ExitMenu::onEnterAfterTransition() {
    BaseUILayer::onEnterAfterTransition();
    // Touches are taken only once the scene transition is over; onExit undoes this registration.
    engine::Director::shared().touches().add(*this, kTouchPriority, true);
    // The panel springs from its starting scale of 2.0 down to 1.2, swinging past it before it
    // settles.
    panelSprite->run(engine::elasticOut(engine::scaleTo(kSpringSeconds, kSpringScale)));
}

void ExitMenu::onExit() {
    engine::Director::shared().touches().remove(*this);
    exitBoxShown = false;
    BaseUILayer::onExit();
}

// Ignores the node's own transform and fills the visible screen, since the box itself is only as
// large as the panel.
void ExitMenu::draw(engine::Canvas& canvas, const engine::Affine&) {
    const engine::Rect screen = engine::Director::shared().visibleRect();
    canvas.fillRect(engine::Affine::translation(screen.origin), screen.size, kDimming);
}

void KeyBack::keyBackClicked() {
    UIManager& manager = *UIManager::Instance();
    // Without the hook there is no board, and the key does nothing.
    engine::Scene* board = manager.hooks().boardScene ? manager.hooks().boardScene() : nullptr;
    if (!board || engine::Director::shared().runningScene() != board || ExitMenu::isShown())
        return;
    // The quit box is hung directly on the board, not made through the UI manager, which is why
    // its buttons detach it with removeFromParent.
    board->addChild(ExitMenu::create(ExitMenu::BOX_QUIT), depth::kQuitBox);
}
