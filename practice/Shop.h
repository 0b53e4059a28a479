#pragma once

// The jade shop and the gold exchange, bought through the same request as the blacksmith's goods.

#include "Net/Protocol/Messages.h"

namespace practice {

struct Context;

/// What the buy request's kind names.
enum class Purchase : uint8_t { Mall = 0, Blacksmith = 1, Exchange = 2 };

/// A row of the jade shop's goods (row 10 widens the card bag).
void buyFromMall(Context& context, int32_t row);
/// A number of the day's exchanges of money for gold.
void exchangeGold(Context& context, int32_t count);

} // namespace practice
