#pragma once

// The page from which the player attacks one battle point: its monster team on the formation grid, what
// the point drops, the stored fights of the point, the formation page, and the attack.

#include "Widget/BaseUILayer.h"

#include <array>

namespace engine {
class Button;
class Sprite;
} // namespace engine
class VoSpriteCompose;
struct MonTeamInfo;
struct QueueInfo;

class FightPvETrigger : public engine::Factory<FightPvETrigger, BaseUILayer> {
public:
    static constexpr int kReports = 3;
    static constexpr int kTeamHeroes = 5;

    bool init();
    bool touchBegan(const engine::Touch&) override { return true; }

    engine::Button* getFightButton() const { return fightButton; }
    engine::Button* getQueueButton() const { return queueButton; }

    /// Shows what the point drops in place of its team, and back.
    void touchInfoAction();
    void touchQueueInfoAction();
    /// Asks for stored fight `number` (1-3) of the point.
    void touchFightRepotAction(int number);
    void touchQueueAction();
    void touchBackAction();
    void touchFightAction();

private:
    void buildFormation(const MonTeamInfo& team, const QueueInfo& queue);
    void buildDrops(const MonTeamInfo& team);
    void addTitle(engine::Node& panel, const MonTeamInfo& team);

    VoSpriteCompose* backgroundPanel = nullptr;
    VoSpriteCompose* formationPanel = nullptr;
    VoSpriteCompose* dropsPanel = nullptr;
    VoSpriteCompose* reportPanel = nullptr;
    std::array<engine::Sprite*, kTeamHeroes> cellIcons{};
    std::array<engine::Sprite*, kTeamHeroes> portraits{};
    engine::Button* infoButton = nullptr;
    engine::Button* backButton = nullptr;
    std::array<engine::Button*, kReports> reportButtons{};
    engine::Button* queueButton = nullptr;
    engine::Button* fightButton = nullptr;
    engine::Button* closeButton = nullptr;
};
