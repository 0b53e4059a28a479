/*
 * Gathers independent helpers for odds, portrait crops, frame animations, text splitting and touch
 * positions. They keep no state of their own: the board zoom is read from the UI manager's hooks
 * at each call, and the odds come from the engine's shared generator.
 */
#include "Widget/UIHelpers.h"

#include "Widget/UIHooks.h"
#include "Widget/UIManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

#include <fmt/format.h>

namespace {

constexpr double kPercent = 100.0;
constexpr double kDrawRange = 0x1p-31;
constexpr char kSeparator = '|';

struct Crop {
    float x, y, width, height;
};
constexpr Crop kLargeCrop{38, 48, 122, 122};
constexpr Crop kTavernCrop{5, 0, 110, 115};
constexpr Crop kSmallCrop{32, 45, 66, 74};

} // namespace

float scaleMapNumber(float x) {
    return x * UIManager::Instance()->hooks().boardZoom;
}

bool randomTrad(int percent) {
    // The factor scales a draw below 2^31 to a roll from 0 to 99. A draw of 2^30 gives 50, which
    // passes for 51 percent and fails for 50.
    const auto roll = static_cast<int>(static_cast<double>(engine::chance().next()) * kPercent * kDrawRange);
    return roll < percent;
}

void SetSpriteRect(engine::Sprite& sprite, ICONTYPE type) {
    Crop crop{};
    switch (type) {
    case ICON_LARGE: crop = kLargeCrop; break;
    case ICON_TAVERN: crop = kTavernCrop; break;
    case ICON_SMALL: crop = kSmallCrop; break;
    default: return;
    }
    // The crop is added to the current origin, so it works wherever the frame lies in its texture,
    // but a second call would shift it again: for the small crop (100, 200) becomes (132, 245),
    // then (164, 290).
    const engine::Point origin = sprite.textureRect().origin;
    sprite.setTextureRect({{origin.x + crop.x, origin.y + crop.y}, {crop.width, crop.height}});
}

engine::Ref<engine::Action> createFrameAction(std::string_view name, int count, float delay,
                                              bool restoreOriginalFrame) {
    std::vector<engine::Ref<engine::SpriteFrame>> frames;
    for (int number = 1; number <= count; ++number)
        if (auto frame = engine::SpriteFrames::shared().frame(fmt::format("{}_{}.png", name, number)))
            frames.push_back(std::move(frame));
    return engine::animate(engine::Animation::create(std::move(frames), delay, 1, restoreOriginalFrame));
}

float GetScaleForContent(const engine::Size&) {
    return 1;
}

std::vector<std::string> GetStringVector(std::string_view text) {
    std::vector<std::string> pieces;
    for (;;) {
        // "a||b" gives "a", "" and "b", and a closing separator gives a last empty piece.
        const size_t separator = text.find(kSeparator);
        if (separator == std::string_view::npos) {
            pieces.emplace_back(text);
            return pieces;
        }
        pieces.emplace_back(text.substr(0, separator));
        text.remove_prefix(separator + 1);
    }
}

int GBKToUTF8(std::string&, const char*, const char*) {
    return 0;
}

std::optional<engine::Point> touchInNode(const engine::Node& node, engine::Point world) {
    const engine::Affine toWorld = node.nodeToWorld();
    // A zero determinant has no inverse, so this test must come before the conversion.
    if (toWorld.determinant() == 0)
        return std::nullopt;
    return toWorld.inverse().apply(world);
}
