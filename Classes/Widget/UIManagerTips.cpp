// The makers of the tip boxes: each records kind 45, builds a box and shows it on its scene.
#include "Widget/SystemMessageBox.h"
#include "Widget/UIManager.h"
#include "engine/actions/Actions.h"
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

/// A tip's step waits for the end of a fight before it plays: over the battle it would cover the fight
/// and take its touches, and tell of what the fight has not yet shown. Once the result page is open it
/// plays over that page, and leaves the page's buttons their taps.
engine::Ref<engine::Action> afterAnyFight(const engine::Ref<SystemMessageBox>& box,
                                          engine::Ref<engine::Action> step) {
    if (!step)
        return nullptr;
    auto waited = std::make_shared<bool>(false);
    return engine::sequence(engine::waitUntil([waited] {
                                const bool held = UIManager::Instance()->tipsHeld();
                                *waited = *waited || held;
                                return !held;
                            }),
                            engine::call([waited, weak = engine::Weak<SystemMessageBox>(box)] {
                                if (auto shown = weak.lock(); shown && *waited)
                                    shown->playWithoutTouches();
                            }),
                            std::move(step));
}

} // namespace

engine::Ref<engine::Action> UIManager::reliveSystemMsg(MSGTYPE type, int value) {
    auto box = boxOn(runningScene(), depth::kSceneTip);
    return box ? afterAnyFight(box, box->relive(type, value)) : nullptr;
}

engine::Ref<engine::Action> UIManager::reliveSystemMsg(RandEventType type, int value) {
    auto box = boxOn(runningScene(), depth::kSceneTip);
    return box ? afterAnyFight(box, box->relive(type, value)) : nullptr;
}

engine::Ref<engine::Action> UIManager::reliveSystemMsgBox(std::string_view text) {
    auto box = boxOn(runningScene(), depth::kSceneTip);
    return box ? afterAnyFight(box, box->reliveBox(text)) : nullptr;
}

engine::Ref<engine::Action> UIManager::reliveSystemMsg(eSystemTip tip, int value) {
    auto box = boxOn(boardScene(), depth::kBoardTip);
    return box ? afterAnyFight(box, box->relive(tip, value)) : nullptr;
}

engine::Ref<engine::Action> UIManager::reliveSystemMsg(std::string_view text) {
    auto box = boxOn(boardScene(), depth::kBoardTip);
    return box ? afterAnyFight(box, box->relive(text)) : nullptr;
}

int UIManager::reliveSystemMsg(eNewPlayerHelpType help, int value) {
    if (auto box = boxOn(boardScene(), depth::kBoardTip))
        box->relive(help, value);
    return 0;
}
