/*
 * Gives a UI layer its kind, scale, place, backdrop and touch handling. Kind and scale are taken
 * from the UI manager at construction, so the manager must know the kind before the layer is
 * created. Covering a layer walks its whole node tree, takes what is registered for touches out of
 * the dispatcher and remembers it by weak handles; uncovering registers again what is still alive
 * and on stage.
 */
#include "Widget/BaseUILayer.h"

#include "Widget/UIHooks.h"
#include "Widget/UIManager.h"
#include "engine/controls/Button.h"
#include "engine/scene/Director.h"

#include <array>

namespace {

struct Preset {
    engine::Point anchor;
    engine::Point screenShare;
};

// Indexed directly by the LAYERLOCATION values, so the order must match that enum. Anchor and
// screen share name the same spot: preset 7 puts the middle of the layer's right edge on the
// middle of the screen's right edge.
constexpr std::array<Preset, 9> kPresets{{
    {engine::anchors::kTopLeft, {0, 1}},
    {engine::anchors::kLeft, {0, 0.5f}},
    {engine::anchors::kBottomLeft, {0, 0}},
    {engine::anchors::kTop, {0.5f, 1}},
    {engine::anchors::kCenter, {0.5f, 0.5f}},
    {engine::anchors::kBottom, {0.5f, 0}},
    {engine::anchors::kTopRight, {1, 1}},
    {engine::anchors::kRight, {1, 0.5f}},
    {engine::anchors::kBottomRight, {1, 0}},
}};

constexpr int kBackdropDepth = -1;

} // namespace

BaseUILayer::BaseUILayer() : layerKind(UIManager::Instance()->getNowLayerType()) {
    setScale(UIManager::Instance()->hooks().uiScale);
}

bool BaseUILayer::init() {
    return engine::Layer::init();
}

void BaseUILayer::setLayerLocation(int32_t preset) {
    location = preset;
    // This applies to values outside the table too: such a layer keeps its anchor and position,
    // but the anchor now counts in placing it.
    setIgnoreAnchorForPosition(false);
    if (preset < 0 || preset >= static_cast<int32_t>(kPresets.size()))
        return;
    const Preset& chosen = kPresets[static_cast<size_t>(preset)];
    setAnchor(chosen.anchor);
    setPosition(engine::Director::shared().designSize().at(chosen.screenShare));
}

void BaseUILayer::setLayerBlackBack() {
    const engine::Size window = engine::Director::shared().designSize();
    auto shade = engine::LayerColor::create(kBackdropColor, window);
    // The pointer is taken before the move below hands the backdrop over to the child list, which
    // then owns it.
    backdropLayer = shade.get();
    const engine::Size own = contentSize();
    // A layer of 400 by 300 in a window of 800 by 480 puts the backdrop at (-200, -90). The offset
    // is worked out once, so the content size must be set beforehand.
    shade->setPosition((own.width - window.width) * 0.5f, (own.height - window.height) * 0.5f);
    addChild(std::move(shade), kBackdropDepth);
    UIManager::Instance()->setBlackBackType(layerKind);
}

void BaseUILayer::setLayerColorVisible(bool visible) {
    if (backdropLayer)
        backdropLayer->setVisible(visible);
}

void BaseUILayer::setLayerTouchEnable(bool) {}

void BaseUILayer::tick(float) {}

void BaseUILayer::setTouchShield(int priority) {
    setTouchPriority(priority);
    setSwallowsTouches(true);
    claimsTouches = true;
    setTouchEnabled(true);
}

void BaseUILayer::registerForTouches() {
    // Enabling touches while covered registers nothing, so the layer cannot react from beneath the
    // covering page.
    if (!covered)
        engine::Director::shared().touches().add(*this, shieldPriority, swallowing);
}

void BaseUILayer::setCovered(bool cover) {
    if (covered == cover)
        return;
    // Must change before the layers are restored below, because registerForTouches does nothing
    // while this is set.
    covered = cover;
    if (covered) {
        suspendTouches(*this);
        return;
    }
    // Only what is still on stage takes touches again; the page may have changed its buttons meanwhile,
    // and their enabled state is theirs.
    auto& touches = engine::Director::shared().touches();
    for (const auto& weak : suspendedButtons)
        if (auto button = weak.lock(); button && button->isRunning())
            touches.add(*button, button->touchPriority(), true);
    for (const auto& weak : suspendedLayers)
        if (auto layer = weak.lock(); layer && layer->isRunning() && layer->isTouchEnabled())
            if (!touches.contains(*layer))
                layer->registerForTouches();
    suspendedButtons.clear();
    suspendedLayers.clear();
}

void BaseUILayer::suspendTouches(engine::Node& node) {
    auto& touches = engine::Director::shared().touches();
    // Only registered nodes are remembered, so one that took no touches before the cover gets none
    // from the uncovering.
    if (touches.contains(node)) {
        if (auto* button = dynamic_cast<engine::Button*>(&node)) {
            touches.remove(*button);
            suspendedButtons.push_back(button->handle<engine::Button>());
        } else if (auto* layer = dynamic_cast<engine::Layer*>(&node)) {
            layer->unregisterFromTouches();
            suspendedLayers.push_back(layer->handle<engine::Layer>());
        }
    }
    // Goes on below unregistered nodes as well, since a plain container can hold buttons.
    for (const auto& child : node.children())
        suspendTouches(*child);
}
