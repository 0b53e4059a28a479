#include "Scene/UILayer/Common/ModalFrame.h"

#include "Widget/BaseUILayer.h"
#include "engine/render/Sprite.h"

namespace {

constexpr engine::Size kPageSize{800, 480};
constexpr std::string_view kGroupSet = "group";
constexpr std::string_view kFlourish = "titleLeft.png";

} // namespace

ModalFrame addModalFrame(BaseUILayer& page, const ModalFrameSpec& spec) {
    page.setContentSize(kPageSize);
    page.setLayerLocation(BaseUILayer::LOCATION_CENTER);
    page.setLayerBlackBack();
    page.setTouchShield(spec.touch.page);
    ModalFrame frame;
    frame.group = addPanel(page, kGroupSet, spec.groupSize, spec.groupAt);
    if (!spec.title.empty())
        addFlourishedTitle(page, spec.title, spec.titleAt, spec.flourishes);
    if (spec.closeButton)
        frame.close = addCloseButton(page, spec.closeAt, spec.touch.button);
    return frame;
}

void addFlourishedTitle(engine::Node& parent, std::string_view title, engine::Point titleAt,
                        const std::array<engine::Point, 2>& flourishes) {
    addSprite(parent, title, titleAt);
    addSprite(parent, kFlourish, flourishes[0]);
    addSprite(parent, kFlourish, flourishes[1])->setFlipX(true);
}
