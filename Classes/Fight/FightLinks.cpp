/*
 * Connects the fight's code to the board, the tutorial and the game's sound. The first group of
 * functions calls hooks kept in one shared FightLinks object and tests each hook before use, so an
 * unset one does nothing or yields 0. The last four go straight to GameMain.
 */
#include "Fight/FightLinks.h"

#include "Game/GameMain.h"
#include "Scene/Entry/BaseScene.h"

FightLinks& fightLinks() {
    // Created on the first call and shared by all callers, so a hook set through the returned
    // reference holds everywhere.
    static FightLinks links;
    return links;
}

void openFightOnBoard(bool replay) {
    if (fightLinks().openFightOnBoard)
        fightLinks().openFightOnBoard(replay);
}

void setMapShown(bool shown) {
    if (fightLinks().setMapVisible)
        fightLinks().setMapVisible(shown);
}

void endPawnMove() {
    if (fightLinks().endPawnMove)
        fightLinks().endPawnMove();
}

int tutorialStep() {
    // The result 0 may come from the hook or mean that none is set.
    return fightLinks().tutorialStep ? fightLinks().tutorialStep() : 0;
}

void setTutorialStep(int step) {
    if (fightLinks().setTutorialStep)
        fightLinks().setTutorialStep(step);
}

void runTutorialStep() {
    if (fightLinks().runTutorialStep)
        fightLinks().runTutorialStep();
}

void showHallTraining() {
    if (fightLinks().showHallTraining)
        fightLinks().showHallTraining();
}

void openStrengthening() {
    if (fightLinks().openStrengthening)
        fightLinks().openStrengthening();
}

int queueHeroId() {
    return fightLinks().queueHeroId ? fightLinks().queueHeroId() : 0;
}

void setQueueHero(int heroId) {
    if (fightLinks().setQueueHero)
        fightLinks().setQueueHero(heroId);
}

engine::Node* boardSceneNode() {
    BaseScene* board = GameMain::Instance()->getGameMapScene();
    // Null while there is no board scene, so callers have to check.
    return board ? board->getScene() : nullptr;
}

void playSound(int effect) {
    GameMain::Instance()->playerEffact(static_cast<SoundEffectType>(effect));
}

void playSoundFile(std::string_view file) {
    GameMain::Instance()->playerEffact(file, false);
}

void playMusic(std::string_view file) {
    GameMain::Instance()->playerBackGroundMusic(file, true);
}
