#pragma once

// Building-service requests: the hospital's cure, the paid drill, training a hero from the experience
// cache, the levy and the drill ground's troop training. None waits behind the blanket.

#include "Net/Protocol/Service.h"

#include <cstdint>

/// The ordinary cure of a hero, or the paid cure (hero 0).
int NetCureHero(protocol::ClientEventType event, int32_t heroId);
int NetTrainHero(protocol::ClientEventType event);
/// Only the low 8 bits of `amount` are sent.
int NetExpCacheHero(int amount, int32_t heroId);
int NetCollect(protocol::ClientEventType event);
int NetDrat(protocol::ClientEventType event);
