#pragma once

#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// Text in a system font. Its size is right as soon as its text is set. With dimensions of (0, 0) it is
/// one line as wide as its text (line feeds still break); with a width it wraps at spaces, or between
/// characters where there are none, and honours "\n"; text too long for a fixed box shrinks to fit. In an
/// upright box one character wide, the characters stack and Latin runs turn sideways. U+00A0 is drawn
/// and wrapped as a space; broken UTF-8 shows the replacement character. The font name "Thonburi"
/// (and any unknown name) is the pack's font, with a CJK font behind it. The text is rasterised at the
/// output's resolution and cached until it changes. Its anchor starts at the centre.
class Label : public Factory<Label, Node> {
public:
    Label();
    ~Label() override;
    bool init(std::string_view text, std::string_view fontName, float fontSize, Size dimensions = {},
              HAlign hAlign = HAlign::Center, VAlign vAlign = VAlign::Top);

    void setString(std::string_view text);
    const std::string& string() const { return text; }
    float fontSize() const { return pointSize; }
    Size dimensions() const { return box; }
    HAlign hAlign() const { return horizontal; }
    VAlign vAlign() const { return vertical; }

    void draw(Canvas& canvas, const Affine& nodeToWorld) override;

private:
    void layout();

    std::string text;
    std::string font;
    float pointSize = 12;
    Size box;
    HAlign horizontal = HAlign::Center;
    VAlign vertical = VAlign::Top;
    struct Picture;
    std::unique_ptr<Picture> picture;
};

/// Text drawn from a picture of equal glyph cells for consecutive characters from `firstCharacter`.
/// Characters outside the picture are skipped. Its anchor starts at (0, 0).
class AtlasLabel : public Factory<AtlasLabel, Node> {
public:
    bool init(std::string_view text, std::string_view pictureFile, Size cell, char firstCharacter);
    void setString(std::string_view text);
    const std::string& string() const { return text; }
    void draw(Canvas& canvas, const Affine& nodeToWorld) override;

private:
    std::string text;
    Ref<Texture> picture;
    Size cell;
    char first = '0';
};

/// Where the fonts come from: the pack's font files by family. Set by the host, read by the labels.
struct FontSetup {
    std::string primaryFile;  ///< Packaged name of the Latin font.
    std::string fallbackFile; ///< Packaged name of the CJK font behind it.
};
void setFonts(FontSetup fonts);

} // namespace engine
