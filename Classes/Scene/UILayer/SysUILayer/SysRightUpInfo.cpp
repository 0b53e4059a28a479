/*
 * Lays out the corner's four buttons and sends their taps either to the UI manager, which opens a
 * page, or to the platform bridge. Tags tie the parts together: the tag given to a button in init
 * is what its tap passes to touchMenuBtnAction and what button turns back into an array index. The
 * gift button has a state of its own, since it is shown and animated from the player's pending
 * gifts, and that state can be set only once init has filled the array.
 */
#include "Scene/UILayer/SysUILayer/SysRightUpInfo.h"

#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Game/TestJni.h"
#include "Scene/UILayer/SysUILayer/HudLayer.h"
#include "Widget/UIBuilders.h"
#include "Widget/UIManager.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"

namespace {

constexpr engine::Size kCorner{280, 100};
constexpr float kGap = 5;
constexpr float kRightMargin = 10;
/// The platform button stands above the row, further in.
constexpr float kPlatformMargin = 30;
constexpr float kPlatformHeight = 35;
/// The gift button bobs down and up again.
constexpr float kBobHeight = 20;
constexpr float kBobSeconds = 0.6f;

struct Entry {
    SysRightUpInfo::ButtonTag tag;
    std::string_view frame;
};
// The order has to follow the ButtonTag values, because init stores entry i in buttons[i] while
// button finds it as tag minus TAG_SHOP.
constexpr std::array<Entry, 3> kRow{{
    {SysRightUpInfo::TAG_SHOP, "btnshop.png"},
    {SysRightUpInfo::TAG_FORTUNE, "ICON-zc1.png"},
    {SysRightUpInfo::TAG_GIFT, "ICON-lb1.png"},
}};

/// The x of the row's i-th button of width w.
float rowX(size_t index, float width) {
    // Counts leftwards from the right edge. For a width of 60, index 0 gives 280 - 0 - 10 = 270
    // and index 2 gives 280 - 2 * 65 - 10 = 140.
    return kCorner.width - static_cast<float>(index) * (width + kGap) - kRightMargin;
}

bool platformIsQuor() {
    const TestJni* jni = GameMain::Instance()->getTestJni();
    return jni && jni->platformKind == TestJni::PLATFORM_QUOR;
}

} // namespace

bool SysRightUpInfo::init() {
    if (!BaseUILayer::init())
        return false;
    setContentSize(kCorner);
    setLayerLocation(LOCATION_TOP_RIGHT);
    for (size_t index = 0; index < kRow.size(); ++index) {
        const ButtonTag tag = kRow[index].tag;
        engine::Button* made = addButton(
            *this, kRow[index].frame, {}, [this, tag] { touchMenuBtnAction(tag); }, hud::kButtonPriority);
        // With this anchor the x from rowX is the button's right edge, so the row grows to the
        // left.
        made->setAnchor(engine::anchors::kBottomRight);
        made->setTag(tag);
        made->setPosition(rowX(index, made->contentSize().width), 0);
        buttons[index] = made;
    }
    const float shopWidth = buttons[0]->contentSize().width;
    // Clears three columns of the shop button's width: at 60 wide, x is 280 - 3 * 65 - 30 = 55.
    engine::Button* platform = addButton(
        *this, platformIsQuor() ? "btnVadla.png" : "btnPelmmenu.png",
        {kCorner.width - 3 * (shopWidth + kGap) - kPlatformMargin, kPlatformHeight},
        [this] { touchMenuBtnAction(TAG_PLATFORM); }, hud::kButtonPriority);
    platform->setAnchor(engine::anchors::kBottomRight);
    platform->setTag(TAG_PLATFORM);
    buttons[3] = platform;
    // Has to come after the loop, as it dereferences the gift button and reads its width.
    setGiftBagIsEnable();
    hud::takeTouchesAlongside(*this, hud::kLayerPriority);
    return true;
}

// Maps 1001 to 1004 onto 0 to 3; a tag outside that range, such as 1005, gives null. Before init
// has run, valid tags give null too.
engine::Button* SysRightUpInfo::button(ButtonTag tag) const {
    const int index = tag - TAG_SHOP;
    return index >= 0 && index < static_cast<int>(buttons.size()) ? buttons[static_cast<size_t>(index)]
                                                                  : nullptr;
}

// Pages open under this layer's parent, so they are siblings of the corner and not its children.
void SysRightUpInfo::touchMenuBtnAction(int tag) {
    UIManager& ui = *UIManager::Instance();
    switch (tag) {
    case TAG_SHOP: ui.createUI(UITYPE_VIP_SHOP, parent()); break;
    case TAG_FORTUNE: ui.createUI(UITYPE_ZHAOCAI, parent()); break;
    case TAG_GIFT: ui.createUI(UITYPE_GIFT_BAG, parent()); break;
    case TAG_PLATFORM:
        if (TestJni* jni = GameMain::Instance()->getTestJni())
            jni->callEnterPlatform();
        break;
    default: break;
    }
}

void SysRightUpInfo::setGiftBagIsEnable() {
    setLiBaoEnable(!Player::Instance()->getPendingGifts().empty());
}

engine::Point SysRightUpInfo::giftHome() const {
    return {rowX(2, button(TAG_GIFT)->contentSize().width), 0};
}

void SysRightUpInfo::setLiBaoEnable(bool on) {
    engine::Button& gift = *button(TAG_GIFT);
    hud::switchButton(gift, on);
    // The bob is made of relative moves, so stopping it halfway leaves the button off its place.
    // It is stopped and put back home before a new bob starts; otherwise repeated calls would
    // shift it for good.
    gift.stopAllActions();
    gift.setVisible(on);
    gift.setPosition(giftHome());
    if (on)
        gift.run(engine::repeatForever(engine::sequence(engine::moveBy(kBobSeconds, {0, -kBobHeight}),
                                                        engine::moveBy(kBobSeconds, {0, kBobHeight}))));
}

void SysRightUpInfo::setLayerTouchEnable(bool on) {
    // The platform button is not in this list and keeps its own state.
    for (ButtonTag tag : {TAG_SHOP, TAG_FORTUNE, TAG_GIFT})
        hud::switchButton(*button(tag), on);
}
