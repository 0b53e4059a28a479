/*
 * Checks the action timelines by running them on nodes of a test stage and looking at the nodes
 * after a counted number of frames. A frame lasts 0.025 s unless a test gives its own length, so
 * 40 frames make a second, and the expected values follow from that. The tests cover how time is
 * shared between steps, how actions are reversed, stopped, awaited and aimed at other nodes, and
 * where easings start and end. Journals, counters and flags set by callbacks show what fired and
 * when.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace engine;
using testing::ElementsAre;

namespace {

// Adds to the stage a short way to get a node that its frames will drive.
class Actions : public Stage {
protected:
    // The node joins the scene before it is returned, so actions run on it advance with frames().
    Ref<Node> onStage() {
        auto node = Node::create();
        scene->addChild(node);
        return node;
    }
};

} // namespace

TEST_F(Actions, TinyStepsReachTheirEndValues) {
    auto label = onStage();
    label->setOpacity(0);
    // The three steps together last far less than a frame, yet each must land exactly on its end
    // value and not be skipped.
    label->run(sequence(fadeIn(0.0001f), moveTo(0.0001f, {10, 20}), scaleTo(0.0001f, 3)));
    frames();
    EXPECT_EQ(label->opacity(), kOpaque);
    EXPECT_EQ(label->position(), Point(10, 20));
    EXPECT_EQ(label->scale(), 3);

    auto walker = onStage();
    walker->run(moveBy(0.01f, {100, 0}));
    // A hundred steps of 0.0001 s add up to the 0.01 s of the move, so rounding in the sum must
    // not leave it short.
    frames(100, 0.0001f);
    EXPECT_FLOAT_EQ(walker->position().x, 100);
}

TEST_F(Actions, OneLongFrameFiresEveryCallbackOnceAndInOrder) {
    std::vector<std::string> journal;
    auto node = onStage();
    auto say = [&](std::string word) { return call([&journal, word] { journal.push_back(word); }); };
    node->run(sequence(say("a"), delay(1), repeat(sequence(say("b"), delay(0.5f)), 2), moveBy(1, {10, 0}),
                       say("c")));
    // The timeline lasts 3 s: a delay of 1, two rounds of 0.5 and a move of 1. A single frame of
    // 10 s runs past its end.
    frames(1, 10);
    EXPECT_THAT(journal, ElementsAre("a", "b", "b", "c"));
    EXPECT_EQ(node->position(), Point(10, 0));
    // A second long frame shows that a finished timeline fires nothing again.
    frames(1, 10);
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(Actions, LeftoverTimeGoesToTheNextStep) {
    auto node = onStage();
    node->run(sequence(moveBy(0.03f, {30, 0}), moveBy(1, {0, 100})));
    frames(2); // 0.05 s: the first move and 0.02 s of the second
    EXPECT_NEAR(node->position().x, 30, 1e-4);
    // The 0.02 s left over is a fiftieth of the second move, so y is 2 of 100. If the rest of the
    // frame were dropped, y would still be 0.
    EXPECT_NEAR(node->position().y, 2, 1e-3);
}

TEST_F(Actions, SeveralActionsRunOnOneNodeAndOneActionOnTwoNodes) {
    auto node = onStage();
    node->run(moveBy(0.1f, {100, 0}));
    node->run(fadeOut(0.1f));
    auto rise = moveBy(0.1f, {0, 50});
    auto other = onStage();
    node->run(rise);
    other->run(rise); // the same object again: it runs as a copy
    EXPECT_EQ(node->runningActionCount(), 3);
    frames(4);
    // Two relative moves ran on this node at once, so each must add its own share and not
    // overwrite the other's. After 4 frames, or 0.1 s, both are complete.
    EXPECT_EQ(node->position(), Point(100, 50));
    EXPECT_EQ(other->position(), Point(0, 50));
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_TRUE(node->isVisible()); // faded, still visible
}

TEST_F(Actions, ReversedTimelinesUndoAndRepeatZeroDoesNothing) {
    auto node = onStage();
    auto out = sequence(moveBy(0.05f, {40, 0}), rotateBy(0.05f, 90), scaleBy(0.05f, 2));
    // Each half lasts 0.15 s, which is 6 frames. The way back halves the scale, turns by -90 and
    // moves by -40.
    node->run(sequence(out, out->reversed()));
    frames(6);
    EXPECT_NEAR(node->position().x, 40, 1e-4);
    frames(6);
    EXPECT_NEAR(node->position().x, 0, 1e-4);
    EXPECT_NEAR(node->rotation(), 0, 1e-4);
    EXPECT_NEAR(node->scale(), 1, 1e-5);
    // An absolute move does not say where it came from, so it has no reverse and the answer is
    // null.
    EXPECT_EQ(moveTo(1, {})->reversed(), nullptr);

    bool called = false;
    node->run(repeat(sequence(call([&] { called = true; }), show(), moveBy(1, {5, 5})), 0));
    // Hidden after run(), so that a show() fired in the frames below would be seen.
    node->setVisible(false);
    frames(2);
    EXPECT_FALSE(called);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(Actions, AWaitHoldsItsTimelineUntilAskedOnceReadyAndASpawnWaitsForIt) {
    bool ready = false;
    int asked = 0;
    std::vector<std::string> journal;
    auto node = onStage();
    // Counts its calls, which tells how often the wait looks at the condition.
    auto wait = waitUntil([&] {
        ++asked;
        return ready;
    });
    // The move is over after 2 frames, but the spawn lasts as long as its longest part and so
    // stays until the wait ends.
    node->run(spawn(sequence(wait, call([&] { journal.push_back("waited"); })), moveBy(0.05f, {10, 0})));
    frames(10);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(node->position(), Point(10, 0));
    EXPECT_EQ(asked, 10) << "once a frame";
    ready = true;
    // One frame is enough for the wait to see the change, the callback behind it to fire and the
    // spawn to end.
    frames(1);
    EXPECT_THAT(journal, ElementsAre("waited"));
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(Actions, MoveToReadsItsStartWhenItStartsAndRotateToDoesNotFoldTurns) {
    auto node = onStage();
    node->run(sequence(moveBy(0.05f, {100, 0}), moveTo(0.05f, {100, 100})));
    frames(3); // halfway through the move-to, which started at (100, 0)
    // A start read at run() would have been (0, 0), and x would be 50 here.
    EXPECT_NEAR(node->position().x, 100, 1e-3);
    EXPECT_NEAR(node->position().y, 50, 1e-3);

    auto wheel = onStage();
    // Five full turns. Half of them is 900 degrees after 20 frames; folded into one turn, the
    // wheel would not move at all.
    wheel->run(rotateTo(1, 1800));
    frames(20);
    EXPECT_NEAR(wheel->rotation(), 900, 0.1);
    frames(20);
    EXPECT_FLOAT_EQ(wheel->rotation(), 1800);
}

TEST_F(Actions, ASpawnOfAnEndlessRepeatAndATwoSecondMoveEndsAtTwoSeconds) {
    auto node = onStage();
    bool ended = false;
    auto spin = repeatForever(rotateBy(0.5f, 360));
    node->run(sequence(spawn(spin, moveBy(2, {80, 0})), call([&] { ended = true; })));
    // 79 frames are 1.975 s, just short of the end, and the next one reaches 2 s.
    frames(79);
    EXPECT_FALSE(ended);
    frames(1);
    EXPECT_TRUE(ended);
    // The endless turn must stop along with the spawn, so the angle is compared again 10 frames
    // later.
    const float stoppedAt = node->rotation();
    frames(10);
    EXPECT_EQ(node->rotation(), stoppedAt);
    EXPECT_FLOAT_EQ(spawn(spin, moveBy(2, {}))->duration(), 2);
    // With no part that ends, the spawn is endless as well.
    EXPECT_TRUE(std::isinf(spawn(spin)->duration()));
}

TEST_F(Actions, ATargetedStepPlaysOnAHiddenNodeOffStageAndKeepsItAlive) {
    auto runner = onStage();
    // A weak reference does not keep the node alive, so it tells whether the timeline does.
    Weak<Node> diceWatch;
    bool after = false;
    Point reached;
    {
        auto dice = Node::create(); // in no scene at all
        dice->setVisible(false);
        diceWatch = dice;
        auto roll = targeted(dice, sequence(delay(0.05f), show(), moveBy(0.05f, {10, 0})));
        EXPECT_FLOAT_EQ(roll->duration(), 0.1f);
        runner->run(sequence(roll, call([&] {
                                 after = true;
                                 // The position is read inside the callback, while the timeline
                                 // still holds the node; after the last frame it is gone.
                                 reached = diceWatch.lock()->position();
                             })));
    }
    // 0.05 s: the delay is over and show() has run, though the node is in no scene and its own
    // reference ended with the block.
    frames(2);
    ASSERT_FALSE(diceWatch.expired());
    EXPECT_TRUE(diceWatch.lock()->isVisible());
    frames(2);
    EXPECT_TRUE(after);
    EXPECT_EQ(reached, Point(10, 0));
    EXPECT_TRUE(diceWatch.expired()); // the finished timeline let go of it
}

TEST_F(Actions, ATargetedStepMayRemoveItsTargetAndTheTimelineGoesOn) {
    auto runner = onStage();
    auto marker = onStage();
    int rest = 0;
    // An endless action on the marker, so that the count of 0 below comes from the removal and not
    // from an action that ran out.
    marker->run(repeatForever(moveBy(1, {1, 0})));
    runner->run(sequence(targeted(marker, sequence(delay(0.05f), removeSelf())), call([&] { ++rest; }),
                         delay(0.05f), call([&] { ++rest; })));
    // 0.15 s covers both delays of 0.05 s. Both callbacks belong to the runner's timeline, which
    // outlives the marker's removal.
    frames(6);
    EXPECT_EQ(marker->parent(), nullptr);
    EXPECT_EQ(marker->runningActionCount(), 0);
    EXPECT_EQ(rest, 2);
}

TEST_F(Actions, RemovingTheRunnerStopsItsOwnTimeline) {
    auto node = onStage();
    bool after = false;
    node->run(sequence(delay(0.05f), removeSelf(), call([&] { after = true; })));
    // A frame of 1 s is long enough for the whole sequence, so the callback stays silent because
    // of the removal and not for lack of time.
    frames(1, 1);
    EXPECT_EQ(node->parent(), nullptr);
    EXPECT_FALSE(after);
}

TEST_F(Actions, StoppingAndFinishing) {
    auto node = onStage();
    // run() returns the running action, and the tag set on it must find the same object later.
    Action* move = node->run(moveBy(1, {100, 0}));
    move->setTag(4);
    node->run(blink(1, 3))->setTag(5);
    frames(10);
    EXPECT_EQ(node->actionByTag(4), move);
    node->stopActionByTag(4);
    // The other way to stop: by the action itself, not by its tag.
    node->stopAction(node->actionByTag(5));
    const float stoppedAt = node->position().x;
    frames(10);
    EXPECT_EQ(node->position().x, stoppedAt);
    EXPECT_TRUE(node->isVisible()); // a stopped blink leaves the node as it found it
    EXPECT_EQ(node->runningActionCount(), 0);

    auto timeline = sequence(moveBy(1, {5, 0}), tintTo(1, kRed), fadeTo(1, 7));
    // Started by hand and not through run(), so no frame drives it. finish() must bring all three
    // steps to their ends, the two not yet begun included.
    timeline->start(*node);
    timeline->finish();
    EXPECT_EQ(node->position().x, stoppedAt + 5);
    EXPECT_EQ(node->color(), kRed);
    EXPECT_EQ(node->opacity(), 7);
}

TEST_F(Actions, EveryEasingStartsAndEndsOnItsValues) {
    using Easing = Ref<Action> (*)(Ref<Action>);
    // Lambdas without captures turn into plain function pointers, which lets easings with and
    // without a second argument share one table.
    const std::pair<const char*, Easing> easings[] = {
        {"in", [](Ref<Action> a) { return easeIn(std::move(a), 2); }},
        {"out", [](Ref<Action> a) { return easeOut(std::move(a), 2); }},
        {"in-out", [](Ref<Action> a) { return easeInOut(std::move(a), 3); }},
        {"elastic in", [](Ref<Action> a) { return elasticIn(std::move(a)); }},
        {"elastic out", [](Ref<Action> a) { return elasticOut(std::move(a)); }},
        {"elastic in-out", [](Ref<Action> a) { return elasticInOut(std::move(a)); }},
        {"bounce in", [](Ref<Action> a) { return bounceIn(std::move(a)); }},
        {"bounce out", [](Ref<Action> a) { return bounceOut(std::move(a)); }},
        {"bounce in-out", [](Ref<Action> a) { return bounceInOut(std::move(a)); }},
        {"sine in-out", [](Ref<Action> a) { return sineInOut(std::move(a)); }},
        {"speed", [](Ref<Action> a) { return speed(std::move(a), 2); }},
    };
    for (const auto& [what, easing] : easings) {
        SCOPED_TRACE(what);
        auto node = onStage();
        node->setScale(2);
        auto eased = easing(scaleTo(0.5f, 1.2f));
        node->run(eased);
        // A frame of no length starts the action, and the scale must still be the 2 it was given.
        frames(1, 0);
        EXPECT_NEAR(node->scale(), 2, 1e-4);
        // One second is twice the length of the scaling, time enough for each easing to settle on
        // its end value.
        frames(40);
        EXPECT_NEAR(node->scale(), 1.2f, 1e-4);
    }
    auto bounce = onStage();
    bounce->run(bounceOut(moveBy(1, {100, 0})));
    frames(20); // 0.5 s: past the first landing, in the first rebound
    // The usual bounce curve lands first at 1/2.75, about 0.36 of the time. At 0.5 it gives 7.5625
    // * (0.5 - 1.5/2.75)^2 + 0.75 = 0.7656, so 76.56 of 100.
    EXPECT_NEAR(bounce->position().x, 76.56, 0.05);
}

TEST_F(Actions, InstantsAndMotionsReachWhatTheySay) {
    auto node = onStage();
    // The first three steps take no time, and the toggle undoes the hide. The two jumps share 0.1
    // s, so each lasts 2 frames and peaks after one, 30 above the starting 5.
    node->run(sequence(place({5, 5}), hide(), toggleVisibility(), jumpBy(0.1f, {20, 0}, 30, 2),
                       tintBy(0.1f, -55, 0, 0)));
    frames(1); // halfway through the first jump: at its peak
    EXPECT_NEAR(node->position().y, 35, 1e-3);
    // Ten frames in all are 0.25 s, past the 0.2 s of jump and tint. The red falls from 255 by 55
    // to 200.
    frames(9);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->position(), Point(25, 5));
    EXPECT_EQ(node->color(), (Color{200, 255, 255}));
}
