#pragma once

#include "engine/scene/Node.h"

#include <memory>

namespace engine {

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

    /// `target->update(seconds)` every frame. A second call changes nothing but the priority.
    void scheduleUpdate(const Ref<Node>& target, int priority, bool paused);
    void unscheduleUpdate(const Node* target);
    /// As Node::schedule; the key is per target.
    void schedule(const Ref<Node>& target, ScheduleKey key, TickCallback callback, float interval,
                  unsigned repeat, float delay, bool paused);
    void unschedule(const Node* target, const ScheduleKey& key);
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
