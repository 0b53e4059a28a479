// The battle road: the battle list, the choice of a point, the launch page and the result.
#include "bot/Bot.h"

namespace bot {

// Pages through the battle list, picks a point and decides on its launch page whether to fight.
// battlePageStep compares titles until pageSettled is set and then leaves the page to choiceStep,
// whose taps on points are answered by launchStep once the launch page opens. A call gives at most
// one tap, so what a tap was meant for is kept between looks in surveyed, fightChosen and
// attempted. readResult ends the round: it tells sense how the attempted level went and sets the
// roll from which the army counts as rested.
std::optional<Tap> Bot::battlePageStep(const View& view) {
    if (!fightPending)
        return std::nullopt;
    if (pageSettled)
        return choiceStep(view);
    // The title is the first text with nothing but digits before its first dot: "12.Ford" matches
    // with its dot at 2, while ".5" (dot at 0) and "v1.2" (a letter before the dot) do not.
    const auto title = std::ranges::find_if(view.sight.texts, [](const std::string& text) {
        const auto dot = text.find('.');
        return dot != std::string::npos && dot > 0 &&
               std::all_of(text.begin(), text.begin() + static_cast<long>(dot),
                           [](char digit) { return digit >= '0' && digit <= '9'; });
    });
    if (title == view.sight.texts.end())
        return std::nullopt;
    fightTitle = *title;
    // The same title as before the last tap on next means that the tap turned no page, so this is
    // the end of the list.
    const bool atEnd = *title == lastPagedTitle;
    const auto next = view.image("btnnext.png");
    const auto back = view.image("btnfront.png");
    if (lockedBattles.contains(*title)) {
        // A locked page reached after an open one: the page before it is the furthest open, so one
        // step back settles the search.
        if (seenOpenPage && back) {
            pageSettled = true;
            waitLooks = 1;
            return tapOn(*back);
        }
        if (atEnd || !next) {
            // There is no open page to go back to, so the marks are dropped for later visits to
            // test the pages afresh, and a point is sought here.
            lockedBattles.clear();
            pageSettled = true;
            return choiceStep(view);
        }
    } else {
        seenOpenPage = true;
        if (atEnd || !next) {
            pageSettled = true;
            return choiceStep(view);
        }
    }
    lastPagedTitle = *title;
    waitLooks = 1;
    return tapOn(*next);
}

std::optional<std::string> Bot::battleTitle(const View& view) {
    const auto title = std::ranges::find_if(view.sight.texts, [](const std::string& text) {
        const auto dot = text.find('.');
        return dot != std::string::npos && dot > 0 &&
               std::all_of(text.begin(), text.begin() + static_cast<long>(dot),
                           [](char digit) { return digit >= '0' && digit <= '9'; });
    });
    return title == view.sight.texts.end() ? std::nullopt : std::optional(*title);
}

bool Bot::starred(const View& view, const drive::ShownImage& point) {
    return std::ranges::any_of(view.sight.images, [&](const drive::ShownImage& star) {
        const int above = point.y - star.y;
        return star.name == "star.png" && std::abs(star.x - point.x) <= kStarsHalfWidth &&
               above >= kStarsLowest && above <= kStarsHighest;
    });
}

std::optional<Tap> Bot::choiceStep(const View& view) {
    const auto title = battleTitle(view);
    if (!title)
        return std::nullopt;
    fightTitle = *title;
    std::vector<std::string> keys;
    std::map<std::string, drive::ShownImage> points;
    for (const drive::ShownImage& image : view.sight.images)
        if (image.name.starts_with(kBattleIcon) && !starred(view, image)) {
            // The place is part of the key because points can share a picture: the point at
            // 120,340 on page "3.Ford" becomes "3.Ford@120,340", and a level learned under that
            // key spares it another survey.
            const std::string key = fmt::format("{}@{},{}", *title, image.x, image.y);
            keys.push_back(key);
            points.emplace(key, image);
        }
    // Points of unknown level are opened one per call. With surveyed set, launchStep notes the
    // level and closes the page again, and choosing starts when no level is missing.
    for (const std::string& key : keys)
        if (!sense.levelOf(key)) {
            surveyed = key;
            return tapOn(points.at(key));
        }
    if (const auto chosen = sense.choose(keys)) {
        fightChosen = true;
        return tapOn(points.at(*chosen));
    }
    if (const auto back = view.image("btnfront.png"); back && stepsBack < kMostStepsBack) {
        ++stepsBack;
        waitLooks = 1;
        return tapOn(*back);
    }
    fightPending = false;
    sense.foundNone();
    if (const auto exit = view.image("battleexit.png"))
        return tapOn(*exit);
    return std::nullopt;
}

std::optional<Tap> Bot::launchStep(const View& view) {
    std::optional<int> level;
    for (const std::string& text : view.sight.texts)
        if (!level)
            level = FightSense::levelIn(text);
    const auto start = view.image("btnKaizhan.png");
    const auto close = view.image("btnclose.png");
    if (!level || !start || !close)
        return std::nullopt;
    const bool fromList = view.isOpen(UITYPE_FIGHT_BATTLE);
    if (fromList && !surveyed.empty()) {
        sense.learnLevel(surveyed, *level);
        surveyed.clear();
        return tapOn(*close);
    }
    if (launchTapped) {
        // Refused, most often for want of move points: the bot puts the game down a while.
        restDue = true;
        return tapOn(*close);
    }
    // Heroes come out of a fight weary and get over it round by round: a city is passed up until
    // they have had a few rounds.
    const bool fight = fromList ? fightChosen : sense.expectsToBeat(*level) && rolls >= restedAtRollFrom;
    // One choice pays for one launch page; the next fight from the list needs a new choice.
    fightChosen = false;
    if (!fight) {
        // A city passed up counts as a visit with nothing to fight: the army grows meanwhile.
        if (!fromList)
            sense.foundNone();
        return tapOn(*close);
    }
    launchTapped = true;
    // The answer is awaited a while before a page still open is given up as refused.
    waitLooks = kAnswerLooks;
    fightPending = false;
    ++fights;
    attempted = *level;
    return tapOn(*start);
}

void Bot::readResult(const View& view) {
    if (!view.isOpen(UITYPE_FIGHT_END)) {
        resultRead = false;
        return;
    }
    // The result page stays open over several looks, and resultRead keeps it from being counted
    // twice.
    if (resultRead || !attempted)
        return;
    if (view.image("fightwin.png")) {
        sense.won(*attempted);
        ++victories;
        restedAtRollFrom = rolls + kRollsAfterAWin;
    } else if (view.image("fightfail.png")) {
        sense.lost(*attempted);
        ++defeats;
        restedAtRollFrom = rolls + kRollsAfterADefeat;
    } else {
        // Neither picture is shown yet: resultRead and attempted stay as they are, so the next
        // look tries again.
        return;
    }
    resultRead = true;
    attempted.reset();
}

} // namespace bot
