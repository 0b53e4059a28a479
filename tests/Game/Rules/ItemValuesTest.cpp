#include "Game/Rules/ItemValues.h"

#include <gmock/gmock.h>

TEST(ItemValues, KindsFollowTheBaseIdRanges) {
    const std::pair<int32_t, int> cases[] = {{1999, 0},  {2000, 3},  {3999, 1},   {4000, 2},
                                             {21000, 5}, {49999, 7}, {50000, 8},  {50004, 10},
                                             {70000, 9}, {80008, 6}, {349999, 6}, {350000, 11}};
    for (const auto& [baseId, kind] : cases)
        EXPECT_EQ(GetItemType(baseId), kind) << baseId;
}

TEST(ItemValues, CardKindsByBaseId) {
    EXPECT_EQ(cardKind(20000), CardKind::Ordinary);
    EXPECT_EQ(cardKind(20001), CardKind::Vip);
    EXPECT_EQ(cardKind(21000), CardKind::Vip);
    EXPECT_EQ(cardKind(21001), CardKind::Temporary);
}

TEST(ItemValues, EquipmentSellsForATwentiethOfPriceAndShareOfCosts) {
    EXPECT_EQ(equipmentSalePrice(1000, 500, 50), 62);
    EXPECT_EQ(equipmentSalePrice(1000, 0, 50), 50);
    EXPECT_EQ(equipmentSalePrice(19, 0, 0), 0);
}
