/*
 * Each function hands its arguments unchanged to the single UIManager instance, so callers here
 * and direct callers of the manager work on the same slots.
 */
#include "Widget/UISlots.h"

#include "Widget/UIManager.h"

namespace ui {

void createUI(UITYPE type, engine::Node* parent) {
    UIManager::Instance()->createUI(type, parent);
}

void removeUI(UITYPE type) {
    UIManager::Instance()->removeUI(type);
}

BaseUILayer* getLayer(UITYPE type) {
    return UIManager::Instance()->getLayer(type);
}

void addMsgLayer(MessageBoxType type, engine::Node* parent, std::string_view text) {
    UIManager::Instance()->addMsgLayer(type, parent, text);
}

void setSysUILayerEnable(bool enable) {
    UIManager::Instance()->setSysUILayerEnable(enable);
}

} // namespace ui
