#pragma once

// The page that concludes every hero battle: victory or defeat as the server decided, the rewards, what
// each side lost, the changes waiting to be announced, a replay, and on a defeat three shortcuts to the
// pages that make the army stronger. Leaving it hands the board back.

#include "Widget/BaseUILayer.h"

#include <array>

namespace engine {
class Button;
class Sprite;
} // namespace engine
class VoLabelTTF;
class VoSpriteCompose;

class FightEnd : public engine::Factory<FightEnd, BaseUILayer> {
public:
    static constexpr int kStars = 3;

    bool init();
    bool touchBegan(const engine::Touch&) override { return true; }

    /// Lights the first `count` stars; none for a count outside 1-3.
    void SetStarShow(const int& count);
    /// Shows one item in the drop display; an item the table lacks changes nothing.
    void SetgetobjNewPlay(int itemId);
    /// The victory page's OK; null on a defeat.
    engine::Button* getOkBtn() const { return okButton; }
    bool isDefeat() const { return defeat; }

    /// Closes the page and hands the board back: music, a passed map, the end of the move, the ranking.
    void closeing();

    void touchOkAction() { closeing(); }
    void touchBackAction() { closeing(); }
    /// Plays the same fight again; the closing waits for the result page that follows.
    void touchReplayAction();
    /// The defeat page's shortcuts: hero training, the formations, strengthening.
    void touchUpHero();
    void touchUpQueue();
    void touchIntensify();

private:
    void buildVictory();
    void buildDefeat();
    void showDrop();
    void announceDrops();
    void announceChanges();

    engine::Button* closeButton = nullptr;
    VoSpriteCompose* framePanel = nullptr;
    VoSpriteCompose* summaryPanel = nullptr;
    engine::Sprite* resultPlate = nullptr;
    engine::Sprite* resultTitle = nullptr;
    engine::Sprite* dropPlate = nullptr;
    engine::Sprite* dropFrame = nullptr;
    engine::Sprite* dropTitle = nullptr;
    engine::Sprite* dropIcon = nullptr;
    VoLabelTTF* dropName = nullptr;
    VoLabelTTF* goldLine = nullptr;
    VoLabelTTF* soulLine = nullptr;
    VoLabelTTF* lossLineA = nullptr;
    VoLabelTTF* lossLineB = nullptr;
    engine::Button* okButton = nullptr;
    engine::Button* replayButton = nullptr;
    bool defeat = false;
    std::array<engine::Sprite*, kStars> emptyStars{};
    std::array<engine::Sprite*, kStars> stars{};
};
