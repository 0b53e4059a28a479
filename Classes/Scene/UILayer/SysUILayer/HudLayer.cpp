/*
 * Sets up touch handling for a heads-up layer, and changes a button's tint and its enabled state
 * together so they agree.
 */
#include "Scene/UILayer/SysUILayer/HudLayer.h"

#include "engine/controls/Button.h"

namespace hud {

void takeTouchesAlongside(BaseUILayer& layer, int priority) {
    layer.setTouchPriority(priority);
    layer.setSwallowsTouches(false);
    layer.setTouchEnabled(true);
}

void switchButton(engine::Button& button, bool on) {
    button.setColor(on ? engine::kWhite : kSwitchedOff);
    button.setEnabled(on);
}

} // namespace hud
