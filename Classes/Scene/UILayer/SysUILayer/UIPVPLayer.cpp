/*
 * Builds both tabs of the PvP page once, as two page-sized layers, and switches between them by
 * moving one to the origin and the other far off the screen. The lists draw from records held by
 * Player, so a new ranking page takes two steps: askForPage sends the request, and updateRanking
 * redraws the lists and labels once the rows are there. The current tab and page number are shared
 * by the buttons, the labels and tick. A challenge leaves the rival's index in GameData and opens
 * the next page, which picks up from there.
 */
#include "Scene/UILayer/SysUILayer/UIPVPLayer.h"

#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Game/Rules/DesignSize.h"
#include "Net/Senders/Mission.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Widget/UIBuilders.h"
#include "Widget/UISlots.h"
#include "Widget/VoSlideView.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"

#include <fmt/format.h>

namespace {

constexpr engine::Point kCloseAt{750, 426};
constexpr engine::Point kChallengeTabAt{118, 416};
constexpr engine::Point kRankingTabAt{234, 416};
/// Where a tab's layer waits while the other one shows.
constexpr engine::Point kAway{1000, 1000};
constexpr int kArrowDepth = 1;

constexpr engine::Size kWoodSize{662, 338};
constexpr engine::Point kWoodAt{396, 222};
constexpr engine::Size kListBoxSize{620, 220};
constexpr engine::Point kListBoxAt{400, 224};
constexpr engine::Point kHeaderAt{400, 342};
constexpr engine::Point kOwnRowAt{400, 88};
// One height serves the header and the player's own row, since both use the same bar picture.
constexpr float kRowBarY = 32;
constexpr engine::Point kOwnRankAt{78, kRowBarY};
constexpr engine::Size kRankBox{80, 30};
constexpr engine::Point kOwnLevelAt{236, kRowBarY};
constexpr engine::Size kLevelBox{40, 30};
constexpr engine::Point kOwnNameAt{378, kRowBarY};
constexpr engine::Size kNameBox{144, 30};
constexpr engine::Point kOwnWinBackAt{510, kRowBarY};
constexpr engine::Point kOwnWinAt{509, kRowBarY};
constexpr engine::Size kWinBox{62, 30};
constexpr engine::Point kPageAt{586, kRowBarY};
// Brown levels and black names are meant for a pale list; ours is dark lacquer, which carries white text
// and gold figures.
constexpr engine::Color kLevelColour{236, 196, 112};
constexpr engine::Color kNameColour = engine::kWhite;
constexpr engine::Size kRankingView{620, 200};
constexpr engine::Size kRankingCell{620, 40};
constexpr engine::Size kListSlideSize{10, 210};
constexpr engine::Point kListSlideAt{616, 210};
constexpr engine::Size kPageSlideSize{616, 10};
constexpr engine::Point kPageSlideAt{88, 108};
constexpr engine::Point kPreviousAt{108, 222};
constexpr engine::Point kNextAt{680, 222};
/// The offset that shows the first row at the top of the list.
constexpr engine::Point kFirstRowsOffset{0, -400};

// A ranking row.
constexpr float kRowY = 26;
constexpr engine::Point kRankAt{72, kRowY};
constexpr engine::Point kLevelAt{228, kRowY};
constexpr engine::Point kNameAt{372, kRowY};
constexpr engine::Point kWinAt{504, kRowY};
constexpr engine::Point kDividerAt{310, 4};
constexpr int kRowLayerTag = 1;

// The challenge tab.
constexpr engine::Point kRivalsOrigin{124, 52};
constexpr engine::Size kRivalsView{552, 320};
constexpr engine::Size kRivalCell{184, 320};
constexpr engine::Point kBackArrowAt{98, 222};
constexpr engine::Point kOnArrowAt{704, 222};
constexpr engine::Point kChallengesLeftAt{90, 366};

// A rival's card.
constexpr engine::Point kCardAt{94, 184};
constexpr float kCardScale = 0.9f;
constexpr engine::Point kPortraitAt{88, 146};
constexpr float kPortraitScale = 0.63f;
constexpr engine::Point kRivalNameAt{88, 228};
constexpr engine::Point kRankIconAt{47, 26};
constexpr engine::Point kRivalRankAt{48, 58};
constexpr engine::Point kLevelIconAt{129, 26};
constexpr engine::Point kRivalLevelAt{128, 58};
constexpr engine::Point kChallengeAt{88, -28};

constexpr int kWholePercent = 100;

VoLabelTTF* addBoxed(engine::Node& parent, std::string_view text, engine::Point at, engine::Size box,
                     float size, engine::Color colour = engine::kWhite) {
    return addTextBox(parent, text, at, box, size, engine::HAlign::Center, engine::VAlign::Center, colour);
}

const protocol::PlayerBaseInfo& base() {
    return Player::Instance()->getPlayerBaseInfo();
}

std::string number(int64_t value) {
    return fmt::format("{}", value);
}

} // namespace

// Whole-number division drops the fraction: 2 wins and 1 loss give 200 / 3 = 66. The check above
// it also keeps the division from a zero divisor.
int UIPVPLayer::winRate(int wins, int losses) {
    if (wins + losses <= 0)
        return kWholePercent;
    return wins * kWholePercent / (wins + losses);
}

bool UIPVPLayer::init() {
    if (!BaseUILayer::init())
        return false;
    addPageFrame(*this, {.closeButton = false});
    tab = PVP_CHALLENGE;
    // Set before the ranking tab is built, because its page label is written from this value.
    page = 1;
    close = addButton(*this, "btnclose.png", kCloseAt, [this] { touchBackAction(); });
    close->setTag(kCloseButtonTag);
    challengeButton = addButton(*this, "btnpvp_up.png", kChallengeTabAt, [this] { touchPvpChangeAction(); });
    challengeButton->setAnchor(engine::anchors::kBottom);
    rankingButton =
        addButton(*this, "btnrinking_down.png", kRankingTabAt, [this] { touchRinkingChangeAction(); });
    rankingButton->setAnchor(engine::anchors::kBottom);
    buildRankingTab();
    buildChallengeTab();
    setRankCountString();
    return true;
}

void UIPVPLayer::buildRankingTab() {
    // Starts out of sight, to match the tab value and the button pictures that init sets for the
    // challenge tab.
    rankingLayer = addColorLayer(*this, {0, 0, 0, 0}, kAway, kDesignPage);
    addPanel(*rankingLayer, "wood", kWoodSize, kWoodAt);
    VoSpriteCompose* listBox = addPanel(*rankingLayer, "white", kListBoxSize, kListBoxAt);
    engine::Sprite* header = addSprite(*rankingLayer, "whitesubject.png", kHeaderAt);
    addSprite(*header, "ranking.png", {74, kRowBarY});
    addSprite(*header, "rankinglv.png", {232, kRowBarY});
    addSprite(*header, "rankingplayer.png", {372, kRowBarY});
    addSprite(*header, "rankingwinvalue.png", {506, kRowBarY});

    engine::Sprite* own = addSprite(*rankingLayer, "whitesubject.png", kOwnRowAt);
    addSprite(*own, "rankingback.png", kOwnRankAt);
    // Of the player's own figures only the rank is rewritten later, by updatePlayerRanking; level,
    // name and win rate stay as they are written here.
    ownRank = addBoxed(*own, number(base().ranking), kOwnRankAt, kRankBox, FONT_SIZE_26);
    ownLevel = addBoxed(*own, number(base().level), kOwnLevelAt, kLevelBox, FONT_SIZE_26, kLevelColour);
    ownName = addBoxed(*own, base().name, kOwnNameAt, kNameBox, FONT_SIZE_26, kNameColour);
    addSprite(*own, "rankingwinvalueback.png", kOwnWinBackAt);
    // The two counters before the ranking are the player's PvP wins and losses.
    const int rate = winRate(static_cast<int16_t>(base().valueC), static_cast<int16_t>(base().valueD));
    ownWinRate = addBoxed(*own, fmt::format("{}%", rate), kOwnWinAt, kWinBox, FONT_SIZE_26);
    pageNumber = addBoxed(*own, fmt::format("{}/{}", page, kPageCount), kPageAt, kWinBox, FONT_SIZE_26);

    // The row count is fixed, whatever the server sent; a row without a record is left blank by
    // fillRankingRow.
    ranking = addList(
        *listBox, {.origin = {0, 0}, .view = kRankingView, .cell = kRankingCell}, [] { return kRankingRows; },
        [this](engine::TableViewCell& cell, int row) { fillRankingRow(cell, row); });
    auto slide = VoSlideView::create(kListSlideSize, SLIDE_VERTICAL);
    slide->setPosition(kListSlideAt);
    // The plain pointer is taken before the handle is moved into the parent, as the handle is
    // empty afterwards. From then on the parent keeps the slide alive.
    listSlide = slide.get();
    listBox->addChild(std::move(slide));
    auto pages = VoSlideView::create(kPageSlideSize, SLIDE_HORIZONTAL);
    pages->setPosition(kPageSlideAt);
    pageSlide = pages.get();
    rankingLayer->addChild(std::move(pages));
    addButton(
        *rankingLayer, "jiaoseleft.png", kPreviousAt, [this] { touchLeftAction(); }, kPageTouch.button,
        kArrowDepth);
    addButton(
        *rankingLayer, "jiaoseright.png", kNextAt, [this] { touchRightAction(); }, kPageTouch.button,
        kArrowDepth);
}

void UIPVPLayer::buildChallengeTab() {
    challengeLayer = addColorLayer(*this, {0, 0, 0, 0}, {0, 0}, kDesignPage);
    addPanel(*challengeLayer, "wood", kWoodSize, kWoodAt);
    // The view is 552 wide and a card 184, so three of the twelve cards show at a time.
    rivals = addList(
        *challengeLayer,
        {.origin = kRivalsOrigin, .view = kRivalsView, .cell = kRivalCell, .horizontal = true},
        [] { return kRivalCards; },
        [this](engine::TableViewCell& cell, int index) { fillRival(cell, index); });
    addListArrows(*challengeLayer, "arrowright.png", kBackArrowAt, kOnArrowAt, kArrowDepth);
    challengesLeft = addLabel(*challengeLayer, "", kChallengesLeftAt, FONT_SIZE_22);
    challengesLeft->setAnchor(engine::anchors::kLeft);
}

void UIPVPLayer::fillRankingRow(engine::Node& cell, int row) {
    const protocol::Msg_PlayerRenkingInfo* shown = Player::Instance()->getPlayerRankingInfo(row);
    if (!shown)
        return;
    engine::LayerColor* line = addColorLayer(cell, {0, 0, 0, 0}, {0, 0}, kRankingCell);
    line->setTag(kRowLayerTag);
    addSprite(*line, "rankingback.png", kRankAt);
    addBoxed(*line, number(shown->ranking), kRankAt, kRankBox, FONT_SIZE_24);
    addBoxed(*line, number(shown->level), kLevelAt, kLevelBox, FONT_SIZE_26, kLevelColour);
    addBoxed(*line, shown->name, kNameAt, kNameBox, FONT_SIZE_26, kNameColour);
    addSprite(*line, "rankingwinvalueback.png", kWinAt);
    addBoxed(*line, fmt::format("{}%", shown->winRate), kWinAt, kWinBox, FONT_SIZE_26);
    addSprite(*line, "rankingline.png", kDividerAt);
}

void UIPVPLayer::fillRival(engine::Node& cell, int index) {
    const protocol::Msg_PlayerPvpInfo* rival = Player::Instance()->getPlayerPvpInfo(index);
    // A card without a rival stays empty and gets no challenge button, so touchYesAction is not
    // reached from it.
    if (!rival)
        return;
    engine::Sprite* card = addSprite(cell, "btnSelectPlayer.png", kCardAt);
    card->setScale(kCardScale);
    // The pictures are numbered from 1 and the figures from 0: figure 0 shows jiaose1.png.
    addSprite(*card, fmt::format("jiaose{}.png", rival->figure + 1), kPortraitAt)->setScale(kPortraitScale);
    addLabel(*card, rival->name, kRivalNameAt, FONT_SIZE_24);
    addSprite(*card, "pvpranking.png", kRankIconAt);
    addLabel(*card, number(rival->ranking), kRivalRankAt, FONT_SIZE_22);
    addSprite(*card, "pvpLv.png", kLevelIconAt);
    addLabel(*card, number(rival->level), kRivalLevelAt, FONT_SIZE_22);
    addButton(*card, "btntiaozhan.png", kChallengeAt, [this, index] {
        touchYesAction(index);
    })->setTag(index);
}

void UIPVPLayer::updateRanking() {
    // Brings the list back to its first row. The offset is the view's height less that of all
    // rows, 200 - 15 * 40 = -400, so it must change along with the row count, the row height or
    // the view.
    ranking->setContentOffset(kFirstRowsOffset, true);
    ranking->reload();
    // The label follows the rows: it changes here and not in askForPage, so until the new rows
    // come it still names the page on show.
    pageNumber->setString(fmt::format("{}/{}", page, kPageCount));
    rivals->reload();
    setRankCountString();
    updatePlayerRanking();
}

void UIPVPLayer::updatePlayerRanking() {
    ownRank->setString(number(base().ranking));
}

void UIPVPLayer::setRankCountString() {
    challengesLeft->setString(
        textOf("rankonedayCount", Player::Instance()->GetUserInfo(UserInfoType::PvpChallengesLeft)));
}

void UIPVPLayer::tick(float) {
    if (tab != PVP_RANKING)
        return;
    // At the top the offset is -400, so scrolled is 0 and the mark stands at 0. The list can
    // travel 600 - 200 = 400; an offset of -300 gives 100 * 100 / 400 = 25, and the last row, at
    // offset 0, gives 100.
    const float scrolled = ranking->contentOffset().y - kFirstRowsOffset.y;
    const float travel = kRankingCell.height * kRankingRows - kRankingView.height;
    listSlide->changeValue(static_cast<int>(scrolled * kWholePercent / travel));
}

// Only positions, pictures and the tab value change. Nothing is rebuilt or requested, so the
// ranking tab still has its page when the player returns to it.
void UIPVPLayer::touchPvpChangeAction() {
    challengeButton->setBackground("btnpvp_up.png");
    rankingButton->setBackground("btnrinking_down.png");
    challengeLayer->setPosition(0, 0);
    rankingLayer->setPosition(kAway);
    tab = PVP_CHALLENGE;
}

void UIPVPLayer::touchRinkingChangeAction() {
    challengeButton->setBackground("btnpvp_down.png");
    rankingButton->setBackground("btnrinking_up.png");
    rankingLayer->setPosition(0, 0);
    challengeLayer->setPosition(kAway);
    tab = PVP_RANKING;
}

// The page may step out of range here; askForPage puts it back.
void UIPVPLayer::touchLeftAction() {
    --page;
    askForPage();
}

void UIPVPLayer::touchRightAction() {
    ++page;
    askForPage();
}

void UIPVPLayer::askForPage() {
    // Going left from page 1 gives 0, which is clamped to 1 again, and going right from 20 gives
    // 21, which becomes 20. In both cases no request is sent. Past this check the page is 1 to 20
    // and fits the single byte sent.
    if (page < 1 || page > kPageCount) {
        page = std::clamp(page, 1, kPageCount);
        ranking->reload();
        return;
    }
    NetGetRankingInfo(static_cast<uint8_t>(page));
    // The mark moves at once, without waiting for the rows. Page 1 gives 0, page 11 gives 1000 /
    // 20 = 50 and page 20 gives 95.
    pageSlide->changeValue((page - 1) * kWholePercent / kPageCount);
}

void UIPVPLayer::touchYesAction(int rival) {
    // Stored before the next page is created, since createUI is not told which rival was chosen.
    GameData::Instance()->pvpIndex = rival;
    ui::createUI(UITYPE_FIGHT_PVP_TRIGGER, parent());
}

void UIPVPLayer::touchBackAction() {
    ui::removeUI(UITYPE_PVP);
}
