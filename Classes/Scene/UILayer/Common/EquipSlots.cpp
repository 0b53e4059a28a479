/*
 * Finds what a hero wears or could wear in the player's equipment bag, and draws slots and
 * property lines. A hero record holds only GUIDs, so wornPiece looks up the bag record and then
 * its table row. addEquipSlots asks it about each slot and draws an icon only where both were
 * found. equipCandidates answers with GUIDs instead, and addPropertyLines only draws the figures
 * it is given.
 */
#include "Scene/UILayer/Common/EquipSlots.h"

#include "Game/Player/Player.h"
#include "Widget/VoLabelTTF.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

using protocol::ItemPacketType;

std::optional<WornItem> wornPiece(const protocol::Msg_PlayerHeroInfo& hero, HeroEquipType slot) {
    // The slot's number is the index into the hero's equipment, so the enum values must stay
    // within that array.
    const int64_t guid = hero.equipment[static_cast<size_t>(slot)];
    if (guid <= 0)
        return std::nullopt;
    const auto* piece =
        Player::Instance()->getPlayerItemList()->FindItemByGuid(ItemPacketType::Equipment, guid);
    const BaseItemInfo* row = piece ? ItemInfoManager::Instance()->FindItemInfo(piece->baseId) : nullptr;
    if (!row)
        return std::nullopt;
    return WornItem{piece, row};
}

EquipCandidates equipCandidates(int32_t heroId, HeroEquipType slot) {
    EquipCandidates candidates;
    Player& player = *Player::Instance();
    const auto* hero = player.getPlayerHeroList()->FindHeroInfo(heroId);
    if (!hero)
        return candidates;
    const PlayerItem& items = *player.getPlayerItemList();
    const int64_t worn = hero->equipment[static_cast<size_t>(slot)];
    // A result of 0 or more counts as found. wornFirst then tells the caller that the first GUID
    // is the worn piece; without it the first GUID is an unworn one.
    if (items.FindItemReturnInt(ItemPacketType::Equipment, worn) >= 0) {
        candidates.guids.push_back(worn);
        candidates.wornFirst = true;
    }
    // These are positions in the bag, good only for this walk, so the piece's GUID is what gets
    // stored.
    for (const int position : items.getUnEquitItem()) {
        const auto* piece = items.FindItemForIndex(ItemPacketType::Equipment, position);
        const BaseItemInfo* row = piece ? ItemInfoManager::Instance()->FindItemInfo(piece->baseId) : nullptr;
        if (!row)
            break;
        if (fitsSlot(slot, row->id))
            candidates.guids.push_back(piece->guid);
    }
    return candidates;
}

EquipSlots addEquipSlots(engine::Node& container, const protocol::Msg_PlayerHeroInfo* hero,
                         const EquipSlotsLayout& layout) {
    EquipSlots made;
    for (int slot = 0; slot < kEquipSlots; ++slot) {
        const auto index = static_cast<size_t>(slot);
        const engine::Point at = layout.at[index];
        engine::Node* place = nullptr;
        // The action is copied into the callback together with the slot number, because `layout`
        // is only a reference and may be gone when the button is tapped.
        if (layout.onSlot)
            place = addButton(
                container, kSlotFrames[index], at, [onSlot = layout.onSlot, slot] { onSlot(slot); },
                layout.priority);
        else
            place = addSprite(container, kSlotFrames[index], at);
        // Tags run on from the base: base 100 gives slot 2 the tag 102. kNoTag is left out, since
        // adding a slot number to it would make a different tag.
        if (layout.slotTagBase != engine::kNoTag)
            place->setTag(layout.slotTagBase + slot);
        made.slots[index] = place;
        const auto worn = hero ? wornPiece(*hero, static_cast<HeroEquipType>(slot)) : std::nullopt;
        if (!worn)
            continue;
        addQualityFrame(*place, worn->row->quality);
        engine::Node* icon = nullptr;
        // The icon is a child of the container at the slot's own point, not of the slot's node, so
        // iconZ orders it among the container's children.
        if (layout.onIcon)
            icon = addButton(
                container, itemIconFrame(*worn->row), at, [onIcon = layout.onIcon, slot] { onIcon(slot); },
                layout.priority, layout.iconZ);
        else
            icon = addSprite(container, itemIconFrame(*worn->row), at, layout.iconZ);
        if (layout.iconTagBase != engine::kNoTag)
            icon->setTag(layout.iconTagBase + slot);
        addLevelBadge(*icon, worn->piece->level);
        made.icons[index] = icon;
    }
    return made;
}

void addPropertyLines(engine::Node& parent, std::span<const PropertyLine> lines,
                      const PropertyLineLook& look) {
    for (const PropertyLine& line : lines) {
        addSprite(parent, line.label, line.labelAt);
        // With the default drop of 1, a valueAt of (200, 50) puts both the plate and the figure at
        // (200, 49).
        const engine::Point valueAt{line.valueAt.x, line.valueAt.y - look.drop};
        addSprite(parent, look.plate, valueAt)->setScale(look.plateScale.x, look.plateScale.y);
        addLabel(parent, fmt::format("{}", line.value), valueAt, look.fontSize, engine::kWhite, 1);
    }
}
