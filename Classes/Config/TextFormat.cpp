/*
 * Fills printf-like places from typed arguments without calling printf. formatTextArgs copies the
 * plain text, lets readPlace parse what follows each percent sign and hands the next argument to
 * appendNumber or appendText, which both end in pad. The type of the argument, not the format,
 * decides what is read, so a wrong place can only show up as text.
 */
#include "Config/TextFormat.h"

#include "engine/base/Utf8.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

constexpr std::string_view kFlags = "-+ #0";
constexpr std::string_view kLengths = "hljztLq";
/// Every conversion that printf knows; those that no table uses stay as written.
constexpr std::string_view kConversions = "diouxXeEfFgGaAcspn";

/// One place of a format, as printf reads it.
struct Place {
    std::string_view written; // the place as it stands in the format
    bool leftAlign = false;
    bool zeroPad = false;
    char signPrefix = 0; // '+', ' ' or none
    size_t width = 0;
    std::optional<size_t> precision;
    char conversion = 0; // 0 when the text after the percent sign is no place at all
};

// Reads a count of digits, saturating at `cap` so that a huge width cannot make a huge text.
size_t readCount(std::string_view format, size_t& at, size_t cap) {
    size_t count = 0;
    while (at < format.size() && format[at] >= '0' && format[at] <= '9') {
        count = std::min(cap, count * 10 + static_cast<size_t>(format[at] - '0'));
        ++at;
    }
    return count;
}

// Reads the place that starts at the percent sign `start`.
Place readPlace(std::string_view format, size_t start, size_t cap) {
    Place place;
    size_t at = start + 1;
    // Flags may come in any order and repeat; '#' is accepted but changes nothing.
    for (; at < format.size() && kFlags.find(format[at]) != std::string_view::npos; ++at) {
        switch (format[at]) {
        case '-': place.leftAlign = true; break;
        case '0': place.zeroPad = true; break;
        case '+': place.signPrefix = '+'; break;
        // A plus sign wins over a blank whichever comes first, as in printf.
        case ' ': place.signPrefix = place.signPrefix ? place.signPrefix : ' '; break;
        default: break;
        }
    }
    place.width = readCount(format, at, cap);
    if (at < format.size() && format[at] == '.') {
        ++at;
        // A point without digits gives precision 0, which differs from no precision at all.
        place.precision = readCount(format, at, cap);
    }
    // Length letters are skipped, since every number is held in 64 bits: "%lld" and "%d" give the
    // same.
    while (at < format.size() && kLengths.find(format[at]) != std::string_view::npos)
        ++at;
    if (at < format.size() && kConversions.find(format[at]) != std::string_view::npos) {
        place.conversion = format[at];
        place.written = format.substr(start, at + 1 - start);
    } else {
        // Only the percent sign is taken, so the caller goes on right behind it and copies the
        // rest as plain text: "5%)" comes out unchanged.
        place.written = format.substr(start, 1);
    }
    return place;
}

std::string digitsOf(uint64_t value) {
    // The largest 64-bit value has 20 digits, so the conversion always fits.
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

// The width counts bytes, so a text with multi-byte characters gets fewer blanks than its
// character count suggests.
void pad(std::string& out, std::string_view body, const Place& place) {
    const size_t fill = place.width > body.size() ? place.width - body.size() : 0;
    if (!place.leftAlign)
        out.append(fill, ' ');
    out += body;
    if (place.leftAlign)
        out.append(fill, ' ');
}

void appendNumber(std::string& out, const TextArg& arg, const Place& place) {
    std::string digits = digitsOf(arg.magnitude());
    // Precision is the least number of digits: 7 with precision 3 gives "007", and 0 with
    // precision 0 gives no digit.
    if (place.precision) {
        if (*place.precision == 0 && arg.magnitude() == 0)
            digits.clear();
        else if (digits.size() < *place.precision)
            digits.insert(0, *place.precision - digits.size(), '0');
    }
    const std::string sign = arg.isNegative()   ? "-"
                             : place.signPrefix ? std::string(1, place.signPrefix)
                                                : "";
    // The zeros go between sign and digits: -42 in "%05d" has 3 bytes, so two zeros make "-0042".
    // Left alignment or a precision turns this off, and pad then fills with blanks.
    if (place.zeroPad && !place.leftAlign && !place.precision && sign.size() + digits.size() < place.width)
        digits.insert(0, place.width - sign.size() - digits.size(), '0');
    pad(out, sign + digits, place);
}

void appendText(std::string& out, const TextArg& arg, const Place& place) {
    std::string text;
    if (arg.isNumber())
        text = (arg.isNegative() ? "-" : "") + digitsOf(arg.magnitude());
    else
        text = arg.asText();
    std::string_view shown = text;
    // For a text the precision is an upper limit in bytes.
    if (place.precision)
        shown = engine::cutToBytes(shown, *place.precision);
    pad(out, shown, place);
}

} // namespace

std::string formatTextArgs(size_t maxBytes, std::string_view format, std::span<const TextArg> args) {
    std::string out;
    size_t next = 0; // the next unused argument
    size_t at = 0;
    // Bytes past the limit are cut anyway, so the work stops there.
    while (at < format.size() && out.size() <= maxBytes) {
        const size_t percent = format.find('%', at);
        out += format.substr(at, percent == std::string_view::npos ? std::string_view::npos : percent - at);
        if (percent == std::string_view::npos)
            break;
        if (percent + 1 < format.size() && format[percent + 1] == '%') {
            out += '%';
            at = percent + 2;
            continue;
        }
        // A width capped one byte above the limit still overruns it and ends the loop: with 255
        // bytes, "%9999d" is padded to 256 and cut at the end.
        const Place place = readPlace(format, percent, maxBytes + 1);
        at = percent + place.written.size();
        if (place.conversion == 0) {
            out += place.written;
            continue;
        }
        if (next >= args.size()) {
            out += place.written;
            continue;
        }
        // The argument is used up before the conversion is checked, so "%x %d" with 1 and 2 gives
        // "%x 2".
        const TextArg& arg = args[next++];
        const bool number = place.conversion == 'd' || place.conversion == 'i';
        if (number && arg.isNumber())
            appendNumber(out, arg, place);
        else if (place.conversion == 's')
            appendText(out, arg, place);
        else
            out += place.written;
    }
    return std::string(engine::cutToBytes(out, maxBytes));
}
