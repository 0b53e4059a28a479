#include "Net/Receivers/Land.h"

#include "Game/GameData.h"
#include "Net/Protocol/Land.h"

#include <array>

using namespace protocol;

void ProcessGetMapInfoResult(Bytes body) {
    const auto reply = decode<World2ClientGetMapInfoResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    GameData::Instance()->OnGetMapInfoResult(reply);
}

std::span<const ReceiverRow> landReceivers() {
    static constexpr std::array rows{
        ReceiverRow{MsgId::GetMapInfoResult, ProcessGetMapInfoResult},
    };
    return rows;
}
