/*
 * Feeds map lists, object states and passed maps to the game data, the player or the live board.
 * Pushes about the map's state, NPCs, heroes and thieves go through keepOrApply, which stores them
 * in GameMain while deferMapUpdate is set and otherwise hands them to the board. Object states
 * skip that holding step and are dropped when no board is live. The map state reply also moves the
 * game on to the loading scene.
 */
#include "Net/Receivers/MapState.h"

#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Net/Protocol/MapState.h"
#include "Net/Senders/Battle.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/UILayer/SysUILayer/SysInfoLayer.h"
#include "Widget/UISlots.h"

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
    // The data is handed over before the state changes, and the battle request goes out last. A
    // refusal has returned above, so it leaves the game state as it was and sends no request.
    GameMain::Instance()->changeState(GameMain::GAMESTATE_LOADINGMAP);
    NetBattleInfo();
}

// A refusal keeps the maps known so far.
void ProcessGetPassedMapInfoResult(Bytes body) {
    const auto reply = decode<World2ClientGetPassedMapInfoResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    Player::Instance()->OnGetPassedMap(reply);
}

void ProcessGetObjectStateInfoResult(Bytes body) {
    const auto reply = decode<World2ClientGetObjectStateInfoResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    if (GameMapScene* board = GameMapScene::liveBoard())
        board->OnGetObjectStateInfoResult(reply);
}

void ProcessUpdateObjectStateInfo(Bytes body) {
    const auto push = decode<World2ClientUpdateObjectStateInfo>(body);
    if (GameMapScene* board = GameMapScene::liveBoard())
        board->OnUpdateObjectStateInfo(push);
}

namespace {

/// While the board is away the game keeps the last push of each kind, which the board replays on entry.
template <class Push>
void keepOrApply(const Push& push, Push& kept, bool& pending, void (GameMapScene::*apply)(const Push&)) {
    // The flag is tested before the board, so a push is held even when a board is live. Each kind
    // has one slot: if two hero pushes arrive while the flag is set, the second overwrites the
    // first and one is left to replay. With the flag clear and no board, the push is dropped.
    if (GameMain::Instance()->deferMapUpdate) {
        kept = push;
        pending = true;
        return;
    }
    if (GameMapScene* board = GameMapScene::liveBoard())
        (board->*apply)(push);
}

} // namespace

void ProcessUpdateMapStateInfo(Bytes body) {
    GameMain& game = *GameMain::Instance();
    // Push, slot and board method must agree in type or the template does not compile. The pending
    // flag is a plain bool, so a flag of the wrong kind would go unnoticed.
    keepOrApply(decode<World2ClientUpdateMapStateInfo>(body), game.pendingMapState, game.mapStatePending,
                &GameMapScene::OnUpdateMapStateInfo);
}

void ProcessUpdateMapNpcInfo(Bytes body) {
    GameMain& game = *GameMain::Instance();
    keepOrApply(decode<World2ClientUpdateMapNpcInfo>(body), game.pendingMapNpc, game.mapNpcPending,
                &GameMapScene::OnUpdateMapNpcInfo);
}

void ProcessUpdateMapHeroInfo(Bytes body) {
    GameMain& game = *GameMain::Instance();
    keepOrApply(decode<World2ClientUpdateMapHeroInfo>(body), game.pendingMapHero, game.mapHeroPending,
                &GameMapScene::OnUpdateMapHeroInfo);
}

void ProcessUpdateMapThiefInfo(Bytes body) {
    GameMain& game = *GameMain::Instance();
    keepOrApply(decode<World2ClientUpdateMapThiefInfo>(body), game.pendingMapThief, game.mapThiefPending,
                &GameMapScene::OnUpdateMapThiefInfo);
}

void ProcessUpdatePassedMapInfo(Bytes body) {
    Player::Instance()->UpdatePassedMap(decode<World2ClientUpdatePassedMapInfo>(body));
}

void ProcessNpcBaseProChange(Bytes body) {
    // A false return ends the handling here, so the panel is redrawn only after the player has
    // taken the change.
    if (!Player::Instance()->UpdateNpcInfo(decode<World2ClientNpcBaseProChange>(body)))
        return;
    if (auto* panel = ui::layer<SysInfoLayer>(UITYPE_SYS_INFO))
        panel->updateNpcInfo();
}

std::span<const ReceiverRow> mapStateReceivers() {
    static constexpr std::array rows{
        ReceiverRow{MsgId::GetNpcListInfoResult, ProcessGetNpcListInfoResult},
        ReceiverRow{MsgId::GetMapStateInfoResult, ProcessGetMapStateInfoResult},
        ReceiverRow{MsgId::GetPassedMapInfoResult, ProcessGetPassedMapInfoResult},
        ReceiverRow{MsgId::GetObjectStateInfoResult, ProcessGetObjectStateInfoResult},
        ReceiverRow{MsgId::UpdateObjectStateInfo, ProcessUpdateObjectStateInfo},
        ReceiverRow{MsgId::UpdateMapStateInfo, ProcessUpdateMapStateInfo},
        ReceiverRow{MsgId::UpdateMapNpcInfo, ProcessUpdateMapNpcInfo},
        ReceiverRow{MsgId::UpdateMapHeroInfo, ProcessUpdateMapHeroInfo},
        ReceiverRow{MsgId::UpdateMapThiefInfo, ProcessUpdateMapThiefInfo},
        ReceiverRow{MsgId::UpdatePassedMapInfo, ProcessUpdatePassedMapInfo},
        ReceiverRow{MsgId::NpcBaseProChange, ProcessNpcBaseProChange},
    };
    return rows;
}
