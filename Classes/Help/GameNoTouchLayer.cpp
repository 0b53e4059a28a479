/*
 * Compares a touch's location with the pass rectangle without converting it, so the rectangle must
 * be given in the touch's coordinates, not the layer's.
 */
#include "Help/GameNoTouchLayer.h"

#include "Game/Rules/DesignSize.h"

bool GameNoTouchLayer::init() {
    if (!BaseUILayer::init())
        return false;
    setContentSize(kDesignPage);
    setLayerLocation(LOCATION_CENTER);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool GameNoTouchLayer::touchBegan(const engine::Touch& touch) {
    return !passRect.contains(touch.location);
}
