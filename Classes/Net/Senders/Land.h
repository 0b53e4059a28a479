#pragma once

// Land, building and map-change requests.

/// The map of the board being entered.
int NetGetMapInfo();
