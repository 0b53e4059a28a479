#pragma once

#include "Widget/UIType.h"
#include "engine/scene/Layer.h"

#include <vector>

namespace engine {
class Button;
}

/// The base of every dialog, page, heads-up part and system box. It knows its kind, is scaled by the
/// interface scale, places itself by a preset of the design screen and may put a dark backdrop behind
/// itself, whose visibility the UI manager's backdrop stack decides.
///
/// Touches: a layer that takes touches says so with `setTouchEnabled(true)`, with its priority and
/// swallowing set first; it is then registered through `registerForTouches`, and so can be suspended
/// while a later modal page covers it and registered again afterwards.
class BaseUILayer : public engine::Factory<BaseUILayer, engine::Layer> {
public:
    enum LAYERLOCATION : int32_t {
        LOCATION_TOP_LEFT = 0,
        LOCATION_LEFT = 1,
        LOCATION_BOTTOM_LEFT = 2,
        LOCATION_TOP = 3,
        LOCATION_CENTER = 4,
        LOCATION_BOTTOM = 5,
        LOCATION_TOP_RIGHT = 6,
        LOCATION_RIGHT = 7,
        LOCATION_BOTTOM_RIGHT = 8,
    };
    static constexpr engine::Color kBackdropColor{55, 55, 55, 200};

    /// Takes the kind the UI manager is building now.
    BaseUILayer();
    bool init();

    UITYPE kind() const { return layerKind; }
    int32_t layerLocation() const { return location; }
    /// A value outside the nine presets is only stored.
    void setLayerLocation(int32_t location);

    /// A window-sized backdrop at depth -1, centred on the layer; the topmost one's alone shows.
    void setLayerBlackBack();
    void setLayerColorVisible(bool visible);
    engine::LayerColor* backdrop() const { return backdropLayer; }
    bool hasBackdrop() const { return backdropLayer != nullptr; }

    /// The heads-up parts switch their buttons with it; nothing here.
    virtual void setLayerTouchEnable(bool enable);
    /// The per-frame step, for the kinds that the UI manager's frame hook ticks.
    virtual void tick(float seconds);

    /// Claims every touch at `priority` and swallows it, so that nothing below the layer reacts; the
    /// layer's own buttons and lists stand at more urgent priorities.
    void setTouchShield(int priority);
    bool touchBegan(const engine::Touch&) override { return claimsTouches; }

    void setTouchPriority(int priority) { shieldPriority = priority; }
    int touchPriority() const { return shieldPriority; }
    void setSwallowsTouches(bool swallows) { swallowing = swallows; }
    bool swallowsTouches() const { return swallowing; }
    void registerForTouches() override;

    /// While covered by a later modal page the layer and everything in it take no touches: its buttons and
    /// touch layers leave the dispatcher and come back when it is uncovered.
    void setCovered(bool covered);
    bool isCovered() const { return covered; }

private:
    void suspendTouches(engine::Node& node);

    int32_t location = 0;
    UITYPE layerKind = UITYPE_NONE;
    engine::LayerColor* backdropLayer = nullptr;
    int shieldPriority = 0;
    bool swallowing = false;
    bool claimsTouches = false;
    bool covered = false;
    std::vector<engine::Weak<engine::Button>> suspendedButtons;
    std::vector<engine::Weak<engine::Layer>> suspendedLayers;
};
