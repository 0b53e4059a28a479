/*
 * Handles messages about the player's heroes and the tavern. Lists and pushes are stored in
 * Player; for a push, Player returns a notice that says which pages to redraw and whether a won
 * secret hero is to be presented. Tavern replies go to the tavern page if it is open, or, for a
 * refreshed selection, to GameMain and the board. A refused refresh may also have to end the
 * pawn's move.
 */
#include "Net/Receivers/Hero.h"

#include "Fight/FightPlayerHeroLayer.h"
#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Net/Protocol/Hero.h"
#include "Net/Senders/Move.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Entry/BaseScene.h"
#include "Scene/Pawn/SecretHeroBox.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Scene/UILayer/MapUILayer/BuildingPages.h"
#include "Scene/UILayer/MapUILayer/MapTavernLayer.h"
#include "Scene/UILayer/SysUILayer/SystemPages.h"
#include "Widget/UIManager.h"
#include "engine/base/Log.h"

#include <array>

using namespace protocol;

void ProcessGetHeroListResult(Bytes body) {
    const auto reply = decode<World2ClientGetHeroListResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    engine::logInfo("---Load Heros Ok ...");
    Player::Instance()->OnGetHeroListResult(reply);
    // Comes after the list is stored and only on success, so GameMain does not go on with heroes
    // that were refused.
    GameMain::Instance()->getPlayerHeroInfoResult();
}

void ProcessGetLaidoffHeroListResult(Bytes body) {
    const auto reply = decode<World2ClientGetLaidoffHeroListResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    engine::logInfo("---Load Laidoff Heros Ok ...");
    Player::Instance()->OnGetLaidoffHeroListResult(reply);
}

namespace {

// Shared by the line-up and dismissal replies. Both bodies are read with the record of the first,
// so the two replies must keep the same layout. No hero is changed here; the text named by done is
// merely shown.
void showLineUpResult(Bytes body, std::string_view done) {
    const auto reply = decode<World2ClientWordHeroResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    showHover(uiText(done), GameMain::Instance()->messageScene());
}

// Acts on the parts of the notice independently: one push can open the secret hero box, redraw the
// hero pages and redraw the player page.
void showHeroChange(const HeroChangeNotice& notice) {
    GameMain& game = *GameMain::Instance();
    // The box is created inside the board's scene, so without a board the hero is not presented,
    // though the redraws below still happen.
    if (notice.secretHero && game.getGameMapScene()) {
        UIManager& ui = *UIManager::Instance();
        ui.createUI(UITYPE_SECRET_HERO, game.getGameMapScene()->getScene());
        // Looked up again after creation because the box needs its face and hero set, and is
        // skipped if it is not there.
        if (auto* box = ui.layer<SecretHeroBox>(UITYPE_SECRET_HERO))
            box->setFace(SecretHeroBox::kWon, *notice.secretHero);
    }
    if (notice.refreshHeroPages) {
        if (auto* picker = UIManager::Instance()->layer<FightPlayerHeroLayer>(UITYPE_FIGHT_PLAYER_HERO))
            picker->OnMsgUpdateResult();
        redrawAfterHeroChange();
    }
    if (notice.refreshPlayerPage)
        redrawPlayerPage();
}

/// A landing's page that the server refused to fill never opens, so it cannot end the move: end it here.
void endMoveOfRefusedPage(UITYPE page) {
    UIManager& ui = *UIManager::Instance();
    // Only a move waiting for this very page is ended. A refusal that arrives while no move waits,
    // or while one waits for another page, sends nothing.
    if (ui.getEMoveEndType() != page)
        return;
    // The wait is cleared before the message goes out, so a repeated refusal does not send a
    // second move end.
    ui.setEMoveEndType(UITYPE_NONE);
    NetSendPlayerMoveEnd();
}

} // namespace

void ProcessWordHeroResult(Bytes body) {
    showLineUpResult(body, "upBattle");
}

void ProcessLaidoffHeroResult(Bytes body) {
    showLineUpResult(body, "downBattle");
}

void ProcessUpdateHeroInfoResult(Bytes body) {
    const auto push = decode<World2ClientUpdateHeroInfoResult>(body);
    // The board passed along may be null, as the check in showHeroChange allows for. The marks are
    // refreshed afterwards, when the change is already stored.
    showHeroChange(Player::Instance()->OnUpdateHeroInfoResult(push, GameMain::Instance()->getGameMapScene()));
    refreshWarningMarks();
}

void ProcessUpdateLaidoffHeroInfoResult(Bytes body) {
    const auto push = decode<World2ClientUpdateLaidoffHeroInfoResult>(body);
    showHeroChange(
        Player::Instance()->OnUpdateLaidoffHeroInfoResult(push, GameMain::Instance()->getGameMapScene()));
}

void ProcessEnlistHeroResult(Bytes body) {
    const auto reply = decode<World2ClientEnlistHeroResult>(body);
    removeWaitingBlanket();
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    // If the tavern page has been closed in the meantime, the reply is dropped without a message.
    if (auto* tavern = UIManager::Instance()->layer<MapTavernLayer>(UITYPE_TAVERN))
        tavern->OnMsgUpdateZhaoMuResult(reply);
}

void ProcessGuessToHeroResult(Bytes body) {
    const auto reply = decode<World2ClientGuessToHeroResult>(body);
    removeWaitingBlanket();
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    if (auto* tavern = UIManager::Instance()->layer<MapTavernLayer>(UITYPE_TAVERN))
        tavern->OnMsgUpdateResult(reply);
}

void ProcessGetRefreshHeroResult(Bytes body) {
    const auto reply = decode<World2ClientGetRefreshHeroResult>(body);
    // The confirmation box and the blanket are dealt with before the result is read, so neither
    // outcome leaves them waiting.
    answerBox(MSGBOX_CONFIRM_REFRESH_HERO);
    UIManager::Instance()->removeUI(UITYPE_CONNECT_BLANK); // the landing's, if it opened one
    if (!succeeded(reply.result)) {
        // Has to happen on this path, because no tavern page will open that could end the move by
        // being closed.
        endMoveOfRefusedPage(UITYPE_TAVERN);
        return showResultError(reply.result);
    }
    // Passes a bare pointer without a count, so the receiving side relies on the fixed number of
    // heroes in the record. GameMain gets the heroes before the board is told the outcome.
    GameMain::Instance()->getServerTavernResult(reply.heroIds.data());
    if (GameMapScene* board = GameMapScene::liveBoard())
        board->initTavernResult(reply.outcome);
}

// GetRecruitHeroInfoResult has no row here, in keeping with its absence from kRegisteredIds.
std::span<const ReceiverRow> heroReceivers() {
    static constexpr std::array rows{
        ReceiverRow{MsgId::GetHeroListResult, ProcessGetHeroListResult},
        ReceiverRow{MsgId::GetLaidoffHeroListResult, ProcessGetLaidoffHeroListResult},
        ReceiverRow{MsgId::WordHeroResult, ProcessWordHeroResult},
        ReceiverRow{MsgId::LaidoffHeroResult, ProcessLaidoffHeroResult},
        ReceiverRow{MsgId::UpdateHeroInfoResult, ProcessUpdateHeroInfoResult},
        ReceiverRow{MsgId::UpdateLaidoffHeroInfoResult, ProcessUpdateLaidoffHeroInfoResult},
        ReceiverRow{MsgId::GetRefreshHeroResult, ProcessGetRefreshHeroResult},
        ReceiverRow{MsgId::EnlistHeroResult, ProcessEnlistHeroResult},
        ReceiverRow{MsgId::GuessToHeroResult, ProcessGuessToHeroResult},
    };
    return rows;
}
