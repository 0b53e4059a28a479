#pragma once

// A hero as the pages show it: its portrait and its name plate (the plate of its colour grade holding its
// name), placed by the page's own geometry.

#include "Config/HeroInfoManager.h"
#include "Widget/UIHelpers.h"
#include "Widget/UIType.h"
#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Node;
class Sprite;
} // namespace engine
class VoLabelTTF;

/// The frame of a hero's picture.
std::string portraitFrame(const BaseHeroInfo& hero);
/// The frames of a colour grade: the name plate and the renown icon.
std::string namePlateFrame(int32_t grade);
std::string renownIconFrame(int32_t grade);

struct NamePlate {
    engine::Sprite* plate = nullptr;
    VoLabelTTF* name = nullptr;
};
/// The name plate of `grade` with `name` centred in it, placed by the point of the plate that `anchor`
/// names (the centre by default).
NamePlate addNamePlate(engine::Node& parent, int32_t grade, std::string_view name, engine::Point at,
                       engine::Point anchor = engine::anchors::kCenter, float fontSize = FONT_SIZE_28,
                       int z = 0);

struct HeroFaceLayout {
    engine::Point portraitAt;
    /// The portrait cut to one of the crops; the whole picture when none.
    std::optional<ICONTYPE> crop;
    bool mirrored = false;
    /// Where the plate's anchor point stands; no plate when none.
    std::optional<engine::Point> plateAt;
    engine::Point plateAnchor = engine::anchors::kCenter;
    int z = 0;
};
struct HeroFace {
    engine::Sprite* portrait = nullptr;
    NamePlate plate;
};
/// The portrait, then the plate over it.
HeroFace addHeroFace(engine::Node& parent, const BaseHeroInfo& hero, const HeroFaceLayout& layout);
/// Shows another hero in a face made before: the portrait (cut as it was) and the name.
void showHero(HeroFace& face, const BaseHeroInfo& hero, std::optional<ICONTYPE> crop);
