#pragma once

// Formation and technology requests.

#include "Net/Protocol/Formation.h"

#include <cstdint>

int NetGetQueueInfo();
int NetGetTechnologyInfo();
/// Saves a formation and makes the record's chosen formation the selected one. The record is copied.
int NetSaveQueueInfo(const protocol::Client2WorldSaveQueueInfo& record);
/// Raises a technology a level. The mode is not part of the request.
int NetLevelUPTechnology(int mode, uint16_t technology);
