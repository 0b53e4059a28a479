#pragma once

#include "Widget/BaseUILayer.h"

#include <array>

namespace engine {
class Button;
class Sprite;
} // namespace engine

struct BuildInfo;
class VoLabelTTF;
class VoSpriteCompose;

/// The offer to raise the player's building under the pawn to its next level: both levels side by side
/// with their values, the price, and the upgrade button. Its closing ends the move.
class MapBuildUpLayer : public engine::Factory<MapBuildUpLayer, BaseUILayer> {
public:
    static constexpr int kValueRows = 3;

    /// Fails when the building or its next level has no row.
    bool init();

    /// Asks once until the reply comes: the dialog stays open until then.
    void touchYesAction();
    void touchBackAction();
    /// The reply came and refused; the button may ask again.
    void requestAnswered() { awaitingReply = false; }
    int upgradeCost() const { return cost; }
    /// The value rows shown, and the next level's values beside them; null past the rows shown.
    VoLabelTTF* valueRow(int row) const { return currentValues[static_cast<size_t>(row)]; }
    VoLabelTTF* nextValue(int row) const { return nextValues[static_cast<size_t>(row)]; }

private:
    engine::Sprite* addBuildingCard(std::string_view back, engine::Point at, const BuildInfo& row,
                                    engine::Point imageAt);

    VoSpriteCompose* largeFrame = nullptr;
    VoSpriteCompose* woodFrame = nullptr;
    VoSpriteCompose* textBox = nullptr;
    engine::Sprite* arrow = nullptr;
    engine::Sprite* currentCard = nullptr;
    engine::Sprite* nextCard = nullptr;
    VoLabelTTF* costLabel = nullptr;
    VoLabelTTF* descLabel = nullptr;
    std::array<VoLabelTTF*, kValueRows> currentValues{};
    std::array<VoLabelTTF*, kValueRows> nextValues{};
    engine::Button* closeButton = nullptr;
    engine::Button* upButton = nullptr;
    int cost = 0;
    int buildingId = 0;
    const BuildInfo* current = nullptr;
    const BuildInfo* next = nullptr;
    bool awaitingReply = false;
};
