#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The longest beginning of at most `maxBytes` that splits no character.
std::string_view cutToBytes(std::string_view text, size_t maxBytes);
std::string_view cutToCharacters(std::string_view text, size_t maxCharacters);
size_t countCharacters(std::string_view text);

/// Broken sequences become the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

} // namespace engine
