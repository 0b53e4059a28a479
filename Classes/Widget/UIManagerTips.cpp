// The makers of the tip boxes: each records kind 45, builds a box and shows it on its scene.
#include "Widget/SystemMessageBox.h"
#include "Widget/UIManager.h"
#include "engine/actions/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace {

/// A fresh box on `scene`, or null when there is no scene or the box cannot be made.
engine::Ref<SystemMessageBox> boxOn(engine::Node* scene, int depth) {
    UIManager::Instance()->setNowLayerType(UITYPE_SYSTEM_MESSAGE_BOX);
    if (!scene)
        return nullptr;
    auto box = SystemMessageBox::create();
    if (box)
        scene->addChild(box, depth);
    return box;
}

engine::Node* runningScene() {
    return engine::Director::shared().runningScene();
}

} // namespace

engine::Ref<engine::Action> UIManager::reliveSystemMsg(MSGTYPE type, int value) {
    auto box = boxOn(runningScene(), depth::kSceneTip);
    return box ? box->relive(type, value) : nullptr;
}

engine::Ref<engine::Action> UIManager::reliveSystemMsg(RandEventType type, int value) {
    auto box = boxOn(runningScene(), depth::kSceneTip);
    return box ? box->relive(type, value) : nullptr;
}

engine::Ref<engine::Action> UIManager::reliveSystemMsgBox(std::string_view text) {
    auto box = boxOn(runningScene(), depth::kSceneTip);
    return box ? box->reliveBox(text) : nullptr;
}

engine::Ref<engine::Action> UIManager::reliveSystemMsg(eSystemTip tip, int value) {
    auto box = boxOn(boardScene(), depth::kBoardTip);
    return box ? box->relive(tip, value) : nullptr;
}

engine::Ref<engine::Action> UIManager::reliveSystemMsg(std::string_view text) {
    auto box = boxOn(boardScene(), depth::kBoardTip);
    return box ? box->relive(text) : nullptr;
}

int UIManager::reliveSystemMsg(eNewPlayerHelpType help, int value) {
    if (auto box = boxOn(boardScene(), depth::kBoardTip))
        box->relive(help, value);
    return 0;
}
