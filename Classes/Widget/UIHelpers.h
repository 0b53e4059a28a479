#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Ref.h"

#include <optional>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Action;
class Node;
class Sprite;
struct Size;
} // namespace engine

/// The crops of a full portrait picture.
enum ICONTYPE : int32_t {
    ICON_LARGE = 0,
    ICON_TAVERN = 1,
    ICON_SMALL = 2,
};

/// A board coordinate at the board's zoom.
float scaleMapNumber(float x);
/// True `percent` times in a hundred: never for 0 or less, always for 100 or more.
bool randomTrad(int percent);
/// Crops a sprite freshly made from a full portrait frame; other types leave it as it is.
void SetSpriteRect(engine::Sprite& sprite, ICONTYPE type);
/// The frame animation of "name_1.png" to "name_<count>.png", skipping the frames the pack lacks.
engine::Ref<engine::Action> createFrameAction(std::string_view name, int count, float delay,
                                              bool restoreOriginalFrame);
/// The scale of the scenes' background pictures: always 1.
float GetScaleForContent(const engine::Size& size);
/// The pieces between the "|" separators; the empty text is one empty piece.
std::vector<std::string> GetStringVector(std::string_view text);
/// The texts are UTF-8 already: changes nothing and answers 0.
int GBKToUTF8(std::string& text, const char* from, const char* to);
/// Where a touch falls in the node's own space, or nothing while the node or one of its ancestors is scaled
/// to nothing (some effects do that): such a node takes no touch.
std::optional<engine::Point> touchInNode(const engine::Node& node, engine::Point world);
