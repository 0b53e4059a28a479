/*
 * Shows the player's counters, experience and move-point bars, level, cool-down clock and a
 * sliding list of opponents. A counter change waits in the shared game data until updateInfo
 * consumes it: the pop-up plays first, and when it ends the number or bar is read afresh from the
 * player state. The opponent rows are kept beside the player's opponent list and rebuilt when the
 * two no longer match. The list's state blocks a second slide while one is running.
 */
#include "Scene/UILayer/SysUILayer/SysInfoLayer.h"

#include "Config/LvlExpInfoManager.h"
#include "Config/NpcInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Scene/UILayer/MapUILayer/BoardLink.h"
#include "Scene/UILayer/SysUILayer/HudLayer.h"
#include "Scene/UILayer/SysUILayer/StatusFigures.h"
#include "Widget/ExtViews.h"
#include "Widget/NumberBuilders.h"
#include "Widget/UIBuilders.h"
#include "Widget/UIManager.h"
#include "Widget/VoLabelTTF.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace {

constexpr engine::Size kPanel{434, 64};
constexpr int kLayerPriority = -11;
constexpr int kWindowPriority = -9;
constexpr int kPopUpDepth = 5;
constexpr float kClockSlack = 1e-4f;
// The counter number is added to this, so each counter's pop-up has its own tag and can be stopped
// without touching the others.
constexpr int kPopUpActionTag = 1000;
constexpr engine::Color kPopUpTint{55, 215, 55};

// The three glyph pictures of the panel's numbers; the first glyph of each is '0'.
constexpr GlyphFont kPopUpFont{"font/hover.png", {22, 22}};
constexpr GlyphFont kCounterFont{"font/infonumber.png", {14, 24}};
constexpr GlyphFont kLevelFont{"font/lvnumber.png", {14, 18}};

struct CounterPlaces {
    engine::Point number, popUp;
};
// Indexed by counter number, so the order must follow the COUNTER_ constants. A pop-up starts 24
// units to the right of its number, on the same height.
constexpr std::array<CounterPlaces, SysInfoLayer::kCounters> kCounterPlaces{{
    {{168, 16}, {192, 16}},
    {{178, 44}, {202, 44}},
    {{326, 44}, {350, 44}},
    {{32, 44}, {56, 44}},
}};

/// The reward icons the board flies for a gain of gold or experience.
constexpr int32_t kGoldReward = 0;
constexpr int32_t kExpReward = 4;

// The opponent list: one row, or room for two.
constexpr engine::Size kListView{460, 164};
constexpr engine::Point kListWindowPlace{30, -155};
constexpr engine::Point kListParked{2000, 2000};
constexpr int kListBackgroundTag = 99;
struct ListLayout {
    engine::Size size;
    engine::Point place;
    std::string_view frame;
    engine::Point framePlace;
    // How far touchDownAction moves the list vertically to open or close it.
    float slide;
};
constexpr ListLayout kOneRow{{460, 165}, {0, 5}, "npcinfo2.png", {230, 183}, 52};
constexpr ListLayout kTwoRows{{460, 220}, {0, 53}, "npcinfo.png", {230, 160}, 105};
// A count of 0 also yields the two-row layout; init uses it for the first frame, and
// layOpponentList then parks the window.
const ListLayout& listLayout(int opponents) {
    return opponents == 1 ? kOneRow : kTwoRows;
}
constexpr float kFirstRowY = 34;
constexpr float kRowStep = 50;

Player& player() {
    return *Player::Instance();
}

// Returns a reference into the shared game data, so assigning 0 through it marks the change as
// consumed.
int32_t& pendingChange(int counter) {
    return GameData::Instance()->panelChange[static_cast<size_t>(counter)];
}

// The label is null for a row whose opponent has no table entry.
void setNumber(engine::AtlasLabel* label, int64_t value) {
    if (label)
        label->setString(formatText("%d", value));
}

/// Shows the filled share of a bar's picture from its left edge.
void fillBar(engine::Sprite& bar, float share) {
    if (!bar.frame())
        return;
    // The picture is cropped, not scaled. The full width comes from the frame because the current
    // rectangle may already be narrowed: taking half of it twice would leave a quarter.
    engine::Rect rect = bar.textureRect();
    rect.size.width = static_cast<float>(status::barWidth(share, bar.frame()->size.width));
    bar.setTextureRect(rect);
}

} // namespace

// Order matters: the opponent count is read before a list layout is chosen, and the labels, bars
// and list nodes exist before the calls that fill or place them. A failed list window makes the
// whole init fail.
bool SysInfoLayer::init() {
    if (!BaseUILayer::init())
        return false;
    setContentSize(kPanel);
    setLayerLocation(LOCATION_TOP_LEFT);
    opponentCount = player().getNpcNum();

    auto panelNode = engine::Node::create();
    panelNode->setContentSize(kPanel);
    panel = panelNode.get();
    addChild(std::move(panelNode));
    background = addSprite(*panel, "playerinfoback.png", fraction(*panel, 0.5f, 0.5f));
    expBar = addSprite(*background, "expinfo.png", {54, 42});
    moveBar = addSprite(*background, "xingdongli.png", {26, 15});
    for (engine::Sprite* bar : {expBar, moveBar})
        bar->setAnchor(engine::anchors::kLeft);

    for (int counter = 0; counter < kCounters; ++counter) {
        const CounterPlaces& places = kCounterPlaces[static_cast<size_t>(counter)];
        engine::AtlasLabel* popUp =
            addNumber(*background, "0", kPopUpFont, places.popUp, engine::anchors::kLeft, kPopUpDepth);
        popUp->setColor(kPopUpTint);
        engine::AtlasLabel* number =
            addNumber(*background, "0", kCounterFont, places.number, engine::anchors::kLeft);
        popUps[static_cast<size_t>(counter)] = popUp;
        numbers[static_cast<size_t>(counter)] = number;
    }
    // Experience is shown by the bar and the level number instead, though its pop-up still plays.
    numbers[COUNTER_EXP]->setVisible(false);

    coolDownLabel = addLabel(*background, "", {346, 16}, FONT_SIZE_22);
    coolDownLabel->setAnchor(engine::anchors::kLeft);
    levelNumber = addNumber(*background, "0", kLevelFont, {36, 44}, engine::anchors::kCenter);
    buyButton = addButton(
        *background, "btn_h.png", {317, 14}, [this] { touchAddAction(); }, hud::kButtonPriority);
    updateCDTimeResult();

    const ListLayout& layout = listLayout(opponentCount);
    auto list = engine::Node::create();
    listLayer = list.get();
    auto window = ExtScrollView::create(kListView, list);
    if (!window)
        return false;
    // The content is moved by touchDownAction, not by dragging, and clipping hides whatever lies
    // outside the view.
    window->setTouchEnabled(false);
    window->setClipping(true);
    window->setTouchPriority(kWindowPriority);
    window->setDirection(engine::ScrollDirection::Vertical);
    window->setDelegate(this);
    window->setPosition(kListWindowPlace);
    listWindow = window.get();
    panel->addChild(std::move(window));
    listBackground = addSprite(*listLayer, layout.frame, layout.framePlace);
    listBackground->setTag(kListBackgroundTag);
    listTab = addButton(
        *listBackground, "npcinfoback.png", {230, -16}, [this] { touchDownAction(); }, hud::kButtonPriority);
    addSprite(*listTab, "npcinfoicon.png", {70, 26});
    layOpponentList();
    buildOpponentRows();

    hud::takeTouchesAlongside(*this, kLayerPriority);
    // Comes last because it writes to the labels and bars built above; changes already waiting in
    // the game data play their pop-ups now.
    updateInfo(kAllCounters);
    return true;
}

// Resets the list to its closed position for the present count, or moves the whole window off
// screen when there are no opponents.
void SysInfoLayer::layOpponentList() {
    if (opponentCount < 1) {
        listWindow->setPosition(kListParked);
        return;
    }
    const ListLayout& layout = listLayout(opponentCount);
    listWindow->setPosition(kListWindowPlace);
    // A slide still running would carry the list away from the place set below. Stopping it also
    // drops its closing callback, so the state is set by hand at the end; left at NPC_SLIDING, it
    // would make touchDownAction ignore every press.
    listLayer->stopAllActions();
    listLayer->setContentSize(layout.size);
    listLayer->setPosition(layout.place);
    listBackground->setFrame(layout.frame);
    listBackground->setPosition(layout.framePlace);
    listState = NPC_HIDDEN;
}

// Removing a holder takes its icons and labels with it, which is why only holders are removed. The
// row entries point at those nodes and must be cleared along with them.
void SysInfoLayer::buildOpponentRows() {
    for (const OpponentRow& row : rows)
        row.holder->removeFromParent();
    rows.clear();
    const auto& opponents = player().getNpcInfoVec();
    // Opponents beyond kOpponentRows get no row.
    const size_t shown = std::min(opponents.size(), static_cast<size_t>(kOpponentRows));
    for (size_t index = 0; index < shown; ++index) {
        const protocol::Msg_MapNpcInfo& opponent = opponents[index];
        auto holderNode = engine::Node::create();
        // The bare pointer is taken before ownership passes to the list background in the next
        // statement.
        OpponentRow row{.camp = opponent.camp, .holder = holderNode.get()};
        listBackground->addChild(std::move(holderNode));
        // Rows lie at heights 34, 84 and so on.
        const float y = kFirstRowY + kRowStep * static_cast<float>(index);
        addSprite(*row.holder, "iconlv.png", {28, y});
        // Without a table entry the row keeps only its level icon, and its gold and card labels
        // stay null, which setNumber tolerates.
        if (const NpcInfo* npc = NpcInfoManager::Instance()->FindNpcInfo(opponent.npcKind)) {
            addNumber(*row.holder, formatText("%d", npc->number), kLevelFont, {27, y},
                      engine::anchors::kCenter);
            addLabel(*row.holder, npc->name, {114, y}, FONT_SIZE_24);
            addSprite(*row.holder, "goldicon.png", {203, y});
            row.gold = addNumber(*row.holder, "0", kLevelFont, {284, y}, engine::anchors::kCenter);
            addSprite(*row.holder, "cardicon.png", {366, y});
            row.cards = addNumber(*row.holder, "0", kLevelFont, {416, y}, engine::anchors::kCenter);
        }
        rows.push_back(row);
    }
}

// Checks the rows first, since new opponents need new nodes, then writes the gold and card counts
// that buildOpponentRows leaves at "0".
void SysInfoLayer::updateNpcInfo() {
    // The panel is built before the board places the opponents of the map it enters.
    if (!rowsMatchOpponents()) {
        opponentCount = player().getNpcNum();
        layOpponentList();
        buildOpponentRows();
    }
    for (const OpponentRow& row : rows) {
        // Looked up by camp, not by row position; if the lookup finds nothing, the row keeps its
        // last figures.
        const protocol::Msg_MapNpcInfo* opponent = player().GetNpcInfo(static_cast<uint8_t>(row.camp));
        if (!opponent)
            continue;
        setNumber(row.gold, opponent->gold);
        setNumber(row.cards, player().getNpcCardNum(static_cast<uint8_t>(row.camp)));
    }
}

// Compares the count the layout was made for, then the number of rows, then the camps in order.
// The last test catches an opponent replaced by another while the count stays the same.
bool SysInfoLayer::rowsMatchOpponents() const {
    const auto& opponents = player().getNpcInfoVec();
    if (static_cast<int>(opponents.size()) != opponentCount)
        return false;
    const size_t shown = std::min(opponents.size(), static_cast<size_t>(kOpponentRows));
    if (rows.size() != shown)
        return false;
    for (size_t index = 0; index < shown; ++index)
        if (rows[index].camp != opponents[index].camp)
            return false;
    return true;
}

// The argument is ignored and the player state is read instead, so the opponent must already be
// gone from it. The list also returns to its closed position. With nobody left, the old rows stay
// in the parked window until the next rebuild.
void SysInfoLayer::RemoveNpc(int) {
    opponentCount = player().getNpcNum();
    layOpponentList();
    if (opponentCount > 0) {
        buildOpponentRows();
        // Needed after the rebuild, as fresh rows show "0".
        updateNpcInfo();
    }
}

// Any number that is neither kAllCounters nor a valid counter is ignored, which keeps the array
// accesses further on within bounds.
void SysInfoLayer::updateInfo(int counter) {
    if (counter == kAllCounters) {
        for (int each = 0; each < kCounters; ++each)
            showAddNumberAnimation(each);
    } else if (counter >= 0 && counter < kCounters) {
        showAddNumberAnimation(counter);
    }
}

// Plays the waiting change of one counter. A gain of gold or experience also starts the board's
// reward animation if the board has supplied one; losses and the other counters do not.
void SysInfoLayer::showAddNumberAnimation(int counter) {
    engine::AtlasLabel& popUp = *popUps[static_cast<size_t>(counter)];
    popUp.setVisible(true);
    popUp.setScale(0);
    const int32_t change = pendingChange(counter);
    const BoardLink& board = boardLink();
    if (change > 0 && board.showGetItemAnimation) {
        if (counter == COUNTER_GOLD)
            board.showGetItemAnimation(kGoldReward, 0);
        else if (counter == COUNTER_EXP)
            board.showGetItemAnimation(kExpReward, 0);
    }
    // With nothing to announce, the number is refreshed at once, which is how init fills the
    // panel.
    if (change == 0) {
        showAddNumberAnimationEnd(counter);
        return;
    }
    popUp.setString(status::popUpText(change));
    // Cleared as soon as the text is set, so another update during the pop-up does not announce
    // the same amount again. The local copy was taken earlier.
    pendingChange(counter) = 0;
    // Drops an earlier pop-up of this counter together with its closing callback; the new one's
    // callback will write the current value anyway.
    popUp.stopActionByTag(kPopUpActionTag + counter);
    auto timeline =
        engine::sequence(engine::scaleTo(popUpScaleSeconds, 1.0f), engine::delay(popUpHoldSeconds),
                         engine::scaleTo(popUpScaleSeconds, 0.0f),
                         engine::call([this, counter] { showAddNumberAnimationEnd(counter); }));
    timeline->setTag(kPopUpActionTag + counter);
    popUp.run(std::move(timeline));
}

// Takes absolute values from the player state instead of adding the change, so a pop-up cut short
// cannot leave the number wrong.
void SysInfoLayer::showAddNumberAnimationEnd(int counter) {
    popUps[static_cast<size_t>(counter)]->setVisible(false);
    const protocol::PlayerBaseInfo& base = player().getPlayerBaseInfo();
    switch (counter) {
    case COUNTER_MOVE: {
        const uint32_t points = player().GetUserInfo(UserInfoType::MovePoints);
        setNumber(numbers[COUNTER_MOVE], points);
        fillBar(*moveBar, status::movePointShare(points));
        break;
    }
    case COUNTER_GOLD: setNumber(numbers[COUNTER_GOLD], base.gold); break;
    case COUNTER_MONEY: setNumber(numbers[COUNTER_MONEY], base.money); break;
    case COUNTER_EXP:
        // If the level has no table entry, both the level number and the bar keep what they showed
        // before.
        if (const LvlExpInfo* level = LvlExpInfoManager::Instance()->FindLvlExpInfo(base.level)) {
            setNumber(levelNumber, base.level);
            fillBar(*expBar, status::expShare(base.exp, level->playerExp));
        }
        break;
    default: break;
    }
}

// Reloads the countdown from the player state; between such calls tick counts it down locally.
void SysInfoLayer::updateCDTimeResult() {
    coolDown = static_cast<int>(player().GetUserInfo(UserInfoType::RestoreSeconds));
    setCDTimeLabel();
}

void SysInfoLayer::setCDTimeLabel() {
    coolDownLabel->setString(status::coolDownText(coolDown));
}

void SysInfoLayer::tick(float seconds) {
    elapsed += seconds;
    // Forty frames of 0.025 s add up to a hair under one second in single precision.
    if (elapsed < 1.0f - kClockSlack)
        return;
    // May go below zero; coolDownText then keeps showing "00:00".
    --coolDown;
    setCDTimeLabel();
    elapsed = 0;
}

// A full bar is tested before the money, so at 200 points or more the player gets the hover text
// even when unable to pay. The confirmation box appears only when both tests pass.
void SysInfoLayer::touchAddAction() {
    const int64_t price = player().GetUserInfo(UserInfoType::MovePointPrice);
    const uint32_t points = player().GetUserInfo(UserInfoType::MovePoints);
    UIManager& ui = *UIManager::Instance();
    if (points >= status::kFullMovePoints)
        ui.addMsgLayer(MSGBOX_HOVER_TEXT, parent(), formatText(uiText("mobilePointFull"), price));
    else if (player().getPlayerBaseInfo().money < price)
        ui.addMsgLayer(MSGBOX_NO_MONEY, parent());
    else
        ui.addMsgLayer(MSGBOX_CONFIRM_BUY_MOBILE, parent(), formatText(uiText("yigongmoney"), price));
}

void SysInfoLayer::touchDownAction() {
    // The slide is relative to the present position, so a second one started midway would leave
    // the list off its resting places.
    if (listState == NPC_SLIDING)
        return;
    // With one opponent the list opens from height 5 to 5 - 52 = -47 and closes back to 5; with
    // two it goes from 53 to -52 and back.
    const float slide = listLayout(opponentCount).slide;
    const bool hiding = listState == NPC_SHOWN;
    listState = NPC_SLIDING;
    listLayer->run(
        engine::sequence(engine::moveBy(listSlideSeconds, {0, hiding ? slide : -slide}),
                         engine::call([this, hiding] { hiding ? npcInfoMoveHide() : npcInfoMoveShow(); })));
}

// Only the buy button follows the switch; the opponent list's tab is left as it is.
void SysInfoLayer::setLayerTouchEnable(bool on) {
    hud::switchButton(*buyButton, on);
}
