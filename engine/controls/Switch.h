#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string_view>

namespace engine {

/// An on/off switch: a picture slid behind a mask, with an "on" and an "off" label and a thumb.
class Switch : public Factory<Switch, Node>, public TouchHandler {
public:
    bool init(std::string_view maskFrame, std::string_view onFrame, std::string_view offFrame,
              std::string_view thumbFrame, Ref<Node> onLabel = nullptr, Ref<Node> offLabel = nullptr);

    bool isOn() const { return on; }
    void setOn(bool on, bool animated = false);
    void onChanged(std::function<void(Switch&)> action) { changed = std::move(action); }
    void setTouchPriority(int priority);
    void setEnabled(bool enabled) { enabled_ = enabled; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void onEnter() override;
    void onExit() override;
    void visit(Canvas& canvas, const Affine& parentToWorld) override;
    /// How far the slider travels between on and off.
    float travel() const { return slideLength; }

private:
    bool on = true;
    float slideLength = 0;
    bool enabled_ = true;
    int priority = 0;
    std::function<void(Switch&)> changed;
    Ref<Node> slider;
    Point touchStart;
    bool dragged = false;
};

} // namespace engine
