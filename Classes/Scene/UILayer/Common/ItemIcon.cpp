/*
 * Draws an item from its table row in layers: the place, the quality frame, the icon and the level
 * badge. addItemIcon puts these together from the smaller helpers, which pages can also call
 * alone. addGoodsCard builds a shop card on a content node of its own and uses neither the quality
 * frame nor the badge.
 */
#include "Scene/UILayer/Common/ItemIcon.h"

#include "Widget/VoLabelTTF.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <array>

namespace {

constexpr std::array<std::string_view, 5> kQualityFrames{"pinzhi_bai.png", "pinzhi_lv.png", "pinzhi_lan.png",
                                                         "pinzhi_huang.png", "pinzhi_cheng.png"};
constexpr int32_t kFirstQuality = 1;
constexpr std::string_view kBadgeFrame = "queuebackSpr.png";
constexpr float kBadgeFontSize = 22;

} // namespace

std::string_view qualityFrame(int32_t quality) {
    // Qualities 1 to 5 become indices 0 to 4; 0 gives -1 and 6 gives 5, and both are turned away
    // with an empty name.
    const int32_t index = quality - kFirstQuality;
    if (index < 0 || index >= static_cast<int32_t>(kQualityFrames.size()))
        return {};
    return kQualityFrames[static_cast<size_t>(index)];
}

engine::Sprite* addQualityFrame(engine::Node& on, int32_t quality, int z) {
    const std::string_view frame = qualityFrame(quality);
    if (frame.empty())
        return nullptr;
    return addSprite(on, frame, on.contentSize().center(), z);
}

std::string itemIconFrame(const BaseItemInfo& item) {
    return fmt::format("{}.png", item.icon);
}

LevelBadge addLevelBadge(engine::Node& icon, int level, BadgePlace place, int z, int labelTag) {
    // Both pointers of the result are null then, so callers must check before using them.
    if (level <= 0)
        return {};
    LevelBadge made;
    made.badge = addSprite(icon, kBadgeFrame, {}, z);
    engine::Point at{0, icon.contentSize().height};
    // A badge of 30 by 20 on an icon 80 high is centred at (15, 70), so its edges meet the icon's
    // left and top edges.
    if (place == BadgePlace::InsideCorner) {
        const engine::Size badge = made.badge->contentSize();
        at = {badge.width / 2, icon.contentSize().height - badge.height / 2};
    }
    made.badge->setPosition(at);
    // The figure is the icon's child, beside the badge, so labelTag has to be looked up on the
    // icon.
    made.level = addLabel(icon, fmt::format("{}", level), at, kBadgeFontSize, engine::kWhite, z);
    made.level->setTag(labelTag);
    return made;
}

ItemIcon addItemIcon(engine::Node& parent, const BaseItemInfo& item, int level,
                     const ItemIconLayout& layout) {
    ItemIcon made;
    if (!layout.place.empty()) {
        if (layout.onTap)
            made.place = addButton(parent, layout.place, layout.at, layout.onTap, layout.priority, layout.z);
        else
            made.place = addSprite(parent, layout.place, layout.at, layout.z);
        // The tag and the quality frame belong to the place, so an icon without a place has
        // neither.
        made.place->setTag(layout.placeTag);
        addQualityFrame(*made.place, item.quality);
    }
    // The icon is the place's sibling, not its child: hiding or moving the place alone leaves the
    // icon where it is.
    made.icon = addSprite(parent, itemIconFrame(item), layout.at, layout.z);
    made.icon->setTag(layout.iconTag);
    made.badge = addLevelBadge(*made.icon, level, layout.badge);
    return made;
}

GoodsCard addGoodsCard(engine::Node& parent, const BaseItemInfo& item, std::string_view priceText,
                       const GoodsCardLayout& layout) {
    GoodsCard card;
    card.back = addSprite(parent, layout.back, layout.at);
    auto content = engine::Node::create();
    content->setContentSize(card.back->contentSize());
    content->setAnchor(engine::anchors::kCenter);
    content->setPosition(layout.at);
    // The plain pointer must be taken before std::move hands the node over to the parent.
    card.content = content.get();
    parent.addChild(std::move(content), layout.contentZ);
    addSprite(*card.content, layout.priceIcon, layout.priceIconAt);
    addLabel(*card.content, item.name, layout.nameAt, layout.nameSize);
    addLabel(*card.content, priceText, layout.priceAt, layout.priceSize);
    addSprite(*card.content, kIconPlaceFrame, layout.placeAt);
    card.icon = addSprite(*card.content, itemIconFrame(item), layout.iconAt);
    return card;
}
