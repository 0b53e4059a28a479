#include "Scene/UILayer/Common/SettingsRow.h"

#include "engine/controls/Switch.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace {

/// The switch's pictures are files of their own rather than frames of an atlas: each becomes a frame of
/// its file's name the first time a switch needs it.
void frameFromFile(std::string_view name) {
    engine::SpriteFrames& frames = engine::SpriteFrames::shared();
    if (frames.find(name))
        return;
    if (const engine::Ref<engine::Sprite> whole = engine::Sprite::fromFile(name); whole->frame())
        frames.add(whole->frame());
}

} // namespace

engine::Switch* addSettingsRow(engine::Node& parent, const SettingsRowSpec& spec) {
    addSprite(parent, spec.label, spec.labelAt);
    for (std::string_view picture : {spec.look.mask, spec.look.on, spec.look.off, spec.look.thumb})
        frameFromFile(picture);
    auto made = engine::Switch::create(spec.look.mask, spec.look.on, spec.look.off, spec.look.thumb);
    if (!made)
        return nullptr;
    made->setTouchPriority(spec.priority);
    made->setPosition(spec.switchAt);
    made->setOn(spec.on);
    if (spec.changed)
        made->onChanged([changed = spec.changed](engine::Switch& flipped) { changed(flipped.isOn()); });
    engine::Switch* plain = made.get();
    parent.addChild(std::move(made));
    return plain;
}
