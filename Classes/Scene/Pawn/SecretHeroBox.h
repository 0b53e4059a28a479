#pragma once

#include "Widget/BaseUILayer.h"

namespace engine {
class Sprite;
}
class VoLabelTTF;

/// The mysterious general's box (UITYPE 49): a struck general's hero with a comment on whether the
/// player won him. It takes every touch while open; its OK button closes it.
class SecretHeroBox : public engine::Factory<SecretHeroBox, BaseUILayer> {
public:
    /// The comments: a hero won, missed, or one the player holds already.
    static constexpr int kWon = 1;
    static constexpr int kMissed = 2;
    static constexpr int kKept = 3;
    static constexpr int kTouchPriority = -58;
    static constexpr int kButtonPriority = -60;

    bool init();
    void onEnter() override;
    void onExit() override;
    bool touchBegan(const engine::Touch&) override { return true; }

    /// Fills the box; the same kind and hero again changes nothing.
    void setFace(int kind, int heroId);
    void updataComment();
    void updataHeroFace();

    int getKind() const { return kind; }
    int getHeroId() const { return heroId; }
    const std::string& comment() const;

private:
    int kind = 0;
    int heroId = 0;
    VoLabelTTF* commentLabel = nullptr;
    engine::Sprite* faceSprite = nullptr;
    engine::Sprite* background = nullptr;
    /// The plate with the hero's name; a later hero's takes its place.
    engine::Sprite* namePlate = nullptr;
};
