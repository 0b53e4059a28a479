#pragma once

// The Java VM that loaded the library, and texts across the bridge.

#include <jni.h>

#include <string>
#include <string_view>

namespace jni {

/// The JNI version the library asks for.
inline constexpr jint kVersion = JNI_VERSION_1_4;

void setJavaVM(JavaVM* vm);
/// The calling thread's environment; null when the VM is not there or the thread is not attached.
JNIEnv* environment();

/// A Java string as UTF-8; an empty text for null.
std::string utf8Of(JNIEnv* env, jstring text);
/// A new local Java string of UTF-8 text.
jstring javaString(JNIEnv* env, std::string_view text);
/// Clears a pending exception; whether there was one.
bool clearedException(JNIEnv* env);

} // namespace jni
