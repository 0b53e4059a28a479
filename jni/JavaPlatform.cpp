/*
 * Carries store platform calls into Java by looking up the class, its constructor and its methods
 * by name each time, with no ids or references cached. The screen calls go through callOnInstance,
 * which makes an object for one call and drops it; deviceTexts looks the class up once and reads
 * static methods through staticText. Lookups and calls that can throw are followed by
 * clearedException, because most JNI functions must not be called while an exception is pending.
 */
#include "jni/JavaPlatform.h"

#include "jni/JavaBridge.h"

#include <initializer_list>

namespace jni {

namespace {

constexpr const char* kPlatformClass = "com/platform/PlatformSDK";
constexpr const char* kNoArguments = "()V";
// String, float, int, int, returning void: the same order as the jvalue list that pay builds.
constexpr const char* kPaymentSignature = "(Ljava/lang/String;FII)V";
constexpr const char* kTextSignature = "()Ljava/lang/String;";

/// The platform class as a local reference, or null with nothing pending.
jclass platformClass(JNIEnv* env) {
    jclass found = env->FindClass(kPlatformClass);
    // A failed FindClass returns null and also leaves a Java error pending, which would spoil the
    // caller's next JNI call.
    if (clearedException(env))
        return nullptr;
    return found;
}

/// Calls `method` on a new instance of the platform class.
void callOnInstance(const char* method, const char* signature, std::initializer_list<jvalue> arguments = {}) {
    JNIEnv* env = environment();
    if (!env)
        return;
    jclass type = platformClass(env);
    if (!type)
        return;
    jmethodID constructor = env->GetMethodID(type, "<init>", kNoArguments);
    jobject instance = nullptr;
    // clearedException stands first so that it runs even when the lookup gave null.
    if (!clearedException(env) && constructor) {
        instance = env->NewObject(type, constructor);
        // A constructor that throws leaves instance null; the call is then skipped, but type is
        // still released below.
        clearedException(env);
    }
    if (instance) {
        jmethodID called = env->GetMethodID(type, method, signature);
        if (!clearedException(env) && called) {
            // The jvalue array carries no types, so its order and members must match signature
            // exactly. With an empty list nothing is read from it.
            env->CallVoidMethodA(instance, called, std::data(arguments));
            clearedException(env);
        }
        env->DeleteLocalRef(instance);
    }
    env->DeleteLocalRef(type);
}

/// The text of a static method of the platform class; empty when it cannot be had.
std::string staticText(JNIEnv* env, jclass type, const char* method) {
    jmethodID called = env->GetStaticMethodID(type, method, kTextSignature);
    if (clearedException(env) || !called)
        return {};
    auto text = static_cast<jstring>(env->CallStaticObjectMethod(type, called));
    if (clearedException(env) || !text)
        return {};
    std::string value = utf8Of(env, text);
    // value already holds its own copy of the characters, so the Java string can go.
    env->DeleteLocalRef(text);
    return value;
}

} // namespace

void JavaPlatform::login() {
    callOnInstance("SDKLogin", kNoArguments);
}

void JavaPlatform::logout() {
    callOnInstance("SDKLogout", kNoArguments);
}

void JavaPlatform::exit() {
    callOnInstance("SDKExit", kNoArguments);
}

void JavaPlatform::enterPlatform() {
    callOnInstance("SDKEnterPlatform", kNoArguments);
}

void JavaPlatform::pay(std::string_view order, float price, int count, int amount) {
    JNIEnv* env = environment();
    if (!env)
        return;
    jstring text = javaString(env, order);
    if (clearedException(env) || !text)
        return;
    jvalue orderValue{}, priceValue{}, countValue{}, amountValue{};
    orderValue.l = text;
    priceValue.f = price;
    countValue.i = count;
    amountValue.i = amount;
    // text has to stay referenced until this returns, since orderValue.l only borrows it.
    callOnInstance("SDKPayMent", kPaymentSignature, {orderValue, priceValue, countValue, amountValue});
    env->DeleteLocalRef(text);
}

DeviceTexts JavaPlatform::deviceTexts() {
    JNIEnv* env = environment();
    if (!env)
        return {};
    jclass type = platformClass(env);
    if (!type)
        return {};
    // The texts are fetched independently: one that fails stays empty and the rest are still read.
    DeviceTexts texts;
    texts.systemName = staticText(env, type, "getSystemName");
    texts.systemVersion = staticText(env, type, "getSystemVersion");
    texts.providerName = staticText(env, type, "getProviderName");
    texts.imsi = staticText(env, type, "getIMSI");
    texts.model = staticText(env, type, "getModel");
    env->DeleteLocalRef(type);
    return texts;
}

} // namespace jni
