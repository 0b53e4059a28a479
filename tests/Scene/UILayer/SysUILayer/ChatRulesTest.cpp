/*
 * Tests the chat rules as plain functions, with no page or stage behind them: finding banned
 * words, cutting typed and strip text, counting the rows of a wide line and choosing the channels
 * of a page. The word list test is the one that reads a table, which it first writes through a
 * TablePack under the path it then loads.
 */
#include "Scene/UILayer/SysUILayer/ChatRules.h"

#include "Config/TablePack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ChatRules, BannedWordsAreFoundAnywhereButNotSplit) {
    const chat::BannedWords words{"abc"};
    EXPECT_TRUE(chat::containsBannedWord("abc hello", words));
    EXPECT_TRUE(chat::containsBannedWord("hello abc there", words));
    EXPECT_TRUE(chat::containsBannedWord("helloabc", words));
    EXPECT_FALSE(chat::containsBannedWord("ab c", words));
    EXPECT_FALSE(chat::containsBannedWord("anything", {}));
}

TEST(ChatRules, WordListReadsFirstWordsAndEmptyCellsAsZero) {
    TablePack pack;
    // The row without a first cell becomes the word "0", the second "bad" adds nothing, and "worse
    // words" keeps its first word.
    pack.table("client/csv/Dirty.csv", "bad,x\nworse words,y\n,z\nbad\n");
    const chat::BannedWords words = chat::loadBannedWords("client/csv/Dirty.csv");
    EXPECT_EQ(words, (chat::BannedWords{"bad", "worse", "0"}));
    // That "0" is matched like any other word, so a line with a zero in it counts as banned.
    EXPECT_TRUE(chat::containsBannedWord("room 101", words));
    EXPECT_TRUE(chat::loadBannedWords("client/csv/missing.csv").empty());
}

TEST(ChatRules, CutsFallBetweenCharacters) {
    const std::string typed = std::string(78, 'a') + "\xE4\xB8\xAD"; // 81 bytes, the last character split
    EXPECT_EQ(chat::cutTyped(typed), std::string(78, 'a'));
    EXPECT_EQ(chat::cutTyped("short"), "short");

    const std::string line(51, 'b');
    EXPECT_EQ(chat::stripLine(line), std::string(50, 'b') + "...");
    EXPECT_EQ(chat::stripLine(std::string(50, 'b')), std::string(50, 'b'));
    // 49 + 3 = 52 bytes: the limit of 50 falls inside the last character, which is dropped whole
    // before the dots are added.
    const std::string wide = std::string(49, 'c') + "\xE4\xB8\xAD";
    EXPECT_EQ(chat::stripLine(wide), std::string(49, 'c') + "...");
}

TEST(ChatRules, RowsOfALine) {
    EXPECT_EQ(chat::rowsOfLine(642), 1);
    EXPECT_EQ(chat::rowsOfLine(652), 1);
    // One unit past 652 starts a second row. Rows are not simply 652 wide, though: 1300 is less
    // than twice that and still takes three.
    EXPECT_EQ(chat::rowsOfLine(653), 2);
    EXPECT_EQ(chat::rowsOfLine(300), 1);
    EXPECT_EQ(chat::rowsOfLine(1300), 3);
}

TEST(ChatRules, PagesFilterChannels) {
    EXPECT_TRUE(chat::pageShows(ChatPage::All, 1));
    EXPECT_TRUE(chat::pageShows(ChatPage::All, 8));
    EXPECT_FALSE(chat::pageShows(ChatPage::Private, 1));
    EXPECT_FALSE(chat::pageShows(ChatPage::Private, 8));
    EXPECT_TRUE(chat::pageShows(ChatPage::Private, 2));
    EXPECT_TRUE(chat::pageShows(ChatPage::Private, 3));
    EXPECT_TRUE(chat::pageShows(ChatPage::Own, 8));
    EXPECT_FALSE(chat::pageShows(ChatPage::Own, 2));
}

} // namespace
