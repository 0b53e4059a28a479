// How the bot picks its next tap: the policy, the finger, and the record of what it tapped.
#include "bot/Bot.h"

namespace bot {

std::optional<Tap> Bot::decide(const View& view) {
    for (UITYPE kind : view.open)
        opened.insert(kind);
    const std::string pages = pageKey(view);
    if (pages != lastPages) {
        tappedOnce.clear();
        closerTaps = 0;
        lastPages = pages;
        rollsSincePage = 0;
    }
    // While the tutorial holds the screen it is followed and nothing else is touched.
    const bool guided = view.isOpen(UITYPE_GAME_NO_TOUCH) || view.isOpen(UITYPE_BUTTON_TIP) ||
                        view.isOpen(UITYPE_BLACK_CAPTION);
    if (view.isOpen(UITYPE_CONNECT_BLANK))
        return std::nullopt;
    if (waitLooks > 0) {
        --waitLooks;
        return std::nullopt;
    }
    // A battle refused as locked: its page is passed over next time.
    if (!fightTitle.empty() && std::ranges::find(view.sight.texts, kLocked) != view.sight.texts.end())
        lockedBattles.insert(fightTitle);
    // Out of move points: the bot rests while they come back, enough for a fight and a few rolls.
    if (restedAtRoll != rolls &&
        std::ranges::find(view.sight.texts, kNoMovePoints) != view.sight.texts.end()) {
        restedAtRoll = rolls;
        restDue = true;
        return std::nullopt;
    }
    if (!view.isOpen(UITYPE_FIGHT_PLAYER_HERO)) {
        triedRows.clear();
        pickerSwipes = 0;
    }
    if (!view.isOpen(UITYPE_FIGHT_PVE_TRIGGER))
        launchTapped = false;
    // The player's level stands left of its badge.
    if (const auto level = numberBeside(view, "iconlv.png", -1, kLevelReach))
        sense.armyLevel(*level);
    readResult(view);
    if (view.isOpen(UITYPE_SYS_PLAYER))
        if (const auto price = servicePriceShown(view))
            servicePrice = *price;
    if (!view.isOpen(UITYPE_QUEUE)) {
        triedCells.clear();
        formationRows.clear();
        formationChanged = false;
        listSwipes = 0;
        bestSearches = 0;
    }
    if (!view.isOpen(UITYPE_BINGSHU_UP))
        artCardChosen = false;
    if (!view.isOpen(UITYPE_SYS_PLAYER)) {
        triedSlots.clear();
        managerTabTapped = false;
        slotRead.clear();
        moveDue.clear();
    }
    if (!guided) {
        if (auto tap = armyStep(view))
            return remember(*tap);
    }
    if (!view.image("sysMesBoxBackNew.png"))
        speechLooks = 0;
    std::vector<Tap> closers;
    for (const Rule& rule : kPolicy) {
        const auto shown = view.image(rule.picture);
        if (!shown)
            continue;
        const engine::Point at{static_cast<float>(shown->x), static_cast<float>(shown->y)};
        switch (rule.action) {
        case Do::FollowFinger:
            if (auto target = fingerTarget(view, *shown)) {
                noteRecommended(view, *target);
                return remember(*target);
            }
            break;
        case Do::Tap:
            if (!guided || rule.picture == "other38_1.png")
                return remember({std::string(rule.picture), at});
            break;
        case Do::Once:
            if (savesGold(view))
                break;
            if (!guided && tappedOnce.insert(std::string(rule.picture)).second)
                return remember({std::string(rule.picture), at});
            break;
        case Do::Wait:
            // A speech that stays up far longer than any goes by itself is passed over.
            if (++speechLooks < kLongestSpeech)
                return std::nullopt;
            break;
        case Do::Close:
            // A fight playing is watched to its end: the page under it is not closed meanwhile.
            if (!guided && !view.isOpen(UITYPE_FIGHT))
                closers.push_back(Tap{std::string(rule.picture), at});
            break;
        case Do::Roll:
            // A dice switched off (another pawn's turn, a walk) takes no tap, nor does the drawer.
            if (guided || !closers.empty() || !onlyHeadsUp(view) || shown->dimmed)
                break;
            if (auto errand = drawerErrand(view))
                return remember(*errand);
            // A city on the way is fought at once: the bot keeps the move points for a fight.
            // The count shown is renewed by the next request: after a rest the bot rolls again.
            if (const auto points = movePointsShown(view);
                points && *points < kMovePointsKept && restedAtRoll != rolls) {
                restedAtRoll = rolls;
                restDue = true;
                return std::nullopt;
            }
            ++rolls;
            ++rollsSincePage;
            return remember({std::string(rule.picture), at});
        }
    }
    // Pages may stand one over another: the closer drawn last lies over the rest and is tried
    // first, and one that changes nothing gives way to the next.
    if (!closers.empty()) {
        std::ranges::stable_sort(closers, std::greater<>{},
                                 [&](const Tap& tap) { return drawnAt(view, tap); });
        return remember(closers[static_cast<size_t>(closerTaps++ / kCloserPatience) % closers.size()]);
    }
    // The drawer left open with nothing more to visit in it.
    return std::nullopt;
}

void Bot::passLook() {
    if (waitLooks > 0)
        --waitLooks;
}

int Bot::repeats() const {
    int count = 0;
    for (auto tap = recent.rbegin(); tap != recent.rend(); ++tap) {
        if (tap->picture != recent.back().picture || tap->at != recent.back().at)
            break;
        ++count;
    }
    return count;
}

std::string Bot::lastTaps() const {
    std::string text;
    const size_t from = recent.size() > kShown ? recent.size() - kShown : 0;
    for (size_t index = from; index < recent.size(); ++index)
        text += fmt::format("{}@{},{} ", recent[index].picture, recent[index].at.x, recent[index].at.y);
    return text;
}

void Bot::wantFight() {
    fightWanted = true;
    errands.assign(std::begin(kArmyErrands), std::end(kArmyErrands));
}

Tap Bot::remember(Tap tap) {
    recent.push_back(tap);
    if (recent.size() > kRemembered)
        recent.pop_front();
    return tap;
}

std::string Bot::pageKey(const View& view) const {
    std::vector<int> kinds;
    for (UITYPE kind : view.open)
        if (!isHeadsUp(kind))
            kinds.push_back(kind);
    std::ranges::sort(kinds);
    std::string key = fmt::format("{}", fmt::join(kinds, ","));
    // One box may follow another at once: a box is told from the last by what it says.
    if (view.isOpen(UITYPE_MESSAGE_BOX) || view.isOpen(UITYPE_SYSTEM_MESSAGE_BOX))
        for (const std::string& text : view.sight.texts)
            if (!std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
                key += "|" + text;
    return key;
}

std::optional<Tap> Bot::fingerTarget(const View& view, const drive::ShownImage& finger) const {
    // The copy carries the finger: its picture is drawn just before the finger's own, over any
    // page that may have come up over the live one meanwhile.
    const auto& images = view.sight.images;
    const auto drawnFinger = std::ranges::find_if(images.rbegin(), images.rend(), [&](const auto& image) {
        return image.name == finger.name && image.x == finger.x && image.y == finger.y;
    });
    const auto beforeFinger = drawnFinger == images.rend() ? images.rend() : std::next(drawnFinger);
    for (auto copy = beforeFinger; copy != images.rend() && std::distance(beforeFinger, copy) < kCopyDepth;
         ++copy)
        if (std::ranges::find(kFingerParts, copy->name) == std::end(kFingerParts) &&
            std::abs(copy->x - finger.x) < kFingerReach && std::abs(copy->y - finger.y) <= kLevel)
            return Tap{copy->name, {static_cast<float>(copy->x), static_cast<float>(copy->y)}};
    const drive::ShownImage* best = nullptr;
    float bestDistance = kFingerReach;
    bool bestDoubled = false;
    for (const drive::ShownImage& image : view.sight.images) {
        if (std::ranges::find(kFingerParts, image.name) != std::end(kFingerParts))
            continue;
        const float distance = static_cast<float>(std::abs(image.x - finger.x));
        if (distance >= kFingerReach || std::abs(image.y - finger.y) > kLevel)
            continue;
        const bool doubled = std::ranges::count_if(view.sight.images, [&](const drive::ShownImage& other) {
                                 return other.name == image.name &&
                                        std::abs(other.x - image.x) <= kSamePlace &&
                                        std::abs(other.y - image.y) <= kSamePlace;
                             }) >= 2;
        if ((doubled && !bestDoubled) || (doubled == bestDoubled && distance < bestDistance)) {
            best = &image;
            bestDistance = distance;
            bestDoubled = doubled;
        }
    }
    if (!best)
        return std::nullopt;
    return Tap{best->name, {static_cast<float>(best->x), static_cast<float>(best->y)}};
}

} // namespace bot
