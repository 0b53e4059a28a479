#pragma once

// The tutorial as the rest of the game sees it: its overlays as the UI manager builds them, and the hooks
// through which the board, the toolkit, the drawer and the battle move it on.

#include "Widget/LayerKind.h"

#include <vector>

struct BoardHooks;

/// Kinds 41, 42, 43 and 46.
std::vector<LayerKind> helpLayerKinds();
/// Fills in every hook that reaches the tutorial, the board's among them.
void connectTutorial(BoardHooks& boardHooks);
