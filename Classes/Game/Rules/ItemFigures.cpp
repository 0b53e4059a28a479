/*
 * Maps item ids to equipment slots through a range table and turns an item row into the values it
 * adds at a strengthen level. Each value pairs a bonus with its growth, picked by attribute, and
 * goes through itemForce or itemFigure. The value table, the strengthening text and the swap
 * difference are all built on itemValue. Nothing is kept between calls.
 */
#include "Game/Rules/ItemFigures.h"

#include "Game/Rules/HeroFigures.h"

namespace {

// Both ends belong to the range, so 1999 is a weapon and 2000 a treasure.
struct SlotRange {
    int32_t first, last;
    HeroEquipType slot;
};

// Weapons take every id below the first treasure.
constexpr std::array kSlotRanges{
    SlotRange{0, 1999, HeroEquipType::Weapon},
    SlotRange{2000, 2999, HeroEquipType::Treasure},
    SlotRange{3000, 3999, HeroEquipType::Armour},
    SlotRange{4000, 4999, HeroEquipType::Book},
};

// The order of the strengthening text's lines.
constexpr std::array kStrengthenOrder{ItemAttribute::Force, ItemAttribute::Armour, ItemAttribute::Wit,
                                      ItemAttribute::See};

constexpr int32_t kCertainPercent = 100;

float itemGrowth(const BaseItemInfo& item, ItemAttribute attribute) {
    switch (attribute) {
    case ItemAttribute::Force: return item.addForceStep;
    case ItemAttribute::Wit: return item.addWitStep;
    case ItemAttribute::Armour: return item.addArmorStep;
    case ItemAttribute::See: return item.addSeeStep;
    case ItemAttribute::Troops: return item.addSoldierStep;
    }
    return 0;
}

} // namespace

std::optional<HeroEquipType> slotOfItem(int32_t itemId) {
    for (const SlotRange& range : kSlotRanges)
        if (itemId >= range.first && itemId <= range.last)
            return range.slot;
    return std::nullopt;
}

bool fitsSlot(HeroEquipType slot, int32_t itemId) {
    // An id without a slot yields an empty optional, which equals no slot, so it fits nowhere.
    return slotOfItem(itemId) == slot;
}

int32_t itemBonus(const BaseItemInfo& item, ItemAttribute attribute) {
    switch (attribute) {
    case ItemAttribute::Force: return item.addForce;
    case ItemAttribute::Wit: return item.addWit;
    case ItemAttribute::Armour: return item.addArmor;
    case ItemAttribute::See: return item.addSee;
    case ItemAttribute::Troops: return item.addSoldier;
    }
    return 0;
}

int32_t itemValue(const BaseItemInfo& item, ItemAttribute attribute, int level) {
    const int32_t bonus = itemBonus(item, attribute);
    const float growth = itemGrowth(item, attribute);
    // Force is cut after multiplying, the others before: bonus 10, growth 1.5 and level 3 give 14
    // force but 13 armour.
    if (attribute == ItemAttribute::Force)
        return itemForce(bonus, growth, level);
    return itemFigure(bonus, growth, level);
}

ItemValues itemValues(const BaseItemInfo& item, int level) {
    ItemValues values;
    for (int index = 0; index < kItemAttributes; ++index) {
        // The cast relies on the enumerators running from 0 to 4 without a gap.
        const auto attribute = static_cast<ItemAttribute>(index);
        values[attribute] = itemValue(item, attribute, level);
    }
    return values;
}

std::array<std::optional<StrengthenLine>, 4> strengthenLines(const BaseItemInfo& item, int level) {
    std::array<std::optional<StrengthenLine>, 4> lines;
    size_t shown = 0;
    for (const ItemAttribute attribute : kStrengthenOrder) {
        if (itemBonus(item, attribute) == 0)
            continue;
        // Lines are packed to the front: an item with only armour and see fills entries 0 and 1
        // and leaves the last two empty.
        lines[shown++] = StrengthenLine{attribute, itemValue(item, attribute, level),
                                        itemValue(item, attribute, level + 1)};
    }
    return lines;
}

ItemValues equipChange(const BaseItemInfo& chosen, int chosenLevel, const BaseItemInfo* worn, int wornLevel) {
    ItemValues change = itemValues(chosen, chosenLevel);
    if (!worn)
        return change;
    // A chosen force of 14 against a worn force of 20 gives -6.
    const ItemValues lost = itemValues(*worn, wornLevel);
    for (size_t index = 0; index < change.values.size(); ++index)
        change.values[index] -= lost.values[index];
    return change;
}

int32_t paidStrengthenPrice(int32_t successPercent) {
    // A success rate of 85 costs 15, and one of 100 costs nothing.
    return kCertainPercent - successPercent;
}
