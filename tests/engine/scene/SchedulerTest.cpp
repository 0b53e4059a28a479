/*
 * Checks the order and timing in which a scheduler calls nodes and other targets back. Most tests
 * put nodes on the stage, step the director with frames() and compare the shared journal or a
 * counter with what should have run. Two build a Scheduler of their own: one is updated by hand to
 * nest a frame inside another, one is hung below the director's to multiply time scales. One step
 * of kFrame is 0.025 s, and the expected frame numbers follow from that.
 */
#include "engine/scene/Scheduler.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

using Scheduling = Stage;

} // namespace

TEST_F(Scheduling, LowerPrioritiesUpdateFirstAndTimersFollowTheUpdates) {
    auto late = Probe::create("late", &journal);
    auto early = Probe::create("early", &journal);
    auto same = Probe::create("same", &journal);
    for (auto& probe : {late, early, same})
        scene->addChild(probe);
    // Probes also write to the journal as they enter the stage, so it is emptied to leave just
    // what the scheduler calls.
    journal.clear();
    late->schedule("timer", [&](float) { journal.push_back("timer"); });
    late->scheduleUpdate(20);
    same->scheduleUpdate(0);
    early->scheduleUpdate(-100);
    late->scheduleUpdate(-120); // a second call only moves it
    frames();
    EXPECT_THAT(journal, ElementsAre("late:update", "early:update", "same:update", "timer"));
}

TEST_F(Scheduling, IntervalsRepeatsAndDelaysFireOnTheirFrames) {
    struct Case {
        const char* what;
        float interval;
        unsigned repeat;
        float delay, frameSeconds;
        std::vector<int> firedOn; // frame numbers, from 1, within 12 frames
    };
    // At 0.025 s a frame, 0.1 s is four frames and 0.05 s two. In the fourth case the delay ends
    // on frame 4 and the two repeats follow on 6 and 8, so a repeat of 2 means three calls. In the
    // last, each frame spans two and a half intervals, yet there is one call a frame and no
    // catching up.
    const Case cases[] = {
        {"every frame", 0, kForever, 0, kFrame, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"every 0.1 s", 0.1f, kForever, 0, kFrame, {4, 8, 12}},
        {"once after 0.05 s", 0, 0, 0.05f, kFrame, {2}},
        {"after 0.1 s, then twice more every 0.05 s", 0.05f, 2, 0.1f, kFrame, {4, 6, 8}},
        {"a long frame fires once", 0.1f, kForever, 0, 0.25f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto node = Node::create();
        scene->addChild(node);
        std::vector<int> fired;
        // Declared outside the loop because the callback reads it by reference to note the current
        // frame.
        int frame = 0;
        node->schedule(
            "t", [&](float) { fired.push_back(frame); }, c.interval, c.repeat, c.delay);
        for (frame = 1; frame <= 12; ++frame)
            frames(1, c.frameSeconds);
        EXPECT_THAT(fired, ElementsAreArray(c.firedOn));
        // The callback refers to variables of this loop pass, so its node must leave the stage
        // before they go.
        node->removeFromParent();
    }
}

TEST_F(Scheduling, AnyChangeWhileIteratingIsSafe) {
    auto a = Node::create(), b = Node::create(), c = Node::create();
    Ref<Node> doomed = Node::create();
    for (auto& node : {a, b, c, doomed})
        scene->addChild(node);
    // Runs first, as it was scheduled first, and so changes the list while later entries still
    // wait for their turn.
    a->schedule("a", [&](float) {
        journal.push_back("a");
        b->unschedule("b");
        c->schedule("c", [&](float) { journal.push_back("c"); });
        doomed->removeFromParent();
        // The parent's reference and the test's are now both gone, so the node may be destroyed
        // while its entry is still ahead in the frame.
        doomed.reset();
        // Replacing its own callback while it runs.
        a->schedule("a", [&](float) { journal.push_back("a2"); });
    });
    b->schedule("b", [&](float) { journal.push_back("b"); });
    doomed->schedule("d", [&](float) { journal.push_back("d"); });
    frames();
    // b and doomed lost their turn in this very frame, and c, scheduled during it, has to wait for
    // the next.
    EXPECT_THAT(journal, ElementsAre("a"));
    frames();
    EXPECT_THAT(journal, ElementsAre("a", "a2", "c"));
}

TEST_F(Scheduling, ACallbackThatRunsItsOwnSchedulerAgainLeavesTheOuterFrameWhole) {
    // Each frame reuses the storage of the last one's running list: a frame started inside another, with a
    // longer list, must not take the list the outer one is still walking.
    Scheduler clock;
    auto first = Node::create(), second = Node::create(), third = Node::create(), late = Node::create();
    bool inner = false;
    // The name is captured by value because it is a parameter that ends with the call, while inner
    // is read by reference at the moment the callback runs.
    const auto note = [&](const char* name) {
        return [&, name](float) { journal.push_back(fmt::format("{}{}", inner ? "inner " : "", name)); };
    };
    clock.schedule(first, "first", note("first"), 0, kForever, 0, false);
    clock.schedule(
        second, "second",
        [&](float seconds) {
            note("second")(seconds);
            // The first test stops the nested frame from nesting again without end; the second
            // keeps the next outer frame from starting another.
            if (inner || clock.isScheduled(late.get(), "late"))
                return;
            // The inner frame thus walks four entries while the outer one is still in the middle
            // of three.
            clock.schedule(late, "late", note("late"), 0, kForever, 0, false);
            inner = true;
            clock.update(kFrame);
            inner = false;
        },
        0, kForever, 0, false);
    clock.schedule(third, "third", note("third"), 0, kForever, 0, false);
    for (int frame = 0; frame < 2; ++frame)
        clock.update(kFrame);
    // The outer frame goes on with third after the inner one ends, and does not run late, which
    // joined after it began.
    EXPECT_THAT(journal, ElementsAre("first", "second", "inner first", "inner second", "inner third",
                                     "inner late", "third", "first", "second", "third", "late"));
}

TEST_F(Scheduling, PausedTargetsWaitAndResume) {
    auto node = Node::create();
    scene->addChild(node);
    int ticks = 0;
    node->schedule("t", [&](float) { ++ticks; });
    node->pauseSchedulerAndActions();
    frames(3);
    EXPECT_EQ(ticks, 0);
    node->resumeSchedulerAndActions();
    frames(3);
    // Three and not six: the frames missed during the pause are not made up.
    EXPECT_EQ(ticks, 3);
}

TEST_F(Scheduling, ANestedSchedulerAndAnOwnActionManagerKeepTheirTimeScales) {
    // The way a battle runs its animations on its own clock, ticked by the director's.
    auto battle = Layer::create();
    scene->addChild(battle);
    auto clock = std::make_shared<Scheduler>();
    auto actions = std::make_shared<ActionManager>();
    Director::shared().scheduler().scheduleUpdate(clock, 0);
    clock->scheduleUpdate(actions, 0);
    clock->setTimeScale(2);

    auto fighter = Node::create();
    // Set before run, so that the move is handed to this manager and not to the one the node had.
    fighter->setActionManager(actions);
    battle->addChild(fighter);
    fighter->run(moveBy(1, {100, 0}));
    frames(10); // 0.25 s at twice the speed
    // Half of the one-second move is done, which is half of its 100 units.
    EXPECT_NEAR(fighter->position().x, 50, 0.01);

    actions->setTimeScale(0);
    frames(10);
    EXPECT_NEAR(fighter->position().x, 50, 0.01);

    // With the scale back at 1, the fighter can stand still for one reason alone: nothing ticks
    // the manager any more.
    actions->setTimeScale(1);
    clock.reset(); // held weakly: the director's scheduler lets go of it
    frames(10);
    EXPECT_NEAR(fighter->position().x, 50, 0.01);
}
