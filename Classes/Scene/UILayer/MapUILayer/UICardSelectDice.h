#pragma once

#include "Widget/BaseUILayer.h"

#include <array>

namespace engine {
class Button;
}

class VoSpriteCompose;

/// The six dice faces that a card asks for: the chosen face goes with the card. It stays open until the
/// card's reply closes it with the card bag.
class UICardSelectDice : public engine::Factory<UICardSelectDice, BaseUILayer> {
public:
    static constexpr int kFaces = 6;

    bool init();

    void touchYesAction(int face);
    void touchBackAction();
    /// The button of face i + 1, for the tutorial's pointing finger.
    engine::Button* getDice(int index) const;

private:
    VoSpriteCompose* largeFrame = nullptr;
    VoSpriteCompose* woodFrame = nullptr;
    std::array<engine::Button*, kFaces> faces{};
    engine::Button* closeButton = nullptr;
};
