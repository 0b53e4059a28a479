/*
 * Tests the dialogs that open when the player lands on a square: buying land, building and
 * upgrading. The fixture supplies a small building table and a callback for the building under the
 * pawn, and land() opens a dialog as the end of a move. The tests then press Yes or Back and check
 * the gold limit, the requests sent and the count of ended moves. A building request stays pending
 * until its receiver runs, so a second tap sends nothing, and a refusal allows another try. The
 * move must end exactly once however the dialog goes away, even when it could not be built.
 */
#include "Config/BuildInfoManager.h"
#include "Config/MapInfoManager.h"
#include "Net/Receivers/Land.h"
#include "Scene/UILayer/HudStage.h"
#include "Scene/UILayer/MapUILayer/MapBuildLayer.h"
#include "Scene/UILayer/MapUILayer/MapBuildUpLayer.h"
#include "Scene/UILayer/MapUILayer/MapBuyLandLayer.h"
#include "Widget/ExtViews.h"
#include "Widget/VoLabelTTF.h"
#include "engine/render/Sprite.h"

#include <gmock/gmock.h>

using protocol::MsgId;
using testing::ElementsAre;

namespace {

/// Buildings of the test: a farm in three levels and a fort of the second group, a raised farm level
/// that the fort becomes, and a kind without a next level.
/// Texts keep their blanks as the pack writes them, as no-break spaces.
constexpr std::string_view kBuildings =
    "1,Farm I,1,build_farm1,Toll\u00A0%s\u00A0%s\u00A0%s,2.9,1,60,600,0,0,2\n"
    "2,Farm II,0,build_farm2,Toll\u00A0%s\u00A0%s\u00A0%s,10,2,120,1200,0,0,0\n"
    "4,Market I,1,build_market1,Market\u00A0%s\u00A0%s\u00A0%s,3,0,80,800,0,0,0\n"
    "900,Fort,0,build_farm1,Walls,0,0,0,0,5,6,1000\n"
    "1000,Keep,0,build_farm2,Towers,0,0,0,700,8,9,0\n";

class LandDialogs : public HudStage {
protected:
    void SetUp() override {
        pack.table("client/csv/BuildInfo.csv", kBuildings);
        HudStage::SetUp();
        data().mapId = 2;
        // Reads buildingHere at the time of the call, so a test can set or change it after set-up
        // but before opening the dialog.
        board().buildingUnderPlayer = [this] { return buildingHere; };
    }
    /// Opens a dialog as the landing does: its closing ends the move.
    template <class Layer>
    Layer* land(UITYPE kind) {
        // The kind must be set before opening, because a dialog that fails to open has to end the
        // move as well.
        ui().setEMoveEndType(kind);
        return open<Layer>(kind);
    }
    // Taken from the map's own configuration, so the tests follow the price instead of fixing a
    // number.
    static int32_t landPrice() { return MapInfoManager::Instance()->FindMapInfo(2)->landPrice; }

    int32_t buildingHere = 0;
};

// One gold short leads to the no-gold box and no request; the exact price is enough. Sending the
// purchase does not end the move, closing the dialog does.
TEST_F(LandDialogs, BuyingLandNeedsThePriceInGold) {
    auto* dialog = land<MapBuyLandLayer>(UITYPE_BUY_LAND);
    ASSERT_TRUE(dialog);
    EXPECT_THAT(dialog->priceText()->getString(), testing::HasSubstr(std::to_string(landPrice())));
    setGold(landPrice() - 1);
    dialog->touchYesAction();
    EXPECT_EQ(ui().msgBoxType(), MSGBOX_NO_GOLD);
    EXPECT_TRUE(requestIds().empty());
    setGold(landPrice());
    dialog->touchYesAction();
    EXPECT_THAT(requestIds(), ElementsAre(MsgId::BuyLand));
    EXPECT_EQ(movesEnded, 0);
    dialog->touchBackAction();
    EXPECT_EQ(movesEnded, 1);
}

TEST_F(LandDialogs, TheDialogTakesEveryTouchFromTheBoard) {
    int boardTouches = 0;
    struct BoardLayer : engine::Factory<BoardLayer, engine::Layer> {
        int* count = nullptr;
        // Counts the touch and claims it, so any touch that gets past the dialog shows in the
        // counter.
        bool touchBegan(const engine::Touch&) override { return ++*count, true; }
    };
    auto below = BoardLayer::create();
    below->count = &boardTouches;
    scene->addChild(below);
    engine::Director::shared().touches().add(*below, 20, false);
    ASSERT_TRUE(land<MapBuyLandLayer>(UITYPE_BUY_LAND));
    // One tap near the corner and one at {400, 240}: the dialog must swallow touches beside its
    // panel as well as on it.
    tap(engine::Point{20, 20});
    tap(engine::Point{400, 240});
    EXPECT_EQ(boardTouches, 0);
}

// The list offers rows 1 and 4 of the table, the ones with a 1 in the third column; raised levels
// and the fort stay out.
TEST_F(LandDialogs, TheBuildDialogChoosesAKindAndChecksItsPrice) {
    auto* dialog = land<MapBuildLayer>(UITYPE_BUILD);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->getSelectBuildId(), 1);
    // The placeholders take the numbers of the row in reverse order, cut to whole numbers: 2.9, 1,
    // 60 becomes 60, 1, 2.
    EXPECT_EQ(dialog->description()->getString(), "Toll\u00A060\u00A01\u00A02");

    engine::TableViewCell* second = dialog->table()->cellAtIndex(1);
    ASSERT_TRUE(second);
    dialog->tableCellTouched(*dialog->table(), *second);
    EXPECT_EQ(dialog->getSelectBuildId(), 4);
    EXPECT_EQ(dialog->description()->getString(), "Market\u00A080\u00A00\u00A03");
    EXPECT_EQ(dialog->selectionFrame()->parent(), second->childByTag(MapBuildLayer::kBackTag));
    // Touching the chosen cell again must keep the choice.
    dialog->tableCellTouched(*dialog->table(), *second);
    EXPECT_EQ(dialog->selectedIndex(), 1);

    // A reload may replace the cells, so the frame has to hang on the current cell 1 while the
    // chosen building stays 4.
    dialog->table()->reloadData();
    EXPECT_EQ(dialog->selectionFrame()->parent(),
              dialog->table()->cellAtIndex(1)->childByTag(MapBuildLayer::kBackTag));
    EXPECT_EQ(dialog->getSelectBuildId(), 4);

    setGold(799);
    dialog->touchYesAction();
    EXPECT_TRUE(requestIds().empty());
    setGold(800);
    dialog->touchYesAction();
    dialog->touchYesAction();
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 1u) << "one building for a double tap";
    EXPECT_EQ(sent[0].id, MsgId::BuildCreate);
    // The body is a single byte, the id of the chosen building.
    EXPECT_THAT(sent[0].body, ElementsAre(4));
    // Refused, the dialog stays and may ask again.
    ProcessBuildCreateResult(
        protocol::encode(protocol::World2ClientBuildCreateResult{protocol::ResultCode{2001}}));
    ASSERT_NE(ui().getLayer(UITYPE_BUILD), nullptr);
    dialog->touchYesAction();
    EXPECT_THAT(requestIds(), ElementsAre(MsgId::BuildCreate));
}

// Building 1 names 2 as its next level in the last column. The cost of 1200 comes from the row of
// level 2, not from the 600 of the present one. Row 2 compares 2.9, shown as 2, with 10, and row 0
// shows the next 120.
TEST_F(LandDialogs, UpgradesCompareTheTwoLevels) {
    buildingHere = 1;
    auto* dialog = land<MapBuildUpLayer>(UITYPE_BUILD_UP);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->upgradeCost(), 1200);
    EXPECT_THAT(dialog->valueRow(2)->getString(), testing::EndsWith(" 2"));
    EXPECT_EQ(dialog->nextValue(2)->getString(), "-- 10");
    EXPECT_EQ(dialog->nextValue(0)->getString(), "-- 120");

    setGold(1200);
    dialog->touchYesAction();
    dialog->touchYesAction();
    EXPECT_THAT(requestIds(), ElementsAre(MsgId::BuildUp)) << "one upgrade for a double tap";
    ProcessBuildUpResult(protocol::encode(protocol::World2ClientBuildUpResult{protocol::ResultCode{2001}}));
    EXPECT_NE(ui().getLayer(UITYPE_BUILD_UP), nullptr);
    EXPECT_EQ(movesEnded, 0);
    dialog->touchYesAction();
    EXPECT_THAT(requestIds(), ElementsAre(MsgId::BuildUp)) << "refused, it may ask again";
    // Success closes the dialog, and that closing ends the move; the refusal before it did
    // neither.
    ProcessBuildUpResult(
        protocol::encode(protocol::World2ClientBuildUpResult{protocol::ResultCode::Success}));
    EXPECT_EQ(ui().getLayer(UITYPE_BUILD_UP), nullptr);
    EXPECT_EQ(movesEnded, 1);
}

// Building 900 becomes 1000, whose 8 and 9 fill the first two rows. This group has no third row,
// so valueRow(2) must be null.
TEST_F(LandDialogs, TheSecondGroupShowsGarrisonAndTroops) {
    buildingHere = 900;
    auto* dialog = land<MapBuildUpLayer>(UITYPE_BUILD_UP);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->nextValue(0)->getString(), "-- 8");
    EXPECT_EQ(dialog->nextValue(1)->getString(), "-- 9");
    EXPECT_EQ(dialog->valueRow(2), nullptr);
}

// Building 2 has 0 as its next level and 77 is not in the table, so neither dialog can be built.
// The move must still end, or the turn would hang, and the backdrop stack must be as it was before
// the attempt.
TEST_F(LandDialogs, ADialogThatCannotBeBuiltStillEndsTheMove) {
    buildingHere = 2;
    const auto backdrops = ui().backdropStack();
    EXPECT_EQ(land<MapBuildUpLayer>(UITYPE_BUILD_UP), nullptr);
    EXPECT_EQ(movesEnded, 1);
    EXPECT_EQ(ui().backdropStack(), backdrops);
    buildingHere = 77;
    EXPECT_EQ(land<MapBuildUpLayer>(UITYPE_BUILD_UP), nullptr);
    EXPECT_EQ(movesEnded, 2);
}

} // namespace
