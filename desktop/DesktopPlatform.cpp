#include "desktop/DesktopPlatform.h"

#include "Config/UITextManager.h"
#include "Game/Launch.h"
#include "Game/TestJni.h"
#include "Widget/UISlots.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

#include <fmt/format.h>
#include <limits>
#include <random>
#include <sys/utsname.h>

namespace desktop {

namespace {

constexpr std::string_view kProvider = "desktop";
constexpr std::string_view kNoUserCentre = "desktopNoUserCentre";

/// The store's own mark for one payment. The game's order text is the same for each of a player's
/// payments, so the store answers with the order and this mark, as a store names its own receipts.
std::string receiptMark() {
    std::random_device source;
    const uint64_t mark = (uint64_t{source()} << 32) | source();
    return fmt::format("{:016x}", mark);
}

} // namespace

DesktopPlatform::DesktopPlatform(int user, bool practiceServer)
    : user(user), practice(practiceServer), answers(engine::Node::create()) {}

DesktopPlatform::~DesktopPlatform() {
    engine::Director::shared().scheduler().unscheduleAll(answers.get());
}

void DesktopPlatform::nextFrame(std::function<void()> answer) {
    engine::Director::shared().scheduler().schedule(
        answers, fmt::format("answer{}", ++pending), [answer = std::move(answer)](float) { answer(); }, 0, 0,
        0, false);
}

void DesktopPlatform::login() {
    nextFrame(
        [user = user] { storePlatformLoggedIn(std::to_string(user), fmt::format("desktop-{}", user)); });
}

void DesktopPlatform::logout() {
    nextFrame([] { storePlatformLoggedOut(); });
}

void DesktopPlatform::enterPlatform() {
    // A phone's store opens its account page here; the desktop has none, and says so rather than
    // leaving the account button without a visible answer.
    engine::logInfo("the desktop has no user centre");
    ui::addMsgLayer(MSGBOX_HOVER_TEXT, engine::Director::shared().runningScene(), uiText(kNoUserCentre));
}

void DesktopPlatform::pay(std::string_view order, float, int count, int amount) {
    if (!practice) {
        nextFrame([order = std::string(order)] { storePlatformPaid(order, false); });
        return;
    }
    // The practice server learns what was paid before the game confirms it, and credits it once.
    std::string receipt = fmt::format("{}#{}", order, receiptMark());
    const int64_t money = int64_t{count} * amount;
    const bool paid = money > 0 && money <= std::numeric_limits<int32_t>::max() &&
                      notePracticePayment(receipt, static_cast<uint32_t>(user), static_cast<int32_t>(money));
    given.push_back(receipt);
    nextFrame([receipt = std::move(receipt), paid] { storePlatformPaid(receipt, paid); });
}

// A desktop has no subscriber identity.
DeviceTexts DesktopPlatform::deviceTexts() {
    utsname system{};
    if (::uname(&system) != 0)
        return {"desktop", "", std::string(kProvider), "", ""};
    return {system.sysname, system.release, std::string(kProvider), "", system.machine};
}

} // namespace desktop
