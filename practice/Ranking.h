#pragma once

// The ranking: three hundred places held by players and, where none holds one, by computer rivals. A
// challenge won against a place above one's own takes it.

#include <cstdint>

namespace practice {

struct Context;

/// A ranked fight against the holder of a place.
void challenge(Context& context, int16_t rank);

} // namespace practice
