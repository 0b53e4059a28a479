// The hero picker of a formation cell: the list, the line-up button, the worn pieces and the
// equipment page's candidates.

#include "Fight/FightPlayerHeroLayer.h"
#include "Config/HeroInfoManager.h"
#include "Config/ItemInfoManager.h"
#include "Fight/BattleStage.h"
#include "Fight/PlayerState.h"
#include "Widget/BaseUILayer.h"
#include "Widget/UIBuilders.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

namespace {

using protocol::ItemPacketType;

// The order matters: the picker's list holds positions in this sequence, not hero ids, so position
// 0 is hero 1 and position 2 is hero 3.
constexpr std::array<int32_t, 3> kOwned{1, 2, 3};

// The picker reaches the formation only through fightLinks, so the fixture answers for the cell
// and records what the picker puts there. Heroes and equipment arrive as server replies handed to
// Player.
class FightPlayerHeroLayerTest : public BattleStage {
protected:
    FightPlayerHeroLayerTest() {
        // Stand-ins for the pages the picker opens, so that their opening shows.
        ui().setLayerKinds({{UITYPE_SELECT_EQUIP, 204, [] { return BaseUILayer::create(); }},
                            {UITYPE_HERO_SKILL_PRO, 210, [] { return BaseUILayer::create(); }}});
        // Both links use the fixture's fields at the moment they are called, so a test can still
        // set cellHero after construction, as long as it does so before open().
        fightLinks().queueHeroId = [this] { return cellHero; };
        fightLinks().setQueueHero = [this](int hero) { placed.push_back(hero); };
        giveHeroes({kOwned.begin(), kOwned.end()});
        giveEquipment({});
    }

    // `firstWears` holds the guid of the worn piece for each of the four slots, 0 for none, and
    // goes to the first hero in `ids` only.
    static void giveHeroes(const std::vector<int32_t>& ids, std::array<int64_t, 4> firstWears = {}) {
        protocol::World2ClientGetHeroListResult reply;
        for (int32_t id : ids) {
            protocol::Msg_PlayerHeroInfo hero;
            hero.heroId = id;
            hero.level = 12;
            hero.health = 100;
            hero.soldiers = 300;
            // The reply is empty only while the first hero is being made, so the others keep their
            // default equipment.
            if (reply.heroes.empty())
                hero.equipment = firstWears;
            reply.heroes.push_back(hero);
        }
        Player::Instance()->OnGetHeroListResult(reply);
    }
    // Each call hands over a complete equipment bag; an empty list clears what an earlier test
    // gave.
    static void giveEquipment(const std::vector<protocol::Msg_PlayerItemInfo>& pieces) {
        protocol::World2ClientGetItemListResult reply;
        reply.bag = uint8_t(ItemPacketType::Equipment);
        reply.capacity = 40;
        reply.items = pieces;
        Player::Instance()->OnGetItemListResult(reply);
    }
    /// An item of the pack with that quality and an id in [low, high].
    static int32_t itemOf(int quality, int32_t low, int32_t high) {
        // Returns the lowest matching id, or 0 when there is none. Tests that need the piece
        // assert that the result is not 0 before they rely on it.
        for (int32_t id = low; id <= high; ++id)
            if (const BaseItemInfo* item = ItemInfoManager::Instance()->FindItemInfo(id);
                item && item->quality == quality)
                return id;
        return 0;
    }
    FightPlayerHeroLayer* open() {
        ui().createUI(UITYPE_FIGHT_PLAYER_HERO, scene.get());
        return picker();
    }
    static FightPlayerHeroLayer* picker() {
        return ui().layer<FightPlayerHeroLayer>(UITYPE_FIGHT_PLAYER_HERO);
    }
    // A button's picture is looked up through its background as well as among the child sprites.
    // Background and frame can each be missing, so both are tested before the name is read. Unlike
    // a count of visible sprites, this also finds hidden ones.
    static bool shows(engine::Node& node, std::string_view frame) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(&node); sprite && sprite->showsFrame(frame))
            return true;
        if (auto* button = dynamic_cast<engine::Button*>(&node); button && button->background() &&
                                                                 button->background()->frame() &&
                                                                 button->background()->frame()->name == frame)
            return true;
        return std::ranges::any_of(node.children(), [&](const auto& child) { return shows(*child, frame); });
    }

    // The hero id standing in the cell, with 0 for an empty cell.
    int cellHero = 0;
    // Each value the picker handed to the formation, in order: a hero id to put in, or -1 to clear
    // the cell.
    std::vector<int> placed;
};

TEST_F(FightPlayerHeroLayerTest, TheCellsHeroComesFirstAndItsButtonTakesItOut) {
    cellHero = 2;
    FightPlayerHeroLayer* shown = open();
    ASSERT_NE(shown, nullptr);
    frames(1);
    draw("picker");
    // Hero 2 is at position 1 and moves to the front; the others keep their order behind it,
    // giving 1, 0, 2.
    EXPECT_THAT(shown->heroList(), testing::ElementsAre(1, 0, 2));
    EXPECT_EQ(GameData::Instance()->heroPageId, 2);
    ASSERT_NE(shown->getEquitButton(), nullptr);
    EXPECT_TRUE(shows(*shown->getEquitButton(), "btnXiaChang.png"));
    shown->touchSelectHeroManagerMenuButtonAction(FightPlayerHeroLayer::kLineUpTag);
    // Taking the hero out sends -1, not the hero's id, and closes the picker.
    EXPECT_THAT(placed, testing::ElementsAre(-1));
    EXPECT_EQ(picker(), nullptr);
}

TEST_F(FightPlayerHeroLayerTest, AnEmptyCellListsTheHeroesInOrderAndPutsTheChosenOneIn) {
    FightPlayerHeroLayer* shown = open();
    EXPECT_THAT(shown->heroList(), testing::ElementsAre(0, 1, 2));
    EXPECT_TRUE(shows(*shown->getEquitButton(), "btnShangChang.png"));
    // Row tags count up from kFirstRowTag, so adding 2 selects row 2, where hero 3 stands.
    shown->touchSelectListButtonAction(FightPlayerHeroLayer::kFirstRowTag + 2);
    EXPECT_EQ(shown->selectedRow(), 2);
    EXPECT_EQ(GameData::Instance()->heroPageId, 3);
    // A tap that reaches both the table and the row's button acts once.
    engine::Button* lineUp = shown->getEquitButton();
    shown->touchSelectListButtonAction(FightPlayerHeroLayer::kFirstRowTag + 2);
    // The same pointer shows that the second tap on the chosen row did not build the button anew.
    EXPECT_EQ(shown->getEquitButton(), lineUp);
    shown->touchSelectHeroManagerMenuButtonAction(FightPlayerHeroLayer::kLineUpTag);
    // The formation receives the hero's id, 3, and not the row number, 2.
    EXPECT_THAT(placed, testing::ElementsAre(3));
}

TEST_F(FightPlayerHeroLayerTest, AWornPieceShowsItsQualityIconAndLevel) {
    const int32_t weapon = itemOf(4, 1, 1999);
    ASSERT_NE(weapon, 0);
    // The piece and the wearer are tied from both sides: guid 77 names hero 1 here, and the first
    // slot of hero 1 names guid 77 in the next call.
    giveEquipment({{.guid = 77, .baseId = weapon, .heroId = 1, .count = 1, .level = 3}});
    giveHeroes({kOwned.begin(), kOwned.end()}, {77, 0, 0, 0});
    FightPlayerHeroLayer* shown = open();
    EXPECT_TRUE(shows(*shown->page(), "pinzhi_huang.png"));
    EXPECT_TRUE(shows(*shown->page(), ItemInfoManager::Instance()->FindItemInfo(weapon)->icon + ".png"));
    EXPECT_THAT(texts(*shown->page()), testing::Contains("3"));
    frames(1);
    draw("picker-worn");
}

// The slot number is the distance from kFirstSlotTag. The piece from ids 2000 to 2999 fits slot 2
// but neither 0 nor 1, and the one from ids 1 to 1999 fits slot 0. A heroId of 0 means that nobody
// wears the piece.
TEST_F(FightPlayerHeroLayerTest, ASlotOpensTheEquipmentPageOnlyWithAPieceThatFits) {
    const int32_t treasure = itemOf(1, 2000, 2999);
    ASSERT_NE(treasure, 0);
    giveEquipment({{.guid = 5, .baseId = treasure, .heroId = 0, .count = 1, .level = 0}});
    FightPlayerHeroLayer* shown = open();
    shown->touchSelectEquitButtonAction(FightPlayerHeroLayer::kFirstSlotTag);
    EXPECT_EQ(ui().getLayer(UITYPE_SELECT_EQUIP), nullptr);
    shown->touchSelectEquitButtonAction(FightPlayerHeroLayer::kFirstSlotTag + 1);
    EXPECT_EQ(ui().getLayer(UITYPE_SELECT_EQUIP), nullptr);
    shown->touchSelectEquitButtonAction(FightPlayerHeroLayer::kFirstSlotTag + 2);
    EXPECT_NE(ui().getLayer(UITYPE_SELECT_EQUIP), nullptr);
    EXPECT_EQ(GameData::Instance()->equipSlot, 2);
    // Closed so that the check after the second half can only be met by a new opening.
    ui().removeUI(UITYPE_SELECT_EQUIP);

    giveEquipment({{.guid = 6, .baseId = itemOf(1, 1, 1999), .heroId = 0, .count = 1, .level = 0}});
    // The picker is still the one opened before the bag changed, so candidates are looked up at
    // each tap and not when the page is built.
    shown->touchSelectEquitButtonAction(FightPlayerHeroLayer::kFirstSlotTag);
    EXPECT_NE(ui().getLayer(UITYPE_SELECT_EQUIP), nullptr);
    EXPECT_EQ(GameData::Instance()->equipSlot, 0);
    EXPECT_NE(picker(), nullptr);
}

TEST_F(FightPlayerHeroLayerTest, ThePortraitOpensTheHeroDetailAndThePickerStays) {
    open()->touchSelectEquitButtonAction(FightPlayerHeroLayer::kPortraitTag);
    EXPECT_NE(ui().getLayer(UITYPE_HERO_SKILL_PRO), nullptr);
    EXPECT_NE(picker(), nullptr);
}

// The list of rows is fixed when the picker is built. Neither the new hero reply nor a reload of
// the table makes it longer than 3.
TEST_F(FightPlayerHeroLayerTest, AHeroAddedAfterTheListWasBuiltGetsNoRow) {
    FightPlayerHeroLayer* shown = open();
    giveHeroes({1, 2, 3, 4});
    EXPECT_EQ(shown->rowCount(), 3);
    shown->table()->reload();
    EXPECT_EQ(shown->heroList().size(), 3u);
}

} // namespace
