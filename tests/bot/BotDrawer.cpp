// The drawer's errands: which page of the menu drawer to visit next, and when gold is to be kept.
#include "bot/Bot.h"

namespace bot {

std::optional<Tap> Bot::drawerErrand(const View& view) {
    std::optional<std::string_view> wanted;
    const auto menuAt = view.image(kMenu);
    // The drawer switched off, or sliding with its buttons off: it is waited for.
    if (menuAt && menuAt->dimmed)
        return std::nullopt;
    const auto visible = [&](std::string_view picture) {
        const auto shown = view.image(picture);
        return shown && shown->x >= 0 && shown->x <= kScreenWidth && shown->y >= 0 &&
               shown->y <= kScreenHeight;
    };
    // The army's errands: a picture on the heads-up display is tapped at once; one in the drawer
    // opens the drawer first, and one still locked in it is passed over.
    while (!errands.empty() && !visible(errands.front())) {
        const bool inDrawer = std::ranges::any_of(
            kDrawer, [&](const DrawerEntry& entry) { return entry.picture == errands.front(); });
        const bool drawerShown =
            std::ranges::any_of(kDrawer, [&](const DrawerEntry& entry) { return visible(entry.picture); });
        if (!inDrawer || drawerShown || !menuAt) {
            errands.erase(errands.begin());
            continue;
        }
        waitLooks = kSlideLooks;
        return Tap{std::string(kMenu), {static_cast<float>(menuAt->x), static_cast<float>(menuAt->y)}};
    }
    if (fightWanted && rolls < restedAtRollFrom)
        fightWanted = false;
    if (!errands.empty()) {
        wanted = errands.front();
    } else if (fightWanted) {
        wanted = kBattleList;
    } else {
        for (const DrawerEntry& entry : kDrawer)
            if (!opened.contains(entry.page)) {
                wanted = entry.picture;
                break;
            }
    }
    const auto inView = [&](std::string_view picture) {
        const auto shown = view.image(picture);
        return shown && shown->x >= 0 && shown->x <= kScreenWidth && shown->y >= 0 &&
                       shown->y <= kScreenHeight
                   ? shown
                   : std::nullopt;
    };
    const auto menu = view.image(kMenu);
    const bool drawerOpen = std::ranges::any_of(
        kDrawer, [&](const DrawerEntry& entry) { return inView(entry.picture).has_value(); });
    if (!wanted || triedAtRoll == rolls) {
        // Nothing more to visit: the drawer goes shut, as a player leaves the board clear.
        if (!drawerOpen || !menu)
            return std::nullopt;
        waitLooks = kSlideLooks;
        return Tap{std::string(kMenu), {static_cast<float>(menu->x), static_cast<float>(menu->y)}};
    }
    if (const auto entry = inView(*wanted)) {
        if (!errands.empty() && errands.front() == *wanted) {
            errands.erase(errands.begin());
            errandPage = *wanted == "btnplayer.png";
        }
        if (*wanted == kBattleList) {
            fightWanted = false;
            fightPending = true;
            pageSettled = false;
            stepsBack = 0;
            surveyed.clear();
            fightChosen = false;
            seenOpenPage = false;
            lastPagedTitle.clear();
            if (fights % kFightsRemembered == kFightsRemembered - 1)
                lockedBattles.clear();
        }
        return Tap{std::string(*wanted), {static_cast<float>(entry->x), static_cast<float>(entry->y)}};
    }
    if (!menu)
        return std::nullopt;
    if (drawerOpen || menuTapped) {
        // Open, and what is wanted is not in it yet: closed again until the next roll.
        triedAtRoll = rolls;
        menuTapped = false;
        if (!drawerOpen)
            return std::nullopt;
    } else {
        menuTapped = true;
    }
    waitLooks = kSlideLooks;
    return Tap{std::string(kMenu), {static_cast<float>(menu->x), static_cast<float>(menu->y)}};
}

bool Bot::savesGold(const View& view) const {
    if (!view.isOpen(UITYPE_BUY_LAND) && !view.isOpen(UITYPE_BUILD) && !view.isOpen(UITYPE_BUILD_UP))
        return false;
    if (!opened.contains(UITYPE_BUILD_UP))
        return false;
    const auto gold = goldShown(view);
    return gold && *gold < kGoldKept;
}

} // namespace bot
