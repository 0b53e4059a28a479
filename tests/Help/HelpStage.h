#pragma once

// The tutorial over the game's own pages and heads-up display, on a stage of the board's scene with the
// pack's pictures, texts and tables, and a server that records every request.

#include "Scene/UILayer/HudStage.h"

#include "Game/GameMain.h"
#include "Help/ButtonTip.h"
#include "Help/HelpKinds.h"
#include "Help/PlayerHelpManager.h"
#include "Scene/Board/BoardHooks.h"
#include "Widget/SystemMessageBox.h"

class HelpStage : public HudStage {
protected:
    void SetUp() override {
        renewSingletons<GameMain>(); // no board of an earlier test's game, whose pawn the steps would find
        HudStage::SetUp();
        connectTutorial(boardHooks);
        machine().setNowHelpType(0);
    }

    static void seconds(float total) { frames(static_cast<int>(total / kFrame + 0.5f)); }
    static PlayerHelpManager& machine() { return *PlayerHelpManager::Instance(); }
    static int counter() { return machine().getNowHelpType(); }
    /// Runs `step` as its trigger would.
    static void run(int step) {
        machine().setNowHelpType(step);
        machine().runLogicHelp();
    }

    /// The tutorial dialogues on the stage, oldest first.
    std::vector<SystemMessageBox*> dialogues() const {
        std::vector<SystemMessageBox*> found;
        for (const auto& child : scene->children())
            if (auto* box = dynamic_cast<SystemMessageBox*>(child.get()); box && box->waitsForTap())
                found.push_back(box);
        return found;
    }
    void closeDialogues() {
        for (SystemMessageBox* box : dialogues())
            box->dead();
    }
    static ButtonTip* tip() { return ui().layer<ButtonTip>(UITYPE_BUTTON_TIP); }
    static bool isOpen(UITYPE kind) { return ui().getLayer(kind) != nullptr; }
    static engine::Point centreOf(const engine::Node& node) {
        return node.toWorldSpace(node.contentSize().center());
    }
    /// A node's anchor point on the screen.
    static engine::Point screenPoint(const engine::Node& node) {
        return node.parent() ? node.parent()->toWorldSpace(node.position()) : node.position();
    }

    BoardHooks boardHooks;
};
