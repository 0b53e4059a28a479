#pragma once

#include "Widget/BaseUILayer.h"

#include <cstdint>
#include <string_view>

namespace engine {
class Button;
}

class VoSpriteCompose;

/// The pawns a card can be played on: one slot for each opponent within the card's range that is not
/// in labour or prison, and for cards of type 9 one for the player too. The chosen camp goes with the
/// card, and the chooser closes.
class UICardSelectPlayer : public engine::Factory<UICardSelectPlayer, BaseUILayer> {
public:
    /// The OK button of the player's own slot; an opponent's carries its camp - 2.
    static constexpr int kOwnSlotTag = 100;

    /// Fails when the card being used is no longer in the bag or has no row.
    bool init();

    void touchYesAction(int tag);
    void touchBackAction();
    int slotsBuilt() const { return opponentSlots; }
    bool ownSlotWanted() const { return ownSlot; }

private:
    void addSlot(float x, int tag, int32_t figure, std::string_view name, int32_t gold, int cards);

    VoSpriteCompose* largeFrame = nullptr;
    VoSpriteCompose* woodFrame = nullptr;
    engine::Button* closeButton = nullptr;
    int opponentSlots = 0;
    bool ownSlot = false;
};
