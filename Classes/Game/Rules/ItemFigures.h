#pragma once

#include "Config/ItemInfoManager.h"

#include <array>
#include <cstdint>
#include <optional>

/// What the item pages compute of a piece of equipment: which slot it fits, the five values it adds at
/// a strengthen level, what the next level would give, and how a swap changes a hero's totals.

/// The four equipment slots, in the order of a hero record's worn GUIDs.
enum class HeroEquipType : int32_t { Weapon = 0, Armour = 1, Treasure = 2, Book = 3 };
inline constexpr int kEquipSlots = 4;

/// The slot a piece fits by its item id; none for ids of 5000 and above (or below 0).
std::optional<HeroEquipType> slotOfItem(int32_t itemId);
bool fitsSlot(HeroEquipType slot, int32_t itemId);

/// The five attributes an item may add, in the item table's column order.
enum class ItemAttribute : int { Force = 0, Wit = 1, Armour = 2, See = 3, Troops = 4 };
inline constexpr int kItemAttributes = 5;

/// A value per attribute, indexed by `ItemAttribute`.
struct ItemValues {
    std::array<int32_t, kItemAttributes> values{};

    int32_t& operator[](ItemAttribute attribute) { return values[static_cast<size_t>(attribute)]; }
    int32_t operator[](ItemAttribute attribute) const { return values[static_cast<size_t>(attribute)]; }
    bool operator==(const ItemValues&) const = default;
};

/// The item row's bonus of one attribute (0: the item has none).
int32_t itemBonus(const BaseItemInfo& item, ItemAttribute attribute);
/// What the piece adds of one attribute at a strengthen level (force grows by the cut product, the
/// others by the cut growth times the level; no bonus, nothing).
int32_t itemValue(const BaseItemInfo& item, ItemAttribute attribute, int level);
ItemValues itemValues(const BaseItemInfo& item, int level);

/// One attribute line of the strengthening text: now and after one more level, both by the same rule.
struct StrengthenLine {
    ItemAttribute attribute{};
    int32_t now = 0;
    int32_t next = 0;

    bool operator==(const StrengthenLine&) const = default;
};

/// The attributes the strengthening text shows, in its order (force, armour, wit, see), each only when
/// the item has a bonus there.
std::array<std::optional<StrengthenLine>, 4> strengthenLines(const BaseItemInfo& item, int level);

/// How a hero's five totals change when `chosen` at `chosenLevel` replaces `worn` at `wornLevel` (no worn
/// piece: the chosen piece's values). Whatever the worn piece adds is lost, whether the chosen piece
/// has that attribute or not.
ItemValues equipChange(const BaseItemInfo& chosen, int chosenLevel, const BaseItemInfo* worn, int wornLevel);

/// The money price of paid strengthening: what the success rate lacks of certainty.
int32_t paidStrengthenPrice(int32_t successPercent);
