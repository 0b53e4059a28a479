/*
 * Checks how text is split into lines and runs, before any label is involved. The helper set()
 * lays out one text, and lines() joins the resulting runs back into strings that can be compared.
 * Boxes are often sized from a measured width, so the break points do not hang on the exact
 * metrics of the fonts. The last test also rasterises a block to see where its ink falls.
 */
#include "engine/text/TextLayout.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr const char* kLatin = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf";
constexpr const char* kCjk = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct TextLayoutTest : testing::Test {
    void SetUp() override { setFonts({kLatin, kCjk}); }

    // A zero side of the box sets no limit in that direction, so the default gives the text its
    // natural size.
    static TextBlock set(std::string text, Size box = {}, float size = 20) {
        return layOut({std::move(text), size, box, HAlign::Left, VAlign::Top, 1});
    }
    // A line can consist of several runs, for instance when its characters come from two fonts, so
    // runs are appended by their line number. A number without a run stays an empty string.
    static std::vector<std::string> lines(const TextBlock& block) {
        std::vector<std::string> result;
        for (const auto& run : block.runs) {
            result.resize(std::max<size_t>(result.size(), static_cast<size_t>(run.line) + 1));
            result[static_cast<size_t>(run.line)] += run.utf8;
        }
        return result;
    }
    static int width(const std::string& text) { return set(text).width; }
};

} // namespace

TEST_F(TextLayoutTest, BreaksAtLineFeedsSpacesAndBetweenCharacters) {
    EXPECT_THAT(lines(set("Gold\nsilver")), ElementsAre("Gold", "silver"));
    // Leaves room for the first letter of the second word, so the break has to go back to the
    // space, which is then dropped.
    const float room = static_cast<float>(width("attack d"));
    EXPECT_THAT(lines(set("attack defence", {room, 0})), ElementsAre("attack", "defence"));
    // A no-break space of the tables is a space in every way.
    EXPECT_THAT(lines(set("attack\xC2\xA0"
                          "defence",
                          {room, 0})),
                ElementsAre("attack", "defence"));
    EXPECT_THAT(lines(set("a\xC2\xA0"
                          "b")),
                ElementsAre("a b"));

    // A word wider than the box has no space to break at and is cut between letters. The joined
    // pieces must equal the word: nothing lost, no hyphen added.
    const auto unbroken = lines(set("abcdefghijklmnopqrstuvwxyz", {50, 0}));
    EXPECT_GT(unbroken.size(), 2u);
    std::string joined;
    for (const auto& line : unbroken) {
        EXPECT_LE(width(line), 50) << line;
        joined += line;
    }
    EXPECT_EQ(joined, "abcdefghijklmnopqrstuvwxyz");
}

TEST_F(TextLayoutTest, CjkComesFromTheFontBehindAndBreaksAnywhere) {
    // Exactly as wide as the wanted first line, so the next character has to start a new one
    // although no space stands there.
    const float room = static_cast<float>(width("Win \xE9\x87\x91\xE5\xB8\x81"));
    const auto block = set("Win \xE9\x87\x91\xE5\xB8\x81\xE5\xBE\x88\xE5\xA4\x9A", {room, 0});
    EXPECT_THAT(lines(block), ElementsAre("Win \xE9\x87\x91\xE5\xB8\x81", "\xE5\xBE\x88\xE5\xA4\x9A"));
    const FontPair fonts = fontsAt(20);
    ASSERT_TRUE(fonts.primary && fonts.fallback);
    // Fonts are compared by pointer, so asking for the same size again has to return the same
    // pair.
    EXPECT_EQ(block.runs.front().font, fonts.primary);
    EXPECT_EQ(block.runs.back().font, fonts.fallback);
    // Full-width characters are about as wide as the font is tall.
    EXPECT_NEAR(set("\xE9\x87\x91\xE9\x87\x91\xE9\x87\x91\xE9\x87\x91").width, 80, 4);
}

TEST_F(TextLayoutTest, BrokenTextShowsTheReplacementCharacter) {
    // The byte 0xFF never occurs in UTF-8; it alone is replaced and its neighbours stay. The
    // literal is split because "b" is a hexadecimal digit and would be read as part of the escape.
    EXPECT_THAT(lines(set("a\xFF"
                          "b")),
                ElementsAre("a\xEF\xBF\xBD"
                            "b"));
    EXPECT_EQ(set("").width, 0);
}

TEST_F(TextLayoutTest, TextShrinksIntoAFixedBox) {
    // With both sides given, the block takes the size of the box, not that of the text.
    const auto fitting = set("Short", {100, 40});
    EXPECT_EQ(fitting.fontPixels, 20);
    EXPECT_EQ(fitting.width, 100);
    EXPECT_EQ(fitting.height, 40);
    const auto shrunk = set("A rather long text for such a small box", {100, 40});
    EXPECT_LT(shrunk.fontPixels, 20);
    // Measured at the size the layout settled on, since the height of a line shrinks with the
    // font.
    const int lineHeight = set("A", {}, static_cast<float>(shrunk.fontPixels)).height;
    EXPECT_LE(static_cast<int>(lines(shrunk).size()) * lineHeight, 40);
}

TEST_F(TextLayoutTest, AnUprightBoxStacksCharactersAndTurnsLatinSideways) {
    // A box 29 wide holds one character of size 26 across, which is what makes it upright. The
    // Latin text remains a single run and is turned as a whole.
    const auto latin = layOut({"Yao Ning", 26, {29, 120}, HAlign::Center, VAlign::Center, 1});
    ASSERT_EQ(latin.runs.size(), 1u);
    EXPECT_TRUE(latin.runs[0].sideways);
    // One and a half font sizes holds no second character either.
    EXPECT_TRUE(layOut({"Black Boar", 12, {18, 68}, HAlign::Center, VAlign::Center, 1}).runs.at(0).sideways);
    const auto cjk = layOut({"\xE5\x85\xB3\xE7\xBE\xBD", 26, {29, 120}, HAlign::Center, VAlign::Center, 1});
    // Here each character is a run of its own, unturned; y grows downwards, so the second has the
    // larger one.
    ASSERT_EQ(cjk.runs.size(), 2u);
    EXPECT_FALSE(cjk.runs[0].sideways);
    EXPECT_GT(cjk.runs[1].y, cjk.runs[0].y);
    EXPECT_EQ(cjk.runs[0].x, cjk.runs[1].x);

    // The turned run reads from the top down: its first letter's ink lies above its last.
    const auto picture = rasterise(latin);
    // Counts the pixels in a range of rows that are not fully transparent. A pixel takes four
    // bytes, row after row, with alpha as the last.
    auto inkInRows = [&](int from, int to) {
        int ink = 0;
        for (int y = from; y < to; ++y)
            for (int x = 0; x < latin.width; ++x)
                ink += picture[(static_cast<size_t>(y) * static_cast<size_t>(latin.width) +
                                static_cast<size_t>(x)) *
                                   4 +
                               3] > 0;
        return ink;
    };
    // Guards the next check, which a blank picture would pass as well.
    EXPECT_GT(inkInRows(0, latin.height), 0);
    EXPECT_EQ(inkInRows(0, latin.runs[0].y), 0);
}
