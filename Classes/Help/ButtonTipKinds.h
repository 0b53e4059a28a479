#pragma once

// The 29 kinds of button the tutorial's finger points at: which page holds the button, the picture of its
// copy, where the finger stands, and whether sparks run round it. The live buttons themselves are reached
// through the pages' own getters (ButtonTipTargets.cpp), and so are the presses that the steps make on
// them after the player has pressed the copy.

#include "Widget/UIType.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class Node;
}

enum eButtonTipType : int32_t {
    TIP_DICE = 0,
    TIP_MENU = 1,
    TIP_MENU_PLAYER = 2,
    TIP_CLOSE = 3,
    TIP_LEARN = 4,
    TIP_FIGHT = 5,
    TIP_FIGHT_END = 6,
    TIP_FIGHT_OK = 7,
    TIP_LEVY = 8,
    TIP_LEVY_OK = 9,
    TIP_ART_OF_WAR = 10,
    TIP_FORMATION = 11,
    TIP_FORMATION_GRID = 12,
    TIP_TAKE_FIELD = 13,
    TIP_SAVE_FORMATION = 14,
    TIP_CARDS = 15,
    TIP_USE_CARD = 16,
    TIP_DICE_THREE = 17,
    TIP_PLAYER = 18,
    TIP_WEAPON = 19,
    TIP_EQUIP = 20,
    TIP_STRENGTHEN_ENTRY = 21,
    TIP_STRENGTHEN = 22,
    TIP_HERO_MANAGER_TAB = 23,
    TIP_HERO_TWO = 24,
    TIP_SERVICE = 25,
    TIP_MISSIONS = 26,
    TIP_COLLECT = 27,
    TIP_ARMOUR = 28,
};
inline constexpr int32_t kTipKinds = 29;

/// Where the copy stands.
enum class TipPoint {
    /// Over the live button.
    OnButton,
    /// Where a standard page's close button stands.
    ClosePoint,
    /// At a point of the screen that the page gives.
    ScreenPoint,
};
enum class FingerSide { Left, Right };
/// Whose height places the finger at mid-height: the live button's or the copy's.
enum class FingerHeight { OfButton, OfReplica };

struct TipKind {
    UITYPE page = UITYPE_NONE;
    std::string_view image;
    TipPoint point = TipPoint::OnButton;
    FingerSide finger = FingerSide::Left;
    FingerHeight height = FingerHeight::OfReplica;
    bool sparks = false;
    /// How far above the live button the copy stands.
    float raise = 0;
};

/// The row of a kind; null outside 0-28.
const TipKind* tipKind(int32_t kind);

/// The live button of a kind on its open page; null when the page or the button is not there.
engine::Node* liveTipButton(int32_t kind);
/// The screen point of a kind that points at one (the formation grid); nothing when its page is not open.
std::optional<engine::Point> tipScreenPoint(int32_t kind);
/// The picture the live button of the hero-two slot shows, whose crop the copy takes; null without it.
engine::Node* tipPortrait(int32_t kind);
/// Presses the live button of a kind through its page's handler, as a tap released on it would; false,
/// doing nothing, when the page, the button or a press for that kind is missing.
bool pressTipButton(int32_t kind);
