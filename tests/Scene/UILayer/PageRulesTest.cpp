// What the pages decide without the server: the tavern's offer and the chooser's candidates, and the
// faults the pages must not have.

#include "Scene/UILayer/PagePlayers.h"
#include "Scene/UILayer/PageStage.h"

#include "Config/HeroInfoManager.h"
#include "Config/MapInfoManager.h"
#include "Config/RefreshInfoManager.h"
#include "Game/Player/UpdateType.h"
#include "Scene/UILayer/Common/EquipSlots.h"
#include "Scene/UILayer/MapUILayer/BuildingPages.h"
#include "Scene/UILayer/MapUILayer/ItemNewQiangHuaListLayer.h"
#include "Scene/UILayer/MapUILayer/MapTavernLayer.h"

#include <algorithm>
#include <set>

using protocol::ItemPacketType;

TEST(PageRules, TheChooserListsTheWornPieceThenTheUnwornOnesThatFitTheSlot) {
    PageStage stage;
    pages::rich();
    const EquipCandidates weapons = equipCandidates(pages::kLeadHero, HeroEquipType::Weapon);
    // The flag tells whether the first id is a piece the hero already wears. Here it is; for
    // armour the slot is empty, so the list starts with an unworn piece.
    EXPECT_TRUE(weapons.wornFirst);
    EXPECT_EQ(weapons.guids, (std::vector<int64_t>{pages::kWornWeapon, pages::kUnwornWeapon}));
    const EquipCandidates armour = equipCandidates(pages::kLeadHero, HeroEquipType::Armour);
    EXPECT_FALSE(armour.wornFirst);
    EXPECT_EQ(armour.guids, std::vector<int64_t>{pages::kUnwornArmour}) << "the treasure fits no armour slot";
    // An unknown hero gets no candidates at all, even though an unworn weapon lies in the bag.
    EXPECT_TRUE(equipCandidates(999, HeroEquipType::Weapon).guids.empty());
}

TEST(PageRules, TheTavernOffersThisMapsHeroesThenEarlierMapsNotOwnedLargestFirst) {
    PageStage stage;
    pages::rich();
    GameData::Instance()->mapId = 6;
    // Works out one map's own offer from the tables, to compare with the page's list. It goes from
    // map to refresh id to stock, skipping empty places (0) and heroes the player has, for whom
    // the lookup gives something other than -1. A missing map or stock gives an empty list.
    const auto offeredOn = [](int map) {
        std::vector<int32_t> ids;
        const MapInfo* info = MapInfoManager::Instance()->FindMapInfo(map);
        if (const RefreshInfo* stock =
                info ? RefreshInfoManager::Instance()->FindRefreshInfo(info->refreshId) : nullptr)
            for (int32_t hero : stock->heroes)
                if (hero != 0 &&
                    Player::Instance()->getPlayerHeroList()->FindPlayerHeroInfoBaseID(hero) == -1)
                    ids.push_back(hero);
        return ids;
    };
    std::vector<int32_t> own = offeredOn(6);
    std::ranges::sort(own, std::greater<>());
    const std::vector<int32_t> list = MapTavernLayer::recruitList();
    // Must hold before the comparison below, which reads as many entries of the list as there are
    // heroes in own.
    ASSERT_GE(list.size(), own.size());
    EXPECT_TRUE(std::equal(own.begin(), own.end(), list.begin())) << "this map's heroes first";
    EXPECT_LE(list.size(), 8u);
    EXPECT_EQ(std::set<int32_t>(list.begin(), list.end()).size(), list.size()) << "each hero once";
    // Only the part after this map's heroes is checked, because the two parts are sorted
    // separately. With own {20, 12}, a list of {20, 12, 30, 5} would be right although 30 follows
    // 12.
    EXPECT_TRUE(
        std::is_sorted(list.begin() + static_cast<std::ptrdiff_t>(own.size()), list.end(), std::greater<>()));
    for (int32_t hero : list)
        EXPECT_EQ(Player::Instance()->getPlayerHeroList()->FindPlayerHeroInfoBaseID(hero), -1) << hero;

    // The list is worked out from the current map on each call, so changing the map id is enough.
    GameData::Instance()->mapId = 3;
    std::vector<int32_t> third = offeredOn(3);
    std::ranges::sort(third, std::greater<>());
    EXPECT_EQ(MapTavernLayer::recruitList(), third) << "from map 3 down no earlier tavern tops it up";
}

TEST(PageRules, ATavernWithoutItsFirstOpponentPlaysNothingAndGivesTheButtonsBack) {
    PageStage stage;
    pages::rich();
    // Set after rich, which writes a full result of its own, and before the page is created. The 0
    // takes away the first opponent.
    GameData::Instance()->tavernResult = {0, 9, 12};
    stage.ui().createUI(UITYPE_TAVERN, stage.scene.get());
    auto* tavern = stage.ui().layer<MapTavernLayer>(UITYPE_TAVERN);
    ASSERT_NE(tavern, nullptr);
    tavern->OnMsgUpdateResult({protocol::ResultCode::Success, {1, 1, 0}});
    // Leaves time for a playback to start and run, so that one wrongly begun or never ended would
    // show in the checks below.
    stage.seconds(5);
    EXPECT_FALSE(tavern->playing());
    EXPECT_TRUE(stage.button(*tavern, "btnclose.png")->isEnabled());
}

TEST(PageRules, AnItemPushLeavesOneBadgeOnAStrengthenedPiece) {
    PageStage stage;
    pages::rich();
    stage.ui().createUI(UITYPE_QIANGHUA_LIST, stage.scene.get());
    auto* forge = stage.ui().layer<ItemNewQiangHuaListLayer>(UITYPE_QIANGHUA_LIST);
    ASSERT_NE(forge, nullptr);
    // The row for unworn pieces comes after the heroes and its tag is their number plus 10, so 13
    // for the three heroes here.
    const int unwornRow = Player::Instance()->getPlayerHeroNum() + 10;
    forge->touchSelectListButtonAction(unwornRow);
    ASSERT_EQ(forge->viewMode(), ItemNewQiangHuaListLayer::VIEW_UNWORN);
    // The unworn weapon is at level 1; push it again twice, as any bag change does.
    forge->touchSelectListButtonAction(100 + 1);
    // The pushed piece is the same as before, so the picture should not change. A redraw that
    // added a badge without removing the old one would raise the count with each push.
    for (int push = 0; push < 2; ++push) {
        Player::Instance()->OnUpdateItemInfoResult(
            {0, static_cast<uint8_t>(ItemPacketType::Equipment), 0, {pages::kUnwornWeapon, 1005, 0, 1, 1}},
            false);
        forge->OnMsgUpdateResult();
    }
    // Counts just the badges visible on screen. The weapon is the one unworn piece above level 0,
    // so one is expected.
    const auto badges = stage.all<engine::Sprite>(*forge, [](engine::Sprite& each) {
        return each.showsFrame("queuebackSpr.png") && each.isShownOnScreen();
    });
    EXPECT_EQ(badges.size(), 1u);
    stage.shot("strengthening-unworn");
}

TEST(PageRules, TheStrengthenedPieceIsTheOneChosenAfterAPushShiftsTheBag) {
    PageStage stage;
    pages::rich();
    stage.ui().createUI(UITYPE_QIANGHUA_LIST, stage.scene.get());
    auto* forge = stage.ui().layer<ItemNewQiangHuaListLayer>(UITYPE_QIANGHUA_LIST);
    ASSERT_NE(forge, nullptr);
    forge->touchSelectListButtonAction(Player::Instance()->getPlayerHeroNum() + 10);
    ASSERT_EQ(forge->viewMode(), ItemNewQiangHuaListLayer::VIEW_UNWORN);
    // The strip holds the armour, the weapon and the treasure; the weapon is chosen.
    forge->touchSelectListButtonAction(100 + 1);
    forge->touchSelectMenuButtonAction(ItemNewQiangHuaListLayer::kMoneyTickTag);
    ASSERT_TRUE(forge->moneyMode());

    // The armour is sold from the player page: every piece after it moves one place on in the bag.
    Player::Instance()->OnUpdateItemInfoResult({static_cast<uint16_t>(UpdateType::Delete),
                                                static_cast<uint8_t>(ItemPacketType::Equipment),
                                                0,
                                                {pages::kUnwornArmour, 3002, 0, 1, 0}},
                                               false);
    // The update went straight to Player and not through a message receiver, so the redraw is
    // requested by hand.
    redrawAfterItemChange();
    stage.frames(1);
    forge->touchSelectMenuButtonAction(ItemNewQiangHuaListLayer::kStrengthenTag);
    // With the armour gone, the weapon moves from place 1 to 0 and the treasure takes place 1. A
    // page that remembered the place would strengthen the treasure; it has to remember the piece.
    EXPECT_EQ(GameData::Instance()->strengthenGuid, pages::kUnwornWeapon);
}
