/*
 * Keeps the scene tree and passes life events down it. A parent owns its children through shared
 * handles, and they point back with plain pointers, which removal and destruction clear. Hooks may
 * change the tree while it is being walked, so the walks that call them go over copies and check
 * each child's state again. Timed work goes to the scheduler and an action manager, paused while
 * the node is not running.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

// Counts arrivals across all parents, so that equal depths keep the order in which children came.
int64_t nextArrival = 0;

// Nodes made and not yet destroyed.
std::atomic<std::size_t> liveNodes{0};

// The node counts as its own ancestor, so that `addChild` refuses both cases with one test. A loop
// would make walks up the parents endless.
bool isAncestorOf(const Node* candidate, const Node* node) {
    for (const Node* up = node; up; up = up->parent())
        if (up == candidate)
            return true;
    return false;
}

} // namespace

Node::Node() {
    ++liveNodes;
}

std::size_t Node::liveCount() {
    return liveNodes.load();
}

Node::~Node() {
    --liveNodes;
    // Children that something else still holds must not point back at a dead parent.
    for (const Ref<Node>& child : childList)
        child->parentNode = nullptr;
}

// --- The tree -------------------------------------------------------------------------------------------

void Node::addChild(Ref<Node> child, int zOrder, int tag) {
    if (!child) {
        logError("addChild: no child given");
        return;
    }
    if (child->parentNode) {
        logError("addChild: the node already has a parent");
        return;
    }
    if (isAncestorOf(child.get(), this)) {
        logError("addChild: a node cannot hold itself or its ancestor");
        return;
    }
    Node* added = child.get();
    added->parentNode = this;
    added->localZ = zOrder;
    if (tag != kNoTag)
        added->nodeTag = tag;
    added->arrival = nextArrival++;
    childList.push_back(std::move(child));
    childrenSorted = false;
    markDirty();
    if (running && !added->running) {
        // The hooks may remove the child again; it lives to the end of the frame either way.
        Ref<Node> keep = added->handle();
        added->onEnter();
        // A child that joins after the transition gets both hooks at once; during a fade it waits
        // for the scene's own call.
        if (transitionDone && added->running)
            added->onEnterAfterTransition();
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parentNode)
        parentNode->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->parentNode == this)
        detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = childByTag(tag))
        detachChild(child, cleanup);
    else
        logWarning("removeChildByTag: no child with tag {}", tag);
}

// The hooks of one child may remove its siblings, so each is checked again before it is detached.
void Node::removeAllChildren(bool cleanup) {
    const std::vector<Ref<Node>> leaving = childList;
    for (const Ref<Node>& child : leaving)
        if (child->parentNode == this)
            detachChild(child.get(), cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    const auto found = std::ranges::find(childList, child, &Ref<Node>::get);
    if (found == childList.end())
        return;
    // A handle of its own, as the hooks may change the list and make `found` stale.
    const Ref<Node> keep = *found;
    Director::shared().keepUntilFrameEnd(keep);
    // The hooks still see the parent, as the node is only leaving.
    if (child->running)
        child->onExit();
    // Without cleanup, actions and schedules stay with the node, paused by `onExit`, and go on
    // when it enters again.
    if (cleanup)
        child->cleanup();
    // The hooks may have removed it already.
    const auto still = std::ranges::find(childList, child, &Ref<Node>::get);
    if (still != childList.end()) {
        childList.erase(still);
        child->parentNode = nullptr;
    }
    markDirty();
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parentNode != this)
        return;
    child->localZ = zOrder;
    // A new arrival number moves the child after its equals even at an unchanged depth: with A and
    // B both at 0, reordering A to 0 draws it after B.
    child->arrival = nextArrival++;
    childrenSorted = false;
    markDirty();
}

// With duplicate tags the first in the list's present order wins, and sorting may change which
// that is.
Node* Node::childByTag(int tag) const {
    if (tag == kNoTag)
        return nullptr;
    for (const Ref<Node>& child : childList)
        if (child->nodeTag == tag)
            return child.get();
    return nullptr;
}

// Without a parent the depth is only stored, and `addChild` later overwrites it with the one it is
// given.
void Node::setZOrder(int zOrder) {
    if (parentNode)
        parentNode->reorderChild(this, zOrder);
    else
        localZ = zOrder;
}

// Sorts a list of pointers and leaves the children's own order alone; the comparison must match
// the one in `sortedChildren`.
std::vector<Node*> Node::childrenAsDrawn() const {
    std::vector<Node*> ordered;
    ordered.reserve(childList.size());
    for (const Ref<Node>& child : childList)
        ordered.push_back(child.get());
    std::ranges::stable_sort(ordered, [](const Node* a, const Node* b) {
        return a->localZ != b->localZ ? a->localZ < b->localZ : a->arrival < b->arrival;
    });
    return ordered;
}

// Sorts only after an addition or a reorder. Depths 1, 0, 0 with arrivals 5, 6, 7 come out as
// arrivals 6, 7, 5. The result is the live list, so a loop that may change the children needs a
// copy.
const std::vector<Ref<Node>>& Node::sortedChildren() {
    if (!childrenSorted) {
        std::ranges::stable_sort(childList, [](const Ref<Node>& a, const Ref<Node>& b) {
            return a->localZ != b->localZ ? a->localZ < b->localZ : a->arrival < b->arrival;
        });
        childrenSorted = true;
    }
    return childList;
}

// --- Life -----------------------------------------------------------------------------------------------

void Node::onEnter() {
    // Set first: a child added by a hook is missing from the copy below, but `addChild` enters it
    // itself because this node is running.
    running = true;
    resumeSchedulerAndActions();
    const std::vector<Ref<Node>> entering = childList;
    for (const Ref<Node>& child : entering)
        if (child->parentNode == this && !child->running)
            child->onEnter();
}

void Node::onEnterAfterTransition() {
    transitionDone = true;
    const std::vector<Ref<Node>> entering = childList;
    for (const Ref<Node>& child : entering)
        if (child->parentNode == this && child->running && !child->transitionDone)
            child->onEnterAfterTransition();
}

void Node::onExit() {
    // Cleared first, so that children added by the hooks are not entered and new schedules on this
    // node start paused.
    running = false;
    transitionDone = false;
    pauseSchedulerAndActions();
    const std::vector<Ref<Node>> leaving = childList;
    for (const Ref<Node>& child : leaving)
        if (child->parentNode == this && child->running)
            child->onExit();
}

// Stops the actions and schedules of the whole subtree but leaves the tree itself standing.
void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    const std::vector<Ref<Node>> below = childList;
    for (const Ref<Node>& child : below)
        child->cleanup();
}

// --- Time -----------------------------------------------------------------------------------------------

void Node::scheduleUpdate(int priority) {
    // Outside a running scene the update starts paused, and `onEnter` resumes it. `schedule` and
    // `run` follow the same rule.
    scheduler().scheduleUpdate(handle(), priority, !running);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(ScheduleKey key, TickCallback callback, float interval, unsigned repeat, float delay) {
    scheduler().schedule(handle(), std::move(key), std::move(callback), interval, repeat, delay, !running);
}

void Node::scheduleOnce(ScheduleKey key, TickCallback callback, float delay) {
    schedule(std::move(key), std::move(callback), 0, 0, delay);
}

void Node::unschedule(const ScheduleKey& key) {
    scheduler().unschedule(this, key);
}

void Node::unscheduleAll() {
    scheduler().unscheduleAll(this);
}

bool Node::isScheduled(const ScheduleKey& key) const {
    return scheduler().isScheduled(this, key);
}

Action* Node::run(Ref<Action> action) {
    if (!action) {
        logError("run: no action given");
        return nullptr;
    }
    return actionManager().add(std::move(action), *this, !running);
}

void Node::stopAllActions() {
    actionManager().removeAll(this);
}

void Node::stopActionByTag(int tag) {
    actionManager().removeByTag(this, tag);
}

Action* Node::actionByTag(int tag) const {
    return actionManager().byTag(this, tag);
}

int Node::runningActionCount() const {
    return actionManager().count(this);
}

void Node::pauseSchedulerAndActions() {
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
}

ActionManager& Node::actionManager() const {
    return ownActionManager ? *ownActionManager : Director::shared().actionManager();
}

// Null returns the node to the director's manager.
void Node::setActionManager(Ref<ActionManager> manager) {
    if (manager.get() == ownActionManager.get())
        return;
    // Must come before the swap: afterwards the call would go to the new manager, and the old one
    // would keep this node's actions.
    stopAllActions();
    ownActionManager = std::move(manager);
}

Scheduler& Node::scheduler() const {
    return Director::shared().scheduler();
}

void Node::markDirty() {
    Director::shared().markDirty();
}

} // namespace engine
