/*
 * Lets the player pick a piece of equipment for one slot of one hero, both taken from GameData
 * when the page opens. The candidates are fetched once as GUIDs, and each row looks its item up
 * again when drawn or used. Choosing a row runs through updateEquitContent, which sets the
 * button's picture, moves the frame and redraws the hero's attributes with the changes the piece
 * would bring. The equip button sends the request and closes the page, while a server result
 * rewrites the level badge of the chosen row.
 */
#include "Scene/UILayer/MapUILayer/SelectEquitLayer.h"

#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Game/Rules/DesignSize.h"
#include "Net/Senders/Item.h"
#include "Scene/UILayer/Common/ModalFrame.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Widget/UISlots.h"
#include "Widget/VoLabelTTF.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/controls/TableView.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <algorithm>

using protocol::ItemPacketType;

namespace {

// The list and the buttons of this page take their touch priorities from here, so they stay in
// step with the modal frame, which gets the same set.
constexpr TouchLevels kTouch{-36, -37, -38};
constexpr engine::Size kRowCell{280, 85};
constexpr float kRowMiddle = 42.5f;
// A row's button carries its row number plus 10, so row 3 has tag 13; setSelectListSpr finds it
// again by that tag.
constexpr int kRowTagBase = 10;
constexpr int kLevelTag = 100;
constexpr int kButtonDepth = 2;
constexpr int kArrowDepth = 5;
constexpr int kNameDepth = 5;
constexpr float kNameSize = 32;
constexpr float kNameInset = 10;
/// A box this many times the font size high holds one line.
constexpr float kOneLineShare = 1.5f;
constexpr float kButtonOverlap = 4;
constexpr float kChangeGap = 2;
constexpr float kArrowLift = 10;
/// A worn GUID up to this counts as an empty slot when the changes are drawn.
constexpr int64_t kLastEmptyGuid = 100000;
constexpr std::string_view kEquipFrame = "btnequit.png";
constexpr std::string_view kTakeOffFrame = "btnxiezhuang.png";

// Ties together what one attribute needs: the text key, the index into the change values, the
// member of HeroProperty holding the total, and the label's place on the panel.
struct AttributeLine {
    const char* key;
    ItemAttribute attribute;
    int32_t HeroProperty::*total;
    engine::Point at;
};
// Two columns at x 36 and 214, with rows 26 apart. A further attribute needs just one more entry,
// as the drawing loops take their size from this table.
constexpr AttributeLine kLines[] = {
    {"wuli", ItemAttribute::Force, &HeroProperty::force, {36, 66}},
    {"zhili", ItemAttribute::Wit, &HeroProperty::wit, {214, 66}},
    {"fangyu", ItemAttribute::Armour, &HeroProperty::armor, {36, 40}},
    {"shipo", ItemAttribute::See, &HeroProperty::insight, {214, 40}},
    {"daibing", ItemAttribute::Troops, &HeroProperty::soldiers, {36, 14}},
};

} // namespace

bool SelectEquitLayer::init() {
    if (!BaseUILayer::init())
        return false;
    const GameData& data = *GameData::Instance();
    slot = static_cast<HeroEquipType>(data.equipSlot);
    heroId = data.heroPageId;
    // When wornFirst is set, row 0 is the piece the hero wears now; the button's picture depends
    // on that order.
    list = equipCandidates(heroId, slot);
    selected = 0;

    addModalFrame(*this, {.groupAt = {400, 226}, .closeButton = false, .touch = kTouch});
    addPanel(*this, "wood", {400, 254}, {540, 280});
    addPanel(*this, "opacity", {380, 122}, {540, 332});
    addPanel(*this, "opacity", {380, 100}, {540, 212});
    // These panels lie exactly over the two before them. Only this pair is kept in members and
    // emptied at each selection, so the lower pair stays as a plain backing.
    attributes = addPanel(*this, "opacity", {380, 122}, {540, 332});
    descriptionPanel = addPanel(*this, "opacity", {380, 100}, {540, 212});
    buttons[BUTTON_CLOSE] = addButton(
        *this, "btnclose.png", kCloseButtonAt, [this] { touchSelectMenuButtonAction(kCloseButtonTag); },
        kTouch.button, kButtonDepth);
    buttons[BUTTON_CLOSE]->setTag(kCloseButtonTag);
    buttons[BUTTON_EQUIP] = addButton(
        *this, list.wornFirst ? kTakeOffFrame : kEquipFrame, {640, 104},
        [this] { touchSelectMenuButtonAction(kEquipTag); }, kTouch.button, kButtonDepth);
    buttons[BUTTON_EQUIP]->setTag(kEquipTag);
    table = addList(
        *this, {.origin = {60, 56}, .view = {280, 340}, .cell = kRowCell, .priority = kTouch.list},
        [this] { return static_cast<int>(list.guids.size()); },
        [this](engine::TableViewCell& cell, int row) { fillRow(cell, row); },
        [this](int row) { selectRow(row); });
    auto* up = addSprite(*this, "arrowup.png", {}, kArrowDepth);
    const float buttonHalf = buttons[BUTTON_EQUIP]->contentSize().height / 2;
    up->setPosition(table->position().x + table->viewSize().width / 2,
                    kDesignPage.height - up->contentSize().height - buttonHalf + kArrowLift);
    auto* down =
        addSprite(*this, "arrowup.png", {up->position().x, 2 * up->contentSize().height}, kArrowDepth);
    down->setFlipY(true);
    // Has to come last: it uses the equip button, the table and both upper panels, which must
    // exist by then.
    updateEquitContent();
    return true;
}

engine::Button* SelectEquitLayer::getBtn(int index) const {
    return index >= 0 && index < static_cast<int>(buttons.size()) ? buttons[static_cast<size_t>(index)]
                                                                  : nullptr;
}

const protocol::Msg_PlayerItemInfo* SelectEquitLayer::pieceOf(int row) const {
    // Callers have to expect null, for a row outside the list as well as for a GUID the player's
    // item list no longer holds.
    if (row < 0 || row >= static_cast<int>(list.guids.size()))
        return nullptr;
    return Player::Instance()->getPlayerItemList()->FindItemByGuid(ItemPacketType::Equipment,
                                                                   list.guids[static_cast<size_t>(row)]);
}

void SelectEquitLayer::fillRow(engine::TableViewCell& cell, int row) {
    const auto* piece = pieceOf(row);
    const BaseItemInfo* item = piece ? ItemInfoManager::Instance()->FindItemInfo(piece->baseId) : nullptr;
    // Without item data the cell stays empty and gets no tagged button, so the selection frame
    // finds nothing to sit on there.
    if (!item)
        return;
    auto* button = addButton(
        cell, "cellback.png", {}, [this, row] { selectRow(row); }, kTouch.button);
    button->setZoomOnTouchDown(false);
    button->setTag(row + kRowTagBase);
    auto* place = addSprite(cell, kIconPlaceFrame, {});
    place->setPosition(place->contentSize().width / 2, kRowMiddle);
    // The button starts 4 inside the icon place, so the two overlap slightly. With the inset of
    // 10, the name begins 6 past the right edge of the place.
    button->setPosition(place->contentSize().width + button->contentSize().width / 2 - kButtonOverlap,
                        kRowMiddle);
    // A long name shrinks to one line on the row's button, within the list, rather than run past them.
    const float nameX = button->position().x - button->contentSize().width / 2 + kNameInset;
    // The name ends 10 before the button's edge or the cell's, whichever comes first, so never
    // beyond x 270 in the 280 wide cell.
    const float nameEnd =
        std::min(button->position().x + button->contentSize().width / 2, kRowCell.width) - kNameInset;
    addTextBox(cell, item->name, {nameX, kRowMiddle}, {nameEnd - nameX, kNameSize * kOneLineShare}, kNameSize,
               engine::HAlign::Left, engine::VAlign::Center, engine::kWhite, kNameDepth)
        ->setAnchor(engine::anchors::kLeft);
    addQualityFrame(*place, item->quality);
    auto* icon = addSprite(cell, itemIconFrame(*item), place->position());
    addLevelBadge(*icon, piece->level, BadgePlace::InsideCorner, 0, kLevelTag);
    // Restores the frame when the table builds the chosen row's cell anew, for example after
    // scrolling.
    if (row == selected)
        frame.moveTo(cell, button->position());
}

void SelectEquitLayer::touchSelectMenuButtonAction(int tag) {
    if (tag == kCloseButtonTag)
        ui::removeUI(UITYPE_SELECT_EQUIP);
    else if (tag == kEquipTag)
        btnClickEquitItem();
}

void SelectEquitLayer::selectRow(int row) {
    selected = row;
    updateEquitContent();
}

void SelectEquitLayer::updateEquitContent() {
    // Row 0 shows the take-off picture only if it is the worn piece; every other row shows the
    // equip picture.
    buttons[BUTTON_EQUIP]->setBackground(selected == 0 && list.wornFirst ? kTakeOffFrame : kEquipFrame);
    setSelectListSpr();
    btnClickShowItemText(selected);
}

void SelectEquitLayer::setSelectListSpr() {
    // Lifted first, so that if the chosen row has no cell at the moment the frame does not remain
    // on the row chosen before.
    frame.lift();
    if (engine::TableViewCell* cell = table->cellAtIndex(selected))
        if (engine::Node* button = cell->childByTag(selected + kRowTagBase))
            frame.moveTo(*cell, button->position());
}

void SelectEquitLayer::btnClickShowItemText(int row) {
    // Cleared before the checks, so missing data leaves empty panels instead of the details of the
    // previous row.
    attributes->removeAllChildren();
    descriptionPanel->removeAllChildren();
    const PlayerHero& heroes = *Player::Instance()->getPlayerHeroList();
    property = heroes.GetHeroProperty(heroId);
    const auto* hero = heroes.FindHeroInfo(heroId);
    const auto* piece = pieceOf(row);
    const BaseItemInfo* item = piece ? ItemInfoManager::Instance()->FindItemInfo(piece->baseId) : nullptr;
    if (!property || !hero || !item)
        return;

    // The labels are kept by line because the change is later placed right behind the total of the
    // same line.
    std::array<VoLabelTTF*, std::size(kLines)> totals{};
    for (size_t line = 0; line < std::size(kLines); ++line) {
        const AttributeLine& shown = kLines[line];
        totals[line] = addLabel(*attributes, formatText("%s%d", uiText(shown.key), (*property).*shown.total),
                                shown.at, FONT_SIZE_24);
        totals[line]->setAnchor(engine::anchors::kBottomLeft);
    }
    const int64_t wornGuid = hero->equipment[static_cast<size_t>(slot)];
    const BaseItemInfo* worn = nullptr;
    int wornLevel = 0;
    // A GUID of 100000 or less leaves worn null and its level 0, so the piece is compared with an
    // empty slot; 100001 and up is looked up as a real item.
    if (wornGuid > kLastEmptyGuid) {
        const auto* wornPiece =
            Player::Instance()->getPlayerItemList()->FindItemByGuid(ItemPacketType::Equipment, wornGuid);
        worn = wornPiece ? ItemInfoManager::Instance()->FindItemInfo(wornPiece->baseId) : nullptr;
        if (!worn)
            return;
        wornLevel = wornPiece->level;
    }
    const ItemValues change = equipChange(*item, piece->level, worn, wornLevel);
    // Attributes the swap leaves alone get no label; the others show the signed change in its
    // colour, 2 behind the total.
    for (size_t line = 0; line < std::size(kLines); ++line)
        if (const int32_t delta = change[kLines[line].attribute]; delta != 0)
            addFollowingLabel(*attributes, *totals[line], signedChange(delta), changeColour(delta),
                              kChangeGap, FONT_SIZE_24);
    const engine::Size panel = descriptionPanel->contentSize();
    // The text box is centred and leaves 10 free at each side and 5 above and below.
    addTextBox(*descriptionPanel, item->text, panel.center(), {panel.width - 20, panel.height - 10},
               FONT_SIZE_24);
}

void SelectEquitLayer::btnClickEquitItem() {
    const auto* piece = pieceOf(selected);
    if (!piece)
        return;
    // The same request goes out whether the button shows equip or take off; only the chosen
    // piece's GUID differs.
    NetEquitItem(slot, heroId, piece->guid);
    // Last on purpose: removing the page may destroy this layer, so nothing here may use its
    // members afterwards.
    ui::removeUI(UITYPE_SELECT_EQUIP);
}

void SelectEquitLayer::OnMsgUpdateResult() {
    const auto* piece = pieceOf(selected);
    engine::TableViewCell* cell = table->cellAtIndex(selected);
    if (!piece || !cell)
        return;
    // The badge hangs on the icon, which is itself a child of the cell, so the search goes one
    // level below the cell's direct children.
    for (const auto& child : cell->children())
        if (auto* level = child->childByTag<VoLabelTTF>(kLevelTag)) {
            // Takes the level freshly from the item list, so the player's data must be updated
            // before this is called. The badge is also made visible, in case it was hidden until
            // now.
            level->setString(fmt::format("+{}", piece->level));
            level->setVisible(true);
        }
    setSelectListSpr();
}
