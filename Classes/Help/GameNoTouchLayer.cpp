#include "Help/GameNoTouchLayer.h"

namespace {
constexpr engine::Size kPageSize{800, 480};
}

bool GameNoTouchLayer::init() {
    if (!BaseUILayer::init())
        return false;
    setContentSize(kPageSize);
    setLayerLocation(LOCATION_CENTER);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool GameNoTouchLayer::touchBegan(const engine::Touch& touch) {
    return !passRect.contains(touch.location);
}
