// What the practice server takes from outside its code agrees with the content sources: every refusal
// has an error row of its name, and each map starts where its source says.

#include "practice/Board.h"
#include "practice/Refusal.h"

#include "engine/base/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

// The tests read the content sources themselves, from a folder set at build time, so they must run
// where that source tree exists.
const std::filesystem::path kSources = BANNERS_SOURCE_DIR;

} // namespace

TEST(PracticePack, EveryRefusalHasAnErrorRowOfItsName) {
    std::ifstream file(kSources / "content/tables/ErrorDescriptionInfo.csv");
    // Without the file the map of names would stay empty and each refusal would fail for the wrong
    // reason.
    ASSERT_TRUE(file);
    std::map<int, std::string> names;
    for (std::string line; std::getline(file, line);) {
        std::istringstream row(line);
        std::string code, name;
        // Takes rows whose first field starts with a digit, which skips a heading and keeps
        // std::stoi from throwing on text. The cast matters because std::isdigit is undefined for
        // negative char values.
        if (std::getline(row, code, ',') && std::getline(row, name, ',') && !code.empty() &&
            std::isdigit(static_cast<unsigned char>(code[0])))
            names[std::stoi(code)] = name;
    }
    // A code without a row makes operator[] insert an empty name, which then differs from the
    // refusal's own and fails the check.
    for (const practice::RefusalName& refusal : practice::kRefusals)
        EXPECT_EQ(names[static_cast<int>(refusal.code)], refusal.name);
}

TEST(PracticePack, EachMapStartsWhereItsSourceSays) {
    int maps = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kSources / "content/maps")) {
        std::ifstream file(entry.path());
        // Declared inside the loop, so a file without a start line keeps -1 and cannot pass on the
        // values of the file before.
        int mapId = 0, tile = -1, facing = -1;
        for (std::string line; std::getline(file, line);) {
            std::istringstream words(line);
            std::string word;
            words >> word;
            if (word == "map")
                words >> mapId;
            else if (word == "start")
                words >> tile >> facing;
        }
        const auto board = practice::Board::load(mapId);
        ASSERT_TRUE(board) << entry.path();
        EXPECT_EQ(board->startTile(), tile) << "map " << mapId;
        EXPECT_EQ(static_cast<int>(board->startFacing()), facing) << "map " << mapId;
        EXPECT_TRUE(board->road(board->startTile()));
        ++maps;
    }
    // Guards against passing on an empty folder, where the loop checks nothing.
    EXPECT_GT(maps, 0);
}

TEST(PracticePack, ABoardNumbersItsLotsAndCitiesInTileOrder) {
    const auto board = practice::Board::load(2);
    ASSERT_TRUE(board);
    int lots = 0, cities = 0;
    for (int tile = 0; tile < board->tileCount(); ++tile) {
        const auto& square = board->square(tile);
        if (square.kind == practice::MapBlockType::Land) {
            // Lots and cities are counted apart: on map 2 the first lot is 2001 and the first city
            // 2501. The counter may step inside the macro because EXPECT_EQ evaluates its
            // arguments once.
            EXPECT_EQ(board->landKey(tile), 2000 + ++lots);
        }
        if (square.kind == practice::MapBlockType::City) {
            EXPECT_EQ(board->landKey(tile), 2500 + ++cities);
            EXPECT_GT(square.battlePoint, 0) << "a city names its battle point";
        }
    }
    // Both kinds must occur, or the key checks above would not have run.
    EXPECT_GT(lots, 0);
    EXPECT_GT(cities, 0);
}
