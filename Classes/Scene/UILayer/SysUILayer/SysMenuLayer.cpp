/*
 * Builds the menu in its closed state and slides it in and out. Two strips of buttons, a row and a
 * column, each sit in a clipping scroll window, and changeState moves both between the resting
 * places that stripHome computes. The slide's phase is kept in sliding and the state last asked
 * for in requested; the call at the end of the row's slide, onOpen or onClose, settles the phase
 * and switches the buttons back on. A tap on a menu button reaches touchUpAction with the button's
 * tag, which is also its index in kEntries and in buttons.
 */
#include "Scene/UILayer/SysUILayer/SysMenuLayer.h"

#include "Game/Player/Player.h"
#include "Net/Senders/Chat.h"
#include "Net/Senders/Mission.h"
#include "Scene/UILayer/SysUILayer/HudLayer.h"
#include "Scene/UILayer/SysUILayer/MenuWarnings.h"
#include "Widget/ExtViews.h"
#include "Widget/UIBuilders.h"
#include "Widget/UIManager.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

namespace {

constexpr engine::Size kCorner{156, 126};
constexpr int kMenuPriority = -10;
constexpr int kWindowPriority = -9;
constexpr int kLayerPriority = -18;
constexpr int kButtonDepth = 1;
/// The toggle stands this far in from the corner's centre.
constexpr float kToggleInset = 15;
constexpr float kAnnouncementAbove = 45;
constexpr engine::Size kVerticalStrip{156, 620};
constexpr float kColumnWindowHeight = 370;
constexpr engine::Point kColumnWindowPlace{-18, 85};
constexpr float kColumnHome = -785;
constexpr float kRowWindowLeft = -40;
constexpr float kRowWindowBottom = -12;
constexpr float kRowHomeGap = 8;
/// The row slides the window's width and this much more; the column slides this far.
constexpr float kRowSlideExtra = 20;
constexpr float kColumnSlide = 430;
// Both strips' slides carry this tag, so that changeState can stop a running one before it starts
// the next.
constexpr int kSlideTag = 5181;
constexpr float kMarkInset = 15;

/// The player page's tab of the items.
constexpr int kItemsTab = 2;

struct MenuEntry {
    std::string_view frame;
    UITYPE page; // UITYPE_NONE: no page of its own
};
// Indexed by menu tag, so the order has to follow eMenuTag. Two entries open the player page;
// touchUpAction tells them apart by the tag.
constexpr std::array<MenuEntry, SysMenuLayer::kMenuButtons> kEntries{{
    {"btnplayer.png", UITYPE_SYS_PLAYER},
    {"btnposition.png", UITYPE_QUEUE},
    {"btnqianghua.png", UITYPE_QIANGHUA_LIST},
    {"army1.png", UITYPE_BINGSHU_UP},
    {"btnbattle.png", UITYPE_FIGHT_BATTLE},
    {"btnpvpmenu.png", UITYPE_NONE},
    {"beibao1.png", UITYPE_SYS_PLAYER},
    {"mission.png", UITYPE_MISSION},
}};

/// The formation page stays open after saving when opened from here.
constexpr int32_t kQueueFromMenu = 1;

// Has the shape that the layout functions take as a callback: they pass a plain tag number and
// learn whether that button gets a place.
bool flagOpen(int tag) {
    return GameData::Instance()->getMenuStateByTag(static_cast<eMenuTag>(tag));
}

// The height is the button's own: at a height of 80 the mark goes to (15, 65), near the top left
// corner.
engine::Sprite* addMark(engine::Button& button, float height) {
    return addSprite(button, "biaoji.png", {kMarkInset, height - kMarkInset});
}

} // namespace

bool SysMenuLayer::init() {
    if (!BaseUILayer::init())
        return false;
    requested = MENU_CLOSED;
    setContentSize(kCorner);
    setLayerLocation(LOCATION_BOTTOM_LEFT);
    // Has to be set before stripHome and the two lay functions run, as all of them use it.
    spacing = menu::spacingAt(GameData::Instance()->menuSpacingScale);

    // Stands at (63, 48): half of 156 by 126, less 15 each way.
    toggle = addButton(
        *this, "btnmenu.png", {kCorner.width / 2 - kToggleInset, kCorner.height / 2 - kToggleInset},
        [this] { touchOpenAction(); }, kMenuPriority, kButtonDepth);
    announcement = addButton(
        *this, "gonggao1.png", {0, toggle->boundingBox().top() + kAnnouncementAbove},
        [this] { touchGongGaoAction(); }, kMenuPriority, kButtonDepth);
    announcement->setAnchor(engine::anchors::kLeft);

    const engine::Size screen = GameData::Instance()->winSize;
    const engine::Size toggleSize = toggle->contentSize();
    auto row = engine::Node::create();
    row->setContentSize({2 * screen.width - toggleSize.width, kCorner.height});
    auto column = engine::Node::create();
    column->setContentSize(kVerticalStrip);
    horizontalStrip = row.get();
    verticalStrip = column.get();

    auto columnWindow = ExtScrollView::create(
        engine::Size{kVerticalStrip.width, toggleSize.height * 0.5f + kColumnWindowHeight}, column);
    auto rowWindow =
        ExtScrollView::create(engine::Size{screen.width - toggleSize.width * 0.5f, kCorner.height}, row);
    if (!columnWindow || !rowWindow)
        return false;
    for (auto* window : {columnWindow.get(), rowWindow.get()}) {
        // The strips are moved by the slides of changeState and not by dragging, and clipping cuts
        // off what lies outside the window.
        window->setTouchEnabled(false);
        window->setClipping(true);
        window->setTouchPriority(kWindowPriority);
        window->setDelegate(this);
    }
    columnWindow->setDirection(engine::ScrollDirection::Vertical);
    rowWindow->setDirection(engine::ScrollDirection::Horizontal);
    columnWindow->setPosition(kColumnWindowPlace);
    rowWindow->setPosition(toggleSize.width + kRowWindowLeft, kRowWindowBottom);
    // The plain pointers are taken before the references are moved into addChild.
    verticalWindow = columnWindow.get();
    horizontalWindow = rowWindow.get();
    addChild(std::move(columnWindow));
    addChild(std::move(rowWindow));
    verticalStrip->setPosition(stripHome(false, false));
    horizontalStrip->setPosition(stripHome(true, false));

    for (int tag = 0; tag < kMenuButtons; ++tag) {
        engine::Node& strip = tag < menu::kFirstVerticalTag ? *horizontalStrip : *verticalStrip;
        // The place is left empty here; layHorizontal and layVertical set it once all buttons
        // exist.
        engine::Button* button = addButton(
            strip, kEntries[static_cast<size_t>(tag)].frame, {}, [this, tag] { touchUpAction(tag); },
            kMenuPriority);
        button->setTag(tag);
        buttons[static_cast<size_t>(tag)] = button;
    }
    layHorizontal();
    layVertical();

    // One height serves all three marks, which assumes button frames of equal height.
    const float markHeight = menuButton(eMenuTag::Strengthen)->contentSize().height;
    strengthenMark = addMark(*menuButton(eMenuTag::Strengthen), markHeight);
    artOfWarMark = addMark(*menuButton(eMenuTag::ArtOfWar), markHeight);
    missionMark = addMark(*menuButton(eMenuTag::Missions), markHeight);

    updateShowWarning();
    // Switches off the toggle as well as the eight buttons, so the menu answers once
    // setLayerTouchEnable(true) has been called.
    setLayerEnable(false);
    showButtons(false);
    sliding = SLIDE_CLOSED;
    hud::takeTouchesAlongside(*this, kLayerPriority);
    return true;
}

// A negative tag turns into a huge index in the cast, so the one comparison catches both ends and
// gives null.
engine::Button* SysMenuLayer::menuButton(eMenuTag tag) const {
    const auto index = static_cast<size_t>(tag);
    return index < buttons.size() ? buttons[index] : nullptr;
}

// Resting place of a strip inside its window. With a screen 1000 wide the row rests at x = -2008
// when closed and at -988 when open. With a step of 80 the column rests at y = -865 and -435. The
// places are absolute, so a slide that starts from halfway still ends in the right spot.
engine::Point SysMenuLayer::stripHome(bool horizontal, bool open) const {
    const float screenWidth = GameData::Instance()->winSize.width;
    if (horizontal)
        return {-2 * screenWidth - kRowHomeGap + (open ? screenWidth + kRowSlideExtra : 0), 0};
    return {0, kColumnHome - static_cast<float>(spacing.step) + (open ? kColumnSlide : 0)};
}

void SysMenuLayer::layHorizontal() {
    const auto places = menu::horizontalPlaces(horizontalStrip->contentSize(), spacing, flagOpen);
    for (int tag = 0; tag < menu::kHorizontalButtons; ++tag)
        buttons[static_cast<size_t>(tag)]->setPosition(places[static_cast<size_t>(tag)]);
}

// The places are counted from 0 within the column, while the buttons are counted over the whole
// menu, hence the offset by the first vertical tag.
void SysMenuLayer::layVertical() {
    const auto places = menu::verticalPlaces(verticalStrip->contentSize(), spacing, flagOpen);
    for (int index = 0; index < menu::kVerticalButtons; ++index)
        buttons[static_cast<size_t>(menu::kFirstVerticalTag) + static_cast<size_t>(index)]->setPosition(
            places[static_cast<size_t>(index)]);
}

// The flag passed in is ignored: the layout reads the flags from GameData, so they must be up to
// date before this call.
void SysMenuLayer::resetUIOpen(eMenuTag tag, bool) {
    const int index = static_cast<int>(tag);
    if (index < menu::kFirstVerticalTag)
        layHorizontal();
    else if (index < kMenuButtons)
        layVertical();
}

// Switching everything off first keeps a second tap from landing during the slide; onOpen or
// onClose switches it on again. While a slide is running neither branch applies, and that slide's
// end does the switching.
void SysMenuLayer::touchOpenAction() {
    setLayerEnable(false);
    if (sliding == SLIDE_CLOSED)
        changeState(MENU_OPEN);
    else if (sliding == SLIDE_OPEN)
        changeState(MENU_CLOSED);
}

// Asking again for the state already requested leaves a running slide alone. The opposite request
// turns it round from where the strips stand.
void SysMenuLayer::changeState(MENUSTATE state) {
    if (state == requested)
        return;
    requested = state;
    const bool open = state == MENU_OPEN;
    // Before an opening slide the buttons must be visible to be seen coming in; when closing they
    // stay visible until onClose.
    if (open)
        showButtons(true);
    // A new slide takes over from one still running, whose end would otherwise undo it.
    horizontalStrip->stopActionByTag(kSlideTag);
    verticalStrip->stopActionByTag(kSlideTag);
    // Only the row's slide has an end call. Both slides last slideSeconds, so one call stands for
    // the two.
    auto rowSlide = engine::sequence(engine::moveTo(slideSeconds, stripHome(true, open)),
                                     engine::call([this, open] { open ? onOpen() : onClose(); }));
    rowSlide->setTag(kSlideTag);
    auto columnSlide = engine::moveTo(slideSeconds, stripHome(false, open));
    columnSlide->setTag(kSlideTag);
    horizontalStrip->run(std::move(rowSlide));
    verticalStrip->run(std::move(columnSlide));
    sliding = SLIDE_MOVING;
}

// The phase and the buttons are settled before the tutorial's next step runs, so that step finds
// the menu open. The hook may be unset, and calling an empty std::function would throw.
void SysMenuLayer::onOpen() {
    sliding = SLIDE_OPEN;
    setLayerEnable(true);
    if (GameData::Instance()->helpRunning && advanceTutorial)
        advanceTutorial();
}

void SysMenuLayer::onClose() {
    sliding = SLIDE_CLOSED;
    setLayerEnable(true);
    showButtons(false);
}

void SysMenuLayer::showButtons(bool shown) {
    for (engine::Button* button : buttons)
        button->setVisible(shown);
}

void SysMenuLayer::touchUpAction(int tag) {
    if (tag < 0 || tag >= kMenuButtons)
        return;
    UIManager& ui = *UIManager::Instance();
    switch (static_cast<eMenuTag>(tag)) {
    // Stored before createUI, so that it is already in place while the page is being built.
    case eMenuTag::Formation: GameData::Instance()->queueOpenFrom = kQueueFromMenu; break;
    // Only sends a request and returns, so the UITYPE_NONE of its entry never reaches createUI.
    case eMenuTag::Pvp: NetGetMyPvpInfo(); return;
    default: break;
    }
    const UITYPE page = kEntries[static_cast<size_t>(tag)].page;
    ui.createUI(page, parent());
    // The page opens as it does for the player button and is then turned to the items tab. This
    // needs both the hook and a layer that getLayer finds.
    if (static_cast<eMenuTag>(tag) == eMenuTag::Bag && showPlayerTab)
        if (BaseUILayer* playerPage = ui.getLayer(page))
            showPlayerTab(*playerPage, kItemsTab);
}

void SysMenuLayer::touchGongGaoAction() {
    NetGetAnnounce();
}

// Needs the three marks, so init calls it only after they are made.
void SysMenuLayer::updateShowWarning() {
    strengthenMark->setVisible(menu::strengthenWarning());
    artOfWarMark->setVisible(menu::artOfWarWarning());
    missionMark->setVisible(menu::missionWarning());
}

void SysMenuLayer::setLayerTouchEnable(bool on) {
    setLayerEnable(on);
}

// Covers the eight buttons and the toggle; the announcement button is not switched here.
void SysMenuLayer::setLayerEnable(bool on) {
    for (engine::Button* button : buttons)
        hud::switchButton(*button, on);
    hud::switchButton(*toggle, on);
}
