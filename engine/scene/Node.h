#pragma once

#include "engine/base/Affine.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class ActionManager;
class Canvas;
class Scene;
class Scheduler;

/// What a scheduled callback is known by, so that scheduling it again replaces it instead of adding one.
using ScheduleKey = std::string;
using TickCallback = std::function<void(float seconds)>;

inline constexpr int kNoTag = -1;
inline constexpr unsigned kForever = std::numeric_limits<unsigned>::max();

/// The element of the scene graph. Positions are in design units with y upwards; a child counts from
/// its parent's lower left corner. A node lives while a strong handle holds it: its parent's child list,
/// a running action, or a caller. A node removed from the tree lives on to the end of the frame, so that
/// it may remove itself (or its page) inside its own callbacks and the code after that goes on.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();
    /// How many nodes exist now, in or out of a tree: what a long run watches for leaks.
    static std::size_t liveCount();

    /// A plain node: anchor (0, 0) and size 0. Every other class gets its `create` through `Factory`.
    static Ref<Node> create() { return std::make_shared<Node>(); }
    /// The set-up that `Factory::create` runs.
    bool init() { return true; }

    // --- The tree -------------------------------------------------------------------------------------
    /// A child that has a parent already is refused with a log line. Equal depths draw in order of arrival.
    void addChild(Ref<Node> child, int zOrder = 0, int tag = kNoTag);
    /// Removing a node that has no parent does nothing. With clean-up, the node and all its descendants
    /// lose their actions and scheduled callbacks.
    void removeFromParent(bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    /// A reorder counts as a new arrival among equal depths.
    void reorderChild(Node* child, int zOrder);

    Node* parent() const { return parentNode; }
    /// In the order of arrival until the next drawing sorts them: see `childrenAsDrawn`.
    const std::vector<Ref<Node>>& children() const { return childList; }
    /// The children in the order they are drawn (by depth, then arrival), without drawing: for whoever
    /// reads the screen between two frames drawn.
    std::vector<Node*> childrenAsDrawn() const;
    /// Direct children only.
    Node* childByTag(int tag) const;
    template <class T>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }
    /// The strong handle of this node.
    template <class T = Node>
    Ref<T> handle() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }
    template <class T = Node>
    Weak<T> weak() {
        return handle<T>();
    }

    int tag() const { return nodeTag; }
    void setTag(int tag) { nodeTag = tag; }
    const std::string& name() const { return nodeName; }
    void setName(std::string name) { nodeName = std::move(name); }
    int zOrder() const { return localZ; }
    /// Reorders the node in its parent's list when it has one.
    void setZOrder(int zOrder);
    float vertexZ() const { return storedVertexZ; }
    void setVertexZ(float z) { storedVertexZ = z; }

    // --- Geometry -------------------------------------------------------------------------------------
    Point position() const { return nodePosition; }
    void setPosition(Point position);
    void setPosition(float x, float y) { setPosition(Point{x, y}); }
    /// As shares of the content size.
    Point anchor() const { return anchorShare; }
    void setAnchor(Point shares);
    /// The anchor in design units.
    Point anchorInPoints() const { return contentSize().at(anchorShare); }
    /// When set, the position places the lower left corner, while scaling and rotation still turn about
    /// the anchor. Layers, colour layers and tables start with it set.
    void setIgnoreAnchorForPosition(bool ignore);
    Size contentSize() const { return size; }
    virtual void setContentSize(Size size);

    float scaleX() const { return nodeScaleX; }
    float scaleY() const { return nodeScaleY; }
    /// Only meaningful when both scales are equal.
    float scale() const { return nodeScaleX; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, nodeScaleY); }
    void setScaleY(float scaleY) { setScale(nodeScaleX, scaleY); }
    /// Clockwise, in degrees; 1800 is five whole turns.
    float rotation() const { return nodeRotation; }
    void setRotation(float degrees);

    /// The rectangle that the node covers in its parent's space.
    Rect boundingBox() const;
    Affine nodeToParent() const;
    /// Current at once, whatever moved this frame.
    Affine nodeToWorld() const;
    Affine worldToNode() const { return nodeToWorld().inverse(); }
    Point toNodeSpace(Point world) const { return worldToNode().apply(world); }
    Point toWorldSpace(Point local) const { return nodeToWorld().apply(local); }

    // --- Looks: none of these passes to the children ------------------------------------------------------
    bool isVisible() const { return shown; }
    void setVisible(bool visible);
    /// A node under a hidden ancestor is not drawn, whatever its own flag says.
    bool isShownOnScreen() const;
    uint8_t opacity() const { return nodeOpacity; }
    virtual void setOpacity(uint8_t opacity);
    /// The tint: white draws the pictures as they are. Alpha is ignored; opacity is separate.
    Color color() const { return nodeColor; }
    virtual void setColor(Color color);

    // --- Life -------------------------------------------------------------------------------------------
    /// True between entering and leaving the running scene.
    bool isRunning() const { return running; }
    /// Each of the three hooks calls the node's own version first, then the children's. Exit runs once,
    /// and at once on removal.
    virtual void onEnter();
    virtual void onEnterAfterTransition();
    virtual void onExit();
    /// Stops the actions and callbacks of this node and its descendants.
    void cleanup();

    // --- Time ----------------------------------------------------------------------------------------------
    /// Timers and actions of a node that is not yet in the running scene wait for its entry.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    /// Called every frame after `scheduleUpdate`.
    virtual void update(float seconds);
    /// Every `interval` seconds (every frame for 0), `repeat` more times after the first, starting after
    /// `delay`. Scheduling a key again replaces its callback and timing.
    void schedule(ScheduleKey key, TickCallback callback, float interval = 0, unsigned repeat = kForever,
                  float delay = 0);
    void scheduleOnce(ScheduleKey key, TickCallback callback, float delay);
    void unschedule(const ScheduleKey& key);
    void unscheduleAll();
    bool isScheduled(const ScheduleKey& key) const;

    /// Runs an action on this node. The returned pointer stays valid while the action runs.
    Action* run(Ref<Action> action);
    void stopAllActions();
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    int runningActionCount() const;
    /// Pauses or resumes this node's own callbacks and actions, not its children's.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    /// The node's actions run on this manager, by default the director's.
    ActionManager& actionManager() const;
    void setActionManager(Ref<ActionManager> manager);
    /// The node's callbacks run on the director's scheduler.
    Scheduler& scheduler() const;

    // --- Drawing -----------------------------------------------------------------------------------------
    /// Draws the children of negative depth, then the node, then the rest.
    virtual void visit(Canvas& canvas, const Affine& parentToWorld);
    /// Draws the node itself, in world space given by `nodeToWorld`. A plain node draws nothing.
    virtual void draw(Canvas& canvas, const Affine& nodeToWorld);

protected:
    /// Tells the director that the picture changed, so the next frame is drawn.
    static void markDirty();
    /// Children in drawing order (by depth, then arrival), sorted on demand.
    const std::vector<Ref<Node>>& sortedChildren();

private:
    void detachChild(Node* child, bool cleanup);

    Node* parentNode = nullptr;
    std::vector<Ref<Node>> childList;
    bool childrenSorted = true;
    int nodeTag = kNoTag;
    std::string nodeName;
    int localZ = 0;
    float storedVertexZ = 0;
    int64_t arrival = 0;

    Point nodePosition;
    Point anchorShare;
    bool ignoreAnchor = false;
    Size size;
    float nodeScaleX = 1, nodeScaleY = 1;
    float nodeRotation = 0;

    bool shown = true;
    uint8_t nodeOpacity = kOpaque;
    Color nodeColor = kWhite;

    bool running = false;
    bool transitionDone = false;
    Ref<ActionManager> ownActionManager;
};

} // namespace engine
