/*
 * Draws small scenes through the Director onto a software canvas and checks the pixels that come
 * out. The fixture makes window, design screen and canvas the same size, so that positions in a
 * scene are also pixel positions, counted from the lower left. Stepping and drawing are separate:
 * frames() advances time and shot() draws what has become of the scene. The later tests rely on
 * the canvas remembering its last frame, and compare a frame drawn only where it changed with the
 * same frame drawn whole after a clear.
 */
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/Pixels.h"

#include <algorithm>
#include <functional>

using namespace engine;

namespace {

constexpr Size kScreen{80, 48};
constexpr float kFrame = 0.025f;

/// A director whose design screen is the canvas, pixel for pixel.
class Drawing : public testing::Test {
protected:
    // The reset comes first, so that sizes and scenes left by another test can't reach this one.
    Drawing() {
        director.reset();
        director.setWindowSize(kScreen);
        director.setDesignSize(kScreen);
        scene = Scene::create();
        director.runWithScene(scene);
    }
    ~Drawing() override { director.reset(); }

    // Draws without advancing time. It may redraw only the changed part, so the pixels read can
    // include some left on the canvas earlier.
    Pixels shot() {
        director.draw(*canvas);
        return Pixels(*canvas);
    }
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            director.step(kFrame);
    }
    static Ref<LayerColor> filled(Color color) { return LayerColor::create(color); }

    Director& director = Director::shared();
    std::unique_ptr<Canvas> canvas = Canvas::createSoftware(kScreen);
    DrawingOn drawing{*canvas};
    Ref<Scene> scene;
};

} // namespace

TEST_F(Drawing, AColourLayerWithoutASizeFillsTheWindowWhereverItStands) {
    auto backdrop = filled(kRed);
    // The layer stands at the middle of the screen, yet the points tested lie near opposite
    // corners.
    backdrop->setPosition(40, 24);
    scene->addChild(backdrop);
    const Pixels pixels = shot();
    EXPECT_THAT(pixels.at(1, 1), Near(kRed));
    EXPECT_THAT(pixels.at(78, 46), Near(kRed));
}

TEST_F(Drawing, NegativeDepthsDrawUnderTheParentAndClippingCutsTheChildren) {
    auto parent = LayerColor::create(kGreen, Size{40, 40});
    auto child = LayerColor::create(kBlue, Size{20, 20});
    parent->addChild(child, -1);
    scene->addChild(parent);
    // At depth -1 the child is covered by its own parent, which also fills (10, 10). Raised to 1,
    // it covers the parent.
    EXPECT_THAT(shot().at(10, 10), Near(kGreen));
    parent->reorderChild(child.get(), 1);
    EXPECT_THAT(shot().at(10, 10), Near(kBlue));

    auto window = ClippingNode::create(Size{20, 20});
    window->setPosition(50, 10);
    // The child would reach from (50, 10) to (90, 50), but the clip ends at (70, 30). The two
    // black points lie inside the child and outside the clip, one to the right and one above.
    window->addChild(LayerColor::create(kYellow, Size{40, 40}));
    scene->addChild(window);
    const Pixels pixels = shot();
    EXPECT_THAT(pixels.at(55, 15), Near(kYellow));
    EXPECT_THAT(pixels.at(75, 15), Near(kBlack));
    EXPECT_THAT(pixels.at(55, 35), Near(kBlack));
}

TEST_F(Drawing, ANarrowerDesignScreenStandsWholeBetweenBandsThatNothingDrawsOn) {
    // 40 x 48 on 80 x 48: pixel for pixel, with 20 pixels of band at each side.
    director.setDesignSize({40, 48});
    // From -10 to 50 in design units this is 10 to 70 on the canvas, so it reaches 10 pixels into
    // each band. At x = 15 and x = 65 it must be cut off.
    auto wide = LayerColor::create(kRed, Size{60, 48});
    wide->setPosition(-10, 0);
    scene->addChild(wide);
    const Pixels pixels = shot();
    EXPECT_THAT(pixels.at(15, 10), Near(kBlack));
    EXPECT_THAT(pixels.at(25, 10), Near(kRed));
    EXPECT_THAT(pixels.at(55, 40), Near(kRed));
    EXPECT_THAT(pixels.at(65, 10), Near(kBlack));
}

TEST_F(Drawing, AFadeDarkensTheOldSceneThenLightensTheNewOne) {
    scene->addChild(filled(kRed));
    auto next = Scene::create();
    next->addChild(filled(kBlue));
    director.replaceScene(next, 0.2f);
    // Begins the fade with nothing of it gone by yet, so the old scene still has its full colour.
    frames(1);
    EXPECT_THAT(shot().at(40, 24), Near(kRed));
    // Two frames are 0.05 s of 0.2 s. Each half of the fade takes 0.1 s, which leaves the red at
    // half strength, about 128 of 255.
    frames(2); // a quarter through: the old scene half dark
    EXPECT_THAT(shot().at(40, 24), Near(Color{128, 0, 0}));
    frames(4); // three quarters: the new scene half dark
    EXPECT_THAT(shot().at(40, 24), Near(Color{0, 0, 128}));
    frames(2);
    EXPECT_THAT(shot().at(40, 24), Near(kBlue));
}

TEST_F(Drawing, AFrameInWhichNothingChangedNeedsNoDrawing) {
    auto node = LayerColor::create(kRed, Size{10, 10});
    scene->addChild(node);
    // Drawing settles what the new scene had changed; without it the frames below would still have
    // a redraw pending.
    shot();
    frames(3);
    EXPECT_FALSE(director.needsRedraw());
    node->setPosition(5, 5);
    EXPECT_TRUE(director.needsRedraw());
    shot();
    // An action changes nothing until time passes. One frame moves the node by 0.25 units, and
    // that is enough to ask for a drawing.
    node->run(moveBy(1, {10, 0}));
    frames(1);
    EXPECT_TRUE(director.needsRedraw());
}

TEST_F(Drawing, AFrameDrawsAgainOnlyWhereItChangedAndMatchesAFullRedraw) {
    const auto picture = [](Color color, Size pixels) {
        auto frame = std::make_shared<SpriteFrame>();
        frame->texture = solid(pixels, color);
        frame->pixelRect = {{0, 0}, pixels};
        frame->size = pixels;
        return Sprite::create(frame);
    };
    auto mover = picture(kRed, {10, 10});
    mover->setPosition(20, 20);
    // Translucent and overlapping mover: if a partial frame drew it over its own old pixels, it
    // would blend twice and differ from the whole frame.
    auto stretched = picture(Color{0, 0, 255, 160}, {6, 6});
    stretched->setPosition(28, 24);
    stretched->setScale(2.5f);
    auto turned = picture(kGreen, {8, 8});
    turned->setPosition(50, 30);
    auto window = ClippingNode::create(Size{20, 20});
    window->setPosition(56, 4);
    auto clipped = picture(kYellow, {16, 16});
    clipped->setPosition(16, 10);
    window->addChild(clipped);
    for (const auto& node : {Ref<Node>(mover), Ref<Node>(stretched), Ref<Node>(turned), Ref<Node>(window)})
        scene->addChild(node);
    // Draws the scene whole once, giving the next frame something to be a change from.
    shot();

    // A mark left outside every change shows which pixels a frame leaves alone.
    canvas->fillRect(Affine::identity(), {3, 3}, kWhite);
    // The changes add up, each starting from the scene the last one left. They cover moving,
    // turning, colour, a node inside a clip, removal, and an arrival behind the others; a moved or
    // removed node must also be cleared from where it was.
    const std::vector<std::function<void()>> changes{
        [&] { mover->setPosition(21.5f, 19); },
        [&] { stretched->setPosition(30, 25); },
        [&] { turned->setRotation(30); },
        [&] { mover->setColor(kBlue); },
        [&] { clipped->setPosition(12, 8); },
        [&] { stretched->removeFromParent(); },
        [&] {
            auto added = picture(kWhite, {4, 4});
            added->setPosition(70, 40);
            scene->addChild(added, -1);
        },
    };
    for (size_t step = 0; step < changes.size(); ++step) {
        SCOPED_TRACE(step);
        changes[step]();
        // Must be drawn before the clear. The white mark at (1, 1) surviving shows that this frame
        // really was drawn in part.
        const Pixels partial = shot();
        EXPECT_THAT(partial.at(1, 1), Near(kWhite));
        // Clearing forgets the last frame, so the next one is drawn whole.
        canvas->clear(kBlack);
        const Pixels whole = shot();
        EXPECT_THAT(whole.at(1, 1), Near(kBlack));
        // The whole frame has no mark, so one is painted into its bytes before comparing. Rows are
        // stored from the top: y = 0 is row 47 of 48, and its first pixel starts at byte 47 x 80 x
        // 4 = 15040.
        auto marked = whole.rgba;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                std::fill_n(marked.begin() + ((whole.height - 1 - y) * whole.width + x) * 4, 4, uint8_t{255});
        EXPECT_EQ(partial.rgba, marked);
        // The whole frame wiped the mark, and the next step needs it again.
        canvas->fillRect(Affine::identity(), {3, 3}, kWhite);
    }
}

// At 1.6 pixels a unit a picture's pixel lands on one or two of the window's, by where it falls; a
// frame drawn again only where it changed must cut its pictures exactly as the whole frame does.
TEST_F(Drawing, AtAFractionalScaleAFrameDrawnInPartMatchesTheSameFrameDrawnWhole) {
    constexpr Size kWindow{128, 72};
    const auto fractional = Canvas::createSoftware(kWindow);
    TextureCache::shared().useCanvas(fractional.get());
    director.setWindowSize(kWindow);
    director.setDesignSize({80, 45});
    // A framed panel: a one-pixel light line inside a dark rim, on a translucent ground.
    const auto framed = [](std::string name, Size pixels, bool aliased) {
        std::vector<uint8_t> rgba;
        const int width = static_cast<int>(pixels.width), height = static_cast<int>(pixels.height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The distance to the nearest edge, 0 at the rim. In the 61 x 31 panel, pixel (2,
                // 5) gives min(2, 5, 58, 25) = 2 and belongs to the light line; 1 and anything
                // above 2 are ground.
                const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
                const Color c = edge == 0   ? Color{60, 30, 10}
                                : edge == 2 ? Color{250, 220, 120}
                                            : Color{20, 20, 40, 200};
                rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
            }
        auto texture = TextureCache::shared().fromPixels(name, pixels, rgba.data());
        texture->setAliasFiltering(aliased);
        auto frame = std::make_shared<SpriteFrame>();
        frame->texture = texture;
        frame->pixelRect = {{0, 0}, pixels};
        frame->size = pixels;
        return frame;
    };
    auto panel = Sprite::create(framed("panel", {61, 31}, false));
    // Positions that fall between pixels even after the scaling, so a picture cut a little
    // differently in a partial frame would shift the thin line and show.
    panel->setPosition(40.3f, 22.6f);
    auto sharp = Sprite::create(framed("sharp", {23, 17}, true));
    sharp->setPosition(13.7f, 30.2f);
    sharp->setScale(1.3f);
    auto slice = NineSlice::create(framed("slice", {9, 9}, true));
    // Stretches a 9 x 9 picture to 27.5 x 13, so the seams between the slices fall at fractional
    // places too.
    slice->setContentSize({27.5f, 13});
    slice->setPosition(51.2f, 7.4f);
    auto mover = LayerColor::create(kRed, Size{3, 3});
    mover->setPosition(20, 18);
    for (const auto& node : {Ref<Node>(panel), Ref<Node>(sharp), Ref<Node>(slice), Ref<Node>(mover)})
        scene->addChild(node);

    const auto shotOn = [&] {
        director.draw(*fractional);
        return Pixels(*fractional);
    };
    shotOn();
    // Enough frames that the pictures drawn often also take their copies at this scale.
    constexpr int kSteps = 24;
    for (int step = 0; step < kSteps; ++step) {
        SCOPED_TRACE(step);
        // Moves 2.1 units, or 3.36 pixels, across at each step, and up and down in a cycle of
        // five, so the redrawn area cuts the pictures at ever different places.
        mover->setPosition(20.0f + 2.1f * static_cast<float>(step),
                           18.0f + static_cast<float>(step % 5) * 1.7f);
        // Alternates between 255 at steps 0, 6, 12, 18 and 254 at 3, 9, 15, 21. A change of one is
        // hardly visible but makes the whole slice part of what is drawn again.
        if (step % 3 == 0)
            slice->setOpacity(step % 2 == 0 ? 255 : 254);
        const Pixels partial = shotOn();
        // Makes the canvas forget its frame, so the same scene is now drawn whole. No time passes
        // between the two shots.
        fractional->clear(kBlack);
        const Pixels whole = shotOn();
        // Counted without tolerance and reported once, so a mismatch gives one number and not a
        // message for each pixel.
        int differing = 0;
        for (int y = 0; y < whole.height; ++y)
            for (int x = 0; x < whole.width; ++x)
                differing += partial.at(x, y) == whole.at(x, y) ? 0 : 1;
        EXPECT_EQ(differing, 0);
    }
}
