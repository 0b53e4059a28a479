/*
 * Shows the player's pending gifts as a row of cards, with the text of the chosen one and a button
 * that asks the server for it. The page stores the choice as an index and reads the gift ids from
 * the player each time, so there is no copy to keep in step. A tap on a card moves the marker and
 * changes the text; the receive button sends a request and leaves the list alone.
 * OnMsgUpdateResult then brings the page in line with the player's gifts.
 */
#include "Scene/UILayer/OtherLayer/UIGiftBagLayer.h"

#include "Config/ItemInfoManager.h"
#include "Config/TextFormat.h"
#include "Game/Player/Player.h"
#include "Net/Senders/Mission.h"
#include "Scene/UILayer/SysUILayer/SysRightUpInfo.h"
#include "Widget/UIBuilders.h"
#include "Widget/UIManager.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

namespace {

constexpr engine::Size kTextPanelSize{472, 158};
constexpr engine::Point kTextPanelAt{307, 132};
constexpr engine::Size kListPanelSize{662, 184};
constexpr engine::Point kListPanelAt{396, 304};
constexpr engine::Point kCloseAt{754, 396};
constexpr engine::Point kReceiveAt{640, 102};
constexpr engine::Point kLeftArrowAt{94, 300};
constexpr engine::Point kRightArrowAt{696, 300};
constexpr engine::Point kListOrigin{116, 208};
constexpr engine::Size kListSize{560, 190};
constexpr engine::Size kGiftCell{140, 190};
constexpr engine::Point kTextOrigin{76, 54};
constexpr engine::Size kTextBox{460, 160};

// Card tags are the row plus this base: the third card, row 2, has tag 102, and the tap handler
// subtracts 100 to get row 2 back.
constexpr int kRowTagBase = 100;
constexpr engine::Point kCardAt{70, 95};
constexpr engine::Point kIconAt{70, 130};
constexpr engine::Size kCaptionBox{106, 30};
constexpr engine::Point kNameAt{70, 56};
constexpr engine::Point kCountAt{70, 30};
constexpr std::string_view kOneGift = "x 1";
// The chosen gift's frame lies over its card's back and under its icon and words.
constexpr int kMarkerDepth = 1;
constexpr int kContentDepth = 2;

} // namespace

bool UIGiftBagLayer::init() {
    if (!BaseUILayer::init())
        return false;
    addPageFrame(*this, {.title = "jn.png", .closeButton = false});
    addPanel(*this, "opacity", kTextPanelSize, kTextPanelAt);
    addPanel(*this, "wood", kListPanelSize, kListPanelAt);
    engine::Button* close =
        addButton(*this, "btnclose.png", kCloseAt, [this] { touchSelectMenuButtonAction(); });
    close->setAnchor(engine::anchors::kBottom);
    close->setTag(kCloseButtonTag);
    ShowGiftBagList();
    return true;
}

void UIGiftBagLayer::ShowGiftBagList() {
    list = addList(
        *this, {.origin = kListOrigin, .view = kListSize, .cell = kGiftCell, .horizontal = true},
        [] { return static_cast<int>(Player::Instance()->getPendingGifts().size()); },
        [this](engine::TableViewCell& cell, int row) { fillGift(cell, row); });
    list->setMarker(engine::Sprite::create("cardiconback_1.png"), kGiftCell.center(), kMarkerDepth);
    list->select(selected);
    receive = addButton(*this, "btnreceive.png", kReceiveAt, [this] { touchClickGetButton(); });
    addListArrows(*this, "arrowright.png", kLeftArrowAt, kRightArrowAt);
    text = addTextBox(*this, "", kTextOrigin, kTextBox, FONT_SIZE_24);
    text->setAnchor(engine::anchors::kBottomLeft);
    // Has to come after the text box is made, since it writes into it.
    setIndexShowText();
}

void UIGiftBagLayer::fillGift(engine::Node& cell, int row) {
    engine::Button* card = addButton(cell, "cardiconback_0.png", kCardAt,
                                     [this, row] { touchSelectItemButtonAction(row + kRowTagBase); });
    // The icon and words are children of the cell, not of the card, so they would not grow with a
    // zooming card.
    card->setZoomOnTouchDown(false);
    card->setTag(row + kRowTagBase);
    // The card is already in place here, so a gift without a table row still shows a card that can
    // be chosen, without icon or words.
    const BaseItemInfo* item = ItemInfoManager::Instance()->FindItemInfo(giftAt(row));
    if (!item)
        return;
    addSprite(cell, item->icon + ".png", kIconAt, kContentDepth);
    addTextBox(cell, item->name, kNameAt, kCaptionBox, FONT_SIZE_24, engine::HAlign::Center,
               engine::VAlign::Center, engine::kWhite, kContentDepth);
    addTextBox(cell, kOneGift, kCountAt, kCaptionBox, FONT_SIZE_24, engine::HAlign::Center,
               engine::VAlign::Center, engine::kWhite, kContentDepth);
}

// Gives 0 for a row outside the list, which includes row 0 when no gift is pending. Both callers
// cope with a lookup that finds no item.
int32_t UIGiftBagLayer::giftAt(int row) const {
    const std::vector<int32_t>& gifts = Player::Instance()->getPendingGifts();
    return row >= 0 && row < static_cast<int>(gifts.size()) ? gifts[static_cast<size_t>(row)] : 0;
}

void UIGiftBagLayer::OnMsgUpdateResult() {
    // After a change the old index could point at another gift or past the end, so the choice
    // returns to the first row before the list and text are refreshed.
    selected = 0;
    list->select(selected);
    list->reload();
    setIndexShowText();
}

void UIGiftBagLayer::touchSelectItemButtonAction(int tag) {
    if (tag == selected + kRowTagBase)
        return;
    selected = tag - kRowTagBase;
    list->select(selected);
    setIndexShowText();
}

void UIGiftBagLayer::setIndexShowText() {
    // Cleared first, so the previous gift's text does not stay when the lookup finds no item.
    text->setString("");
    // The table text is passed as an argument, not as the format, so a percent sign in it is not
    // read as a placeholder.
    if (const BaseItemInfo* item = ItemInfoManager::Instance()->FindItemInfo(giftAt(selected)))
        text->setString(formatText("%s", item->text));
}

void UIGiftBagLayer::touchClickGetButton() {
    const std::vector<int32_t>& gifts = Player::Instance()->getPendingGifts();
    // Tests the range itself instead of using giftAt, so an empty list sends nothing rather than a
    // request for id 0.
    if (selected >= 0 && selected < static_cast<int>(gifts.size()))
        NetGetGift(gifts[static_cast<size_t>(selected)]);
}

void UIGiftBagLayer::touchSelectMenuButtonAction() {
    UIManager& ui = *UIManager::Instance();
    if (auto* buttons = ui.layer<SysRightUpInfo>(UITYPE_SYS_RIGHT_UP))
        buttons->setGiftBagIsEnable();
    // Comes last because removal may end this page's life; no member should be used after it.
    ui.removeUI(UITYPE_GIFT_BAG);
}
