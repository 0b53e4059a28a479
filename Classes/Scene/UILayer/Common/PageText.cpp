/*
 * Chooses the scene for floating messages and passes them to UIManager.
 */
#include "Scene/UILayer/Common/PageText.h"

#include "Widget/UIHooks.h"
#include "Widget/UIManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

engine::Node* boardMessageNode() {
    const UIHooks& hooks = UIManager::Instance()->hooks();
    // An unset hook and a hook that answers null both lead to the running scene.
    if (engine::Scene* board = hooks.boardScene ? hooks.boardScene() : nullptr)
        return board;
    return engine::Director::shared().runningScene();
}

void showHover(std::string_view text, engine::Node* on) {
    UIManager::Instance()->addMsgLayer(MSGBOX_HOVER_TEXT, on, text);
}

void showMessage(MessageBoxType type, engine::Node* parent) {
    UIManager::Instance()->addMsgLayer(type, parent, "");
}
