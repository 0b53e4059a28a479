/*
 * Shows one battle point and starts the attack on it. init follows battlePointId in GameData to
 * the point's monster team and its formation, then builds a formation panel and a drops panel that
 * share one place and swap by moving. Stored fights and the attack go out as network requests,
 * while the formation page is opened beside this one. A page opened by a landing on the board must
 * end the pawn's move if no fight follows, so both a failed init and the close button go through
 * endBoardMove.
 */
#include "Fight/FightPvETrigger.h"

#include "Config/BattleInfoManager.h"
#include "Config/HeroInfoManager.h"
#include "Config/ItemInfoManager.h"
#include "Config/MonTeamManager.h"
#include "Config/QueueInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Fight/FightChecks.h"
#include "Fight/FightLinks.h"
#include "Game/GameData.h"
#include "Game/Player/PlayerBattleInfo.h"
#include "Net/Senders/Battle.h"
#include "Widget/UIBuilders.h"
#include "Widget/UIHelpers.h"
#include "Widget/UIManager.h"
#include "Widget/VoLabelTTF.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

namespace {
constexpr engine::Size kPageSize{800, 480};
constexpr int kShieldPriority = -18;
constexpr int kButtonPriority = -19;
/// The formation page closes itself after saving when this page opened it.
constexpr int32_t kQueueOpenedByLaunch = 2;

constexpr engine::Point kBackgroundAt{400, 220};
constexpr engine::Size kBackgroundSize{730, 400};
constexpr engine::Point kShownPanelAt{224, 222};
// Outside the page: a panel of 320 by 340 put here lies wholly left of and below the origin.
// Moving a panel here is how it is hidden, together with its buttons.
constexpr engine::Point kParkedPanelAt{-500, -500};
constexpr engine::Size kPanelSize{320, 340};
constexpr engine::Point kTitleBackAt{155, 300};
constexpr engine::Point kTitleAt{168, 296};
constexpr engine::Point kInfoButtonAt{260, 296};
constexpr engine::Point kBackButtonAt{258, 296};

// The formation grid: the front rank is the left column, line 0 the bottom row.
constexpr float kGridX = 58;
constexpr float kGridY = 48;
constexpr float kRankStep = 102;
constexpr float kLineStep = 88;
constexpr int kLines = 3;
constexpr engine::Point kCellNameAt{18, 44};
constexpr engine::Size kCellNameBox{18, 68};
constexpr engine::Point kCellPortraitAt{62, 44};

constexpr engine::Point kDropBackAt{160, 148};
constexpr engine::Point kDropHeroPlateAt{50, 150};
constexpr engine::Point kDropHeroNameAt{26, 80};
constexpr engine::Size kDropHeroNameBox{28, 128};
constexpr engine::Point kDropHeroAt{126, 130};
constexpr std::array<engine::Point, MonTeamInfo::kDrops> kDropItemsAt{{{240, 178}, {240, 94}}};
constexpr std::array<engine::Point, MonTeamInfo::kDrops> kDropNamesAt{{{284, 172}, {284, 90}}};
constexpr engine::Size kDropNameBox{18, 68};

constexpr engine::Point kReportPanelAt{564, 272};
constexpr engine::Size kReportPanelSize{344, 240};
constexpr engine::Point kReportTitleAt{172, 200};
constexpr float kReportX = 170;
constexpr float kFirstReportY = 148;
constexpr float kReportStep = 50;
constexpr engine::Point kReportLabelAt{155, 24};

constexpr engine::Point kQueueAt{482, 100};
constexpr engine::Point kFightAt{652, 100};
constexpr engine::Point kCloseAt{752, 426};

/// A page that the board opened for a landing ends the move when it goes without a fight.
void endBoardMove() {
    // The flag is cleared once the end has been sent, so a second call does nothing and one
    // landing ends one move.
    GameData& data = *GameData::Instance();
    if (!data.fightFlags.endMoveOnClose)
        return;
    endPawnMove();
    data.fightFlags.endMoveOnClose = false;
}
} // namespace

bool FightPvETrigger::init() {
    // Each lookup needs the one before it, and a missing step passes null down the chain. The
    // single test of queue therefore also proves that point and team were found, which the
    // builders below rely on.
    const int32_t pointId = GameData::Instance()->battlePointId;
    const BattlePointInfo* point = BattleInfoManager::Instance()->FindBattlePointInfo(uint16_t(pointId));
    const MonTeamInfo* team =
        point ? MonTeamManager::Instance()->FindMonTeamInfo(uint16_t(point->monTeamId)) : nullptr;
    const QueueInfo* queue = team ? QueueInfoManager::Instance()->FindQueueInfo(team->queueId) : nullptr;
    if (!queue) {
        // Without its page the landing would never end.
        endBoardMove();
        return false;
    }
    setTouchPriority(kShieldPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setContentSize(kPageSize);
    setLayerLocation(LOCATION_CENTER);
    setLayerBlackBack();

    backgroundPanel = addPanel(*this, "group", kBackgroundSize, kBackgroundAt);
    // Both panels are built once, here. Later taps only move them, so nothing has to be looked up
    // again.
    buildFormation(*team, *queue);
    buildDrops(*team);

    reportPanel = addPanel(*this, "wood", kReportPanelSize, kReportPanelAt);
    addSprite(*reportPanel, "zhanbao.png", kReportTitleAt);
    // Reports are numbered from 1 in the label, the tag and the request, while the array counts
    // from 0. The buttons go down the panel at y 148, 98 and 48.
    for (int number = 1; number <= kReports; ++number) {
        const engine::Point at{kReportX, kFirstReportY - kReportStep * float(number - 1)};
        engine::Button* report = addButton(
            *reportPanel, "zhanbaobtn.png", at, [this, number] { touchFightRepotAction(number); },
            kButtonPriority);
        report->setHighlightedBackground("zhanbaobtn_select.png");
        report->setTag(number);
        addLabel(*report, formatText("%s%d", uiText("battlepoint"), number), kReportLabelAt, FONT_SIZE_28);
        reportButtons[size_t(number - 1)] = report;
    }
    queueButton = addButton(
        *this, "btnZhenfa.png", kQueueAt, [this] { touchQueueAction(); }, kButtonPriority);
    fightButton = addButton(
        *this, "btnKaizhan.png", kFightAt, [this] { touchFightAction(); }, kButtonPriority);
    closeButton = addButton(
        *this, "btnclose.png", kCloseAt, [this] { touchBackAction(); }, kButtonPriority);
    return true;
}

// Both panels get this title at the same spot, so the team's name and level seem to stay put when
// the panels swap.
void FightPvETrigger::addTitle(engine::Node& panel, const MonTeamInfo& team) {
    addSprite(panel, "queuetitleback1.png", kTitleBackAt);
    addLabel(panel, formatText("%s  lv%d", team.name, team.level), kTitleAt, FONT_SIZE_18);
}

// Walks the grid cells and the team's heroes with two counters. A cell is in use when its slot
// value is above zero; that value does not choose the hero, the order does. With cells 0, 4 and 5
// in use, they take heroes 0, 1 and 2 of the team. The walk stops after kTeamHeroes icons, which
// keeps used inside the arrays.
void FightPvETrigger::buildFormation(const MonTeamInfo& team, const QueueInfo& queue) {
    formationPanel = addPanel(*this, "wood", kPanelSize, kShownPanelAt);
    addTitle(*formationPanel, team);
    int used = 0;
    for (int cell = 0; cell < QueueInfo::kSlots && used < kTeamHeroes; ++cell) {
        if (queue.slots[size_t(cell)] <= 0)
            continue;
        const engine::Point at{kGridX + kRankStep * float(cell / kLines),
                               kGridY + kLineStep * float(cell % kLines)};
        const int32_t heroId = team.heroes[size_t(used)];
        // No hero for a cell in use: it gets the other icon and still uses up its place in the
        // team, so later heroes do not move forward. Its portrait pointer stays null.
        if (heroId <= 0) {
            cellIcons[size_t(used++)] = addSprite(*formationPanel, "queueIcon_1.png", at);
            continue;
        }
        const BaseHeroInfo* hero = HeroInfoManager::Instance()->FindHeroInfo(heroId);
        if (!hero)
            continue; // the cell stays empty and the next one reads the same hero
        engine::Sprite* icon = addSprite(*formationPanel, "queueIcon_0.png", at);
        addTextBox(*icon, hero->name, kCellNameAt, kCellNameBox, FONT_SIZE_14, engine::HAlign::Center);
        engine::Sprite* portrait = addSprite(*icon, hero->image + ".png", kCellPortraitAt);
        SetSpriteRect(*portrait, ICON_SMALL);
        // The counter moves on only in the second assignment, so that icon and portrait share one
        // index.
        cellIcons[size_t(used)] = icon;
        portraits[size_t(used++)] = portrait;
    }
    infoButton = addButton(
        *formationPanel, "publicbutton.png", kInfoButtonAt, [this] { touchInfoAction(); }, kButtonPriority);
}

// Starts parked, so the formation is what the page shows first. A dropHero of 0, or one without a
// config row, leaves out the plate and the portrait.
void FightPvETrigger::buildDrops(const MonTeamInfo& team) {
    dropsPanel = addPanel(*this, "wood", kPanelSize, kParkedPanelAt);
    addTitle(*dropsPanel, team);
    backButton = addButton(
        *dropsPanel, "publicback.png", kBackButtonAt, [this] { touchQueueInfoAction(); }, kButtonPriority);
    addSprite(*dropsPanel, "dropback.png", kDropBackAt);
    const BaseHeroInfo* hero =
        team.dropHero != 0 ? HeroInfoManager::Instance()->FindHeroInfo(team.dropHero) : nullptr;
    if (hero) {
        engine::Sprite* plate = addSprite(*dropsPanel, "nameback0.png", kDropHeroPlateAt);
        addTextBox(*plate, hero->name, kDropHeroNameAt, kDropHeroNameBox, FONT_SIZE_28,
                   engine::HAlign::Center)
            ->setColor(engine::kBlack);
        addSprite(*dropsPanel, hero->image + ".png", kDropHeroAt);
    }
    // Each drop has its own fixed place. If the first is 0 or unknown, its place stays blank and
    // the second does not move up.
    for (size_t drop = 0; drop < MonTeamInfo::kDrops; ++drop) {
        const int32_t id = team.dropItems[drop];
        const BaseItemInfo* item = id != 0 ? ItemInfoManager::Instance()->FindItemInfo(id) : nullptr;
        if (!item)
            continue;
        addSprite(*dropsPanel, item->icon + ".png", kDropItemsAt[drop]);
        addTextBox(*dropsPanel, item->name, kDropNamesAt[drop], kDropNameBox, FONT_SIZE_18,
                   engine::HAlign::Center);
    }
}

// Only the positions change. The button for the way back lies on the drops panel and so arrives
// with it.
void FightPvETrigger::touchInfoAction() {
    dropsPanel->setPosition(kShownPanelAt);
    formationPanel->setPosition(kParkedPanelAt);
}

void FightPvETrigger::touchQueueInfoAction() {
    formationPanel->setPosition(kShownPanelAt);
    dropsPanel->setPosition(kParkedPanelAt);
}

void FightPvETrigger::touchFightRepotAction(int number) {
    // Only sends the request; the page stays open. The number goes out as the button shows it,
    // counted from 1.
    NetGetFightInfo(GameData::Instance()->battlePointId, uint8_t(number));
}

void FightPvETrigger::touchQueueAction() {
    // Set before the page is created, so the value is already there while that page is being
    // built.
    GameData::Instance()->queueOpenFrom = kQueueOpenedByLaunch;
    UIManager::Instance()->createUI(UITYPE_QUEUE, parent());
}

void FightPvETrigger::touchBackAction() {
    // The move is ended after the page is gone; endBoardMove works on GameData alone and needs
    // nothing from this layer.
    UIManager::Instance()->removeUI(UITYPE_FIGHT_PVE_TRIGGER);
    endBoardMove();
}

void FightPvETrigger::touchFightAction() {
    // A refusal is shown over the same parent and leaves this page open, with nothing sent. The
    // argument is false here and true for a challenge to another player.
    const FightRefusal refusal = checkFightStart(false);
    if (refusal != FightRefusal::None)
        return showFightRefusal(refusal, parent());
    GameData& data = *GameData::Instance();
    NetAttackBattlePoint(protocol::FightType::BattlePoint, data.battlePointId);
    // Notes whether the player already has a record of this point at the moment of the attack.
    // Unlike touchBackAction, this path leaves endMoveOnClose as it is, because a fight follows.
    data.battlePointKnown = PlayerBattleInfo::Instance()->FindBattlePointInfo(data.battlePointId) != nullptr;
    UIManager& ui = *UIManager::Instance();
    ui.setMsgHoverPause();
    ui.removeUI(UITYPE_FIGHT_PVE_TRIGGER);
}
