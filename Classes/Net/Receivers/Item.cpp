/*
 * Turns item messages from the server into changes of the player's data and of whatever pages are
 * open. A handler decodes the body, reports a refusal through showResultError, and on success or
 * for a push passes the data on before redrawing. Pages are looked up when the message arrives and
 * skipped when the lookup gives null, since a reply can come after its page has closed. Handlers
 * that end a wait do so before testing the result, so a refusal releases the screen as well.
 * itemReceivers ties the handlers to their message ids.
 */
#include "Net/Receivers/Item.h"

#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Net/Protocol/Item.h"
#include "Net/Senders/Move.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Scene/UILayer/MapUILayer/BlackSmithLayer.h"
#include "Scene/UILayer/MapUILayer/BoardLink.h"
#include "Scene/UILayer/MapUILayer/BuildingPages.h"
#include "Scene/UILayer/MapUILayer/UICardLayer.h"
#include "Scene/UILayer/SysUILayer/SysActivity.h"
#include "Scene/UILayer/SysUILayer/SystemPages.h"
#include "Scene/UILayer/SysUILayer/TempItemLayer.h"
#include "Widget/MessageBoxLayer.h"
#include "Widget/UIManager.h"
#include "engine/base/Log.h"

#include <array>

using namespace protocol;

void ProcessGetItemListResult(Bytes body) {
    const auto reply = decode<World2ClientGetItemListResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    engine::logInfo("---Load ItemInfo Ok ...");
    // Handed to the player before the chain moves on below, so the step after the last bag comes
    // once that bag has been delivered.
    Player::Instance()->OnGetItemListResult(reply);
    // The other items are the last of the three bags the chain asks for.
    if (reply.bag == static_cast<uint8_t>(ItemPacketType::Items))
        GameMain::Instance()->getPlayerItemInfoResult();
}

void ProcessGetTempItemListResult(Bytes body) {
    const auto reply = decode<World2ClientGetTempItemListResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    Player::Instance()->getPlayerItemList()->OnGetTempItemListResult(reply);
}

void ProcessUpdateItemInfoResult(Bytes body) {
    const auto push = decode<World2ClientUpdateItemInfoResult>(body);
    GameMain& game = *GameMain::Instance();
    // The player applies the change first and answers with a notice of what to show. Its parts are
    // independent: a message or a reward still appears when refreshPages is false.
    const ItemChangeNotice notice = Player::Instance()->OnUpdateItemInfoResult(push, game.isBoardShown());
    UIManager& ui = *UIManager::Instance();
    if (notice.message)
        ui.addMsgLayer(static_cast<MessageBoxType>(notice.message->kind), game.messageScene(),
                       notice.message->text);
    if (notice.reward && boardLink().showGetItemAnimation)
        boardLink().showGetItemAnimation(notice.reward->kind, notice.reward->baseId);
    if (!notice.refreshPages)
        return;
    if (auto* cards = ui.layer<UICardLayer>(UITYPE_CARD_BAG))
        cards->updateCardUI();
    redrawPlayerPage();
    redrawAfterItemChange();
}

void ProcessBuyItemResult(Bytes body) {
    const auto reply = decode<World2ClientBuyItemResult>(body);
    // Lifted ahead of the result test, because the refusal path returns early and would leave the
    // blanket up.
    removeWaitingBlanket();
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    if (auto* smith = UIManager::Instance()->layer<BlackSmithLayer>(UITYPE_BLACKSMITH))
        smith->updateBuyItemResult(reply.value);
}

void ProcessDelItemResult(Bytes body) {
    const auto reply = decode<World2ClientDelItemResult>(body);
    // Runs for a refusal too, whereas the box is closed further down only after a success.
    answerBox(MSGBOX_SELL_ITEM);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    redrawPlayerPage();
    if (MessageBoxLayer* box = UIManager::Instance()->getMessageBoxLayer())
        box->closeThis();
}

void ProcessEquipItemResult(Bytes body) {
    const auto reply = decode<World2ClientEquipItemResult>(body);
    // There is no early return here: the warning marks are refreshed after a refusal as well.
    if (!succeeded(reply.result))
        showResultError(reply.result);
    refreshWarningMarks();
}

void ProcessConsoItemResult(Bytes body) {
    const auto reply = decode<World2ClientConsoItemResult>(body);
    if (succeeded(reply.result))
        showHover(uiText("qianghuaSuccess"), GameMain::Instance()->messageScene());
    else
        showResultError(reply.result);
    refreshWarningMarks();
}

void ProcessUpdateTempItemInfoResult(Bytes body) {
    const auto push = decode<World2ClientUpdateTempItemInfoResult>(body);
    // The item list takes the change before the pages below are told to redraw. boardText is
    // optional and is shown even when refreshPages is false.
    const TempItemNotice notice = Player::Instance()->getPlayerItemList()->OnUpdateTempItemInfoResult(push);
    UIManager& ui = *UIManager::Instance();
    if (notice.boardText)
        ui.addMsgLayer(MSGBOX_HOVER_TEXT, boardLink().boardScene(), *notice.boardText);
    // An item the tables do not know ends the handling before the pages, and so does a kind not known.
    if (!notice.refreshPages || !isUpdateType(push.change))
        return;
    if (auto* column = ui.layer<SysActivity>(UITYPE_SYS_ACTIVITY))
        column->updateTempItemPack();
    // The cast relies on isUpdateType having turned away unknown kinds above, so it must stay
    // behind that test.
    if (auto* pack = ui.layer<TempItemLayer>(UITYPE_TEMP_ITEM))
        pack->updateTempItemPack(static_cast<UpdateType>(push.change), push.position);
}

void ProcessDrawItemResult(Bytes body) {
    const auto reply = decode<World2ClientDrawItemResult>(body);
    auto* pack = UIManager::Instance()->layer<TempItemLayer>(UITYPE_TEMP_ITEM);
    // The pack may have closed while the draw was under way, hence both null tests.
    // requestAnswered runs on either outcome, getEnd on success alone.
    if (pack)
        pack->requestAnswered();
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    if (pack)
        pack->getEnd();
}

void ProcessGetRefreshItemResult(Bytes body) {
    const auto reply = decode<World2ClientGetRefreshItemResult>(body);
    UIManager::Instance()->removeUI(UITYPE_CONNECT_BLANK); // the landing's, if it opened one
    if (!succeeded(reply.result)) {
        // The blacksmith never opens, so it cannot end the move.
        UIManager& ui = *UIManager::Instance();
        // Only a move whose end is set to the blacksmith is finished here. The type is cleared
        // before the send, so a second refusal would find UITYPE_NONE and not send the move end
        // again.
        if (ui.getEMoveEndType() == UITYPE_BLACKSMITH) {
            ui.setEMoveEndType(UITYPE_NONE);
            NetSendPlayerMoveEnd();
        }
        return showResultError(reply.result);
    }
    if (GameMapScene* board = GameMapScene::liveBoard())
        board->OnMsgSmithResult(reply.offers);
}

void ProcessUseItemResult(Bytes body) {
    const auto reply = decode<World2ClientUseItemResult>(body);
    removeWaitingBlanket();
    if (!succeeded(reply.result)) {
        // The card is refused: the display comes back, and the pushes held for it are played.
        UIManager::Instance()->setSysUILayerEnable(true);
        GameMapScene* board = GameMapScene::liveBoard();
        // While deferMapUpdate is set, keepOrApply in MapState.cpp stores map pushes instead of
        // applying them. Without a board to play them the flag must still be cleared, or later
        // pushes would go on being stored.
        if (GameMain::Instance()->deferMapUpdate) {
            if (board)
                board->updateMapInfo();
            else
                GameMain::Instance()->deferMapUpdate = false;
        }
        return showResultError(reply.result);
    }
    if (GameMapScene* board = GameMapScene::liveBoard())
        board->OnUpdateUseItemResult();
}

std::span<const ReceiverRow> itemReceivers() {
    // Static storage keeps the rows alive after the return, as the span only points at them.
    static constexpr std::array rows{
        ReceiverRow{MsgId::GetItemListResult, ProcessGetItemListResult},
        ReceiverRow{MsgId::GetTempItemListResult, ProcessGetTempItemListResult},
        ReceiverRow{MsgId::UpdateItemInfoResult, ProcessUpdateItemInfoResult},
        ReceiverRow{MsgId::UpdateTempItemInfoResult, ProcessUpdateTempItemInfoResult},
        ReceiverRow{MsgId::DrawItemResult, ProcessDrawItemResult},
        ReceiverRow{MsgId::GetRefreshItemResult, ProcessGetRefreshItemResult},
        ReceiverRow{MsgId::BuyItemResult, ProcessBuyItemResult},
        ReceiverRow{MsgId::DelItemResult, ProcessDelItemResult},
        ReceiverRow{MsgId::EquipItemResult, ProcessEquipItemResult},
        ReceiverRow{MsgId::UseItemResult, ProcessUseItemResult},
        ReceiverRow{MsgId::ConsoItemResult, ProcessConsoItemResult},
    };
    return rows;
}
