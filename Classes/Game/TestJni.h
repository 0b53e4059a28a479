#pragma once

#include "Game/StorePlatform.h"
#include "Net/Protocol/UserInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

/// The game's side of the store platform: it calls the platform's screens, turns the platform's sign-in
/// into the server's platform login, keeps the order serials of payments that the server has not yet
/// confirmed in the settings, and builds the device text that the player request carries.
class TestJni {
public:
    /// Which platform's login and payment orders the game uses.
    enum PlatformKind : int32_t {
        /// A serial made here, kept in a settings slot until the server confirms it.
        PLATFORM_PELM = 0,
        /// The platform of this edition: the order names the player and the game server.
        PLATFORM_QUOR = 1,
        /// Neither: no login is sent.
        PLATFORM_NONE = 2,
    };
    /// The settings slots of the unconfirmed serials.
    static constexpr int kSerialSlots = 5;
    static constexpr std::size_t kSerialLength = 32;
    static constexpr std::string_view kFreeSlot = "0";

    explicit TestJni(std::unique_ptr<StorePlatform> platform);

    int32_t platformKind = PLATFORM_NONE;

    void callLogin();
    void callLogout();
    void callExitSDK();
    void callEnterPlatform();
    /// A payment for the index-th recharge row of the VIP mall; none when there is no such row.
    void callPayMent(int index);

    // What the platform reports.
    void callServerLogin(std::string_view userId, std::string_view session);
    void payCallBack(std::string_view order, bool paid);
    void payServerCallBackPelm(const protocol::World2ClientDrawPelmConsumeResult& reply);

    std::string getSerial();
    /// In the first free slot; nothing when all are taken.
    void saveSerial(std::string_view serial);
    /// Frees every slot that holds exactly this text.
    void removeSerial(std::string_view serial);
    /// Asks the server to check every pending order again.
    void callmultiplePlatformPayMent();

    /// "system name|version|provider|model|IMSI".
    std::string GetUserDeviceType();
    /// Asks the platform to exit, then ends the game.
    void ExitGame();

    StorePlatform& platform() { return *store; }

private:
    std::unique_ptr<StorePlatform> store;
};

/// The platform's three callbacks, as the Java side's native methods run them: on the main thread, on the
/// game's bridge.
void storePlatformLoggedIn(std::string_view userId, std::string_view session);
void storePlatformPaid(std::string_view order, bool paid);
void storePlatformLoggedOut();
