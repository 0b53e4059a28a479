// The board as drawn: pawns in front of and behind what stands on the tiles, and the map dragged to its
// edges with every tile on the screen drawn. With BOARD_SHOTS set to a folder the pictures are kept there.

#include "board/BoardStage.h"

#include "Config/HeroInfoManager.h"
#include "Scene/Board/Rules/BoardGeometry.h"
#include "Scene/Pawn/SecretHeroBox.h"
#include "engine/input/Touch.h"
#include "engine/render/Canvas.h"
#include "engine/tilemap/TileMap.h"

#include <cstdlib>

namespace {

/// Touch moves in each half of a drag.
constexpr int kMoveSteps = 4;

std::filesystem::path shotFolder(const TempFolder& fallback) {
    const char* wanted = std::getenv("BOARD_SHOTS");
    return wanted ? std::filesystem::path(wanted) : fallback.path();
}

} // namespace

class Shots : public BoardStage {
protected:
    void enterAt(int16_t tile) {
        GameData::Instance()->mapInfo.square = tile;
        if (board) {
            engine::Director::shared().replaceScene(board->setUp());
            frames(1);
        } else {
            enter();
        }
        frames(10);
    }
    std::filesystem::path shot(const std::string& name) {
        const auto file = shotFolder(data) / (name + ".png");
        EXPECT_TRUE(session->shot(file));
        return file;
    }
    /// Ground tiles that overlap the screen but that none of the window's sprites draws.
    int tilesMissing() {
        const engine::Size screen = engine::Director::shared().designSize();
        const engine::Point map = board->getTileMap()->position();
        const rules::BoardShape& shape = board->shape();
        int missing = 0;
        for (int row = 0; row < shape.rows; ++row)
            for (int column = 0; column < shape.columns; ++column) {
                const engine::Point corner = map + board->tileToPosition(column, row) * board->zoom();
                const engine::Rect onScreen{corner,
                                            engine::Size{shape.tileWidth, shape.tileHeight} * board->zoom()};
                if (!onScreen.overlaps({{0, 0}, screen}))
                    continue;
                bool drawn = false;
                for (const auto& child : board->getTileMap()->children())
                    for (const auto& tile : child->children())
                        drawn = drawn || (tile->isShownOnScreen() &&
                                          tile->position() == board->tileToPosition(column, row));
                missing += drawn ? 0 : 1;
            }
        return missing;
    }
    /// The order the object layer draws a tile's standing sprite at, or none.
    int orderAt(int column, int row) {
        const engine::Point corner = board->tileToPosition(column, row);
        for (const auto& child : board->getObjectLayer()->children())
            if (child->position() == corner && child.get() != player().getSprite())
                return child->zOrder();
        return -1;
    }
};

TEST_F(Shots, PawnsStandBehindWhatIsInFrontOfThemAndBeforeWhatIsBehind) {
    // Column 9, row 10: the tree on the tile straight below hides the pawn's feet.
    enterAt(159);
    const int pawnOrder = player().getSprite()->zOrder();
    ASSERT_GE(orderAt(10, 11), 0);
    EXPECT_LT(pawnOrder, orderAt(10, 11));
    shot("behind-a-tree");

    // Column 4, row 10: the house straight below stands over the pawn's robe.
    enterAt(154);
    ASSERT_GE(orderAt(5, 11), 0);
    EXPECT_LT(player().getSprite()->zOrder(), orderAt(5, 11));
    shot("behind-a-house");

    // Column 3, row 8: the tree on the left stands behind the pawn.
    enterAt(123);
    ASSERT_GE(orderAt(2, 8), 0);
    EXPECT_GT(player().getSprite()->zOrder(), orderAt(2, 8));
    shot("before-a-tree");
}

TEST_F(Shots, DraggingShowsEveryTileOnTheScreen) {
    enter();
    frames(5);
    const engine::Size screen = engine::Director::shared().designSize();
    struct Drag {
        engine::Point by;
        const char* name;
    };
    int nextTouch = 100;
    for (const Drag drag : {Drag{{300, 0}, "drag-left-edge"}, Drag{{-900, 200}, "drag-top-right"},
                            Drag{{0, -900}, "drag-bottom"}, Drag{{900, 300}, "drag-top-left"}}) {
        // The finger stays down halfway and at the end, and the screen is looked at both times.
        engine::TouchDispatcher& touches = engine::Director::shared().touches();
        engine::Touch touch{++nextTouch, screen.center(), screen.center(), screen.center()};
        touches.began(touch);
        for (const std::string& name : {std::string(drag.name) + "-held", std::string(drag.name)}) {
            for (int step = 0; step < kMoveSteps; ++step) {
                touch.previousLocation = touch.location;
                touch.location = touch.location + drag.by * (0.5f / kMoveSteps);
                touches.moved(touch);
                frames(1);
            }
            shot(name);
            EXPECT_EQ(tilesMissing(), 0) << name;
        }
        touches.ended(touch);
        frames(2);
        EXPECT_EQ(tilesMissing(), 0) << drag.name;
    }
}

TEST_F(Shots, TheMysteriousGeneralsBoxNamesTheHeroWon) {
    enter();
    UIManager::Instance()->createUI(UITYPE_SECRET_HERO, board->scene());
    auto* box = UIManager::Instance()->layer<SecretHeroBox>(UITYPE_SECRET_HERO);
    ASSERT_TRUE(box);
    constexpr int kHero = 7;
    box->setFace(SecretHeroBox::kWon, kHero);
    frames(5);
    EXPECT_NE(box->comment().find(HeroInfoManager::Instance()->FindHeroInfo(kHero)->name), std::string::npos);
    shot("secret-hero");
    // Its OK closes it.
    UIManager::Instance()->removeUI(UITYPE_SECRET_HERO);
    EXPECT_FALSE(isOpen(UITYPE_SECRET_HERO));
}
