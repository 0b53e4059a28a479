// The levy: gold and troops from the player's lands, a few times a day with a cool-down between, or at
// once for money that rises with every paid levy. The tutorial's first chapter levies at any time.

#include "practice/Changes.h"
#include "practice/Missions.h"
#include "practice/Rules.h"
#include "practice/Server.h"

namespace practice {

namespace {

using namespace protocol;

constexpr uint32_t kCoolDownMs = 10 * 60 * 1000;
constexpr uint32_t kTutorialStart = 0;
/// A paid levy costs one more than twice the paid levies made.
constexpr int32_t kPaidStep = 2;

void levy(Context& context, const Client2WorldCollect& request) {
    PlayerState& player = context.player();
    const uint32_t now = context.server.now();
    const bool paid = request.event == static_cast<uint8_t>(ClientEventType::Paid);
    if (paid) {
        const uint32_t made = player.value(UserInfoType::PaidUses);
        const auto price = static_cast<int32_t>(kPaidStep * made + 1);
        if (player.base.money < price)
            return context.refuse(Refusal::NoMoney);
        changeBase(context, BaseProperty::Money, -price);
        setInfo(context, UserInfoType::PaidUses, made + 1);
    } else {
        const bool coolingDown = static_cast<int32_t>(player.value(UserInfoType::LevyCoolDownEnd) - now) > 0;
        // The tutorial's chapter may be played again from its start, levy and all.
        const bool tutorial = player.value(UserInfoType::TutorialStage) == kTutorialStart;
        if (player.value(UserInfoType::LeviesLeft) == 0 && !tutorial)
            return context.refuse(Refusal::NoneLeft);
        if (coolingDown && !tutorial)
            return context.refuse(Refusal::CoolDown);
        if (player.value(UserInfoType::LeviesLeft) > 0)
            setInfo(context, UserInfoType::LeviesLeft, player.value(UserInfoType::LeviesLeft) - 1);
        setInfo(context, UserInfoType::LevyCoolDownEnd, now + kCoolDownMs);
        setInfo(context, UserInfoType::LevyCoolingDown, 1);
    }
    changeBase(context, BaseProperty::Gold, player.ex.collectGold, ChangeSource::GoldForPanel);
    changeBase(context, BaseProperty::Troops, player.ex.collectTroops, ChangeSource::TroopsQuiet);
    missionEvent(context, Goal::Levies);
    context.send(World2ClientCollectResult{ResultCode::Success});
}

} // namespace

void addLevyRules(Handlers& handlers) {
    handlers.on<Client2WorldCollect>(Where::Player, levy);
}

} // namespace practice
