#include "Fight/FightLinks.h"

FightLinks& fightLinks() {
    static FightLinks links;
    return links;
}

void setMapShown(bool shown) {
    if (fightLinks().setMapVisible)
        fightLinks().setMapVisible(shown);
}

engine::Node* boardSceneNode() {
    return fightLinks().boardScene ? fightLinks().boardScene() : nullptr;
}

void endPawnMove() {
    if (fightLinks().endPawnMove)
        fightLinks().endPawnMove();
}

void playSound(int effect) {
    if (fightLinks().playEffect)
        fightLinks().playEffect(effect);
}

void playSoundFile(std::string_view file) {
    if (fightLinks().playEffectFile)
        fightLinks().playEffectFile(file);
}

void playMusic(std::string_view file) {
    if (fightLinks().playMusic)
        fightLinks().playMusic(file);
}

int tutorialStep() {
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
