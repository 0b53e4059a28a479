/*
 * Builds a page holding one wooden panel and a close button, and puts announcement text into that
 * panel on demand. init tags the panel and setGongGao finds it again by that tag, so the text can
 * only be set after init has run. A new text replaces the label of the one before, and closing
 * removes the whole page by its UITYPE.
 */
#include "Scene/UILayer/OtherLayer/UIGongGaoLayer.h"

#include "Widget/UIBuilders.h"
#include "Widget/UISlots.h"
#include "Widget/VoSpriteCompose.h"

namespace {

constexpr engine::Size kPanelSize{662, 344};
constexpr engine::Point kPanelAt{396, 224};
constexpr engine::Size kTextBox{630, 300};
constexpr float kTextSize = 24;
/// The text hangs from the inner corner of the panel's left edge.
constexpr int kLeftEdgePiece = VoSpriteCompose::kFirstPieceTag + 2;

} // namespace

bool UIGongGaoLayer::init() {
    if (!BaseUILayer::init())
        return false;
    addPageFrame(*this, {.title = "gonggao.png", .closeButton = false});
    addPanel(*this, "wood", kPanelSize, kPanelAt)->setTag(kTextPanelTag);
    addButton(*this, "btnclose.png", kCloseButtonAt, [this] { touchCloseAction(); });
    return true;
}

void UIGongGaoLayer::setGongGao(std::string_view text) {
    engine::Node* panel = childByTag(kTextPanelTag);
    if (!panel)
        return;
    panel->removeChildByTag(kTextTag);
    const engine::Node* edge = panel->childByTag(kLeftEdgePiece);
    // The label starts at the top of the edge piece, cut to a whole number: a piece at y 172, 21
    // high and scaled 15 times gives 172 + 157.5 = 329.5, so 329. Without that piece the panel's
    // own upper left corner is used.
    const engine::Point corner =
        edge ? engine::Point{edge->position().x,
                             static_cast<float>(static_cast<int>(
                                 edge->position().y + edge->contentSize().height / 2 * edge->scaleY()))}
             : engine::Point{0, panel->contentSize().height};
    VoLabelTTF* label =
        addTextBox(*panel, text, corner, kTextBox, kTextSize, engine::HAlign::Left, engine::VAlign::Top);
    label->setAnchor(engine::anchors::kTopLeft);
    label->setTag(kTextTag);
}

void UIGongGaoLayer::touchCloseAction() {
    ui::removeUI(UITYPE_GONGGAO);
}
