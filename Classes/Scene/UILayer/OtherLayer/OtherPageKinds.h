#pragma once

#include "Widget/LayerKind.h"

struct BoardHooks;

#include <vector>

/// The pages of this folder as the UI manager builds them: the quest page, the VIP shop, the gold
/// exchange, the gift bag, the hero detail, the card text and the announcement board.
std::vector<LayerKind> otherPageKinds();
/// What the board calls in these pages: the announcement board takes the announcement just opened for.
void connectOtherPages(BoardHooks& hooks);
