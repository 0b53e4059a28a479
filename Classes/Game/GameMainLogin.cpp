// The login chain: after the login server accepted the player, each reply's receiver calls one of these,
// which sends the next request, until the player is named or the map is asked for.

#include "Config/GameTables.h"
#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Game/StoredPassword.h"
#include "Game/TestJni.h"
#include "Net/NetManager.h"
#include "Net/Senders/Formation.h"
#include "Net/Senders/Hero.h"
#include "Net/Senders/Item.h"
#include "Net/Senders/MapState.h"
#include "Net/Senders/Player.h"
#include "Net/Senders/UserInfo.h"
#include "Scene/Entry/MainMenuScene.h"
#include "Widget/UIManager.h"
#include "engine/base/Settings.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace {

// savePlayerInfo stores the login under these keys, so after a rename the values saved by an
// earlier run are no longer found.
constexpr std::string_view kAccountKey = "myId";
constexpr std::string_view kPasswordKey = "myPassword";
constexpr std::string_view kServerKey = "myServer";

/// The login server's port, whatever IP.ini says.
constexpr uint16_t kLoginPort = 5556;
/// A player whose name is longer than this has not been named yet.
constexpr std::size_t kLongestChosenName = 14;

} // namespace

void GameMain::readLoadInfo() {
    GameData::Instance()->reset();
    loadGameTables();
}

void GameMain::savePlayerInfo() {
    const GameData& data = *GameData::Instance();
    engine::Settings& settings = engine::settings();
    settings.setString(kAccountKey, data.accountId);
    // With "remember" off the stored password goes too.
    settings.setString(kPasswordKey, data.savePassword ? protectPassword(data.password) : std::string());
    settings.setInt(kServerKey, data.serverId);
    settings.flush();
}

// loginServerOverride wins as a whole, host and port together. Without it only the IP comes from
// configServer, and the port is kLoginPort.
LoginServerAddress GameMain::loginServer() const {
    if (loginServerOverride)
        return *loginServerOverride;
    return {std::string(GameData::Instance()->configServer.ip.view()), kLoginPort};
}

// Both texts are cut to their first kAccountLimit characters; shorter or empty ones are kept
// whole. They stay in GameData until savePlayerInfo stores them.
void GameMain::getServerReturnNameInfo(std::string_view account, std::string_view password) {
    GameData& data = *GameData::Instance();
    data.accountId = std::string(account.substr(0, GameData::kAccountLimit));
    data.password = std::string(password.substr(0, GameData::kAccountLimit));
}

// If servers has 20 entries, a serverCount of 30 becomes 20 and a negative one becomes 0, so a
// loop up to serverNum stays inside serverList.
void GameMain::getServerReturnServerInfo(const protocol::World2ClientGetServerListResult& reply) {
    GameData& data = *GameData::Instance();
    // No more rows than the reply has entries for.
    data.serverNum =
        static_cast<int16_t>(std::clamp<int>(reply.serverCount, 0, static_cast<int>(reply.servers.size())));
    data.lastServerId = reply.lastServerId;
    data.serverList = reply.servers;
}

void GameMain::getServerReturnServerId(int id) {
    GameData::Instance()->serverId = id;
}

// Only remembers the address. selectServerCallFunc connects to it, so this has to run first.
void GameMain::getServerReturnServerIp(const protocol::ServerIp& ip) {
    GameData::Instance()->selectServer = ip;
}

// Pages are cleared only when the game map is the current state; in other states they stay open
// while the connection is made.
void GameMain::selectServerCallFunc() {
    if (gameState == GAMESTATE_GAMEMAP)
        UIManager::Instance()->clearAll();
    const protocol::ServerIp& gate = GameData::Instance()->selectServer;
    NetConnectServer(std::string(gate.ip.view()), gate.port);
}

void GameMain::serverClose() {
    mainMenuScene->serverClose();
}

// The request carries the device type, so testJni must be set by now.
void GameMain::goServerCallFunc() {
    NetGetPlayerList(testJni->GetUserDeviceType());
}

void GameMain::getPlayerInfoCallFunc() {
    NetGetPlayerExList();
}

void GameMain::getPlayerInfoExCallFunc() {
    NetGetHeroList();
    NetGetLadioffHeroList();
}

void GameMain::getPlayerHeroInfoResult() {
    NetGetTempItemList();
    NetGetItemList();
}

void GameMain::getPlayerItemInfoResult() {
    NetGetServerTime();
}

// Only sets the clock; the chain goes on in getServerTimeResult.
void GameMain::OnGetServerTime(const protocol::World2ClientGetServerTimeResult& reply) {
    serverTime.set(reply.clockMs);
}

void GameMain::getServerTimeResult() {
    NetGetUserInfo();
}

// The three requests go out together. Of their replies, the queue's leads on through
// getQueueInfoResult, which changes the game state.
void GameMain::getUserInfoResult() {
    NetGetQueueInfo();
    NetGetTechnologyInfo();
    NetGetPassedMapInfo();
}

void GameMain::getQueueInfoResult() {
    // A name of size 14 counts as chosen and leads to the map; size 15 leads to GAMESTATE_CREATE.
    // The base info must already be in Player, since the name is read from there.
    const bool unnamed = Player::Instance()->getPlayerBaseInfo().name.size() > kLongestChosenName;
    changeState(unnamed ? GAMESTATE_CREATE : GAMESTATE_GETMAPINFO);
}

void GameMain::changePlayerNameResult() {
    changeState(GAMESTATE_GETMAPINFO);
}

// heroIds must point to at least tavernResult.size() values, because that many are read. The copy
// replaces the whole earlier result.
void GameMain::getServerTavernResult(const int32_t* heroIds) {
    std::copy_n(heroIds, GameData::Instance()->tavernResult.size(),
                GameData::Instance()->tavernResult.begin());
}
