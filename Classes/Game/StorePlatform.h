#pragma once

#include <string>
#include <string_view>

/// What the device tells the store platform about itself.
struct DeviceTexts {
    std::string systemName;
    std::string systemVersion;
    std::string providerName;
    std::string imsi; // the subscriber identity: sent to the server, never logged
    std::string model;
};

/// The store platform that the game is distributed through: its sign-in, user centre, payment, logout
/// and exit screens live outside the game. A platform answers on the main thread through the three
/// callbacks of TestJni.h; a call that the platform cannot make is skipped.
class StorePlatform {
public:
    virtual ~StorePlatform() = default;

    /// Shows the sign-in; the platform reports the signed-in user later.
    virtual void login() = 0;
    /// Signs the user out; the platform reports it later.
    virtual void logout() = 0;
    virtual void exit() = 0;
    /// The platform's user centre.
    virtual void enterPlatform() = 0;
    /// Starts a payment of `order`; the platform reports later whether it was paid.
    virtual void pay(std::string_view order, float price, int count, int amount) = 0;
    virtual DeviceTexts deviceTexts() = 0;
};
