// The items tab of the player page: the bag two slots to a column (the pieces no hero wears, the items,
// then empty slots up to the capacity), the chosen slot's detail and price, and the sell and use buttons.

#include "Scene/UILayer/SysUILayer/SysPlayerLayer.h"

#include "Config/ItemInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Game/Rules/ItemValues.h"
#include "Net/Senders/Item.h"
#include "Scene/UILayer/Common/ItemIcon.h"
#include "Scene/UILayer/Common/ItemSale.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Scene/UILayer/SysUILayer/PlayerPageSlots.h"
#include "Widget/UISlots.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

#include <fmt/format.h>

using protocol::ItemPacketType;

namespace {

constexpr engine::Size kWoodSize{670, 240};
constexpr engine::Point kWoodAt{380, 250};
// The list spans x 75 to 685 and y 130 to 370, so its middle is {380, 250}, the same point as
// kWoodAt. Moving one means moving the other.
constexpr engine::Point kListOrigin{75, 130};
constexpr engine::Size kListSize{610, 240};
constexpr engine::Size kColumnCell{101, 240};
constexpr float kListHalfHeight = 120;
constexpr float kLeftArrowInset = 45;
constexpr float kRightArrowPull = 25;
constexpr engine::Point kSellAt{630, 76};
constexpr engine::Point kUseAt{460, 76};
constexpr engine::Size kDetailPanelSize{320, 100};
constexpr engine::Point kDetailAt{205, 76};
constexpr engine::Size kDetailBox{300, 80};
constexpr engine::Point kPriceAt{290, 106};

// Two slots of this height fill one column cell of 240; a change here must be matched in
// kColumnCell, and in kSlotX, which is half the width.
constexpr engine::Size kSlotSize{101, 120};
constexpr float kSlotX = 50.5f;
constexpr float kUpperSlotDrop = 10;
constexpr float kBadgeSize = 24;
constexpr float kLevelInset = 6;
constexpr float kLevelLift = 2;
constexpr float kCountLift = 4;
constexpr int kFrameDepth = 1;
constexpr int kBadgeDepth = 1;
constexpr engine::Color kInvisible{0, 0, 0, 0};

/// The item kinds the use button treats apart, and what the map-moving items have in common.
constexpr int kChestKind = 7;
constexpr int kMapItemKind = 6;
// A base id passes when its remainder by 8 is 4, as with 12 or 20.
constexpr int32_t kMapMoverEvery = 8;
constexpr int32_t kMapMoverRemainder = 4;
/// A chest of quality q opens with the key of base id kKeyBase + q.
constexpr int32_t kKeyBase = 50000;
// Ordered by chest quality starting from 1, so quality 1 reads the first text and quality 3 the
// last.
constexpr std::array<std::string_view, 3> kKeyTexts{"needbluekey", "needredkey", "needgoldkey"};

// Makes a new slot view on each call, so no method holds one from an earlier tap.
BagSlots bag() {
    return BagSlots(*Player::Instance()->getPlayerItemList());
}

} // namespace

// Builds the whole tab on the content node and restores the selection last, because
// setItemIndexText writes into the detail and price labels and these must exist by then.
void SysPlayerLayer::pageType_Item() {
    addPanel(*contentNode, "wood", kWoodSize, kWoodAt);
    addTabList(
        kListOrigin, kListSize, kColumnCell, true, [] { return bag().columns(); },
        [this](engine::TableViewCell& cell, int column) { fillBagColumn(cell, column); });
    engine::Sprite* left = addSprite(*contentNode, "arrowright.png", {});
    left->setFlipX(true);
    const float arrowsY = kListOrigin.y + kListHalfHeight;
    left->setPosition(left->contentSize().width / 2 + kLeftArrowInset, arrowsY);
    addSprite(*contentNode, "arrowright.png",
              {kListOrigin.x - kRightArrowPull + left->contentSize().width + kListSize.width, arrowsY});
    // Both buttons pass their tag to one dispatcher, which tells selling from using.
    addButton(*contentNode, "benChushou.png", kSellAt, [this] {
        touchSelectItemMenuButtonAction(kSlotActionTag);
    })->setTag(kSlotActionTag);
    addButton(*contentNode, "btnUse.png", kUseAt, [this] {
        touchSelectItemMenuButtonAction(kUseTag);
    })->setTag(kUseTag);
    addPanel(*contentNode, "opacity", kDetailPanelSize, kDetailAt);
    itemDetailLabel = addTextBox(*contentNode, "", kDetailAt, kDetailBox, FONT_SIZE_18);
    itemPriceLabel = addLabel(*contentNode, "", kPriceAt, FONT_SIZE_24);
    // Anchored at its right end, the price grows to the left as it gets longer and keeps its right
    // edge at x 290.
    itemPriceLabel->setAnchor(engine::anchors::kRight);
    // The selection follows its record when the bag shifts under it.
    if (const int moved = bag().slotOf(itemBag, itemGuid); moved >= 0)
        itemIndex = moved;
    // A bag without columns has nothing to select, so the labels stay blank.
    if (bag().columns() != 0)
        setItemIndexText(itemIndex);
}

// Turns a column into its slots: with two to a column, column 3 holds slots 6 and 7. Slots past
// the filled ones get a background only, with no button, so they can't be chosen.
void SysPlayerLayer::fillBagColumn(engine::Node& cell, int column) {
    const BagSlots slots = bag();
    for (int row = 0; row < kSlotsPerColumn; ++row) {
        const int slot = column * kSlotsPerColumn + row;
        const BagSlots::Slot shown = slots.at(slot);
        const bool filled = slot < slots.filled();
        const BaseItemInfo* info =
            shown.record ? ItemInfoManager::Instance()->FindItemInfo(shown.record->baseId) : nullptr;
        // Only a filled slot without a configuration row stops the filling; an empty slot has no
        // row either and goes on to draw its background.
        if (filled && !info)
            return;
        // The upper slot, row 0, starts at y 120 and the lower at y 0, since y grows upward.
        engine::LayerColor* layer =
            addColorLayer(cell, kInvisible, {0, kSlotSize.height - kSlotSize.height * row}, kSlotSize);
        // Layers are tagged by row within the column, but buttons by slot within the whole bag. A
        // lookup needs the layer first and then the slot's own button tag.
        layer->setTag(kFirstSlotLayerTag + row);
        engine::Sprite* back = addSprite(*layer, kIconPlaceFrame, {});
        const float backHeight = back->contentSize().height;
        back->setPosition(kSlotX, kSlotSize.height - backHeight / 2 - (row == 0 ? kUpperSlotDrop : 0));
        if (!filled)
            continue;
        addQualityFrame(*back, info->quality);
        // The slot is captured by value because the tap comes long after the loop variable is
        // gone.
        engine::Button* icon = addButton(*layer, itemIconFrame(*info), back->position(), [this, slot] {
            touchSelectItemButtonAction(kFirstSlotButtonTag + slot);
        });
        icon->setTag(kFirstSlotButtonTag + slot);
        // The badges go on the column, above the icon and above the slot below, which the count hangs
        // over; they are placed by the slot's background, as on it.
        const engine::Size backSize = back->contentSize();
        // Works out the lower left corner of the background in the cell's coordinates: the layer's
        // place plus the background's centre, less half its size.
        const engine::Point backOrigin =
            layer->position() + back->position() - engine::Point{backSize.width / 2, backSize.height / 2};
        // A piece at level 0 shows no badge, and one at level 5 shows +5. Items always show their
        // count, even when it is 1.
        if (shown.isEquipment() && shown.record->level > 0) {
            addLabel(cell, fmt::format("+{}", shown.record->level),
                     backOrigin + engine::Point{backSize.width - kLevelInset, kLevelLift}, kBadgeSize,
                     engine::kWhite, kBadgeDepth)
                ->setAnchor(engine::anchors::kBottomRight);
        } else if (!shown.isEquipment()) {
            addLabel(cell, fmt::format("x{}", shown.record->count),
                     backOrigin + engine::Point{backSize.width / 2, kCountLift}, kBadgeSize, engine::kWhite,
                     kBadgeDepth)
                ->setAnchor(engine::anchors::kTop);
        }
        // Puts the frame back when the chosen slot's column is filled after the choice was made,
        // for instance on scrolling into view.
        if (slot == itemIndex)
            itemFrame.moveTo(*layer, icon->position());
    }
}

void SysPlayerLayer::touchSelectItemButtonAction(int tag) {
    itemIndex = tag - kFirstSlotButtonTag;
    setItemIndexText(itemIndex);
}

// Shows a slot's detail and price and moves the frame to it. The slot is first cut to the last
// filled one: with 6 filled, slot 9 becomes 5.
void SysPlayerLayer::setItemIndexText(int slot) {
    const BagSlots slots = bag();
    slot = std::min(slot, slots.filled() - 1);
    const BagSlots::Slot shown = slots.at(slot);
    // Unworn pieces come first in the bag, so an index below their number is a piece and any other
    // is an item.
    if (slot < slots.unworn()) {
        itemIsEquipment = true;
        if (!shown.record)
            return;
    } else {
        itemIsEquipment = false;
    }
    // The remembered selection and both labels change only once the record and its configuration
    // row are known; otherwise the former texts stay.
    if (!shown.record || !ItemInfoManager::Instance()->FindItemInfo(shown.record->baseId))
        return;
    itemIndex = slot;
    // The bag and guid name the record itself, while the index names only a place. pageType_Item
    // uses them to find the record again after the order has changed.
    itemBag = shown.bag;
    itemGuid = shown.record->guid;
    itemDetailLabel->setString(itemDetailText(*shown.record, shown.isEquipment()));
    itemPriceLabel->setString(
        formatText("%s%d", uiText("chushou"),
                   Player::Instance()->getPlayerItemList()->getItemSalePrice(shown.bag, itemGuid)));
    // The frame is lifted before the layer is looked up, so it doesn't remain on the old slot when
    // the new one is not on display.
    itemFrame.lift();
    engine::Node* layer = slotLayer(slot);
    if (engine::Node* icon = layer ? layer->childByTag(kFirstSlotButtonTag + slot) : nullptr)
        itemFrame.moveTo(*layer, icon->position(), kFrameDepth);
}

void SysPlayerLayer::touchSelectItemMenuButtonAction(int tag) {
    if (tag == kSlotActionTag)
        btnClickChuShou();
    else if (tag == kUseTag)
        btnClickUseItem();
}

// Decides by index whether a piece or an item is sold, records the choice in GameData and in the
// offer, and only then opens the message box, so both are in place when it appears.
void SysPlayerLayer::btnClickChuShou() {
    const BagSlots slots = bag();
    const bool equipment = itemIndex < slots.unworn();
    if (!equipment && slots.inBag() == 0)
        return;
    GameData& data = *GameData::Instance();
    data.sellItem = static_cast<int32_t>(equipment ? ItemPacketType::Equipment : ItemPacketType::Items);
    data.sellIndex = itemIndex;
    const BagSlots::Slot shown = slots.at(itemIndex);
    // A guid of 0 stands for a slot without a record.
    offerForSale(equipment ? ItemPacketType::Equipment : ItemPacketType::Items,
                 shown.record ? shown.record->guid : 0);
    ui::addMsgLayer(MSGBOX_SELL_ITEM, parent(), "");
}

void SysPlayerLayer::btnClickUseItem() {
    const BagSlots slots = bag();
    // Pieces of equipment can't be used from here, which is why the request at the end can name
    // the items bag without a check.
    if (itemIndex < slots.unworn() || slots.inBag() == 0)
        return;
    const protocol::Msg_PlayerItemInfo* item = slots.at(itemIndex).record;
    if (!item)
        return;
    const PlayerItem& items = *Player::Instance()->getPlayerItemList();
    const int kind = GetItemType(item->baseId);
    // A chest of quality 2 needs an item of base id 50002. Without it the second key text is shown
    // and nothing is sent; with it the chest goes on to the common request below.
    if (kind == kChestKind) {
        if (const BaseItemInfo* chest = ItemInfoManager::Instance()->FindItemInfo(item->baseId);
            chest && !items.FindItemByBaseID(ItemPacketType::Items, kKeyBase + chest->quality)) {
            // Only the three chest qualities have a key; a chest of another has nothing to say it needs.
            const int keyIndex = chest->quality - 1;
            // The index is checked while still signed: quality 0 gives -1, which would turn into a
            // huge number if cast first.
            if (keyIndex >= 0 && keyIndex < static_cast<int>(kKeyTexts.size()))
                showHover(uiText(kKeyTexts[static_cast<size_t>(keyIndex)]), parent());
            return;
        }
    } else if (kind == kMapItemKind) {
        if (item->baseId % kMapMoverEvery != kMapMoverRemainder)
            return;
        // Raised before the request is sent, so the flag already stands when the answer comes in.
        GameMain::Instance()->deferMapUpdate = true;
    }
    NetUseItem({.guid = item->guid, .bag = static_cast<uint8_t>(ItemPacketType::Items)});
}

// The list opens only if at least one piece is unworn; otherwise the tap has no effect.
void SysPlayerLayer::btnClickQiangHua() {
    if (Player::Instance()->getPlayerItemList()->getUnEquitItemNum() > 0)
        ui::createUI(UITYPE_QIANGHUA_LIST, engine::Director::shared().runningScene());
}
