#pragma once

// The battle-point list: one battle at a time, its five points on a painted field with the stars the
// player has earned there, arrows through the battles reached, and a tap on a point to attack it.

#include "Widget/BaseUILayer.h"

#include <array>
#include <cstdint>

namespace engine {
class Button;
class Sprite;
} // namespace engine
class VoLabelTTF;
struct BattleInfo;

class FightBattle : public engine::Factory<FightBattle, BaseUILayer> {
public:
    static constexpr int kPoints = 5;
    static constexpr int kStars = 3;

    bool init();
    bool touchBegan(const engine::Touch&) override { return true; }

    /// Redraws the shown battle's points after a change of the player's records.
    void updateBattleInfo() { updatePageInfo(); }
    void updatePageInfo();
    /// Shows `stars` lit stars of one point; none for a value outside 1-3.
    void SetStar(int position, int stars);
    void changeBattle(bool next);

    void touchYesAction(int position);
    void touchBackAction();
    void touchNextBattleAction() { changeBattle(true); }
    void touchFronBattletAction() { changeBattle(false); }

    int battleIndex() const { return currentIndex; }
    const BattleInfo* battle() const { return currentBattle; }

private:
    /// The battle of battle index `index`: that of map index + 3. Null when a table lacks a row.
    static const BattleInfo* battleOfIndex(int index, uint16_t& battleId);
    void showTitle();

    engine::Node* content = nullptr;
    const BattleInfo* currentBattle = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* titlePlate = nullptr;
    VoLabelTTF* title = nullptr;
    engine::Button* exitButton = nullptr;
    std::array<engine::Button*, kPoints> pointButtons{};
    std::array<VoLabelTTF*, kPoints> pointNames{};
    std::array<std::array<engine::Sprite*, kPoints>, kStars> emptyStars{};
    std::array<std::array<engine::Sprite*, kPoints>, kStars> stars{};
    engine::Button* nextButton = nullptr;
    engine::Button* previousButton = nullptr;
    uint16_t currentBattleId = 0;
    int battleCount = 0;
    int currentIndex = 0;
};
