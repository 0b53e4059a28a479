/*
 * Runs the per-frame updates and then the timed callbacks of one frame, working through copies of
 * the two live lists. An entry is shared between the live list and the copy, so dropping it sets
 * its `removed` flag and the running loop skips it. Targets are found by raw address but held
 * weakly, which is why lookups also test that the owner still lives: a new node may get a dead
 * one's address. Pausing is kept apart from both lists, in a map by node, and `sweep` drops the
 * entries of dead owners at the end.
 */
#include "engine/scene/Scheduler.h"

#include "engine/actions/Action.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

// One thing updated every frame: a node, an action manager or a nested scheduler.
struct UpdateEntry {
    // The raw pointers below may be followed only while this is locked. Just one of `node`,
    // `actions` and `nested` is set, and `update` chooses its call by that.
    Weak<const void> owner;
    const void* key = nullptr;
    Node* node = nullptr;
    ActionManager* actions = nullptr;
    Scheduler* nested = nullptr;
    int priority = 0;
    int64_t order = 0;
    bool removed = false;
};

struct Timer {
    Weak<const void> owner;
    const Node* target = nullptr;
    ScheduleKey key;
    // Shared, so that a callback that reschedules its own key does not destroy itself while it runs.
    std::shared_ptr<TickCallback> callback;
    float interval = 0;
    unsigned repeat = kForever;
    float delay = 0;
    bool waitingForDelay = false;
    double elapsed = 0;
    unsigned fired = 0;
    bool removed = false;
};

struct TargetState {
    Weak<const void> owner;
    bool paused = false;
};

// Pausing state is kept for nodes that have none scheduled too; dead ones are swept now and then.
constexpr size_t kSweepSlack = 64;

} // namespace

struct Scheduler::Entries {
    std::vector<std::shared_ptr<UpdateEntry>> updates;
    bool updatesSorted = true;
    std::vector<std::shared_ptr<Timer>> timers;
    std::unordered_map<const Node*, TargetState> states;
    size_t sweepAt = kSweepSlack;
    int64_t nextOrder = 0;
    // The storage of the last frame's copies, kept so that a frame allocates nothing for them.
    std::vector<std::shared_ptr<UpdateEntry>> spareUpdates;
    std::vector<std::shared_ptr<Timer>> spareTimers;

    std::shared_ptr<UpdateEntry> findUpdate(const void* key) {
        for (auto& entry : updates)
            if (entry->key == key && !entry->owner.expired())
                return entry;
        return nullptr;
    }

    void dropUpdate(const void* key) {
        std::erase_if(updates, [key](const std::shared_ptr<UpdateEntry>& entry) {
            if (entry->key != key)
                return false;
            entry->removed = true;
            return true;
        });
    }

    std::shared_ptr<Timer> findTimer(const Node* target, const ScheduleKey& key) const {
        for (const auto& timer : timers)
            if (timer->target == target && timer->key == key && !timer->owner.expired())
                return timer;
        return nullptr;
    }

    void dropTimers(auto&& which) {
        std::erase_if(timers, [&](const std::shared_ptr<Timer>& timer) {
            if (!which(*timer))
                return false;
            timer->removed = true;
            return true;
        });
    }

    /// Null for a target without a state of its own (or whose state belonged to a dead node).
    TargetState* state(const Node* target) {
        const auto found = states.find(target);
        if (found == states.end())
            return nullptr;
        if (found->second.owner.expired()) {
            states.erase(found);
            return nullptr;
        }
        return &found->second;
    }

    bool isPaused(const Node* target) {
        const TargetState* found = state(target);
        return found && found->paused;
    }

    // Passing false does not resume a paused target: a missing state already means running, and
    // `resumeTarget` is what removes one.
    void setPausedIfNew(const Node* target, bool paused) {
        if (paused && !state(target))
            states[target] = {target->weak_from_this(), true};
    }

    void sweep() {
        std::erase_if(updates, [](const auto& entry) { return entry->owner.expired(); });
        std::erase_if(timers, [](const auto& timer) { return timer->owner.expired(); });
        // The threshold saves walking the map every frame and grows with it: if 100 live states
        // remain, the next sweep waits for 100 * 2 + 64 = 264.
        if (states.size() < sweepAt)
            return;
        std::erase_if(states, [](const auto& item) { return item.second.owner.expired(); });
        sweepAt = states.size() * 2 + kSweepSlack;
    }
};

Scheduler::Scheduler() : entries(std::make_unique<Entries>()) {}
Scheduler::~Scheduler() = default;

void Scheduler::setTimeScale(float newScale) {
    scale = newScale;
}

void Scheduler::scheduleUpdate(const Ref<Node>& target, int priority, bool paused) {
    if (!target)
        return;
    entries->setPausedIfNew(target.get(), paused);
    if (auto existing = entries->findUpdate(target.get())) {
        // `order` stays as it was, so the node keeps its place among equal priorities.
        existing->priority = priority;
        entries->updatesSorted = false;
        return;
    }
    entries->dropUpdate(target.get()); // the entry of a dead node at the same address
    auto entry = std::make_shared<UpdateEntry>();
    entry->owner = target;
    entry->key = target.get();
    entry->node = target.get();
    entry->priority = priority;
    entry->order = entries->nextOrder++;
    entries->updates.push_back(std::move(entry));
    entries->updatesSorted = false;
}

void Scheduler::scheduleUpdate(const Ref<ActionManager>& manager, int priority) {
    if (!manager)
        return;
    // Unlike a node, a manager scheduled again gets a fresh entry, so it moves behind the others
    // of equal priority.
    entries->dropUpdate(manager.get());
    auto entry = std::make_shared<UpdateEntry>();
    entry->owner = manager;
    entry->key = manager.get();
    entry->actions = manager.get();
    entry->priority = priority;
    entry->order = entries->nextOrder++;
    entries->updates.push_back(std::move(entry));
    entries->updatesSorted = false;
}

void Scheduler::scheduleUpdate(const Ref<Scheduler>& nested, int priority) {
    // A scheduler driving itself would recurse without end.
    if (!nested || nested.get() == this)
        return;
    entries->dropUpdate(nested.get());
    auto entry = std::make_shared<UpdateEntry>();
    entry->owner = nested;
    entry->key = nested.get();
    entry->nested = nested.get();
    entry->priority = priority;
    entry->order = entries->nextOrder++;
    entries->updates.push_back(std::move(entry));
    entries->updatesSorted = false;
}

void Scheduler::unscheduleUpdate(const Node* target) {
    entries->dropUpdate(target);
}

void Scheduler::unscheduleUpdate(const ActionManager* manager) {
    entries->dropUpdate(manager);
}

void Scheduler::unscheduleUpdate(const Scheduler* nested) {
    entries->dropUpdate(nested);
}

void Scheduler::schedule(const Ref<Node>& target, ScheduleKey key, TickCallback callback, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (!target || !callback)
        return;
    entries->setPausedIfNew(target.get(), paused);
    auto timer = entries->findTimer(target.get(), key);
    if (!timer) {
        entries->dropTimers([&](const Timer& old) { return old.target == target.get() && old.key == key; });
        timer = std::make_shared<Timer>();
        timer->owner = target;
        timer->target = target.get();
        timer->key = std::move(key);
        entries->timers.push_back(timer);
    }
    // A new and an existing timer are set up alike from here, so scheduling a key again starts its
    // count and time over. `update` writes nothing to the timer after calling back, so these
    // values stand when a callback reschedules its own key.
    timer->callback = std::make_shared<TickCallback>(std::move(callback));
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    // With a delay, the first firing comes when the delay ends, not one interval later; without
    // one, it comes after the first interval.
    timer->waitingForDelay = delay > 0;
    timer->elapsed = 0;
    timer->fired = 0;
}

void Scheduler::unschedule(const Node* target, const ScheduleKey& key) {
    entries->dropTimers([&](const Timer& timer) { return timer.target == target && timer.key == key; });
}

// The pause state stays, so whatever is scheduled later on a paused node still waits.
void Scheduler::unscheduleAll(const Node* target) {
    entries->dropTimers([&](const Timer& timer) { return timer.target == target; });
    entries->dropUpdate(target);
}

bool Scheduler::isScheduled(const Node* target, const ScheduleKey& key) const {
    return entries->findTimer(target, key) != nullptr;
}

// `target` must not be null and must be owned by a shared pointer: otherwise `weak_from_this` is
// empty and the state counts as a dead node's.
void Scheduler::pauseTarget(const Node* target) {
    if (TargetState* found = entries->state(target))
        found->paused = true;
    else
        entries->states[target] = {target->weak_from_this(), true};
}

void Scheduler::resumeTarget(const Node* target) {
    entries->states.erase(target);
}

bool Scheduler::isTargetPaused(const Node* target) const {
    return entries->isPaused(target);
}

void Scheduler::update(float seconds) {
    // A nested scheduler receives these scaled seconds and applies its own scale on top: 0.5 here
    // and 3 there make 1.5.
    seconds *= scale;
    if (!entries->updatesSorted) {
        // Ties are broken by `order`, unique per entry, because this sort is not stable and could
        // otherwise shuffle equal priorities.
        std::ranges::sort(entries->updates, [](const auto& a, const auto& b) {
            return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
        });
        entries->updatesSorted = true;
    }

    // Copies, so that anything may be scheduled or dropped while they run; what is added runs next time.
    // An update that runs this scheduler again finds no spare storage and makes its own.
    auto updates = std::exchange(entries->spareUpdates, {});
    updates.assign(entries->updates.begin(), entries->updates.end());
    for (const auto& entry : updates) {
        if (entry->removed)
            continue;
        // Held through the call, so that a target that gives up its last other handle inside its
        // own update is destroyed only afterwards.
        const auto hold = entry->owner.lock();
        if (!hold)
            continue;
        if (entry->node) {
            if (!entries->isPaused(entry->node))
                entry->node->update(seconds);
        } else if (entry->actions) {
            entry->actions->update(seconds);
        } else if (entry->nested) {
            entry->nested->update(seconds);
        }
    }

    updates.clear();
    entries->spareUpdates = std::move(updates);

    auto timers = std::exchange(entries->spareTimers, {});
    timers.assign(entries->timers.begin(), entries->timers.end());
    for (const auto& timer : timers) {
        if (timer->removed)
            continue;
        const auto hold = timer->owner.lock();
        // A paused timer gathers no time, so after resuming it waits out just what was left.
        if (!hold || entries->isPaused(timer->target))
            continue;
        timer->elapsed += seconds;
        // The callback receives all the time gathered, including the delay and any remainder
        // carried over, not the nominal interval.
        double passed = timer->elapsed;
        if (timer->waitingForDelay) {
            if (timer->elapsed < timer->delay)
                continue;
            timer->waitingForDelay = false;
            // With a delay of 1, an interval of 0.5 and 1.25 gathered, the callback gets 1.25 and
            // 0.25 stays, so the next firing needs 0.25 more.
            timer->elapsed -= timer->delay;
        } else if (timer->interval <= 0) {
            timer->elapsed = 0;
        } else {
            // Whole missed intervals are discarded: with an interval of 0.5 and 1.75 gathered, the
            // callback gets 1.75 once and fmod(1.25, 0.5) = 0.25 is carried over.
            if (timer->elapsed < timer->interval)
                continue;
            // A long frame fires once; the rest of it counts towards the next time.
            timer->elapsed = std::fmod(timer->elapsed - timer->interval, double{timer->interval});
        }
        const auto callback = timer->callback;
        ++timer->fired;
        // `repeat` counts the firings after the first: for 2, the third firing makes `fired` 3 and
        // ends the timer. It is dropped before the call, so the callback finds its key free and
        // can schedule it as a new timer.
        if (timer->repeat != kForever && timer->fired > timer->repeat) {
            const Timer* done = timer.get();
            entries->dropTimers([done](const Timer& other) { return &other == done; });
        }
        (*callback)(static_cast<float>(passed));
    }
    timers.clear();
    entries->spareTimers = std::move(timers);
    entries->sweep();
}

} // namespace engine
