#pragma once

#include "Widget/UIType.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace engine {
class Scene;
}

/// The item a selling page offers, as the sell question names it. The box keeps it from the moment it
/// asks, so that a bag push in between cannot make it sell another piece.
struct SaleOffer {
    enum class Found {
        Item,
        /// The equipment bag holds no piece that no hero wears.
        NoUnwornEquipment,
        /// No item behind the page's row.
        Nothing,
    };
    Found found = Found::Nothing;
    int32_t bag = 0;
    int64_t guid = 0;
    int32_t price = 0;
    std::string name;
};

/// The figures of the passed-map report.
struct PassedMapReport {
    std::string playerName;
    /// The building on the cell under the player's pawn; empty when there is none.
    std::string buildingName;
    int32_t collectGold = 0;
    int32_t collectTroops = 0;
};

/// The two texts and two numbers that the board leaves for the next tip box.
struct TipTexts {
    std::string first, second;
    int32_t firstNumber = 0, secondNumber = 0;
};

/// What the toolkit needs of the game above it: the game shell, the board, the request senders and the
/// tutorial. The launch fills them in; an empty hook does nothing, and an empty question gets the
/// neutral answer named beside it.
struct UIHooks {
    // --- The shell and the board -----------------------------------------------------------------------
    /// The board's scene node, whichever scene runs; null (the default) while there is none.
    std::function<engine::Scene*()> boardScene;
    /// The end-of-action request, sent when the move-end dialog closes.
    std::function<void()> sendMoveEnd;
    /// The map on show and the one shown before it; 0 by default.
    std::function<int32_t()> mapId;
    std::function<int32_t()> previousMapId;
    /// The money tip setting: true (the default) asks before paying.
    std::function<bool()> moneyTip;
    std::function<void(bool)> setMoneyTip;
    /// The game-wide interface scale every layer takes, and the board's zoom.
    float uiScale = 1;
    float boardZoom = 1;

    // --- The exit box --------------------------------------------------------------------------------------
    std::function<void()> quitGame;
    std::function<void()> logout;
    /// Back to the logo scene, which logs in again.
    std::function<void()> restartFromLogo;
    std::function<void()> reconnectLoginServer;
    /// To the game server chosen at server selection.
    std::function<void()> reconnectGameServer;

    // --- The modal box ------------------------------------------------------------------------------------
    /// The request behind the OK of each paid confirmation, with the arguments the asking page left.
    std::map<MessageBoxType, std::function<void()>> confirmations;
    /// The item the selling page offers; by default nothing.
    std::function<SaleOffer()> itemForSale;
    /// The delete request of one piece of the bag.
    std::function<void(int32_t bag, int64_t guid)> sellItem;
    std::function<PassedMapReport()> passedMapReport;
    /// Sets off the move to the next map, after every slot has been forgotten.
    std::function<void()> changeMap;
    /// The boss dialogue before a monster fight.
    std::function<void()> startBossTalk;

    // --- The tip boxes ------------------------------------------------------------------------------------
    std::function<TipTexts()> tipTexts;
    std::function<std::string()> playerName;
    /// The tutorial's next step, when its dialogue is tapped away.
    std::function<void()> advanceTutorial;
};
