/*
 * Exercises picture loading, drawing and atlas frames against files that the tests themselves
 * write. A fixture built anew for each test supplies a pack of small pictures and a 64 x 64
 * software canvas, while the texture cache, the sprite frames and the missing names are shared
 * objects reached through global calls. Loading tests queue callbacks and then call
 * completeLoads() by hand, which stands for a frame going by. Drawing tests compare the canvas
 * bytes before and after the cache's backend changes how it holds a picture: packed, whole, or as
 * copied pieces and regions.
 */
#include "engine/render/Texture.h"
#include "engine/base/Log.h"
#include "engine/render/Backend.h"
#include "engine/render/SpriteFrame.h"
#include "support/LogCapture.h"
#include "support/Pack.h"
#include "support/Pixels.h"

#include <fmt/format.h>

using namespace engine;
using testing::HasSubstr;

namespace {

struct TextureTest : testing::Test {
    TestPack pack;
    // Declared before drawing, which is built from *canvas: members are initialised in this order
    // and destroyed in the reverse one.
    std::unique_ptr<Canvas> canvas = Canvas::createSoftware({64, 64});
    DrawingOn drawing{*canvas};
    void SetUp() override {
        pack.picture("a.png", {8, 4}, kRed);
        pack.picture("b.png", {2, 2}, kBlue);
        // Begins as a PNG does but holds no image, so the load has to fail on the content and not
        // on a missing file.
        pack.file("bad.png", "\x89PNG not really");
    }
};

} // namespace

TEST_F(TextureTest, PicturesLoadOnceInDesignUnitsAndBadFilesAreNamed) {
    TextureCache::shared().setContentScale(2);
    // At a content scale of 2 the 8 x 4 pixels make 4 x 2 design units. Loading the name again
    // must give the same object, not an equal copy.
    auto a = TextureCache::shared().load("a.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->pixelSize(), (Size{8, 4}));
    EXPECT_EQ(a->size(), (Size{4, 2}));
    EXPECT_EQ(TextureCache::shared().load("a.png"), a);

    LogCapture log;
    EXPECT_FALSE(TextureCache::shared().load("bad.png"));
    // This name was never written to the pack. A missing picture is looked for in missingNames(),
    // a damaged one in the log.
    EXPECT_FALSE(TextureCache::shared().load("none.png"));
    EXPECT_THAT(log.text, HasSubstr("bad.png"));
    EXPECT_TRUE(missingNames().contains("none.png"));

    // A picture outlives its canvas harmlessly.
    canvas.reset();
    EXPECT_EQ(a->pixelSize(), (Size{8, 4}));
}

TEST_F(TextureTest, AsynchronousLoadsCompleteExactlyOnceInALaterFrame) {
    // Held for the whole test, so that the later request for b.png meets a picture already loaded
    // and the last line has an object to compare with.
    auto cached = TextureCache::shared().load("b.png");
    std::vector<std::string> done;
    // Makes a callback that records its label with "+" for a texture and "-" for none. The label
    // is captured by value because the callback runs long after note() has returned.
    auto note = [&done](const std::string& what) {
        return [&done, what](const Ref<Texture>& texture) { done.push_back(what + (texture ? "+" : "-")); };
    };
    TextureCache::shared().loadAsync("a.png", note("a"));
    // A second request for a name still being loaded: both callbacks must run, in the order asked.
    // This one also uses the cache from inside completeLoads(), by a plain load and by a new
    // request.
    TextureCache::shared().loadAsync("a.png", [&](const Ref<Texture>& texture) {
        done.push_back("again");
        EXPECT_EQ(texture, TextureCache::shared().load("a.png"));
        TextureCache::shared().loadAsync("b.png", note("inner"));
    });
    TextureCache::shared().loadAsync("b.png", note("cached"));
    TextureCache::shared().loadAsync("none.png", note("missing"));
    TextureCache::shared().loadAsync("bad.png", note("bad"));
    // Even the picture already loaded must not call back from within loadAsync().
    EXPECT_TRUE(done.empty());

    TextureCache::shared().completeLoads();
    // "inner" is absent: a request made by a callback waits for the next completeLoads(), so the
    // list being worked through doesn't grow under it.
    EXPECT_THAT(done, testing::ElementsAre("a+", "again", "cached+", "missing-", "bad-"));
    // Two further calls may add only "inner+". A callback kept after it ran would show up here a
    // second time.
    TextureCache::shared().completeLoads();
    TextureCache::shared().completeLoads();
    EXPECT_THAT(done, testing::ElementsAre("a+", "again", "cached+", "missing-", "bad-", "inner+"));
    EXPECT_EQ(TextureCache::shared().load("b.png"), cached);
}

TEST_F(TextureTest, ManyLoadsAtOnceAllCompleteInOrderInTheNextFrame) {
    // More than are decoded side by side, so that later ones wait for a turn.
    constexpr int kLoads = 9;
    std::vector<int> done;
    for (int index = 0; index < kLoads; ++index) {
        const std::string name = fmt::format("many/{}.png", index);
        // Picture n is n + 1 pixels wide, 1 to 9, so the size seen in the callback proves that it
        // got its own picture and not a neighbour's.
        pack.picture(name, {static_cast<float>(index + 1), 2});
        // The index is captured by value, since the loop is over when the callbacks run. A failing
        // ASSERT leaves only the callback, and its index is then missing from done.
        TextureCache::shared().loadAsync(name, [&done, index](const Ref<Texture>& texture) {
            ASSERT_TRUE(texture);
            EXPECT_EQ(texture->pixelSize(), (Size{static_cast<float>(index + 1), 2}));
            done.push_back(index);
        });
    }
    // One call must deliver all nine, waiting for those not yet decoded, and in the order of the
    // requests, whichever was decoded first.
    TextureCache::shared().completeLoads();
    EXPECT_THAT(done, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(TextureTest, APictureBackOnScreenAfterItsCopiesWentDrawsAsBefore) {
    // A small piece of a larger picture, stretched often enough to be given copies of its own.
    pack.painted("sheet.png", {48, 48}, [](Canvas& paint) {
        paint.fillRect(Affine::translation({0, 0}), {48, 48}, kBlue);
        // Painting counts y upwards, the source rectangle below counts it downwards: rows 32 to 40
        // of 48 from the top are 8 to 16 from the bottom. The piece is therefore exactly the red
        // and the yellow block, side by side.
        paint.fillRect(Affine::translation({8, 8}), {4, 8}, kRed);
        paint.fillRect(Affine::translation({12, 8}), {4, 8}, kYellow);
    });
    auto sheet = TextureCache::shared().load("sheet.png");
    ASSERT_TRUE(sheet);
    // Draws one frame, with or without the piece. The empty frames matter too: they are what lets
    // the copies go out of use.
    const auto frame = [&](bool withPiece) {
        canvas->beginFrame(kBlack);
        if (withPiece)
            canvas->drawTexture(*sheet, {{8, 32}, {8, 8}},
                                Affine::translation({5, 7}) * Affine::scaling(30, 21), kWhite);
        canvas->endFrame();
    };
    constexpr int kOften = 40, kAway = 200;
    for (int index = 0; index < kOften; ++index)
        frame(true);
    const Pixels before(*canvas);
    // Counts both kinds of copy together, so the test doesn't depend on which kind the backend
    // chose.
    const auto copies = [&] { return sheet->backend().pieces.size() + sheet->backend().regions.size(); };
    EXPECT_GT(copies(), 0u);

    for (int index = 0; index < kAway; ++index)
        frame(false);
    EXPECT_EQ(copies(), 0u);

    // Compared after every frame, not just the last, because copies may be made again at some
    // point along the way and the switch must not show.
    for (int index = 0; index < kOften; ++index) {
        frame(true);
        const Pixels after(*canvas);
        ASSERT_EQ(after.rgba, before.rgba) << index;
    }
    // The piece covers x 5 to 35 and y 7 to 28, with the colours meeting at x = 20, so x = 10 is
    // well inside the red and x = 30 inside the yellow.
    EXPECT_THAT(before.at(10, 10), Near(kRed));
    EXPECT_THAT(before.at(30, 20), Near(kYellow));
}

TEST_F(TextureTest, APictureKeptPackedOffTheScreenDrawsAsItsPixelsDo) {
    // Clear pixels that keep a colour, for filtering to find, beside opaque and translucent ones.
    constexpr Size kSide{32, 32};
    auto painter = Canvas::createSoftware(kSide);
    // Red with an alpha of 0. A packed form that dropped the colour of clear pixels would change
    // the filtered edges of the blocks.
    painter->clear({255, 0, 0, 0});
    painter->fillRect(Affine::translation({4, 4}), {10, 20}, kBlue);
    painter->fillRect(Affine::translation({18, 6}), {9, 9}, {0, 200, 40, 120});
    // The canvas saves straight to disk, so the folder has to exist first. The pack then finds the
    // file as "sheet.png", without "res/".
    std::filesystem::create_directories(pack.path() / "res");
    ASSERT_TRUE(painter->savePng(pack.path() / "res/sheet.png"));
    const std::vector<uint8_t> rgba = painter->readPixels();

    auto sheet = TextureCache::shared().load("sheet.png");
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->backend().packed);
    // The same pixels in a picture that is never packed.
    auto twin = TextureCache::shared().fromPixels("twin", kSide, rgba.data());
    // Draws the whole picture stretched to 54.4 x 60.8 pixels, which fits the canvas and lands
    // between pixels, so filtering takes part in the result.
    const auto shot = [&](const Texture& picture) {
        canvas->beginFrame(kBlack);
        canvas->drawTexture(
            picture, {{0, 0}, kSide},
            Affine::translation({3, 2}) * Affine::scaling(1.7f * kSide.width, 1.9f * kSide.height), kWhite);
        canvas->endFrame();
        return Pixels(*canvas).rgba;
    };
    const std::vector<uint8_t> expected = shot(*twin);
    // Drawing the whole picture unpacks it, as the next line checks; the result must equal the
    // twin's byte for byte.
    EXPECT_EQ(shot(*sheet), expected);
    EXPECT_FALSE(sheet->backend().packed);

    // Long enough off the screen, it is packed again, and comes back the same.
    constexpr int kAway = 200;
    for (int index = 0; index < kAway; ++index) {
        canvas->beginFrame(kBlack);
        canvas->endFrame();
    }
    EXPECT_TRUE(sheet->backend().packed);
    EXPECT_EQ(shot(*sheet), expected);
    EXPECT_EQ(shot(*twin), expected);
}

TEST_F(TextureTest, PiecesOfAPackedPictureDrawAsThoseOfItsPixelsDo) {
    constexpr Size kSide{40, 40};
    auto painter = Canvas::createSoftware(kSide);
    painter->clear({0, 0, 0, 0});
    painter->fillRect(Affine::translation({2, 2}), {8, 6}, kRed);
    // Overlaps the red block for x 6 to 10 and reaches one pixel beyond it, giving blended,
    // translucent and clear pixels next to each other.
    painter->fillRect(Affine::translation({6, 4}), {5, 3}, {0, 200, 40, 120});
    painter->fillRect(Affine::translation({30, 30}), {6, 6}, kYellow);
    std::filesystem::create_directories(pack.path() / "res");
    ASSERT_TRUE(painter->savePng(pack.path() / "res/pieces.png"));
    const std::vector<uint8_t> rgba = painter->readPixels();
    auto sheet = TextureCache::shared().load("pieces.png");
    ASSERT_TRUE(sheet);
    auto twin = TextureCache::shared().fromPixels("twin", kSide, rgba.data());

    // Pieces in the picture's pixels (y down), and how each is drawn: moved, stretched, turned, and a
    // piece inside one drawn before.
    const Affine turned = Affine::translation({30, 10}) * Affine::rotation(30) * Affine::scaling(14, 10);
    // With y down in a picture 40 high, the first source holds the red and translucent blocks (y 1
    // to 11 from the bottom) and the third holds the yellow one. The fourth, x 3 to 7 and y 31 to
    // 35, lies wholly inside the first.
    const struct {
        Rect source;
        Affine toWorld;
    } draws[] = {
        {{{1, 29}, {12, 10}}, Affine::translation({5, 5}) * Affine::scaling(12, 10)},
        {{{1, 29}, {12, 10}}, Affine::translation({3, 8}) * Affine::scaling(31, 23)},
        {{{28, 2}, {10, 10}}, turned},
        {{{3, 31}, {4, 4}}, Affine::translation({40, 40}) * Affine::scaling(9, 7)},
    };
    const auto sameAsTwin = [&](const Rect& source, const Affine& toWorld) {
        const auto shot = [&](const Texture& picture) {
            canvas->clear(kBlack);
            canvas->drawTexture(picture, source, toWorld, kWhite);
            return Pixels(*canvas).rgba;
        };
        const std::vector<uint8_t> packed = shot(*sheet), plain = shot(*twin);
        // The colours, exactly; the canvas's own alpha may round apart after a stretch.
        int differing = 0;
        // Every fourth byte is alpha and is skipped. Both shots come from the same canvas, so the
        // lengths agree.
        for (size_t index = 0; index < plain.size(); ++index)
            differing += index % 4 != 3 && packed[index] != plain[index] ? 1 : 0;
        return differing == 0;
    };
    for (const auto& draw : draws)
        EXPECT_TRUE(sameAsTwin(draw.source, draw.toWorld)) << draw.source.origin.x;
    // Drawn only in pieces, the picture itself stays packed.
    EXPECT_TRUE(sheet->backend().packed);
    // Four draws make two regions: the second uses the same source as the first, and the fourth is
    // found inside it.
    EXPECT_EQ(sheet->backend().regions.size(), 2u);

    // Many pieces, some from half a pixel: past their share the picture becomes whole, and draws the same.
    constexpr int kPieces = 60;
    for (int index = 0; index < kPieces; ++index) {
        // The integer division gives two rows of 30 pieces. Index 31, for instance, starts at
        // (1.5, 8), and the rightmost piece ends at 36.5, inside the 40 pixels.
        const Rect source{{static_cast<float>(index % 30) + 0.5f, static_cast<float>(index / 30 * 8)},
                          {7, 7}};
        EXPECT_TRUE(sameAsTwin(source, Affine::translation({9, 9}) * Affine::scaling(7, 7))) << index;
    }
    EXPECT_FALSE(sheet->backend().packed);
    // Once the picture is whole its regions are dropped, so the pixels aren't held twice.
    EXPECT_TRUE(sheet->backend().regions.empty());
}

TEST_F(TextureTest, AtlasesGiveFramesAndDamagedOnesAddNothing) {
    pack.picture("ui/sheet.png", {32, 16});
    // No picture is named here, so it has to come from the atlas's own name, sheet.png beside
    // sheet.plist. The two frame names differ only in case and must stay apart.
    pack.file("ui/sheet.plist", R"(<plist><dict><key>frames</key><dict>
        <key>wood1.png</key><dict><key>frame</key><string>{{0,0},{10,6}}</string></dict>
        <key>Wood1.png</key><dict><key>frame</key><string>{{10,0},{4,4}}</string></dict>
        </dict></dict></plist>)");
    // The picture exists, but the frame runs from x = 30 to 40 in a sheet 32 wide. Such an atlas
    // must be refused as a whole.
    pack.file("ui/outside.plist", R"(<plist><dict><key>frames</key><dict>
        <key>far.png</key><dict><key>frame</key><string>{{30,0},{10,6}}</string></dict></dict>
        <key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>)");
    // Names no picture, and no nopicture.png lies beside it.
    pack.file("ui/nopicture.plist", R"(<plist><dict><key>frames</key><dict/></dict></plist>)");

    auto& frames = SpriteFrames::shared();
    ASSERT_TRUE(frames.addAtlas("ui/sheet.plist"));
    EXPECT_TRUE(frames.addAtlas("ui/sheet.plist"));
    auto wood = frames.frame("wood1.png");
    ASSERT_TRUE(wood);
    EXPECT_EQ(wood->pixelRect, (Rect{{0, 0}, {10, 6}}));
    EXPECT_EQ(wood->size, (Size{10, 6}));
    EXPECT_EQ(frames.find("Wood1.png")->pixelRect.size, (Size{4, 4}));
    // Frame names and file names are separate.
    EXPECT_FALSE(frames.find("ui/sheet.png"));
    EXPECT_FALSE(frames.frame("wood2.png"));
    EXPECT_TRUE(missingNames().contains("wood2.png"));

    for (const char* damaged : {"ui/outside.plist", "ui/nopicture.plist", "ui/none.plist"}) {
        // A new capture for each atlas, so a name found in the text belongs to this attempt.
        LogCapture log;
        EXPECT_FALSE(frames.addAtlas(damaged));
        EXPECT_THAT(log.text, HasSubstr(damaged));
    }
    EXPECT_FALSE(frames.find("far.png"));

    frames.removeAtlas("ui/sheet.plist");
    // Removing an atlas that is already gone does nothing. The frame held in wood keeps its
    // texture alive all the same.
    frames.removeAtlas("ui/sheet.plist");
    EXPECT_FALSE(frames.find("wood1.png"));
    EXPECT_EQ(wood->texture->pixelSize(), (Size{32, 16}));
}
