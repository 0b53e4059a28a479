/*
 * Blocks input from the moment it is set up, then works through two timers. A one-shot timer
 * builds the shade and label and starts the repeating tick, which animates the dots and counts
 * towards giving up. The tick is the only code here that writes to the label, and it cannot run
 * before the label exists.
 */
#include "Widget/ConnectBlankLayer.h"

#include "Config/UITextManager.h"
#include "Widget/UIManager.h"
#include "Widget/VoLabelTTF.h"
#include "engine/scene/Director.h"

namespace {

constexpr std::string_view kTextKey = "Connecting";
constexpr int kMostDots = 3;
/// The text starts this far left of the centre and grows to the right.
constexpr float kTextLead = 50;
const engine::ScheduleKey kShowKey = "show";
const engine::ScheduleKey kTickKey = "tick";

} // namespace

bool ConnectBlankLayer::init() {
    if (!BaseUILayer::init())
        return false;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setContentSize(engine::Director::shared().designSize());
    setLayerLocation(LOCATION_CENTER);
    dotCount = 0;
    tickCount = 0;
    tickInterval = kTickInterval;
    scheduleOnce(
        kShowKey, [this](float) { showText(); }, kShowDelay);
    return true;
}

void ConnectBlankLayer::showText() {
    const engine::Size size = contentSize();
    addChild(engine::LayerColor::create(kShade, size));
    auto label = VoLabelTTF::create("", kLabelFont, FONT_SIZE_28);
    label->setAnchor(engine::anchors::kLeft);
    label->setPosition(size.width * 0.5f - kTextLead, size.height * 0.5f);
    textLabel = label.get();
    addChild(std::move(label));
    schedule(
        kTickKey, [this](float) { textTick(); }, tickInterval);
}

void ConnectBlankLayer::textTick() {
    // The dots run 1, 2, 3, 0 and start again.
    if (++dotCount > kMostDots)
        dotCount = 0;
    ++tickCount;
    textLabel->setString(uiText(kTextKey) + std::string(static_cast<size_t>(dotCount), '.'));
    // Time is counted in ticks, not in measured seconds: at 0.1 s, tick 300 gives 30, which is not
    // past the limit, so tick 301 gives up.
    if (static_cast<float>(tickCount) * tickInterval > kGiveUpSeconds) {
        tickCount = 0;
        UIManager& manager = *UIManager::Instance();
        // Removing the layer may destroy it, so from here on only the local manager is used.
        manager.removeUI(UITYPE_CONNECT_BLANK);
        manager.createUI(UITYPE_EXIT_LOST, engine::Director::shared().runningScene());
    }
}

void ConnectBlankLayer::onExit() {
    unschedule(kShowKey);
    unschedule(kTickKey);
    BaseUILayer::onExit();
}
