// What a frame of the board costs on the software canvas, on a small map and on a large one: the pictures
// that reach the renderer, which culling keeps to what the window shows whatever the map's size.

#include "board/BoardStage.h"

#include "Scene/Board/DrawnMap.h"
#include "engine/render/Canvas.h"

#include <fstream>

namespace {

/// A square map of `side` tiles: a road round the edge, grass inside with scenery on every third tile.
DrawnMap ringMap(int side) {
    DrawnMap map;
    for (int row = 0; row < side; ++row) {
        std::string walk(static_cast<size_t>(side), '.'), scenery(static_cast<size_t>(side), '.');
        for (int column = 0; column < side; ++column) {
            const bool edge = row == 1 || row == side - 2 || column == 1 || column == side - 2;
            const bool inside = row > 1 && row < side - 2 && column > 1 && column < side - 2;
            if (edge && row > 0 && row < side - 1 && column > 0 && column < side - 1)
                walk[static_cast<size_t>(column)] = 'f';
            if (inside && (row * side + column) % 3 == 0)
                scenery[static_cast<size_t>(column)] = '#';
        }
        map.walk.push_back(walk);
        map.scenery.push_back(scenery);
    }
    return map;
}

} // namespace

class Cost : public BoardStage {
protected:
    TempFolder maps;

    /// Pictures a frame draws, on average, with the camera at the middle of a map of `side` tiles.
    double picturesPerFrame(int side, int mapId) {
        // A pack of its own holds the map, with the real pack's tile pictures.
        const std::filesystem::path real = engine::packRoot();
        const std::filesystem::path folder = maps.path() / "res/client/map";
        std::filesystem::create_directories(folder);
        for (const char* picture : {"walk.png", "ground.png", "scenery.png"})
            std::filesystem::copy_file(real / "res/client/map" / picture, folder / picture,
                                       std::filesystem::copy_options::overwrite_existing);
        std::ofstream(folder / fmt::format("maps_{}.tmx", mapId)) << ringMap(side).text();
        engine::setPackRoot(maps.path());
        GameData::Instance()->mapInfo.mapId = static_cast<int16_t>(mapId);
        GameData::Instance()->mapId = mapId;
        GameData::Instance()->mapInfo.square = static_cast<int16_t>(side + 1);
        if (board) {
            engine::Director::shared().replaceScene(board->setUp());
            frames(1);
        } else {
            enter();
        }
        EXPECT_TRUE(board->getTileMap()) << logged;
        board->MoveViewToPosition(board->tileToPosition(side / 2, side / 2));
        frames(2);
        constexpr int kFrames = 30;
        size_t pictures = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            board->getObjectLayer()->setPosition(board->getObjectLayer()->position() + engine::Point{1, 0});
            frames(1);
            session->canvas().clear(engine::kBlack);
            engine::Director::shared().draw(session->canvas());
            pictures += session->canvas().drawnSinceClear();
        }
        if (const char* folder = std::getenv("BOARD_SHOTS"))
            session->shot(std::filesystem::path(folder) / fmt::format("cost-{}.png", side));
        engine::setPackRoot(real);
        board->releaseAll();
        return static_cast<double>(pictures) / kFrames;
    }
};

TEST_F(Cost, ALargeMapCostsAboutWhatASmallOneDoes) {
    const double small = picturesPerFrame(16, 9016);
    const double large = picturesPerFrame(64, 9064);
    RecordProperty("small", std::to_string(small));
    RecordProperty("large", std::to_string(large));
    EXPECT_GT(small, 0);
    // A window's worth of tiles either way: the larger map only fills the screen more fully.
    EXPECT_LT(large, small * 1.5);
}
