#pragma once

// The page that challenges one rival of the player's ranking: the rival's portrait, name, level and
// prestige, the formation page, and the challenge itself.

#include "Widget/BaseUILayer.h"

class VoSpriteCompose;
namespace engine {
class Button;
}

class FightPvPTrigger : public engine::Factory<FightPvPTrigger, BaseUILayer> {
public:
    enum ButtonTag { kCloseTag = 1001, kFormationTag = 1002, kChallengeTag = 1003 };

    bool init();
    bool touchBegan(const engine::Touch&) override { return true; }

    void touchSelectMenuButtonAction(int tag);
    void btnClickZhenFa();
    void btnClickKaiZhan();

private:
    VoSpriteCompose* framePanel = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* formationButton = nullptr;
    engine::Button* challengeButton = nullptr;
};
