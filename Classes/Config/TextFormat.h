#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

/// Table texts are data: they may hold "%d" and "%s" places, but a text that does not fit its arguments
/// must never read a wrong argument or write past a buffer. Every composed text goes through here.

/// The bound of a composed floating, box or tip text.
inline constexpr size_t kComposedTextLimit = 255;
/// The bound of the text that a message keeps.
inline constexpr size_t kStoredTextLimit = 1023;

/// One argument of a table text: a number or a text.
class TextArg {
public:
    template <class T>
    requires std::integral<T> || std::is_enum_v<T>
    TextArg(T value) { // NOLINT(google-explicit-constructor): arguments convert as they are passed
        if constexpr (std::is_enum_v<T>)
            setNumber(static_cast<std::underlying_type_t<T>>(value));
        else
            setNumber(value);
    }
    TextArg(std::string_view text) : kind(Kind::Text), text(text) {}
    TextArg(const std::string& text) : kind(Kind::Text), text(text) {}
    template <class T>
    requires std::same_as<T, const char*> || std::same_as<T, char*> TextArg(T text)
        : kind(Kind::Text), text(text ? std::string_view(text) : std::string_view()) {}
    /// A fixed-size field holds its text up to its first zero, or whole when it has none.
    template <size_t N>
    TextArg(const char (&field)[N]) : kind(Kind::Text), text(field, ::strnlen(field, N)) {}

    bool isNumber() const { return kind == Kind::Number; }
    bool isNegative() const { return negative; }
    uint64_t magnitude() const { return size; }
    std::string_view asText() const { return text; }

private:
    enum class Kind { Number, Text };

    template <std::integral T>
    void setNumber(T value) {
        kind = Kind::Number;
        if constexpr (std::is_signed_v<T>) {
            negative = value < 0;
            size = negative ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        } else {
            size = static_cast<uint64_t>(value);
        }
    }

    Kind kind = Kind::Number;
    bool negative = false;
    uint64_t size = 0;
    std::string_view text;
};

/// Fills the places of `format` with `args` in order and cuts the result to `maxBytes` between characters.
/// "%d" and "%i" take a number, "%s" a text or a number, "%%" is a percent sign; flags, width and precision
/// work as in printf. A place whose argument is missing or of the wrong kind, and any other conversion,
/// stays in the text as written; an unknown conversion still uses up its argument, as printf would.
std::string formatTextArgs(size_t maxBytes, std::string_view format, std::span<const TextArg> args);

template <class... Args>
std::string formatTextWithin(size_t maxBytes, std::string_view format, const Args&... args) {
    const std::array<TextArg, sizeof...(Args)> list{TextArg(args)...};
    return formatTextArgs(maxBytes, format, list);
}

/// A composed text for a floating message, a box or a tip.
template <class... Args>
std::string formatText(std::string_view format, const Args&... args) {
    return formatTextWithin(kComposedTextLimit, format, args...);
}
