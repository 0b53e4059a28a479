/*
 * Shows the smith's goods as a horizontal row of cards, with a text and a buy button that act on
 * the chosen one. The goods are read afresh through the page hooks, and the index of the chosen
 * card links the list, the description and the purchase. Buying runs its checks and sends a
 * request; the card is covered and its icon flies to the button only when the result arrives.
 * Filling a card also records its icon, which that flight needs.
 */
#include "Scene/UILayer/MapUILayer/BlackSmithLayer.h"

#include "Config/ItemInfoManager.h"
#include "Game/Player/Player.h"
#include "Net/Senders/Item.h"
#include "Scene/UILayer/Common/ItemIcon.h"
#include "Scene/UILayer/Common/ModalFrame.h"
#include "Scene/UILayer/Common/PageHooks.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Widget/UISlots.h"
#include "Widget/VoLabelTTF.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <string>
#include <vector>

using protocol::ItemPacketType;

namespace {

constexpr engine::Size kCardCell{186, 230};
// The centre of a card cell: half of 186 by 230. The frame and the bought cover use the same
// point, so they line up with the card.
constexpr engine::Point kCardAt{93, 115};
constexpr std::string_view kBoughtMark = "cardBack_2.png";
/// The bought cover lies over the card's name, price and icon, not under them.
constexpr int kBoughtMarkDepth = GoodsCardLayout{}.contentZ + 1;
/// The flying icon starts this far down and left of where it stood.
constexpr engine::Point kFlightStart{80, 80};
constexpr float kFlightGrow = 2.0f;
constexpr float kFlightSeconds = 0.2f;
constexpr int kFlightDepth = 2;
/// The text shows the first two figures the item adds.
constexpr size_t kShownFigures = 2;

struct Figure {
    const char* key;
    int32_t BaseItemInfo::*bonus;
};
// The order in which the text looks for figures.
constexpr Figure kFigures[] = {
    {"wuli", &BaseItemInfo::addForce},
    {"fangyu", &BaseItemInfo::addArmor},
    {"zhili", &BaseItemInfo::addWit},
    {"shipo", &BaseItemInfo::addSee},
};

// Skips figures that are zero and stops at two, in table order: armour 5, wit 3 and insight 2 with
// no force show only armour and wit. The item's own text comes first in all three layouts.
std::string offerText(const BaseItemInfo& item) {
    std::vector<std::string> lines;
    for (const Figure& figure : kFigures)
        if (item.*figure.bonus != 0 && lines.size() < kShownFigures)
            lines.push_back(formatText("%s %d", uiText(figure.key), item.*figure.bonus));
    if (lines.size() == kShownFigures)
        return formatText("%s\n%s         %s ", item.text, lines[0], lines[1]);
    if (lines.size() == 1)
        return formatText("%s\n%s", item.text, lines[0]);
    return formatText("%s\n", item.text);
}

} // namespace

bool BlackSmithLayer::init() {
    if (!BaseUILayer::init())
        return false;
    const ModalFrame made = addModalFrame(*this, {.groupAt = {400, 240},
                                                  .title = "titleTiejiang.png",
                                                  .titleAt = {400, 454},
                                                  .flourishes = {{{312, 458}, {488, 458}}},
                                                  .closeAt = {752, 446}});
    buyButton = addButton(*this, "btnbuy.png", {650, 116}, [this] { touchSelectMenuButtonAction(kBuyTag); });
    buyButton->setTag(kBuyTag);
    addListArrows(*this, "arrowright.png", {100, 300}, {700, 300}, 0);
    addPanel(*made.group, "wood", {650, 250}, {365, 250});
    auto* glass = addPanel(*this, "opacity", {480, 100}, {318, 116});
    description = addTextBox(*glass, "", {250, 50}, {450, 80}, FONT_SIZE_24);
    list = addList(
        *this, {.origin = {120, 176}, .view = {560, 230}, .cell = kCardCell, .horizontal = true},
        [this] { return offerCount(); },
        [this](engine::TableViewCell& cell, int offer) { fillCard(cell, offer); },
        [this](int offer) { selectOffer(offer); });
    // Must follow the making of the list and the description, since it reads the one and writes
    // the other.
    setTextLabel();
    return true;
}

// The first zero ends the row: goods that start with 7, 0 count as one, whatever follows. Without
// a hook the array is all zeros and the list is empty.
int BlackSmithLayer::offerCount() const {
    const auto goods = pageHooks().smithGoods ? pageHooks().smithGoods() : std::array<int32_t, kOffers>{};
    int count = 0;
    while (count < kOffers && goods[static_cast<size_t>(count)] != 0)
        ++count;
    return count;
}

// Gives 0 for an index out of range or when no hook is set. Callers look the id up and test the
// item for null.
int32_t BlackSmithLayer::offerAt(int offer) const {
    if (offer < 0 || offer >= kOffers || !pageHooks().smithGoods)
        return 0;
    return pageHooks().smithGoods()[static_cast<size_t>(offer)];
}

void BlackSmithLayer::fillCard(engine::TableViewCell& cell, int offer) {
    const BaseItemInfo* item = ItemInfoManager::Instance()->FindItemInfo(offerAt(offer));
    if (!item)
        return;
    const GoodsCard card =
        addGoodsCard(cell, *item, fmt::format("{}{}", item->price, uiText("jin")), {.at = kCardAt});
    // Kept as a handle that must be locked before use, because the icon can be gone by the time a
    // purchase succeeds.
    cardIcons[static_cast<size_t>(offer)] = card.icon->handle<engine::Sprite>();
    // The frame and the cover are decided from the stored state on each fill, so a card that is
    // filled again looks as it did before.
    if (offer == selected)
        frame.moveTo(cell, kCardAt);
    if (isBought(offer))
        addSprite(cell, kBoughtMark, kCardAt, kBoughtMarkDepth);
}

void BlackSmithLayer::touchSelectMenuButtonAction(int tag) {
    if (tag == kCloseButtonTag)
        ui::removeUI(UITYPE_BLACKSMITH);
    else if (tag == kBuyTag)
        btnClickBuyButton();
}

void BlackSmithLayer::selectOffer(int offer) {
    selected = offer;
    setTextLabel();
}

// Does nothing if the chosen card has no cell, as with an empty list. An item that isn't found
// leaves the previous description standing.
void BlackSmithLayer::setTextLabel() {
    engine::TableViewCell* cell = list->cellAtIndex(selected);
    if (!cell)
        return;
    frame.moveTo(*cell, kCardAt);
    if (const BaseItemInfo* item = ItemInfoManager::Instance()->FindItemInfo(offerAt(selected)))
        description->setString(offerText(*item));
}

// The checks run in order and the first that fails gives the only message: already bought, bag
// full, too little gold. Nothing is marked as bought here; that waits for updateBuyItemResult.
void BlackSmithLayer::btnClickBuyButton() {
    if (isBought(selected))
        return showHover(uiText("yigoumai"));
    const PlayerItem& items = *Player::Instance()->getPlayerItemList();
    // A bag with as many unequipped items as places is full, so equality refuses too.
    if (items.getUnEquitItemNum() >= items.getItemPacketSum(ItemPacketType::Equipment))
        return showMessage(MSGBOX_NO_BAG, parent());
    const int32_t id = offerAt(selected);
    const BaseItemInfo* item = ItemInfoManager::Instance()->FindItemInfo(id);
    if (!item)
        return;
    // Gold equal to the price is enough.
    if (Player::Instance()->getPlayerBaseInfo().gold < item->price)
        return showMessage(MSGBOX_NO_GOLD, parent());
    NetBuyItem(kBlacksmithKind, id);
}

void BlackSmithLayer::updateBuyItemResult(int32_t) {
    if (selected < 0 || selected >= kOffers)
        return;
    // Set before the cell is sought, so that fillCard still draws the cover later if the card has
    // no cell now.
    bought[static_cast<size_t>(selected)] = true;
    engine::TableViewCell* cell = list->cellAtIndex(selected);
    if (!cell)
        return;
    addSprite(*cell, kBoughtMark, kCardAt, kBoughtMarkDepth);
    const engine::Ref<engine::Sprite> flying = cardIcons[static_cast<size_t>(selected)].lock();
    if (!flying || !flying->parent())
        return;
    // The world position has to be taken while the icon still has its parent. The local reference
    // then keeps the icon alive between leaving the card and joining this layer.
    const engine::Point world = flying->parent()->toWorldSpace(flying->position());
    flying->removeFromParent(false);
    flying->setPosition(world - kFlightStart);
    addChild(flying, kFlightDepth);
    // The icon first grows to double size, then moves to the buy button while shrinking to
    // nothing, and is hidden at the end: two steps of 0.2 seconds, 0.4 in all.
    flying->run(engine::sequence(engine::scaleTo(kFlightSeconds, kFlightGrow),
                                 engine::spawn(engine::moveTo(kFlightSeconds, buyButton->position()),
                                               engine::scaleTo(kFlightSeconds, 0)),
                                 engine::hide()));
}
