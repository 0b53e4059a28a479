#include "engine/base/Utf8.h"

#include <utf8cpp/utf8.h>

#include <algorithm>

namespace engine {
namespace {

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

std::string_view cutToBytes(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    while (maxBytes > 0 && !startsCharacter(text[maxBytes]))
        --maxBytes;
    return text.substr(0, maxBytes);
}

std::string_view cutToCharacters(std::string_view text, size_t maxCharacters) {
    size_t seen = 0;
    for (size_t end = 0; end < text.size(); ++end) {
        if (startsCharacter(text[end]) && seen++ == maxCharacters)
            return text.substr(0, end);
    }
    return text;
}

size_t countCharacters(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(text, startsCharacter));
}

std::u32string decodeUtf8(std::string_view text) {
    // The blank ends a sequence that is cut short at the end of the text, which the library would throw on.
    std::u32string decoded = utf8::utf8to32(utf8::replace_invalid(std::string(text) + ' '));
    decoded.pop_back();
    return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
    return utf8::utf32to8(text);
}

} // namespace engine
