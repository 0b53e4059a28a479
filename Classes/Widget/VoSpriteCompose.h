#pragma once

#include "engine/scene/Node.h"

#include <string_view>

/// The nine-slice panel: nine numbered pictures of a set ("wood1.png" to "wood9.png") stretched to any
/// size; the "wood" set also lays its grain over the middle.
class VoSpriteCompose : public engine::Factory<VoSpriteCompose, engine::Node> {
public:
    /// The pieces carry the tags kFirstPieceTag + 1 to + 9 for pictures 1 to 9.
    static constexpr int kFirstPieceTag = 1000;
    static constexpr int kPieces = 9;

    VoSpriteCompose();
    bool init(std::string_view setName, engine::Size size);

    int cornerWidth() const { return corner.width; }
    int cornerHeight() const { return corner.height; }

private:
    struct WholeSize {
        int width = 0, height = 0;
    };
    WholeSize corner, whole;
};
