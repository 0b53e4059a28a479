#pragma once

// A settings row: a label picture and an on/off switch beside it, showing a stored setting and storing it
// again when the player changes it.

#include "Widget/UIBuilders.h"

#include <functional>
#include <string_view>

namespace engine {
class Switch;
}

struct SwitchLook {
    std::string_view mask = "systemback.png";
    std::string_view on = "systemon.png";
    std::string_view off = "systemoff.png";
    std::string_view thumb = "systembtnset.png";
};

struct SettingsRowLayout {
    std::string_view label;
    engine::Point labelAt;
    engine::Point switchAt;
    bool on = true;
    /// Told of every change by the player, with the new state.
    std::function<void(bool on)> changed;
    int priority = kPageTouch.list;
    SwitchLook look;
};

engine::Switch* addSettingsRow(engine::Node& parent, const SettingsRowLayout& layout);
