#pragma once

// The pages opened from the board's buildings and the hero menus, as the UI manager builds them, and the
// requests behind their paid confirmations.

#include "Game/Player/Player.h"
#include "Widget/LayerKind.h"

#include <vector>

struct UIHooks;

std::vector<LayerKind> buildingPageKinds();
/// The pushes that change what these pages show redraw the open ones.
void redrawAfterUserInfo(UserInfoType id);
void redrawAfterBaseChange(const BaseChangeNotice& notice);
void redrawAfterItemChange();
void redrawAfterHeroChange();
void redrawAfterTechnology();

/// The OK of each confirmation these pages ask: the request with the argument the page left; and the
/// sell box's request.
void addBuildingConfirmations(UIHooks& hooks);
