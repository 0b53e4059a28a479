// The server list on the board: the current server marked, a touched row marked only in a list long
// enough to scroll, and no page at all when the list is shorter than its count before the current server.

#include "Scene/UILayer/PageStage.h"

#include "Game/GameData.h"
#include "Scene/UILayer/SysUILayer/UIServer.h"
#include "Widget/UIBuilders.h"
#include "engine/controls/TableView.h"

namespace {

class ServerPage : public ::testing::Test {
protected:
    // Fills the list with ids 1 to listed but announces count entries, so the two can be made to
    // disagree. With ids from 1, the server with id n is in row n - 1.
    static void servers(int count, int listed, int16_t current) {
        GameData& data = *GameData::Instance();
        data.serverList.clear();
        for (int id = 1; id <= listed; ++id)
            data.serverList.push_back({static_cast<int16_t>(id), "Server " + std::to_string(id), 1});
        data.serverNum = static_cast<int16_t>(count);
        data.serverId = current;
    }
    // Gives null when the page declined to open, as no layer of that type is then found.
    UIServer* open() {
        stage.ui().createUI(UITYPE_SERVER, stage.scene.get());
        stage.frames(1);
        return stage.ui().layer<UIServer>(UITYPE_SERVER);
    }
    // Gives the background sprite of a row, whose frame shows whether it is marked; null if the
    // list has no cell for the row.
    static engine::Sprite* back(UIServer& page, int row) {
        engine::TableViewCell* cell = page.list()->cellAtIndex(row);
        return cell ? cell->childByTag<engine::Sprite>(UIServer::kRowBackTag) : nullptr;
    }

    PageStage stage;
};

TEST_F(ServerPage, ARowIsMarkedByATouchOnlyInAListThatScrolls) {
    struct Case {
        int count;
        bool marks;
    };
    // The border lies between these two counts: a list of four ignores the touch, one of five
    // moves the mark.
    for (const Case& each : {Case{4, false}, Case{5, true}}) {
        SCOPED_TRACE(each.count);
        servers(each.count, each.count, 1);
        UIServer* page = open();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->markedRow(), 0);
        ASSERT_NE(back(*page, 0), nullptr);
        EXPECT_TRUE(back(*page, 0)->showsFrame("serverback_s.png"));
        EXPECT_TRUE(stage.shows(*back(*page, 0), uiText("nowserver")));
        EXPECT_FALSE(stage.shows(*back(*page, 1), uiText("nowserver")));

        ASSERT_TRUE(stage.tap(back(*page, 1)));
        stage.frames(1);
        EXPECT_EQ(page->markedRow(), each.marks ? 1 : 0);
        EXPECT_EQ(back(*page, 1)->showsFrame("serverback_s.png"), each.marks);
        // With four rows the first keeps its marked frame, so this must be false there as well as
        // the one above.
        EXPECT_EQ(back(*page, 0)->showsFrame("serverback.png"), each.marks);
        // Removed so that the next case builds its page from the new list.
        stage.ui().removeUI(UITYPE_SERVER);
        stage.frames(1);
    }
}

TEST_F(ServerPage, AListShorterThanItsCountOpensOnlyWhenTheCurrentServerIsInIt) {
    servers(5, 2, 9);
    EXPECT_EQ(open(), nullptr) << "the list ends before the current server is found";
    // Still three entries short, but server 2 is found in row 1 before the list ends, so the page
    // opens.
    servers(5, 2, 2);
    UIServer* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->markedRow(), 1);
}

} // namespace
