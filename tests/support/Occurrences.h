#pragma once

// Counting a line in a log.

#include <string_view>

/// How often `part` stands in `text`, without overlaps.
inline int occurrences(std::string_view text, std::string_view part) {
    int found = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++found;
    return found;
}
