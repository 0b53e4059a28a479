/*
 * Carries a login from the first link to the gate server. The login reply yields the account id
 * and the server choice yields the gate's address and key; id and key wait in loginValues until
 * the gate link is up, when ProcessCommonGateSuceed sends them together. The server list and login
 * handlers can be reached in different game states, so they pick the screen to inform from
 * getGameState. loginReceivers supplies the message table.
 */
#include "Net/Receivers/Login.h"

#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Net/Protocol/Login.h"
#include "Net/Senders/Login.h"
#include "Net/Senders/Send.h"
#include "Scene/Entry/LoginScene.h"
#include "Scene/Entry/LogoScene.h"
#include "Widget/UISlots.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

#include <array>

using namespace protocol;

namespace {

/// The kick's flag when this login was replaced by one of the same account elsewhere.
constexpr uint8_t kLoginReplaced = 0;

// True in the two opening states, where the logo scene rather than the login scene is told of a
// login.
bool beforeServerList() {
    const auto state = GameMain::Instance()->getGameState();
    return state == GameMain::GAMESTATE_START || state == GameMain::GAMESTATE_LOGO;
}

bool inAccountLogin() {
    return GameMain::Instance()->getGameState() == GameMain::GAMESTATE_LOGIN;
}

/// A refused choice or change of server frees the screen at once: nothing else would.
void refusedServer(ResultCode result) {
    removeWaitingBlanket();
    // A closed server goes to serverClose in place of the error display, hence the return before
    // showResultError.
    if (result == ResultCode::ServerClosed) {
        engine::logInfo("---Select Close ...");
        GameMain::Instance()->serverClose();
        return;
    }
    showResultError(result);
}

void gateChosen(std::string_view ip, uint16_t port, std::string_view key) {
    // Copied into a string that outlives the reply, because the key is needed again when the gate
    // link comes up.
    loginValues().m_nHashKey = std::string(key);
    engine::logInfo("---Select Server OK ...");
    ServerIp gate;
    gate.ip.assignTerminated(ip);
    gate.port = port;
    GameMain::Instance()->getServerReturnServerIp(gate);
}

} // namespace

LoginValues& loginValues() {
    // One instance serves the whole run, built at the first call; callers get a reference and
    // write to it directly.
    static LoginValues values;
    return values;
}

void ProcessCommonLoginSuceed(Bytes) {
    engine::logInfo("---link Login Server OK......!!!");
}

void ProcessGetServerListResult(Bytes body) {
    const auto reply = decode<World2ClientGetServerListResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    GameMain& game = *GameMain::Instance();
    // The list is stored in any state, and what follows depends on where the player is. In the
    // opening states the last server is taken over and the logo scene moves on; over a shown board
    // the server page opens; elsewhere nothing more happens.
    game.getServerReturnServerInfo(reply);
    if (beforeServerList()) {
        game.getServerReturnServerId(reply.lastServerId);
        LogoScene::gotoGame();
    } else if (game.getGameState() == GameMain::GAMESTATE_GAMEMAP && game.isBoardShown()) {
        ui::createUI(UITYPE_SERVER, game.getGameMapScene()->getScene());
    }
}

// Only an issued account is remembered: a refusal carries none.
void ProcessGetSystemAccountResult(Bytes body) {
    const auto reply = decode<World2ClientGetSystemAccountResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    GameMain::Instance()->getServerReturnNameInfo(reply.account.view(), reply.password.view());
    NetLoginAccount(reply.account.view(), reply.password.view());
}

void ProcessLoginResult(Bytes body) {
    const auto reply = decode<World2ClientLoginResult>(body);
    switch (reply.result) {
    case ResultCode::Success:
        // Set before a scene is told of the login, since the gate login later reads the id from
        // here.
        loginValues().m_nAccountID = reply.accountId;
        engine::logInfo("---Player Login Ok:Player ID{}", reply.accountId);
        // In a state other than start, logo or login, a success just stores and logs the id.
        if (beforeServerList())
            LogoScene::loginCallFunc();
        else if (inAccountLogin())
            GameMain::Instance()->getLoginScene()->loggedIn();
        return;
    case ResultCode::WrongPassword:
        engine::logInfo("---ID Or Password Wrong");
        if (inAccountLogin())
            GameMain::Instance()->getLoginScene()->returnMsg(LoginScene::kWrongPassword);
        return;
    case ResultCode::NoSuchAccount:
        engine::logInfo("---ID No Haved");
        if (inAccountLogin())
            GameMain::Instance()->getLoginScene()->returnMsg(LoginScene::kNoSuchAccount);
        return;
    default: showResultError(reply.result);
    }
}

void ProcessSelServerResult(Bytes body) {
    const auto reply = decode<World2ClientSelServerResult>(body);
    if (!succeeded(reply.result))
        return refusedServer(reply.result);
    gateChosen(reply.ip, reply.port, reply.key);
    // A choice records the server id before selectServerCallFunc; the change of server below
    // records none.
    GameMain::Instance()->getServerReturnServerId(reply.serverId);
    GameMain::Instance()->selectServerCallFunc();
}

void ProcessChangeServerResult(Bytes body) {
    const auto reply = decode<World2ClientChangeServerResult>(body);
    if (!succeeded(reply.result))
        return refusedServer(reply.result);
    gateChosen(reply.ip.view(), reply.port, reply.key.view());
    GameMain::Instance()->selectServerCallFunc();
}

void ProcessCommonGateSuceed(Bytes) {
    engine::logInfo("---link Gate Server OK......!!");
    // The id is still 0 and the key still empty unless the login and server replies came first, so
    // this request depends on that order.
    Client2WorldLoginGateServer request{.accountId = loginValues().m_nAccountID};
    request.account.assign(GameData::Instance()->accountId);
    request.gateKey.assignTerminated(loginValues().m_nHashKey);
    sendRequest(request);
}

void ProcessLoginGateServerResult(Bytes body) {
    const auto reply = decode<World2ClientLoginGateServerResult>(body);
    if (succeeded(reply.result)) {
        engine::logInfo("---Get PlayerInfo ... ");
        GameMain::Instance()->goServerCallFunc();
        return;
    }
    engine::logInfo("----login GateServer fail!~!!");
    showResultError(reply.result);
}

void ProcessGate2ClientKickRepeat(Bytes body) {
    // A flag of 0 opens the exit page over whatever scene is running; with another value the
    // handler does nothing.
    if (decode<Gate2ClientKickRepeat>(body).flag == kLoginReplaced)
        ui::createUI(UITYPE_EXIT_ELSEWHERE, engine::Director::shared().runningScene());
}

std::span<const ReceiverRow> loginReceivers() {
    static constexpr std::array rows{
        ReceiverRow{MsgId::CommonLoginSuceed, ProcessCommonLoginSuceed},
        ReceiverRow{MsgId::CommonGateSuceed, ProcessCommonGateSuceed},
        ReceiverRow{MsgId::GetServerListResult, ProcessGetServerListResult},
        ReceiverRow{MsgId::GetSystemAccountResult, ProcessGetSystemAccountResult},
        ReceiverRow{MsgId::LoginResult, ProcessLoginResult},
        ReceiverRow{MsgId::SelServerResult, ProcessSelServerResult},
        ReceiverRow{MsgId::LoginGateServerResult, ProcessLoginGateServerResult},
        ReceiverRow{MsgId::ChangeServerResult, ProcessChangeServerResult},
        ReceiverRow{MsgId::KickRepeat, ProcessGate2ClientKickRepeat},
    };
    return rows;
}
