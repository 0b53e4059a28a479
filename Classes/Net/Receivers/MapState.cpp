#include "Net/Receivers/MapState.h"

#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Net/Protocol/MapState.h"
#include "Net/Senders/Battle.h"

#include <array>

using namespace protocol;

void ProcessGetNpcListInfoResult(Bytes body) {
    const auto reply = decode<World2ClientGetNpcListInfoResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    GameData::Instance()->OnGetNPCListResult(reply);
}

// The last reply of the map entry: the loading scene runs while the battle points arrive.
void ProcessGetMapStateInfoResult(Bytes body) {
    const auto reply = decode<World2ClientGetMapStateInfoResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    GameData::Instance()->OnGetMapStateInfoResult(reply);
    GameMain::Instance()->changeState(GameMain::GAMESTATE_LOADINGMAP);
    NetBattleInfo();
}

// A refusal shows nothing.
void ProcessGetPassedMapInfoResult(Bytes body) {
    const auto reply = decode<World2ClientGetPassedMapInfoResult>(body);
    if (succeeded(reply.result))
        Player::Instance()->OnGetPassedMap(reply);
}

std::span<const ReceiverRow> mapStateReceivers() {
    static constexpr std::array rows{
        ReceiverRow{MsgId::GetNpcListInfoResult, ProcessGetNpcListInfoResult},
        ReceiverRow{MsgId::GetMapStateInfoResult, ProcessGetMapStateInfoResult},
        ReceiverRow{MsgId::GetPassedMapInfoResult, ProcessGetPassedMapInfoResult},
    };
    return rows;
}
