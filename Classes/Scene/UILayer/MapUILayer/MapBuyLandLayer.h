#pragma once

#include "Widget/BaseUILayer.h"

namespace engine {
class Sprite;
}

class VoLabelTTF;

/// The offer to buy the unowned land lot the player's pawn stopped on, at the map's price. Its closing
/// ends the move.
class MapBuyLandLayer : public engine::Factory<MapBuyLandLayer, BaseUILayer> {
public:
    bool init();

    void touchYesAction();
    void touchBackAction();
    VoLabelTTF* priceText() const { return textLabel; }

private:
    engine::Sprite* background = nullptr;
    engine::Sprite* headSprite = nullptr;
    VoLabelTTF* textLabel = nullptr;
};
