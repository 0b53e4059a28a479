/*
 * Passes movement messages to the live board and keeps the display usable when a request is
 * refused. Pushes such as map moves, random events and card use go straight to the board and are
 * dropped if none is live. Replies test their result first, and a refusal tells the board to
 * recover before the reason is shown. The purchase of mobile points and the bag room updates
 * concern open pages instead of the board.
 */
#include "Net/Receivers/Move.h"

#include "Game/Player/Player.h"
#include "Net/Protocol/Move.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/UILayer/MapUILayer/UICardLayer.h"
#include "Scene/UILayer/SysUILayer/SysInfoLayer.h"
#include "Scene/UILayer/SysUILayer/SystemPages.h"
#include "Widget/UIManager.h"

#include <array>

using namespace protocol;

void ProcessBuyMobilePointResult(Bytes body) {
    const auto reply = decode<World2ClientBuyMobilePointResult>(body);
    // Comes before the result test so that a refused purchase also frees the screen.
    removeWaitingBlanket();
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    if (auto* panel = UIManager::Instance()->layer<SysInfoLayer>(UITYPE_SYS_INFO))
        panel->updateCDTimeResult();
}

void ProcessBlockUpdate(Bytes body) {
    const auto push = decode<World2ClientBlockUpdate>(body);
    // The new room is recorded for whatever bag the push names, before a page is redrawn from it.
    Player::Instance()->getPlayerItemList()->setPacketSumResult(push);
    // The card bag follows its own room; the item bag's shows on the player page; other bags are none.
    constexpr uint16_t kCardBag = 0;
    constexpr uint16_t kItemBag = 1;
    // Bag 0 redraws the card page if it is open and bag 1 the player page; a push for bag 2
    // changes the record and redraws nothing.
    if (push.bag == kCardBag) {
        if (auto* cards = UIManager::Instance()->layer<UICardLayer>(UITYPE_CARD_BAG))
            cards->updateCardUI();
    } else if (push.bag == kItemBag) {
        redrawPlayerPage();
    }
}

// The board's share of a message is skipped while there is no board.

void ProcessLoginPlayerMoveResult(Bytes body) {
    const auto reply = decode<World2ClientPlayerMoveResult>(body);
    removeWaitingBlanket();
    GameMapScene* board = GameMapScene::liveBoard();
    if (!succeeded(reply.result)) {
        // The display must come back after a refused move. A live board is told through
        // moveRefused; without one the system layer is enabled directly, as there is no board to
        // do it.
        if (board)
            board->moveRefused();
        else
            UIManager::Instance()->setSysUILayerEnable(true);
        return showResultError(reply.result);
    }
    if (board)
        board->moveSprite(reply);
}

void ProcessLoginUpdateMapMoveInfoResult(Bytes body) {
    const auto push = decode<World2ClientUpdateMapMoveInfoResult>(body);
    if (GameMapScene* board = GameMapScene::liveBoard())
        board->UpdateMapMoveInfoResult(push);
}

void ProcessObjectMoveEnd(Bytes body) {
    const auto push = decode<World2ClientObjectMoveEnd>(body);
    if (GameMapScene* board = GameMapScene::liveBoard())
        board->OnObjectMoveEnd(push);
}

void ProcessUpdateRandEventResult(Bytes body) {
    const auto push = decode<World2ClientUpdateRandEventResult>(body);
    if (GameMapScene* board = GameMapScene::liveBoard())
        board->OnGetRandomEventResult(push);
}

void ProcessGetEndCurrentActResult(Bytes body) {
    const auto reply = decode<World2ClientEndCurrentActResult>(body);
    if (!succeeded(reply.result)) {
        // The board hears of the refusal before the error is shown, and the error appears even
        // with no board. The success path below is the only one that reaches OnGetNPCActionResult.
        if (GameMapScene* board = GameMapScene::liveBoard())
            board->moveEndRefused();
        return showResultError(reply.result);
    }
    if (GameMapScene* board = GameMapScene::liveBoard())
        board->OnGetNPCActionResult();
}

void ProcessUpdateUseCardInfo(Bytes body) {
    const auto push = decode<World2ClientUpdateUseCardInfo>(body);
    if (GameMapScene* board = GameMapScene::liveBoard())
        board->OnUpdateUseCardInfo(push);
}

// Nothing sends the turn request any more; its answer is read and dropped.
void ProcessChangeDirResult(Bytes body) {
    decode<World2ClientChangeDirResult>(body);
}

std::span<const ReceiverRow> moveReceivers() {
    // The rows are static, so the returned span stays valid for as long as the program runs.
    static constexpr std::array rows{
        ReceiverRow{MsgId::BuyMobilePointResult, ProcessBuyMobilePointResult},
        ReceiverRow{MsgId::BlockUpdate, ProcessBlockUpdate},
        ReceiverRow{MsgId::PlayerMoveResult, ProcessLoginPlayerMoveResult},
        ReceiverRow{MsgId::UpdateMapMoveInfoResult, ProcessLoginUpdateMapMoveInfoResult},
        ReceiverRow{MsgId::ObjectMoveEnd, ProcessObjectMoveEnd},
        ReceiverRow{MsgId::UpdateRandEventResult, ProcessUpdateRandEventResult},
        ReceiverRow{MsgId::EndCurrentActResult, ProcessGetEndCurrentActResult},
        ReceiverRow{MsgId::UpdateUseCardInfo, ProcessUpdateUseCardInfo},
        ReceiverRow{MsgId::ChangeDirResult, ProcessChangeDirResult},
    };
    return rows;
}
