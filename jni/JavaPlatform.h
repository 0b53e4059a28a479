#pragma once

#include "Game/StorePlatform.h"

namespace jni {

/// The store platform of the Java side, the class com/platform/PlatformSDK: each screen is a method of a
/// new instance, each device text a static method. A call that the class cannot take (no class, no
/// constructor, no such method, or a Java exception) is skipped and leaves no exception pending.
class JavaPlatform : public StorePlatform {
public:
    void login() override;
    void logout() override;
    void exit() override;
    void enterPlatform() override;
    void pay(std::string_view order, float price, int count, int amount) override;
    DeviceTexts deviceTexts() override;
};

} // namespace jni
