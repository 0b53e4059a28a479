#pragma once

#include "Widget/BaseUILayer.h"

/// The card text pop-up (UITYPE 50): the big picture, the small card and the description of the card
/// whose item the card bag chose (`GameData::cardTextId`).
class ShowCardText : public engine::Factory<ShowCardText, BaseUILayer> {
public:
    /// Fails when the card's picture or its table row is missing.
    bool init();
    void touchSelectMenuButtonAction(int tag);

private:
    engine::Button* back = nullptr;
};
