/*
 * Classifies items by comparing base ids with fixed bounds and prices equipment for sale, keeping
 * no state.
 */
#include "Game/Rules/ItemValues.h"

#include <array>

namespace {

constexpr int32_t kLastOrdinaryCard = 20000;
constexpr int32_t kLastVipCard = 21000;

struct KindBelow {
    int32_t below;
    int kind;
};

// Tested from the top; the first bound above the id gives the kind.
constexpr std::array kKindsBelow{
    KindBelow{2000, 0},  KindBelow{3000, 3},  KindBelow{4000, 1},  KindBelow{5000, 2},
    KindBelow{21000, 4}, KindBelow{22000, 5}, KindBelow{50000, 7}, KindBelow{50004, 8},
};
constexpr int32_t kSpecialItem = 70000;
constexpr int kSpecialItemKind = 9;
constexpr int32_t kBelowToken = 80008;
constexpr int kTokenKind = 10;
constexpr int32_t kLastPlainItem = 349999;
constexpr int kAboveKind = 11;
constexpr int kPlainKind = 6;

constexpr float kWholePercent = 100;
constexpr double kSaleShare = 0.05;

} // namespace

CardKind cardKind(int32_t baseId) {
    // The bounds are inclusive and tested from the highest: 20000 is ordinary, 20001 to 21000 VIP,
    // 21001 temporary.
    if (baseId > kLastVipCard)
        return CardKind::Temporary;
    if (baseId > kLastOrdinaryCard)
        return CardKind::Vip;
    return CardKind::Ordinary;
}

int GetItemType(int32_t baseId) {
    for (const KindBelow& row : kKindsBelow)
        if (baseId < row.below)
            return row.kind;
    // This id must be tested before the next bound, which would otherwise claim it: the other ids
    // from 50004 to 80007 are kind 10.
    if (baseId == kSpecialItem)
        return kSpecialItemKind;
    if (baseId < kBelowToken)
        return kTokenKind;
    // Ids from 80008 to 349999 pass this test too and end as kind 6.
    if (baseId > kLastPlainItem)
        return kAboveKind;
    return kPlainKind;
}

int32_t equipmentSalePrice(int32_t price, int32_t strengthenCosts, float sharePercent) {
    const float worth =
        static_cast<float>(price) + static_cast<float>(strengthenCosts) * sharePercent / kWholePercent;
    // For price 1000, costs 500 and share 50 the worth is 1250, and its twentieth, 62.5, is cut to
    // 62.
    return static_cast<int32_t>(static_cast<double>(worth) * kSaleShare);
}
