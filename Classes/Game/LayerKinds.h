#pragma once

#include "Widget/LayerKind.h"

#include <vector>

/// The dialogs and pages of the game that the UI manager builds by kind: their depth and factory.
std::vector<LayerKind> gameLayerKinds();
