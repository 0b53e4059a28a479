/*
 * Builds a progress strip from a fill, a back picture and a glint, and shows progress by cutting
 * the fill's texture rectangle, so the picture is revealed rather than squeezed.
 */
#include "Widget/VoLoading.h"

#include "Widget/ExtViews.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"

#include <algorithm>

namespace {
/// Where the glint stands from the end of the fill.
constexpr engine::Point kGlintOffset{8, 18};
constexpr float kWhole = 1;
constexpr float kPercent = 100;
} // namespace

bool VoLoading::init() {
    auto content = engine::Layer::create();
    content->setContentSize(kStripSize);
    auto filled = engine::Sprite::create("loading.png");
    filled->setAnchor(engine::anchors::kBottomLeft);
    fill = filled.get();
    content->addChild(std::move(filled));
    auto empty = engine::Sprite::create("loadingback.png");
    empty->setAnchor(engine::anchors::kBottomLeft);
    back = empty.get();
    content->addChild(std::move(empty));
    auto shine = engine::Sprite::create("loadinghighlight.png");
    shine->setPosition(kGlintOffset);
    glint = shine.get();
    content->addChild(std::move(shine));

    // The scroll view serves only to clip the strip: touch is off, so the player cannot scroll it.
    auto view = ExtScrollView::create(kStripSize, content);
    view->setPosition(-kStripSize.width / 2, 0);
    view->setDelegate(this);
    view->setTouchEnabled(false);
    view->setClipping(true);
    view->setDirection(engine::ScrollDirection::Vertical);
    addChild(std::move(view));
    // Comes last because it uses the fill, the back and the glint.
    changeValue(0);
    return true;
}

void VoLoading::changeValue(int percent) {
    // Divides as a float, as whole numbers would give 0 for everything below 100.
    const float share = std::min(static_cast<float>(percent) / kPercent, kWhole);
    // Measured on the back picture, because the fill's own rectangle changes with each call. At 50
    // percent a back 600 wide shows 300 of the fill.
    const float reach = share * back->contentSize().width;
    engine::Rect shown = fill->textureRect();
    shown.size.width = reach;
    fill->setTextureRect(shown);
    glint->setPosition(fill->position() + engine::Point{reach, 0} + kGlintOffset);
}
