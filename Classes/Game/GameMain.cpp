#include "Game/GameMain.h"

#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Game/Player/PlayerMissionInfo.h"
#include "Game/TestJni.h"
#include "Help/HelpKinds.h"
#include "Net/NetManager.h"
#include "Net/Senders/Land.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Entry/CreateScene.h"
#include "Scene/Entry/LoadingMapScene.h"
#include "Scene/Entry/LoginScene.h"
#include "Scene/Entry/LogoScene.h"
#include "Scene/Entry/MainMenuScene.h"
#include "Scene/Entry/StartGameScene.h"
#include "Scene/UILayer/OtherLayer/OtherPageKinds.h"
#include "Scene/UILayer/SysUILayer/HudHooks.h"
#include "Widget/ExitMenu.h"
#include "Widget/UIManager.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace {

constexpr std::string_view kMusicKey = "music";
constexpr std::string_view kEffectKey = "effect";
constexpr std::string_view kMoneyTipKey = "MoneyTip";

constexpr float kLogoFadeSeconds = 0.2f;
constexpr float kServerListFadeSeconds = 0.5f;
constexpr float kSceneFadeSeconds = 0.1f;

constexpr float kMillisecondsPerSecond = 1000;

} // namespace

/// The node through which the engine's scheduler runs the game's per-frame update.
class GameMain::Ticker : public engine::Factory<Ticker, engine::Node> {
public:
    void update(float seconds) override { GameMain::Instance()->update(seconds); }
};

// Every draw of the game (logo clouds, order serials, random names) comes from the one generator.
GameMain::GameMain() {
    engine::seedChance();
}

GameMain::~GameMain() = default;

void GameMain::init(std::unique_ptr<StorePlatform> platform) {
    startGameScene = std::make_unique<StartGameScene>();
    auto board = std::make_unique<GameMapScene>();
    connectHeadsUpDisplay(board->hooks);
    connectOtherPages(board->hooks);
    connectTutorial(board->hooks);
    gameMapScene = std::move(board);
    loginScene = std::make_unique<LoginScene>();
    createScene = std::make_unique<CreateScene>();
    logoScene = std::make_unique<LogoScene>();
    mainMenuScene = std::make_unique<MainMenuScene>();
    loadingMapScene = std::make_unique<LoadingMapScene>();
    forgetKeptBoardUpdates();
    testJni = std::make_unique<TestJni>(std::move(platform));

    engine::Director::shared().keypad().add(std::make_shared<KeyBack>());
    ticker = Ticker::create();
    engine::Director::shared().scheduler().scheduleUpdate(ticker, kUpdatePriority, false);

    const engine::Settings& settings = engine::settings();
    backMusic = settings.getBool(kMusicKey, true);
    effect = settings.getBool(kEffectKey, true);
    moneyTip = settings.getBool(kMoneyTipKey, true);

    changeState(GAMESTATE_START);
}

void GameMain::release() {
    if (ticker)
        engine::Director::shared().scheduler().unscheduleUpdate(ticker.get());
    ticker.reset();
    startGameScene.reset();
    gameMapScene.reset();
    loginScene.reset();
    createScene.reset();
    logoScene.reset();
    mainMenuScene.reset();
    loadingMapScene.reset();
    testJni.reset();
}

void GameMain::setTestJni(std::unique_ptr<TestJni> bridge) {
    testJni = std::move(bridge);
}

bool GameMain::isBoardShown() const {
    const engine::Scene* board = gameMapScene ? gameMapScene->getScene() : nullptr;
    return board && board == engine::Director::shared().runningScene();
}

engine::Node* GameMain::messageScene() const {
    if (isBoardShown())
        return gameMapScene->getScene();
    return engine::Director::shared().runningScene();
}

void GameMain::forgetKeptBoardUpdates() {
    mapStatePending = mapNpcPending = mapHeroPending = mapThiefPending = false;
    deferMapUpdate = false;
}

void GameMain::enterScene(BaseScene& scene, float fadeSeconds) {
    engine::Director::shared().replaceScene(scene.setUp(), fadeSeconds, engine::kBlack);
}

void GameMain::changeState(GAMESTATE state) {
    gameState = state;
    UIManager* ui = UIManager::Instance();
    ui->removeUI(UITYPE_CONNECT_BLANK);
    switch (state) {
    case GAMESTATE_START: engine::Director::shared().runWithScene(startGameScene->setUp()); break;
    case GAMESTATE_LOGO:
        // A new login, perhaps as someone else: the old game link would go on dispatching to pages that
        // are about to go, and nothing of the last player may carry over.
        NetManager::instance().Relase();
        forgetKeptBoardUpdates();
        Player::Instance()->OnNewLogin();
        PlayerMissionInfo::Instance()->releaseContent();
        GameData::Instance()->reset();
        ui->resetForLogin();
        enterScene(*logoScene, kLogoFadeSeconds);
        break;
    case GAMESTATE_LOGIN: enterScene(*loginScene, kSceneFadeSeconds); break;
    case GAMESTATE_MAINMENU: enterScene(*mainMenuScene, kServerListFadeSeconds); break;
    case GAMESTATE_GETMAPINFO:
        // This state shows nothing of its own: a map, rival or map-state request refused or left
        // unanswered would leave the last scene up with nothing to wait for. The blanket holds the
        // screen until the loading scene takes over, and its time-out offers the reconnect.
        ui->createUI(UITYPE_CONNECT_BLANK, engine::Director::shared().runningScene());
        NetGetMapInfo();
        break;
    case GAMESTATE_LOADINGMAP: enterScene(*loadingMapScene, kSceneFadeSeconds); break;
    case GAMESTATE_GAMEMAP:
        if (gameMapScene) {
            enterScene(*gameMapScene, kSceneFadeSeconds);
            // The board pushes kept while the board was away play on the board just built.
            if (deferMapUpdate)
                static_cast<GameMapScene&>(*gameMapScene).updateMapInfo();
        }
        break;
    case GAMESTATE_CREATE: enterScene(*createScene, kSceneFadeSeconds); break;
    default: break;
    }
}

void GameMain::update(float seconds) {
    if (getMbRelogo()) {
        setMbRelogo(false);
        changeState(GAMESTATE_LOGO);
    }
    NetManager& connection = NetManager::instance();
    if (!connection.GetSocket().isOpen()) {
        if (gameState >= GAMESTATE_LOGIN) {
            UIManager::Instance()->createUI(UITYPE_EXIT_LOST, engine::Director::shared().runningScene());
            return;
        }
    } else {
        connection.Update(static_cast<int>(seconds * kMillisecondsPerSecond));
    }
    tickScene(seconds);
    serverTime.advance(seconds);
}

void GameMain::tickScene(float seconds) {
    switch (gameState) {
    case GAMESTATE_START: startGameScene->tick(seconds); break;
    case GAMESTATE_LOGIN: loginScene->tick(seconds); break;
    case GAMESTATE_MAINMENU: mainMenuScene->tick(seconds); break;
    case GAMESTATE_GAMEMAP:
        if (gameMapScene)
            gameMapScene->tick(seconds);
        break;
    case GAMESTATE_CREATE: createScene->tick(seconds); break;
    default: break;
    }
    // The logo, the account login and the map request show the errors of their replies too.
    if (gameState == GAMESTATE_LOGO || gameState == GAMESTATE_LOGIN || gameState == GAMESTATE_GETMAPINFO)
        UIManager::Instance()->updateUIlayer(seconds);
}
