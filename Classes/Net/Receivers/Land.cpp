#include "Net/Receivers/Land.h"

#include "Game/GameData.h"
#include "Net/Protocol/Land.h"
#include "Widget/UIManager.h"

#include <array>

using namespace protocol;

void ProcessGetMapInfoResult(Bytes body) {
    const auto reply = decode<World2ClientGetMapInfoResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    GameData::Instance()->OnGetMapInfoResult(reply);
}

void ProcessBuildUpResult(Bytes body) {
    const auto reply = decode<World2ClientBuildUpResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    // The upgrade dialog ends the move as it closes.
    UIManager::Instance()->removeUI(UITYPE_BUILD_UP);
}

std::span<const ReceiverRow> landReceivers() {
    static constexpr std::array rows{
        ReceiverRow{MsgId::GetMapInfoResult, ProcessGetMapInfoResult},
        ReceiverRow{MsgId::BuildUpResult, ProcessBuildUpResult},
    };
    return rows;
}
