#pragma once

#include "Scene/Entry/BaseScene.h"
#include "Scene/Entry/Rules/Carousel.h"
#include "engine/controls/TextField.h"

#include <array>
#include <string>

namespace engine {
class Button;
class Sprite;
} // namespace engine

/// The carousel's touch layer: a drag turns the portraits, a release snaps the nearest one to the front,
/// a flick spins them first. On creation it spins once by itself.
class CreateLayer : public engine::Factory<CreateLayer, engine::Layer> {
public:
    bool init();
    void registerForTouches() override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void onExit() override;

    void setRotateAnimation();
    void updateRotateSpeed();
    void toFront();
    void updateSprite();

    /// The portraits belong to the scene's latest carousel: one left from an earlier naming page, still
    /// fading out, must not turn them.
    bool isCurrent() const;
    float spinSpeed() const { return speed; }
    int frontIndex() const { return front; }

private:
    engine::Point lastPoint;
    engine::Point downPoint;
    float dragDistance = 0;
    bool dragging = false;
    float speed = 0;
    float heldSeconds = 0;
    int stepCounter = 0;
    int stepTarget = 0;
    int front = 0;
};

/// Naming a new player: four portraits on a carousel, a name field filled with a random name, a dice
/// for another, and OK, which asks the server for the name.
class CreateScene : public BaseScene, public engine::EditBoxDelegate {
public:
    static constexpr int kNameCharacters = 14;

    engine::Ref<engine::Scene> setUp() override;
    void tick(float seconds) override;

    engine::Sprite* getPlayerIcon(int index) const { return portraits[static_cast<size_t>(index)]; }
    int& getSpriteAngle(int index) { return angles[static_cast<size_t>(index)]; }
    void rotatePlayerIcon(engine::Sprite& portrait, int angle);
    /// Places every portrait at its angle.
    void placePortraits();
    /// The portraits' depths as they stand now.
    std::array<int, carousel::kPortraits> portraitDepths() const;
    void changePlayerIcon(int index);
    void setHeroMiaoShuLabel();
    void getRandomName();
    void touchRandomAction();
    void touchOkAction();
    void gotoGame();

    int selectedPortrait() const { return selected; }
    engine::EditBox* nameBox() const { return nameEdit; }
    CreateLayer* carouselLayer() const { return layer; }

    void editingBegan(engine::EditBox&) override;
    void editingEnded(engine::EditBox&) override;
    void textChanged(engine::EditBox&, std::string_view text) override;
    void returnPressed(engine::EditBox&) override;

private:
    CreateLayer* layer = nullptr;
    engine::Button* okButton = nullptr;
    engine::Button* randomButton = nullptr;
    engine::EditBox* nameEdit = nullptr;
    /// The design page at the background's middle, on which the title, name plate, dots, portraits and
    /// description stand.
    engine::Node* page = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* nameBack = nullptr;
    std::array<engine::Sprite*, carousel::kPortraits> portraits{};
    std::array<engine::Sprite*, carousel::kPortraits> dots{};
    int selected = 0;
    float radius = carousel::kRadius;
    int threshold = carousel::kBrightnessThreshold;
    std::array<int, carousel::kPortraits> angles{};
    float portraitScale = 0.4f;
    int angleStep = 90;
    engine::Sprite* description = nullptr;
};
