#pragma once

// How the UI manager builds one kind of layer: what the tables of kinds that the launch hands it are
// made of, without the manager itself.

#include "Widget/UIType.h"
#include "engine/scene/Ref.h"

#include <functional>

class BaseUILayer;

/// How the manager builds one kind: its depth and its class's factory (null when the set-up failed).
struct LayerKind {
    UITYPE kind = UITYPE_NONE;
    int depth = 0;
    std::function<engine::Ref<BaseUILayer>()> make;
};

/// The factory entry of a layer class, at the kind's own depth.
template <class Layer>
LayerKind layerKind(UITYPE kind) {
    return {kind, depthOfKind(kind), [] { return engine::Ref<BaseUILayer>(Layer::create()); }};
}
