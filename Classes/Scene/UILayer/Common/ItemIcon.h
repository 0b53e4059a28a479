#pragma once

// An item as the pages show it: its place (a picture or a button), its quality frame, its icon and, once
// strengthened, the badge with its level; and the goods card of a shop.

#include "Config/ItemInfoManager.h"
#include "Widget/UIBuilders.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Sprite;
} // namespace engine
class VoLabelTTF;

/// The empty place an icon sits on.
inline constexpr std::string_view kIconPlaceFrame = "listEquitIcon.png";

/// The quality frame of a quality 1-5; empty for any other.
std::string_view qualityFrame(int32_t quality);
/// The quality frame at the centre of `on`; null when the quality has none.
engine::Sprite* addQualityFrame(engine::Node& on, int32_t quality, int z = 0);
std::string itemIconFrame(const BaseItemInfo& item);

/// Where the strengthening badge sits on an icon: centred on its upper left corner, or just inside it.
enum class BadgePlace { OnCorner, InsideCorner };
struct LevelBadge {
    engine::Sprite* badge = nullptr;
    VoLabelTTF* level = nullptr;
};
/// The badge and the level on `icon`; nothing at level 0.
LevelBadge addLevelBadge(engine::Node& icon, int level, BadgePlace place = BadgePlace::OnCorner, int z = 0,
                         int labelTag = engine::kNoTag);

struct ItemIconLayout {
    engine::Point at;
    /// The place under the icon; none when empty (the icon alone).
    std::string_view place = kIconPlaceFrame;
    /// The place is a button when it has an action.
    std::function<void()> onTap;
    int priority = kPageTouch.button;
    int placeTag = engine::kNoTag;
    int iconTag = engine::kNoTag;
    BadgePlace badge = BadgePlace::OnCorner;
    int z = 0;
};
struct ItemIcon {
    /// The place: a sprite, or a button when tapped.
    engine::Node* place = nullptr;
    engine::Sprite* icon = nullptr;
    LevelBadge badge;
};
/// The place with the quality frame on it, then the icon over the place at the same point.
ItemIcon addItemIcon(engine::Node& parent, const BaseItemInfo& item, int level, const ItemIconLayout& layout);

/// A shop's card: its back, and over it a content node with the price icon, the name, the price and the
/// item's icon on its place. The positions are in the content node, which is the card's size.
struct GoodsCardLayout {
    engine::Point at;
    std::string_view back = "cardBack_1.png";
    std::string_view priceIcon = "goldbag.png";
    engine::Point priceIconAt{40, 30};
    engine::Point nameAt{94, 190};
    float nameSize = FONT_SIZE_28;
    engine::Point priceAt{108, 30};
    float priceSize = FONT_SIZE_18;
    engine::Point placeAt{94, 128};
    engine::Point iconAt{94, 132};
    int contentZ = 5;
};
struct GoodsCard {
    engine::Sprite* back = nullptr;
    engine::Node* content = nullptr;
    engine::Sprite* icon = nullptr;
};
GoodsCard addGoodsCard(engine::Node& parent, const BaseItemInfo& item, std::string_view priceText,
                       const GoodsCardLayout& layout);
