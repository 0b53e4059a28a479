#pragma once

#include "Widget/UIManager.h"

#include <vector>

/// The pages of this folder as the UI manager builds them: the player page, the levy, the formation
/// editor, the world map, the settings and server pages and the PvP ranking.
std::vector<LayerKind> systemPageKinds();
/// The OK of each confirmation these pages and those of the other folder ask: the request with the
/// argument the page left, and the sell box's question and answer.
void addSystemPageConfirmations(UIHooks& hooks);
