#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that can take touches. It fills the design screen, ignores its anchor for position, yet scales
/// about its centre. A hidden layer still gets touches.
class Layer : public Factory<Layer, Node>, public TouchHandler {
public:
    Layer();
    bool init();

    /// While enabled and in the running scene, the layer is registered with the touch dispatcher through
    /// `registerForTouches`. Enabling it as well as registering it explicitly makes one handler.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled; }
    /// By default: priority 0, not swallowing. Layers override it to pick their own.
    virtual void registerForTouches();
    void unregisterFromTouches();

    bool touchBegan(const Touch&) override { return false; }

    void onEnter() override;
    void onExit() override;

private:
    bool touchEnabled = false;
};

/// A layer filled with one colour (its alpha is the opacity). Without a size it fills the window,
/// wherever it stands.
class LayerColor : public Factory<LayerColor, Layer> {
public:
    bool init(Color color = {0, 0, 0, 0});
    bool init(Color color, Size size);
    void setContentSize(Size size) override;
    void draw(Canvas& canvas, const Affine& nodeToWorld) override;

private:
    bool fillsWindow = false;
};

/// The root of what is shown. Its size is the design screen.
class Scene : public Factory<Scene, Node> {
public:
    bool init();
};

/// Draws its children only inside its own rectangle (0, 0, content size).
class ClippingNode : public Factory<ClippingNode, Node> {
public:
    bool init(Size size);
    void setClipping(bool clipping) { clips = clipping; }
    bool isClipping() const { return clips; }
    void visit(Canvas& canvas, const Affine& parentToWorld) override;

private:
    bool clips = true;
};

} // namespace engine
