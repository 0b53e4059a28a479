/*
 * Shows the player's temporary items in a horizontal table, counts down their time and asks the
 * server for the one the player takes. Pack and countdown run in parallel: entry i of countdown is
 * the seconds left on pack item i, and slot tags and the selection use that index too, so removals
 * must keep both in step. init drops expired items and fills countdown before the first reload.
 * After that tick subtracts elapsed time, updateCDTime sets the times anew from the server clock,
 * and updateTempItemPack follows changes to the pack.
 */
#include "Scene/UILayer/SysUILayer/TempItemLayer.h"

#include "Config/ItemInfoManager.h"
#include "Config/UITextManager.h"
#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Game/Rules/DesignSize.h"
#include "Net/Senders/Item.h"
#include "Scene/UILayer/SysUILayer/TempItemFigures.h"
#include "Widget/ExtViews.h"
#include "Widget/UIBuilders.h"
#include "Widget/UISlots.h"
#include "Widget/VoLabelTTF.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace {

constexpr engine::Size kWood{670, 240};
// Works out as {400, 280}, from 670 / 2 + 65 and 240 + 40.
constexpr engine::Point kWoodAt{kWood.width / 2 + 65, kWood.height + 40};
constexpr engine::Size kTableView{610, 240};
constexpr float kTableInset = 30;
constexpr engine::Size kCell{101, 240};
constexpr engine::Size kSlot{101, 120};
constexpr float kSlotMiddle = 50.5f;
/// The top slot's button stands this much lower than the bottom one's.
constexpr float kTopButtonDrop = 10;
constexpr float kTopCountdownY = 14;
constexpr float kBottomCountdownY = 24;
constexpr float kCountdownFont = 18;
/// The height a countdown takes under its item.
constexpr float kCountdownHeight = 20;
constexpr int kPagePriority = -28;
constexpr int kButtonPriority = -29;
constexpr int kTablePriority = -30;
constexpr float kArrowInset = 45;
constexpr float kArrowGap = 5;
constexpr engine::Point kTakeAt{650, 106};
constexpr engine::Size kDetailBox{490, 100};
constexpr engine::Size kDetailText{470, 80};
constexpr engine::Point kDetailAt{316, 106};
/// Card icons are drawn a little narrower and flatter in the slot.
constexpr int32_t kLastPlainItem = 20000;
constexpr float kCardIconScaleX = 0.98f;
constexpr float kCardIconScaleY = 0.84f;

PlayerItem& pack() {
    return *Player::Instance()->getPlayerItemList();
}

// Even indexes are top slots and odd ones bottom slots. Item 4 is the top of cell 2 and item 5 the
// bottom of the same cell.
bool isTop(int item) {
    return item % tempitem::kSlotsPerCell == 0;
}

int cellOf(int item) {
    return item / tempitem::kSlotsPerCell;
}

} // namespace

bool TempItemLayer::init() {
    if (!BaseUILayer::init())
        return false;
    setContentSize(kDesignPage);
    setLayerLocation(LOCATION_CENTER);
    setLayerBlackBack();
    groupPanel = addPanel(*this, "group", {730, 400}, {400, 220});
    VoSpriteCompose* wood = addPanel(*this, "wood", kWood, kWoodAt);

    selectFrame = engine::Sprite::create("listEquitIcon_Select.png");
    selected = 0;
    slotCount = pack().getTempItemNum();
    const uint32_t now = GameMain::Instance()->getServerTime();
    // The index moves on only past an item that is kept, since after a deletion the next item is
    // expected at the same index. The count is read again on each pass because deletions shrink
    // it. This way countdown ends up with one entry per remaining item, in pack order.
    for (int index = 0; index < pack().getTempItemNum();) {
        const int64_t left = tempitem::secondsLeft(pack().FindTempItem(index)->expiryMs, now);
        if (left > 0) {
            countdown.push_back(static_cast<float>(left));
            ++index;
        } else {
            pack().delTempItem(index);
        }
    }

    // The lower left corner of the view: with the wood panel at {400, 280} this is {400 - 335 +
    // 30, 280 - 120}, or {95, 160}.
    const engine::Point tableAt{wood->position().x - kWood.width / 2 + kTableInset,
                                wood->position().y - kWood.height / 2};
    auto table = ExtTableView::create(this, kTableView);
    table->setTableDelegate(this);
    table->setTouchPriority(kTablePriority);
    table->setDirection(engine::ScrollDirection::Horizontal);
    table->setPosition(tableAt);
    // The plain pointer is taken before addChild receives the reference, as table is moved from on
    // the next line.
    itemTable = table.get();
    addChild(std::move(table));
    // Comes after countdown is filled, because the cells print their times from it, and before the
    // right arrow, whose place depends on the content width.
    reload();

    engine::Sprite* back = addSprite(*this, "arrowright.png", {});
    back->setFlipX(true);
    const float backWidth = back->contentSize().width;
    back->setPosition(backWidth / 2 + kArrowInset, kWoodAt.y);
    // The arrow stays at the table's right edge however many columns the table holds.
    const float contentWidth = std::min(itemTable->container().contentSize().width, kTableView.width);
    addSprite(*this, "arrowright.png", {tableAt.x - kArrowGap + backWidth + contentWidth, kWoodAt.y});

    // The tag equals that of item 0's slot button, but the two have different parents and slot
    // buttons are looked up within their slot, so they don't clash.
    addButton(
        *this, "btnreceive.png", kTakeAt, [this] { touchYesAction(); }, kButtonPriority)
        ->setTag(kSlotButtonTag);
    addButton(
        *this, "btnclose.png", kCloseButtonAt, [this] { touchBackAction(); }, kButtonPriority);

    addPanel(*this, "opacity", kDetailBox, kDetailAt);
    detailLabel = addTextBox(*this, "", kDetailAt, kDetailText, FONT_SIZE_18);
    setTouchShield(kPagePriority);
    return true;
}

engine::Size TempItemLayer::cellSize(engine::TableView&, int) {
    return kCell;
}

int TempItemLayer::cellCount(engine::TableView&) {
    // Raises the member itself to the shown count, so 3 items leave slotCount at 12. Calling this
    // again changes nothing more.
    slotCount = tempitem::shownSlots(slotCount);
    return tempitem::cellCount(slotCount);
}

engine::Ref<engine::TableViewCell> TempItemLayer::cellAt(engine::TableView& table, int index) {
    engine::Ref<engine::TableViewCell> cell = table.dequeueCell();
    if (!cell)
        cell = engine::TableViewCell::create();
    for (int slot = 0; slot < tempitem::kSlotsPerCell; ++slot)
        fillSlot(*cell, index * tempitem::kSlotsPerCell + slot);
    return cell;
}

void TempItemLayer::fillSlot(engine::TableViewCell& cell, int item) {
    const protocol::Msg_PlayerTempItemInfo* record = pack().FindTempItem(item);
    // Slots that merely pad the table to its minimum have no record and stay empty.
    if (!record)
        return;
    const bool top = isTop(item);
    // A transparent layer that groups the slot's button, time label and selection frame, so they
    // share one set of coordinates. The top slot starts at y 120 and the bottom one at 0.
    engine::LayerColor* slot = addColorLayer(cell, {0, 0, 0, 0}, {0, top ? kSlot.height : 0}, kSlot);
    slot->setTag(kSlotTag + item % tempitem::kSlotsPerCell);
    engine::Button* button = addButton(
        *slot, "listEquitIcon.png", {}, [this, item] { touchItemAction(kSlotButtonTag + item); },
        kButtonPriority);
    // The item and its time share the slot: a picture too tall for both is drawn smaller.
    const float drop = top ? kTopButtonDrop : 0;
    // Leaves 120 - 10 - 20 = 90 for a top item and 100 for a bottom one. A picture 110 high is
    // thus scaled to about 0.82 or 0.91, and smaller ones are never enlarged.
    const float room = kSlot.height - drop - kCountdownHeight;
    button->setScale(std::min(1.0f, room / button->contentSize().height));
    // Read after scaling, because the place below is worked out from the drawn height and not the
    // picture's own.
    const float half = button->boundingBox().size.height / 2;
    button->setPosition(kSlotMiddle, kSlot.height - half - drop);
    button->setTag(kSlotButtonTag + item);
    if (const BaseItemInfo* row = ItemInfoManager::Instance()->FindItemInfo(record->baseId)) {
        engine::Sprite* icon = addSprite(*button, row->icon + ".png", fraction(*button, 0.5f, 0.5f));
        icon->setTag(kIconTag);
        if (record->baseId > kLastPlainItem)
            icon->setScale(kCardIconScaleX, kCardIconScaleY);
    }
    // An item beyond the end of countdown is drawn without a time label.
    if (item < static_cast<int>(countdown.size())) {
        VoLabelTTF* label =
            addLabel(*slot, tempitem::countdownText(countdown[static_cast<size_t>(item)], uiText("levycd2")),
                     {kSlotMiddle, top ? kTopCountdownY : kBottomCountdownY}, kCountdownFont);
        label->setTag(kCountdownTag);
        // The label moves below its usual height if the button reaches down that far, so the time
        // never covers the picture.
        const float below = button->boundingBox().bottom() - label->contentSize().height / 2;
        label->setPosition(kSlotMiddle, std::min(label->position().y, below));
    }
}

// Null when the table has no cell for the item at the moment; callers then skip the drawing and
// still keep their data up to date.
engine::Node* TempItemLayer::shownSlot(int item) const {
    engine::TableViewCell* cell = itemTable->cellAtIndex(cellOf(item));
    return cell ? cell->childByTag(kSlotTag + item % tempitem::kSlotsPerCell) : nullptr;
}

void TempItemLayer::reload() {
    // Set before reloadData, since cellCount works from slotCount and would otherwise start from
    // the earlier padded value.
    slotCount = pack().getTempItemNum();
    itemTable->reloadData();
    // Scrolling needs more than six cells: 12 items fill exactly 6 and stay fixed, while 13 need a
    // seventh.
    itemTable->setTouchEnabled(tempitem::cellCount(slotCount) > tempitem::kCellsInView);
}

void TempItemLayer::touchItemAction(int tag) {
    // Undoes the offset added in fillSlot. The choice is stored before the details are drawn, so
    // touchYesAction uses it whether or not the frame can be placed.
    selected = tag - kSlotButtonTag;
    setItemIndexText(selected);
}

void TempItemLayer::touchBackAction() {
    ui::removeUI(kind());
}

void TempItemLayer::touchYesAction() {
    // While a request is pending further taps are ignored, so one item isn't asked for twice.
    if (awaitingReply)
        return;
    const protocol::Msg_PlayerTempItemInfo* record = pack().FindTempItem(selected);
    if (!record)
        return;
    // A full bag is reported to the player and nothing is sent. Which bag counts depends on the
    // item's id, as cards have their own.
    if (pack().GetItemBagPacketIsFull(tempitem::bagFor(record->baseId)))
        return ui::addMsgLayer(MSGBOX_HOVER_TEXT, parent(), uiText("lingqu1"));
    // A result that isn't positive leaves the flag clear, so the player can tap again.
    awaitingReply = NetTakeTempItem(selected) > 0;
}

void TempItemLayer::getEnd() {
    setItemIndexText(selected);
}

void TempItemLayer::setItemIndexText(int index) {
    index = std::min(index, slotCount);
    const protocol::Msg_PlayerTempItemInfo* record = pack().FindTempItem(index);
    // An index without an item, such as a padded slot or the place of the last item after it has
    // gone, clears the text.
    if (!record)
        return detailLabel->setString("");
    const BaseItemInfo* row = ItemInfoManager::Instance()->FindItemInfo(record->baseId);
    if (!row)
        return;
    detailLabel->setString(tempitem::detailText(*row));
    // The one frame is shared by all slots and must leave its old parent before it can join
    // another. If the new slot isn't on show, the text still changes and the frame stays detached.
    selectFrame->removeFromParent(false);
    engine::Node* slot = shownSlot(index);
    engine::Node* button = slot ? slot->childByTag(kSlotButtonTag + index) : nullptr;
    if (!button)
        return;
    // Button and frame are both children of the slot, so position and scale can be copied as they
    // are.
    selectFrame->setPosition(button->position());
    selectFrame->setScale(button->scale());
    slot->addChild(selectFrame, 1);
    selected = index;
}

void TempItemLayer::updateItemInfo(int index) {
    const protocol::Msg_PlayerTempItemInfo* record = pack().FindTempItem(index);
    const BaseItemInfo* row = record ? ItemInfoManager::Instance()->FindItemInfo(record->baseId) : nullptr;
    engine::Node* slot = shownSlot(index);
    auto* button = slot ? slot->childByTag<engine::Button>(kSlotButtonTag + index) : nullptr;
    if (row && button)
        button->setBackground(row->icon + ".png");
}

void TempItemLayer::updateTempItemPack(UpdateType type, int index) {
    switch (type) {
    case UpdateType::Update: updateItemInfo(index); break;
    case UpdateType::Add: reload(); break;
    case UpdateType::Delete:
        // Drops the time that belonged to the removed item, so the later entries match their items
        // again. The range check covers an item that had no entry.
        if (index >= 0 && index < static_cast<int>(countdown.size()))
            countdown.erase(countdown.begin() + index);
        reload();
        break;
    }
    // Replaces the padded count that a reload may have left with the real number of items.
    slotCount = pack().getTempItemNum();
}

// Removes the item and its time together to keep the indexes paired. The index must lie within
// countdown, which both callers' loop conditions ensure.
void TempItemLayer::expire(int index) {
    pack().delTempItem(index);
    countdown.erase(countdown.begin() + index);
}

void TempItemLayer::tick(float seconds) {
    bool expired = false;
    for (int index = 0; index < static_cast<int>(countdown.size());) {
        // This reference dies when expire erases the entry, so the loop goes straight on to the
        // next pass, where the same index holds the following item.
        float& left = countdown[static_cast<size_t>(index)];
        left -= seconds;
        if (left <= 0) {
            expire(index);
            expired = true;
            continue;
        }
        if (engine::Node* slot = shownSlot(index))
            if (auto* label = slot->childByTag<VoLabelTTF>(kCountdownTag)) {
                const std::string text = tempitem::countdownText(left, uiText("levycd2"));
                // Ticks may come many times a second while the text changes once, so the label is
                // set only when its text differs.
                if (label->getString() != text)
                    label->setString(text);
            }
        ++index;
    }
    // One reload after the loop covers any number of expired items and moves the rest into their
    // new slots.
    if (expired)
        reload();
}

// Replaces the values tick has been lowering with ones computed from the server clock, which
// removes any drift built up in between.
void TempItemLayer::updateCDTime() {
    const uint32_t now = GameMain::Instance()->getServerTime();
    bool expired = false;
    for (int index = 0; index < static_cast<int>(countdown.size());) {
        const protocol::Msg_PlayerTempItemInfo* record = pack().FindTempItem(index);
        // Stops if the pack is shorter than countdown; the remaining entries have no item to take
        // a time from.
        if (!record)
            break;
        const int64_t left = tempitem::secondsLeft(record->expiryMs, now);
        // Exactly 0 counts as expired, as in init and tick, so an item with less than a full
        // second left is dropped here.
        if (left > 0) {
            countdown[static_cast<size_t>(index)] = static_cast<float>(left);
            ++index;
        } else {
            expire(index);
            expired = true;
        }
    }
    if (expired)
        reload();
}
