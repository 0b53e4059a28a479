// What the Java host's test looks at and presses, built into a test copy of the library: the game state,
// the enter button of the server list, the recharge buttons, the bridge's kind and serial slots, the
// awaited reply and the log.

#include "Game/GameMain.h"
#include "Game/TestJni.h"
#include "Net/NetManager.h"
#include "Scene/Entry/MainMenuScene.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "jni/JavaBridge.h"

#include <fmt/format.h>

namespace {

std::string& watchedLog() {
    static std::string log;
    return log;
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

} // extern "C"
