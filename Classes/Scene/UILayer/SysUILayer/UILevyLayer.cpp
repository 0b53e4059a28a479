/*
 * Builds the levy page and keeps its clock, texts and free levy button in step with the player's
 * user info. The cool-down is held in two places: remaining has the seconds to show, and the
 * LevyCoolingDown flag in Player decides the clock's colour and keeps the button off. updateCDTime
 * takes remaining from the server's times and tick counts it down in between; whichever finds it
 * used up clears the flag and then redraws. The free levy is requested at once, while the paid one
 * first compares its price with the player's money and opens a confirmation box.
 */
#include "Scene/UILayer/SysUILayer/UILevyLayer.h"

#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Net/Senders/Service.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Scene/UILayer/SysUILayer/LevyClock.h"
#include "Widget/UIBuilders.h"
#include "Widget/UISlots.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

namespace {

constexpr engine::Size kUpperPanelSize{662, 244};
constexpr engine::Point kUpperPanelAt{396, 274};
constexpr engine::Size kTextPanelSize{320, 100};
constexpr engine::Point kTextPanelAt{228, 102};
constexpr engine::Point kTextBackAt{524, 245};
constexpr engine::Point kGoldLineAt{62, 75};
// The yield and price lines stand on the dark text back, so they are drawn light.
constexpr engine::Color kGoldLineColour{240, 200, 120};
constexpr engine::Point kMoneyLineAt{62, 26};
constexpr engine::Color kMoneyLineColour{255, 140, 110};
constexpr engine::Point kCaptionAt{112, 123};
constexpr engine::Point kClockBackAt{640, 352};
constexpr engine::Size kClockBox{162, 23};
constexpr engine::Point kClockAt{72, 30};
constexpr engine::Point kPortraitAt{206, 286};
constexpr engine::Point kLeftBackAt{204, 174};
constexpr engine::Point kLeftAt{226, 20};
constexpr engine::Color kLeftColour{10, 80, 125};
constexpr engine::Size kInformationBox{310, 80};
constexpr engine::Point kInformationAt{166, 48};
constexpr engine::Color kInformationColour{217, 188, 138};
constexpr engine::Point kLevyAt{650, 98};
constexpr engine::Point kPaidLevyAt{474, 98};

uint32_t info(UserInfoType id) {
    return Player::Instance()->GetUserInfo(id);
}

bool coolingDown() {
    return info(UserInfoType::LevyCoolingDown) == 1;
}

// Tint and enabled state change together, so a darkened button is also one that takes no press.
void switchLevyButton(engine::Button& button, bool on) {
    button.setColor(on ? engine::kWhite : UILevyLayer::kButtonOff);
    button.setEnabled(on);
}

} // namespace

bool UILevyLayer::init() {
    if (!BaseUILayer::init())
        return false;
    addPageFrame(*this, {.title = "levytitle.png", .closeButton = false});
    // Runs before the clock and the button exist, which the null check on clock in updateCDTime
    // allows for. It has to come before updateLevyInfo, because it may clear the flag from which
    // the button's state is read.
    updateCDTime();
    addPanel(*this, "wood", kUpperPanelSize, kUpperPanelAt);
    VoSpriteCompose* textPanel = addPanel(*this, "opacity", kTextPanelSize, kTextPanelAt);
    engine::Sprite* textBack = addSprite(*this, "qianghuaTextBack.png", kTextBackAt);
    goldLineLabel = addLabel(*textBack, "", kGoldLineAt, FONT_SIZE_24, kGoldLineColour);
    goldLineLabel->setAnchor(engine::anchors::kLeft);
    moneyLineLabel = addLabel(*textBack, "", kMoneyLineAt, FONT_SIZE_24, kMoneyLineColour);
    moneyLineLabel->setAnchor(engine::anchors::kLeft);
    addSprite(*textBack, "levycantitle.png", kCaptionAt);
    engine::Sprite* clockBack = addSprite(*this, "battlepageback.png", kClockBackAt);
    clock = addTextBox(*clockBack, "", kClockAt, kClockBox, FONT_SIZE_18, engine::HAlign::Center);
    addSprite(*this, "playerhelphead.png", kPortraitAt);
    engine::Sprite* leftBack = addSprite(*this, "levysurplus.png", kLeftBackAt);
    leviesLeft = addLabel(*leftBack, "", kLeftAt, FONT_SIZE_28, kLeftColour);
    information = addTextBox(*textPanel, uiText("levyinfo"), kInformationAt, kInformationBox, FONT_SIZE_24,
                             engine::HAlign::Left, engine::VAlign::Top, kInformationColour);
    close = addButton(*this, "btnclose.png", kCloseButtonAt, [this] { touchBackAction(); });
    close->setTag(kCloseButtonTag);
    levy = addButton(*this, "btnbelevy.png", kLevyAt, [this] { touchLevyAction(); });
    paidLevy = addButton(*this, "btnmoneylevy.png", kPaidLevyAt, [this] { touchMoneyLevyAction(); });
    updateLevyInfo();
    // tick returns at once when nothing remains, so without this line a page opened with no
    // cool-down would keep an empty clock.
    clock->setString(levy::clockText(remaining));
    if (coolingDown())
        clock->setColor(kClockAtOpening);
    return true;
}

void UILevyLayer::updateLevyInfo() {
    goldLineLabel->setString(formatText("%s%d%s", uiText("levygold1"),
                                        Player::Instance()->getPlayerBaseInfoEx().collectGold,
                                        uiText("levygold2")));
    moneyLineLabel->setString(formatText("%s%d%s", uiText("levymoney1"),
                                         levy::paidLevyPrice(info(UserInfoType::PaidUses)),
                                         uiText("levymoney2")));
    leviesLeft->setString(fmt::format("{}", info(UserInfoType::LeviesLeft)));
    // Both conditions must hold: two levies left during a cool-down leave the button off, and so
    // does none left with no cool-down.
    switchLevyButton(*levy, info(UserInfoType::LeviesLeft) != 0 && !coolingDown());
}

void UILevyLayer::updateCDTime() {
    const int64_t left =
        levy::secondsLeft(info(UserInfoType::LevyCoolDownEnd), GameMain::Instance()->getServerTime());
    remaining = static_cast<float>(left);
    // While time is left only the number is stored; the next tick writes it to the clock.
    if (left > 0)
        return;
    Player::Instance()->SetUserInfo(UserInfoType::LevyCoolingDown, 0);
    remaining = 0;
    // A cool-down found over when the page is open would otherwise leave the clock and the button as they
    // were, since the countdown no longer runs.
    if (clock)
        showCoolDown();
}

void UILevyLayer::tick(float seconds) {
    if (remaining <= 0)
        return;
    remaining -= seconds;
    // With 0.01 seconds left and a step of 0.03 the result is -0.02, which is put back to 0. The
    // flag is cleared before showCoolDown because that method asks the flag, not remaining; this
    // last call therefore turns the clock white, and later ticks stop at the check above.
    if (remaining <= 0) {
        remaining = 0;
        Player::Instance()->SetUserInfo(UserInfoType::LevyCoolingDown, 0);
    }
    showCoolDown();
}

void UILevyLayer::showCoolDown() {
    clock->setString(levy::clockText(remaining));
    if (coolingDown()) {
        clock->setColor(kClockRunning);
        switchLevyButton(*levy, false);
        return;
    }
    clock->setColor(engine::kWhite);
    // With no levy left the button is not touched here and stays off as updateLevyInfo set it.
    if (info(UserInfoType::LeviesLeft) != 0)
        switchLevyButton(*levy, true);
}

void UILevyLayer::touchLevyAction() {
    NetCollect(protocol::ClientEventType::Ordinary);
}

void UILevyLayer::touchMoneyLevyAction() {
    const int64_t price = levy::paidLevyPrice(info(UserInfoType::PaidUses));
    // Only a price above the money is refused: 20 against 20 goes on to the confirmation box. No
    // request is sent from this method itself.
    if (price > Player::Instance()->getPlayerBaseInfo().money)
        return showMessage(MSGBOX_NO_MONEY, parent());
    ui::addMsgLayer(MSGBOX_CONFIRM_COLLECT, parent(), textOf("levymoney", price));
}

void UILevyLayer::touchBackAction() {
    ui::removeUI(UITYPE_LEVY);
}
