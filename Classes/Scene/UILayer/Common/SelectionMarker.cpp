/*
 * Moves one marker sprite between nodes, lifting it first because a node has one parent at a time.
 */
#include "Scene/UILayer/Common/SelectionMarker.h"

void SelectionMarker::moveTo(engine::Node& node, engine::Point at, int z) {
    if (!marker)
        return;
    lift();
    marker->setPosition(at);
    node.addChild(marker, z);
}

void SelectionMarker::moveToCentre(engine::Node& node, int z) {
    moveTo(node, node.contentSize().center(), z);
}

void SelectionMarker::lift() {
    // The marker's Ref keeps the sprite alive.
    if (marker && marker->parent())
        marker->removeFromParent(false);
}
