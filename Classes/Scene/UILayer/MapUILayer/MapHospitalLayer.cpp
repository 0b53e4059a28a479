/*
 * Sells move points in two ways: an ordinary cure for gold, sent straight to the server, and a
 * paid one for money, which goes through a confirmation first. init builds the page from the
 * player's figures, and UpdataMsg rewrites the two labels that a cure changes. Both cure buttons
 * refuse once the move points reach kFullMovePoints, but only the ordinary one looks at the cures
 * left.
 */
#include "Scene/UILayer/MapUILayer/MapHospitalLayer.h"

#include "Game/Player/Player.h"
#include "Net/Senders/Service.h"
#include "Scene/UILayer/Common/ModalFrame.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Widget/UISlots.h"
#include "Widget/VoLabelTTF.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

namespace {

constexpr engine::Color kOfferColour{255, 118, 1};
constexpr float kPlateScale = 1.2f;

uint32_t movePointsNow() {
    return Player::Instance()->GetUserInfo(UserInfoType::MovePoints);
}

/// Cures used, over cures used and left.
std::string cureCountLine() {
    // The second figure is the total, not the remainder: 2 used and 3 left read "2/5".
    const Player& player = *Player::Instance();
    const uint32_t used = player.GetUserInfo(UserInfoType::HospitalUsed);
    return fmt::format("{}/{}", used, used + player.GetUserInfo(UserInfoType::HospitalLeft));
}

} // namespace

bool MapHospitalLayer::init() {
    if (!BaseUILayer::init())
        return false;
    // The frame's own close button is turned off because the page adds one below that runs
    // touchBackAction.
    addModalFrame(*this, {.title = "hospitaltitle.png", .closeButton = false});
    // Brings the hero list's hospital entries up to date; touchYesAction later takes the first of
    // them as its patient.
    Player::Instance()->getPlayerHeroList()->updateHospitalList();

    auto* glass = addPanel(*this, "opacity", {326, 98}, {228, 100});
    auto* wood = addPanel(*this, "wood", {662, 244}, {396, 274});
    auto* doctor = addSprite(*wood, "yisheng.png", fraction(*wood, 0.25f, 0.55f));
    // Placed by fractions of the doctor picture, as its child, so the number stays on its spot in
    // the picture. UpdataMsg rewrites it later.
    movePoints = addLabel(*doctor, fmt::format("{}", movePointsNow()), fraction(*doctor, 0.63f, 0.105f));
    addTextBox(*glass, uiText("yigongchujieshuo"), {14, 35}, {310, 60})->setAnchor(engine::anchors::kLeft);
    addSprite(*wood, "goldicon.png", fraction(*wood, 0.61f, 0.55f));
    auto* pricePlate = addSprite(*wood, "textBack.png", fraction(*wood, 0.75f, 0.55f));
    pricePlate->setScale(kPlateScale);
    goldPrice = addLabel(*pricePlate, fmt::format("{}", Player::Instance()->GetMobilePointConsumeGold()),
                         {4, 3}, FONT_SIZE_18);
    goldPrice->setAnchor(engine::anchors::kBottomLeft);
    addLabel(*wood, textOf("meicihuifutili", kMovePointsPerCure), fraction(*wood, 0.51f, 0.25f), FONT_SIZE_26,
             kOfferColour)
        ->setAnchor(engine::anchors::kLeft);
    addSprite(*wood, "textBack.png", {575, 205})->setScale(kPlateScale);
    auto* times = addSprite(*wood, "cishu.png", {550, 205});
    // Starts 8 to the right of the icon and at half its height; the left anchor set below makes
    // that x the text's left edge, so a longer count grows to the right.
    cureCount =
        addLabel(*times, cureCountLine(), {times->contentSize().width + 8, times->contentSize().height / 2});
    cureCount->setAnchor(engine::anchors::kLeft);

    addButton(*this, "btn_ybhf.png", {482, 100}, [this] { touchMoneyAction(); });
    addButton(*this, "btn_hf.png", {654, 100}, [this] { touchYesAction(); });
    addButton(*this, "btnclose.png", kCloseButtonAt, [this] { touchBackAction(); })->setTag(kCloseButtonTag);
    return true;
}

// The checks run in a fixed order and the first that fails picks the message: no cures left, then
// enough move points, then too little gold. The messages go to the parent and not to this page.
// Gold equal to the price passes.
void MapHospitalLayer::touchYesAction() {
    const Player& player = *Player::Instance();
    if (player.GetUserInfo(UserInfoType::HospitalLeft) == 0)
        return showHover(uiText("popCountOut"), parent());
    if (movePointsNow() >= kFullMovePoints)
        return showHover(uiText("wanjiayidongman"), parent());
    if (player.getPlayerBaseInfo().gold < player.GetMobilePointConsumeGold())
        return showMessage(MSGBOX_NO_GOLD, parent());
    // The request names one hero, the first in the hospital list that init refreshed.
    const int32_t firstPatient = Player::Instance()->getPlayerHeroList()->FindHospitalForIndex(0);
    NetCureHero(protocol::ClientEventType::Ordinary, firstPatient);
}

void MapHospitalLayer::touchMoneyAction() {
    // The price is the paid counter plus one: a counter of 0 costs 1, and one of 3 costs 4. The
    // counter is widened to 64 bits before the addition, so its largest 32-bit value cannot wrap
    // round to 0.
    const int64_t price = int64_t{Player::Instance()->GetUserInfo(UserInfoType::HospitalPaid)} + 1;
    if (movePointsNow() >= kFullMovePoints)
        return showHover(uiText("wanjiayidongman"), parent());
    // Nothing is sent from here. askToPay receives the price, the money at hand, the message for a
    // shortfall and the type of the confirmation, and the same price is written into the question.
    askToPay(*parent(), {.price = price,
                         .have = Player::Instance()->getPlayerBaseInfo().money,
                         .shortfall = MSGBOX_NO_MONEY,
                         .confirmType = MSGBOX_CONFIRM_CURE,
                         .question = textOf("yigongmoney", price)});
}

void MapHospitalLayer::touchBackAction() {
    ui::removeUI(UITYPE_HOSPITAL);
}

// Writes through labels that init creates, so it may run only after init has succeeded.
void MapHospitalLayer::UpdataMsg() {
    cureCount->setString(cureCountLine());
    movePoints->setString(fmt::format("{}", movePointsNow()));
}
