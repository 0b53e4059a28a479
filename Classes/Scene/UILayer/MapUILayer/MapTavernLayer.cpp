/*
 * Runs the tavern dialog, whose drinking and recruiting pages are rebuilt in one content layer on
 * each selection. A tap on play checks the chosen payment and sends the request; OnMsgUpdateResult
 * stores the reply and starts the bouts. The bouts then chain through engine actions:
 * showDuiJiuAnimation picks the hands, showJieGuoAnimation sorts the result, and setPingJu replays
 * a draw while setNpcYinZhang stamps a seal and goes on or stops. lastReply and boutNow carry the
 * state between these steps, and the buttons stay disabled until setDuiJiuActionOverCallBack.
 */
#include "Scene/UILayer/MapUILayer/MapTavernLayer.h"

#include "Config/HeroInfoManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Game/Rules/DesignSize.h"
#include "Net/Senders/Hero.h"
#include "Scene/UILayer/Common/ModalFrame.h"
#include "Scene/UILayer/Common/PageHooks.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Widget/UISlots.h"
#include "Widget/VoLabelTTF.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

namespace {

constexpr engine::Color kInvisible{0, 255, 255, 0};
constexpr engine::Color kGreyed{200, 200, 200};
constexpr int kFrameDepth = 5;
constexpr int kOptionDepth = 2;
constexpr engine::Size kPriceRoom{86, 30};
/// What the name plate's pointed ends take from its width.
constexpr float kNamePlateEnds = 16;
constexpr int kMarkDepth = 5;
constexpr int kPortraitFrameDepth = 10;
constexpr int kNameDepth = 4;
constexpr int kNameBackDepth = 2;
constexpr engine::Point kNameBackScale{0.84f, 0.6f};
constexpr float kCupSeconds = 0.1f;
constexpr unsigned kFreeShakes = 3;
constexpr int kHands = 3;
/// Three draws in ten are shown as a draw before a free bout's result.
constexpr int kDrawOutOf = 10;
constexpr int kDrawsBelow = 3;
constexpr int kPercent = 100;
constexpr float kDrawShownSeconds = 1.2f;
constexpr float kSealStartScale = 5;
constexpr engine::Point kDrawMarkerLift{0, 50};
constexpr engine::Size kDigit{20, 30};
// Bouts are counted from 0, so this is the third and last; a win here ends the game instead of
// calling another opponent.
constexpr int kLastBout = 2;

/// The opponent's hand when the player wins and when the player loses, by the player's hand.
constexpr std::array<int, kHands> kWinningReply{1, 2, 0};
// Hand h beats hand (h + 1) % 3. If the player shows 0, the opponent shows 1 to lose and 2 to win.
constexpr std::array<int, kHands> kLosingReply{2, 0, 1};

// What the animation shows, which is not the reply's own coding: a draw is made up on this side
// and has no counterpart in kOutcomeWon.
enum BoutResult : int { DRAWN = 0, WON = 1, LOST = 2 };
// The reply's value for a won bout. In a free game any other value is shown as a loss.
constexpr uint8_t kOutcomeWon = 1;

struct SealTimes {
    float wait, grow, hold, next;
};
constexpr SealTimes kFreeTimes{1.2f, 1.0f, 0.2f, 0.5f};
constexpr SealTimes kPaidTimes{0.1f, 0.02f, 0.1f, 0.1f};

std::string handFrame(int hand) {
    return fmt::format("duijiu{}.png", hand);
}

// Goes through the three hands as 0, 1, 2 or, backwards, as 2, 1, 0, so the two cups do not shake
// in step. A frame that cannot be found is skipped, which shortens the animation.
engine::Ref<engine::Animation> cupAnimation(bool backwards) {
    std::vector<engine::Ref<engine::SpriteFrame>> frames;
    for (int hand = 0; hand < kHands; ++hand)
        if (auto frame =
                engine::SpriteFrames::shared().frame(handFrame(backwards ? kHands - 1 - hand : hand)))
            frames.push_back(std::move(frame));
    return engine::Animation::create(std::move(frames), kCupSeconds, 1, true);
}

// Gives the text key for a gain of this colour. A value outside the three falls through the switch
// to the blue text.
const char* renownText(RenownColour colour) {
    switch (colour) {
    case RenownColour::Blue: return "getLanWeiwang";
    case RenownColour::Purple: return "getZiseWeiWang";
    case RenownColour::Gold: return "getJinWeiWang";
    }
    return "getLanWeiwang";
}

/// A frame of the player or the opponent: the figure, the name over its plate.
struct FigureFrame {
    engine::Sprite* frame;
    engine::Sprite* figure;
    VoLabelTTF* name;
};
FigureFrame addFigureFrame(engine::Node& parent, engine::Point at, std::string_view figure,
                           std::string_view name) {
    FigureFrame made{};
    made.frame = addSprite(parent, "k2.png", at, kPortraitFrameDepth);
    const engine::Size size = made.frame->contentSize();
    made.figure = addSprite(*made.frame, figure, {size.width / 2, size.height / 2 + 24}, kPortraitFrameDepth);
    engine::Sprite* back = addSprite(*made.frame, "infobackup.png", {size.width / 2, 24}, kNameBackDepth);
    back->setScale(kNameBackScale.x, kNameBackScale.y);
    // A long name shrinks to one line on its plate, as the plate is drawn, rather than run over the frame.
    const engine::Size plate{back->contentSize().width * kNameBackScale.x - kNamePlateEnds,
                             back->contentSize().height * kNameBackScale.y};
    // The plate's size is worked out from its scale factors, since contentSize here is the
    // unscaled size: 200 wide gives 200 * 0.84 - 16 = 152 for the name. The text is a sibling of
    // the plate, not a child, so it is not squeezed by that scale.
    made.name = addTextBox(*made.frame, name, back->position(), plate, FONT_SIZE_24, engine::HAlign::Center,
                           engine::VAlign::Center, engine::kWhite, kNameDepth);
    return made;
}

} // namespace

bool MapTavernLayer::init() {
    if (!BaseUILayer::init())
        return false;
    pay = PAY_FREE;
    selected = 0;
    boutNow = 0;
    addModalFrame(*this, {.closeButton = false});
    // The close button and the tabs hang on the layer itself and not on content, so they outlive
    // the page changes.
    closeButton = addButton(
        *this, "btnclose.png", kCloseButtonAt, [this] { touchSelectMenuButtonAction(kCloseButtonTag); },
        kPageTouch.button, kFrameDepth);
    closeButton->setTag(kCloseButtonTag);
    // The tab index is added to kDrinkingTabTag, so the recruiting tag has to be the next number
    // for the dispatch to find it.
    tabs = addTabRow(*this,
                     {{"btn_dj2.png", "btn_dj1.png", {140, 420}}, {"btn_zm2.png", "btn_zm1.png", {280, 420}}},
                     [this](int tab) { touchSelectMenuButtonAction(kDrinkingTabTag + tab); });
    for (int tab = 0; tab < tabs.size(); ++tab)
        tabs.button(tab)->setAnchor(engine::anchors::kBottom);
    content = addColorLayer(*this, kInvisible, {0, 0}, kDesignPage, kFrameDepth);
    // Both animations are made once and reused by every bout.
    shake = cupAnimation(false);
    shakeBack = cupAnimation(true);
    // Comes last because it empties content and marks a tab, so both must already exist.
    selectPageType(PAGE_DRINKING);
    return true;
}

void MapTavernLayer::touchSelectMenuButtonAction(int tag) {
    switch (tag) {
    case kCloseButtonTag: ui::removeUI(UITYPE_TAVERN); return;
    case kDrinkingTabTag: selectPageType(PAGE_DRINKING); return;
    case kRecruitingTabTag: selectPageType(PAGE_RECRUITING); return;
    default: return;
    }
}

// Rebuilds the page even when it is already the current one, which OnMsgUpdateResult uses to
// refresh the recruiting list. page is set first because OnMsgUpdateFreeTime, called while the
// drinking page is being built, tests it. pay is not reset, so the chosen payment survives a
// change of tab.
void MapTavernLayer::selectPageType(int32_t type) {
    page = type;
    selected = 0;
    recruitFrame.lift();
    content->removeAllChildren();
    // These pointers referred to children of the content just emptied. They are nulled before the
    // new page is built, so that methods such as setGoldvMoney, setBtnEnable and
    // OnMsgUpdateFreeTime can tell what the present page has.
    opponentSlots = {};
    opponent = {};
    leftCup = rightCup = nullptr;
    options = {};
    freePlays = nullptr;
    moneyMark = goldMark = nullptr;
    goldPrice = moneyPrice = nullptr;
    drawMarker = nullptr;
    recruitTable = nullptr;
    renownLabels = {};
    if (type == PAGE_DRINKING)
        showDuiJiuPage();
    else if (type == PAGE_RECRUITING)
        showZhaoMuPage();
    // Any type other than recruiting marks the drinking tab.
    tabs.select(type == PAGE_RECRUITING ? PAGE_RECRUITING : PAGE_DRINKING);
    selected = 0;
}

// --- The drinking game -------------------------------------------------------------------------------------

void MapTavernLayer::showDuiJiuPage() {
    engine::LayerColor& on = *content;
    const GameData& data = *GameData::Instance();
    auto* wood = addPanel(on, "wood", {670, 340}, {});
    wood->setPosition(wood->contentSize().width / 2 + 64, 230);
    addPanel(on, "opacity", {630, 150}, {wood->contentSize().width / 2 + 66, 146});
    const std::array<engine::Point, kOpponents> slotsAt{{{200, 310}, {400, 310}, {600, 310}}};
    for (size_t index = 0; index < slotsAt.size(); ++index) {
        engine::Sprite* slot = addSprite(on, "k.png", slotsAt[index]);
        opponentSlots[index] = slot;
        // An id without a row leaves its slot as an empty frame; the slot itself is still kept for
        // the seals.
        const BaseHeroInfo* hero = HeroInfoManager::Instance()->FindHeroInfo(data.tavernResult[index]);
        if (!hero)
            continue;
        const engine::Size size = slot->contentSize();
        addHeroFace(*slot, *hero,
                    {.portraitAt = {size.width / 2 + 30, size.height / 2 + 6},
                     .plateAt = engine::Point{10, size.height - 2},
                     .plateAnchor = engine::anchors::kTopLeft});
    }
    const std::array<std::pair<const char*, engine::Point>, 3> optionLooks{
        {{"btn_hq.png", {400, 170}}, {"xbk.png", {280, 104}}, {"xbk.png", {430, 104}}}};
    // Option 0 is the play button, 1 pays with money and 2 with gold. The tags follow the same
    // order from kPlayTag, and touchSelectBtnIndexButtonAction turns them back into these numbers.
    for (size_t index = 0; index < options.size(); ++index) {
        const int tag = kPlayTag + static_cast<int>(index);
        options[index] = addButton(
            on, optionLooks[index].first, optionLooks[index].second,
            [this, tag] { touchSelectBtnIndexButtonAction(tag); }, kPageTouch.button, kOptionDepth);
        options[index]->setTag(tag);
    }
    engine::Button& play = *options[0];
    // The "3" gives the label a size to be placed by; OnMsgUpdateFreeTime writes the real number
    // at the end of the page's building.
    auto count = engine::AtlasLabel::create("3", "font/fontsysplayer.png", kDigit, '0');
    freePlays = count.get();
    play.addChild(std::move(count), kMarkDepth);
    const engine::Size playSize = play.contentSize();
    freePlays->setPosition(playSize.width / 2 + 30,
                           playSize.height / 2 - freePlays->contentSize().height / 2 + 4);
    // A price has the room up to the next option or the opponent's frame, and shrinks to it.
    const auto priceBeside = [&on](const engine::Button& option) {
        VoLabelTTF* label = addTextBox(
            on, "", {option.position().x + option.contentSize().width / 2 + 8, option.position().y},
            kPriceRoom, FONT_SIZE_24, engine::HAlign::Left, engine::VAlign::Center);
        label->setAnchor(engine::anchors::kLeft);
        return label;
    };
    moneyPrice = priceBeside(*options[1]);
    goldPrice = priceBeside(*options[2]);
    moneyMark = addSprite(on, "g.png", options[1]->position(), kMarkDepth);
    goldMark = addSprite(on, "g.png", options[2]->position(), kMarkDepth);
    // Shows the marks according to pay, which may still hold a choice made before the page was
    // rebuilt.
    setGoldvMoney();

    const Player& player = *Player::Instance();
    // The hook, when set, takes precedence over the figure in the player's base info.
    const int figure =
        pageHooks().playerFigure ? pageHooks().playerFigure() : player.getPlayerBaseInfo().figure;
    const FigureFrame own = addFigureFrame(on, {170, 146}, fmt::format("hero{}_front_dai1.png", figure),
                                           player.getPlayerBaseInfo().name);
    SetSpriteRect(*own.figure, ICON_LARGE);
    own.figure->setFlipX(true);

    const BaseHeroInfo* first = HeroInfoManager::Instance()->FindHeroInfo(data.tavernResult[0]);
    // Without the first opponent the page keeps an empty frame and stops here, so the cups and the
    // draw marker stay null. showDuiJiuAnimation tests the cups for this case.
    if (!first) {
        addSprite(on, "k2.png", {630, 150}, kPortraitFrameDepth);
        engine::alert("hero not found", "");
        return;
    }
    const FigureFrame rival = addFigureFrame(on, {630, 150}, portraitFrame(*first), first->name);
    SetSpriteRect(*rival.figure, ICON_TAVERN);
    // The portrait and the name label are remembered so that setNextNpc can put the next hero into
    // the same frame.
    opponent.portrait = rival.figure;
    opponent.plate.name = rival.name;
    addSprite(on, "dh_d.png", {282, 170});
    addSprite(on, "dh_d.png", {520, 170});
    leftCup = addSprite(on, handFrame(0), {282, 170});
    rightCup = addSprite(on, handFrame(0), {520, 170});
    rightCup->setFlipX(true);
    drawMarker = addSprite(on, "p.png", play.position() + kDrawMarkerLift, kMarkDepth);
    drawMarker->setVisible(false);
    OnMsgUpdateFreeTime();
}

// May be called at any time: on another page, or before the counter exists, it does nothing. The
// prices are rewritten along with the number of free draws.
void MapTavernLayer::OnMsgUpdateFreeTime() {
    if (page != PAGE_DRINKING || !freePlays)
        return;
    const Player& player = *Player::Instance();
    freePlays->setString(fmt::format("{}", player.GetUserInfo(UserInfoType::TavernFreeDraws)));
    goldPrice->setString(
        formatText("%d%s", player.GetUserInfo(UserInfoType::TavernGoldPrice), uiText("jinbi")));
    moneyPrice->setString(
        formatText("%d%s", player.GetUserInfo(UserInfoType::TavernMoneyPrice), uiText("yuanbao")));
}

void MapTavernLayer::setGoldvMoney() {
    if (moneyMark)
        moneyMark->setVisible(pay == PAY_MONEY);
    if (goldMark)
        goldMark->setVisible(pay == PAY_GOLD);
}

void MapTavernLayer::touchSelectBtnIndexButtonAction(int tag) {
    if (tag == kMoneyOptionTag || tag == kGoldOptionTag) {
        const int32_t option = tag - kPlayTag;
        // Tapping the marked option again goes back to free play, and tapping the other one
        // switches to it. The option's number is stored directly as the payment, so PAY_MONEY and
        // PAY_GOLD must equal their options' offsets from kPlayTag.
        pay = pay == option ? PAY_FREE : option;
        return setGoldvMoney();
    }
    if (tag != kPlayTag)
        return;
    const Player& player = *Player::Instance();
    const auto money = static_cast<uint32_t>(player.getPlayerBaseInfo().money);
    const auto gold = static_cast<uint32_t>(player.getPlayerBaseInfo().gold);
    if (pay == PAY_FREE && player.GetUserInfo(UserInfoType::TavernFreeDraws) == 0)
        return showHover(uiText("nofreetime"));
    if (pay == PAY_MONEY && money < player.GetUserInfo(UserInfoType::TavernMoneyPrice))
        return showHover(uiText("nomoney"));
    if (pay == PAY_GOLD && gold < player.GetUserInfo(UserInfoType::TavernGoldPrice)) {
        // Too little gold also moves the choice to money. Nothing is sent on this tap; the player
        // has to press play again.
        showHover(uiText("nogold"));
        pay = PAY_MONEY;
        return setGoldvMoney();
    }
    // Takes off the seals left by the previous game, found by the tag that setNpcYinZhang gives
    // them.
    for (engine::Sprite* slot : opponentSlots)
        if (slot)
            slot->removeChildByTag(kSealTag);
    // Must be emptied before the request: showJieGuoAnimation reads the gains by bout number, and
    // old entries would be shown as this game's.
    GameData::Instance()->renownGains.clear();
    NetGuessToHero(0, pay);
}

void MapTavernLayer::OnMsgUpdateResult(const protocol::World2ClientGuessToHeroResult& reply) {
    // The whole reply is kept, because the bouts read their outcomes from it one at a time, long
    // after this call has returned.
    lastReply = reply;
    if (page == PAGE_DRINKING)
        setDuiJiuActionStart();
    else if (page == PAGE_RECRUITING)
        selectPageType(PAGE_RECRUITING);
}

// On the recruiting page the options are null, hence the test in the loop. The grey colour and the
// enabled state are always set together.
void MapTavernLayer::setBtnEnable(bool on) {
    std::vector<engine::Button*> buttons{closeButton, tabs.button(0), tabs.button(1)};
    buttons.insert(buttons.end(), options.begin(), options.end());
    for (engine::Button* button : buttons) {
        if (!button)
            continue;
        button->setColor(on ? engine::kWhite : kGreyed);
        button->setEnabled(on);
    }
}

void MapTavernLayer::setDuiJiuActionStart() {
    setBtnEnable(false);
    inBouts = true;
    boutNow = 0;
    showDuiJiuAnimation();
}

void MapTavernLayer::setDuiJiuActionOverCallBack() {
    inBouts = false;
    setBtnEnable(true);
}

// Turns a random fraction into a number below n by way of whole percents: 0.47 becomes 47, which
// gives 2 for n = 3 and 7 for n = 10.
int MapTavernLayer::draw(int n) {
    return static_cast<int>(engine::chance().unit() * static_cast<float>(kPercent)) % n;
}

// Plays one bout, the one boutNow points to. In a paid game the hands always show a win and the
// cups are not shaken first. A free bout may first be shown as a draw; boutNow does not change
// then, so the replay reads the same outcome again, and several draws can follow one another.
void MapTavernLayer::showDuiJiuAnimation() {
    // A tab built without its opponent has no cups to play on.
    if (!leftCup || !rightCup)
        return setDuiJiuActionOverCallBack();
    const unsigned shakes = pay == PAY_FREE ? kFreeShakes : 0;
    const uint8_t outcome = lastReply.outcome[static_cast<size_t>(boutNow)];
    int mine = 0, theirs = 0, result = WON;
    if (pay != PAY_FREE) {
        mine = draw(kHands);
        theirs = kWinningReply[static_cast<size_t>(mine)];
    } else if (draw(kDrawOutOf) < kDrawsBelow) {
        mine = draw(kHands);
        theirs = mine;
        result = DRAWN;
    } else {
        mine = draw(kHands);
        const bool won = outcome == kOutcomeWon;
        theirs = (won ? kWinningReply : kLosingReply)[static_cast<size_t>(mine)];
        result = won ? WON : LOST;
    }
    // The left cup alone calls showJieGuoAnimation, so a bout moves on once. The hand is set after
    // the shaking, which would otherwise replace its frame, and before the result is shown.
    leftCup->run(engine::sequence(engine::repeat(engine::animate(shake), shakes),
                                  engine::call([this, mine] { leftCup->setFrame(handFrame(mine)); }),
                                  engine::call([this, result] { showJieGuoAnimation(result); })));
    rightCup->run(engine::sequence(engine::repeat(engine::animate(shakeBack), shakes),
                                   engine::call([this, theirs] { rightCup->setFrame(handFrame(theirs)); })));
}

void MapTavernLayer::showJieGuoAnimation(int result) {
    if (result == DRAWN)
        return setPingJu();
    if (result == WON) {
        const auto& gains = GameData::Instance()->renownGains;
        // There may be fewer gains than bouts; a win without an entry gets its seal but no renown
        // text. This reads boutNow before setNpcYinZhang raises it.
        if (boutNow < static_cast<int>(gains.size())) {
            const RenownGain& gain = gains[static_cast<size_t>(boutNow)];
            showHover(textOf(renownText(gain.colour), gain.change));
        }
        return setNpcYinZhang(WON);
    }
    setNpcYinZhang(LOST);
}

void MapTavernLayer::setPingJu() {
    drawMarker->setVisible(true);
    // The marker hides itself before the replay, so it is ready to be shown again for another
    // draw.
    drawMarker->run(engine::sequence(engine::delay(kDrawShownSeconds), engine::hide(),
                                     engine::call([this] { showDuiJiuAnimation(); })));
}

void MapTavernLayer::setNpcYinZhang(int kind) {
    engine::Sprite* slot = opponentSlots[static_cast<size_t>(boutNow)];
    // Without a slot to stamp, the game ends here and the buttons come back, instead of staying
    // disabled.
    if (!slot)
        return setDuiJiuActionOverCallBack();
    engine::Sprite* seal = addSprite(*slot, kind == WON ? "sl.png" : "sb.png", {}, 2);
    seal->setTag(kSealTag);
    seal->setAnchor(engine::anchors::kBottomRight);
    // This places the seal's bottom right corner: in a slot 180 wide, a seal of 60 by 60 has it at
    // (150, 30).
    seal->setPosition(slot->contentSize().width - seal->contentSize().width / 2,
                      seal->contentSize().height / 2);
    seal->setScale(kSealStartScale);
    // Hidden during the wait, since it already stands there at five times its size; the show step
    // reveals it just before it shrinks.
    seal->setVisible(false);
    const SealTimes& times = pay == PAY_FREE ? kFreeTimes : kPaidTimes;
    std::vector<engine::Ref<engine::Action>> steps{engine::delay(times.wait), engine::show(),
                                                   engine::scaleTo(times.grow, 1), engine::delay(times.hold)};
    // A win before the last bout goes on to the next opponent; a loss, or a win in the third bout,
    // gives the buttons back.
    if (kind == WON && boutNow < kLastBout) {
        // Raised at once and not inside the sequence. The seal already hangs on the old slot, and
        // the callbacks below run later and need the new number.
        ++boutNow;
        steps.push_back(engine::call([this] { setNextNpc(); }));
        steps.push_back(engine::delay(times.next));
        steps.push_back(engine::call([this] { showDuiJiuAnimation(); }));
    } else {
        steps.push_back(engine::call([this] { setDuiJiuActionOverCallBack(); }));
    }
    seal->run(engine::sequence(std::move(steps)));
}

// Shows the hero of the bout boutNow now points to in the existing frame. If the id has no row,
// the former face stays and the sequence still goes on to that bout.
void MapTavernLayer::setNextNpc() {
    const BaseHeroInfo* hero = HeroInfoManager::Instance()->FindHeroInfo(
        GameData::Instance()->tavernResult[static_cast<size_t>(boutNow)]);
    if (!hero)
        return engine::alert("hero not found", "setNextNpc");
    showHero(opponent, *hero, ICON_TAVERN);
}
