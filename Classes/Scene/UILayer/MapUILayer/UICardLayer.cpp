/*
 * Draws the player's temporary cards as a horizontal strip and sends the chosen one down the road
 * its row calls for. The strip asks cellCount and cellAt for its content, and both read the bag
 * live, so a reload is enough after a change. The choice is held as a position, not as a card;
 * chosenGuid turns it into a GUID at the moment of use. touchYesAction leaves that GUID in the
 * game data, where the later steps of using a card find it, and then opens a chooser, sends the
 * card or hands it to the board.
 */
#include "Scene/UILayer/MapUILayer/UICardLayer.h"

#include "Config/CardInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Game/Rules/DesignSize.h"
#include "Scene/UILayer/MapUILayer/CardRules.h"
#include "Scene/UILayer/MapUILayer/CardTargeting.h"
#include "Scene/UILayer/MapUILayer/CardUse.h"
#include "Widget/ExtViews.h"
#include "Widget/UIBuilders.h"
#include "Widget/UIManager.h"
#include "Widget/VoLabelTTF.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

#include <algorithm>

namespace {

constexpr int kPagePriority = -15;
constexpr int kButtonPriority = -16;
constexpr int kTablePriority = -17;
// The view is four cells wide, 4 x 138 = 552, which agrees with kCardsInView; change the one and
// the other has to follow.
constexpr engine::Size kCell{138, 172};
constexpr engine::Size kTableView{552, 172};
constexpr engine::Point kTableAt{124, 196};
/// The largest card button tag; other tags are not cards.
constexpr int kLastCardTag = 99;
constexpr std::string_view kCardBack = "cardiconback_0.png";
constexpr int kCardHolderTag = 1;
constexpr std::string_view kChosenCardBack = "cardiconback_1.png";

PlayerItem& bag() {
    return *Player::Instance()->getPlayerItemList();
}

// Null both for GUID 0, which stands for no card, and for a card that the bag does not hold, so
// callers need a single check.
const protocol::Msg_PlayerItemInfo* cardItem(int64_t guid) {
    return guid ? bag().FindItemByGuid(protocol::ItemPacketType::Cards, guid) : nullptr;
}

// Item ids that differ by a multiple of kItemIdsPerCard share one card row. The result is null
// when there is no such row.
const CardInfo* cardRow(const protocol::Msg_PlayerItemInfo& item) {
    return CardInfoManager::Instance()->FindCardInfo(item.baseId % CardInfo::kItemIdsPerCard);
}

/// The first opponent on the board within the card's range.
bool opponentInRange(int32_t range) {
    for (const protocol::Msg_MapNpcInfo& opponent : Player::Instance()->getNpcInfoVec())
        if (GetActorHasRange(opponent.camp, range))
            return true;
    return false;
}

} // namespace

// Builds the page from back to front, then fills it. The table, the counter and the add-bag button
// must all exist before updateCardUI, which uses them without a check.
bool UICardLayer::init() {
    if (!BaseUILayer::init())
        return false;
    setContentSize(kDesignPage);
    setLayerLocation(LOCATION_CENTER);
    setLayerBlackBack();
    page = PAGE_TEMP;
    // Set before the strip is filled, because cellAt compares each index with selectedTempCard to
    // pick the card's back.
    selectedTempCard = selectedVipCard = 0;

    largeFrame = addPanel(*this, "group", {730, 400}, {400, 220});
    textBox = addPanel(*this, "opacity", {472, 100}, {307, 102});
    woodFrame = addPanel(*this, "wood", {662, 244}, {396, 274});
    addTitle(*this, "jn.png");
    addListArrows(*this, "arrowright.png", {100, 280}, {700, 280});
    closeButton = addButton(
        *this, "btnclose.png", kCloseButtonAt, [this] { touchBackAction(); }, kButtonPriority);
    cardTextLabel = addTextBox(*textBox, "", {236, 50}, {440, 78}, FONT_SIZE_22, engine::HAlign::Center,
                               engine::VAlign::Center);

    auto pageLayer = engine::Layer::create();
    pageLayer->setContentSize(kDesignPage);
    // The raw pointer is taken before the move; afterwards the page owns the layer and pageLayer
    // is empty.
    tempPage = pageLayer.get();
    addChild(std::move(pageLayer));
    counterLabel = addLabel(*tempPage, "", {400, 170}, FONT_SIZE_24);
    auto table = ExtTableView::create(this, kTableView);
    table->setTableDelegate(this);
    table->setDirection(engine::ScrollDirection::Horizontal);
    table->setFillOrder(engine::FillOrder::TopDown);
    table->setTouchPriority(kTablePriority);
    table->setPosition(kTableAt);
    cardTable = table.get();
    tempPage->addChild(std::move(table));
    useButton = addButton(
        *tempPage, "btnok.png", {650, 96}, [this] { touchYesAction(); }, kButtonPriority);

    engine::Button* cardPicture = addButton(
        *woodFrame, "btn_wh.png", fraction(*woodFrame, 0, 1), [this] { touchSelectCardTextButtonAction(); },
        kButtonPriority);
    cardPicture->setZoomOnTouchDown(false);
    cardPicture->setAnchor(engine::anchors::kTopLeft);
    addBag = addButton(
        *woodFrame, "btn_jh.png", fraction(*woodFrame, 1, 1), [this] { touchAddCardBagButtonAction(); },
        kButtonPriority);
    addBag->setZoomOnTouchDown(false);
    addBag->setAnchor(engine::anchors::kTopRight);

    updateCardUI();
    // Shows the text of the card at position 0. With an empty bag no card is found and the label
    // keeps its empty string.
    changeSelect(true);
    setTouchShield(kPagePriority);
    return true;
}

// Reloading rebuilds the cells from the bag. The selection is a position and stays as it was, so
// the chosen back goes to the card that now stands there.
void UICardLayer::updateCardUI() {
    cardTable->reloadData();
    // Four cards fill the view exactly, so dragging starts with the fifth.
    cardTable->setTouchEnabled(bag().getTempCardNum() > kCardsInView);
    setTempCardCount();
    // At price 0 there is nothing to buy; touchAddCardBagButtonAction turns such a price away as
    // well.
    if (Player::Instance()->GetUserInfo(UserInfoType::CardSlotPrice) == 0)
        addBag->setVisible(false);
}

void UICardLayer::setTempCardCount() {
    counterLabel->setString(formatText("%d / %d", bag().getTempCardNum(),
                                       bag().getItemPacketSum(protocol::ItemPacketType::Cards)));
}

engine::Size UICardLayer::cellSize(engine::TableView&, int) {
    return kCell;
}

int UICardLayer::cellCount(engine::TableView&) {
    return bag().getTempCardNum();
}

// A position whose card or card row can't be found gets a cell without a holder. cardAt then
// answers null for it, and the touch code passes over it.
engine::Ref<engine::TableViewCell> UICardLayer::cellAt(engine::TableView& table, int index) {
    engine::Ref<engine::TableViewCell> cell = table.dequeueCell();
    if (!cell)
        cell = engine::TableViewCell::create();
    const protocol::Msg_PlayerItemInfo* item = cardItem(bag().getTempCardGUIDForIndex(index));
    const CardInfo* row = item ? cardRow(*item) : nullptr;
    if (!row)
        return cell;
    // Position 3 gives tag 13. The limit of kLastCardTag therefore covers positions 0 to 89.
    const int tag = kCardButtonTag + index;
    // A card taller than its cell is drawn smaller, whole.
    auto holder = engine::Node::create();
    engine::Node& card = *holder;
    cell->addChild(std::move(holder), 0, kCardHolderTag);
    engine::Button* button = addButton(
        card, kCardBack, {}, [this, tag] { touchSelectItemButtonAction(tag); }, kButtonPriority);
    button->setZoomOnTouchDown(false);
    // The place is worked out from the button's own size, so it can be set only after the button
    // exists.
    button->setPosition(fraction(*button, 0.5f, 0.5f));
    button->setTag(tag);
    // A button 215 high gets 172 / 215 = 0.8; one of 172 or less stays at 1 and is never enlarged.
    card.setScale(std::min(1.0f, kCell.height / button->contentSize().height));
    addSprite(card, row->icon + ".png", {60, 120});
    addLabel(card, row->name, {60, 50}, FONT_SIZE_24);
    addLabel(card, formatText("x%d", item->count), {60, 20}, FONT_SIZE_22);
    // Restores the mark when the chosen card's cell is built again after scrolling or a reload.
    if (index == selectedTempCard)
        button->setBackground(kChosenCardBack);
    return cell;
}

// Moves the mark from the old card to the new one without reloading the strip. Tag 12 means
// position 2; touching the card that is already chosen does nothing.
void UICardLayer::touchSelectItemButtonAction(int tag) {
    const int chosen = tag - kCardButtonTag;
    if (tag > kLastCardTag || chosen == selectedTempCard)
        return;
    if (engine::Node* card = cardAt(chosen)) {
        auto* button = card->childByTag<engine::Button>(tag);
        if (!button)
            return;
        button->setBackground(kChosenCardBack);
    }
    // The old card may have scrolled out and have no cell. It needs no repainting then, since
    // cellAt picks the back when the cell is next built.
    if (engine::Node* card = cardAt(selectedTempCard)) {
        auto* button = card->childByTag<engine::Button>(kCardButtonTag + selectedTempCard);
        if (!button)
            return;
        button->setBackground(kCardBack);
    }
    // Changed after the old card is repainted, which still needs the old position, and before
    // changeSelect, which looks up the new one.
    selectedTempCard = chosen;
    changeSelect(true);
}

engine::Node* UICardLayer::cardAt(int position) const {
    engine::TableViewCell* cell = cardTable->cellAtIndex(position);
    return cell ? cell->childByTag(kCardHolderTag) : nullptr;
}

int64_t UICardLayer::chosenGuid(bool temporary) const {
    return temporary ? bag().getTempCardGUIDForIndex(selectedTempCard)
                     : bag().getVipCardGUIDForIndex(selectedVipCard);
}

// Moves no selection itself: it shows the description of the card that is already chosen on the
// given page. If that card or its row is missing, the text stays.
void UICardLayer::changeSelect(bool temporary) {
    const protocol::Msg_PlayerItemInfo* item = cardItem(chosenGuid(temporary));
    if (const CardInfo* row = item ? cardRow(*item) : nullptr)
        cardTextLabel->setString(row->description);
}

// The card and its row are looked up afresh at the touch, so a card that has left the bag since it
// was chosen is not used.
void UICardLayer::touchYesAction() {
    if (page != PAGE_TEMP && page != PAGE_VIP)
        return;
    const int64_t guid = chosenGuid(page == PAGE_TEMP);
    const protocol::Msg_PlayerItemInfo* item = cardItem(guid);
    const CardInfo* row = item ? cardRow(*item) : nullptr;
    if (!row)
        return;
    // Must come before the switch: the opponent chooser reads this GUID in its init and fails
    // without a matching card.
    GameData::Instance()->useCardGuid = guid;
    UIManager& ui = *UIManager::Instance();
    const CardRoad road = cardRoad(row->category, row->useType);
    switch (road) {
    case CardRoad::SendAtOnce: GameData::Instance()->sendUseCardMsg(0, 0); break;
    case CardRoad::ChooseDiceFace: ui.createUI(UITYPE_CARD_SELECT_DICE, parent()); break;
    // The range is tested first, so that a card with nobody in reach brings up a hover text
    // instead of a chooser without slots.
    case CardRoad::ChooseOpponentInRange:
        if (opponentInRange(row->range))
            ui.createUI(UITYPE_CARD_SELECT_PLAYER, parent());
        else
            ui.addMsgLayer(MSGBOX_HOVER_TEXT, parent(), uiText("cardError6"));
        break;
    case CardRoad::ChooseAnyone: ui.createUI(UITYPE_CARD_SELECT_PLAYER, parent()); break;
    case CardRoad::TargetTiles: cardTargeting().TriggerBuilderCard(row->category, row->range); break;
    case CardRoad::LandCard: cardTargeting().StartUseBuildCard(*item); break;
    case CardRoad::StreetCard: cardTargeting().TriggerStreetIDCard(*item); break;
    case CardRoad::Nothing: break;
    }
    // Kept as the last step, since removing the bag can destroy this page; no member is touched
    // after it.
    if (roadClosesBag(road))
        ui.removeUI(UITYPE_CARD_BAG);
}

void UICardLayer::touchBackAction() {
    UIManager::Instance()->removeUI(UITYPE_CARD_BAG);
}

// Takes the temporary card whatever the page is. The item id goes into the game data before the
// picture page is created, and that page hangs on the running scene, not on this layer's parent.
void UICardLayer::touchSelectCardTextButtonAction() {
    const protocol::Msg_PlayerItemInfo* item = cardItem(chosenGuid(true));
    if (!item)
        return;
    GameData::Instance()->cardTextId = item->baseId;
    UIManager::Instance()->createUI(UITYPE_CARD_TEXT, engine::Director::shared().runningScene());
}

// The price is read at each touch. askToPay receives it with the player's money, one message type
// for too little money and another for the confirmation.
void UICardLayer::touchAddCardBagButtonAction() {
    const auto price = static_cast<int32_t>(Player::Instance()->GetUserInfo(UserInfoType::CardSlotPrice));
    if (price < 1)
        return;
    askToPay(*parent(), {.price = price,
                         .have = Player::Instance()->getPlayerBaseInfo().money,
                         .shortfall = MSGBOX_NO_MONEY,
                         .confirmType = MSGBOX_CONFIRM_CARD_BAG,
                         .question = formatText(uiText("addcardbag"), price)});
}
