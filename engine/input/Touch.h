#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace engine {

class Node;

/// One finger (or the mouse), in design units from the lower left of the screen.
struct Touch {
    int id = 0;
    Point location;
    Point previousLocation;
    Point startLocation;
};

/// What a node implements to take touches. A handler that claims a touch's beginning (returns true) gets
/// its moves and its end.
class TouchHandler {
public:
    virtual ~TouchHandler() = default;
    virtual bool touchBegan(const Touch& touch) = 0;
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch& touch) { touchEnded(touch); }
};

/// Hands each touch to the handlers by priority (lower numbers first), never by depth; among equal
/// priorities the newest handler comes first. A swallowing handler that claims a touch hides it from
/// the handlers after it. Handlers are held weakly through their nodes.
class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    /// `node` must implement TouchHandler. Adding a node again only updates its priority and swallowing.
    /// A handler added during a touch sees nothing of that touch.
    void add(Node& node, int priority, bool swallows);
    void remove(const Node& node);
    bool contains(const Node& node) const;
    void setPriority(const Node& node, int priority);
    void removeAll();

    /// Fed by the host.
    void began(Touch touch);
    void moved(Touch touch);
    void ended(Touch touch);
    void cancelled(Touch touch);
    /// A whole tap at one point, as the tools use it.
    void tap(Point location);

    /// While false, touches are dropped.
    void setEnabled(bool enabled) { accepting = enabled; }
    bool isEnabled() const { return accepting; }

private:
    struct Handlers;
    std::unique_ptr<Handlers> handlers;
    bool accepting = true;
};

/// The back key (Escape on the desktop) and the menu key.
class KeypadHandler {
public:
    virtual ~KeypadHandler() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

class Keypad {
public:
    /// The keypad keeps the handler alive until it is removed.
    void add(Ref<KeypadHandler> handler);
    void remove(const KeypadHandler* handler);
    void back();
    void menu();

private:
    std::vector<Ref<KeypadHandler>> handlers;
};

} // namespace engine
