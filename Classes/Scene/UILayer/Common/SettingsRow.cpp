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

engine::Switch* addSettingsRow(engine::Node& parent, const SettingsRowLayout& layout) {
    addSprite(parent, layout.label, layout.labelAt);
    for (std::string_view picture : {layout.look.mask, layout.look.on, layout.look.off, layout.look.thumb})
        frameFromFile(picture);
    auto made = engine::Switch::create(layout.look.mask, layout.look.on, layout.look.off, layout.look.thumb);
    if (!made)
        return nullptr;
    made->setTouchPriority(layout.priority);
    made->setPosition(layout.switchAt);
    made->setOn(layout.on);
    if (layout.changed)
        made->onChanged([changed = layout.changed](engine::Switch& flipped) { changed(flipped.isOn()); });
    engine::Switch* plain = made.get();
    parent.addChild(std::move(made));
    return plain;
}
