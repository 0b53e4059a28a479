#include "Config/TextFormat.h"

#include <gmock/gmock.h>

#include <climits>

TEST(TextFormat, FillsPlacesThatFitTheirArguments) {
    const std::string name = "关羽";
    EXPECT_EQ(formatText("%s lv%d", name, 12), "关羽 lv12");
    EXPECT_EQ(formatText("%d/%d", 3, 10), "3/10");
    EXPECT_EQ(formatText("%s%d%%", "rate", 75), "rate75%");
    EXPECT_EQ(formatText("%i %d", -5, INT64_MIN), "-5 -9223372036854775808");
    EXPECT_EQ(formatText("%d", UINT64_MAX), "18446744073709551615");
    EXPECT_EQ(formatText("[%5d|%-4d|%05d|%+d|%.3d]", 42, 7, -42, 3, 5), "[   42|7   |-0042|+3|005]");
    EXPECT_EQ(formatText("[%4s|%-4s|%.2s]", "ab", "ab", "abc"), "[  ab|ab  |ab]");
    // A building description fills its text places with numbers.
    EXPECT_EQ(formatText("toll %s range %s bonus %s", 30, 2, 15), "toll 30 range 2 bonus 15");
    char field[4] = {'a', 'b', 'c', 'd'}; // a record field without a terminator
    EXPECT_EQ(formatText("<%s>", field), "<abcd>");
    const char* none = nullptr;
    EXPECT_EQ(formatText("<%s>", none), "<>");
}

TEST(TextFormat, LeavesPlacesThatDoNotFitAsWritten) {
    struct Case {
        std::string_view format;
        std::string expected;
    };
    // Arguments: the number 1, then the text "x".
    const Case cases[] = {
        {"%d %d %d", "1 %d %d"},           // the second takes "x", which is no number; the third has nothing
        {"%s and %s", "1 and x"},          //
        {"%5.2f then %s", "%5.2f then x"}, // an unknown conversion still uses up its argument
        {"%n%s", "%nx"},                   // nothing is ever written through a place
        {"100 %", "100 %"},                // a lone percent sign
        {"%*d %s", "%*d 1"},               // a width from the arguments is no place
        {"%lld %s", "1 x"},                // length letters are read and ignored
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatText(c.format, 1, "x"), c.expected) << c.format;
    EXPECT_EQ(formatText("only text"), "only text");
}

TEST(TextFormat, CutsToItsLimitBetweenCharacters) {
    EXPECT_EQ(formatTextWithin(4, "%s", "a关羽"), "a关");
    EXPECT_EQ(formatTextWithin(3, "%s", "关"), "关");
    EXPECT_EQ(formatTextWithin(2, "%s", "关"), "");
    EXPECT_EQ(formatText("%s", std::string(1000, 'a')).size(), kComposedTextLimit);
    EXPECT_EQ(formatTextWithin(kStoredTextLimit, "%s%s", std::string(1021, 'a'), "关").size(), 1021u);
    // A huge width is bounded by the limit, not built in full.
    EXPECT_EQ(formatTextWithin(8, "%999999999999d|", 5), "        ");
    EXPECT_EQ(formatTextWithin(8, "%.999999999999d", 5), "00000000");
}
