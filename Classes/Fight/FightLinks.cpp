#include "Fight/FightLinks.h"

#include "Game/GameMain.h"
#include "Net/Senders/Move.h"
#include "Scene/Board/GameMapScene.h"

FightLinks& fightLinks() {
    static FightLinks links;
    return links;
}

void runTutorialStep() {
    if (fightLinks().runTutorialStep)
        fightLinks().runTutorialStep();
}

bool tutorialTakesEndButton() {
    return fightLinks().tutorialTakesEndButton && fightLinks().tutorialTakesEndButton();
}

int queueHeroId() {
    return fightLinks().queueHeroId ? fightLinks().queueHeroId() : 0;
}

void setQueueHero(int heroId) {
    if (fightLinks().setQueueHero)
        fightLinks().setQueueHero(heroId);
}

engine::Node* boardSceneNode() {
    GameMapScene* board = GameMapScene::board();
    return board ? board->scene() : nullptr;
}

void setMapShown(bool shown) {
    if (GameMapScene* board = GameMapScene::board())
        board->setMapVisible(shown);
}

void endPawnMove() {
    NetSendPlayerMoveEnd();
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
