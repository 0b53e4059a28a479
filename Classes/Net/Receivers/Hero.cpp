#include "Net/Receivers/Hero.h"

#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Net/Protocol/Hero.h"
#include "Net/Senders/Move.h"
#include "Scene/Board/GameMapScene.h"
#include "Widget/UIManager.h"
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

namespace {

/// A landing's page that the server refused to fill never opens, so it cannot end the move: end it here.
void endMoveOfRefusedPage(UITYPE page) {
    UIManager& ui = *UIManager::Instance();
    if (ui.getEMoveEndType() != page)
        return;
    ui.setEMoveEndType(UITYPE_NONE);
    NetSendPlayerMoveEnd();
}

} // namespace

void ProcessGetRefreshHeroInfoResult(Bytes body) {
    const auto reply = decode<World2ClientGetRefreshHeroResult>(body);
    if (!succeeded(reply.result)) {
        endMoveOfRefusedPage(UITYPE_TAVERN);
        return showResultError(reply.result);
    }
    GameMain::Instance()->getServerTavernResult(reply.heroIds.data());
    if (GameMapScene* board = GameMapScene::liveBoard())
        board->initTavernResult(reply.outcome);
}

std::span<const ReceiverRow> heroReceivers() {
    static constexpr std::array rows{
        ReceiverRow{MsgId::GetHeroListResult, ProcessGetHeroListResult},
        ReceiverRow{MsgId::GetLaidoffHeroListResult, ProcessGetLaidoffHeroListResult},
        ReceiverRow{MsgId::GetRefreshHeroResult, ProcessGetRefreshHeroInfoResult},
    };
    return rows;
}
