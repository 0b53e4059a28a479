/*
 * Builds a hero's portrait and name plate from frame names made out of its table row. addHeroFace
 * creates the nodes and returns pointers to them. showHero takes those pointers and changes the
 * same nodes in place.
 */
#include "Scene/UILayer/Common/HeroFace.h"

#include "Widget/UIBuilders.h"
#include "Widget/VoLabelTTF.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

std::string portraitFrame(const BaseHeroInfo& hero) {
    return fmt::format("{}.png", hero.image);
}

std::string namePlateFrame(int32_t grade) {
    // Grade 3 gives "nameback3.png".
    return fmt::format("nameback{}.png", grade);
}

std::string renownIconFrame(int32_t grade) {
    return fmt::format("weiwangicon{}.png", grade);
}

NamePlate addNamePlate(engine::Node& parent, int32_t grade, std::string_view name, engine::Point at,
                       engine::Point anchor, float fontSize, int z) {
    NamePlate made;
    made.plate = addSprite(parent, namePlateFrame(grade), {}, z);
    made.plate->setAnchor(anchor);
    made.plate->setPosition(at);
    // The name is a child of the plate in a box of the plate's size, so it stays centred whichever
    // anchor places the plate.
    made.name = addTextBox(*made.plate, name, made.plate->contentSize().center(), made.plate->contentSize(),
                           fontSize, engine::HAlign::Center, engine::VAlign::Center);
    return made;
}

HeroFace addHeroFace(engine::Node& parent, const BaseHeroInfo& hero, const HeroFaceLayout& layout) {
    HeroFace face;
    face.portrait = addSprite(parent, portraitFrame(hero), layout.portraitAt, layout.z);
    face.portrait->setFlipX(layout.mirrored);
    if (layout.crop)
        SetSpriteRect(*face.portrait, *layout.crop);
    // Without plateAt both plate pointers stay null, which showHero allows for.
    if (layout.plateAt)
        face.plate = addNamePlate(parent, hero.grade, hero.name, *layout.plateAt, layout.plateAnchor,
                                  FONT_SIZE_28, layout.z);
    return face;
}

void showHero(HeroFace& face, const BaseHeroInfo& hero, std::optional<ICONTYPE> crop) {
    if (face.portrait) {
        face.portrait->setFrame(portraitFrame(hero));
        // HeroFace does not keep its crop, so the caller passes it again with each new picture.
        if (crop)
            SetSpriteRect(*face.portrait, *crop);
    }
    if (face.plate.name)
        face.plate.name->setString(hero.name);
}
