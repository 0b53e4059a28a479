/*
 * Compares the player's move points, line-up, challenges and troops with what an attack needs,
 * stops at the first shortfall, and turns that answer into one message for the page.
 */
#include "Fight/FightChecks.h"

#include "Config/UITextManager.h"
#include "Game/Player/Player.h"
#include "Widget/UIManager.h"

FightRefusal checkFightStart(bool rankingChallenge) {
    const Player& player = *Player::Instance();
    // Exactly 20 move points still pass; 19 refuse.
    if (player.GetUserInfo(UserInfoType::MovePoints) < kFightMovePoints)
        return FightRefusal::MovePoints;
    if (!player.IsQueueHaveHero())
        return FightRefusal::NoLineUp;
    // Outside a ranking challenge the count is not read, so 0 challenges left stops no ordinary
    // attack.
    if (rankingChallenge && player.GetUserInfo(UserInfoType::PvpChallengesLeft) == 0)
        return FightRefusal::NoChallenges;
    if (player.getPlayerBaseInfo().troops <= 0)
        return FightRefusal::NoTroops;
    return FightRefusal::None;
}

void showFightRefusal(FightRefusal refusal, engine::Node* parent) {
    UIManager& ui = *UIManager::Instance();
    switch (refusal) {
    case FightRefusal::MovePoints: return ui.addMsgLayer(MSGBOX_HOVER_TEXT, parent, uiText("NomovePoint"));
    case FightRefusal::NoLineUp: return ui.addMsgLayer(MSGBOX_FIGHT_NO_HERO, parent, "");
    case FightRefusal::NoChallenges:
        return ui.addMsgLayer(MSGBOX_HOVER_TEXT, parent, uiText("playerrankOver"));
    case FightRefusal::NoTroops: return ui.addMsgLayer(MSGBOX_NO_SOLDIER, parent, "");
    // A passed check shows nothing.
    case FightRefusal::None: return;
    }
}
