/*
 * Builds the animated title screen and, after a delay, opens the connection to the login server.
 * setUp reads the load info, stacks background, clouds, title, hint and logo on a black layer, and
 * gives the logo a timed action that calls initNetwork. From there initNetwork prepares the
 * network objects and connectToServerList either starts the sign-in or shows an exit dialog.
 * loginCallFunc and gotoGame are static like these two, so they work without a LogoScene object
 * and go through the singletons.
 */
#include "Scene/Entry/LogoScene.h"

#include "Config/UITextManager.h"
#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Game/TestJni.h"
#include "Net/NetManager.h"
#include "Net/Receivers/MsgHandle.h"
#include "Net/Senders/Login.h"
#include "Widget/UIHelpers.h"
#include "Widget/UISlots.h"
#include "Widget/VoLabelTTF.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view kLoginMusic = "res/music/login.mp3";
constexpr std::array<std::string_view, 3> kAtlases{"gamelogo.plist", "gamelogo1.plist", "exitGame.plist"};

// The cloud pictures are numbered from 1 to this count.
constexpr int kCloudFrames = 6;
/// How far clouds start below the top of the background.
constexpr int kCloudBand = 380;
/// Clouds leave this far beyond the window's edges.
constexpr float kCloudMargin = 300;
/// A crossing takes 5, 7, 9, 11 or 13 seconds.
constexpr int kCloudSpeeds = 5;
constexpr int kCloudSecondsStep = 2;
constexpr int kCloudSecondsLeast = 5;

constexpr engine::Color kHintColor = engine::kWhite;
constexpr float kHintHeightShare = 0.25f;
constexpr int kHintBlinksPerSecond = 2;

constexpr float kLogoStartScale = 5.0f;
constexpr float kLogoShrinkSeconds = 0.6f;

// Places a sprite in the middle of the window, scaled by GetScaleForContent for its own size.
engine::Ref<engine::Sprite> centred(std::string_view frame, engine::Size window) {
    auto sprite = engine::Sprite::create(frame);
    sprite->setPosition(window.center());
    sprite->setScale(GetScaleForContent(sprite->contentSize()));
    return sprite;
}

} // namespace

engine::Ref<engine::Scene> LogoScene::setUp() {
    auto scene = newScene();
    GameMain& game = *GameMain::Instance();
    // Done first, because the texts and settings used further down, such as the logoinfo hint,
    // come from loaded data.
    game.readLoadInfo();
    const engine::Size window = GameData::Instance()->winSize;
    networkDelay = kNetworkDelay;
    game.playerBackGroundMusic(kLoginMusic, true);

    auto black = engine::LayerColor::create(engine::Color{0, 0, 0, engine::kOpaque}, window);
    black->setPosition(0, 0);
    scene->addChild(black);
    for (std::string_view atlas : kAtlases)
        engine::SpriteFrames::shared().addAtlas(atlas);

    auto background = centred("gamemaingbackroup.png", window);
    const float backgroundHeight = background->contentSize().height;
    black->addChild(background);
    // Added between background and title, so that the clouds drift in front of the one and behind
    // the other.
    for (int cloud = 0; cloud < kClouds; ++cloud)
        addCloud(*black, window, backgroundHeight);

    auto title = centred("gamemaingroup.png", window);
    titleGroup = title.get();
    black->addChild(title);

    auto hint = VoLabelTTF::create(uiText("logoinfo"), kLabelFont, FONT_SIZE_28);
    hint->setColor(kHintColor);
    hint->setPosition(window.width * 0.5f, window.height * kHintHeightShare);
    hint->run(engine::repeatForever(engine::blink(1.0f, kHintBlinksPerSecond)));
    black->addChild(hint);

    auto shrinking = engine::Sprite::create("gamelogo.png");
    shrinking->setPosition(window.center());
    shrinking->setScale(kLogoStartScale);
    shrinking->run(engine::bounceOut(engine::scaleTo(kLogoShrinkSeconds, 1.0f)));
    // This runs alongside the shrinking, not after it: the delay counts from the start, so at 2.5
    // seconds the logo has been at rest for about 1.9. The call captures nothing, since
    // initNetwork is static.
    shrinking->run(engine::sequence(engine::delay(networkDelay), engine::call([] { initNetwork(); })));
    logo = shrinking.get();
    black->addChild(shrinking);
    return scene;
}

// Four draws a cloud, in this order: its picture, its x, its height and its speed.
void LogoScene::addCloud(engine::Node& parent, engine::Size window, float backgroundHeight) {
    engine::Random& chance = engine::chance();
    const int picture = chance.next() % kCloudFrames + 1;
    // At least 1, because the remainder below would otherwise divide by zero; the same holds for
    // band.
    const int widthUnits = std::max(1, static_cast<int>(window.width));
    const float x = static_cast<float>(chance.next() % widthUnits);
    // Half the difference in height is the part of the background above the window's top, and it
    // is taken off the band. A 768 high background in a 640 high window gives 380 - 64 = 316, so y
    // lies between 325 and 640.
    const int band =
        std::max(1, kCloudBand - static_cast<int>(backgroundHeight * 0.5f - window.height * 0.5f));
    const float y =
        static_cast<float>(static_cast<int>(window.height - static_cast<float>(chance.next() % band)));
    const auto seconds =
        static_cast<float>((chance.next() % kCloudSpeeds) * kCloudSecondsStep + kCloudSecondsLeast);

    auto cloud = engine::Sprite::create(fmt::format("gamemaincloud{}.png", picture));
    cloud->setPosition(x, y);
    const engine::Point left{-kCloudMargin, y}, right{window.width + kCloudMargin, y};
    // A cloud first heads for the far side: in a 960 wide window, one at x 700 goes to -300 and
    // then to 1260. Its first leg is shorter but takes the same seconds, so it drifts more slowly
    // there.
    const bool startsRight = x > window.width * 0.5f;
    const engine::Point first = startsRight ? left : right, second = startsRight ? right : left;
    // Both moves have absolute targets, so after the first leg the cloud swings between the same
    // two points on every repeat.
    cloud->run(engine::repeatForever(
        engine::sequence(engine::moveTo(seconds, first), engine::moveTo(seconds, second))));
    parent.addChild(cloud);
}

void LogoScene::initNetwork() {
    // Network and message handling are set up before connecting, so that a reply finds its handler
    // ready.
    NetManager::instance().Init();
    MsgHandle::Instance()->Init();
    connectToServerList();
}

// Kept apart from initNetwork, so a connection can be tried without initialising again.
void LogoScene::connectToServerList() {
    const LoginServerAddress server = GameMain::Instance()->loginServer();
    if (NetManager::instance().Connect(server.ip, server.port)) {
        GameMain::Instance()->getTestJni()->callLogin();
        return;
    }
    // A static function has no scene of its own, so the dialog goes on whichever scene is running.
    ui::createUI(UITYPE_EXIT_LOGIN_SERVER, engine::Director::shared().runningScene());
}

void LogoScene::loginCallFunc() {
    NetGetServerList();
    GameMain::Instance()->savePlayerInfo();
}

void LogoScene::gotoGame() {
    GameMain::Instance()->changeState(GameMain::GAMESTATE_MAINMENU);
    GameMain::Instance()->savePlayerInfo();
}
