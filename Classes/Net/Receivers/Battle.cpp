#include "Net/Receivers/Battle.h"

#include "Game/Player/PlayerBattleInfo.h"
#include "Net/Protocol/Battle.h"

#include <array>

using namespace protocol;

void ProcessGetBattleInfoResult(Bytes body) {
    const auto reply = decode<World2ClientGetBattleInfoResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    PlayerBattleInfo::Instance()->OnGetBattleInfo(reply);
}

std::span<const ReceiverRow> battleReceivers() {
    static constexpr std::array rows{
        ReceiverRow{MsgId::GetBattleInfoResult, ProcessGetBattleInfoResult},
    };
    return rows;
}
