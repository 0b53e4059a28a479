/*
 * Checks sprites and nine-slices by drawing them from a small painted atlas and reading pixels
 * back. The fixture paints the sheet, writes its plist and registers the atlas before a test asks
 * for a frame by name. From there the tests follow anchor, position, flip, tint and opacity down
 * to the canvas, and see how frame, texture rectangle and content size change together. Sizes are
 * in design units, which equal pixels until a content scale is set.
 */
#include "engine/render/Sprite.h"
#include "engine/base/Log.h"
#include "support/LogCapture.h"
#include "support/Pack.h"
#include "support/Pixels.h"

using namespace engine;

namespace {

constexpr Color kGrey{128, 128, 128};

/// An atlas "sheet" of 40 x 20 pixels: "halves.png" is red on the left and blue on the right (20 x 10 at
/// the top left), "frame.png" a 30 x 30 square, red with a blue middle third, below it.
struct SpriteTest : testing::Test {
    TestPack pack;
    std::unique_ptr<Canvas> canvas = Canvas::createSoftware({200, 100});
    DrawingOn drawing{*canvas};

    void SetUp() override {
        pack.painted("ui/sheet.png", {40, 60}, [](Canvas& paper) {
            // The paper counts y upwards and is 60 high, while the plist below counts from the
            // top: y = 50 to 60 here is row 0 there, and the square at the bottom starts at row
            // 30.
            paper.fillRect(Affine::translation({0, 50}), {10, 10}, kRed);
            paper.fillRect(Affine::translation({10, 50}), {10, 10}, kBlue);
            paper.fillRect(Affine::translation({0, 0}), {30, 30}, kRed);
            paper.fillRect(Affine::translation({10, 10}), {10, 10}, kBlue);
        });
        pack.file("ui/sheet.plist", R"(<plist><dict><key>frames</key><dict>
            <key>halves.png</key><dict><key>frame</key><string>{{0,0},{20,10}}</string></dict>
            <key>frame.png</key><dict><key>frame</key><string>{{0,30},{30,30}}</string></dict>
            </dict></dict></plist>)");
        // The plist names no picture, so the sheet is found by the plist's own name; both files
        // must be in the pack by now.
        ASSERT_TRUE(SpriteFrames::shared().addAtlas("ui/sheet.plist"));
        canvas->clear(kGrey);
    }
    void draw(Node& node) { node.visit(*canvas, Affine::identity()); }
};

} // namespace

TEST_F(SpriteTest, TheAnchorPlacesThePictureAndChildrenCountFromTheLowerLeft) {
    // A sprite's anchor is its middle unless set otherwise: 20 x 10 at (50, 50) covers x from 40
    // to 60 and y from 45 to 55. The child at (0, 10) counts from that lower left corner.
    auto centred = Sprite::create("halves.png");
    centred->setPosition(50, 50);
    auto child = Sprite::create("halves.png");
    child->setAnchor(anchors::kBottomLeft);
    child->setPosition(0, 10);
    centred->addChild(child);
    auto flipped = Sprite::create("halves.png");
    flipped->setAnchor(anchors::kTopRight);
    // With the top right corner at (150, 30), the picture covers x from 130 to 150 and y from 20
    // to 30.
    flipped->setPosition(150, 30);
    flipped->setFlipX(true);
    flipped->setColor({0, 255, 255});
    draw(*centred);
    draw(*flipped);

    const Pixels shot(*canvas);
    EXPECT_THAT(shot.at(40, 45), Near(kRed));
    EXPECT_THAT(shot.at(59, 54), Near(kBlue));
    EXPECT_THAT(shot.at(39, 50), Near(kGrey));
    EXPECT_THAT(shot.at(45, 58), Near(kRed)); // the child, from (40, 55)
    EXPECT_THAT(shot.at(59, 64), Near(kBlue));
    EXPECT_THAT(shot.at(60, 60), Near(kGrey));
    // Mirrored, and tinted cyan: blue stays, red turns black.
    EXPECT_THAT(shot.at(135, 25), Near(kBlue));
    EXPECT_THAT(shot.at(145, 25), Near(kBlack));
    EXPECT_THAT(shot.at(150, 25), Near(kGrey));
}

TEST_F(SpriteTest, FramesSizeTheSpriteAndTheTextureRectangleIsInAtlasUnits) {
    LogCapture log;
    // An unknown frame still gives a sprite, one that is empty and draws nothing.
    auto missing = Sprite::create("nothing.png");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->frame());
    auto again = Sprite::create("nothing.png");
    // Two requests for the same missing name, but only one line in the log.
    EXPECT_EQ(std::count(log.text.begin(), log.text.end(), '\n'), 1);
    missing->setPosition(100, 50);
    draw(*missing);
    EXPECT_THAT(Pixels(*canvas).at(100, 50), Near(kGrey));

    // An empty sprite takes the size of a later frame; the frame sets the texture rectangle.
    missing->setFrame("halves.png");
    EXPECT_EQ(missing->contentSize(), (Size{20, 10}));
    EXPECT_TRUE(missing->showsFrame("halves.png"));
    // Blue starts at x = 10, so the piece is all blue, and the sprite shrinks to it.
    missing->setTextureRect({{10, 0}, {5, 10}});
    EXPECT_EQ(missing->contentSize(), (Size{5, 10}));
    EXPECT_EQ(missing->textureRect(), (Rect{{10, 0}, {5, 10}}));
    missing->setAnchor(anchors::kBottomLeft);
    draw(*missing);
    const Pixels shot(*canvas);
    EXPECT_THAT(shot.at(102, 55), Near(kBlue));
    EXPECT_THAT(shot.at(106, 55), Near(kGrey));
    // Setting a frame again drops the smaller rectangle and brings back the full one.
    missing->setFrame(SpriteFrames::shared().find("halves.png"));
    EXPECT_EQ(missing->textureRect(), (Rect{{0, 0}, {20, 10}}));
}

TEST_F(SpriteTest, TwiceThePixelsMakeTheSameDesignUnits) {
    // The fixture has already loaded the atlas at the old scale. Both caches are emptied so that
    // the sheet is loaded anew under the scale of 2.
    TextureCache::shared().clear();
    SpriteFrames::shared().clear();
    TextureCache::shared().setContentScale(2);
    ASSERT_TRUE(SpriteFrames::shared().addAtlas("ui/sheet.plist"));
    auto halves = Sprite::create("halves.png");
    EXPECT_EQ(halves->contentSize(), (Size{10, 5}));
    // In design units: x = 5 is pixel 10, where blue starts. The frame's pixelRect stays in pixels
    // and is not changed by this.
    halves->setTextureRect({{5, 0}, {5, 5}});
    EXPECT_EQ(halves->frame()->pixelRect.size, (Size{20, 10}));
    EXPECT_EQ(halves->textureRect(), (Rect{{5, 0}, {5, 5}}));
    halves->setAnchor(anchors::kBottomLeft);
    draw(*halves);
    const Pixels shot(*canvas);
    EXPECT_THAT(shot.at(2, 2), Near(kBlue));
    EXPECT_THAT(shot.at(6, 2), Near(kGrey));
}

TEST_F(SpriteTest, ANineSliceKeepsItsCornersAndStretchesTheRest) {
    auto panel = NineSlice::create("frame.png");
    EXPECT_EQ(panel->contentSize(), (Size{30, 30}));
    // The edges keep their 10 units, a third of the frame. The panel covers x from 10 to 110 and y
    // from 10 to 70, so the blue middle stretches to x from 20 to 100 and y from 20 to 60.
    panel->setContentSize({100, 60});
    panel->setAnchor(anchors::kBottomLeft);
    panel->setPosition(10, 10);
    // At half opacity, slices that overlapped would show as a deeper colour along their seams.
    panel->setOpacity(128);
    auto narrow = NineSlice::create("frame.png");
    // Two edges of 10 would need 20 units, but there are only 10, so the left and right edge get 5
    // each.
    narrow->setContentSize({10, 40});
    narrow->setAnchor(anchors::kBottomLeft);
    narrow->setPosition(150, 10);
    draw(*panel);
    draw(*narrow);

    const Pixels shot(*canvas);
    const Color halfRed{192, 64, 64}, halfBlue{64, 64, 192};
    EXPECT_THAT(shot.at(10, 10), Near(halfRed));
    EXPECT_THAT(shot.at(19, 19), Near(halfRed));
    EXPECT_THAT(shot.at(20, 20), Near(halfBlue));
    EXPECT_THAT(shot.at(99, 59), Near(halfBlue));
    EXPECT_THAT(shot.at(100, 60), Near(halfRed));
    EXPECT_THAT(shot.at(109, 69), Near(halfRed));
    EXPECT_THAT(shot.at(60, 65), Near(halfRed));
    EXPECT_THAT(shot.at(110, 40), Near(kGrey));
    // Narrower than its edges: they share the room, and no middle shows.
    EXPECT_THAT(shot.at(150, 30), Near(kRed));
    EXPECT_THAT(shot.at(159, 30), Near(kRed));
    EXPECT_THAT(shot.at(155, 30), Near(kRed));
    EXPECT_THAT(shot.at(160, 30), Near(kGrey));
}
