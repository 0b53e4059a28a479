// The art-of-war hall: raising the formation and training the heroes.
#include "bot/Bot.h"

namespace bot {

// Works through the hall tab by tab: formation raises first, then the works, then hero training.
// Each tab has its own limit per visit, and when that is spent or nothing can be raised, artStep
// taps the next tab. formationRaise looks over the cards, settles on a target and raises it, while
// trainingStep takes the heroes tile by tile. The counters start afresh on the first step of a
// visit, which is recognised by artCardChosen being unset.
std::optional<Tap> Bot::artStep(const View& view) {
    if (!artCardChosen) {
        artCardChosen = true;
        raises = 0;
        worksRaises = 0;
        trainings = 0;
        tileChosen = false;
        trainedHeroes.clear();
        swipedTiles = false;
        artSurvey = 0;
        artSeeks = 0;
        chosenName.clear();
        if (++artVisits % kVisitsBeforeRetryingLocked == 0)
            lockedNames.clear();
    }
    const auto raise = view.image("btnlevelup.png");
    // The works tab: the city works raise what each levy brings, the troops above all.
    if (view.image("btnJianShe_select.png")) {
        if (raise && worksRaises < kWorksRaisesPerVisit) {
            ++worksRaises;
            return tapOn(*raise);
        }
        if (const auto tab = view.image("btntrain.png"))
            return tapOn(*tab);
        return std::nullopt;
    }
    if (!view.image("btnZhenfa1_select.png"))
        return trainingStep(view);
    if (raise && raises < kRaisesPerVisit && !showsStart(view, kRaisedEnough)) {
        if (auto tap = formationRaise(view, *raise))
            return tap;
        // Spending the whole allowance keeps later looks of this visit from searching the cards
        // again.
        raises = kRaisesPerVisit; // nothing to raise today
    }
    if (const auto tab = view.image("btnJianShe.png"))
        return tapOn(*tab);
    return std::nullopt;
}

std::optional<Tap> Bot::formationRaise(const View& view, const drive::ShownImage& raise) {
    std::map<std::string, drive::ShownImage> shown;
    for (const drive::ShownImage& card : view.sight.images)
        if (card.name == "cardBack_1.png")
            if (const auto name = cardName(view, card)) {
                shown.emplace(*name, card);
                // Cell counts outlive the look, so cards swiped out of view still compete below,
                // whereas shown holds just those that can be tapped now.
                cardCells[*name] = cellsOn(view, card);
            }
    if (artSurvey < kSurveySwipes) {
        const bool forward = artSurvey++ % 2 == 0;
        waitLooks = kSwipeLooks;
        if (auto swipe = swipeAlong(view, "cardBack_1.png", forward))
            return swipe;
    }
    // The card tapped last shows its figures when the player's level opens it: then it is the one.
    if (!chosenName.empty() && !raises) {
        if (showsStart(view, kFigures)) {
            artTarget = chosenName;
        } else if (chosenName != artTarget) {
            // The tapped card showed no figures, so it is set aside and the next best is tried.
            // The name stays locked across visits until artStep clears the set.
            lockedNames.insert(chosenName);
            chosenName.clear();
        }
    }
    // The present target has a head start: if it has 5 cells, another card needs 5 +
    // kCellsWorthMoving to replace it. Between two other cards a single cell more decides.
    std::string best = artTarget;
    for (const auto& [name, cells] : cardCells)
        if (!lockedNames.contains(name) && name != artTarget &&
            (best.empty() || cells >= cardCells[best] + (best == artTarget ? kCellsWorthMoving : 1)))
            best = name;
    if (best.empty())
        return std::nullopt;
    // A raise needs the best card to be both the one tapped last and the confirmed target, or the
    // button would raise whichever card is selected.
    if (chosenName == best && best == artTarget) {
        ++raises;
        tappedOnce.insert("btnlevelup.png");
        return tapOn(raise);
    }
    if (const auto card = shown.find(best); card != shown.end() && chosenName != best) {
        chosenName = best;
        return tapOn(card->second);
    }
    if (artSeeks++ < kSurveySwipes) {
        waitLooks = kSwipeLooks;
        return swipeAlong(view, "cardBack_1.png", artSeeks % 2 == 1);
    }
    return std::nullopt;
}

std::optional<Tap> Bot::trainingStep(const View& view) {
    const auto train = view.image("btnbetrain.png");
    if (!train)
        return std::nullopt;
    if (tileChosen && trainings < kTrainingsPerHero) {
        ++trainings;
        return tapOn(*train);
    }
    tileChosen = false;
    std::optional<drive::ShownImage> next;
    std::string hero;
    for (const drive::ShownImage& tile : view.sight.images) {
        if (tile.name != "cardBack_0.png")
            continue;
        const auto faces = heroesNear(view, tile, kTileReach);
        if (faces.empty() || trainedHeroes.contains(faces.front().name))
            continue;
        // The leftmost hero not yet trained goes first: of tiles at x 260 and 100, the one at 100
        // is taken.
        if (!next || tile.x < next->x) {
            next = tile;
            hero = faces.front().name;
        }
    }
    if (!next) {
        if (swipedTiles)
            return std::nullopt;
        swipedTiles = true;
        waitLooks = kSwipeLooks;
        return swipeAlong(view, "cardBack_0.png");
    }
    // Heroes are remembered by name, since a swipe moves the tiles and a position would not tell
    // who has been trained.
    trainedHeroes.insert(hero);
    tileChosen = true;
    trainings = 0;
    return tapOn(*next);
}

} // namespace bot
