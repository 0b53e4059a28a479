#pragma once

#include "Game/Player/PlayerHero.h"
#include "Game/Player/PlayerItem.h"

#include <cstdint>
#include <optional>
#include <string>

/// How the player page's two slot lists count: the bag of the items tab and the heroes of the hero
/// manager tab, each two slots to a column.

/// The bag: the pieces no hero wears, then the item bag, then empty slots up to the bag's capacity.
class BagSlots {
public:
    struct Slot {
        const protocol::Msg_PlayerItemInfo* record = nullptr; // null: an empty slot, or a record gone
        protocol::ItemPacketType bag = protocol::ItemPacketType::Items;
        bool isEquipment() const { return bag == protocol::ItemPacketType::Equipment; }
    };

    explicit BagSlots(const PlayerItem& items) : items(items) {}

    int unworn() const { return items.getUnEquitItemNum(); }
    int inBag() const { return items.getItemListNum(protocol::ItemPacketType::Items); }
    int filled() const { return unworn() + inBag(); }
    /// The filled slots, raised to the capacity.
    int slots() const;
    int columns() const;
    /// Slot `slot`: a piece when below `unworn()`, an item below `filled()`, else empty.
    Slot at(int slot) const;
    /// The slot that holds this record now; -1 when the bag no longer holds it.
    int slotOf(protocol::ItemPacketType bag, int64_t guid) const;

private:
    const PlayerItem& items;
};

/// The heroes: those in service in id order, then those in reserve; at least six columns.
class HeroRoster {
public:
    struct Member {
        int32_t heroId = 0;
        bool inService = false;
        uint8_t level = 0; // of a hero in reserve
    };

    explicit HeroRoster(const PlayerHero& heroes) : heroes(heroes) {}

    int inService() const { return heroes.getHeroListNum(); }
    int inReserve() const { return heroes.getLaidoHeroListNum(); }
    int total() const { return inService() + inReserve(); }
    int columns() const;
    std::optional<Member> at(int slot) const;
    /// Level, force, armour, wit, see and troops: a hero in service as the player state computes them, a
    /// hero in reserve grown from the hero table to its level. None without a table row.
    std::optional<HeroProperty> figures(const Member& member) const;

private:
    const PlayerHero& heroes;
};

/// Slots are shown two to a column.
inline constexpr int kSlotsPerColumn = 2;
/// The hero manager shows at least this many columns, however few heroes there are.
inline constexpr int kLeastRosterColumns = 6;

/// The lines of the items tab's detail: name and description, and for a piece the attributes it adds.
std::string itemDetailText(const protocol::Msg_PlayerItemInfo& record, bool isEquipment);

/// The share of the level's experience the player tab's slider shows: nothing while the level gives no
/// total, never more than the whole bar.
float expShare(int32_t exp, int32_t levelExp);
