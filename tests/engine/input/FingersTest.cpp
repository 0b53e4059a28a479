/*
 * Sends raw finger events in surface pixels through Fingers and reads back what a layer hears from
 * the touch dispatcher. Pad claims each touch and writes it to the journal with its present,
 * previous and starting place, so one line of text shows both the conversion to design units and
 * the memory kept for a finger. The tests compare the whole journal, which means that an extra
 * event fails them just as a missing one does.
 */
#include "engine/input/Fingers.h"
#include "engine/input/Touch.h"
#include "engine/scene/Stage.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

/// A layer that claims every finger and writes each event with its finger's places.
class Pad : public Factory<Pad, Layer> {
public:
    bool init(std::vector<std::string>* padJournal) {
        Layer::init();
        journal = padJournal;
        return true;
    }
    bool touchBegan(const Touch& touch) override {
        note("began", touch);
        // Claiming is what brings the later moves, the end or the cancel of this touch to the pad.
        return true;
    }
    void touchMoved(const Touch& touch) override { note("moved", touch); }
    void touchEnded(const Touch& touch) override { note("ended", touch); }
    void touchCancelled(const Touch& touch) override { note("cancelled", touch); }

private:
    void note(std::string_view what, const Touch& touch) {
        journal->push_back(fmt::format("{} {} at {},{} from {},{} start {},{}", touch.id, what,
                                       touch.location.x, touch.location.y, touch.previousLocation.x,
                                       touch.previousLocation.y, touch.startLocation.x,
                                       touch.startLocation.y));
    }
    // Not owned: the vector must outlive the pad.
    std::vector<std::string>* journal = nullptr;
};

class FingersOnSurface : public Stage {
protected:
    FingersOnSurface() {
        // Two pixels a design unit: the surface's top left is the design screen's (0, 480).
        Director::shared().setWindowSize({1600, 960});
        Director::shared().setDesignSize({800, 480});
        auto pad = Pad::create(&journal);
        scene->addChild(pad);
        Director::shared().touches().add(*pad, 0, true);
    }
    Fingers fingers;
};

} // namespace

TEST_F(FingersOnSurface, EachFingerIsItsOwnTouchInDesignUnitsFromTheLowerLeft) {
    // Pixels are halved and y is turned over: (200, 160) becomes x = 100 and y = 480 - 80 = 400.
    fingers.down(0, {200, 160});
    fingers.down(1, {1400, 800});
    fingers.move(0, {220, 160});
    // Finger 1 has not changed its place, so the journal gets no line for this.
    fingers.move(1, {1400, 800}); // a move event carries the fingers that stood still too
    fingers.up(1, {1400, 800});
    fingers.move(0, {240, 200});
    // The finger lifts where the last move left it, so previous and present place are both (120,
    // 380), while the start stays at (100, 400).
    fingers.up(0, {240, 200});
    EXPECT_THAT(journal, ElementsAre("0 began at 100,400 from 100,400 start 100,400",
                                     "1 began at 700,80 from 700,80 start 700,80",
                                     "0 moved at 110,400 from 100,400 start 100,400",
                                     "1 ended at 700,80 from 700,80 start 700,80",
                                     "0 moved at 120,380 from 110,400 start 100,400",
                                     "0 ended at 120,380 from 120,380 start 100,400"));
}

TEST_F(FingersOnSurface, AFingerThatIsNotDownIsHeardNoMoreAndACancelReachesTheHandler) {
    // Finger 3 never went down, so neither its move nor its up is passed on.
    fingers.move(3, {10, 10});
    fingers.up(3, {10, 10});
    fingers.down(2, {0, 0});
    // A second down for a finger that is already down is dropped: the start stays at (0, 480), as
    // the cancel below shows.
    fingers.down(2, {50, 50});
    fingers.cancel(2, {40, 40});
    // The cancel ended finger 2, so what still arrives for it is ignored.
    fingers.move(2, {60, 60});
    fingers.up(2, {60, 60});
    EXPECT_THAT(journal, ElementsAre("2 began at 0,480 from 0,480 start 0,480",
                                     "2 cancelled at 20,460 from 0,480 start 0,480"));
}
