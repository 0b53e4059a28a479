/*
 * Draws the lottery board and closes it again. init lays out the background, the buttons and then
 * the ring, asking prizeSlotAt for each slot's centre. The button taps all arrive in
 * touchSelectMenuButtonAction, told apart by tag.
 */
#include "Scene/UILayer/MapUILayer/GamblingLayer.h"

#include "Game/Rules/DesignSize.h"
#include "Scene/UILayer/Common/ModalFrame.h"
#include "Widget/UISlots.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

namespace {

constexpr TouchLevels kTouch{-11, -12, -13};
constexpr int kColumns = 6;
constexpr int kLastColumn = kColumns - 1;
constexpr int kSideSlots = 2;
/// Space between the slots across and up.
constexpr float kColumnGap = 30;
constexpr float kRowGap = 3;
/// The ring keeps this far from the top edge.
constexpr float kTopMargin = 5;
/// The bottom row lies this many row steps under the top edge's line.
constexpr double kBottomRowSteps = 3.5;
constexpr engine::Point kHighlightOffset{0, 70};

// widthShare is the button's x as a part of the page width: 0.125 of a page 800 wide is x 100.
struct ButtonPlace {
    const char* frame;
    float widthShare;
    int tag;
};
constexpr ButtonPlace kButtons[] = {
    {"btnback.png", 0.125f, kCloseButtonTag},
    {"btnselect.png", 0.875f, GamblingLayer::kSelectTag},
    {"btnrmblottery.png", 0.625f, GamblingLayer::kPaidLotteryTag},
};

} // namespace

engine::Point GamblingLayer::prizeSlotAt(int slot, engine::Size size, engine::Size page) {
    const float step = size.width + kColumnGap;
    const float rowStep = size.height + kRowGap;
    // Six slots lie five steps apart from first to last, so this centres the row: slots 100 wide
    // on a page of 800 give a step of 130 and a left of 75.
    const float left = (page.width - kLastColumn * step) / 2;
    const float top = page.height - kTopMargin - size.height / 2;
    const int topRowEnd = kColumns;
    const int rightEnd = topRowEnd + kSideSlots;
    const int bottomEnd = rightEnd + kColumns;
    if (slot < topRowEnd)
        return {left + static_cast<float>(slot) * step, top};
    // Slot 5 is the corner above, so slots 6 and 7 hang one and two row steps below it.
    if (slot < rightEnd)
        return {left + kLastColumn * step, top - static_cast<float>(slot - kLastColumn) * rowStep};
    if (slot < bottomEnd) {
        // Counted from the margin line, not from the top row's centres: slots 100 high give a row
        // step of 103 and a bottom row 360.5 below that line.
        const auto bottom =
            static_cast<float>(static_cast<double>(page.height - kTopMargin) - kBottomRowSteps * rowStep);
        // Runs from right to left: slot 8 gives column 5 and slot 13 gives column 0.
        return {left + static_cast<float>(bottomEnd - 1 - slot) * step, bottom};
    }
    // Climbs back to the start: slot 14 is two row steps below the corner, slot 15 one.
    return {left, top - static_cast<float>(kPrizeSlots - slot) * rowStep};
}

bool GamblingLayer::init() {
    if (!BaseUILayer::init())
        return false;
    setContentSize(kDesignPage);
    setLayerLocation(LOCATION_CENTER);
    setLayerBlackBack();
    setTouchShield(kTouch.page);

    addSprite(*this, "lotteryback.png", kDesignPage.center());
    for (const ButtonPlace& place : kButtons) {
        auto* button = addButton(
            *this, place.frame, {}, [this, tag = place.tag] { touchSelectMenuButtonAction(tag); },
            kTouch.button);
        // The button's height comes from its picture, so it is placed after it is made; half that
        // height rests it on the page's bottom edge.
        button->setPosition(kDesignPage.width * place.widthShare, button->contentSize().height / 2);
        button->setTag(place.tag);
    }
    for (int slot = 0; slot < kPrizeSlots; ++slot) {
        auto* prize = addSprite(*this, "prize_1.png", {});
        prize->setPosition(prizeSlotAt(slot, prize->contentSize(), kDesignPage));
        prize->setTag(kFirstSlotTag + slot);
    }
    addSprite(*this, "prize_2.png", kDesignPage.center() + kHighlightOffset);
    upContentdate();
    return true;
}

void GamblingLayer::touchSelectMenuButtonAction(int tag) {
    if (tag == kCloseButtonTag)
        ui::removeUI(UITYPE_GAMBLING);
}
