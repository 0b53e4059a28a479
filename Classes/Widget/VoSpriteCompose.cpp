/*
 * Builds a panel of a requested size from nine numbered pictures laid out column by column, so
 * that 1, 2 and 3 run down the left side. The first picture is measured before the pieces are
 * placed, and its size sets the stretch and position of the others. Corners keep their own size,
 * edges stretch along one axis and the centre along both. The table of pieces gives the order,
 * anchor and stretch, while init works out places and scales from the two sizes.
 */
#include "Widget/VoSpriteCompose.h"

#include "engine/render/Sprite.h"

#include <array>
#include <fmt/format.h>

namespace {

/// The set whose middle carries the grain picture, inset by this much on each side.
constexpr std::string_view kGrainedSet = "wood";
constexpr std::string_view kGrainFrame = "woodtexture.png";
constexpr float kGrainInset = 12;

// Across scales x, for the top and bottom edges; Along scales y, for the left and right ones.
enum class Stretch { None, Across, Along, Both };

struct Piece {
    int number;
    engine::Point anchor;
    Stretch stretch;
};

/// In the order they are added: the edges, the centre, then the corners above them.
constexpr std::array<Piece, VoSpriteCompose::kPieces> kPieceOrder{{
    {2, engine::anchors::kCenter, Stretch::Along},
    {4, engine::anchors::kCenter, Stretch::Across},
    {6, engine::anchors::kCenter, Stretch::Across},
    {8, engine::anchors::kCenter, Stretch::Along},
    {5, engine::anchors::kCenter, Stretch::Both},
    {1, engine::anchors::kTopLeft, Stretch::None},
    {3, engine::anchors::kBottomLeft, Stretch::None},
    {7, engine::anchors::kTopRight, Stretch::None},
    {9, engine::anchors::kBottomRight, Stretch::None},
}};

std::string pieceName(std::string_view set, int number) {
    return fmt::format("{}{}.png", set, number);
}

} // namespace

VoSpriteCompose::VoSpriteCompose() = default;

bool VoSpriteCompose::init(std::string_view setName, engine::Size size) {
    const engine::Size measured = engine::Sprite::create(pieceName(setName, 1))->contentSize();
    corner = {static_cast<int>(measured.width), static_cast<int>(measured.height)};
    whole = {static_cast<int>(size.width), static_cast<int>(size.height)};
    setContentSize(size);
    setAnchor(engine::anchors::kCenter);

    // The scale is the gap between two corners divided by one corner, which takes the edge
    // pictures to be as long as the corner: 20 in a panel of 100 gives (100 - 40) / 20 = 3, so the
    // edge covers 60.
    const auto cw = static_cast<float>(corner.width), ch = static_cast<float>(corner.height);
    const auto w = static_cast<float>(whole.width), h = static_cast<float>(whole.height);
    // A missing first picture measures 0: its pieces are invisible and stay unscaled.
    const float scaleX = cw > 0 ? (w - 2 * cw) / cw : 1;
    const float scaleY = ch > 0 ? (h - 2 * ch) / ch : 1;
    const auto halfCornerW = static_cast<float>(corner.width / 2),
               halfCornerH = static_cast<float>(corner.height / 2);
    const auto halfW = static_cast<float>(whole.width / 2), halfH = static_cast<float>(whole.height / 2);
    // Indexed by picture number; the empty slot 0 keeps 1 to 9 in step with the file names.
    const std::array<engine::Point, kPieces + 1> places{{
        {},
        {0, h},
        {halfCornerW, halfH},
        {0, 0},
        {halfW, h - halfCornerH},
        {halfW, halfH},
        {halfW, halfCornerH},
        {w, h},
        {w - halfCornerW, halfH},
        {w, 0},
    }};
    for (const Piece& piece : kPieceOrder) {
        auto sprite = engine::Sprite::create(pieceName(setName, piece.number));
        sprite->setAliasFiltering(true);
        sprite->setAnchor(piece.anchor);
        sprite->setPosition(places[static_cast<size_t>(piece.number)]);
        if (piece.stretch == Stretch::Across || piece.stretch == Stretch::Both)
            sprite->setScaleX(scaleX);
        if (piece.stretch == Stretch::Along || piece.stretch == Stretch::Both)
            sprite->setScaleY(scaleY);
        addChild(std::move(sprite), 0, kFirstPieceTag + piece.number);
    }
    if (setName == kGrainedSet) {
        auto grain = engine::Sprite::create(kGrainFrame);
        grain->setAliasFiltering(true);
        // A grain that measures 0 stays unscaled, which avoids dividing by it. The inset comes off
        // the full length once: a panel 112 wide gets a grain 100 wide.
        const engine::Size own = grain->contentSize();
        if (own.width > 0 && own.height > 0)
            grain->setScale((w - kGrainInset) / own.width, (h - kGrainInset) / own.height);
        grain->setPosition(halfW, halfH);
        addChild(std::move(grain));
    }
    return true;
}
