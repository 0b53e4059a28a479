#pragma once

// Formation and technology requests.

int NetGetQueueInfo();
int NetGetTechnologyInfo();
