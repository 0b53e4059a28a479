// The renderer's input entry points: touches as the Java view delivers them (a pointer id and a place in
// surface pixels from the top left; a move or a cancel carries every pointer that is down) and key
// presses. The Java side calls them on the renderer's thread, between frames.

#include "engine/input/Fingers.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "jni/JavaBridge.h"

#include <algorithm>
#include <vector>

namespace {

/// The Java side's key code of the back key, the one key the game takes.
constexpr jint kKeyBack = 4;

engine::Fingers& fingers() {
    static engine::Fingers held;
    return held;
}

engine::Point pixel(jfloat x, jfloat y) {
    return {x, y};
}

/// Calls `each` with every pointer of three parallel arrays, as far as all three reach.
template <typename Each>
void forEachPointer(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys, Each each) {
    if (!ids || !xs || !ys)
        return;
    const jsize count =
        std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    std::vector<jint> pointers(static_cast<size_t>(count));
    std::vector<jfloat> across(static_cast<size_t>(count)), down(static_cast<size_t>(count));
    env->GetIntArrayRegion(ids, 0, count, pointers.data());
    env->GetFloatArrayRegion(xs, 0, count, across.data());
    env->GetFloatArrayRegion(ys, 0, count, down.data());
    for (size_t index = 0; index < pointers.size(); ++index)
        each(pointers[index], pixel(across[index], down[index]));
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_platform_GameRenderer_nativeTouchBegan(JNIEnv*, jobject, jint id, jfloat x,
                                                                       jfloat y) {
    fingers().down(id, pixel(x, y));
}

JNIEXPORT void JNICALL Java_com_platform_GameRenderer_nativeTouchesMoved(JNIEnv* env, jobject, jintArray ids,
                                                                         jfloatArray xs, jfloatArray ys) {
    forEachPointer(env, ids, xs, ys, [](jint id, engine::Point at) { fingers().move(id, at); });
}

JNIEXPORT void JNICALL Java_com_platform_GameRenderer_nativeTouchEnded(JNIEnv*, jobject, jint id, jfloat x,
                                                                       jfloat y) {
    fingers().up(id, pixel(x, y));
}

JNIEXPORT void JNICALL Java_com_platform_GameRenderer_nativeTouchesCancelled(JNIEnv* env, jobject,
                                                                             jintArray ids, jfloatArray xs,
                                                                             jfloatArray ys) {
    forEachPointer(env, ids, xs, ys, [](jint id, engine::Point at) { fingers().cancel(id, at); });
}

/// Whether the game took the key; the Java side handles the others itself.
JNIEXPORT jboolean JNICALL Java_com_platform_GameRenderer_nativeKeyDown(JNIEnv*, jobject, jint keyCode) {
    if (keyCode != kKeyBack)
        return JNI_FALSE;
    engine::Director::shared().keypad().back();
    return JNI_TRUE;
}

} // extern "C"
