#include "Net/Receivers/Item.h"

#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Net/Protocol/Item.h"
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

std::span<const ReceiverRow> itemReceivers() {
    static constexpr std::array rows{
        ReceiverRow{MsgId::GetItemListResult, ProcessGetItemListResult},
        ReceiverRow{MsgId::GetTempItemListResult, ProcessGetTempItemListResult},
    };
    return rows;
}
