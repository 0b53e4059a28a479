#pragma once

#include "engine/scene/Node.h"

#include <memory>

namespace engine {

/// Something that changes a node over time. An action is started on one target; the same action object
/// is not run twice at once (use `clone` for that). A step aimed at another node (`targeted`) keeps that
/// node alive while it runs.
class Action {
public:
    virtual ~Action() = default;

    /// Total length in seconds; 0 for instant actions, infinity for endless ones.
    virtual float duration() const { return 0; }
    virtual void start(Node& target);
    /// Advances by `seconds`. Returns the time left over once the action ended (0 while it runs), so
    /// that a sequence hands the rest of a long frame to its next step.
    virtual float step(float seconds) = 0;
    virtual bool isDone() const = 0;
    /// Puts the target in the action's end state at once, as though it had run to its end.
    virtual void finish();
    virtual void stop();
    virtual Ref<Action> clone() const = 0;

    Node* target() const { return targetNode; }
    int tag() const { return actionTag; }
    void setTag(int tag) { actionTag = tag; }

protected:
    /// Whether `stop` ran since the last `start`: a timeline stops stepping its parts at once then.
    bool isStopped() const { return stopped; }

private:
    friend class ActionManager;
    Node* targetNode = nullptr;
    int actionTag = kNoTag;
    bool stopped = false;
    /// The manager that runs the action, so that one object is never run twice at once.
    ActionManager* owner = nullptr;
};

/// Runs the actions of many nodes; a node may have its own manager with its own time scale.
/// Tolerates any change while it iterates; a stopped action is never stepped again.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void update(float seconds);
    float timeScale() const { return scale; }
    void setTimeScale(float scale) { this->scale = scale; }

    /// Holds the target weakly and the action strongly; a paused target's actions wait. An action that
    /// runs already is cloned. The action starts at once.
    Action* add(Ref<Action> action, Node& target, bool paused);
    void remove(Action* action);
    void removeAll(const Node* target);
    void removeByTag(const Node* target, int tag);
    Action* byTag(const Node* target, int tag) const;
    int count(const Node* target) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

private:
    struct Entries;
    std::unique_ptr<Entries> entries;
    float scale = 1;
};

} // namespace engine
