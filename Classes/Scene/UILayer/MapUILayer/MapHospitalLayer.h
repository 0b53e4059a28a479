#pragma once

#include "Widget/BaseUILayer.h"

#include <cstdint>

class VoLabelTTF;

/// The hospital (UITYPE 5), opened by a landing on its square: it restores move points, by the ordinary
/// cure for gold while cures are left or by the paid cure for money after a confirmation. Closing it ends
/// the pawn's move.
class MapHospitalLayer : public engine::Factory<MapHospitalLayer, BaseUILayer> {
public:
    /// No cure is asked for from this many move points on.
    static constexpr uint32_t kFullMovePoints = 200;
    /// What one cure restores, as the page says.
    static constexpr int kMovePointsPerCure = 5;

    bool init();

    void touchYesAction();
    void touchMoneyAction();
    void touchBackAction();
    /// Redraws the cure count and the move points after a cure.
    void UpdataMsg();

private:
    VoLabelTTF* movePoints = nullptr;
    VoLabelTTF* cureCount = nullptr;
    VoLabelTTF* goldPrice = nullptr;
};
