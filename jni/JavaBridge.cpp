/*
 * Keeps the VM that setJavaVM was given and carries text between Java and the engine.
 * environment() asks that VM for the calling thread's JNIEnv, so setJavaVM has to run first. Both
 * text functions work on UTF-16 units and handle surrogate pairs by hand, sharing the constants
 * below.
 */
#include "jni/JavaBridge.h"

#include "engine/base/Utf8.h"

#include <vector>

namespace jni {

namespace {

JavaVM* javaVM = nullptr;

constexpr char32_t kSurrogateBase = 0x10000;
constexpr char16_t kHighFirst = 0xD800, kLowFirst = 0xDC00, kLowLast = 0xDFFF;
constexpr unsigned kSurrogateBits = 10;
constexpr char32_t kLowMask = 0x3FF;
constexpr char32_t kReplacement = 0xFFFD;

} // namespace

void setJavaVM(JavaVM* vm) {
    javaVM = vm;
}

JNIEnv* environment() {
    if (!javaVM)
        return nullptr;
    // GetEnv only looks the thread up and never attaches it, so an unattached thread gets null
    // here.
    void* env = nullptr;
    return javaVM->GetEnv(&env, kVersion) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

// Through UTF-16, since the VM's own byte form differs from UTF-8 for some characters.
std::string utf8Of(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<size_t>(length));
    env->GetStringRegion(text, 0, length, units.data());
    std::u32string characters;
    for (size_t index = 0; index < units.size(); ++index) {
        const char16_t unit = units[index];
        if (unit >= kHighFirst && unit < kLowFirst && index + 1 < units.size() &&
            units[index + 1] >= kLowFirst && units[index + 1] <= kLowLast) {
            // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The ++index
            // consumes the low half, so the loop does not meet it again.
            characters +=
                static_cast<char32_t>(kSurrogateBase + ((char32_t{unit} - kHighFirst) << kSurrogateBits) +
                                      (char32_t{units[++index]} - kLowFirst));
        } else if (unit >= kHighFirst && unit <= kLowLast) {
            // Half a pair on its own is no character and has no valid UTF-8 form.
            characters += kReplacement;
        } else {
            characters += unit;
        }
    }
    return engine::encodeUtf8(characters);
}

jstring javaString(JNIEnv* env, std::string_view text) {
    std::vector<jchar> units;
    for (char32_t character : engine::decodeUtf8(text)) {
        if (character >= kSurrogateBase) {
            // The reverse split: 0x1F600 leaves 0xF600, whose upper bits 0x3D give D83D and whose
            // low ten bits 0x200 give DE00.
            const char32_t offset = character - kSurrogateBase;
            units.push_back(static_cast<jchar>(kHighFirst + (offset >> kSurrogateBits)));
            units.push_back(static_cast<jchar>(kLowFirst + (offset & kLowMask)));
        } else {
            units.push_back(static_cast<jchar>(character));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

bool clearedException(JNIEnv* env) {
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

} // namespace jni
