/*
 * Makes engine scenes whose returned reference the caller must hold, as `built` owns nothing.
 */
#include "Scene/Entry/BaseScene.h"

engine::Ref<engine::Scene> BaseScene::newScene() {
    auto scene = engine::Scene::create();
    built = scene;
    return scene;
}
