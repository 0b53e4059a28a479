#pragma once

// Formation and technology requests.

#include "Net/Protocol/Formation.h"

int NetGetQueueInfo();
int NetGetTechnologyInfo();
/// Saves a formation and makes the record's chosen formation the selected one. The record is copied.
int NetSaveQueueInfo(const protocol::Client2WorldSaveQueueInfo& record);
