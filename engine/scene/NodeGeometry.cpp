// Where a node stands, how it looks, and how it is drawn with its children.
#include "engine/scene/Node.h"

namespace engine {

void Node::setPosition(Point position) {
    nodePosition = position;
    markDirty();
}

void Node::setAnchor(Point shares) {
    anchorShare = shares;
    markDirty();
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
    ignoreAnchor = ignore;
    markDirty();
}

void Node::setContentSize(Size newSize) {
    size = newSize;
    markDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    nodeScaleX = scaleX;
    nodeScaleY = scaleY;
    markDirty();
}

void Node::setRotation(float degrees) {
    nodeRotation = degrees;
    markDirty();
}

Rect Node::boundingBox() const {
    return nodeToParent().apply(Rect{{}, size});
}

Affine Node::nodeToParent() const {
    const Point pivot = anchorInPoints();
    // With the anchor ignored, the position places the lower left corner; the pivot stays the anchor.
    const Point origin = ignoreAnchor ? nodePosition + pivot : nodePosition;
    Affine transform = Affine::translation(origin);
    if (nodeRotation != 0)
        transform = transform * Affine::rotation(nodeRotation);
    return transform * Affine::scaling(nodeScaleX, nodeScaleY) * Affine::translation(-pivot);
}

Affine Node::nodeToWorld() const {
    Affine transform = nodeToParent();
    for (const Node* up = parentNode; up; up = up->parentNode)
        transform = up->nodeToParent() * transform;
    return transform;
}

void Node::setVisible(bool visible) {
    if (shown != visible)
        markDirty();
    shown = visible;
}

bool Node::isShownOnScreen() const {
    for (const Node* up = this; up; up = up->parentNode)
        if (!up->shown)
            return false;
    return true;
}

void Node::setOpacity(uint8_t opacity) {
    nodeOpacity = opacity;
    markDirty();
}

void Node::setColor(Color color) {
    nodeColor = color;
    markDirty();
}

void Node::visit(Canvas& canvas, const Affine& parentToWorld) {
    if (!shown)
        return;
    const Affine toWorld = parentToWorld * nodeToParent();
    // A copy, so that drawing code that changes the tree cannot pull the list from under the loop.
    const std::vector<Ref<Node>> ordered = sortedChildren();
    size_t next = 0;
    for (; next < ordered.size() && ordered[next]->localZ < 0; ++next)
        ordered[next]->visit(canvas, toWorld);
    draw(canvas, toWorld);
    for (; next < ordered.size(); ++next)
        ordered[next]->visit(canvas, toWorld);
}

void Node::draw(Canvas&, const Affine&) {}

} // namespace engine
