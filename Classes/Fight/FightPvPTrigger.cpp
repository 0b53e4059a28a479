/*
 * Shows another player's portrait, name, level and renown, and sends the challenge. The rival is
 * found through pvpIndex in GameData, once when the page is built and again when the challenge is
 * tapped. The three buttons share one handler that tells them apart by tag. A challenge goes out
 * only after checkFightStart agrees, and the page then closes.
 */
#include "Fight/FightPvPTrigger.h"

#include "Config/TextFormat.h"
#include "Fight/FightChecks.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Net/Senders/Battle.h"
#include "Widget/UIBuilders.h"
#include "Widget/UIManager.h"
#include "Widget/VoLabelTTF.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

namespace {
constexpr engine::Size kPageSize{800, 480};
constexpr int kShieldPriority = -15;
constexpr int kButtonPriority = -16;
constexpr int kButtonDepth = 1;
/// The formation page closes itself after saving when a challenge opened it.
constexpr int32_t kQueueOpenedByChallenge = 3;

constexpr engine::Point kFramePanelAt{400, 220};
constexpr engine::Size kFramePanelSize{730, 400};
constexpr engine::Point kInnerPanelAt{400, 278};
constexpr engine::Size kInnerPanelSize{660, 240};
constexpr engine::Point kPortraitFrameAt{250, 278};
constexpr engine::Point kPortraitAt{250, 286};
constexpr float kPortraitScale = 0.88f;
constexpr engine::Point kNamePlateAt{502, 340};
constexpr engine::Point kLevelTagAt{404, 264};
constexpr engine::Point kPrestigeTagAt{404, 216};
constexpr engine::Point kLevelAt{464, 264};
constexpr engine::Point kPrestigeAt{464, 216};
constexpr engine::Point kCloseAt{752, 426};
constexpr engine::Point kFormationAt{464, 100};
constexpr engine::Point kChallengeAt{644, 100};

// Looks the rival up on each call and keeps no pointer between them. The result can be null, so
// both callers test it.
const protocol::Msg_PlayerPvpInfo* rival() {
    return Player::Instance()->getPlayerPvpInfo(GameData::Instance()->pvpIndex);
}
} // namespace

bool FightPvPTrigger::init() {
    setTouchPriority(kShieldPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setContentSize(kPageSize);
    setLayerLocation(LOCATION_CENTER);
    // Without a rival init fails here, before anything is drawn.
    const protocol::Msg_PlayerPvpInfo* shown = rival();
    if (!shown)
        return false;
    setLayerBlackBack();

    framePanel = addPanel(*this, "group", kFramePanelSize, kFramePanelAt);
    addPanel(*this, "wood", kInnerPanelSize, kInnerPanelAt);
    addSprite(*this, "backHeroIcon.png", kPortraitFrameAt);
    // Figures count from 0 and the pictures from 1: figure 0 shows jiaose1.png.
    addSprite(*this, formatText("jiaose%d.png", shown->figure + 1), kPortraitAt)->setScale(kPortraitScale);
    addSprite(*this, "PlayNameBack.png", kNamePlateAt);
    addLabel(*this, shown->name, kNamePlateAt, FONT_SIZE_28);
    addSprite(*this, "labelLevBig.png", kLevelTagAt);
    addSprite(*this, "labelPvPWeiWang.png", kPrestigeTagAt);
    // Anchored at the left edge, so a level of 7 and one of 120 start at the same x and grow to
    // the right.
    addLabel(*this, formatText("%d", shown->level), kLevelAt, FONT_SIZE_28)->setAnchor({0, 0.5f});
    addLabel(*this, formatText("%d", shown->pvpRenown), kPrestigeAt, FONT_SIZE_28)->setAnchor({0, 0.5f});

    // The tag is copied into the callback and also set on the button, so both name the same
    // action. The new depth lifts the button above children left at depth 0.
    auto button = [this](std::string_view frame, engine::Point at, int tag) {
        engine::Button* made = addButton(
            *this, frame, at, [this, tag] { touchSelectMenuButtonAction(tag); }, kButtonPriority);
        made->setTag(tag);
        reorderChild(made, kButtonDepth);
        return made;
    };
    closeButton = button("btnclose.png", kCloseAt, kCloseTag);
    formationButton = button("btnZhenfa.png", kFormationAt, kFormationTag);
    challengeButton = button("btnKaizhan.png", kChallengeAt, kChallengeTag);
    return true;
}

void FightPvPTrigger::touchSelectMenuButtonAction(int tag) {
    switch (tag) {
    case kCloseTag: return UIManager::Instance()->removeUI(UITYPE_FIGHT_PVP_TRIGGER);
    case kFormationTag: return btnClickZhenFa();
    case kChallengeTag: return btnClickKaiZhan();
    default: return;
    }
}

void FightPvPTrigger::btnClickZhenFa() {
    GameData::Instance()->queueOpenFrom = kQueueOpenedByChallenge;
    UIManager::Instance()->createUI(UITYPE_QUEUE, parent());
}

void FightPvPTrigger::btnClickKaiZhan() {
    const FightRefusal refusal = checkFightStart(true);
    if (refusal != FightRefusal::None)
        return showFightRefusal(refusal, parent());
    // Looked up again because the page may have been open for a while. If the rival is gone,
    // nothing is sent and the page stays.
    const protocol::Msg_PlayerPvpInfo* target = rival();
    if (!target)
        return;
    GameData& data = *GameData::Instance();
    // A challenge belongs to no battle point, so an id left from an earlier attack is cleared and
    // the point counts as known.
    data.battlePointId = 0;
    data.battlePointKnown = true;
    // The rival is named to the server by ranking, not by the list index that found the record.
    NetAttackBattlePoint(protocol::FightType::Pvp, target->ranking);
    UIManager& ui = *UIManager::Instance();
    ui.setMsgHoverPause();
    ui.removeUI(UITYPE_FIGHT_PVP_TRIGGER);
}
