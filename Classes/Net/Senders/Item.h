#pragma once

// Item and temporary-item requests.

int NetGetItemList_Equit();
int NetGetItemList_Card();
int NetGetItemList_Misce();
/// The three bags in the loading chain's order: equipment, cards, then the other items, whose answer
/// moves the chain on. -1 when any send failed.
int NetGetItemList();
int NetGetTempItemList();
