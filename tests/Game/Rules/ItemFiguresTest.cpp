#include "Game/Rules/ItemFigures.h"

#include <gmock/gmock.h>

namespace {

BaseItemInfo piece(int32_t id) {
    BaseItemInfo row;
    row.id = id;
    return row;
}

} // namespace

TEST(ItemFigures, SlotsFollowTheItemIdRanges) {
    const std::pair<int32_t, std::optional<HeroEquipType>> cases[] = {{0, HeroEquipType::Weapon},
                                                                      {1999, HeroEquipType::Weapon},
                                                                      {2000, HeroEquipType::Treasure},
                                                                      {2500, HeroEquipType::Treasure},
                                                                      {3000, HeroEquipType::Armour},
                                                                      {4999, HeroEquipType::Book},
                                                                      {5000, std::nullopt},
                                                                      {-1, std::nullopt}};
    for (const auto& [id, slot] : cases)
        EXPECT_EQ(slotOfItem(id), slot) << id;
    EXPECT_TRUE(fitsSlot(HeroEquipType::Treasure, 2500));
    EXPECT_FALSE(fitsSlot(HeroEquipType::Armour, 2500));
}

TEST(ItemFigures, ForceGrowsByTheCutProductTheOthersByTheCutGrowth) {
    BaseItemInfo row = piece(1500);
    row.addForce = 10, row.addForceStep = 1.5f;
    row.addArmor = 10, row.addArmorStep = 1.5f;
    row.addWitStep = 3; // no bonus: nothing, whatever the growth
    row.addSoldier = 4, row.addSoldierStep = 2.9f;
    const ItemValues at3 = itemValues(row, 3);
    EXPECT_EQ(at3[ItemAttribute::Force], 14);
    EXPECT_EQ(at3[ItemAttribute::Armour], 13);
    EXPECT_EQ(at3[ItemAttribute::Wit], 0);
    EXPECT_EQ(at3[ItemAttribute::Troops], 10);
    EXPECT_EQ(itemValue(row, ItemAttribute::Armour, 2), 12);
}

TEST(ItemFigures, TheNextLevelIsWhatStrengtheningGives) {
    BaseItemInfo row = piece(1500);
    row.addForce = 10, row.addForceStep = 1.5f;
    row.addArmor = 10, row.addArmorStep = 1.5f;
    row.addSeeStep = 2; // no bonus: no line, and the lines after it move up
    row.addWit = 3, row.addWitStep = 0.5f;
    const auto lines = strengthenLines(row, 3);
    ASSERT_TRUE(lines[0] && lines[1] && lines[2]);
    EXPECT_EQ(*lines[0], (StrengthenLine{ItemAttribute::Force, 14, 16}));
    EXPECT_EQ(*lines[1], (StrengthenLine{ItemAttribute::Armour, 13, 14}));
    EXPECT_EQ(*lines[2], (StrengthenLine{ItemAttribute::Wit, 3, 3}));
    EXPECT_FALSE(lines[3]);
}

TEST(ItemFigures, ASwapLosesEverythingTheWornPieceAdds) {
    BaseItemInfo chosen = piece(1500);
    chosen.addForce = 10, chosen.addForceStep = 1.5f;
    BaseItemInfo worn = piece(1200);
    worn.addForce = 8, worn.addForceStep = 1.0f;
    worn.addWit = 5;
    const ItemValues change = equipChange(chosen, 3, &worn, 2);
    EXPECT_EQ(change[ItemAttribute::Force], 4);
    EXPECT_EQ(change[ItemAttribute::Wit], -5);
    EXPECT_EQ(change[ItemAttribute::Armour], 0);
    EXPECT_EQ(equipChange(chosen, 3, nullptr, 0)[ItemAttribute::Force], 14);
    EXPECT_EQ(equipChange(worn, 2, &worn, 2), ItemValues{});
}

TEST(ItemFigures, PaidStrengtheningCostsWhatTheRateLacks) {
    EXPECT_EQ(paidStrengthenPrice(70), 30);
    EXPECT_EQ(paidStrengthenPrice(100), 0);
}
