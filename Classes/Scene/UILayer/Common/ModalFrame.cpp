/*
 * Sets up a page as a modal layer and adds the group panel, the title and the close button as the
 * layout asks. The page itself owns no geometry here: every position comes from the layout.
 */
#include "Scene/UILayer/Common/ModalFrame.h"

#include "Game/Rules/DesignSize.h"
#include "Widget/BaseUILayer.h"
#include "engine/render/Sprite.h"

namespace {

constexpr std::string_view kGroupSet = "group";
constexpr std::string_view kFlourish = "titleLeft.png";

} // namespace

ModalFrame addModalFrame(BaseUILayer& page, const ModalFrameLayout& layout) {
    page.setContentSize(kDesignPage);
    page.setLayerLocation(BaseUILayer::LOCATION_CENTER);
    page.setLayerBlackBack();
    page.setTouchShield(layout.touch.page);
    ModalFrame frame;
    frame.group = addPanel(page, kGroupSet, layout.groupSize, layout.groupAt);
    if (!layout.title.empty())
        addFlourishedTitle(page, layout.title, layout.titleAt, layout.flourishes);
    // When the layout wants no close button, frame.close stays null and the page has to add its
    // own.
    if (layout.closeButton)
        frame.close = addCloseButton(page, layout.closeAt, layout.touch.button);
    return frame;
}

void addFlourishedTitle(engine::Node& parent, std::string_view title, engine::Point titleAt,
                        const std::array<engine::Point, 2>& flourishes) {
    addSprite(parent, title, titleAt);
    addSprite(parent, kFlourish, flourishes[0]);
    // One picture serves both sides; the right one is flipped.
    addSprite(parent, kFlourish, flourishes[1])->setFlipX(true);
}
