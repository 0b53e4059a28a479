#include "Scene/UILayer/Common/SettingsRow.h"

#include "engine/controls/Switch.h"

engine::Switch* addSettingsRow(engine::Node& parent, const SettingsRowSpec& spec) {
    addSprite(parent, spec.label, spec.labelAt);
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
