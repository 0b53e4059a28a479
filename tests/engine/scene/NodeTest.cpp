/*
 * Checks the node tree: entering and leaving, timers and actions, parentage, drawing order,
 * geometry and looks. The NodeLife tests use a stage with a running scene and a journal, and step
 * it in frames, because hooks, timers and actions depend on whether a node is on stage. The
 * geometry and looks tests need no frames: they build nodes directly and read the results at once.
 * A thread through the lifetime tests is the difference between removal with cleanup, which ends
 * what a node was running, and without it, which only pauses it.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using NodeLife = Stage;

std::vector<std::string> namesOf(const std::vector<Ref<Node>>& nodes) {
    std::vector<std::string> names;
    for (const auto& node : nodes)
        names.push_back(node->name());
    return names;
}

Ref<Node> named(const std::string& name) {
    auto node = Node::create();
    node->setName(name);
    return node;
}

// Compares within a thousandth, since turning and scaling in floats seldom give exact values.
void expectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

} // namespace

TEST_F(NodeLife, HooksRunOwnThenChildrenAndExitRunsOnceAtOnceOnRemoval) {
    auto page = Probe::create("page", &journal);
    page->addChild(Probe::create("button", &journal));
    scene->addChild(page);
    // The whole branch enters before any of it gets its "after", and in both rounds the parent
    // comes before its child.
    EXPECT_THAT(journal, ElementsAre("page:enter", "button:enter", "page:after", "button:after"));

    journal.clear();
    // The exits are expected before any frame has run. The second removal, the emptying of the
    // scene and the frame after them must add nothing.
    page->removeFromParent();
    EXPECT_THAT(journal, ElementsAre("page:exit", "button:exit"));
    page->removeFromParent(); // parentless now: nothing
    scene->removeAllChildren();
    frames();
    EXPECT_THAT(journal, ElementsAre("page:exit", "button:exit"));
}

TEST_F(NodeLife, ARemovedNodeLivesToTheEndOfTheFrameAndItsCodeGoesOn) {
    Weak<Node> gone;
    bool wentOn = false;
    {
        auto page = Node::create();
        scene->addChild(page);
        gone = page;
        // Captures a plain pointer, not a Ref: a Ref held by the node's own timer could keep the
        // node alive and hide whether it is let go. After this block the test itself holds the
        // page only weakly.
        page->schedule("close", [raw = page.get(), &wentOn](float) {
            raw->removeFromParent();
            // The node is still whole here: its own callback may go on using it.
            raw->setPosition(1, 1);
            wentOn = raw->parent() == nullptr;
        });
    }
    frames();
    EXPECT_TRUE(wentOn);
    // The frame that kept the node through its callback is over, so nothing holds it any more.
    EXPECT_TRUE(gone.expired());
}

TEST_F(NodeLife, CleanupCancelsTheDescendantsActionsAndTimers) {
    auto page = Node::create();
    auto icon = Node::create();
    page->addChild(icon);
    scene->addChild(page);
    int ticks = 0;
    icon->schedule("tick", [&](float) { ++ticks; });
    icon->run(moveBy(1, {100, 0}));
    frames();
    ASSERT_EQ(ticks, 1);

    // The cleanup is asked of page, but the timer and the action belong to its child, so it has to
    // go down the branch.
    page->removeFromParent(true);
    scene->addChild(page); // a detached node may come back; what it ran is gone
    frames(10);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(icon->runningActionCount(), 0);
    // The move had a single frame to run, so icon has gone only a little of the way to 100.
    EXPECT_LT(icon->position().x, 10);
}

TEST_F(NodeLife, WithoutCleanupADetachedNodeWaitsAndGoesOnWhenAddedAgain) {
    auto page = Node::create();
    scene->addChild(page);
    int ticks = 0;
    page->schedule("tick", [&](float) { ++ticks; });
    page->run(moveBy(1, {100, 0}));
    frames(4); // the move starts on the first frame
    // Without cleanup the timer and the move are kept, paused. The four frames that follow must
    // count for neither.
    page->removeFromParent(false);
    const float reached = page->position().x;
    frames(4);
    EXPECT_EQ(ticks, 4);
    EXPECT_FLOAT_EQ(page->position().x, reached);

    scene->addChild(page);
    frames(4);
    EXPECT_EQ(ticks, 8);
    // Twelve frames have run, eight of them on stage, and the distance answers to those eight: the
    // move resumes where it stood and doesn't catch up.
    EXPECT_NEAR(page->position().x, 8 * kFrame * 100, 0.01);
}

TEST_F(NodeLife, TimersAndActionsOfANodeOffStageWaitForItsEntry) {
    auto page = Node::create();
    int ticks = 0;
    // Scheduling before entry is allowed: the timer and the action are registered but stand still
    // until the node is on stage.
    page->schedule("tick", [&](float) { ++ticks; });
    page->run(moveBy(0.1f, {100, 0}));
    frames(8);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(page->position(), Point(0, 0));

    scene->addChild(page);
    frames(8);
    EXPECT_EQ(ticks, 8);
    // Compared exactly: a finished move ends on its target, without a remainder from adding up
    // frames.
    EXPECT_EQ(page->position(), Point(100, 0));
}

TEST_F(NodeLife, AnObjectInNoSceneCanBeScheduledExplicitly) {
    auto game = Probe::create("game", &journal);
    // Unlike a node waiting for its entry, an object handed straight to the scheduler is updated
    // in each frame though it belongs to no scene.
    Director::shared().scheduler().scheduleUpdate(game, -100, false);
    frames(2);
    EXPECT_THAT(journal, ElementsAre("game:update", "game:update"));
}

TEST_F(NodeLife, SchedulingAKeyAgainReplacesIt) {
    auto node = Node::create();
    scene->addChild(node);
    std::vector<int> calls;
    node->schedule("tick", [&](float) { calls.push_back(1); });
    // The same key replaces the first callback, so one frame calls only the second: {2}, not {1,
    // 2}.
    node->schedule("tick", [&](float) { calls.push_back(2); });
    node->scheduleUpdate();
    node->scheduleUpdate(5);
    frames();
    EXPECT_THAT(calls, ElementsAre(2));
    EXPECT_TRUE(node->isScheduled("tick"));
    node->unschedule("tick");
    EXPECT_FALSE(node->isScheduled("tick"));
}

TEST_F(NodeLife, TheTreeRefusesASecondParentAndCycles) {
    LogCapture log;
    auto a = Node::create();
    auto b = Node::create();
    a->addChild(b);
    // Three refusals in a row: b already has a parent, a is b's own parent, and b can't hold
    // itself. After each the tree must be as it was, with b under a and nothing under b.
    scene->addChild(b);
    b->addChild(a);
    b->addChild(b);
    EXPECT_EQ(b->parent(), a.get());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_THAT(b->children(), IsEmpty());
    EXPECT_THAT(log.text, testing::HasSubstr("addChild"));
}

TEST_F(NodeLife, DrawingOrderIsDepthThenArrivalAndAReorderIsANewArrival) {
    auto parent = Probe::create("parent", nullptr);
    // Three children share depth 0 and keep their order of arrival: under, a, b, c, top.
    // Reordering "a" to the depth it already has still moves it behind c.
    for (auto [name, z] : {std::pair{"a", 0}, {"under", -1}, {"b", 0}, {"top", 3}, {"c", 0}})
        parent->addChild(named(name), z);
    parent->reorderChild(parent->children()[0].get(), 0); // "a" again at 0: it arrives last among 0s
    EXPECT_THAT(namesOf(parent->sortedChildren()), ElementsAre("under", "b", "c", "a", "top"));

    parent->addChild(named("tagged"), 0, 7);
    auto grandchild = named("deep");
    parent->children()[0]->addChild(grandchild, 0, 8);
    EXPECT_EQ(parent->childByTag(7)->name(), "tagged");
    EXPECT_EQ(parent->childByTag(8), nullptr); // direct children only
}

TEST(NodeGeometry, ChildrenCountFromTheParentsLowerLeft) {
    struct Case {
        const char* what;
        Point anchor;
        bool ignoreAnchor;
        float scale, rotation;
        Point local, world;
    };
    // A parent of 100 x 50 at (200, 100); the child point is in the parent's space.
    const Case cases[] = {
        {"plain node", {0, 0}, false, 1, 0, {10, 20}, {210, 120}},
        {"centred anchor", {0.5f, 0.5f}, false, 1, 0, {0, 0}, {150, 75}},
        {"anchor ignored for position", {0.5f, 0.5f}, true, 1, 0, {0, 0}, {200, 100}},
        {"scaled about the anchor", {0.5f, 0.5f}, true, 2, 0, {0, 0}, {150, 75}},
        {"turned clockwise about the anchor", {0, 0}, false, 1, 90, {10, 0}, {200, 90}},
        {"negative scale mirrors", {0, 0}, false, -1, 0, {10, 20}, {190, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto parent = Node::create();
        parent->setContentSize({100, 50});
        parent->setAnchor(c.anchor);
        parent->setIgnoreAnchorForPosition(c.ignoreAnchor);
        parent->setScale(c.scale);
        parent->setRotation(c.rotation);
        parent->setPosition(200, 100);
        // Checked in both directions, so that the inverse can't drift away from the forward
        // transform.
        expectNear(parent->toWorldSpace(c.local), c.world);
        expectNear(parent->toNodeSpace(c.world), c.local);
    }
}

TEST(NodeGeometry, WorldPositionsAreCurrentAtOnceThroughEveryAncestor) {
    auto root = Node::create();
    auto middle = Node::create();
    auto leaf = Node::create();
    root->addChild(middle);
    middle->addChild(leaf);
    middle->setPosition(10, 10);
    leaf->setPosition(5, 5);
    expectNear(leaf->toWorldSpace({0, 0}), {15, 15});
    // Changes only the topmost node, yet the leaf's answer must follow without a frame: (15, 15)
    // doubles to (30, 30).
    root->setScale(2);
    expectNear(leaf->toWorldSpace({0, 0}), {30, 30});
    leaf->setContentSize({10, 10});
    // The box is in the parent's space, so the root's scale doesn't show in it.
    EXPECT_EQ(leaf->boundingBox(), (Rect{{5, 5}, {10, 10}}));

    auto plain = Node::create();
    EXPECT_EQ(plain->anchor(), Point(0, 0));
    EXPECT_EQ(plain->contentSize(), Size(0, 0));
    plain->setVertexZ(3.5f);
    EXPECT_EQ(plain->vertexZ(), 3.5f);
}

TEST(NodeGeometry, LayersIgnoreTheirAnchorYetScaleAboutTheirCentre) {
    // Brings back the director's default design size, from which the layer takes its 800 x 480.
    Director::shared().reset();
    auto layer = Layer::create();
    EXPECT_EQ(layer->contentSize(), Size(800, 480));
    layer->setPosition(0, 0);
    expectNear(layer->toWorldSpace({0, 0}), {0, 0});
    layer->setScale(0.5f);
    // The centre (400, 240) stays put and the corner comes halfway towards it: (400 - 200, 240 -
    // 120).
    expectNear(layer->toWorldSpace({0, 0}), {200, 120});
}

TEST(NodeLooks, NothingPassesToTheChildrenButHidingHidesThemOnScreen) {
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    parent->setOpacity(10);
    parent->setColor(kRed);
    parent->setVisible(false);
    EXPECT_EQ(child->opacity(), kOpaque);
    EXPECT_EQ(child->color(), kWhite);
    // isVisible() reports the child's own flag, which hiding the parent leaves alone.
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(child->isShownOnScreen());
}
