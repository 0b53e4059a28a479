#include "Net/Receivers/Item.h"

#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Net/Protocol/Item.h"
#include "Scene/UILayer/Common/PageHooks.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Scene/UILayer/MapUILayer/BlackSmithLayer.h"
#include "Scene/UILayer/MapUILayer/BuildingPages.h"
#include "Scene/UILayer/SysUILayer/SystemPages.h"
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
    GameMain& game = *GameMain::Instance();
    const ItemChangeNotice notice = Player::Instance()->OnUpdateItemInfoResult(
        decode<World2ClientUpdateItemInfoResult>(body), game.isBoardShown());
    if (notice.message && game.isBoardShown())
        UIManager::Instance()->addMsgLayer(static_cast<MessageBoxType>(notice.message->kind),
                                           game.messageScene(), notice.message->text);
    if (notice.refreshPages) {
        redrawPlayerPage();
        redrawAfterItemChange();
    }
}

void ProcessBuyItemResult(Bytes body) {
    const auto reply = decode<World2ClientBuyItemResult>(body);
    removeWaitingBlanket();
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    if (auto* smith = UIManager::Instance()->layer<BlackSmithLayer>(UITYPE_BLACKSMITH))
        smith->updateBuyItemResult(reply.value);
}

void ProcessDelItemResult(Bytes body) {
    const auto reply = decode<World2ClientDelItemResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    redrawPlayerPage();
    if (MessageBoxLayer* box = UIManager::Instance()->getMessageBoxLayer())
        box->closeThis();
}

void ProcessEquipItemResult(Bytes body) {
    const auto reply = decode<World2ClientEquipItemResult>(body);
    if (!succeeded(reply.result))
        showResultError(reply.result);
}

void ProcessConsoItemResult(Bytes body) {
    const auto reply = decode<World2ClientConsoItemResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    showHover(uiText("qianghuaSuccess"), GameMain::Instance()->messageScene());
}

void ProcessGetRefreshItemResult(Bytes body) {
    const auto reply = decode<World2ClientGetRefreshItemResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    if (pageHooks().smithStock)
        pageHooks().smithStock(reply.offers);
}

std::span<const ReceiverRow> itemReceivers() {
    static constexpr std::array rows{
        ReceiverRow{MsgId::GetItemListResult, ProcessGetItemListResult},
        ReceiverRow{MsgId::GetTempItemListResult, ProcessGetTempItemListResult},
        ReceiverRow{MsgId::UpdateItemInfoResult, ProcessUpdateItemInfoResult},
        ReceiverRow{MsgId::GetRefreshItemResult, ProcessGetRefreshItemResult},
        ReceiverRow{MsgId::BuyItemResult, ProcessBuyItemResult},
        ReceiverRow{MsgId::DelItemResult, ProcessDelItemResult},
        ReceiverRow{MsgId::EquipItemResult, ProcessEquipItemResult},
        ReceiverRow{MsgId::ConsoItemResult, ProcessConsoItemResult},
    };
    return rows;
}
