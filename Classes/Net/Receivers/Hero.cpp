#include "Net/Receivers/Hero.h"

#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Net/Protocol/Hero.h"
#include "engine/base/Log.h"

#include <array>

using namespace protocol;

void ProcessGetHeroListResult(Bytes body) {
    const auto reply = decode<World2ClientGetHeroListResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    engine::logInfo("---Load Heros Ok ...");
    Player::Instance()->OnGetHeroListResult(reply);
    GameMain::Instance()->getPlayerHeroInfoResult();
}

void ProcessGetLaidoffHeroListResult(Bytes body) {
    const auto reply = decode<World2ClientGetLaidoffHeroListResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    engine::logInfo("---Load Laidoff Heros Ok ...");
    Player::Instance()->OnGetLaidoffHeroListResult(reply);
}

std::span<const ReceiverRow> heroReceivers() {
    static constexpr std::array rows{
        ReceiverRow{MsgId::GetHeroListResult, ProcessGetHeroListResult},
        ReceiverRow{MsgId::GetLaidoffHeroListResult, ProcessGetLaidoffHeroListResult},
    };
    return rows;
}
