/*
 * Shows one line of text in the middle of the screen, then asks for the logo state when the frame
 * times add up to kShownSeconds.
 */
#include "Scene/Entry/StartGameScene.h"

#include "Config/GameTables.h"
#include "Config/UITextManager.h"
#include "Game/GameMain.h"
#include "Widget/UIType.h"
#include "Widget/VoLabelTTF.h"
#include "engine/scene/Director.h"

engine::Ref<engine::Scene> StartGameScene::setUp() {
    auto scene = newScene();
    elapsed = 0;
    logoRequested = false;
    // Has to come before uiText, which looks up the loaded texts.
    loadInterfaceTexts();
    auto text = VoLabelTTF::create(uiText("StartGameText"), kLabelFont, FONT_SIZE_36);
    text->setPosition(engine::Director::shared().designSize().center());
    label = text.get();
    scene->addChild(text);
    return scene;
}

void StartGameScene::tick(float seconds) {
    if (logoRequested)
        return;
    elapsed += seconds;
    if (elapsed >= kShownSeconds) {
        // Set before the request, so later ticks return early.
        logoRequested = true;
        scheOnceFunction();
    }
}

void StartGameScene::scheOnceFunction() {
    GameMain::Instance()->changeState(GameMain::GAMESTATE_LOGO);
}
