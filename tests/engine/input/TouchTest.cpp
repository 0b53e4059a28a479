/*
 * Checks who hears a touch, in which order and for how long, then does the same for the back key
 * and for text input. The pads write to a shared journal, and its order is the order in which the
 * dispatcher called them. Handlers are called by ascending priority number; a claim at the
 * beginning earns the moves and the end, and a swallow keeps the touch from those further down.
 * Several tests change the handlers or the scene in the middle of a call, which the dispatcher and
 * the keypad must survive.
 */
#include "engine/input/Touch.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A layer that writes what it hears, and claims beginnings as told.
class Pad : public Factory<Pad, Layer> {
public:
    bool init(std::string padName, std::vector<std::string>* padJournal, bool claims = true) {
        Layer::init();
        setName(std::move(padName));
        journal = padJournal;
        claiming = claims;
        return true;
    }
    bool touchBegan(const Touch& touch) override {
        journal->push_back(name() + ":began");
        // Runs after the entry is written and before the claim is returned, so a test can change
        // the scene or the handlers while the dispatcher is still inside this call.
        if (onBegan)
            onBegan(touch);
        return claiming;
    }
    void touchMoved(const Touch&) override { journal->push_back(name() + ":moved"); }
    void touchEnded(const Touch&) override { journal->push_back(name() + ":ended"); }

    std::function<void(const Touch&)> onBegan;

private:
    std::vector<std::string>* journal = nullptr;
    bool claiming = true;
};

class Touches : public Stage {
protected:
    // Puts the pad on the stage as well as in the dispatcher, because a registered node that is
    // off the stage hears nothing. The depth z affects only the scene.
    Ref<Pad> pad(const std::string& name, int priority, bool swallows = false, bool claims = true,
                 int z = 0) {
        auto made = Pad::create(name, &journal, claims);
        scene->addChild(made, z);
        touches.add(*made, priority, swallows);
        return made;
    }
    void drag() {
        // Only the id and the present place are given; the dispatcher has to work out the rest.
        touches.began({1, {10, 10}});
        touches.moved({1, {20, 10}});
        touches.ended({1, {30, 10}});
    }

    TouchDispatcher& touches = Director::shared().touches();
};

} // namespace

TEST_F(Touches, ByPriorityNeverByDepthAndTheNewestFirstAmongEquals) {
    auto top = pad("drawnOnTop", 10, false, false, 100);
    auto older = pad("older", 0, false, false);
    auto newer = pad("newer", 0, false, false);
    auto blanket = pad("blanket", -120, false, false, -5);
    // Order is -120, then the two at 0 with the newer first, then 10; the depths of 100 and -5
    // change nothing. All four decline, so no end follows.
    touches.tap({1, 1});
    EXPECT_THAT(journal, ElementsAre("blanket:began", "newer:began", "older:began", "drawnOnTop:began"));
}

TEST_F(Touches, MovesAndEndsGoToEveryClaimerAndASwallowHidesTheRest) {
    auto list = pad("list", -128);                  // claims, passes on
    auto passer = pad("passer", -60, false, false); // declines
    auto button = pad("button", -59, true);         // claims and swallows
    auto board = pad("board", 20);
    // The passer hears the beginning but declined it, so it gets no more. The board, at 20, comes
    // after the button at -59 and is cut off by the swallow.
    drag();
    EXPECT_THAT(journal, ElementsAre("list:began", "passer:began", "button:began", "list:moved",
                                     "button:moved", "list:ended", "button:ended"));
}

TEST_F(Touches, AHandlerAddedDuringATouchSeesNothingOfIt) {
    Ref<Pad> late;
    auto first = pad("first", 0);
    first->onBegan = [&](const Touch&) {
        // This runs for later touches too; the guard keeps it to one late pad.
        if (!late)
            late = pad("late", -200);
    };
    // At -200 the late pad ranks before the first one, and it would claim, yet it must not get the
    // moves or the end of a touch whose beginning it missed. The tap below is a new touch, and
    // there it comes first.
    drag();
    EXPECT_THAT(journal, ElementsAre("first:began", "first:moved", "first:ended"));
    journal.clear();
    touches.tap({1, 1});
    EXPECT_THAT(journal, ElementsAre("late:began", "first:began", "late:ended", "first:ended"));
}

TEST_F(Touches, TouchEnabledWithAnExplicitRegistrationIsOneHandler) {
    auto layer = pad("layer", -15, true);
    // The pad is already registered by the helper. Neither this nor the second add may make
    // another entry, or the journal would show the beginning twice.
    layer->setTouchEnabled(true);
    touches.add(*layer, -15, true);
    touches.tap({1, 1});
    EXPECT_THAT(journal, ElementsAre("layer:began", "layer:ended"));
}

TEST_F(Touches, HiddenLayersStillTakeTouchesButOffStageNodesDoNot) {
    auto hidden = pad("hidden", 0);
    hidden->setVisible(false);
    auto offStage = Pad::create("offStage", &journal);
    // Registered at -10, so it would be heard before the hidden pad if it were on the stage. The
    // registration is kept, and adding the node to the scene later is enough to wake it.
    touches.add(*offStage, -10, false);
    touches.tap({1, 1});
    EXPECT_THAT(journal, ElementsAre("hidden:began", "hidden:ended"));

    journal.clear();
    scene->addChild(offStage);
    touches.tap({1, 1});
    EXPECT_THAT(journal, ElementsAre("offStage:began", "hidden:began", "offStage:ended", "hidden:ended"));
}

TEST_F(Touches, APageThatClosesInsideItsOwnTouchGoesOn) {
    auto page = Pad::create("page", &journal);
    page->setTouchEnabled(true);
    scene->addChild(page);
    touches.add(*page, -10, true);
    // Watches the page without keeping it alive, so the test can tell when it is really gone.
    Weak<Node> watch = page;
    page->onBegan = [&](const Touch&) {
        page->removeFromParent();
        // Gives up the test's own reference while the page's touchBegan is still running. This
        // closure is stored in the page, so if the page died here, the captures used by the next
        // statement would go with it.
        page.reset();
        // Still alive to the end of the frame, so this line may use it.
        journal.push_back(watch.expired() ? "dead" : "alive");
    };
    auto below = pad("below", 0);
    drag();
    // The page swallowed the beginning and then left the stage: it hears no move or end, and the
    // pad below does not inherit the touch.
    EXPECT_THAT(journal, ElementsAre("page:began", "alive"));
    frames();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(touches.contains(*below));
}

TEST_F(Touches, TheDispatcherFillsInWhereATouchBeganAndWasBefore) {
    struct Recorder : Factory<Recorder, Layer> {
        bool touchBegan(const Touch&) override { return true; }
        void touchEnded(const Touch& touch) override { last = touch; }
        Touch last;
    };
    auto recorder = Recorder::create();
    scene->addChild(recorder);
    touches.add(*recorder, 0, true);
    drag();
    EXPECT_EQ(recorder->last.startLocation, Point(10, 10));
    // The previous place is that of the move, (20, 10), although Recorder does not override
    // touchMoved.
    EXPECT_EQ(recorder->last.previousLocation, Point(20, 10));
    EXPECT_EQ(recorder->last.location, Point(30, 10));
}

TEST(Keypad, EveryHandlerHearsTheBackKeyAndMayLeaveWhileItDoes) {
    struct Back : KeypadHandler {
        Keypad* keypad = nullptr;
        int heard = 0;
        void keyBackClicked() override {
            ++heard;
            // Leaves the list while Keypad::back is still going through it; the second handler
            // must be reached all the same.
            keypad->remove(this);
        }
    };
    Keypad keypad;
    auto first = std::make_shared<Back>();
    auto second = std::make_shared<Back>();
    first->keypad = second->keypad = &keypad;
    keypad.add(first);
    // Added twice, but it must be heard only once.
    keypad.add(first);
    keypad.add(second);
    keypad.back();
    // Both have removed themselves by now, so this press reaches nobody and the counts stay at 1.
    keypad.back();
    EXPECT_EQ(first->heard, 1);
    EXPECT_EQ(second->heard, 1);
}

TEST(TextInput, OneClientAtATimeAndTheOldOneIsTold) {
    struct Field : TextInputClient {
        std::string text;
        bool detached = false;
        void insertText(std::string_view typed) override { text += typed; }
        // pop_back needs a text that is not empty, so insert something before deleting.
        void deleteBackward() override { text.pop_back(); }
        void detachedByOthers() override { detached = true; }
    };
    TextInput input;
    Field name, password;
    input.attach(name, {{0, 0}, {100, 20}});
    input.insert("ab");
    // Taking over tells the old client through detachedByOthers and replaces the input area. From
    // here on, typing goes to the password alone, and the name keeps "ab".
    input.attach(password, {{0, 30}, {100, 20}});
    input.insert("xy");
    input.deleteBackward();
    EXPECT_EQ(name.text, "ab");
    EXPECT_TRUE(name.detached);
    EXPECT_EQ(password.text, "x");
    EXPECT_EQ(input.area().origin, Point(0, 30));
    input.detach(name); // not attached: nothing
    EXPECT_EQ(input.client(), &password);
    input.detach(password);
    EXPECT_FALSE(input.isActive());
}
