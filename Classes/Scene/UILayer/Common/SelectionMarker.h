#pragma once

// A picture that marks the chosen row, card or slot. The page keeps it for its whole life and moves it
// from node to node as the choice changes; a list's cells are built anew, so it is placed again into
// whichever cell is built for the chosen index.

#include "engine/render/Sprite.h"

#include <string_view>

class SelectionMarker {
public:
    SelectionMarker() = default;
    explicit SelectionMarker(std::string_view frame) : marker(engine::Sprite::create(frame)) {}

    /// Takes the marker from where it is and puts it on `node`.
    void moveTo(engine::Node& node, engine::Point at, int z = 0);
    /// On `node` at its centre.
    void moveToCentre(engine::Node& node, int z = 0);
    /// Takes it off the screen; the page still keeps it.
    void lift();
    bool isOn(const engine::Node& node) const { return marker && marker->parent() == &node; }
    engine::Sprite* sprite() const { return marker.get(); }

private:
    engine::Ref<engine::Sprite> marker;
};
