#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/Pixels.h"

using namespace engine;

namespace {

constexpr Size kScreen{80, 48};
constexpr float kFrame = 0.025f;

/// A director whose design screen is the canvas, pixel for pixel.
class Drawing : public testing::Test {
protected:
    Drawing() {
        director.reset();
        director.setWindowSize(kScreen);
        director.setDesignSize(kScreen);
        TextureCache::shared().useCanvas(canvas.get());
        scene = Scene::create();
        director.runWithScene(scene);
    }
    ~Drawing() override {
        director.reset();
        TextureCache::shared().useCanvas(nullptr);
    }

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
    Ref<Scene> scene;
};

} // namespace

TEST_F(Drawing, AColourLayerWithoutASizeFillsTheWindowWhereverItStands) {
    auto backdrop = filled(kRed);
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
    EXPECT_THAT(shot().at(10, 10), Near(kGreen));
    parent->reorderChild(child.get(), 1);
    EXPECT_THAT(shot().at(10, 10), Near(kBlue));

    auto window = ClippingNode::create(Size{20, 20});
    window->setPosition(50, 10);
    window->addChild(LayerColor::create(kYellow, Size{40, 40}));
    scene->addChild(window);
    const Pixels pixels = shot();
    EXPECT_THAT(pixels.at(55, 15), Near(kYellow));
    EXPECT_THAT(pixels.at(75, 15), Near(kBlack));
    EXPECT_THAT(pixels.at(55, 35), Near(kBlack));
}

TEST_F(Drawing, AFadeDarkensTheOldSceneThenLightensTheNewOne) {
    scene->addChild(filled(kRed));
    auto next = Scene::create();
    next->addChild(filled(kBlue));
    director.replaceScene(next, 0.2f);
    frames(1);
    EXPECT_THAT(shot().at(40, 24), Near(kRed));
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
    shot();
    frames(3);
    EXPECT_FALSE(director.needsRedraw());
    node->setPosition(5, 5);
    EXPECT_TRUE(director.needsRedraw());
    shot();
    node->run(moveBy(1, {10, 0}));
    frames(1);
    EXPECT_TRUE(director.needsRedraw());
}
