/*
 * Draws on a small software canvas and checks single pixels of the result. It covers the ways a
 * texture can be placed, blending and tint, nested clips, the mapping from design units to pixels,
 * and repeated draws at one scale. The canvas counts y upwards while the rows of a texture run
 * from the top down, so many of the checks would catch a picture drawn upside down. Pixels takes
 * its copy of the canvas when it is made, so it comes after the drawing it is to show.
 */
#include "engine/render/Canvas.h"
#include "support/Pixels.h"

using namespace engine;

namespace {

constexpr Color kGrey{128, 128, 128};

/// Red and green on top, blue and yellow below, in eight by eight pixels.
Ref<Texture> quadrants() {
    constexpr int kSide = 8;
    std::vector<uint8_t> rgba;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Rows are stored from the top, so the small y values hold the red and green half.
            const Color c =
                y < kSide / 2 ? (x < kSide / 2 ? kRed : kGreen) : (x < kSide / 2 ? kBlue : kYellow);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    auto texture = TextureCache::shared().fromPixels("quadrants", {kSide, kSide}, rgba.data());
    texture->setAliasFiltering(true);
    return texture;
}

struct CanvasTest : testing::Test {
    // Must stand before the member that refers to it: members are built in this order and
    // destroyed in reverse.
    std::unique_ptr<Canvas> canvas = Canvas::createSoftware({160, 60});
    DrawingOn drawing{*canvas};
    void SetUp() override { canvas->clear(kGrey); }
};

} // namespace

TEST_F(CanvasTest, EveryDrawPathKeepsThePictureTheRightWayUp) {
    auto picture = quadrants();
    const Rect all{{0, 0}, {8, 8}};
    // A texture is drawn on the unit square. The right factor acts first: the square is scaled to
    // 20 x 20, then moved so that its middle lies on the origin. Mirroring and turning then happen
    // about the middle.
    const auto square = Affine::translation({-10, -10}) * Affine::scaling(20, 20);
    // Moved and scaled; mirrored; turned a quarter clockwise; skewed.
    canvas->drawTexture(*picture, all, Affine::translation({20, 20}) * square, kWhite);
    canvas->drawTexture(*picture, all, Affine::translation({50, 20}) * square, kWhite, Blend::Normal, true);
    // Clockwise, the red corner moves from top left to top right, and the blue one from bottom
    // left to top left.
    canvas->drawTexture(*picture, all, Affine::translation({80, 20}) * Affine::rotation(90) * square, kWhite);
    // x = 20u + 10v + 100 and y = 20v + 10: the lower edge runs from 100 to 120 and the upper one
    // from 110 to 130. At y = 25 the left edge is already at 107.5, so (101, 25) must stay grey.
    canvas->drawTexture(*picture, all, Affine{20, 0, 10, 20, 100, 10}, kWhite);

    const Pixels shot(*canvas);
    EXPECT_THAT(shot.at(15, 25), Near(kRed));
    EXPECT_THAT(shot.at(25, 25), Near(kGreen));
    EXPECT_THAT(shot.at(15, 15), Near(kBlue));
    EXPECT_THAT(shot.at(25, 15), Near(kYellow));
    EXPECT_THAT(shot.at(55, 25), Near(kRed));
    EXPECT_THAT(shot.at(45, 15), Near(kYellow));
    EXPECT_THAT(shot.at(85, 25), Near(kRed));
    EXPECT_THAT(shot.at(75, 25), Near(kBlue));
    EXPECT_THAT(shot.at(112, 25), Near(kRed));
    EXPECT_THAT(shot.at(118, 14), Near(kYellow));
    EXPECT_THAT(shot.at(101, 25), Near(kGrey));
    EXPECT_THAT(shot.at(5, 5), Near(kGrey));
}

TEST_F(CanvasTest, TranslucentPicturesBlendStraightOrAdd) {
    auto half = solid({1, 1}, {255, 0, 0, 128});
    canvas->drawTexture(*half, {{0, 0}, {1, 1}}, Affine::translation({0, 0}) * Affine::scaling(10, 10),
                        kWhite);
    canvas->drawTexture(*half, {{0, 0}, {1, 1}}, Affine::translation({20, 0}) * Affine::scaling(10, 10),
                        kWhite, Blend::Additive);
    // The tint multiplies colour and alpha.
    auto opaque = solid({1, 1}, kWhite);
    canvas->drawTexture(*opaque, {{0, 0}, {1, 1}}, Affine::translation({40, 0}) * Affine::scaling(10, 10),
                        {0, 0, 255, 128});
    const Pixels shot(*canvas);
    // Half of 255 plus half of 128 is about 192, and the other channels keep half of 128, which is
    // 64.
    EXPECT_THAT(shot.at(5, 5), Near(Color{192, 64, 64}));
    // Adding leaves the ground as it is: 128 + 128 is capped at 255, and green and blue stay at
    // 128.
    EXPECT_THAT(shot.at(25, 5), Near(Color{255, 128, 128}));
    EXPECT_THAT(shot.at(45, 5), Near(Color{64, 64, 192}));
}

TEST_F(CanvasTest, ClipsNestAndCullWhatLiesOutside) {
    canvas->pushClip(Affine::translation({10, 10}), {40, 40});
    // A new clip is cut by the one around it: x from 30 to 130 and y from 0 to 30, within 10 to 50
    // both ways, leaves x from 30 to 50 and y from 10 to 30.
    canvas->pushClip(Affine::translation({30, 0}), {100, 30});
    EXPECT_TRUE(canvas->isVisible({{35, 15}, {1, 1}}));
    // Inside the outer clip but left of the inner one, so it counts as hidden.
    EXPECT_FALSE(canvas->isVisible({{15, 15}, {5, 5}}));
    EXPECT_FALSE(canvas->isVisible({{200, 15}, {5, 5}}));
    // Covers the whole canvas, so the blue that arrives is exactly the area of both clips
    // together.
    canvas->fillRect(Affine::identity(), {160, 60}, kBlue);
    canvas->popClip();
    // With the outer clip alone in force, the red band from y = 40 to 60 is cut at 50 and at x =
    // 10 and 50.
    canvas->fillRect(Affine::translation({0, 40}), {160, 20}, kRed);
    canvas->popClip();
    // Lies outside both clips, so it shows only if the stack is empty again.
    canvas->fillRect(Affine::translation({150, 0}), {10, 10}, kGreen);

    const Pixels shot(*canvas);
    EXPECT_THAT(shot.at(35, 15), Near(kBlue));
    EXPECT_THAT(shot.at(49, 29), Near(kBlue));
    EXPECT_THAT(shot.at(29, 15), Near(kGrey));
    EXPECT_THAT(shot.at(35, 30), Near(kGrey));
    EXPECT_THAT(shot.at(55, 15), Near(kGrey));
    EXPECT_THAT(shot.at(20, 45), Near(kRed));
    EXPECT_THAT(shot.at(20, 52), Near(kGrey));
    EXPECT_THAT(shot.at(155, 5), Near(kGreen));
}

TEST_F(CanvasTest, DesignUnitsScaleToPixels) {
    // Pixel rows count downwards here, y = 60 - 2 * design y. The square from 10 to 15 takes rows
    // 30 to 40 from the top, which Pixels, counting from below, reads as 20 to 30.
    canvas->setDesignToPixels({2, 0, 0, -2, 0, 60});
    EXPECT_FLOAT_EQ(canvas->pixelScale(), 2);
    canvas->fillRect(Affine::translation({10, 10}), {5, 5}, kRed);
    const Pixels shot(*canvas);
    EXPECT_THAT(shot.at(20, 20), Near(kRed));
    EXPECT_THAT(shot.at(29, 29), Near(kRed));
    EXPECT_THAT(shot.at(30, 30), Near(kGrey));
}

TEST_F(CanvasTest, APictureDrawnOftenAtOneScaleLooksTheSame) {
    auto picture = quadrants();
    constexpr int kDraws = 40;
    // Takes only the right half of the picture, green over yellow, and sets 40 strips of 4 pixels
    // side by side across the full width of 160. Red or blue in a strip would mean that the
    // neighbouring half had leaked in.
    for (int i = 0; i < kDraws; ++i)
        canvas->drawTexture(*picture, {{4, 0}, {4, 8}},
                            Affine::translation({4.0f * i, 4}) * Affine::scaling(4, 16), kWhite);
    const Pixels shot(*canvas);
    for (int i = 0; i < kDraws; ++i) {
        EXPECT_THAT(shot.at(4 * i + 1, 17), Near(kGreen)) << i;
        EXPECT_THAT(shot.at(4 * i + 2, 6), Near(kYellow)) << i;
    }
    EXPECT_THAT(shot.at(2, 21), Near(kGrey));
}

TEST_F(CanvasTest, APieceOfALargePictureStretchesAsThePieceAloneDoes) {
    // A piece with a gradient in every channel, alone and inside a large picture of noise.
    constexpr int kPiece = 8, kLarge = 64, kLeft = 24, kTop = 16;
    const auto shade = [](int x, int y) {
        // With x and y up to 7 the channels stay within a byte: at most 210 for red and green, 32
        // to 200 for blue, 80 to 220 for alpha.
        return Color{static_cast<uint8_t>(30 * x), static_cast<uint8_t>(30 * y),
                     static_cast<uint8_t>(200 - 12 * (x + y)), static_cast<uint8_t>(80 + 20 * x)};
    };
    std::vector<uint8_t> alone, large;
    for (int y = 0; y < kPiece; ++y)
        for (int x = 0; x < kPiece; ++x) {
            const Color c = shade(x, y);
            alone.insert(alone.end(), {c.r, c.g, c.b, c.a});
        }
    for (int y = 0; y < kLarge; ++y)
        for (int x = 0; x < kLarge; ++x) {
            const bool inside = x >= kLeft && x < kLeft + kPiece && y >= kTop && y < kTop + kPiece;
            // The colours around the piece must not resemble it, so that sampling across its edge
            // changes the result. The casts wrap large products, which is harmless for noise.
            const Color c = inside
                                ? shade(x - kLeft, y - kTop)
                                : Color{static_cast<uint8_t>(x * 37), static_cast<uint8_t>(y * 53), 90, 255};
            large.insert(large.end(), {c.r, c.g, c.b, c.a});
        }
    auto piece = TextureCache::shared().fromPixels("piece", {kPiece, kPiece}, alone.data());
    auto atlas = TextureCache::shared().fromPixels("atlas", {kLarge, kLarge}, large.data());

    // Often enough that both also take the copy made at a scale drawn often.
    constexpr int kFrames = 20;
    // Half the width of the canvas: the atlas is drawn in the left half and the piece alone at the
    // same spot in the right half.
    constexpr int kApart = 80;
    // 20 x 24 pixels from 8 x 8: the factor of 2.5 makes the edges of source and target pixels
    // fall apart, where a wrong sample would show.
    const Affine stretch = Affine::scaling(2.5f * kPiece, 3 * kPiece);
    const Color tint{255, 220, 200, 230};
    for (int frame = 0; frame < kFrames; ++frame) {
        SCOPED_TRACE(frame);
        // Picture and tint are translucent, so without this the frames would pile up on one
        // another.
        canvas->clear(kGrey);
        canvas->drawTexture(*atlas, {{kLeft, kTop}, {kPiece, kPiece}},
                            Affine::translation({10, 20}) * stretch, tint);
        canvas->drawTexture(*piece, {{0, 0}, {kPiece, kPiece}},
                            Affine::translation({10 + kApart, 20}) * stretch, tint);
        const Pixels shot(*canvas);
        int differing = 0;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < kApart; ++x)
                differing += shot.at(x, y) == shot.at(x + kApart, y) ? 0 : 1;
        EXPECT_EQ(differing, 0);
        // Two empty halves would be equal as well; this proves that something was drawn.
        EXPECT_FALSE(near(shot.at(20, 30), kGrey));
    }
}
