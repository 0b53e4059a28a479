#pragma once

// A hero's four equipment slots as the hero pages show them, placed by the page's geometry: each slot's
// picture (or button), the worn piece's quality frame on it and the piece's icon over it, with the
// strengthening badge; and the property lines beside them: a label picture and a figure on its plate.

#include "Config/ItemInfoManager.h"
#include "Game/Rules/ItemFigures.h"
#include "Net/Protocol/Hero.h"
#include "Net/Protocol/Item.h"
#include "Scene/UILayer/Common/FigureLabels.h"
#include "Scene/UILayer/Common/ItemIcon.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// The slot pictures, in slot order: weapon, armour, treasure, book.
inline constexpr std::array<std::string_view, kEquipSlots> kSlotFrames{"btnWuQi.png", "btnKuiJia.png",
                                                                       "btnFaBao.png", "btnShuJi.png"};

/// The piece a hero wears in a slot, with its table row.
struct WornItem {
    const protocol::Msg_PlayerItemInfo* piece = nullptr;
    const BaseItemInfo* row = nullptr;
};
/// The piece in the equipment bag whose GUID the hero holds for the slot (a GUID above 0), with its row;
/// none when the bag or the table lacks it.
std::optional<WornItem> wornPiece(const protocol::Msg_PlayerHeroInfo& hero, HeroEquipType slot);

/// What a hero could wear in a slot: the piece it wears there (when the bag holds it), then the unworn
/// pieces of the equipment bag that fit the slot, in bag order. A piece or table row that cannot be found
/// ends the walk. By GUID, which a bag push does not shift.
struct EquipCandidates {
    std::vector<int64_t> guids;
    bool wornFirst = false;
};
EquipCandidates equipCandidates(int32_t heroId, HeroEquipType slot);

struct EquipSlotsLayout {
    std::array<engine::Point, kEquipSlots> at{};
    /// Slots that are buttons get this action; pictures otherwise.
    std::function<void(int slot)> onSlot;
    int slotTagBase = engine::kNoTag;
    /// Icons that are buttons get this action; pictures otherwise.
    std::function<void(int slot)> onIcon;
    int iconTagBase = engine::kNoTag;
    int iconZ = 0;
    int priority = kPageTouch.button;
};
struct EquipSlots {
    std::array<engine::Node*, kEquipSlots> slots{};
    /// Null for an empty slot.
    std::array<engine::Node*, kEquipSlots> icons{};
};
/// The slots into `container`, with the pieces the hero wears; no hero: the bare slots.
EquipSlots addEquipSlots(engine::Node& container, const protocol::Msg_PlayerHeroInfo* hero,
                         const EquipSlotsLayout& layout);

/// One property line: its label picture and its figure on a plate behind it.
struct PropertyLine {
    std::string_view label;
    int32_t value = 0;
    engine::Point labelAt;
    engine::Point valueAt;
};
struct PropertyLineLook {
    std::string_view plate = "textBack.png";
    engine::Point plateScale{0.95f, 0.9f};
    float fontSize = FONT_SIZE_18;
    /// The figure stands this much lower than its point.
    float drop = 1;
};
void addPropertyLines(engine::Node& parent, std::span<const PropertyLine> lines,
                      const PropertyLineLook& look = {});
