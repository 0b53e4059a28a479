/*
 * Keeps a list of running actions for each node and steps them once per update. Adding an action
 * files it under its target and starts it; an update steps it until it reports that it is done,
 * then removes it, which also calls its stop. The action's owner pointer is the shared sign of
 * whether it still runs: it is set on adding, cleared before stop is called, and checked before
 * each step. Nodes are held weakly, so entries of dead nodes are dropped when they are looked up
 * or at the end of an update.
 */
#include "engine/actions/Action.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

void Action::start(Node& target) {
    targetNode = &target;
    stopped = false;
}

void Action::finish() {}

void Action::stop() {
    stopped = true;
}

namespace {

// An update may hold this entry after it has left both containers; `removed` tells that loop to
// leave the rest of its actions alone.
struct TargetEntry {
    Weak<const void> owner;
    const Node* target = nullptr;
    std::vector<Ref<Action>> actions;
    bool paused = false;
    bool removed = false;
};

} // namespace

struct ActionManager::Entries {
    // In order of arrival, so that a run repeats the same way; the map only finds them.
    std::vector<std::shared_ptr<TargetEntry>> ordered;
    std::unordered_map<const Node*, std::shared_ptr<TargetEntry>> byTarget;

    /// Null when there is none, or only that of a dead node that lay at the same address.
    TargetEntry* find(const Node* target) {
        const auto found = byTarget.find(target);
        if (found == byTarget.end())
            return nullptr;
        if (found->second->owner.expired()) {
            drop(found->second.get());
            return nullptr;
        }
        return found->second.get();
    }

    // `paused` counts only for a new entry; an existing one keeps its state. The node must already
    // be held by a shared pointer, or the weak owner is expired from the start.
    TargetEntry& findOrAdd(const Node& target, bool paused) {
        if (TargetEntry* existing = find(&target))
            return *existing;
        auto entry = std::make_shared<TargetEntry>();
        entry->owner = target.weak_from_this();
        entry->target = &target;
        entry->paused = paused;
        byTarget[&target] = entry;
        ordered.push_back(entry);
        return *entry;
    }

    void drop(TargetEntry* entry) {
        entry->removed = true;
        // The map goes first, while the reference in `ordered` still keeps the entry alive for
        // reading its target.
        byTarget.erase(entry->target);
        std::erase_if(ordered, [entry](const auto& other) { return other.get() == entry; });
    }

    void sweep() {
        std::erase_if(ordered, [this](const std::shared_ptr<TargetEntry>& entry) {
            // An empty entry stays while it is paused, otherwise the pause would be forgotten
            // before the next action is added.
            if (!entry->owner.expired() && (!entry->actions.empty() || entry->paused))
                return false;
            entry->removed = true;
            byTarget.erase(entry->target);
            return true;
        });
    }
};

ActionManager::ActionManager() : entries(std::make_unique<Entries>()) {}

// Actions held elsewhere can outlive the manager, so they must not keep a pointer to it. They are
// not stopped here.
ActionManager::~ActionManager() {
    for (const auto& entry : entries->ordered)
        for (const Ref<Action>& action : entry->actions)
            action->owner = nullptr;
}

Action* ActionManager::add(Ref<Action> action, Node& target, bool paused) {
    if (!action)
        return nullptr;
    // The clone is what runs from here on, so callers must keep the returned pointer rather than
    // the one they passed in.
    if (action->owner)
        action = action->clone();
    TargetEntry& entry = entries->findOrAdd(target, paused);
    action->owner = this;
    entry.actions.push_back(action);
    action->start(target);
    return action.get();
}

void ActionManager::remove(Action* action) {
    if (!action || action->owner != this)
        return;
    TargetEntry* entry = entries->find(action->target());
    if (!entry)
        return;
    const auto found = std::ranges::find(entry->actions, action, &Ref<Action>::get);
    if (found == entry->actions.end())
        return;
    // The list may hold the last reference; without this one the erase could destroy the action
    // before its stop is called.
    const Ref<Action> keep = *found;
    entry->actions.erase(found);
    action->owner = nullptr;
    action->stop();
}

void ActionManager::removeAll(const Node* target) {
    TargetEntry* entry = entries->find(target);
    if (!entry)
        return;
    const std::vector<Ref<Action>> stopping = std::move(entry->actions);
    entry->actions.clear();
    // All owners are cleared before the first stop, so a stop that removes one of its siblings
    // finds nothing to do, and an update in progress skips them all.
    for (const Ref<Action>& action : stopping)
        action->owner = nullptr;
    for (const Ref<Action>& action : stopping)
        action->stop();
}

void ActionManager::removeByTag(const Node* target, int tag) {
    remove(byTag(target, tag));
}

// Returns the first match in order of adding, so `removeByTag` removes one action even if several
// share the tag.
Action* ActionManager::byTag(const Node* target, int tag) const {
    if (tag == kNoTag)
        return nullptr;
    if (TargetEntry* entry = entries->find(target))
        for (const Ref<Action>& action : entry->actions)
            if (action->tag() == tag)
                return action.get();
    return nullptr;
}

// Although const, a lookup may drop the entry of a dead node.
int ActionManager::count(const Node* target) const {
    const TargetEntry* entry = entries->find(target);
    return entry ? static_cast<int>(entry->actions.size()) : 0;
}

// Creates an entry if needed, so a node without actions can be paused ahead of time. The target
// must not be null.
void ActionManager::pauseTarget(const Node* target) {
    entries->findOrAdd(*target, true).paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (TargetEntry* entry = entries->find(target))
        entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const TargetEntry* entry = entries->find(target);
    return entry && entry->paused;
}

void ActionManager::update(float seconds) {
    seconds *= scale;
    // Copies throughout: an action may start, stop or destroy anything, its own node included.
    const auto targets = entries->ordered;
    for (const auto& entry : targets) {
        if (entry->removed || entry->paused)
            continue;
        // Holds the node for all of its steps, even if one of them removes it from its parent.
        const auto hold = entry->owner.lock();
        if (!hold)
            continue;
        // Actions added during these steps are not in the copy and get their first step in the
        // next update.
        const std::vector<Ref<Action>> running = entry->actions;
        for (const Ref<Action>& action : running) {
            if (action->owner != this || entry->removed || entry->paused)
                continue;
            action->step(seconds);
            // The step may already have removed the action, so the owner is checked again.
            if (action->owner == this && action->isDone())
                remove(action.get());
        }
    }
    entries->sweep();
}

} // namespace engine
