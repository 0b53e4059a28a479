#pragma once

#include "Game/Player/Player.h"
#include "Widget/LayerKind.h"

#include <vector>

struct UIHooks;

/// The pages of this folder as the UI manager builds them: the player page, the levy, the formation
/// editor, the world map, the settings and server pages and the PvP ranking.
std::vector<LayerKind> systemPageKinds();
/// The OK of each confirmation these pages and those of the other folder ask: the request with the
/// argument the page left, and the sell box's question and answer.
void addSystemPageConfirmations(UIHooks& hooks);
/// What the battle's hero picker asks of the formation page (the hero of its tapped cell, and the hero
/// put there), and the drawer's bag entry of the player page (its items tab).
void linkSystemPages();
/// The open player page shows the player's heroes and bag again.
void redrawPlayerPage();
/// The open levy and exchange pages show a pushed user-info value.
void redrawPagesOfUserInfo(UserInfoType id);
/// The open levy's clock starts again from the server clock.
void redrawLevyClock();
/// The open levy and PvP pages show the base values a push changed, and the open shop the money.
void redrawPagesOfBase(const BaseChangeNotice& notice);
