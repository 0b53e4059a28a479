#pragma once

// The battle's pages and scene, as the UI manager builds them.

#include "Widget/LayerKind.h"

#include <vector>

/// Kinds 32 and 36-40.
std::vector<LayerKind> fightLayerKinds();
