/*
 * Turns the player's item and hero lists into numbered slots and builds the item text and
 * experience share shown beside them. Both lists join two sources end to end: a slot number below
 * the first source's count indexes that source, and a higher one is reduced by that count to index
 * the second. Nothing is cached, so a slot number holds only until the underlying lists change;
 * slotOf finds a record's slot again by bag and guid.
 */
#include "Scene/UILayer/SysUILayer/PlayerPageSlots.h"

#include "Config/HeroInfoManager.h"
#include "Config/ItemInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/Rules/HeroFigures.h"

#include <algorithm>
#include <array>
#include <vector>

using protocol::ItemPacketType;

namespace {

// Rounds up, so an odd last slot still gets a column: 5 slots give (5 + 1) / 2 = 3 columns.
int columnsFor(int slots) {
    return (slots + kSlotsPerColumn - 1) / kSlotsPerColumn;
}

/// At most this many attribute lines fit under a piece's description.
constexpr size_t kDetailLines = 2;

struct AttributeLine {
    std::string_view caption;
    int32_t bonus;
    int32_t value;
};

} // namespace

// The larger of the two counts wins, so records beyond the equipment capacity still get a slot.
int BagSlots::slots() const {
    return std::max<int>(filled(), items.getItemPacketSum(ItemPacketType::Equipment));
}

int BagSlots::columns() const {
    return columnsFor(slots());
}

// With 3 unworn pieces and 4 bag items, slot 2 is the last piece, slot 5 is item 2 and slot 7 is
// empty.
BagSlots::Slot BagSlots::at(int slot) const {
    if (slot < 0 || slot >= filled())
        return {};
    if (slot < unworn()) {
        // The unworn list holds positions in the equipment packet, not records, hence the second
        // lookup.
        const int position = items.getUnEquitItem()[static_cast<size_t>(slot)];
        return {items.FindItemForIndex(ItemPacketType::Equipment, position), ItemPacketType::Equipment};
    }
    return {items.FindItemForIndex(ItemPacketType::Items, slot - unworn()), ItemPacketType::Items};
}

int BagSlots::slotOf(ItemPacketType bag, int64_t guid) const {
    for (int slot = 0; slot < filled(); ++slot) {
        // Searching through at() keeps this in step with the slot order used for display.
        const Slot shown = at(slot);
        if (shown.record && shown.bag == bag && shown.record->guid == guid)
            return slot;
    }
    return -1;
}

int HeroRoster::columns() const {
    return std::max(kLeastRosterColumns, columnsFor(total()));
}

std::optional<HeroRoster::Member> HeroRoster::at(int slot) const {
    if (slot < 0)
        return std::nullopt;
    if (slot < inService()) {
        const protocol::Msg_PlayerHeroInfo* hero = heroes.FindHeroInfoForIndex(slot);
        return hero ? std::optional<Member>({hero->heroId, true, hero->level}) : std::nullopt;
    }
    if (slot < total()) {
        const protocol::Msg_PlayerLaidoffHeroInfo* hero =
            heroes.FindLaidoffHeroInfoForIndex(slot - inService());
        return hero ? std::optional<Member>({hero->heroId, false, hero->level}) : std::nullopt;
    }
    return std::nullopt;
}

// Reserve heroes are computed from the table row here, while those in service are left wholly to
// the player state.
std::optional<HeroProperty> HeroRoster::figures(const Member& member) const {
    if (member.inService)
        return heroes.GetHeroProperty(member.heroId);
    const BaseHeroInfo* row = HeroInfoManager::Instance()->FindHeroInfo(member.heroId);
    if (!row)
        return std::nullopt;
    const int level = member.level;
    HeroProperty grown;
    grown.level = level;
    grown.force = grownFigure(row->force, row->forceGrowth, level);
    grown.wit = grownFigure(row->wit, row->witGrowth, level);
    grown.armor = grownFigure(row->armor, row->armorGrowth, level);
    grown.insight = grownFigure(row->see, row->seeGrowth, level);
    grown.soldiers = grownFigure(row->soldier, row->soldierGrowth, level);
    return grown;
}

std::string itemDetailText(const protocol::Msg_PlayerItemInfo& record, bool isEquipment) {
    const BaseItemInfo* row = ItemInfoManager::Instance()->FindItemInfo(record.baseId);
    if (!row)
        return {};
    if (!isEquipment)
        return formatText("%s\n%s", row->name, row->text);
    const HeroFigures adds = itemFigures(*row, record.level);
    const std::array attributes{
        AttributeLine{"wuli", row->addForce, adds.force},
        AttributeLine{"fangyu", row->addArmor, adds.armor},
        AttributeLine{"zhili", row->addWit, adds.wit},
        AttributeLine{"shipo", row->addSee, adds.insight},
    };
    std::vector<std::string> lines;
    // The table's base bonus decides whether a line appears, but the number printed is the figure
    // at the record's level. Array order sets priority: a piece with force, wit and see shows only
    // the first two.
    for (const AttributeLine& attribute : attributes)
        if (attribute.bonus != 0 && lines.size() < kDetailLines)
            lines.push_back(formatText("%s %d", uiText(attribute.caption), attribute.value));
    if (lines.size() == kDetailLines)
        return formatText("%s\n%s\n%s         %s ", row->name, row->text, lines[0], lines[1]);
    // With no attribute the text still ends in a line break and an empty third line.
    return formatText("%s\n%s\n%s", row->name, row->text, lines.empty() ? std::string() : lines[0]);
}

// A level total of zero or less returns before the division. 50 of 200 gives 0.25, and negative
// experience is clamped to 0.
float expShare(int32_t exp, int32_t levelExp) {
    if (levelExp <= 0)
        return 0;
    return std::clamp(static_cast<float>(exp) / static_cast<float>(levelExp), 0.0f, 1.0f);
}
