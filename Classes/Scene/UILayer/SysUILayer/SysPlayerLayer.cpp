/*
 * Holds the frame of the player page: the close button, the tab row and two containers,
 * contentNode for a tab's body and childNode above it for the details. Tab changes go through
 * selectPageType, which empties the body, forgets the pointers into it, runs the tab's builder
 * and, except for the heroes, opens the child page. The callers that switch tabs set child
 * beforehand, because selectPageType reads it at the end. The chosen slots are kept in members, so
 * they outlive such a rebuild.
 */
#include "Scene/UILayer/SysUILayer/SysPlayerLayer.h"

#include "Widget/UISlots.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/scene/Layer.h"

namespace {

constexpr engine::Size kPageSize{760, 420};
constexpr engine::Size kGroupSize{730, 400};
constexpr engine::Point kGroupAt{380, 190};
constexpr engine::Point kCloseAt{734, 396};
constexpr int kCloseDepth = 5;
/// The tabs stand on a line this far below the page's top, from this far in, this far apart.
constexpr float kTabsBelowTop = 34;
constexpr float kTabsInset = 30;
constexpr float kTabGap = 10;
constexpr int kContentDepth = 5;
constexpr int kChildDepth = 10;
constexpr engine::Size kChildSize{400, 240};
constexpr engine::Color kInvisible{0, 0, 0, 0};

/// The tab buttons in order, with the page type and the child type each opens.
struct Tab {
    std::string_view frame;
    std::string_view selected;
    SysPlayerLayer::SYSPAGETYPE page;
    // A tab without a child type of its own repeats its page type, which makes selectPageChildType
    // just empty the child node.
    SysPlayerLayer::SYSPAGETYPE child;
};
// The position is the tab's index in the row, in setCurrentPageIndex and in the highlight numbers
// of selectPageType, so a change of order has to be made in all of them.
constexpr std::array kTabs{
    Tab{"btnrenwu.png", "btnrenwu_select.png", SysPlayerLayer::PAGE_PLAYER,
        SysPlayerLayer::CHILD_PLAYER_PROPERTIES},
    Tab{"btnwujiang.png", "btnwujiang_select.png", SysPlayerLayer::PAGE_HEROES,
        SysPlayerLayer::CHILD_HERO_EQUIPMENT},
    Tab{"btnwupin.png", "btnwupin_select.png", SysPlayerLayer::PAGE_ITEMS, SysPlayerLayer::CHILD_ITEMS},
    Tab{"btnYiGuan.png", "btnYiGuan_select.png", SysPlayerLayer::PAGE_HERO_MANAGER,
        SysPlayerLayer::PAGE_HERO_MANAGER},
    Tab{"btn_xt2.png", "btn_xt1.png", SysPlayerLayer::PAGE_SYSTEM, SysPlayerLayer::PAGE_SYSTEM},
};
/// The tabs that setCurrentPageIndex opens: all but the system tab.
constexpr int kIndexedTabs = 4;

} // namespace

bool SysPlayerLayer::init() {
    if (!BaseUILayer::init())
        return false;
    page = PAGE_PLAYER;
    child = CHILD_PLAYER_PROPERTIES;
    setContentSize(kPageSize);
    setLayerLocation(LOCATION_CENTER);
    setLayerBlackBack();
    setTouchShield(kPageTouch.page);
    addPanel(*this, "group", kGroupSize, kGroupAt);

    // Slot 0 is the close button and the tabs follow from 1, so five tabs fill the six slots of
    // topButtons.
    topButtons[0] = addButton(
        *this, "btnclose.png", kCloseAt, [this] { touchSelectMenuButtonAction(kCloseButtonTag); },
        kPageTouch.button, kCloseDepth);
    topButtons[0]->setTag(kCloseButtonTag);
    std::vector<TabRow::Tab> looks;
    looks.reserve(kTabs.size());
    for (const Tab& tab : kTabs)
        looks.push_back({std::string(tab.frame), std::string(tab.selected), {}});
    // Taps on tabs share the close button's handler: the index travels as a tag counted from
    // kFirstTabTag.
    tabs = addTabRow(*this, std::move(looks),
                     [this](int index) { touchSelectMenuButtonAction(kFirstTabTag + index); });
    const float tabsY = kPageSize.height - kTabsBelowTop;
    for (int index = 0; index < tabs.size(); ++index) {
        engine::Button& tab = *tabs.button(index);
        const float width = tab.contentSize().width;
        tab.setAnchor(engine::anchors::kBottom);
        // For frames 100 wide the first tab is centred at x = 80 and the second at 190. The step
        // uses each tab's own width, so the gaps are even when the frames are equally wide.
        tab.setPosition(width / 2 + kTabsInset + static_cast<float>(index) * (width + kTabGap), tabsY);
        topButtons[static_cast<size_t>(index) + 1] = &tab;
    }
    // Both containers must exist before the selectPageType call below, which empties them.
    contentNode = addColorLayer(*this, kInvisible, {0, 0}, kPageSize, kContentDepth);
    childNode = addColorLayer(*this, kInvisible, {0, 0}, kChildSize, kChildDepth);
    heroIndex = itemIndex = managerIndex = 0;
    itemIsEquipment = true;
    selectPageType(PAGE_PLAYER);
    return true;
}

void SysPlayerLayer::setCurrentPageIndex(int index) {
    if (index < 0 || index >= kIndexedTabs)
        return;
    const Tab& tab = kTabs[static_cast<size_t>(index)];
    child = tab.child;
    selectPageType(tab.page);
}

void SysPlayerLayer::touchSelectMenuButtonAction(int tag) {
    // Closing takes the page itself away, so nothing of it is used after this.
    if (tag == kCloseButtonTag)
        return ui::removeUI(UITYPE_SYS_PLAYER);
    const int index = tag - kFirstTabTag;
    if (index < 0 || index >= static_cast<int>(kTabs.size()))
        return;
    child = kTabs[static_cast<size_t>(index)].child;
    selectPageType(kTabs[static_cast<size_t>(index)].page);
}

void SysPlayerLayer::selectPageType(SYSPAGETYPE type) {
    page = type;
    // The list, labels and switches of the old tab are in this node. Their pointers are cleared
    // with it, and slotLayer relies on a null table to know that there is no list.
    contentNode->removeAllChildren();
    table = nullptr;
    itemDetailLabel = itemPriceLabel = nullptr;
    music = effect = moneyTip = nullptr;
    int highlighted = 0;
    switch (type) {
    case PAGE_PLAYER: pageType_Player(); break;
    case PAGE_HEROES:
        pageType_Hero();
        highlighted = 1;
        break;
    case PAGE_ITEMS:
        pageType_Item();
        highlighted = 2;
        break;
    case PAGE_HERO_MANAGER:
        pageType_HeroManager();
        highlighted = 3;
        break;
    case PAGE_SYSTEM:
        pageType_SystemSet();
        highlighted = 4;
        break;
    // An unknown type leaves the body empty and highlights the first tab.
    default: break;
    }
    tabs.select(highlighted);
    // For the heroes the child page is not opened from here, so childNode stays as pageType_Hero
    // leaves it.
    if (type == PAGE_HEROES)
        return;
    selectPageChildType(child);
    // Has to come after selectPageChildType, which would wipe the figures that this writes into
    // childNode.
    if (type == PAGE_HERO_MANAGER)
        setHeroManagerIndexText(managerIndex);
}

void SysPlayerLayer::selectPageChildType(SYSPAGETYPE type) {
    child = type;
    childNode->removeAllChildren();
    if (type == CHILD_PLAYER_PROPERTIES)
        pageType_Player_preproty();
    else if (type == CHILD_HERO_EQUIPMENT)
        pageType_Hero_Equit();
}

void SysPlayerLayer::OnMsgUpdateResult() {
    switch (page) {
    // Refreshes only the child page, so the list of heroes is not rebuilt.
    case PAGE_HEROES: selectPageChildType(child); break;
    case PAGE_ITEMS:
        selectPageType(PAGE_ITEMS);
        // The rebuild made new nodes, so a slot past the first is chosen again from the index
        // kept.
        if (itemIndex > 0)
            setItemIndexText(itemIndex);
        break;
    case PAGE_HERO_MANAGER:
        selectPageType(PAGE_HERO_MANAGER);
        if (managerIndex > 0)
            setHeroManagerIndexText(managerIndex);
        break;
    default: break;
    }
}

// 0 is the close button and 1 to 5 are the tabs; other numbers give null.
engine::Button* SysPlayerLayer::getTopBtn(int index) const {
    return index >= 0 && index < static_cast<int>(topButtons.size()) ? topButtons[static_cast<size_t>(index)]
                                                                     : nullptr;
}

engine::Node* SysPlayerLayer::getTopCBtn() const {
    return contentNode->childByTag(kSlotActionTag);
}

// The equipment panel is not there on every tab; without it the result is null.
engine::Node* SysPlayerLayer::getBtn(int slot) const {
    const engine::Node* panel = childNode->childByTag(kEquipmentPanelTag);
    return panel ? panel->childByTag(kFirstSlotTag + slot) : nullptr;
}

ListView* SysPlayerLayer::addTabList(engine::Point origin, engine::Size view, engine::Size cell,
                                     bool horizontal, std::function<int()> rows,
                                     std::function<void(engine::TableViewCell&, int)> fill) {
    table = addList(*contentNode, {.origin = origin, .view = view, .cell = cell, .horizontal = horizontal},
                    std::move(rows), std::move(fill));
    return table;
}

// Two slots share a list column: slot 7 is in column 3, second layer, tag 11. The result is null
// when the tab has no list or the list has no cell for that column at the moment.
engine::Node* SysPlayerLayer::slotLayer(int slot) const {
    if (!table || slot < 0)
        return nullptr;
    engine::TableViewCell* column = table->cellAtIndex(slot / 2);
    return column ? column->childByTag(kFirstSlotLayerTag + slot % 2) : nullptr;
}
