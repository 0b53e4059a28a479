// The nodes that draw by themselves: colour layers and clipping. Kept apart from the plain layers, as
// only they need the canvas.
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace engine {

bool LayerColor::init(Color color) {
    if (!Layer::init())
        return false;
    setColor(color);
    setOpacity(color.a);
    // Must follow `Layer::init`, which calls the overridden `setContentSize` and so clears the
    // flag.
    fillsWindow = true;
    return true;
}

bool LayerColor::init(Color color, Size size) {
    if (!Layer::init())
        return false;
    setColor(color);
    setOpacity(color.a);
    setContentSize(size);
    return true;
}

// An explicit size, even one set long after `init`, ends the filling of the window.
void LayerColor::setContentSize(Size size) {
    Layer::setContentSize(size);
    fillsWindow = false;
}

void LayerColor::draw(Canvas& canvas, const Affine& nodeToWorld) {
    Color fill = color();
    fill.a = opacity();
    if (fill.a == 0)
        return;
    if (fillsWindow) {
        const Rect window = Director::shared().visibleRect();
        canvas.fillRect(Affine::translation(window.origin), window.size, fill);
    } else {
        canvas.fillRect(nodeToWorld, contentSize(), fill);
    }
}

bool ClippingNode::init(Size size) {
    setContentSize(size);
    return true;
}

void ClippingNode::visit(Canvas& canvas, const Affine& parentToWorld) {
    if (!clips || !isVisible()) {
        Node::visit(canvas, parentToWorld);
        return;
    }
    // The clip rectangle is in the node's own space, so the node's transform is applied here,
    // while `Node::visit` still takes the parent's. The pop has to match this push, or the clip
    // would stay on for whatever is drawn next.
    canvas.pushClip(parentToWorld * nodeToParent(), contentSize());
    Node::visit(canvas, parentToWorld);
    canvas.popClip();
}

} // namespace engine
