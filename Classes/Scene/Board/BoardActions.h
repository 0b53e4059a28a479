#pragma once

// Steps that the board and the pawns share in their timelines.

#include "engine/actions/Interval.h"

#include <functional>
#include <memory>

/// Moves its target to a point worked out when the step starts, so that a step built ahead of time (a
/// camera move in a turn's queue) goes where things stand when it plays.
class MoveToWhenStarted : public engine::IntervalAction {
public:
    MoveToWhenStarted(float seconds, std::function<engine::Point()> where)
        : IntervalAction(seconds), where(std::move(where)) {}

    void start(engine::Node& target) override {
        IntervalAction::start(target);
        from = target.position();
        to = where ? where() : from;
    }
    void update(float progress) override { target()->setPosition(from + (to - from) * progress); }
    engine::Ref<engine::Action> clone() const override {
        return std::make_shared<MoveToWhenStarted>(length, where);
    }

private:
    std::function<engine::Point()> where;
    engine::Point from, to;
};
