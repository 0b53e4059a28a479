/*
 * Carries requests from the game to the store platform and the platform's answers back to the game
 * and its server. The free functions at the end reach the bridge through GameMain and pass it the
 * sign-in and payment reports. With PLATFORM_PELM an order's serial goes into a settings slot
 * before the payment starts and stays there until the platform reports it unpaid or the server
 * answers for it. platformKind decides the form of both the login and the order, so it must be set
 * before either.
 */
#include "Game/TestJni.h"

#include "Config/VipShopManager.h"
#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Net/Senders/Login.h"
#include "Net/Senders/UserInfo.h"
#include "Widget/UISlots.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/scene/Director.h"

#include <fmt/format.h>

#include <charconv>

namespace {

constexpr std::string_view kSerialDigits = "0123456789abcdef";
/// As the serial has always been drawn: a share of 15, so the last digit is all but never drawn.
constexpr float kSerialDigitSpan = 15.0f;
constexpr float kDrawScale = 0x1p-31f;
/// The VIP mall's rows of money packs.
constexpr int kRechargeRows = 1;
/// What the platform's payment screen is asked to sell at a time.
constexpr int kPaymentCount = 1;

std::string serialKey(int slot) {
    return fmt::format("serial{}", slot);
}

/// A user id as the platform gives it, as a number; 0 for anything that is not one.
uint32_t userNumber(std::string_view text) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Also 0 when the number does not fit 32 bits.
    return error == std::errc() ? value : 0;
}

} // namespace

TestJni::TestJni(std::unique_ptr<StorePlatform> platform) : store(std::move(platform)) {}

void TestJni::callLogin() {
    engine::logInfo("TestJni call SDKLogin ... from LogoScene");
    store->login();
}

void TestJni::callLogout() {
    store->logout();
}

void TestJni::callExitSDK() {
    store->exit();
}

void TestJni::callEnterPlatform() {
    store->enterPlatform();
    ui::removeUI(UITYPE_SYS_PLAYER);
}

void TestJni::callPayMent(int index) {
    // The row first: a serial stored for a payment that never starts would hold its slot for ever.
    const VipShopInfo* row = VipShopManager::Instance()->FindInfoForIndexForType(kRechargeRows, index);
    if (!row)
        return;
    std::string order;
    switch (platformKind) {
    case PLATFORM_PELM:
        // The serial is stored before the payment opens, so an order whose answer never arrives
        // can still be checked later by callmultiplePlatformPayMent.
        order = getSerial();
        saveSerial(order);
        break;
    case PLATFORM_QUOR: {
        const protocol::ServerIp& server = GameData::Instance()->selectServer;
        // This order is built from the player and server at hand and takes no slot, so
        // callmultiplePlatformPayMent does not ask about it.
        order = fmt::format("{}#{}#{}", Player::Instance()->getPlayerBaseInfo().playerId, server.ip.view(),
                            server.port);
        break;
    }
    default: break;
    }
    store->pay(order, static_cast<float>(row->price), kPaymentCount, row->amount);
}

void TestJni::callServerLogin(std::string_view userId, std::string_view session) {
    const uint32_t user = userNumber(userId);
    switch (platformKind) {
    case PLATFORM_PELM: NetSendLoginToPelm(user, session); break;
    case PLATFORM_QUOR:
        // The session is the player's ticket: it goes to the server and nowhere else.
        engine::logInfo("TestJni::callServerLogin ... Quor uin({})", userId);
        NetSendLoginToOhtherPlatForm(PLATFORM_QUOR, user, session);
        break;
    default: break;
    }
}

// A paid order keeps its slot while the server is asked about it; an unpaid one gives it up at
// once.
void TestJni::payCallBack(std::string_view order, bool paid) {
    if (paid)
        NetGetPelmConsume(order);
    else
        removeSerial(order);
}

// The server's answer ends the wait: with the slot free, the order is no longer asked about.
void TestJni::payServerCallBackPelm(const protocol::World2ClientDrawPelmConsumeResult& reply) {
    removeSerial(reply.order);
}

std::string TestJni::getSerial() {
    std::string serial(kSerialLength, '0');
    for (char& digit : serial) {
        const float share = static_cast<float>(engine::chance().next()) * kDrawScale;
        // A share of 0.5 gives 7.5, cut to index 7. A share rounded up to 1 gives 15, still inside
        // the sixteen digits.
        digit = kSerialDigits[static_cast<std::size_t>(share * kSerialDigitSpan)];
    }
    return serial;
}

void TestJni::saveSerial(std::string_view serial) {
    engine::Settings& settings = engine::settings();
    for (int slot = 0; slot < kSerialSlots; ++slot) {
        // A slot never written reads as kFreeSlot through the default, so new settings need no
        // preparation.
        if (settings.getString(serialKey(slot), kFreeSlot) == kFreeSlot) {
            settings.setString(serialKey(slot), serial);
            break;
        }
    }
    settings.flush();
}

void TestJni::removeSerial(std::string_view serial) {
    engine::Settings& settings = engine::settings();
    for (int slot = 0; slot < kSerialSlots; ++slot)
        if (settings.getString(serialKey(slot), kFreeSlot) == serial)
            settings.setString(serialKey(slot), kFreeSlot);
    settings.flush();
}

// Slots are only read here; each is freed when payServerCallBackPelm receives the answer for its
// order.
void TestJni::callmultiplePlatformPayMent() {
    const engine::Settings& settings = engine::settings();
    for (int slot = 0; slot < kSerialSlots; ++slot)
        if (const std::string order = settings.getString(serialKey(slot), kFreeSlot); order != kFreeSlot)
            NetGetPelmConsume(order);
}

// Not logged: it holds the subscriber identity.
std::string TestJni::GetUserDeviceType() {
    const DeviceTexts device = store->deviceTexts();
    // The model goes before the subscriber identity, unlike the order of the fields in
    // DeviceTexts.
    return fmt::format("{}|{}|{}|{}|{}", device.systemName, device.systemVersion, device.providerName,
                       device.model, device.imsi);
}

void TestJni::ExitGame() {
    callExitSDK();
    engine::Director::shared().end();
}

void storePlatformLoggedIn(std::string_view userId, std::string_view session) {
    // Without a bridge the report is dropped.
    if (TestJni* bridge = GameMain::Instance()->getTestJni())
        bridge->callServerLogin(userId, session);
}

void storePlatformPaid(std::string_view order, bool paid) {
    if (TestJni* bridge = GameMain::Instance()->getTestJni())
        bridge->payCallBack(order, paid);
}

void storePlatformLoggedOut() {
    engine::logInfo("TestJni::Java_com_platform_PlatformSDK_callLogout call ... ");
    // Only a flag is raised here, so this report does not depend on the bridge.
    GameMain::Instance()->setMbRelogo(true);
}
