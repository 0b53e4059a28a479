// The army's errands and the formation page: its picker and the heroes it puts into open cells.
#include "bot/Bot.h"

namespace bot {

// Gives each open army page to the step that handles it, and fills the formation through two of
// those steps. formationStep first compares the formations by their open cells, moves to the
// largest, then taps its empty cells; pickerStep goes through the hero list and places heroes that
// are not in the formation yet. The two share inFormation, which formationStep rebuilds from the
// cells and pickerStep adds to, and formationChanged, which makes formationStep save once no empty
// cell is left to try.
std::optional<Tap> Bot::armyStep(const View& view) {
    // A box, a fight or its result comes first: the policy answers those.
    for (UITYPE first : {UITYPE_MESSAGE_BOX, UITYPE_SYSTEM_MESSAGE_BOX, UITYPE_FIGHT, UITYPE_FIGHT_END})
        if (view.isOpen(first))
            return std::nullopt;
    // So does a box that a page puts up over itself (buying a formation, say), and a landing's page,
    // which the board opens over whatever a quick finger opened meanwhile.
    if (view.image("sysMesBoxBack.png") ||
        std::ranges::any_of(kLandingPages, [&](UITYPE kind) { return view.isOpen(kind); }))
        return std::nullopt;
    // The launch page is tested before the battle list because launchStep itself asks whether the
    // list is still open beneath it. In the other order a launch page over the list would go to
    // battlePageStep and get no answer.
    if (view.isOpen(UITYPE_FIGHT_PVE_TRIGGER))
        return launchStep(view);
    if (view.isOpen(UITYPE_FIGHT_BATTLE))
        return battlePageStep(view);
    if (view.isOpen(UITYPE_FIGHT_PLAYER_HERO))
        return pickerStep(view);
    if (view.isOpen(UITYPE_QUEUE))
        return formationStep(view);
    if (view.isOpen(UITYPE_SYS_PLAYER))
        return heroManagerStep(view);
    if (view.isOpen(UITYPE_BINGSHU_UP))
        return artStep(view);
    return std::nullopt;
}

std::optional<Tap> Bot::pickerStep(const View& view) {
    const auto portrait = view.image("backHeroIcon.png");
    const auto place = view.image("btnShangChang.png");
    if (portrait && place) {
        const auto shown = heroesNear(view, *portrait, kPortraitReach);
        // The portrait shows the hero of the row tapped last. One who already stands in the
        // formation is skipped, and the search goes on with the next row.
        if (!shown.empty() && !inFormation.contains(shown.front().name)) {
            inFormation.insert(shown.front().name);
            formationChanged = true;
            return tapOn(*place);
        }
    }
    std::vector<std::pair<drive::ShownImage, std::string>> rows;
    for (const drive::ShownImage& image : view.sight.images)
        if (image.name == "cellback.png") {
            rows.emplace_back(image, std::string{});
            // Insertion succeeds once per position, so each row gets one tap and the following
            // look judges its hero.
            if (triedRows.insert({image.x, image.y}).second)
                return tapOn(image);
        }
    // Heroes past the list's end are brought in by a swipe each way.
    if (pickerSwipes < kListSwipes && rows.size() > 1) {
        // After a swipe the same positions hold other heroes, so the record of tapped rows no
        // longer applies.
        triedRows.clear();
        return listSwipe(rows, pickerSwipes++ % 2 == 0);
    }
    if (const auto close = view.image("btnclose.png"))
        return tapOn(*close);
    return std::nullopt;
}

// A swipe is a tap with a second point. Forward drags from the lowest row to the highest: with
// rows at y 200, 300 and 400 it goes from 400 to 200 and brings up later rows, and backward is the
// reverse. The rows must not be empty, and callers ask for more than one so that there is a
// distance to drag.
std::optional<Tap> Bot::listSwipe(const std::vector<std::pair<drive::ShownImage, std::string>>& rows,
                                  bool forward) {
    const auto byHeight = [](const auto& row) { return row.first.y; };
    const drive::ShownImage& top = std::ranges::min_element(rows, {}, byHeight)->first;
    const drive::ShownImage& bottom = std::ranges::max_element(rows, {}, byHeight)->first;
    Tap swipe = tapOn(forward ? bottom : top);
    const drive::ShownImage& to = forward ? top : bottom;
    swipe.to = engine::Point{static_cast<float>(to.x), static_cast<float>(to.y)};
    waitLooks = kSwipeLooks;
    return swipe;
}

std::optional<Tap> Bot::formationStep(const View& view) {
    inFormation.clear();
    std::vector<drive::ShownImage> cells;
    for (const drive::ShownImage& image : view.sight.images)
        if (image.name == kOpenCell)
            cells.push_back(image);
    std::vector<std::pair<drive::ShownImage, std::string>> rows;
    for (const drive::ShownImage& image : view.sight.images)
        if (image.name == "cellback.png" && image.y >= kListTop && image.y <= kListBottom)
            if (const auto name = rowName(view, image))
                rows.emplace_back(image, *name);
    const auto chosen = view.image("cellback_select.png");
    std::optional<std::string> here;
    for (const auto& [row, name] : rows)
        if (chosen && near(row, *chosen, kCellReach))
            here = name;
    if (here) {
        // The count of open cells belongs to the row framed now, so it is filed under that name; a
        // count filed earlier is kept.
        formationRows.try_emplace(*here, static_cast<int>(cells.size()));
        for (const auto& [row, name] : rows)
            if (!formationRows.contains(name)) {
                // Another formation may have cells at the same places, and a stale record would
                // leave them untapped.
                triedCells.clear();
                return tapOn(row);
            }
        // The rows past the list's end are brought in by a swipe, and the first ones back again.
        if (listSwipes < kListSwipes && rows.size() > 1)
            return listSwipe(rows, listSwipes++ % 2 == 0);
        const auto best = std::ranges::max_element(
            formationRows, [](const auto& one, const auto& other) { return one.second < other.second; });
        // Only a strictly larger formation is worth a move: with 3 cells here and 5 in the best
        // one its row is tapped, while at 5 against 5 the present one stays.
        if (best->first != *here && best->second > formationRows[*here]) {
            for (const auto& [row, name] : rows)
                if (name == best->first) {
                    formationChanged = true;
                    triedCells.clear();
                    return tapOn(row);
                }
            if (bestSearches < kListSwipes && rows.size() > 1)
                return listSwipe(rows, bestSearches++ % 2 == 0);
        }
    }
    for (const drive::ShownImage& cell : cells)
        for (const drive::ShownImage& hero : heroesNear(view, cell, kCellReach))
            inFormation.insert(hero.name);
    // An empty cell is tapped once; if it is still empty afterwards, nobody was found for it, and
    // another tap would repeat the search without end.
    for (const drive::ShownImage& cell : cells)
        if (heroesNear(view, cell, kCellReach).empty() && triedCells.insert({cell.x, cell.y}).second)
            return tapOn(cell);
    if (formationChanged) {
        if (const auto save = view.image("btnsave.png")) {
            formationChanged = false;
            return tapOn(*save);
        }
    }
    return std::nullopt;
}

} // namespace bot
