#pragma once

#include "engine/scene/Node.h"

#include <limits>
#include <memory>

namespace engine {

class ActionManager;

/// Runs per-frame updates and timed callbacks. Targets are held weakly: a destroyed target's entries go.
/// Any change while it iterates (scheduling, unscheduling, destroying a target) is safe; an entry added
/// during an update first runs in the next one. A scheduler may be driven from inside another.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Advances everything by `seconds` times the time scale. Lower priority numbers update first; the
    /// timed callbacks follow the updates.
    void update(float seconds);
    float timeScale() const { return scale; }
    void setTimeScale(float scale);

    /// The director's actions run before every update.
    static constexpr int kActionsPriority = std::numeric_limits<int>::min();

    /// `target->update(seconds)` every frame. A second call changes nothing but the priority.
    void scheduleUpdate(const Ref<Node>& target, int priority, bool paused);
    void unscheduleUpdate(const Node* target);
    /// Drives an action manager or another scheduler every frame, held weakly, so that a page may run its
    /// own animations at its own time scale. Neither can be paused.
    void scheduleUpdate(const Ref<ActionManager>& manager, int priority);
    void scheduleUpdate(const Ref<Scheduler>& nested, int priority);
    void unscheduleUpdate(const ActionManager* manager);
    void unscheduleUpdate(const Scheduler* nested);
    /// As Node::schedule; the key is per target.
    void schedule(const Ref<Node>& target, ScheduleKey key, TickCallback callback, float interval,
                  unsigned repeat, float delay, bool paused);
    void unschedule(const Node* target, const ScheduleKey& key);
    /// The target's timed callbacks and its update.
    void unscheduleAll(const Node* target);
    bool isScheduled(const Node* target, const ScheduleKey& key) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

private:
    struct Entries;
    std::unique_ptr<Entries> entries;
    float scale = 1;
};

} // namespace engine
