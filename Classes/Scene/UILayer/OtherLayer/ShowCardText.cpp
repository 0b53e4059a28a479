/*
 * Builds a pop-up for one card, whose item id is read from the shared game data when the page is
 * made. The picture and table row are checked first, then the frame, back button, picture panel
 * and text strip are laid out once. After that the back button's tag leads to the page's removal.
 */
#include "Scene/UILayer/OtherLayer/ShowCardText.h"

#include "Config/CardInfoManager.h"
#include "Game/GameData.h"
#include "Widget/UIBuilders.h"
#include "Widget/UISlots.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

namespace {

constexpr engine::Point kBackAt{752, 424};
constexpr engine::Size kPanelSize{660, 330};
constexpr engine::Point kPanelAt{396, 224};
constexpr float kPictureLift = 4;
constexpr engine::Size kStripSize{620, 110};
constexpr engine::Point kStripAt{396, 320};
constexpr float kSmallCardInset = 10;
constexpr engine::Size kTextBox{500, 100};
/// The description starts this far right of the small card's middle.
constexpr float kTextGap = 60;

} // namespace

bool ShowCardText::init() {
    if (!BaseUILayer::init())
        return false;
    // The remainder turns an item id into a card number: 3 * kItemIdsPerCard + 7 gives card 7.
    const int card = GameData::Instance()->cardTextId % CardInfo::kItemIdsPerCard;
    auto picture = engine::Sprite::fromFile(fmt::format("cardtext/card_{}.png", card));
    const CardInfo* row = CardInfoManager::Instance()->FindCardInfo(card);
    // Checked before anything is added to the page, so a failure leaves no half-built layout.
    if (!picture->frame() || !row)
        return false;

    addPageFrame(*this, {.touch = kPopupTouch, .closeButton = false});
    back = addButton(
        *this, "btnback.png", kBackAt, [this] { touchSelectMenuButtonAction(kCloseButtonTag); },
        kPopupTouch.button, 1);
    back->setTag(kCloseButtonTag);
    VoSpriteCompose* panel = addPanel(*this, "wood", kPanelSize, kPanelAt);
    picture->setPosition(panel->contentSize().width / 2, picture->contentSize().height / 2 + kPictureLift);
    panel->addChild(picture);

    VoSpriteCompose* strip = addPanel(*this, "opacity", kStripSize, kStripAt);
    engine::Sprite* small = addSprite(*strip, fmt::format("card_{}.png", card), {});
    // For a card 80 wide the middle lands at x 50 and the right edge at 90; the left-anchored text
    // below then starts at 100.
    small->setPosition(small->contentSize().width / 2 + kSmallCardInset, strip->contentSize().height / 2);
    addTextBox(*strip, row->description, {small->contentSize().width / 2 + kTextGap, small->position().y},
               kTextBox, FONT_SIZE_24, engine::HAlign::Left, engine::VAlign::Center)
        ->setAnchor(engine::anchors::kLeft);
    return true;
}

void ShowCardText::touchSelectMenuButtonAction(int tag) {
    if (tag == kCloseButtonTag)
        ui::removeUI(UITYPE_CARD_TEXT);
}
