#pragma once

// Formation and technology requests.

#include <cstdint>

int NetGetQueueInfo();
int NetGetTechnologyInfo();
/// Raises a technology a level. The mode is not part of the request.
int NetLevelUPTechnology(int mode, uint16_t technology);
