// What the Java host's test looks at and presses, built into a test copy of the library: the game state,
// the enter button of the server list, the recharge buttons, the bridge's kind and serial slots, the
// awaited reply and the log.

#include "Game/GameMain.h"
#include "Game/Launch.h"
#include "Game/Player/Player.h"
#include "Game/StoredPassword.h"
#include "Game/TestJni.h"
#include "Net/NetManager.h"
#include "Scene/Entry/MainMenuScene.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "jni/JavaBridge.h"

#include <fmt/format.h>

namespace {

// One string for the whole process: the listener set by watchLog appends to it and logContains
// searches it. Nothing here clears it, so a match may come from a line logged long before the step
// under test.
std::string& watchedLog() {
    static std::string log;
    return log;
}

// One counter shared by all names given to watchNotification. It is not reset, so a test compares
// the count before and after a step.
int& notificationsSeen() {
    static int seen = 0;
    return seen;
}

// Dereferences the cache's canvas, so one must have been set before a drawing count is asked for.
const engine::Canvas& screen() {
    return *engine::TextureCache::shared().canvas();
}

TestJni& bridge() {
    return *GameMain::Instance()->getTestJni();
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_com_platform_Probe_gameState(JNIEnv*, jclass) {
    return GameMain::Instance()->getGameState();
}

// Calls the handler on the main menu scene directly, so that scene must exist by then.
JNIEXPORT void JNICALL Java_com_platform_Probe_enterServer(JNIEnv*, jclass) {
    GameMain::Instance()->getMainMenuScene()->touchOkAction();
}

JNIEXPORT void JNICALL Java_com_platform_Probe_pay(JNIEnv*, jclass, jint index) {
    bridge().callPayMent(index);
}

JNIEXPORT void JNICALL Java_com_platform_Probe_enterPlatform(JNIEnv*, jclass) {
    bridge().callEnterPlatform();
}

JNIEXPORT void JNICALL Java_com_platform_Probe_setPlatformKind(JNIEnv*, jclass, jint kind) {
    bridge().platformKind = kind;
}

// Returns the slots in order, joined by commas, with "0" as the fallback for a slot that has no
// setting. If only slot 1 holds 42, the text starts "0,42".
JNIEXPORT jstring JNICALL Java_com_platform_Probe_pendingSerials(JNIEnv* env, jclass) {
    std::string slots;
    for (int slot = 0; slot < TestJni::kSerialSlots; ++slot)
        slots += fmt::format("{}{}", slot ? "," : "",
                             engine::settings().getString(fmt::format("serial{}", slot), "0"));
    return jni::javaString(env, slots);
}

// Returns 0 when no reply is awaited, so the Java side needs no second call to tell waiting from
// idle.
JNIEXPORT jint JNICALL Java_com_platform_Probe_awaitedRequest(JNIEnv*, jclass) {
    const NetManager& connection = NetManager::instance();
    return connection.waitingReply() ? static_cast<jint>(connection.awaitedId()) : 0;
}

JNIEXPORT jstring JNICALL Java_com_platform_Probe_deviceText(JNIEnv* env, jclass) {
    return jni::javaString(env, bridge().GetUserDeviceType());
}

JNIEXPORT void JNICALL Java_com_platform_Probe_watchLog(JNIEnv*, jclass) {
    // The newline keeps the lines apart, so a search cannot match the end of one joined to the
    // start of the next.
    engine::setLogListener([](engine::LogLevel, std::string_view line) { (watchedLog() += line) += '\n'; });
}

// An empty text is found at position 0, so it gives true even before anything was logged.
JNIEXPORT jboolean JNICALL Java_com_platform_Probe_logContains(JNIEnv* env, jclass, jstring text) {
    return watchedLog().find(jni::utf8Of(env, text)) != std::string::npos ? JNI_TRUE : JNI_FALSE;
}

// Java has no unsigned int, so a negative seed wraps: -1 pins 4294967295.
JNIEXPORT void JNICALL Java_com_platform_Probe_pinSeed(JNIEnv*, jclass, jint seed) {
    engine::pinChanceSeed(static_cast<uint32_t>(seed));
}

// False covers two cases: no command is registered as "server", or the command ran and its result
// was not ok.
JNIEXPORT jboolean JNICALL Java_com_platform_Probe_serverCommand(JNIEnv* env, jclass, jstring line) {
    const ToolCommand* server = findToolCommand("server");
    return server && (*server)(jni::utf8Of(env, line)).ok ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_platform_Probe_watchNotification(JNIEnv* env, jclass, jstring name) {
    // Created on the first call and held for the rest of the process, so the observing node
    // outlives the call that registers it. Later calls register further names on the same node.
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

JNIEXPORT jboolean JNICALL Java_com_platform_Probe_moneyTip(JNIEnv*, jclass) {
    return GameMain::Instance()->getMoneyTip() ? JNI_TRUE : JNI_FALSE;
}

// Changes both switches in one call; music and moneyTip read them back separately.
JNIEXPORT void JNICALL Java_com_platform_Probe_switchOff(JNIEnv*, jclass) {
    GameMain::Instance()->setBackMusic(false);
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

// Runs the command with empty arguments. An empty string comes back when no such command is
// registered, which looks the same as a command that had no text to give.
JNIEXPORT jstring JNICALL Java_com_platform_Probe_layers(JNIEnv* env, jclass) {
    const ToolCommand* layers = findToolCommand("layers");
    return jni::javaString(env, layers ? (*layers)({}).text : std::string());
}

} // extern "C"
