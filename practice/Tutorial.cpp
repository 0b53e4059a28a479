// The tutorial's chapters: each one done raises the stage, which the client reads as user info 24.

#include "practice/Rules.h"
#include "practice/Server.h"

namespace practice {

namespace {

using namespace protocol;

constexpr int kTutorialMap = 2;
constexpr int kSecondMap = 3;
constexpr uint32_t kLeaveTutorialMapStage = 1;

} // namespace

void addTutorialRules(Handlers& handlers) {
    handlers.on<Client2WorldGetNewPlayHelpNumPush>(Where::Player, [](Context& context, const auto&) {
        PlayerState& player = context.player();
        const uint32_t stage = player.value(UserInfo::TutorialStage);
        if (stage >= kLastTutorialStage)
            return; // no reply either way
        player.setValue(UserInfo::TutorialStage, stage + 1);
        context.save();
        context.send(World2ClientUpdateUserInfo{static_cast<uint32_t>(UserInfo::TutorialStage), stage + 1});
        // Nothing happens on the first map after its chapter: the second map is where the story goes on.
        if (stage + 1 == kLeaveTutorialMapStage && player.mapId == kTutorialMap)
            moveToMap(context, kSecondMap);
    });
}

} // namespace practice
