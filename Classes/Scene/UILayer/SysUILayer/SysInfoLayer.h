#pragma once

#include "Widget/BaseUILayer.h"
#include "engine/controls/ScrollView.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class AtlasLabel;
class Button;
class Sprite;
} // namespace engine

class VoLabelTTF;

/// The status panel in the top left corner of the heads-up display: move points with their bar and
/// cool-down clock and a button to buy more, the level with the experience bar, the gold and the money.
/// A change of a counter pops up with its sign before the number is redrawn. Below hangs the list of the
/// computer opponents, which its tab slides out and back.
class SysInfoLayer : public engine::Factory<SysInfoLayer, BaseUILayer>, public engine::ScrollViewDelegate {
public:
    enum Counter : int { COUNTER_MOVE = 0, COUNTER_GOLD = 1, COUNTER_MONEY = 2, COUNTER_EXP = 3 };
    static constexpr int kCounters = 4;
    static constexpr int kAllCounters = -1;
    enum NpcInfoState : int { NPC_SHOWN = 0, NPC_SLIDING = 1, NPC_HIDDEN = 2 };
    /// The list has room for two opponents.
    static constexpr int kOpponentRows = 2;

    bool init();

    /// Pops up one counter's change, or all of them for kAllCounters; other values do nothing.
    void updateInfo(int counter);
    void updateCDTimeResult();
    /// Writes the gold and the cards of the opponents in the list, laying it out anew for opponents that
    /// came since.
    void updateNpcInfo();
    /// An opponent has left: the list is laid out for the ones that remain.
    void RemoveNpc(int);
    void touchAddAction();
    void touchDownAction();
    void setLayerTouchEnable(bool on) override;
    void tick(float seconds) override;
    bool touchBegan(const engine::Touch&) override { return true; }

    int coolDownSeconds() const { return coolDown; }
    NpcInfoState npcInfoState() const { return listState; }
    engine::Node* opponentList() const { return listLayer; }

private:
    struct OpponentRow {
        int32_t camp = 0;
        engine::Node* holder = nullptr;
        engine::AtlasLabel* gold = nullptr;
        engine::AtlasLabel* cards = nullptr;
    };

    void showAddNumberAnimation(int counter);
    void showAddNumberAnimationEnd(int counter);
    void setCDTimeLabel();
    void layOpponentList();
    void buildOpponentRows();
    bool rowsMatchOpponents() const;
    void npcInfoMoveHide() { listState = NPC_HIDDEN; }
    void npcInfoMoveShow() { listState = NPC_SHOWN; }

    engine::Node* panel = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* expBar = nullptr;
    engine::Sprite* moveBar = nullptr;
    engine::AtlasLabel* levelNumber = nullptr;
    engine::Button* buyButton = nullptr;
    std::array<engine::AtlasLabel*, kCounters> popUps{};
    std::array<engine::AtlasLabel*, kCounters> numbers{};
    VoLabelTTF* coolDownLabel = nullptr;
    float elapsed = 0;
    int coolDown = 0;
    float popUpScaleSeconds = 0.2f;
    float popUpHoldSeconds = 0.5f;
    engine::Node* listLayer = nullptr;
    engine::ScrollView* listWindow = nullptr;
    engine::Sprite* listBackground = nullptr;
    engine::Button* listTab = nullptr;
    std::vector<OpponentRow> rows;
    float listSlideSeconds = 0.5f;
    NpcInfoState listState = NPC_HIDDEN;
    int opponentCount = 0;
};
