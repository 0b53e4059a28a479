#pragma once

// Hero requests.

int NetGetHeroList();
int NetGetLadioffHeroList();
