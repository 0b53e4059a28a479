/*
 * Prices the day's exchanges one at a time.
 */
#include "Config/ZhaocaiInfoManager.h"

#include <algorithm>

int64_t ZhaocaiInfo::nextExchangeCost(int madeToday) const {
    const int place = std::clamp(madeToday, 0, kPricedExchanges - 1);
    return exchangeCosts[static_cast<size_t>(place)];
}

int64_t ZhaocaiInfo::costOfExchanges(int madeToday, int count) const {
    int64_t total = 0;
    // With 3 made and a count of 3, this adds the 4th cost once and the 5th twice.
    for (int made = madeToday; made < madeToday + count; ++made)
        total += nextExchangeCost(made);
    return total;
}
