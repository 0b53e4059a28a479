/*
 * Joins the tutorial to the rest of the game: it lists the layers that can be opened by type, and
 * fills in callbacks that all lead to the one PlayerHelpManager. The callers thus hold plain
 * hooks, which are set only once connectTutorial has run.
 */
#include "Help/HelpKinds.h"

#include "Fight/FightLinks.h"
#include "Help/BlackCaption.h"
#include "Help/BlackSkill.h"
#include "Help/ButtonTip.h"
#include "Help/GameNoTouchLayer.h"
#include "Help/PlayerHelpManager.h"
#include "Scene/Board/BoardHooks.h"
#include "Scene/UILayer/SysUILayer/SysMenuLayer.h"
#include "Widget/UIHooks.h"
#include "Widget/UIManager.h"

namespace {

void nextStep() {
    PlayerHelpManager::Instance()->runLogicHelp();
}

} // namespace

std::vector<LayerKind> helpLayerKinds() {
    return {
        layerKind<BlackSkill>(UITYPE_BLACK_SKILL),
        layerKind<BlackCaption>(UITYPE_BLACK_CAPTION),
        layerKind<ButtonTip>(UITYPE_BUTTON_TIP),
        layerKind<GameNoTouchLayer>(UITYPE_GAME_NO_TOUCH),
    };
}

void connectTutorial(BoardHooks& boardHooks) {
    boardHooks.startTutorial = [](int step) {
        PlayerHelpManager& machine = *PlayerHelpManager::Instance();
        // The step is set first, so that the run that follows starts from it.
        machine.setNowHelpType(step);
        machine.runLogicHelp();
    };
    boardHooks.stopTutorial = [] {
        // Only marks the tutorial as finished; no step runs and no open layer is closed here.
        PlayerHelpManager::Instance()->setNowHelpType(PlayerHelpManager::kFinished);
    };
    boardHooks.tutorialWalkDone = nextStep;
    UIManager::Instance()->hooks().advanceTutorial = nextStep;
    SysMenuLayer::advanceTutorial = nextStep;
    FightLinks& fight = fightLinks();
    fight.runTutorialStep = nextStep;
    fight.tutorialTakesEndButton = [] { return PlayerHelpManager::Instance()->takeFightEndButton(); };
}
