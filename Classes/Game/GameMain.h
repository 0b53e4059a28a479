#pragma once

#include "Config/Singleton.h"
#include "Game/Rules/ServerClock.h"
#include "Net/Protocol/Login.h"
#include "Net/Protocol/MapState.h"
#include "Net/Protocol/UserInfo.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class BaseScene;
class CreateScene;
class LoadingMapScene;
class LoginScene;
class LogoScene;
class MainMenuScene;
class StartGameScene;
class StorePlatform;
class TestJni;

namespace engine {
class Node;
}

/// A numbered sound effect: n plays "res/music/effect_0<n / 100>_<n % 100, two digits>.mp3".
enum class SoundEffectType : int32_t {
    Button = 201,
    ConfirmMapChange = 202,
    DiceRoll = 205,
    BattleStart = 402,
};
/// An older way to ask for a sound, which plays nothing.
enum class PlayerSoundType : int32_t {};

/// The login server to connect to, when a host names one in place of IP.ini's.
struct LoginServerAddress {
    std::string ip;
    uint16_t port = 0;
};

/// The game: owns the seven scene objects and the store bridge, switches the scenes through the game
/// states, drives every frame (the network, the connection watch, the scene ticks and the server clock),
/// keeps the sound and money settings and plays the music and sounds, and holds the login chain's
/// callbacks and the board pushes kept while the board is not shown.
class GameMain : public ServerCommon::Singleton<GameMain> {
public:
    enum GAMESTATE : int32_t {
        GAMESTATE_START = 0,
        GAMESTATE_LOGO = 1,
        GAMESTATE_LOGIN = 2,
        GAMESTATE_MAINMENU = 3,
        GAMESTATE_GETMAPINFO = 4,
        GAMESTATE_LOADINGMAP = 5,
        GAMESTATE_GAMEMAP = 6,
        GAMESTATE_CREATE = 7,
    };
    /// The per-frame update runs before every other one, so replies are handled before any tick.
    static constexpr int kUpdatePriority = -100;

    GameMain();
    ~GameMain() override;

    /// Builds the scene objects and the bridge over `platform`, starts the frames, reads the settings and
    /// shows the start scene.
    void init(std::unique_ptr<StorePlatform> platform);
    /// Deletes the scene objects and the bridge.
    void release();

    void changeState(GAMESTATE state);
    GAMESTATE getGameState() const { return gameState; }
    /// One frame of `seconds`.
    void update(float seconds);

    bool getMbRelogo() const { return mbRelogo; }
    void setMbRelogo(bool relogin) { mbRelogo = relogin; }

    /// The board; null until the board scene exists.
    BaseScene* getGameMapScene() const { return gameMapScene.get(); }
    StartGameScene* getStartGameScene() const { return startGameScene.get(); }
    LoginScene* getLoginScene() const { return loginScene.get(); }
    CreateScene* getCreateScene() const { return createScene.get(); }
    LogoScene* getLogoScene() const { return logoScene.get(); }
    MainMenuScene* getMainMenuScene() const { return mainMenuScene.get(); }
    LoadingMapScene* getLoadingMapScene() const { return loadingMapScene.get(); }
    TestJni* getTestJni() const { return testJni.get(); }
    /// Puts another store bridge in place, as a test does over a platform of its own.
    void setTestJni(std::unique_ptr<TestJni> bridge);
    /// Whether the board's engine scene is the one on show.
    bool isBoardShown() const;
    /// Where the receivers show an error text: the board while it is shown, else the running scene.
    engine::Node* messageScene() const;

    // --- Sound and the money confirmation -------------------------------------------------------------
    bool getBackMusic() const { return backMusic; }
    bool getEffect() const { return effect; }
    bool getMoneyTip() const { return moneyTip; }
    void setBackMusic(bool on);
    void setEffect(bool on);
    void setMoneyTip(bool on);
    /// Only while music is on.
    void playerBackGroundMusic(std::string_view path, bool loop);
    void playerEffact(std::string_view path, bool loop);
    void playerEffact(SoundEffectType effect);
    void playerEffact(PlayerSoundType) {}
    void playerEffactButton();
    void stopBackMusic();
    void stopAllEffact();
    /// The file of a numbered effect.
    static std::string effectFile(SoundEffectType effect);

    // --- The login chain: each reply's receiver calls one of these ----------------------------------------
    void readLoadInfo();
    void savePlayerInfo();
    void getServerReturnNameInfo(std::string_view account, std::string_view password);
    void getServerReturnServerInfo(const protocol::World2ClientGetServerListResult& reply);
    void getServerReturnServerId(int id);
    void getServerReturnServerIp(const protocol::ServerIp& ip);
    void selectServerCallFunc();
    void serverClose();
    void goServerCallFunc();
    void getPlayerInfoCallFunc();
    void getPlayerInfoExCallFunc();
    void getPlayerHeroInfoResult();
    void getPlayerItemInfoResult();
    void OnGetServerTime(const protocol::World2ClientGetServerTimeResult& reply);
    void getServerTimeResult();
    void getUserInfoResult();
    void getQueueInfoResult();
    void changePlayerNameResult();
    void getServerTavernResult(const int32_t* heroIds);
    uint32_t getServerTime() const { return serverTime.milliseconds(); }

    /// The login server in place of IP.ini's, or nothing to use IP.ini's at the login port.
    void setLoginServer(std::optional<LoginServerAddress> address) {
        loginServerOverride = std::move(address);
    }
    LoginServerAddress loginServer() const;

    // --- Board pushes kept while the board is not shown -------------------------------------------------
    protocol::World2ClientUpdateMapStateInfo pendingMapState;
    protocol::World2ClientUpdateMapNpcInfo pendingMapNpc;
    protocol::World2ClientUpdateMapHeroInfo pendingMapHero;
    protocol::World2ClientUpdateMapThiefInfo pendingMapThief;
    bool mapStatePending = false;
    bool mapNpcPending = false;
    bool mapHeroPending = false;
    bool mapThiefPending = false;
    bool deferMapUpdate = false;

private:
    class Ticker;

    void enterScene(BaseScene& scene, float fadeSeconds);
    void tickScene(float seconds);
    void forgetKeptBoardUpdates();

    bool mbRelogo = false;
    GAMESTATE gameState = GAMESTATE_START;
    std::unique_ptr<StartGameScene> startGameScene;
    std::unique_ptr<MainMenuScene> mainMenuScene;
    std::unique_ptr<LogoScene> logoScene;
    std::unique_ptr<BaseScene> gameMapScene;
    std::unique_ptr<LoginScene> loginScene;
    std::unique_ptr<CreateScene> createScene;
    std::unique_ptr<LoadingMapScene> loadingMapScene;
    ServerClock serverTime;
    bool backMusic = true;
    bool effect = true;
    bool moneyTip = true;
    std::unique_ptr<TestJni> testJni;
    engine::Ref<engine::Node> ticker;
    std::optional<LoginServerAddress> loginServerOverride;
};
