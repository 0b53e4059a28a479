/*
 * Builds the result page of a fight from the report and rewards held in the shared GameData. init
 * settles victory or defeat first, lays the frame, summary panel and title that both outcomes use,
 * then builds one of two bodies, so members that only the other body fills stay null. The
 * announcements go out as messages on a scene node instead of the page, and each pending change is
 * cleared once it has been announced. A replay leaves the stored report alone and swaps this page
 * for the fight scene.
 */
#include "Fight/FightEnd.h"

#include "Config/HeroInfoManager.h"
#include "Config/ItemInfoManager.h"
#include "Config/MissionInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Fight/FightLinks.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Widget/UIBuilders.h"
#include "Widget/UIManager.h"
#include "Widget/VoLabelTTF.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace {
constexpr int kShieldPriority = -28;
constexpr int kButtonPriority = -29;
// Results 1 to 4 count as a defeat, both ends included; a result of 0 or 5 builds the victory
// page.
constexpr int16_t kFirstDefeat = 1;
constexpr int16_t kLastDefeat = 4;

constexpr engine::Point kVictorySummaryAt{518, 218};
constexpr engine::Size kVictorySummarySize{420, 110};
constexpr engine::Point kDefeatSummaryAt{488, 262};
constexpr engine::Size kDefeatSummarySize{480, 70};
constexpr engine::Point kResultPlateAt{402, 340};
constexpr float kResultPlateScaleX = 0.9f;
constexpr engine::Point kResultTitleAt{358, 80};

constexpr engine::Point kDropPlateAt{182, 172};
constexpr engine::Point kDropFrameAt{112, 130};
constexpr engine::Point kDropTitleAt{44, 228};
constexpr engine::Point kDropNameAt{110, 38};
constexpr engine::Size kDropNameBox{120, 30};
constexpr float kHeroIconScaleX = 0.6f;
constexpr float kHeroIconScaleY = 0.7f;
constexpr std::array<engine::Point, FightEnd::kStars> kStarsAt{{{235, 55}, {305, 55}, {375, 55}}};
// The four victory lines stand 20 apart, from 83 down to 23, and must stay within the 110-high
// summary panel.
constexpr engine::Point kGoldLineAt{9, 83};
constexpr engine::Point kSoulLineAt{9, 63};
constexpr engine::Point kVictoryLossAAt{9, 43};
constexpr engine::Point kVictoryLossBAt{9, 23};
constexpr engine::Point kVictoryReplayAt{420, 98};
constexpr engine::Point kOkAt{622, 98};

constexpr engine::Point kDefeatReplayAt{160, 260};
// Both losses share one row on a defeat: in the 480-wide panel, 0.05 starts side A's text at 24
// and 0.5 starts side B's at 240.
constexpr float kDefeatLossAShare = 0.05f;
constexpr float kDefeatLossBShare = 0.5f;
constexpr engine::Point kTipsPanelAt{408, 185};
constexpr engine::Size kTipsPanelSize{650, 70};
constexpr float kTipsLineShare = 0.05f;
constexpr engine::Point kHeroShortcutAt{150, 95};
constexpr engine::Point kQueueShortcutAt{400, 95};
constexpr engine::Point kStrengthenShortcutAt{650, 95};
constexpr engine::Point kCloseAt{752, 426};

/// The completed missions that the result page announces.
constexpr std::array<size_t, 3> kAnnouncedMissionSlots{1, 5, 6};

engine::Node* runningScene() {
    return engine::Director::shared().runningScene();
}

std::string lossLine(const protocol::Msg_FightPlayerInfo& player, int32_t lost) {
    return formatText("%s%s%d%s", player.Name, uiText("shunshi"), lost, uiText("jiangshi"));
}
} // namespace

bool FightEnd::init() {

    const GameData& data = *GameData::Instance();
    // Set before anything is built, because the summary panel, the title picture and the choice of
    // body all read it.
    defeat = data.fightReport.Result >= kFirstDefeat && data.fightReport.Result <= kLastDefeat;

    // The frame's own close button is turned off: a victory is left through OK, a defeat through
    // the button that buildDefeat adds.
    framePanel =
        addPageFrame(*this, {.touch = {kShieldPriority, kButtonPriority, 0}, .closeButton = false}).group;
    summaryPanel = defeat ? addPanel(*this, "opacity", kDefeatSummarySize, kDefeatSummaryAt)
                          : addPanel(*this, "opacity", kVictorySummarySize, kVictorySummaryAt);
    resultPlate = addSprite(*this, "fightresultback.png", kResultPlateAt);
    resultPlate->setScaleX(kResultPlateScaleX);
    resultTitle = addSprite(*resultPlate, defeat ? "fightfail.png" : "fightwin.png", kResultTitleAt);

    if (defeat)
        buildDefeat();
    else
        buildVictory();
    announceChanges();
    return true;
}

// Needs summaryPanel from init, since the stars and the text lines become its children.
void FightEnd::buildVictory() {
    const GameData& data = *GameData::Instance();
    dropPlate = addSprite(*this, "dropitembackback.png", kDropPlateAt);
    dropFrame = addSprite(*dropPlate, "dropitemback.png", kDropFrameAt);
    // The picture for an empty drop goes in first, at the frame's own point; showDrop replaces it
    // only when it finds something to show.
    dropIcon = addSprite(*dropPlate, "nodropicon.png", kDropFrameAt);
    dropTitle = addSprite(*dropPlate, "droptitle.png", kDropTitleAt);
    dropName = addTextBox(*dropPlate, uiText("fightdropname"), kDropNameAt, kDropNameBox, FONT_SIZE_24,
                          engine::HAlign::Center);
    // Has to follow the creation of dropName and dropIcon: SetgetobjNewPlay returns without effect
    // while either is null.
    showDrop();

    // The empty stars are added before the lit ones at the same points, so a lit star covers its
    // empty one and hiding it uncovers that again.
    for (size_t i = 0; i < kStars; ++i)
        emptyStars[i] = addSprite(*summaryPanel, "unstar.png", kStarsAt[i]);
    for (size_t i = 0; i < kStars; ++i)
        stars[i] = addSprite(*summaryPanel, "star.png", kStarsAt[i]);
    SetStarShow(data.fightReport.Stars);

    goldLine = addLabel(*summaryPanel, "", kGoldLineAt, FONT_SIZE_18);
    goldLine->setAnchor({0, 0.5f});
    // Without gold the label stays empty, and the lines below keep their places; the souls line
    // works the same way.
    if (data.fightRewards.gold > 0)
        goldLine->setString(formatText("%s%d%s", uiText("huode"), data.fightRewards.gold, uiText("jinbi")));
    soulLine = addLabel(*summaryPanel, "", kSoulLineAt, FONT_SIZE_18);
    soulLine->setAnchor({0, 0.5f});
    if (data.fightRewards.heroSouls > 0)
        soulLine->setString(
            formatText("%s%d%s", uiText("huode"), data.fightRewards.heroSouls, uiText("jianghun")));
    lossLineA = addLabel(*summaryPanel, lossLine(data.fightReport.APlayer, data.fightDeadNum.deadCountA),
                         kVictoryLossAAt, FONT_SIZE_18);
    lossLineA->setAnchor({0, 0.5f});
    lossLineB = addLabel(*summaryPanel, lossLine(data.fightReport.BPlayer, data.fightDeadNum.deadCountB),
                         kVictoryLossBAt, FONT_SIZE_18);
    lossLineB->setAnchor({0, 0.5f});
    announceDrops();

    replayButton = addButton(
        *this, "btnreplay.png", kVictoryReplayAt, [this] { touchReplayAction(); }, kButtonPriority);
    okButton = addButton(
        *this, "btnok.png", kOkAt, [this] { touchOkAction(); }, kButtonPriority);
}

// Creates no stars, drop display or OK button, so code that handles both outcomes must expect null
// for them.
void FightEnd::buildDefeat() {
    const GameData& data = *GameData::Instance();
    replayButton = addButton(
        *this, "btn_huf.png", kDefeatReplayAt, [this] { touchReplayAction(); }, kButtonPriority);
    lossLineA = addLabel(*summaryPanel, lossLine(data.fightReport.APlayer, data.fightDeadNum.deadCountA),
                         fraction(*summaryPanel, kDefeatLossAShare, 0.5f), FONT_SIZE_22);
    lossLineA->setAnchor({0, 0.5f});
    lossLineB = addLabel(*summaryPanel, lossLine(data.fightReport.BPlayer, data.fightDeadNum.deadCountB),
                         fraction(*summaryPanel, kDefeatLossBShare, 0.5f), FONT_SIZE_22);
    lossLineB->setAnchor({0, 0.5f});
    VoSpriteCompose* tips = addPanel(*this, "opacity", kTipsPanelSize, kTipsPanelAt);
    addLabel(*tips, uiText("fightEndfald"), fraction(*tips, kTipsLineShare, 0.5f), FONT_SIZE_22)
        ->setAnchor({0, 0.5f});
    addButton(
        *this, "btn_slwj.png", kHeroShortcutAt, [this] { touchUpHero(); }, kButtonPriority);
    addButton(
        *this, "btn_sjcf.png", kQueueShortcutAt, [this] { touchUpQueue(); }, kButtonPriority);
    addButton(
        *this, "btn_qhcb.png", kStrengthenShortcutAt, [this] { touchIntensify(); }, kButtonPriority);
    closeButton = addButton(
        *this, "btnclose.png", kCloseAt, [this] { touchBackAction(); }, kButtonPriority);
}

// The first item goes before the hero, and only that one is shown: item ids {12, 15} display 12.
// If its id is positive but the table lacks it, the hero is not tried and the empty-drop picture
// stays. Without such an item, a positive hero id that the table knows is shown, its icon scaled
// to 0.6 by 0.7.
void FightEnd::showDrop() {
    const GameData& data = *GameData::Instance();
    if (!data.fightRewards.itemIds.empty() && data.fightRewards.itemIds.front() > 0) {
        SetgetobjNewPlay(data.fightRewards.itemIds.front());
        return;
    }
    if (data.fightRewards.heroId <= 0)
        return;
    if (const BaseHeroInfo* hero = HeroInfoManager::Instance()->FindHeroInfo(data.fightRewards.heroId)) {
        dropName->setString(hero->name);
        dropIcon->setFrame("playgroundicon.png");
        dropIcon->setScale(kHeroIconScaleX, kHeroIconScaleY);
    }
}

// The null tests also make a call on a defeat page harmless, where neither the name nor the icon
// exists.
void FightEnd::SetgetobjNewPlay(int itemId) {
    const BaseItemInfo* item = ItemInfoManager::Instance()->FindItemInfo(itemId);
    if (!item || !dropName || !dropIcon)
        return;
    dropName->setString(item->name);
    dropIcon->setFrame(item->icon + ".png");
}

// A count of 2 shows stars 0 and 1 and hides star 2, while 0 or 4 fails the range test and hides
// all three. The null test lets the call pass on a defeat page, which has no stars.
void FightEnd::SetStarShow(const int& count) {
    for (int i = 0; i < kStars; ++i)
        if (stars[size_t(i)])
            stars[size_t(i)]->setVisible(count >= 1 && count <= kStars && i < count);
}

// Goes through the whole item list, unlike showDrop: ids of 0 and ids the table lacks are passed
// over, and an id listed twice is announced twice.
void FightEnd::announceDrops() {
    UIManager& ui = *UIManager::Instance();
    for (int32_t id : GameData::Instance()->fightRewards.itemIds) {
        const BaseItemInfo* item = id == 0 ? nullptr : ItemInfoManager::Instance()->FindItemInfo(id);
        if (item)
            ui.addMsgLayer(MSGBOX_HOVER_TEXT, runningScene(),
                           formatText("%s%s", uiText("huode"), item->name));
    }
}

// Each nonzero value in rewardShow is a message still owed. It is set back to 0 straight after its
// message, or the next result page would announce it again.
void FightEnd::announceChanges() {
    GameData& data = *GameData::Instance();
    UIManager& ui = *UIManager::Instance();
    if (data.rewardShow.ranking != 0) {
        ui.addMsgLayer(MSGBOX_HOVER_TEXT, runningScene(),
                       formatText(uiText("playerrankup"), data.rewardShow.ranking));
        data.rewardShow.ranking = 0;
    }
    // The stored value only tells that a message is due; the number shown is the player's present
    // count of challenges.
    if (data.rewardShow.challengesLeft != 0) {
        ui.addMsgLayer(MSGBOX_HOVER_TEXT, runningScene(),
                       formatText(uiText("playerrankCount"),
                                  Player::Instance()->GetUserInfo(UserInfoType::PvpChallengesLeft)));
        data.rewardShow.challengesLeft = 0;
    }
    if (data.rewardShow.renownChange != 0) {
        ui.addMsgLayer(MSGBOX_HOVER_TEXT, runningScene(),
                       formatText(uiText("playerRenownUp"), data.rewardShow.renownChange));
        data.rewardShow.renownChange = 0;
    }
    // The slot is taken by reference so that writing 0 clears the shared entry. An id without a
    // table row is neither announced nor cleared. missionShow must reach at least index 6.
    for (size_t slot : kAnnouncedMissionSlots) {
        int32_t& mission = data.missionShow[slot];
        if (const MissionInfo* info = MissionInfoManager::Instance()->FindMissionInfo(mission)) {
            ui.addMsgLayer(MSGBOX_HOVER_TEXT, boardSceneNode(),
                           formatText(uiText("successMission"), info->name));
            mission = 0;
        }
    }
}

// The fight scene is created first because it needs this page's parent. Removing the page may
// destroy it, so nothing after that call may touch a member.
void FightEnd::touchReplayAction() {
    UIManager& ui = *UIManager::Instance();
    ui.createUI(UITYPE_FIGHT, parent());
    ui.removeUI(UITYPE_FIGHT_END);
}
