#pragma once

#include "Widget/BaseUILayer.h"

class VoLabelTTF;

/// The drill ground (UITYPE 6), opened by a landing on its square: the drill count, what a levy brings,
/// the map's gold figure and the player's troops, and the drill, which the server decides. Closing it
/// ends the pawn's move.
class MapPlaygroundLayer : public engine::Factory<MapPlaygroundLayer, BaseUILayer> {
public:
    enum PlaygroundPageType : int32_t { PAGE_TRAINING = 0, PAGE_FOSTERING = 1 };

    bool init();

    void touchBeTrainAction();
    void touchBackAction();
    /// Redraws the drill count, the levy troops and the troops from the player's state.
    void updateInfo();
    /// Shows the training panel for 0 and moves it off the screen for 1.
    void changePage(int32_t type);
    int32_t pageType() const { return page; }

private:
    int32_t page = PAGE_FOSTERING;
    engine::Layer* trainingPanel = nullptr;
    VoLabelTTF* drillCount = nullptr;
    VoLabelTTF* levyTroops = nullptr;
    VoLabelTTF* gold = nullptr;
    VoLabelTTF* troops = nullptr;
};
