#pragma once

#include "Widget/UIManager.h"

#include <vector>

/// The pages of this folder as the UI manager builds them: the quest page, the VIP shop, the gold
/// exchange, the gift bag, the hero detail, the card text and the announcement board.
std::vector<LayerKind> otherPageKinds();
