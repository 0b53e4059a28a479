/*
 * Draws labels on a software canvas and judges them by their size and by the pixels they leave.
 * Every test starts with a black canvas and the same two fonts, then visits a label directly,
 * without a scene. Text is measured through rows of ink rather than compared with a stored
 * picture, so small differences in glyph shapes do not matter.
 */
#include "engine/text/Label.h"
#include "support/Pack.h"
#include "support/Pixels.h"

using namespace engine;

namespace {

// Both fonts are read from the system's folders, so they have to be installed where the tests run.
constexpr const char* kLatin = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf";
constexpr const char* kCjk = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr Color kInk{255, 220, 0};

struct LabelTest : testing::Test {
    std::unique_ptr<Canvas> canvas = Canvas::createSoftware({200, 100});
    // Refers to the canvas, so it must stay declared after it: it is then built later and
    // destroyed earlier.
    DrawingOn drawing{*canvas};
    void SetUp() override {
        setFonts({kLatin, kCjk});
        canvas->clear(kBlack);
    }
    /// The rows, from the top of the canvas, that hold ink between two columns.
    std::vector<bool> inkedRows(int fromX, int toX) const {
        // Pixels counts y from the bottom, hence the turned row index. Red above 128 is ink: kInk
        // has 255, the black ground 0.
        const Pixels shot(*canvas);
        std::vector<bool> rows(static_cast<size_t>(shot.height));
        for (int y = 0; y < shot.height; ++y)
            for (int x = fromX; x < toX; ++x)
                if (shot.at(x, shot.height - 1 - y).r > 128)
                    rows[static_cast<size_t>(y)] = true;
        return rows;
    }
    // Counts the rows where ink starts, so rows of no, yes, yes, no, yes give 2. Each line of text
    // makes one band as long as a gap parts it from the next.
    static int bands(const std::vector<bool>& rows) {
        int count = 0;
        for (size_t y = 0; y < rows.size(); ++y)
            count += rows[y] && (y == 0 || !rows[y - 1]);
        return count;
    }
};

} // namespace

TEST_F(LabelTest, WrappedLatinAndCjkTextIsDrawnInItsBox) {
    // Three lines: a Latin word, then CJK that breaks between characters.
    auto label =
        Label::create("Gold \xE9\x87\x91\xE5\xB8\x81\xE5\xBE\x88\xE5\xA4\x9A\xE5\xBE\x88\xE5\xA4\x9A",
                      "Thonburi", 20, Size{60, 90}, HAlign::Left, VAlign::Top);
    EXPECT_EQ(label->contentSize(), (Size{60, 90}));
    label->setAnchor(anchors::kBottomLeft);
    label->setPosition(10, 5);
    label->setColor(kInk);
    label->visit(*canvas, Affine::identity());

    const auto rows = inkedRows(10, 70);
    EXPECT_EQ(bands(rows), 3);
    const Pixels shot(*canvas);
    bool tinted = false;
    // The box spans y 5 to 95, so y 85 cuts through the first line of text set against its top.
    for (int x = 10; x < 70; ++x)
        tinted |= near(shot.at(x, 85), kInk, 40);
    EXPECT_TRUE(tinted);
    // The box spans x 10 to 70; ink on either side would mean that a line ran over.
    EXPECT_EQ(bands(inkedRows(0, 10)) + bands(inkedRows(70, 200)), 0);

    // A one-line label is as large as its text at once, and grows with it.
    auto line = Label::create("Gold", "Thonburi", 20);
    const Size shortSize = line->contentSize();
    EXPECT_GT(shortSize.width, 20);
    EXPECT_GT(shortSize.height, 18);
    line->setString("Gold and silver");
    EXPECT_GT(line->contentSize().width, shortSize.width * 2);
    EXPECT_EQ(line->contentSize().height, shortSize.height);
    line->setString("Gold\nsilver");
    EXPECT_EQ(line->contentSize().height, shortSize.height * 2);
}

TEST_F(LabelTest, TextIsRasterisedAtTheOutputResolution) {
    // Two pixels to a design unit, with y turned over: y 0 is pixel row 100 and y 10 is row 80.
    canvas->setDesignToPixels({2, 0, 0, -2, 0, 100});
    auto label = Label::create("Hi", "Thonburi", 20);
    const Size once = label->contentSize();
    label->setAnchor(anchors::kBottomLeft);
    label->visit(*canvas, Affine::identity());
    EXPECT_NEAR(label->contentSize().height, once.height, 1);
    // Ink reaches about twice as high as the text's design height.
    const auto rows = inkedRows(0, 200);
    // Stays at 100 when no ink is found, which makes the last check fail for an empty picture.
    int top = 100;
    for (int y = 0; y < 100; ++y)
        if (rows[static_cast<size_t>(y)]) {
            top = y;
            break;
        }
    // Drawn at one pixel to a unit, the ink would stay within the design height. With a height of
    // 24, it has to start above row 72.
    EXPECT_LT(top, 100 - static_cast<int>(once.height * 1.2f));
}

TEST_F(LabelTest, AtlasLabelsCutGlyphCellsAndSkipOthers) {
    TestPack pack;
    // Cells of 4 x 6 for "0" to "3": red, green, blue, white.
    pack.painted("font/digits.png", {16, 6}, [](Canvas& paper) {
        const Color colours[] = {kRed, kGreen, kBlue, kWhite};
        for (int i = 0; i < 4; ++i)
            paper.fillRect(Affine::translation({4 * i, 0}), {4, 6}, colours[i]);
    });
    // Cells are counted from the first character: "2" takes cell 2 and "0" cell 0, while "x" lies
    // 72 places on, past the four cells. It takes up no room, so the width is two cells of 4.
    auto number = AtlasLabel::create("2x0", "font/digits.png", Size{4, 6}, '0');
    EXPECT_EQ(number->contentSize(), (Size{8, 6}));
    EXPECT_EQ(number->anchor(), (Point{0, 0}));
    number->setPosition(20, 20);
    number->visit(*canvas, Affine::identity());
    const Pixels shot(*canvas);
    // Blue covers x 20 to 24 and red 24 to 28; x 29 is already beyond the text.
    EXPECT_THAT(shot.at(21, 22), Near(kBlue));
    EXPECT_THAT(shot.at(25, 22), Near(kRed));
    EXPECT_THAT(shot.at(29, 22), Near(kBlack));
    number->setString("31");
    EXPECT_EQ(number->contentSize(), (Size{8, 6}));
}
