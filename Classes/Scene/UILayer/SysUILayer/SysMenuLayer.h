#pragma once

#include "Game/GameData.h"
#include "Scene/UILayer/SysUILayer/MenuLayout.h"
#include "Widget/BaseUILayer.h"
#include "engine/controls/ScrollView.h"

#include <array>
#include <functional>

namespace engine {
class Button;
class Sprite;
} // namespace engine

/// The slide-out main menu in the bottom left corner of the heads-up display: a toggle, the announcement
/// button above it, and eight buttons to the player's pages, six in a row to the right of the toggle and
/// two in a column above it. A button is there only while its menu flag is open, and the rest close up.
class SysMenuLayer : public engine::Factory<SysMenuLayer, BaseUILayer>, public engine::ScrollViewDelegate {
public:
    enum MENUSTATE : int { MENU_CLOSED = 0, MENU_OPEN = 1 };
    enum SlideState : int { SLIDE_CLOSED = 0, SLIDE_OPEN = 1, SLIDE_MOVING = 2 };
    static constexpr int kMenuButtons = 8;

    /// What the menu needs of the tutorial and of the player page above it: the tutorial's next step at
    /// the end of an opening slide, and the player page's tab. Filled in by whoever builds those.
    static inline std::function<void()> advanceTutorial;
    static inline std::function<void(BaseUILayer& playerPage, int tab)> showPlayerTab;

    bool init();

    void touchOpenAction();
    void changeState(MENUSTATE state);
    void touchUpAction(int tag);
    void touchGongGaoAction();
    /// Re-lays the strip that holds the tag from the current flags.
    void resetUIOpen(eMenuTag tag, bool open);
    void updateShowWarning();
    void setLayerTouchEnable(bool on) override;
    void setLayerEnable(bool on);
    bool touchBegan(const engine::Touch&) override { return true; }

    engine::Button* getMenuButton() const { return toggle; }
    engine::Button* getPlayerButton() const { return menuButton(eMenuTag::Player); }
    engine::Button* getQianghuaButton() const { return menuButton(eMenuTag::Strengthen); }
    engine::Button* getJunzhengButton() const { return menuButton(eMenuTag::ArtOfWar); }
    engine::Button* getMissionButton() const { return menuButton(eMenuTag::Missions); }
    engine::Button* menuButton(eMenuTag tag) const;
    int slideState() const { return sliding; }
    MENUSTATE requestedState() const { return requested; }

private:
    void layHorizontal();
    void layVertical();
    void onOpen();
    void onClose();
    void showButtons(bool shown);
    engine::Point stripHome(bool horizontal, bool open) const;

    engine::Button* toggle = nullptr;
    engine::Button* announcement = nullptr;
    int sliding = SLIDE_CLOSED;
    engine::ScrollView* verticalWindow = nullptr;
    engine::ScrollView* horizontalWindow = nullptr;
    engine::Node* horizontalStrip = nullptr;
    engine::Node* verticalStrip = nullptr;
    std::array<engine::Button*, kMenuButtons> buttons{};
    float slideSeconds = 0.5f;
    menu::Spacing spacing;
    MENUSTATE requested = MENU_CLOSED;
    engine::Sprite* strengthenMark = nullptr;
    engine::Sprite* artOfWarMark = nullptr;
    engine::Sprite* missionMark = nullptr;
};
