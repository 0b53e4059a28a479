/*
 * Offers an exchange of money for gold, one or ten at a press, and shows how many are left today
 * with the cost and yield of each choice. The price row is looked up by the player's level at
 * every use, and the counts come from the player's user info, so the layer keeps no figures of its
 * own. A press checks the allowance and then the money, and ends in a confirmation box; the
 * exchange itself is not made here.
 */
#include "Scene/UILayer/OtherLayer/UIZhaoCaiLayer.h"

#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Config/ZhaocaiInfoManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Widget/UIBuilders.h"
#include "Widget/UIManager.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace {

constexpr engine::Size kPanelSize{662, 344};
constexpr engine::Point kPanelAt{396, 224};
constexpr engine::Point kPictureAt{400, 350};
constexpr engine::Point kTimesLeftAt{370, 290};
constexpr float kTimesLeftBackScale = 1.4f;
constexpr engine::Point kOnceAt{200, 220};
constexpr engine::Point kTenTimesAt{570, 220};
/// The marks stand this far below the taller button's lower edge, the prices 30 lower still.
constexpr float kMarkGap = 10;
constexpr float kPriceDrop = 30;
constexpr engine::Color kMarkColour = engine::kYellow;
constexpr engine::Color kGreyedColour{200, 200, 200};

// Callers must test the result: a level without a row gives null, and the figures are then 0 or
// left undrawn.
const ZhaocaiInfo* priceRow() {
    return ZhaocaiInfoManager::Instance()->FindZhaocaiInfo(Player::Instance()->getPlayerBaseInfo().level);
}

uint32_t exchangesLeft() {
    return Player::Instance()->GetUserInfo(UserInfoType::ExchangesLeft);
}

void switchButton(engine::Button& button, bool on) {
    button.setEnabled(on);
    button.setColor(on ? engine::kWhite : kGreyedColour);
}

} // namespace

bool UIZhaoCaiLayer::init() {
    if (!BaseUILayer::init())
        return false;
    addPageFrame(*this, {.title = "zc.png", .closeButton = false});
    addPanel(*this, "wood", kPanelSize, kPanelAt);
    addButton(*this, "btnclose.png", kCloseButtonAt, [this] { touchBackAction(); })->setTag(kCloseButtonTag);
    addSprite(*this, "zt.png", kPictureAt);
    addSprite(*this, "battlenameback.png", kTimesLeftAt)->setScale(kTimesLeftBackScale);
    timesLeft = addLabel(*this, "123", kTimesLeftAt, FONT_SIZE_24);
    once = addButton(*this, "btn_jb1.png", kOnceAt, [this] { touchZhaoCaiAction(kOnce); });
    once->setTag(kOnce);
    tenTimes = addButton(*this, "btn_jb2.png", kTenTimesAt, [this] { touchZhaoCaiAction(kTenTimes); });
    tenTimes->setTag(kTenTimes);
    // Both buttons must exist by now, since they are switched through the stored pointers.
    setButtonEnable();

    // Half the taller button plus the gap, so both columns line up whatever the pictures measure.
    // Heights of 80 and 100 give 50 + 10 = 60, which puts the marks at y 220 - 60 = 160 and the
    // prices at 130.
    const float drop = std::max(once->contentSize().height, tenTimes->contentSize().height) / 2 + kMarkGap;
    addLabel(*this, "* 1 ", {kOnceAt.x, kOnceAt.y - drop}, FONT_SIZE_18, kMarkColour);
    oncePrice = addLabel(*this, "1 ci", {kOnceAt.x, kOnceAt.y - drop - kPriceDrop}, FONT_SIZE_24);
    addLabel(*this, "* 10 ", {kTenTimesAt.x, kOnceAt.y - drop}, FONT_SIZE_18, kMarkColour);
    tenTimesPrice =
        addLabel(*this, "10 ci", {kTenTimesAt.x, kTenTimesAt.y - drop - kPriceDrop}, FONT_SIZE_24);
    // Replaces the starting texts of the labels made above, so it has to come after the last of
    // them.
    setLabelTime();
    return true;
}

void UIZhaoCaiLayer::OnMsgUpdateResult() {
    setLabelTime();
}

int64_t UIZhaoCaiLayer::GetMoney(int count) const {
    const ZhaocaiInfo* row = priceRow();
    if (!row || (count != kOnce && count != kTenTimes))
        return 0;
    // The cost depends on where in the day's run the exchanges fall. With 3 made today and a count
    // of 10, the row is asked for 10 exchanges starting after those 3.
    const auto madeToday = static_cast<int>(Player::Instance()->GetUserInfo(UserInfoType::ExchangesMade));
    return row->costOfExchanges(madeToday, count);
}

int64_t UIZhaoCaiLayer::GetGold(int count) const {
    const ZhaocaiInfo* row = priceRow();
    if (!row || (count != kOnce && count != kTenTimes))
        return 0;
    // Unlike the cost, the yield is flat: 500 gold an exchange gives 5000 for ten. It is widened
    // first so that the product is made in 64 bits.
    return static_cast<int64_t>(row->goldPerExchange) * count;
}

// With 0 left both buttons are off, with 1 to 9 only the single exchange is on, and from 10 both
// are.
void UIZhaoCaiLayer::setButtonEnable() {
    const uint32_t left = exchangesLeft();
    switchButton(*once, left > 0);
    switchButton(*tenTimes, left >= static_cast<uint32_t>(kTenTimes));
}

void UIZhaoCaiLayer::setLabelTime() {
    timesLeft->setString(formatText("%s%d", uiText("shengyutime"), exchangesLeft()));
    // Without a price row the two price labels keep the text they had; the number left is still
    // updated.
    if (!priceRow())
        return;
    const std::string prices = uiText("zhaocaiduihuan");
    oncePrice->setString(formatText(prices, GetMoney(kOnce), GetGold(kOnce)));
    tenTimesPrice->setString(formatText(prices, GetMoney(kTenTimes), GetGold(kTenTimes)));
}

// The allowance is tested again at the press, whatever state the button is in. Money equal to the
// cost is enough to go on.
void UIZhaoCaiLayer::touchZhaoCaiAction(int count) {
    UIManager& ui = *UIManager::Instance();
    if (exchangesLeft() < static_cast<uint32_t>(count))
        return ui.addMsgLayer(MSGBOX_HOVER_TEXT, engine::Director::shared().runningScene(),
                              uiText("zhaocaiover"));
    // The confirmation box receives only text, so the count is passed on through GameData and must
    // be stored before the box opens.
    GameData::Instance()->fortuneValue = count;
    if (Player::Instance()->getPlayerBaseInfo().money < GetMoney(count))
        return ui.addMsgLayer(MSGBOX_NO_MONEY, parent());
    ui.addMsgLayer(MSGBOX_CONFIRM_ZHAOCAI_BUY, parent(),
                   formatText(uiText("zhaocaimoney"), GetMoney(count), count));
}

void UIZhaoCaiLayer::touchBackAction() {
    UIManager::Instance()->removeUI(UITYPE_ZHAOCAI);
}
