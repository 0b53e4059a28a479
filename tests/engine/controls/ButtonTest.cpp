/*
 * Sends touches through the shared dispatcher to buttons on a staged scene and counts what fires.
 * A board behind the buttons takes whatever they let through, so a tap shows up either as a press
 * or as a touch on the board. The cases cover hit areas under scaling and clipping, the course of
 * a touch, and changes made to a button while it is in use.
 */
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

/// Frames of known sizes; the pictures themselves do not matter here.
void addFrame(const std::string& name, Size size) {
    SpriteFrames::shared().add(
        std::make_shared<SpriteFrame>(SpriteFrame{name, nullptr, {{0, 0}, size}, size}));
}

/// What lies under the buttons and takes every touch that reaches it.
class Board : public Factory<Board, Layer> {
public:
    // Claiming the touch makes the count exact: one for each touch that no button swallowed.
    bool touchBegan(const Touch&) override {
        ++touched;
        return true;
    }
    int touched = 0;
};

class Buttons : public Stage {
protected:
    Buttons() {
        addFrame("btn_hf.png", {80, 40});
        addFrame("btn_ybhf.png", {60, 30});
        board = Board::create();
        scene->addChild(board);
        // The buttons stand at priority 0 and lower numbers are asked first, so at 20 the board
        // hears a touch after them.
        Director::shared().touches().add(*board, 20, true);
    }
    // The frame store is shared by the process, so frames left in it would reach the next test.
    ~Buttons() override { SpriteFrames::shared().clear(); }

    Ref<Button> button(Node& parent, Point at) {
        auto made = Button::create("btn_hf.png");
        made->setAdjustBackgroundImage(false);
        made->setPosition(at);
        made->onTouchUpInside([this](Button&) { ++pressed; });
        parent.addChild(made);
        return made;
    }
    void tap(Point at) { Director::shared().touches().tap(at); }

    Ref<Board> board;
    int pressed = 0;
};

} // namespace

TEST_F(Buttons, ButtonsSwallowWhatTheyTakeAndTakeNothingWhenDisabledOrHidden) {
    struct Case {
        const char* what;
        std::function<void(Node& page, Button&)> arrange;
        Point tap;
        bool fires;
    };
    // The button covers 60 to 140 by 80 to 120, so (130, 110) is inside and (150, 100) is 10 past
    // its right edge. A scale of 0 has no inverse to map a touch back through, so a page scaled to
    // nothing is tapped far away, at (600, 400), where a careless hit test could still report a
    // hit.
    const Case cases[] = {
        {"a tap on it", [](Node&, Button&) {}, {130, 110}, true},
        {"a tap beside it", [](Node&, Button&) {}, {150, 100}, false},
        {"disabled", [](Node&, Button& b) { b.setEnabled(false); }, {100, 100}, false},
        {"under a hidden page", [](Node& page, Button&) { page.setVisible(false); }, {100, 100}, false},
        {"hidden itself", [](Node&, Button& b) { b.setVisible(false); }, {100, 100}, false},
        {"under a page scaled to nothing", [](Node& page, Button&) { page.setScale(0); }, {600, 400}, false},
        {"scaled to nothing across", [](Node&, Button& b) { b.setScaleY(0); }, {100, 100}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto page = Node::create();
        scene->addChild(page);
        auto tapped = button(*page, {100, 100}); // 80 x 40 about its centre
        c.arrange(*page, *tapped);
        // Both counters start afresh, as every case expects exactly one of them to reach 1.
        pressed = board->touched = 0;
        tap(c.tap);
        EXPECT_EQ(pressed, c.fires ? 1 : 0);
        EXPECT_EQ(board->touched, c.fires ? 0 : 1);
        // Without this the page of an earlier case would stay on stage and its button could take
        // the next tap.
        page->removeFromParent();
    }
}

TEST_F(Buttons, AButtonHitTestsThroughItsParentsScaleAndATablesClip) {
    auto page = Node::create();
    page->setScale(2);
    scene->addChild(page);
    button(*page, {100, 100}); // on screen: 120 to 280 by 160 to 240
    // The first tap lies 5 inside the upper right corner, the second 5 outside the lower left one.
    tap({275, 235});
    tap({115, 155});
    EXPECT_EQ(pressed, 1);

    auto list = ScrollView::create(Size{100, 100});
    list->setPosition(400, 0);
    scene->addChild(list);
    list->setContentSize({100, 300});
    button(list->container(), {50, 150}); // inside the content, above the view's top
    button(list->container(), {50, 50});
    pressed = 0;
    // The list stands at (400, 0), so this point is the first button's centre, but the view ends
    // at a height of 100 and the clipped part must not react.
    tap({450, 150});
    EXPECT_EQ(pressed, 0);
    tap({450, 50});
    EXPECT_EQ(pressed, 1);
}

TEST_F(Buttons, AButtonActsOnATouchThatBeganOnItAndEndsInsideIt) {
    auto pressedNow = button(*scene, {100, 100});
    auto& touches = Director::shared().touches();
    // The first touch starts on the button and ends off it, the second does the reverse, and
    // neither fires. The third leaves and comes back before it ends, which counts as one press.
    touches.began({1, {100, 100}});
    EXPECT_TRUE(pressedNow->isHighlighted());
    touches.moved({1, {300, 300}});
    EXPECT_FALSE(pressedNow->isHighlighted());
    touches.ended({1, {300, 300}});
    touches.began({2, {300, 300}});
    touches.ended({2, {100, 100}});
    EXPECT_EQ(pressed, 0);
    touches.began({3, {100, 100}});
    touches.moved({3, {300, 300}});
    touches.moved({3, {110, 100}});
    touches.ended({3, {110, 100}});
    EXPECT_EQ(pressed, 1);
}

TEST_F(Buttons, AButtonKeepsItsPictureHoldsChildrenAndSwapsItsBackground) {
    auto cure = button(*scene, {100, 100});
    EXPECT_EQ(cure->contentSize(), Size(80, 40));
    EXPECT_EQ(cure->background()->contentSize(), Size(80, 40));
    cure->addChild(Node::create(), 1, 5);
    EXPECT_NE(cure->childByTag(5), nullptr);

    cure->setBackground("btn_ybhf.png");
    EXPECT_EQ(cure->background()->frame()->name, "btn_ybhf.png");
    // The button takes the size of its new background, from 80 x 40 to 60 x 30, and its touch area
    // with it.
    EXPECT_EQ(cure->contentSize(), Size(60, 30));
    cure->setColor({100, 100, 100});
    EXPECT_EQ(cure->background()->color(), (Color{100, 100, 100}));
    EXPECT_EQ(Button::kDefaultPriority, 0);
}

TEST_F(Buttons, AButtonMayCloseItsPageInItsOwnAction) {
    // The inner scope drops the test's own references, so from there on the scene alone keeps the
    // page alive.
    Weak<Node> watch;
    {
        auto page = Layer::create();
        watch = page;
        scene->addChild(page);
        auto close = button(*page, {100, 100});
        close->onTouchUpInside([](Button& self) {
            self.parent()->removeFromParent();
            self.setVisible(false); // the button is still whole here
        });
    }
    tap({100, 100});
    // The page must outlast the dispatch that removed it, because the button's action is still
    // running inside it; the next frame lets it go.
    EXPECT_FALSE(watch.expired());
    frames();
    EXPECT_TRUE(watch.expired());
}

TEST_F(Buttons, ZoomingButtonsGrowWhilePressedAndComeBack) {
    auto zoomed = button(*scene, {100, 100});
    zoomed->setScale(0.5f);
    auto& touches = Director::shared().touches();
    touches.began({1, {100, 100}});
    frames(4);
    // The zoom multiplies the scale the button already had, 0.5, and the release must return to
    // that, not to 1. Four frames are enough for either change to finish.
    EXPECT_FLOAT_EQ(zoomed->scale(), 0.5f * Button::kZoomOnPress);
    touches.ended({1, {100, 100}});
    frames(4);
    EXPECT_FLOAT_EQ(zoomed->scale(), 0.5f);
}
