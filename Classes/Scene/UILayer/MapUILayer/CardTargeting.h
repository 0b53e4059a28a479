#pragma once

#include "Net/Protocol/Item.h"
#include "Scene/UILayer/MapUILayer/CardRules.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class Node;
}

/// Cards played on a tile or a land near the player's pawn: the land card's checks against the player's
/// square, the highlight that dims all but the tiles that may be chosen, the tap that picks one, and the
/// small box over it whose OK sends the card. One per board; the board resets it on entry.
class CardTargeting {
public:
    /// The touch-catching box over the chosen tile.
    static constexpr int kTargetBoxTag = 10000;
    static constexpr int kTargetBoxDepth = 500;
    /// What is dimmed while targets are shown, and what is lit.
    static constexpr uint8_t kDimmed = 100;
    static constexpr uint8_t kLit = 255;

    void reset();

    /// Starts choosing among the tiles of card kind 4 (walk range) or the player's lands of kinds 5 and 7.
    void TriggerBuilderCard(int32_t kind, int32_t range);
    /// A land card (kinds 5 and 7): refused with a floating message, sent at once, or targeted.
    void StartUseBuildCard(const protocol::Msg_PlayerItemInfo& item);
    /// The street card (kind 8): sent when the player stands on a land plot.
    void TriggerStreetIDCard(const protocol::Msg_PlayerItemInfo& item);
    /// Whether a land of the camp (with a building unless `anyLand`) lies in the square around the pawn.
    bool isHaveMyBuilder(int32_t range, int32_t camp, bool anyLand) const;
    void SetWalkHighLight(TilePlace at, int32_t range, bool on);
    void SetBuilderLandHighLight(TilePlace at, int32_t range, int32_t camp, bool anyLand, bool on);
    bool hasContentClickList(TilePlace tile) const;
    /// A tapped tile while targets are shown: one of them gets the box.
    void CheckIsTouchPointExitClickVec(TilePlace tile);
    void InceptTouchLayerIsOK();
    void ReleaseInceptTouchLayer();

    bool isTargeting() const { return cardTargeting; }
    const std::vector<TilePlace>& targets() const { return clickList; }
    TilePlace chosenTile() const { return targetTile; }
    engine::Node* targetBox() const { return inceptTouchLayer.lock().get(); }

private:
    /// Dims everything but the lit tiles, or restores all; fills the targets when on.
    void shade(uint8_t level, const std::vector<int32_t>& litTiles);
    void ShowInceptTouchLayer(TilePlace tile);
    /// A highlight that offers nothing is taken back and the card refused.
    bool offersTargets();

    std::vector<TilePlace> clickList;
    bool cardTargeting = false;
    engine::Weak<engine::Node> inceptTouchLayer;
    TilePlace targetTile;
    int32_t cardUseKind = 0;
};

/// The board's card targeting.
CardTargeting& cardTargeting();
