/*
 * Builds a slider from a three-piece track, whose two end pieces keep their size while the middle
 * one stretches, and a knob that changeValue moves along it. A horizontal slider runs right from
 * the node's origin; a vertical one hangs down from it, so its positions are negative in y.
 */
#include "Widget/VoSlideView.h"

#include "engine/render/Sprite.h"

#include <fmt/format.h>

namespace {
constexpr float kPercent = 100;
constexpr int kTrackPieces = 3;
} // namespace

bool VoSlideView::init(engine::Size size, SlideDirection towards) {
    direction = towards;
    const std::string_view prefix = direction == SLIDE_HORIZONTAL ? "slideh" : "slidev";
    // This sprite is made only to measure the first end piece; the loop creates the ones that are
    // shown.
    const engine::Size first = engine::Sprite::create(fmt::format("{}1.png", prefix))->contentSize();
    cornerWidth = static_cast<int>(first.width);
    cornerHeight = static_cast<int>(first.height);
    width = static_cast<int>(size.width);
    height = static_cast<int>(size.height);

    const auto cw = static_cast<float>(cornerWidth), ch = static_cast<float>(cornerHeight);
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    for (int piece = 1; piece <= kTrackPieces; ++piece) {
        auto track = engine::Sprite::create(fmt::format("{}{}.png", prefix, piece));
        track->setAliasFiltering(true);
        if (direction == SLIDE_HORIZONTAL) {
            constexpr engine::Point kAnchors[] = {engine::anchors::kBottomLeft, engine::anchors::kBottomLeft,
                                                  engine::anchors::kBottomRight};
            track->setAnchor(kAnchors[piece - 1]);
            const engine::Point places[] = {{0, 0}, {cw, 0}, {w, 0}};
            track->setPosition(places[piece - 1]);
            // The middle fills what the ends leave: length 200 with ends of 20 gives a scale of 8,
            // covering 20 to 180. This counts on the middle picture being as wide as the end
            // piece, and the check avoids a division by 0.
            if (piece == 2 && cw > 0)
                track->setScaleX((w - 2 * cw) / cw);
        } else {
            constexpr engine::Point kAnchors[] = {engine::anchors::kTopLeft, engine::anchors::kTopLeft,
                                                  engine::anchors::kBottomLeft};
            track->setAnchor(kAnchors[piece - 1]);
            // The last piece is anchored at its bottom, so it ends exactly at -h whatever its own
            // height.
            const engine::Point places[] = {{0, 0}, {0, -ch}, {0, -h}};
            track->setPosition(places[piece - 1]);
            if (piece == 2 && ch > 0)
                track->setScaleY((h - 2 * ch) / ch);
        }
        addChild(std::move(track));
    }
    auto knob = engine::Sprite::create(fmt::format("{}.png", prefix));
    knob->setAnchor(direction == SLIDE_HORIZONTAL ? engine::anchors::kBottomLeft : engine::anchors::kTopLeft);
    thumbSprite = knob.get();
    addChild(std::move(knob));
    return true;
}

// On a vertical slider the travel leaves out one end piece: height 300 with an end of 20 puts 50
// percent at y = -140 and 100 percent at -280.
void VoSlideView::changeValue(int percent) {
    const float share = static_cast<float>(percent) / kPercent;
    if (direction == SLIDE_HORIZONTAL)
        thumbSprite->setPosition(share * static_cast<float>(width), 0);
    else
        thumbSprite->setPosition(0, -share * static_cast<float>(height - cornerHeight));
}
