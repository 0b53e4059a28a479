/*
 * Runs small property lists, built in memory, through parseAtlas and parsePlist, and checks what
 * comes out and how bad input is refused. Good atlases are wrapped by atlasText and compared field
 * by field. Bad ones must give an empty result and, for parseAtlas, a log text with the file's
 * name, so LogCapture has to be in place before the parser runs.
 */
#include "engine/formats/Plist.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::HasSubstr;

namespace {

std::string atlasText(std::string_view frames, std::string_view metadata = "") {
    return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>{}</dict>{}</dict></plist>)",
                       frames, metadata);
}

// The two ways a frame may give its rectangle: one string of nested braces, or separate x, y,
// width and height keys. The height of 6.5 shows that a fraction survives.
constexpr std::string_view kTwoFrames =
    "<key>wood1.png</key><dict><key>frame</key><string>{{2,4},{20,10}}</string>"
    "<key>rotated</key><false/></dict>"
    "<key>old.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>16</integer>"
    "<key>width</key><integer>8</integer><key>height</key><real>6.5</real></dict>";

} // namespace

TEST(Plist, ReadsTheFramesOfAnAtlasAndFindsItsPicture) {
    const auto atlas = parseAtlas(atlasText(kTwoFrames), "ui/wood.plist");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->pictureFile, "ui/wood.png");
    ASSERT_EQ(atlas->frames.size(), 2u);
    EXPECT_EQ(atlas->frames[0].name, "wood1.png");
    EXPECT_EQ(atlas->frames[0].pixelRect, (Rect{{2, 4}, {20, 10}}));
    EXPECT_EQ(atlas->frames[1].pixelRect, (Rect{{0, 16}, {8, 6.5f}}));

    // textureFileName wins over the plist's own name and is taken from the same folder: skill/ and
    // sheet.png. Without it, ui/wood.plist gives ui/wood.png. An atlas with no frames is still
    // valid.
    const auto named = parseAtlas(
        atlasText("", "<key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict>"),
        "skill/skill38.plist");
    ASSERT_TRUE(named);
    EXPECT_EQ(named->pictureFile, "skill/sheet.png");
    EXPECT_TRUE(named->frames.empty());
}

TEST(Plist, ADamagedAtlasIsAnErrorThatNamesTheFile) {
    const std::string cases[] = {
        "",
        "<plist><dict><key>frames</key>",
        "<plist><array/></plist>",
        atlasText("<key>a.png</key><dict><key>frame</key><string>{{1,2},{3}}</string></dict>"),
        atlasText("<key>a.png</key><dict><key>frame</key><string>{{1,2},{3,-4}}</string></dict>"),
        atlasText("<key>a.png</key><dict><key>frame</key><string>{{1,2},{3,4}}</string>"
                  "<key>rotated</key><true/></dict>"),
        atlasText("<key>a.png</key><string>{{1,2},{3,4}}</string>"),
        atlasText("<key>a.png</key><dict><key>x</key><integer>1x</integer><key>width</key>"
                  "<integer>1</integer><key>height</key><integer>1</integer></dict>"),
        std::string(100, '<'),
    };
    for (const std::string& text : cases) {
        LogCapture log;
        EXPECT_FALSE(parseAtlas(text, "hero.plist")) << text;
        EXPECT_THAT(log.text, HasSubstr("hero.plist")) << text;
    }
    // A thousand arrays opened and never closed must end in a refusal, not in a stack overflow.
    std::string deep = "<plist>";
    for (int i = 0; i < 1000; ++i)
        deep += "<array>";
    LogCapture log;
    EXPECT_FALSE(parsePlist(deep, "deep.plist"));
}
