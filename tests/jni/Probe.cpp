// What the Java host's test looks at and presses, built into a test copy of the library: the game state,
// the enter button of the server list, the recharge buttons, the bridge's kind and serial slots, the
// awaited reply and the log.

#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Game/Launch.h"
#include "Game/Player/Player.h"
#include "Game/StoredPassword.h"
#include "Game/TestJni.h"
#include "Net/NetManager.h"
#include "Scene/Entry/MainMenuScene.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "jni/JavaBridge.h"

#include <fmt/format.h>

#include <limits>

namespace {

std::string& watchedLog() {
    static std::string log;
    return log;
}

int& notificationsSeen() {
    static int seen = 0;
    return seen;
}

const engine::Canvas& screen() {
    return *engine::TextureCache::shared().canvas();
}

/// Notes every touch that reaches the dispatcher, ahead of the game's handlers and hiding nothing from them.
class TouchJournal : public engine::Factory<TouchJournal, engine::Layer> {
public:
    bool touchBegan(const engine::Touch& touch) override {
        note("began", touch);
        return true;
    }
    void touchMoved(const engine::Touch& touch) override { note("moved", touch); }
    void touchEnded(const engine::Touch& touch) override { note("ended", touch); }
    void touchCancelled(const engine::Touch& touch) override { note("cancelled", touch); }
    std::string journal;

private:
    void note(std::string_view what, const engine::Touch& touch) {
        journal += fmt::format("{}{} {} at {},{} from {},{}", journal.empty() ? "" : "; ", touch.id, what,
                               touch.location.x, touch.location.y, touch.previousLocation.x,
                               touch.previousLocation.y);
    }
};

engine::Ref<TouchJournal>& touchJournal() {
    static engine::Ref<TouchJournal> journal;
    return journal;
}

TestJni& bridge() {
    return *GameMain::Instance()->getTestJni();
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_com_platform_Probe_gameState(JNIEnv*, jclass) {
    return GameMain::Instance()->getGameState();
}

JNIEXPORT void JNICALL Java_com_platform_Probe_enterServer(JNIEnv*, jclass) {
    GameMain::Instance()->getMainMenuScene()->touchOkAction();
}

JNIEXPORT void JNICALL Java_com_platform_Probe_pay(JNIEnv*, jclass, jint index) {
    bridge().callPayMent(index);
}

/// On the running scene.
JNIEXPORT void JNICALL Java_com_platform_Probe_watchTouches(JNIEnv*, jclass) {
    touchJournal() = TouchJournal::create();
    // Only what stands on the running scene hears touches.
    engine::Director::shared().runningScene()->addChild(touchJournal());
    engine::Director::shared().touches().add(*touchJournal(), std::numeric_limits<int>::min(), false);
}

/// The touches seen since `watchTouches`, "id what at x,y from x,y" each, in design units.
JNIEXPORT jstring JNICALL Java_com_platform_Probe_touchesSeen(JNIEnv* env, jclass) {
    return jni::javaString(env, touchJournal() ? touchJournal()->journal : std::string());
}

/// As the quit box's confirm button does.
JNIEXPORT void JNICALL Java_com_platform_Probe_quit(JNIEnv*, jclass) {
    bridge().ExitGame();
}

/// The game's clock: the seconds it has stepped.
JNIEXPORT jdouble JNICALL Java_com_platform_Probe_clock(JNIEnv*, jclass) {
    return engine::Director::shared().clock();
}

JNIEXPORT void JNICALL Java_com_platform_Probe_enterPlatform(JNIEnv*, jclass) {
    bridge().callEnterPlatform();
}

JNIEXPORT void JNICALL Java_com_platform_Probe_setPlatformKind(JNIEnv*, jclass, jint kind) {
    bridge().platformKind = kind;
}

JNIEXPORT jstring JNICALL Java_com_platform_Probe_pendingSerials(JNIEnv* env, jclass) {
    std::string slots;
    for (int slot = 0; slot < TestJni::kSerialSlots; ++slot)
        slots += fmt::format("{}{}", slot ? "," : "",
                             engine::settings().getString(fmt::format("serial{}", slot), "0"));
    return jni::javaString(env, slots);
}

JNIEXPORT jint JNICALL Java_com_platform_Probe_awaitedRequest(JNIEnv*, jclass) {
    const NetManager& connection = NetManager::instance();
    return connection.waitingReply() ? static_cast<jint>(connection.awaitedId()) : 0;
}

JNIEXPORT jstring JNICALL Java_com_platform_Probe_deviceText(JNIEnv* env, jclass) {
    return jni::javaString(env, bridge().GetUserDeviceType());
}

JNIEXPORT void JNICALL Java_com_platform_Probe_watchLog(JNIEnv*, jclass) {
    engine::setLogListener([](engine::LogLevel, std::string_view line) { (watchedLog() += line) += '\n'; });
}

JNIEXPORT jboolean JNICALL Java_com_platform_Probe_logContains(JNIEnv* env, jclass, jstring text) {
    return watchedLog().find(jni::utf8Of(env, text)) != std::string::npos ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_platform_Probe_pinSeed(JNIEnv*, jclass, jint seed) {
    engine::pinChanceSeed(static_cast<uint32_t>(seed));
}

JNIEXPORT jboolean JNICALL Java_com_platform_Probe_serverCommand(JNIEnv* env, jclass, jstring line) {
    const ToolCommand* server = findToolCommand("server");
    return server && (*server)(jni::utf8Of(env, line)).ok ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_platform_Probe_watchNotification(JNIEnv* env, jclass, jstring name) {
    static const engine::Ref<engine::Node> observer = engine::Node::create();
    engine::Director::shared().notifications().observe(*observer, jni::utf8Of(env, name),
                                                       [] { ++notificationsSeen(); });
}

JNIEXPORT jint JNICALL Java_com_platform_Probe_notificationsSeen(JNIEnv*, jclass) {
    return notificationsSeen();
}

JNIEXPORT jint JNICALL Java_com_platform_Probe_picturesDrawn(JNIEnv*, jclass) {
    return static_cast<jint>(screen().drawnSinceClear());
}

JNIEXPORT jint JNICALL Java_com_platform_Probe_drawCalls(JNIEnv*, jclass) {
    return static_cast<jint>(screen().drawCallsSinceClear());
}

JNIEXPORT jboolean JNICALL Java_com_platform_Probe_music(JNIEnv*, jclass) {
    return GameMain::Instance()->getBackMusic() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_platform_Probe_effect(JNIEnv*, jclass) {
    return GameMain::Instance()->getEffect() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_platform_Probe_musicPlaying(JNIEnv*, jclass) {
    return engine::Audio::shared().isMusicPlaying() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_platform_Probe_moneyTip(JNIEnv*, jclass) {
    return GameMain::Instance()->getMoneyTip() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_platform_Probe_switchOff(JNIEnv*, jclass) {
    GameMain::Instance()->setBackMusic(false);
    GameMain::Instance()->setEffect(false);
    GameMain::Instance()->setMoneyTip(false);
}

JNIEXPORT jstring JNICALL Java_com_platform_Probe_setting(JNIEnv* env, jclass, jstring key) {
    return jni::javaString(env, engine::settings().getString(jni::utf8Of(env, key)));
}

JNIEXPORT jint JNICALL Java_com_platform_Probe_gold(JNIEnv*, jclass) {
    return static_cast<jint>(Player::Instance()->getPlayerBaseInfo().gold);
}

JNIEXPORT jint JNICALL Java_com_platform_Probe_playerId(JNIEnv*, jclass) {
    return static_cast<jint>(Player::Instance()->getPlayerBaseInfo().playerId);
}

JNIEXPORT jstring JNICALL Java_com_platform_Probe_protectPassword(JNIEnv* env, jclass, jstring password) {
    return jni::javaString(env, protectPassword(jni::utf8Of(env, password)));
}

JNIEXPORT jstring JNICALL Java_com_platform_Probe_revealPassword(JNIEnv* env, jclass, jstring stored) {
    return jni::javaString(env, revealPassword(jni::utf8Of(env, stored)));
}

/// What the account login scene keeps when a player logs in with "remember" on.
JNIEXPORT void JNICALL Java_com_platform_Probe_rememberAccount(JNIEnv* env, jclass, jstring account,
                                                               jstring password) {
    GameData& data = *GameData::Instance();
    data.accountId = jni::utf8Of(env, account);
    data.password = jni::utf8Of(env, password);
    data.savePassword = true;
    GameMain::Instance()->savePlayerInfo();
}

JNIEXPORT jstring JNICALL Java_com_platform_Probe_account(JNIEnv* env, jclass) {
    return jni::javaString(env, GameData::Instance()->accountId);
}

JNIEXPORT jstring JNICALL Java_com_platform_Probe_password(JNIEnv* env, jclass) {
    return jni::javaString(env, GameData::Instance()->password);
}

JNIEXPORT jstring JNICALL Java_com_platform_Probe_layers(JNIEnv* env, jclass) {
    const ToolCommand* layers = findToolCommand("layers");
    return jni::javaString(env, layers ? (*layers)({}).text : std::string());
}

} // extern "C"
