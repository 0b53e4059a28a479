#pragma once

// What most files ask of the UI manager: to create, find or remove a layer by its kind, show a message,
// or let the heads-up display take touches. Through these, a change to the manager's header rebuilds only
// the files that use the rest of it.

#include "Widget/UIType.h"

#include <string_view>

namespace engine {
class Node;
}
class BaseUILayer;

namespace ui {

void createUI(UITYPE type, engine::Node* parent);
void removeUI(UITYPE type);
/// Null for a kind that is not live.
BaseUILayer* getLayer(UITYPE type);
template <class T>
T* layer(UITYPE type) {
    return dynamic_cast<T*>(getLayer(type));
}
void addMsgLayer(MessageBoxType type, engine::Node* parent, std::string_view text = {});
void setSysUILayerEnable(bool enable);

} // namespace ui
