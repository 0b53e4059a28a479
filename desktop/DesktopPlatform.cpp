#include "desktop/DesktopPlatform.h"

#include "Game/TestJni.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

#include <fmt/format.h>
#include <sys/utsname.h>

namespace desktop {

namespace {

constexpr std::string_view kProvider = "desktop";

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
    engine::logInfo("the desktop has no user centre");
}

void DesktopPlatform::pay(std::string_view order, float, int, int) {
    nextFrame([order = std::string(order), paid = practice] { storePlatformPaid(order, paid); });
}

// A desktop has no subscriber identity.
DeviceTexts DesktopPlatform::deviceTexts() {
    utsname system{};
    if (::uname(&system) != 0)
        return {"desktop", "", std::string(kProvider), "", ""};
    return {system.sysname, system.release, std::string(kProvider), "", system.machine};
}

} // namespace desktop
