/*
 * Ties a layer's touch registration to its time on stage: the flag may change at any time, but it
 * registers the layer only while that is running. Layers and scenes take the design size in
 * `init`, so a later change of it does not resize them.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setIgnoreAnchorForPosition(true);
    setAnchor(anchors::kCenter);
}

bool Layer::init() {
    setContentSize(Director::shared().designSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled == enabled)
        return;
    touchEnabled = enabled;
    // Before the layer enters, only the flag is stored, and `onEnter` acts on it.
    if (!isRunning())
        return;
    if (enabled)
        registerForTouches();
    else
        unregisterFromTouches();
}

void Layer::registerForTouches() {
    Director::shared().touches().add(*this, 0, false);
}

void Layer::unregisterFromTouches() {
    Director::shared().touches().remove(*this);
}

void Layer::onEnter() {
    // Registered before the children enter, so that children of equal priority come first.
    if (touchEnabled)
        registerForTouches();
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled)
        unregisterFromTouches();
    Node::onExit();
}

bool Scene::init() {
    setIgnoreAnchorForPosition(true);
    setAnchor(anchors::kCenter);
    setContentSize(Director::shared().designSize());
    return true;
}

} // namespace engine
