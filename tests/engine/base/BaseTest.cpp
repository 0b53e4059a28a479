/*
 * Checks the small building blocks under the engine: saved settings, lookup of packaged files,
 * random numbers and UTF-8 cutting. The file tests write a temporary folder and make it the pack
 * root before they read, so each sees only its own files.
 */
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/base/Utf8.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::HasSubstr;

TEST(Settings, SurviveARestartOnlyOnceFlushed) {
    TempFolder folder;
    Settings before;
    before.open(folder.path() / "new");
    before.setBool("music", false);
    before.setInt("server", 7);
    before.flush();
    // Set after the flush, so it exists only in memory; the second store reads the same folder
    // while the first is still alive.
    before.setString("unflushed", "lost");

    Settings after;
    after.open(folder.path() / "new");
    EXPECT_FALSE(after.getBool("music", true));
    EXPECT_EQ(after.getInt("server"), 7);
    EXPECT_EQ(after.getString("unflushed", "default"), "default");
}

TEST(Settings, ADamagedFileGivesTheDefaultsAndAWarning) {
    // In turn: an empty file, a cut-off one, a list in place of an object, and sound JSON whose
    // value is a string. The text "false" must not pass for the boolean, so the default of true
    // comes back.
    for (const char* contents : {"", R"({"music": "fal)", "[1]", R"({"music": "false", "z": 3})"}) {
        TempFolder folder;
        folder.write("settings.json", contents);
        LogCapture log;
        Settings store;
        store.open(folder.path());
        EXPECT_TRUE(store.getBool("music", true)) << contents;
        EXPECT_THAT(log.text, HasSubstr("settings.json")) << contents;
    }
}

TEST(Files, TheResourceDirectoryIsSearchedBeforeTheRoot) {
    TempFolder pack;
    pack.write("res/a.txt", "resource");
    pack.write("a.txt", "root");
    setPackRoot(pack.path());
    EXPECT_EQ(readPackaged("a.txt"), "resource");
    // There is no res/res/a.txt, so this name is found from the root.
    EXPECT_EQ(readPackaged("res/a.txt"), "resource");
    // A directory is not a readable file: it gives nothing and is noted as missing.
    EXPECT_EQ(readPackaged("res"), std::nullopt);
    EXPECT_TRUE(missingNames().contains("res"));
}

TEST(Random, FollowsTheStandardGenerator) {
    Random ours(1234);
    srand48(1234);
    for (int draw = 0; draw < 100; ++draw)
        ASSERT_EQ(ours.next(), lrand48());
}

TEST(Utf8, CutsBetweenCharactersAndReplacesBrokenOnes) {
    // The characters take 1, 3 and 3 bytes; all three need 7, so a limit of 6 keeps the first 4
    // bytes.
    EXPECT_EQ(cutToBytes("a关羽", 6), "a关");
    EXPECT_EQ(cutToBytes("关羽", 2), "");
    EXPECT_EQ(cutToCharacters("a关羽", 2), "a关");
    // The cut-off pair E5 85 becomes one replacement character, not two.
    EXPECT_EQ(decodeUtf8("a\xFF-\xE5\x85"), U"a\uFFFD-\uFFFD");
}

TEST(Files, PicturesAtTwiceTheScaleComeFromTheirOwnFolderWhenThere) {
    TempFolder pack;
    pack.write("res/a.png", "1x");
    pack.write("res2x/a.png", "2x");
    pack.write("res/b.png", "1x only");
    setPackRoot(pack.path());
    EXPECT_EQ(readFile(picturePath("a.png", 2)), "2x");
    EXPECT_EQ(readFile(picturePath("a.png", 1)), "1x");
    EXPECT_EQ(readFile(picturePath("b.png", 2)), "1x only");
}
