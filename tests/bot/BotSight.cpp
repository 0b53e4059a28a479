// Reading the screen: the numbers, pictures and texts that the bot's duties look for.
#include "bot/Bot.h"

namespace bot {

// Side 0 takes a number on either side of the picture, the nearest one winning. Empty when the
// picture or such a number is not on screen.
std::optional<int> Bot::goldShown(const View& view) {
    return numberBeside(view, "goldicon.png", 0, kGoldReach);
}

// Side -1 reads to the left of the picture. When nothing is found, decide() skips its rest check
// and goes on to roll.
std::optional<int> Bot::movePointsShown(const View& view) {
    return numberBeside(view, "btn_h.png", -1, kMovePointsReach);
}

// Finds the number closest to the picture on the same line: side -1 looks left, 1 right, 0 both
// ways. Reach is exclusive, and of two equally near numbers the one listed first stays.
std::optional<int> Bot::numberBeside(const View& view, std::string_view picture, int side, int reach) {
    const auto mark = view.image(picture);
    if (!mark)
        return std::nullopt;
    std::optional<int> gold;
    int nearest = reach;
    for (const drive::ShownText& label : view.sight.placedTexts) {
        // With the picture at x 300 and a label at 260, side -1 gives 40 and side 1 gives -40,
        // which is dropped below. Side 0 adds one so that a label at the very same x gives 1 and
        // is not dropped as 0.
        const int away = side == 0 ? std::abs(label.x - mark->x) + 1 : (label.x - mark->x) * side;
        if (away <= 0 || away >= nearest || std::abs(label.y - mark->y) > kLevel)
            continue;
        int value = 0;
        const auto [end, error] =
            std::from_chars(label.text.data(), label.text.data() + label.text.size(), value);
        // The whole label must be a number. The distance narrows here and not earlier, so a nearer
        // label with words cannot hide the number behind it.
        if (error == std::errc{} && end == label.text.data() + label.text.size()) {
            gold = value;
            nearest = away;
        }
    }
    return gold;
}

bool Bot::showsStart(const View& view, std::string_view start) {
    // The text is taken by value because its fixed spaces are rewritten before comparing; the view
    // stays as it was.
    return std::ranges::any_of(view.sight.texts, [&](std::string text) {
        for (size_t at = text.find(kFixedSpace); at != std::string::npos; at = text.find(kFixedSpace, at))
            text.replace(at, kFixedSpace.size(), " ");
        return text.starts_with(start);
    });
}

// Place in the drawing order counted from 1, or 0 when the tap's picture is not there. With five
// images and the match at index 3 this gives 4. decide() sorts its closers by it, highest first,
// to try the topmost page.
ptrdiff_t Bot::drawnAt(const View& view, const Tap& tap) {
    const auto& images = view.sight.images;
    // The search runs from the end, so of identical pictures at one point the last drawn counts.
    // Exact float comparison holds because taps are cast from the same whole coordinates.
    for (auto shown = images.rbegin(); shown != images.rend(); ++shown)
        if (shown->name == tap.picture && static_cast<float>(shown->x) == tap.at.x &&
            static_cast<float>(shown->y) == tap.at.y)
            return std::distance(shown, images.rend());
    return 0;
}

Tap Bot::tapOn(const drive::ShownImage& image) {
    return {image.name, {static_cast<float>(image.x), static_cast<float>(image.y)}};
}

std::vector<drive::ShownImage> Bot::heroesNear(const View& view, const drive::ShownImage& at, int reach) {
    std::vector<drive::ShownImage> found;
    for (const drive::ShownImage& image : view.sight.images)
        if (image.name.starts_with(kHeroPicture) && std::abs(image.x - at.x) <= reach &&
            std::abs(image.y - at.y) <= reach)
            found.push_back(image);
    return found;
}

bool Bot::near(const drive::ShownImage& one, const drive::ShownImage& other, int reach) {
    return std::abs(one.x - other.x) <= reach && std::abs(one.y - other.y) <= reach;
}

// Distance is the sum of the x and y offsets, and any text qualifies, numbers included, so the
// reach alone keeps out labels of other rows.
std::optional<std::string> Bot::rowName(const View& view, const drive::ShownImage& row) {
    std::optional<std::string> name;
    int nearest = kRowNameReach;
    for (const drive::ShownText& label : view.sight.placedTexts) {
        const int away = std::abs(label.x - row.x) + std::abs(label.y - row.y);
        if (away < nearest) {
            name = label.text;
            nearest = away;
        }
    }
    return name;
}

// The number must follow the caption directly and end the text: after a caption "Level ", "Level
// 12" gives 12, while "Level 12/20" is passed over and the search goes on.
std::optional<int> Bot::figureShown(const View& view, std::string_view caption) {
    for (std::string text : view.sight.texts) {
        for (size_t at = text.find(kFixedSpace); at != std::string::npos; at = text.find(kFixedSpace, at))
            text.replace(at, kFixedSpace.size(), " ");
        if (!text.starts_with(caption))
            continue;
        const std::string_view number = std::string_view(text).substr(caption.size());
        int value = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error == std::errc{} && end == number.data() + number.size())
            return value;
    }
    return std::nullopt;
}

std::optional<int> Bot::servicePriceShown(const View& view) {
    for (std::string text : view.sight.texts) {
        for (size_t at = text.find(kFixedSpace); at != std::string::npos; at = text.find(kFixedSpace, at))
            text.replace(at, kFixedSpace.size(), " ");
        int value = 0;
        // Unlike figureShown(), words may follow the number here, since the end of the parse is
        // not checked.
        if (text.starts_with(kServicePrice) &&
            std::from_chars(text.data() + kServicePrice.size(), text.data() + text.size(), value).ec ==
                std::errc{})
            return value;
    }
    return std::nullopt;
}

// All or nothing: one missing figure gives no strength, as a partial sum would pass for a weaker
// hero.
std::optional<Bot::Strength> Bot::strengthShown(const View& view) {
    const auto level = figureShown(view, kLevelCaption);
    if (!level)
        return std::nullopt;
    int sum = 0;
    for (std::string_view caption : kFigureCaptions) {
        const auto figure = figureShown(view, caption);
        if (!figure)
            return std::nullopt;
        sum += *figure;
    }
    return Strength{*level, sum};
}

std::optional<std::string> Bot::cardName(const View& view, const drive::ShownImage& card) {
    for (const drive::ShownText& label : view.sight.placedTexts) {
        // Screen y grows upward, so a positive difference lies above the card's centre.
        const int above = label.y - card.y;
        if (std::abs(label.x - card.x) > kCardHalfWidth || above < kCardNameLowest || above > kCardHalfHeight)
            continue;
        // An empty label also counts as a number here and is skipped.
        const bool number = std::ranges::all_of(label.text, [](char c) { return c >= '0' && c <= '9'; });
        if (!number && label.text.find("gold") == std::string::npos)
            return label.text;
    }
    return std::nullopt;
}

// Both dot pictures count, so the result is the card's total of cells, whichever state they are
// in.
int Bot::cellsOn(const View& view, const drive::ShownImage& card) {
    return static_cast<int>(std::ranges::count_if(view.sight.images, [&](const drive::ShownImage& dot) {
        return (dot.name == "queueenable.png" || dot.name == "queuedisable.png") &&
               std::abs(dot.x - card.x) <= kCardHalfWidth && std::abs(dot.y - card.y) <= kCardHalfHeight;
    }));
}

// A drag between the outermost copies of the picture. With copies at x 100, 250 and 400, forward
// drags from 400 to 100 and backward from 100 to 400.
std::optional<Tap> Bot::swipeAlong(const View& view, std::string_view picture, bool forward) {
    std::optional<drive::ShownImage> left, right;
    for (const drive::ShownImage& image : view.sight.images) {
        if (image.name != picture)
            continue;
        if (!left || image.x < left->x)
            left = image;
        if (!right || image.x > right->x)
            right = image;
    }
    // A single copy, or copies stacked at one x, leaves no distance to drag.
    if (!left || left->x == right->x)
        return std::nullopt;
    if (!forward)
        std::swap(left, right);
    Tap swipe = tapOn(*right);
    swipe.to = engine::Point{static_cast<float>(left->x), static_cast<float>(left->y)};
    return swipe;
}

} // namespace bot
