/*
 * Lets the player choose a piece of equipment and asks for it to be strengthened. The choice is
 * held in view, selectedListRow and selectedItem; chosenPiece turns these into a piece, and the
 * text, the gold check and the request all start from it. A tap on a list row rebuilds the right
 * side through setShowHeroItem, while a tap on a piece or slot only moves the marker and redraws
 * the text. A request changes nothing on the page; OnMsgUpdateResult redraws it later. The three
 * markers are moved between parents, so they are lifted before their parents are cleared.
 */
#include "Scene/UILayer/MapUILayer/ItemNewQiangHuaListLayer.h"

#include "Config/ConsoInfoManager.h"
#include "Config/EffectInfoManager.h"
#include "Config/HeroInfoManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Game/Rules/DesignSize.h"
#include "Game/Rules/ItemFigures.h"
#include "Net/Senders/Item.h"
#include "Scene/UILayer/Common/EquipSlots.h"
#include "Scene/UILayer/Common/ModalFrame.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Widget/UIHelpers.h"
#include "Widget/UISlots.h"
#include "Widget/VoLabelTTF.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/controls/TableView.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

using protocol::ItemPacketType;
using protocol::Msg_PlayerItemInfo;

namespace {

constexpr TouchLevels kTouch{-18, -29, -20};
constexpr int kCellButtonPriority = -19;
constexpr engine::Size kListCell{200, 82};
constexpr engine::Size kStripCell{107, 120};
constexpr engine::Point kStripPlaceAt{53.5f, 70};
constexpr int kStripCellsAtLeast = 4;
// List rows and strip pieces share one tap handler that tells them apart by tag: 10 to 99 is a
// row, 100 to 999 a piece. Tag 12 is row 2 and tag 103 is piece 3.
constexpr int kListTagBase = 10;
constexpr int kPieceTagBase = 100;
constexpr int kLastListTag = 99;
constexpr int kFirstOtherTag = 1000;
// Used for the icons of the hero's slots and of the strip alike; the two views replace each other
// in rightContainer, so the tags do not meet.
constexpr int kSlotIconTagBase = 10001;
constexpr int kLevelTag = 100;
constexpr int kButtonDepth = 1;
constexpr int kTopDepth = 2;
constexpr int kArrowDepth = 5;
constexpr int kStripArrowDepth = 3;
constexpr float kTextScale = 1.22f;
constexpr float kSlotY = 188;
constexpr float kSlotMargin = 18;
constexpr float kContainerInset = 20;
constexpr float kSlotShare = 0.25f;
constexpr float kLineSize = 22;
constexpr float kLineY = 60;
constexpr float kFirstLineX = 30;
constexpr float kLineStep = 180;
constexpr float kNextGap = 8;
constexpr float kListArrowsBelow = 16;
constexpr uint16_t kStrengthenEffect = 299;
constexpr uint8_t kGoldMode = 0;

// Gives the key of the attribute's name in the UI texts; a value outside the enum gives an empty
// key.
const char* attributeKey(ItemAttribute attribute) {
    switch (attribute) {
    case ItemAttribute::Force: return "wuli";
    case ItemAttribute::Armour: return "fangyu";
    case ItemAttribute::Wit: return "zhili";
    case ItemAttribute::See: return "shipo";
    case ItemAttribute::Troops: return "daibing";
    }
    return "";
}

const PlayerItem& bag() {
    return *Player::Instance()->getPlayerItemList();
}

} // namespace

bool ItemNewQiangHuaListLayer::init() {
    if (!BaseUILayer::init())
        return false;
    addModalFrame(*this, {.title = "qianghuatitle.png",
                          .flourishes = {{{330, 438}, {468, 438}}},
                          .closeButton = false,
                          .touch = kTouch});
    auto* wood = addPanel(*this, "wood", {474, 250}, {496, 272});
    const engine::Size woodSize = wood->contentSize();
    // A clear layer laid exactly over the wood panel, its corner found by taking half the size
    // from the panel's centre. The views are drawn on it, so clearing it leaves the panel alone.
    rightContainer = addColorLayer(*this, {0, 0, 0, 0}, wood->position() - woodSize.center(), woodSize);
    auto* textBack = addSprite(*this, "qianghuaTextBack.png", {500, 220});
    textBack->setScaleX(kTextScale);
    textContainer = addColorLayer(*textBack, {0, 0, 0, 0}, {0, 0}, textBack->contentSize());

    // The order must follow ButtonIndex, since getbtn and the arrow placement below use those
    // indices. The tags count up from kCloseButtonTag in the same order, and the tap handler tells
    // the buttons apart by them.
    const std::pair<const char*, engine::Point> looks[] = {
        {"btnclose.png", kCloseButtonAt}, {"xbk.png", {290, 100}}, {"btnQianghua.png", {650, 100}}};
    for (size_t index = 0; index < buttons.size(); ++index) {
        const int tag = kCloseButtonTag + static_cast<int>(index);
        buttons[index] = addButton(
            *this, looks[index].first, looks[index].second, [this, tag] { touchSelectMenuButtonAction(tag); },
            kTouch.button, kButtonDepth);
        buttons[index]->setTag(tag);
    }
    heroList = addList(
        *this, {.origin = {60, 55}, .view = {200, 330}, .cell = kListCell, .priority = kTouch.list},
        [this] { return rowCount(); },
        [this](engine::TableViewCell& cell, int row) { fillListRow(cell, row); });
    auto* up = addSprite(*this, "arrowup.png", {}, kArrowDepth);
    const float listMiddle = heroList->position().x + heroList->viewSize().width / 2;
    // Reads the strengthen button's height, so the buttons have to be made before the arrows.
    up->setPosition(listMiddle, kDesignPage.height - up->contentSize().height -
                                    buttons[BUTTON_STRENGTHEN]->contentSize().height / 2);
    auto* down = addSprite(*this, "arrowup.png", {listMiddle, up->contentSize().height + kListArrowsBelow},
                           kArrowDepth);
    down->setFlipY(true);
    addPanel(*this, "opacity", {300, 90}, {410, 100});
    tick = addSprite(*this, "g.png", {290, 100}, kTopDepth);
    priceLabel = addTextBox(*this, "", {316, 100}, {250, 80}, FONT_SIZE_24);
    priceLabel->setAnchor(engine::anchors::kLeft);
    priceLabel->setZOrder(kTopDepth);

    // These two come last because they write to the tick, the price label and both containers,
    // which must all exist by then.
    setYuanBaoQiangHua();
    setShowHeroItem();
    return true;
}

engine::Button* ItemNewQiangHuaListLayer::getbtn(int index) const {
    return index >= 0 && index < static_cast<int>(buttons.size()) ? buttons[static_cast<size_t>(index)]
                                                                  : nullptr;
}

// One row more than there are heroes: with three heroes, rows 0 to 2 are theirs and row 3 is the
// unworn equipment. Without heroes row 0 is already the unworn row.
int ItemNewQiangHuaListLayer::rowCount() const {
    return Player::Instance()->getPlayerHeroList()->getHeroListNum() + 1;
}

bool ItemNewQiangHuaListLayer::unwornRowChosen() const {
    return selectedListRow == rowCount() - 1;
}

void ItemNewQiangHuaListLayer::NewPlayhelpSet() {
    selectedListRow = 0;
    setSelectListSpr();
}

void ItemNewQiangHuaListLayer::fillListRow(engine::TableViewCell& cell, int row) {
    const engine::Point middle = kListCell.center();
    std::string name = uiText("weizhuangbei");
    // The last row keeps the text for unworn equipment; a hero row whose hero or table entry is
    // not found gets an empty name.
    if (row < rowCount() - 1) {
        const auto* hero = Player::Instance()->getPlayerHeroList()->FindHeroInfoForIndex(row);
        const BaseHeroInfo* info = hero ? HeroInfoManager::Instance()->FindHeroInfo(hero->heroId) : nullptr;
        name = info ? info->name : std::string();
    }
    addButton(
        cell, "cellback.png", middle, [this, row] { touchSelectListButtonAction(row + kListTagBase); },
        kCellButtonPriority)
        ->setTag(row + kListTagBase);
    addLabel(cell, name, middle, FONT_SIZE_24, engine::kWhite, kArrowDepth);
    // The list fills a cell again when it is redrawn, so the marker is put back here on the chosen
    // row.
    if (row == selectedListRow)
        rowFrame.moveTo(cell, middle, kTopDepth);
}

void ItemNewQiangHuaListLayer::fillStripCell(engine::TableViewCell& cell, int index) {
    // The holder's tag is the first step of the path by which setSelectItemSpr and
    // setEquitQiangHuaLevel find an icon again: cell, holder (index + 10), icon (index + 10001).
    // Changing a tag here means changing both lookups.
    auto holder = engine::Node::create();
    holder->setContentSize(kStripCell);
    holder->setTag(index + kListTagBase);
    engine::Node& on = *holder;
    cell.addChild(std::move(holder));
    // The strip can have more cells than pieces, and a piece may have left the bag since the strip
    // was built. Both cases end below as an empty place that takes no taps.
    const auto* piece =
        index < static_cast<int>(unworn.size())
            ? bag().FindItemByGuid(ItemPacketType::Equipment, unworn[static_cast<size_t>(index)])
            : nullptr;
    const BaseItemInfo* item = piece ? ItemInfoManager::Instance()->FindItemInfo(piece->baseId) : nullptr;
    if (!item) {
        addSprite(on, kIconPlaceFrame, kStripPlaceAt);
        return;
    }
    const int tag = index + kPieceTagBase;
    const ItemIcon icon = addItemIcon(on, *item, 0,
                                      {.at = kStripPlaceAt,
                                       .onTap = [this, tag] { touchSelectListButtonAction(tag); },
                                       .priority = kCellButtonPriority,
                                       .placeTag = tag,
                                       .iconTag = kSlotIconTagBase + index});
    addLevelBadge(*icon.icon, piece->level, BadgePlace::OnCorner, kTopDepth, kLevelTag);
    if (index == selectedItem)
        pieceFrame.moveToCentre(*icon.icon);
}

void ItemNewQiangHuaListLayer::touchSelectMenuButtonAction(int tag) {
    switch (tag) {
    case kCloseButtonTag: ui::removeUI(UITYPE_QIANGHUA_LIST); break;
    case kMoneyTickTag: btnClickYuanBaoQiangHua(); break;
    case kStrengthenTag: btnClickQiangHua(); break;
    default: break;
    }
}

void ItemNewQiangHuaListLayer::touchSelectListButtonAction(int tag) {
    if (tag <= kLastListTag) {
        selectedListRow = tag - kListTagBase;
        // An index from the former row means nothing in the new one, so the choice starts at the
        // first piece or slot.
        selectedItem = 0;
        setSelectListSpr();
        return;
    }
    if (tag >= kFirstOtherTag)
        return;
    selectedItem = tag - kPieceTagBase;
    // A piece tap counts only for an index within the strip and only while the unworn row is
    // chosen.
    if (selectedItem < static_cast<int>(unworn.size()) && unwornRowChosen())
        setSelectItemSpr();
}

void ItemNewQiangHuaListLayer::touchSelectItemButtonAction(int tag) {
    selectedItem = tag - kSlotIconTagBase;
    setShowItemText();
}

void ItemNewQiangHuaListLayer::setSelectListSpr() {
    rowFrame.lift();
    if (rowFrame.sprite())
        rowFrame.sprite()->removeAllChildren();
    // Without a cell for the row the marker stays lifted and the right side is left as it was.
    engine::TableViewCell* cell = heroList->cellAtIndex(selectedListRow);
    if (!cell)
        return;
    rowFrame.moveToCentre(*cell, kTopDepth);
    setShowHeroItem();
}

void ItemNewQiangHuaListLayer::setSelectItemSpr() {
    pieceFrame.lift();
    if (pieceFrame.sprite())
        pieceFrame.sprite()->removeAllChildren();
    // Walks the tags set in fillStripCell; if any step is missing, the text keeps showing what it
    // showed before.
    engine::TableViewCell* cell = strip ? strip->cellAtIndex(selectedItem) : nullptr;
    engine::Node* holder = cell ? cell->childByTag(selectedItem + kListTagBase) : nullptr;
    engine::Node* icon = holder ? holder->childByTag(kSlotIconTagBase + selectedItem) : nullptr;
    if (!icon)
        return;
    pieceFrame.moveToCentre(*icon);
    setShowItemText();
}

void ItemNewQiangHuaListLayer::setShowHeroItem() {
    // Both markers can hang inside rightContainer, so they are taken out before its children are
    // removed.
    slotFrame.lift();
    pieceFrame.lift();
    rightContainer->removeAllChildren();
    // The strip was a child of the container just cleared, so the plain pointer is dropped with
    // it; the later lookups test it for null.
    strip = nullptr;
    if (unwornRowChosen()) {
        // The strip is built afresh and starts at its first piece. A hero's view keeps
        // selectedItem, so a redraw after strengthening stays on the same slot.
        selectedItem = 0;
        setShowHeroIndexFor0();
    } else {
        setShowHeroIndexForOther();
    }
}

void ItemNewQiangHuaListLayer::setShowHeroIndexFor0() {
    view = VIEW_UNWORN;
    unworn.clear();
    // Bag positions are turned into GUIDs at once, because a position can come to mean another
    // piece when the bag changes, while a GUID finds the same piece or none.
    for (const int position : bag().getUnEquitItem())
        if (const auto* piece = bag().FindItemForIndex(ItemPacketType::Equipment, position))
            unworn.push_back(piece->guid);
    // Two pieces still give four cells, the last two empty; six pieces give six cells. Four cells
    // of 107 take 428 of the view's 430, so the arrows appear only from the fifth piece on.
    const int cells = std::max(kStripCellsAtLeast, static_cast<int>(unworn.size()));
    auto made = ListView::create(ListView::Layout{.origin = {20, 124},
                                                  .view = {430, 120},
                                                  .cell = kStripCell,
                                                  .horizontal = true,
                                                  .priority = kTouch.list});
    // The plain pointer is taken before ownership moves to rightContainer at the end, and is good
    // for as long as the strip stays there.
    strip = made.get();
    strip->rows = [cells] { return cells; };
    strip->fill = [this](engine::TableViewCell& cell, int index) { fillStripCell(cell, index); };
    // Calls fillStripCell, which reads unworn and selectedItem, so both must be set before this.
    strip->reload();
    if (static_cast<int>(unworn.size()) > kStripCellsAtLeast)
        addListArrows(*rightContainer, "arrowright.png", {16, 190}, {450, 190}, kStripArrowDepth);
    rightContainer->addChild(std::move(made));
    setShowItemText();
}

engine::Point ItemNewQiangHuaListLayer::slotPosition(int slot, float width) const {
    const float across = rightContainer->contentSize().width - kContainerInset;
    // Half the width is added so that the left edges, not the centres, are evenly spaced. In a
    // container 474 wide, slot 2 with a picture 90 wide lands at 227 + 45 + 18 = 290.
    return {across * kSlotShare * static_cast<float>(slot) + width / 2 + kSlotMargin, kSlotY};
}

void ItemNewQiangHuaListLayer::setShowHeroIndexForOther() {
    view = VIEW_HERO;
    const auto* hero = Player::Instance()->getPlayerHeroList()->FindHeroInfoForIndex(selectedListRow);
    if (!hero)
        return;
    EquipSlotsLayout layout{
        .onIcon = [this](int slot) { touchSelectItemButtonAction(kSlotIconTagBase + slot); },
        .iconTagBase = kSlotIconTagBase,
        .iconZ = kTopDepth,
        .priority = kTouch.button};
    for (int slot = 0; slot < kEquipSlots; ++slot) {
        const auto frame = engine::SpriteFrames::shared().find(kSlotFrames[static_cast<size_t>(slot)]);
        layout.at[static_cast<size_t>(slot)] = slotPosition(slot, frame ? frame->size.width : 0);
    }
    addEquipSlots(*rightContainer, hero, layout);
    // The index may come from a long strip, where it can exceed the last slot.
    if (selectedItem >= kEquipSlots)
        selectedItem = 0;
    setShowItemText();
}

// The pointer leads into the player's own data, so callers look it up anew each time and keep the
// GUID when they need the piece later.
const Msg_PlayerItemInfo* ItemNewQiangHuaListLayer::chosenPiece() const {
    if (view == VIEW_UNWORN) {
        if (selectedItem < 0 || selectedItem >= static_cast<int>(unworn.size()))
            return nullptr;
        return bag().FindItemByGuid(ItemPacketType::Equipment, unworn[static_cast<size_t>(selectedItem)]);
    }
    const auto* hero = Player::Instance()->getPlayerHeroList()->FindHeroInfoForIndex(selectedListRow);
    if (!hero || selectedItem < 0 || selectedItem >= kEquipSlots)
        return nullptr;
    const auto worn = wornPiece(*hero, static_cast<HeroEquipType>(selectedItem));
    return worn ? worn->piece : nullptr;
}

void ItemNewQiangHuaListLayer::setShowItemText() {
    // Everything is emptied first, so each early return below leaves a blank or partly filled
    // text, not the figures of the piece chosen before. Removing the markers' children also ends a
    // strengthening effect that is still playing.
    slotFrame.lift();
    if (slotFrame.sprite())
        slotFrame.sprite()->removeAllChildren();
    if (pieceFrame.sprite())
        pieceFrame.sprite()->removeAllChildren();
    textContainer->removeAllChildren();
    priceLabel->setString("");

    if (view == VIEW_HERO) {
        const auto* hero = Player::Instance()->getPlayerHeroList()->FindHeroInfoForIndex(selectedListRow);
        // Index 0 stands for no particular choice and goes to the first slot with a piece: with
        // slots 0 and 1 empty and 2 filled it becomes 2. If the hero wears nothing, the last slot
        // is chosen and chosenPiece gives null.
        if (hero && selectedItem == 0) {
            selectedItem = kEquipSlots - 1;
            for (int slot = 0; slot < kEquipSlots; ++slot)
                if (wornPiece(*hero, static_cast<HeroEquipType>(slot))) {
                    selectedItem = slot;
                    break;
                }
        }
    }
    const Msg_PlayerItemInfo* piece = chosenPiece();
    if (!piece)
        return;
    if (view == VIEW_HERO) {
        const float width = slotFrame.sprite() ? slotFrame.sprite()->contentSize().width : 0;
        slotFrame.moveTo(*rightContainer, slotPosition(selectedItem, width), kButtonDepth);
    }
    const BaseItemInfo* item = ItemInfoManager::Instance()->FindItemInfo(piece->baseId);
    if (!item)
        return;
    engine::LayerColor& text = *textContainer;
    addLabel(text, formatText("%s Lv:%d", item->name, piece->level), {88, 90}, kLineSize);
    // The table row of the level to be reached holds the rate and the cost. When there is none,
    // the text ends with the name and level.
    const ConsoInfo* next = ConsoInfoManager::Instance()->FindConsoInfo(piece->level + 1);
    if (!next)
        return;
    addLabel(text, formatText("%s%d%%", uiText("chenggonglv"), next->successPercent), {352, 90}, kLineSize)
        ->setAnchor(engine::anchors::kRight);
    float x = kFirstLineX;
    // The lines are filled from the front, so the first empty one ends the loop. They start at x
    // 30 and stand 180 apart, the second at 210.
    for (const auto& line : strengthenLines(*item, piece->level)) {
        if (!line)
            break;
        // The present figure ends in a dash and the next one follows in the gain colour, so a rise
        // from 120 to 135 reads 120-135.
        VoLabelTTF* now =
            addLabel(text, formatText("%s%d-", uiText(attributeKey(line->attribute)), line->now), {x, kLineY},
                     kLineSize);
        now->setAnchor(engine::anchors::kLeft);
        addFollowingLabel(text, *now, fmt::format("{}", line->next), kGainColour, kNextGap, kLineSize);
        x += kLineStep;
    }
    addLabel(text, formatText("%s %d %s", uiText("qianghua"), next->goldCost, uiText("jinmeici")),
             {text.contentSize().width / 2, 24}, kLineSize);
    // Kept in the field because btnClickQiangHua charges the amount last shown here.
    price = paidStrengthenPrice(next->successPercent);
    priceLabel->setString(textOf("yuanbaoqianghua", price));
}

void ItemNewQiangHuaListLayer::setYuanBaoQiangHua() {
    tick->setVisible(payMoney);
}

void ItemNewQiangHuaListLayer::btnClickYuanBaoQiangHua() {
    payMoney = !payMoney;
    setYuanBaoQiangHua();
}

bool ItemNewQiangHuaListLayer::isGoldEnough(const Msg_PlayerItemInfo& piece) const {
    // A piece with no row for its next level counts as not affordable, so btnClickQiangHua sends
    // nothing for it.
    const ConsoInfo* next = ConsoInfoManager::Instance()->FindConsoInfo(piece.level + 1);
    return next && Player::Instance()->getPlayerBaseInfo().gold >= next->goldCost;
}

void ItemNewQiangHuaListLayer::btnClickQiangHua() {
    const Msg_PlayerItemInfo* piece = chosenPiece();
    if (!piece)
        return;
    // Gold is checked first for both ways of strengthening, as the money is paid in addition to
    // it.
    if (!isGoldEnough(*piece))
        return showHover(uiText("nogold"));
    if (payMoney && price != 0) {
        // Paying needs the player's answer first, so the GUID is left in GameData and the page
        // sends nothing itself. With a price of 0 the question is skipped and the plain gold
        // request goes out.
        GameData::Instance()->strengthenGuid = piece->guid;
        askToPay(*parent(), {.price = price,
                             .have = Player::Instance()->getPlayerBaseInfo().money,
                             .shortfall = MSGBOX_NO_MONEY,
                             .confirmType = MSGBOX_CONFIRM_STRENGTHEN,
                             .question = textOf("qianghuamoney", price)});
        return;
    }
    NetQiangHuaItem(kGoldMode, piece->guid);
}

void ItemNewQiangHuaListLayer::OnMsgUpdateResult() {
    // The order matters: the hero view is rebuilt first, then the text puts the slot marker back,
    // and the effect comes last because it hangs on a marker whose children setShowItemText
    // removes.
    setEquitQiangHuaLevel();
    setShowItemText();
    showQiangHuaEffectAnimation();
}

void ItemNewQiangHuaListLayer::setEquitQiangHuaLevel() {
    if (view == VIEW_HERO)
        return setShowHeroItem();
    if (view != VIEW_UNWORN)
        return;
    // Only the badge is changed here. Rebuilding the strip through setShowHeroItem would set
    // selectedItem to 0 and lose the player's choice.
    engine::TableViewCell* cell = strip ? strip->cellAtIndex(selectedItem) : nullptr;
    engine::Node* holder = cell ? cell->childByTag(selectedItem + kListTagBase) : nullptr;
    engine::Node* icon = holder ? holder->childByTag(kSlotIconTagBase + selectedItem) : nullptr;
    const Msg_PlayerItemInfo* piece = chosenPiece();
    // A piece at level 0 gets no badge, and an icon whose cell is not there is passed over.
    if (!icon || !piece || piece->level == 0)
        return;
    // One badge a piece: a later level rewrites the label the first level put there.
    if (auto* level = icon->childByTag<VoLabelTTF>(kLevelTag))
        level->setString(fmt::format("{}", piece->level));
    else
        addLevelBadge(*icon, piece->level, BadgePlace::OnCorner, kTopDepth, kLevelTag);
}

void ItemNewQiangHuaListLayer::showQiangHuaEffectAnimation() {
    const EffectInfo* effect = EffectInfoManager::Instance()->FindSkillEffectInfo(kStrengthenEffect);
    engine::Sprite* on = view == VIEW_UNWORN ? pieceFrame.sprite() : slotFrame.sprite();
    // The effect plays on the marker, so it is skipped when the marker is not attached to
    // anything.
    if (!effect || !on || !on->parent())
        return;
    // The atlas must be loaded before the sprite is made from its first frame.
    engine::SpriteFrames::shared().addAtlas(fmt::format("skill/{}.plist", effect->animation));
    engine::Sprite* burst =
        addSprite(*on, fmt::format("{}_1.png", effect->animation), on->contentSize().center());
    // The burst hides and removes itself when its frames have run, so no pointer to it is kept.
    burst->run(engine::sequence(
        createFrameAction(effect->animation, effect->frameCount, effect->secondsPerFrame, false),
        engine::hide(), engine::removeSelf()));
}
