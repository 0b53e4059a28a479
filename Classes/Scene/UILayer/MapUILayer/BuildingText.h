#pragma once

#include <string>

struct BuildInfo;

/// A building's description with its toll, range and whole bonus in its three places.
std::string buildingDescription(const BuildInfo& row);
