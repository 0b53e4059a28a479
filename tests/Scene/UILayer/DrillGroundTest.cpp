// The drill ground by taps against the practice server: the drill sends at once, its pushes redraw the
// page, and the server's two refusals are named.

#include "Scene/UILayer/PagePractice.h"
#include "support/OwnAddress.h"

#include "Config/MapInfoManager.h"
#include "Scene/UILayer/MapUILayer/MapPlaygroundLayer.h"

#include <fmt/format.h>

using protocol::MsgId;

class DrillGround : public PagePractice {};

TEST_F(DrillGround, ADrillTrainsTroopsAndRedrawsThePageAndTheServersRefusalsAreNamed) {
    // The braces take the player's name. With info 21 at 1 and info 22 at 2 the page reads 2/3,
    // and one drill brings it to 3/3, so exactly one drill is left here.
    enter(ownAddress(), "nan", {"set {} info 21 1", "set {} info 22 2", "set {} troops 500"});
    standOn(practice::Square::DrillGround);
    stage.ui().setEMoveEndType(UITYPE_PLAYGROUND);
    stage.ui().createUI(UITYPE_PLAYGROUND, stage.scene.get());
    stage.frames(1);
    BaseUILayer& page = *stage.ui().getLayer(UITYPE_PLAYGROUND);
    const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(GameData::Instance()->mapId);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(stage.shows(page, "2/3"));
    EXPECT_TRUE(stage.shows(page, "500"));
    EXPECT_TRUE(stage.shows(page, fmt::format("{}{}", map->drillGold, uiText("levygold2"))));
    // Read before the drill, so that the total checked after it is 500 plus the very levy the page
    // offered.
    const int32_t levy = Player::Instance()->getPlayerBaseInfoEx().collectTroops;
    EXPECT_TRUE(stage.shows(page, fmt::format("{}{}", levy, uiText("levysoldier2"))));

    ASSERT_TRUE(stage.tap(stage.button(page, "btnarmy.png")));
    // The counts given to untilSent run through the whole test: 1, then 2 and 3 for the refused
    // drills, which reach the server as well.
    ASSERT_TRUE(untilSent(MsgId::Drat, 1));
    EXPECT_TRUE(stage.shows(page, "3/3"));
    EXPECT_TRUE(stage.shows(page, fmt::format("{}", 500 + levy)));
    stage.shot("drill-ground-drilled");

    // The page refuses nothing: the server says that no drill is left.
    ASSERT_TRUE(stage.tap(stage.button(page, "btnarmy.png")));
    ASSERT_TRUE(untilSent(MsgId::Drat, 2));
    EXPECT_TRUE(stage.shows(*stage.scene, uiText("wynCishuNo")));

    // One drill is given back, or the server would again answer that none is left and the refusal
    // for gold would not be reached.
    ASSERT_EQ(server->controls().command("set nan info 21 1"), "ok");
    ASSERT_EQ(server->controls().command("set nan gold 0"), "ok");
    // The command's ok comes from the server; the client learns of the change by itself, so the
    // test waits for it before tapping.
    ASSERT_TRUE(stage.until([] { return Player::Instance()->getPlayerBaseInfo().gold == 0; }));
    ASSERT_TRUE(stage.tap(stage.button(page, "btnarmy.png")));
    ASSERT_TRUE(untilSent(MsgId::Drat, 3));
    EXPECT_TRUE(stage.shows(*stage.scene, uiText("wynGoldNO")));

    ASSERT_TRUE(stage.tap(stage.button(page, "btnclose.png")));
    ASSERT_TRUE(untilSent(MsgId::EndCurrentAct, 1));
    EXPECT_EQ(stage.ui().getLayer(UITYPE_PLAYGROUND), nullptr);
}
