/*
 * Turns a label's text into placed runs and then into pixels. layOut cleans the text, chooses
 * between lines across and an upright stack, and repeats the chosen layout at ever smaller font
 * sizes until it fits the box or may shrink no further. The resulting block holds font handles
 * from the font store, so it must be rasterised before setFonts closes them. rasterise draws its
 * runs into one picture in which only the alpha differs from pixel to pixel.
 */
#include "engine/text/TextLayout.h"

#include "engine/base/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t kNoBreakSpace = 0x00A0;
constexpr char32_t kSpace = U' ';
constexpr char32_t kLineFeed = U'\n';
constexpr char32_t kReturn = U'\r';
/// Text is not shrunk below this many pixels: smaller would be unreadable anyway.
constexpr int kSmallestPixels = 6;
/// A box no wider than this many font sizes holds one character a line, so its text stands upright.
constexpr float kUprightBoxShare = 1.5f;
constexpr int kBytesPerPixel = 4;
constexpr uint8_t kFull = 255;

struct UprightRange {
    char32_t first, last;
};
constexpr UprightRange kUprightRanges[] = {
    {0x1100, 0x11FF},   // Hangul jamo
    {0x2E80, 0x9FFF},   // CJK radicals, punctuation, kana, ideographs
    {0xAC00, 0xD7AF},   // Hangul syllables
    {0xF900, 0xFAFF},   // compatibility ideographs
    {0xFE30, 0xFE4F},   // compatibility forms
    {0xFF00, 0xFFEF},   // full-width forms
    {0x20000, 0x3FFFF}, // supplementary ideographs
};

int widthOf(FontHandle font, const std::string& utf8) {
    int width = 0, height = 0;
    if (!utf8.empty())
        TTF_SizeUTF8(font, utf8.c_str(), &width, &height);
    return width;
}

// With carriage returns gone, "\r\n" breaks a line once; no-break spaces become plain ones, so
// they can be wrapped at and trimmed like any other.
std::u32string cleaned(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    std::erase(characters, kReturn);
    std::replace(characters.begin(), characters.end(), kNoBreakSpace, kSpace);
    return characters;
}

void trimSpaces(std::u32string& line) {
    while (!line.empty() && line.back() == kSpace)
        line.pop_back();
}

/// Splits a line into runs of one font each, placed from `x` along the line.
std::vector<TextBlock::Run> runsOf(const std::u32string& line, const FontPair& fonts, int& width) {
    std::vector<TextBlock::Run> runs;
    std::u32string current;
    FontHandle currentFont = nullptr;
    int x = 0;
    // Measures the run as a whole, so kerning inside it counts, and starts the next run at its
    // right edge.
    auto flush = [&] {
        if (current.empty())
            return;
        TextBlock::Run run{encodeUtf8(current), currentFont, x, 0, false, 0};
        x += widthOf(currentFont, run.utf8);
        runs.push_back(std::move(run));
        current.clear();
    };
    for (char32_t character : line) {
        FontHandle font = fonts.fontFor(character);
        if (font != currentFont)
            flush();
        currentFont = font;
        current += character;
    }
    flush();
    width = x;
    return runs;
}

int measure(const std::u32string& line, const FontPair& fonts) {
    int width = 0;
    runsOf(line, fonts, width);
    return width;
}

/// Greedy breaking: at the last space or beside an upright character, else between any two characters.
std::vector<std::u32string> breakLines(const std::u32string& text, const FontPair& fonts, int limit) {
    std::vector<std::u32string> lines;
    size_t start = 0;
    // The test includes the end itself, so "a\n" gives "a" and an empty line after it.
    while (start <= text.size()) {
        const size_t end = std::min(text.find(kLineFeed, start), text.size());
        const std::u32string paragraph = text.substr(start, end - start);
        start = end + 1;
        if (limit <= 0) {
            lines.push_back(paragraph);
            continue;
        }
        std::u32string line;
        // How many characters of the line stay when it is broken; npos while it has no place to
        // break.
        size_t lastBreak = std::u32string::npos;
        bool wrapped = false;
        for (char32_t character : paragraph) {
            if (isUpright(character) && !line.empty())
                lastBreak = line.size();
            // Spaces may hang over the limit, since they are trimmed off later. A line takes at
            // least one character, so one wider than the limit gets a line to itself.
            if (character != kSpace && !line.empty() && measure(line + character, fonts) > limit) {
                std::u32string rest;
                // With room for six equal characters, "abc defg" overflows at "f": "de" after the
                // break moves down, "abc" goes out trimmed, and the lines become "abc" and "defg".
                // Without a break the whole line goes out and the new character starts the next.
                if (lastBreak != std::u32string::npos && lastBreak > 0) {
                    rest = line.substr(lastBreak);
                    line.resize(lastBreak);
                }
                trimSpaces(line);
                lines.push_back(line);
                wrapped = true;
                line = rest.substr(std::min(rest.find_first_not_of(kSpace), rest.size()));
                lastBreak = std::u32string::npos;
                // The old position counted from the start of the line just sent out, so it is
                // found anew.
                for (size_t i = 0; i < line.size(); ++i)
                    if (line[i] == kSpace || isUpright(line[i]))
                        lastBreak = i + 1;
            }
            // A wrapped line starts with its first word.
            if (character == kSpace && line.empty() && wrapped)
                continue;
            line += character;
            if (character == kSpace || isUpright(character))
                lastBreak = line.size();
        }
        trimSpaces(line);
        // Also pushed when empty, so a blank paragraph keeps its height.
        lines.push_back(line);
    }
    return lines;
}

// Alignment 0, 1 and 2 mean start, middle and end: 40 used of 100 give 0, 30 and 60. The result is
// negative when the content is larger than the room and not aligned to the start.
int shift(int room, int used, int alignment) {
    return alignment == 0 ? 0 : alignment == 1 ? (room - used) / 2 : room - used;
}

int hShare(HAlign align) {
    return align == HAlign::Left ? 0 : align == HAlign::Center ? 1 : 2;
}

int vShare(VAlign align) {
    return align == VAlign::Top ? 0 : align == VAlign::Center ? 1 : 2;
}

int pixels(float units, float scale) {
    return static_cast<int>(std::lround(units * scale));
}

/// Lines across; fits when the box has room for it.
bool layOutAcross(const TextRequest& request, const std::u32string& text, const FontPair& fonts,
                  TextBlock& block) {
    // The line height and baseline come from this one font, whichever fonts the line uses. layOut
    // makes sure that one of the two exists.
    FontHandle main = fonts.primary ? fonts.primary : fonts.fallback;
    const int lineSkip = TTF_FontLineSkip(main), ascent = TTF_FontAscent(main);
    const int boxWidth = pixels(request.box.width, request.scale),
              boxHeight = pixels(request.box.height, request.scale);
    const auto lines = text.empty() ? std::vector<std::u32string>{} : breakLines(text, fonts, boxWidth);

    struct Line {
        std::vector<TextBlock::Run> runs;
        int width = 0;
    };
    std::vector<Line> laid;
    int widest = 0;
    for (const auto& line : lines) {
        Line made;
        made.runs = runsOf(line, fonts, made.width);
        widest = std::max(widest, made.width);
        laid.push_back(std::move(made));
    }
    const int used = static_cast<int>(laid.size()) * lineSkip;
    block.width = boxWidth > 0 ? boxWidth : widest;
    block.height = boxHeight > 0 ? boxHeight : used;
    const int top = shift(block.height, used, vShare(request.vAlign));
    for (size_t row = 0; row < laid.size(); ++row) {
        const int left = shift(block.width, laid[row].width, hShare(request.hAlign));
        for (TextBlock::Run& run : laid[row].runs) {
            run.x += left;
            // Puts both fonts on one baseline: with ascents of 20 and 17 the second run starts 3
            // pixels lower.
            run.y = top + static_cast<int>(row) * lineSkip + ascent - TTF_FontAscent(run.font);
            run.line = static_cast<int>(row);
            block.runs.push_back(std::move(run));
        }
    }
    // Width can still fail after wrapping, when a single character is wider than the box. A side
    // without a limit cannot fail.
    return (boxHeight <= 0 || used <= boxHeight) && (boxWidth <= 0 || widest <= boxWidth);
}

/// One character a line: upright characters stack, other runs turn a quarter clockwise.
bool layOutUpright(const TextRequest& request, const std::u32string& text, const FontPair& fonts,
                   TextBlock& block) {
    FontHandle main = fonts.primary ? fonts.primary : fonts.fallback;
    const int lineSkip = TTF_FontLineSkip(main);
    block.width = pixels(request.box.width, request.scale);
    block.height = pixels(request.box.height, request.scale);

    struct Piece {
        TextBlock::Run run;
        int width = 0, height = 0;
    };
    std::vector<Piece> pieces;
    std::u32string across;
    auto flushAcross = [&] {
        // Spaces at either end would only lengthen the turned run; text of spaces alone leaves no
        // piece.
        trimSpaces(across);
        across.erase(0, std::min(across.find_first_not_of(kSpace), across.size()));
        if (across.empty())
            return;
        int length = 0;
        for (TextBlock::Run& run : runsOf(across, fonts, length)) {
            const int runLength = widthOf(run.font, run.utf8);
            // Lying on its side, a run takes its length from the height of the box and one line
            // height from the width. runsOf set x along the line; the placing below replaces it.
            run.sideways = true;
            pieces.push_back({std::move(run), lineSkip, runLength});
        }
        across.clear();
    };
    for (char32_t character : text) {
        if (character == kLineFeed) {
            flushAcross();
            continue;
        }
        if (!isUpright(character)) {
            across += character;
            continue;
        }
        flushAcross();
        const std::u32string one(1, character);
        FontHandle font = fonts.fontFor(character);
        TextBlock::Run run{encodeUtf8(one), font, 0, 0, false, 0};
        pieces.push_back({run, widthOf(font, run.utf8), lineSkip});
    }
    flushAcross();

    int used = 0;
    for (const Piece& piece : pieces)
        used += piece.height;
    int y = shift(block.height, used, vShare(request.vAlign));
    int line = 0;
    for (Piece& piece : pieces) {
        piece.run.line = line++;
        piece.run.x = shift(block.width, piece.width, hShare(request.hAlign));
        piece.run.y = y;
        y += piece.height;
        block.runs.push_back(std::move(piece.run));
    }
    // Only the height decides, so a character wider than the box does not shrink the text.
    return used <= block.height;
}

/// Lays coverage over the picture: white text, so only the alpha adds up.
void blend(std::vector<uint8_t>& picture, int width, int height, const SDL_Surface* glyphs, int left, int top,
           bool sideways) {
    const int runWidth = glyphs->w, runHeight = glyphs->h;
    for (int y = 0; y < runHeight; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyphs->pixels) +
                                                            y * glyphs->pitch);
        for (int x = 0; x < runWidth; ++x) {
            // SDL_ttf's blended surfaces hold ARGB, alpha in the top byte.
            const uint32_t coverage = row[x] >> 24;
            if (coverage == 0)
                continue;
            // A quarter turn clockwise: the run's left edge becomes its top, its top the right edge.
            const int px = sideways ? left + runHeight - 1 - y : left + x;
            // In a turned run 30 wide and 10 high at left 5, the top left pixel lands at x 14 and
            // the bottom left one at x 5.
            const int py = sideways ? top + x : top + y;
            // Text that overflows the box, or starts at a negative offset, is cut off here.
            if (px < 0 || py < 0 || px >= width || py >= height)
                continue;
            uint8_t& alpha =
                picture[(static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)) *
                            kBytesPerPixel +
                        3];
            // 128 over 128 gives 128 + 63 = 191; the sum cannot pass 255.
            alpha = static_cast<uint8_t>(coverage + alpha * (kFull - coverage) / kFull);
        }
    }
}

} // namespace

bool isUpright(char32_t character) {
    return std::any_of(std::begin(kUprightRanges), std::end(kUprightRanges),
                       [character](const UprightRange& range) {
                           return character >= range.first && character <= range.last;
                       });
}

TextBlock layOut(const TextRequest& request) {
    const std::u32string text = cleaned(request.text);
    const bool boxed = request.box.width > 0 && request.box.height > 0;
    // At font size 20 a box 30 wide and 120 high stands upright, one 31 wide does not.
    const bool upright = boxed && request.box.width <= request.fontSize * kUprightBoxShare &&
                         request.box.height > request.box.width;
    TextBlock block;
    for (int size = std::max(1, pixels(request.fontSize, request.scale));; --size) {
        const FontPair fonts = fontsAt(size);
        block = {};
        block.fontPixels = size;
        // A block of zero size, which Label::draw skips.
        if (!fonts.primary && !fonts.fallback)
            return block;
        const bool fits =
            upright ? layOutUpright(request, text, fonts, block) : layOutAcross(request, text, fonts, block);
        // Without both box sides the text keeps its size. At the smallest size the block is
        // returned even if it overflows.
        if (fits || !boxed || size <= kSmallestPixels)
            return block;
    }
}

std::vector<uint8_t> rasterise(const TextBlock& block) {
    // blend writes alpha alone, so the white must be in place first, with alpha cleared after.
    std::vector<uint8_t> picture(
        static_cast<size_t>(block.width) * static_cast<size_t>(block.height) * kBytesPerPixel, kFull);
    for (size_t alpha = 3; alpha < picture.size(); alpha += kBytesPerPixel)
        picture[alpha] = 0;
    for (const TextBlock::Run& run : block.runs) {
        if (run.utf8.empty() || !run.font)
            continue;
        SDL_Surface* glyphs =
            TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), SDL_Color{kFull, kFull, kFull, kFull});
        if (!glyphs)
            continue;
        if (glyphs->format->BytesPerPixel == kBytesPerPixel)
            blend(picture, block.width, block.height, glyphs, run.x, run.y, run.sideways);
        SDL_FreeSurface(glyphs);
    }
    return picture;
}

} // namespace engine
