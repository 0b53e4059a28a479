#include "Net/Receivers/Move.h"

#include "Game/Player/Player.h"
#include "Net/Protocol/Move.h"
#include "Scene/UILayer/MapUILayer/UICardLayer.h"
#include "Scene/UILayer/SysUILayer/SysInfoLayer.h"
#include "Widget/UIManager.h"

#include <array>

using namespace protocol;

void ProcessBuyMobilePointResult(Bytes body) {
    const auto reply = decode<World2ClientBuyMobilePointResult>(body);
    removeWaitingBlanket();
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    if (auto* panel = UIManager::Instance()->layer<SysInfoLayer>(UITYPE_SYS_INFO))
        panel->updateCDTimeResult();
}

void ProcessBlockUpdate(Bytes body) {
    const auto push = decode<World2ClientBlockUpdate>(body);
    Player::Instance()->getPlayerItemList()->setPacketSumResult(push);
    // The card bag follows its own room; the item bag's shows on the player page.
    constexpr uint16_t kCardBag = 0;
    if (push.bag == kCardBag)
        if (auto* cards = UIManager::Instance()->layer<UICardLayer>(UITYPE_CARD_BAG))
            cards->updateCardUI();
}

std::span<const ReceiverRow> moveReceivers() {
    static constexpr std::array rows{
        ReceiverRow{MsgId::BuyMobilePointResult, ProcessBuyMobilePointResult},
        ReceiverRow{MsgId::BlockUpdate, ProcessBlockUpdate},
    };
    return rows;
}
