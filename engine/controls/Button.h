#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string_view>

namespace engine {

class NineSlice;
struct SpriteFrame;

/// A push button on a nine-slice picture. It is its own touch handler and swallows what it takes; it takes
/// nothing while disabled, hidden or under a hidden ancestor. It hit-tests through its parents' scales and
/// any clipping table around it, keeps its picture's size unless told to adjust it, holds children and can
/// swap its pictures. It acts on a touch that began on it and ends inside it. A tint reaches its picture.
class Button : public Factory<Button, Node>, public TouchHandler {
public:
    /// After the waiting blanket (-120) and before the board (20).
    static constexpr int kDefaultPriority = 0;
    /// Pressed buttons grow by this much unless zooming is off.
    static constexpr float kZoomOnPress = 1.1f;

    Button();
    bool init(std::string_view frameName, std::string_view highlightedFrame = {});
    bool init(Ref<SpriteFrame> normal, Ref<SpriteFrame> highlighted = nullptr);

    void onTouchUpInside(std::function<void(Button&)> action) { upInside = std::move(action); }

    void setTouchPriority(int priority);
    int touchPriority() const { return priority; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled; }
    bool isHighlighted() const { return pressed; }
    void setZoomOnTouchDown(bool zoom) { zooms = zoom; }
    /// Off: the button keeps its picture's size (the game's way).
    void setAdjustBackgroundImage(bool adjust) { adjusts = adjust; }
    void setPreferredSize(Size size);
    void setBackground(std::string_view frameName);
    void setHighlightedBackground(std::string_view frameName);
    NineSlice* background() const { return normalPicture; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void onEnter() override;
    void onExit() override;
    void setColor(Color color) override;
    void setOpacity(uint8_t opacity) override;

    /// Whether a world point falls on the button, through its parents' transforms and clipping.
    bool hits(Point world) const;

private:
    void showState();
    /// Shows the pressed state; a zooming button grows while pressed, at once when `animated` is off.
    void press(bool down, bool animated = true);

    std::function<void(Button&)> upInside;
    int priority = kDefaultPriority;
    bool enabled = true;
    bool pressed = false;
    bool zooms = true;
    bool adjusts = true;
    NineSlice* normalPicture = nullptr;
    Ref<SpriteFrame> normalFrame, highlightedFrame;
    Point unpressedScale{1, 1};
};

} // namespace engine
