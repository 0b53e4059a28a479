/*
 * Drives the engine without a person at the screen: it steps frames, feeds in touches, text and
 * the back key, saves pictures and lists what is showing. Nearly everything goes through the
 * shared Director, so a session holds little beyond its canvas and a touch counter. The look walks
 * the running scene's tree and gathers texts and images in drawing order, leaving out hidden,
 * collapsed and off-screen nodes.
 */
#include "drive/Session.h"

#include "engine/input/TextInput.h"
#include "engine/input/Touch.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

#include <cmath>
#include <stdexcept>

namespace drive {
namespace {

using engine::Director;
using engine::Point;

constexpr int kDragSteps = 8;

/// The node's rectangle on the design screen, or a point for a node without size.
engine::Rect worldRect(const engine::Node& node) {
    return node.nodeToWorld().apply(engine::Rect{{}, node.contentSize()});
}

bool onScreen(const engine::Node& node) {
    const engine::Rect shown = Director::shared().visibleRect();
    const engine::Rect rect = worldRect(node);
    // A node without size has no area to overlap with, so its origin is tested as a point instead.
    return rect.size == engine::Size{} ? shown.contains(rect.origin) : shown.overlaps(rect);
}

// Gives null for other kinds of node and for a frame without a name. The pointer refers into the
// frame, so the caller copies the name at once.
const std::string* frameName(const engine::Node& node) {
    const engine::SpriteFrame* frame = nullptr;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node))
        frame = sprite->frame().get();
    else if (const auto* slice = dynamic_cast<const engine::NineSlice*>(&node))
        frame = slice->frame().get();
    return frame && !frame->name.empty() ? &frame->name : nullptr;
}

const std::string* labelText(const engine::Node& node) {
    if (const auto* label = dynamic_cast<const engine::Label*>(&node))
        return &label->string();
    if (const auto* atlas = dynamic_cast<const engine::AtlasLabel*>(&node))
        return &atlas->string();
    return nullptr;
}

/// A node scaled down to nothing (a box waiting to pop up, say) shows nothing, nor do its children.
bool collapsed(const engine::Node& node) {
    const engine::Size own = node.contentSize();
    // A node that has no size of its own may still group visible children, so only a sized node
    // can count as collapsed: 100 by 50 scaled to 0 does, a 0 by 0 group does not.
    if (own.width <= 0 || own.height <= 0)
        return false;
    const engine::Size drawn = worldRect(node).size;
    return drawn.width <= 0 || drawn.height <= 0;
}

void collectOwn(const engine::Node& node, Sight& sight) {
    // Only this node's own entry is dropped when it is off the screen; collect still visits its
    // children, which may lie on it.
    if (onScreen(node)) {
        const Point centre = node.toWorldSpace(node.contentSize().center());
        if (const std::string* text = labelText(node); text && !text->empty()) {
            sight.texts.push_back(*text);
            sight.placedTexts.push_back(
                {*text, static_cast<int>(std::lround(centre.x)), static_cast<int>(std::lround(centre.y))});
        }
        if (const std::string* name = frameName(node)) {
            const engine::Color tint = node.color();
            // All three channels must be below full: (128,128,128) is dimmed, while a red tint of
            // (255,128,128) is not.
            const bool dimmed = tint.r < UINT8_MAX && tint.g < UINT8_MAX && tint.b < UINT8_MAX;
            sight.images.push_back({*name, static_cast<int>(std::lround(centre.x)),
                                    static_cast<int>(std::lround(centre.y)), dimmed});
        }
    }
}

/// In the order the screen is drawn, so that what lies over another comes after it: children below
/// their node's depth first, then the node, then the rest.
void collect(const engine::Node& node, Sight& sight) {
    if (!node.isVisible() || collapsed(node))
        return;
    const std::vector<engine::Node*> ordered = node.childrenAsDrawn();
    auto next = ordered.begin();
    // Relies on the children being sorted by depth. With depths -1, 0 and 2, the first is
    // collected here, then the node, then the other two by the loop below, which goes on from the
    // same iterator.
    for (; next != ordered.end() && (*next)->zOrder() < 0; ++next)
        collect(**next, sight);
    collectOwn(node, sight);
    for (; next != ordered.end(); ++next)
        collect(**next, sight);
}

} // namespace

Session::Session(engine::Size pixels) : Session(engine::Canvas::createSoftware(pixels)) {}

Session::Session(std::unique_ptr<engine::Canvas> canvas) : screen(std::move(canvas)) {
    // Checked before the canvas is used, since the next lines hand it to the shared texture cache
    // and read its size.
    if (!screen)
        throw std::runtime_error("cannot make a canvas of that size");
    engine::TextureCache::shared().useCanvas(screen.get());
    Director::shared().setWindowSize(screen->pixelSize());
}

Session::~Session() = default;

// A count of zero or less steps nothing.
void Session::frames(int count) {
    for (int frame = 0; frame < count; ++frame)
        Director::shared().step(kFrameSeconds);
}

void Session::tap(Point at) {
    Director::shared().touches().tap(at);
}

void Session::drag(Point from, Point to) {
    engine::TouchDispatcher& touches = Director::shared().touches();
    // Each drag takes a new number from the counter, and the touch starts with its positions all
    // at the starting point.
    engine::Touch touch{++nextTouch, from, from, from};
    touches.began(touch);
    for (int step = 1; step <= kDragSteps; ++step) {
        // A frame runs before each move, so the game can react between them. From x 0 to x 80 the
        // touch moves 10 per step and reaches the end on the eighth; the release follows with no
        // frame in between.
        frames(1);
        // Must come before the new location is set, or both would be equal and the move would show
        // no distance.
        touch.previousLocation = touch.location;
        touch.location = from + (to - from) * (static_cast<float>(step) / kDragSteps);
        touches.moved(touch);
    }
    touches.ended(touch);
}

bool Session::type(std::string_view text) {
    engine::TextInput& input = Director::shared().textInput();
    // Without an active field nothing is inserted, and the false result becomes the driver's
    // error.
    if (!input.isActive())
        return false;
    input.insert(text);
    return true;
}

void Session::back() {
    Director::shared().keypad().back();
}

void Session::draw() {
    Director::shared().draw(*screen);
}

bool Session::shot(const std::filesystem::path& file) {
    // Draws first so that the file shows the present state, even if nothing was drawn since the
    // last command. No frame is stepped.
    draw();
    return screen->savePng(file);
}

// Reads the scene tree, not pixels, so no drawing is needed beforehand. Without a running scene
// the result is empty.
Sight Session::look() const {
    Sight sight;
    if (const engine::Scene* scene = Director::shared().runningScene())
        collect(*scene, sight);
    return sight;
}

} // namespace drive
