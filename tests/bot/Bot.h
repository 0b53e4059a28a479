#pragma once

// A player who knows the game only by what `look` says the screen shows (the open kinds of page, the
// texts and the named pictures with their centres) and who answers it with taps. Its policy is a
// table: the first rule whose picture shows says what to do with it.

#include "bot/FightSense.h"
#include "drive/Session.h"

#include "Widget/UIType.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bot {

/// What a rule does with its picture.
enum class Do {
    FollowFinger, // tap what the tutorial's finger points at
    Tap,          // tap the picture whenever it shows
    Once,         // tap it once while this set of pages stays open, then let later rules speak
    Close,        // close: tapped only when no earlier rule applies
    Roll,         // the dice: when nothing is open but the heads-up display
    Wait,         // nothing is tapped while the picture shows
};

struct Rule {
    std::string_view picture;
    Do action;
};

/// The finger, the tutorial's speech and its arrow.
constexpr std::string_view kFinger = "other20_1.png";
constexpr std::string_view kFingerParts[] = {"other20_1.png", "other20_2.png", "other20_4.png"};
constexpr std::string_view kMenu = "btnmenu.png";
constexpr std::string_view kDice = "btndiceback.png";
constexpr std::string_view kBattleList = "btnbattle.png";
constexpr std::string_view kBattleIcon = "battleicon";

/// The policy, in the order it is read.
constexpr Rule kPolicy[] = {
    {kFinger, Do::FollowFinger},
    {"other38_1.png", Do::Tap},
    // A speech that goes by itself: taps while it shows keep it up.
    {"sysMesBoxBackNew.png", Do::Wait},
    // The login road.
    {"btngotogame1.png", Do::Tap},
    {"btngo1.png", Do::Tap},
    // A box answers first: one that a level gained brings lies over the fight result and takes its taps.
    {"btn2Ok.png", Do::Once},
    // A fight: the result, then the launch page's start after a look at the formation.
    {"btnok.png", Do::Tap},
    {"btnKaizhan.png", Do::Once},
    // The landings' pages: build, raise, cure, drill, recruit, buy a piece, learn.
    {"btnJianZao.png", Do::Once},
    {"btnlevelup.png", Do::Once},
    {"btn_hf.png", Do::Once},
    {"btnarmy.png", Do::Once},
    {"btnenlist.png", Do::Once},
    {"btnbuy.png", Do::Once},
    {"btnequit.png", Do::Once},
    {"btnQianghua.png", Do::Once},
    {"btn_lqjl.png", Do::Once},
    {"btnbelevy.png", Do::Once},
    // Whatever stands in the way.
    {"btn_lj.png", Do::Tap},
    {"btnclose.png", Do::Close},
    {"battleexit.png", Do::Close},
    {"btn2Cancel.png", Do::Close},

    {kDice, Do::Roll},
};

/// The drawer's entries and the page each opens.
struct DrawerEntry {
    std::string_view picture;
    UITYPE page;
};
constexpr DrawerEntry kDrawer[] = {
    {"btnplayer.png", UITYPE_SYS_PLAYER},      {"btnposition.png", UITYPE_QUEUE},
    {"btnqianghua.png", UITYPE_QIANGHUA_LIST}, {"army1.png", UITYPE_BINGSHU_UP},
    {"btnbattle.png", UITYPE_FIGHT_BATTLE},    {"mission.png", UITYPE_MISSION},
};

/// The heads-up display's kinds, which stay open on the board.
constexpr UITYPE kHeadsUp[] = {UITYPE_CHAR,     UITYPE_CHAR_SMALL, UITYPE_SYS_MENU,
                               UITYPE_SYS_GO,   UITYPE_SYS_INFO,   UITYPE_SYS_ACTIVITY,
                               UITYPE_SYS_CARD, UITYPE_PROMP,      UITYPE_SYS_RIGHT_UP};
constexpr bool isHeadsUp(UITYPE kind) {
    return std::ranges::find(kHeadsUp, kind) != std::end(kHeadsUp);
}

/// What the bot sees at one moment.
struct View {
    std::vector<UITYPE> open;
    drive::Sight sight;

    /// The picture of that name drawn last, which lies over any other: a box's OK over a page's.
    std::optional<drive::ShownImage> image(std::string_view name) const {
        for (auto shown = sight.images.rbegin(); shown != sight.images.rend(); ++shown)
            if (shown->name == name)
                return *shown;
        return std::nullopt;
    }
    bool isOpen(UITYPE kind) const { return std::ranges::find(open, kind) != open.end(); }
};

/// A tap on a picture, or a swipe from it to another point, as a player moves a list along.
struct Tap {
    std::string picture;
    engine::Point at;
    std::optional<engine::Point> to;
};

class Bot {
public:
    /// What to tap now, if anything.
    std::optional<Tap> decide(const View& view) {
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

    /// The gold that the heads-up display shows: the number nearest its coin, which it overlaps.
    static std::optional<int> goldShown(const View& view) {
        return numberBeside(view, "goldicon.png", 0, kGoldReach);
    }
    /// The move points that the heads-up display shows: the number left of the button that buys more.
    static std::optional<int> movePointsShown(const View& view) {
        return numberBeside(view, "btn_h.png", -1, kMovePointsReach);
    }

    /// The number shown nearest a picture on its line, on its right (`side` 1), its left (-1) or either.
    static std::optional<int> numberBeside(const View& view, std::string_view picture, int side, int reach) {
        const auto mark = view.image(picture);
        if (!mark)
            return std::nullopt;
        std::optional<int> gold;
        int nearest = reach;
        for (const drive::ShownText& label : view.sight.placedTexts) {
            const int away = side == 0 ? std::abs(label.x - mark->x) + 1 : (label.x - mark->x) * side;
            if (away <= 0 || away >= nearest || std::abs(label.y - mark->y) > kLevel)
                continue;
            int value = 0;
            const auto [end, error] =
                std::from_chars(label.text.data(), label.text.data() + label.text.size(), value);
            if (error == std::errc{} && end == label.text.data() + label.text.size()) {
                gold = value;
                nearest = away;
            }
        }
        return gold;
    }

    /// While the bot waits it needs no look: the caller may let the frames pass without one.
    bool waiting() const { return waitLooks > 0; }
    /// Out of move points, the bot puts the game down for a while: whether it wants to now.
    bool takeRest() { return std::exchange(restDue, false); }
    void passLook() {
        if (waitLooks > 0)
            --waitLooks;
    }

    /// How many times in a row the last tap was the same one.
    int repeats() const {
        int count = 0;
        for (auto tap = recent.rbegin(); tap != recent.rend(); ++tap) {
            if (tap->picture != recent.back().picture || tap->at != recent.back().at)
                break;
            ++count;
        }
        return count;
    }

    int fightsWon() const { return victories; }
    int fightsLost() const { return defeats; }
    int strongestBeaten() const { return sense.strongest(); }

    /// Every kind of page that was ever open.
    const std::set<UITYPE>& pagesOpened() const { return opened; }
    int rollsMade() const { return rolls; }
    /// Dice taps since a page last opened or closed: a board that answers opens one every few rolls.
    int rollsWithoutAPage() const { return rollsSincePage; }

    /// The last taps, oldest first, for a failure's message.
    std::string lastTaps() const {
        std::string text;
        const size_t from = recent.size() > kShown ? recent.size() - kShown : 0;
        for (size_t index = from; index < recent.size(); ++index)
            text += fmt::format("{}@{},{} ", recent[index].picture, recent[index].at.x, recent[index].at.y);
        return text;
    }

    /// Asks for a fight from the battle list at the next quiet moment, after a round of the army's
    /// errands: the art-of-war hall raises the formation, the hero manager puts recruits into service,
    /// and the formation page fills its open cells.
    void wantFight() {
        fightWanted = true;
        errands.assign(std::begin(kArmyErrands), std::end(kArmyErrands));
    }

private:
    static constexpr size_t kRemembered = 400;
    static constexpr size_t kShown = 30;
    /// How far from the finger a picture it points at may lie: the finger stands beside its target.
    static constexpr float kFingerReach = 160;
    static constexpr float kSamePlace = 3;
    /// How many pictures before the finger the copy's own may be drawn (a die or a digit on it).
    static constexpr std::ptrdiff_t kCopyDepth = 3;
    /// How far off the finger's line its target's centre may lie.
    static constexpr int kLevel = 12;

    Tap remember(Tap tap) {
        recent.push_back(tap);
        if (recent.size() > kRemembered)
            recent.pop_front();
        return tap;
    }

    std::string pageKey(const View& view) const {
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

    bool onlyHeadsUp(const View& view) const { return std::ranges::all_of(view.open, isHeadsUp); }

    /// The finger stands level with a copy of what it points at, which lies over the live picture: the
    /// nearest picture on its line that is shown twice in one place, or else the nearest on its line.
    std::optional<Tap> fingerTarget(const View& view, const drive::ShownImage& finger) const {
        // The copy carries the finger: its picture is drawn just before the finger's own, over any
        // page that may have come up over the live one meanwhile.
        const auto& images = view.sight.images;
        const auto drawnFinger = std::ranges::find_if(images.rbegin(), images.rend(), [&](const auto& image) {
            return image.name == finger.name && image.x == finger.x && image.y == finger.y;
        });
        const auto beforeFinger = drawnFinger == images.rend() ? images.rend() : std::next(drawnFinger);
        for (auto copy = beforeFinger;
             copy != images.rend() && std::distance(beforeFinger, copy) < kCopyDepth; ++copy)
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
            const bool doubled =
                std::ranges::count_if(view.sight.images, [&](const drive::ShownImage& other) {
                    return other.name == image.name && std::abs(other.x - image.x) <= kSamePlace &&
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

    /// On the quiet board: the drawer's pages not seen yet, and the battle list when a fight is wanted.
    /// The drawer slides: after a tap on it the bot waits; entries still locked wait for the next roll.
    std::optional<Tap> drawerErrand(const View& view) {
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
            const bool drawerShown = std::ranges::any_of(
                kDrawer, [&](const DrawerEntry& entry) { return visible(entry.picture); });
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

    /// On the land's pages, short of gold, the bot keeps it for the army: the art-of-war hall's raises
    /// and the blacksmith's pieces make it stronger, a plot only richer. Until it has once come back to
    /// a building of its own, though, it buys and builds as it goes, as a new player tries each page.
    bool savesGold(const View& view) const {
        if (!view.isOpen(UITYPE_BUY_LAND) && !view.isOpen(UITYPE_BUILD) && !view.isOpen(UITYPE_BUILD_UP))
            return false;
        if (!opened.contains(UITYPE_BUILD_UP))
            return false;
        const auto gold = goldShown(view);
        return gold && *gold < kGoldKept;
    }
    static constexpr int kGoldReach = 100;
    static constexpr int kLevelReach = 40;
    static constexpr int kMovePointsReach = 160;
    /// Taps on one closer before the next one is tried.
    static constexpr int kCloserPatience = 20;
    static constexpr int kGoldKept = 3000;
    /// A fight takes five move points and a roll one.
    static constexpr int kMovePointsKept = 6;
    /// Looks for which a speech that goes by itself may hold the bot back.
    static constexpr int kLongestSpeech = 2000;
    int speechLooks = 0;

    /// Whether a text that starts so is shown; a box's text may join its words with fixed spaces.
    static bool showsStart(const View& view, std::string_view start) {
        return std::ranges::any_of(view.sight.texts, [&](std::string text) {
            for (size_t at = text.find(kFixedSpace); at != std::string::npos; at = text.find(kFixedSpace, at))
                text.replace(at, kFixedSpace.size(), " ");
            return text.starts_with(start);
        });
    }
    static constexpr std::string_view kFixedSpace = "\u00a0";

    /// Where in the drawing order the tapped picture lies: the later, the higher.
    static ptrdiff_t drawnAt(const View& view, const Tap& tap) {
        const auto& images = view.sight.images;
        for (auto shown = images.rbegin(); shown != images.rend(); ++shown)
            if (shown->name == tap.picture && static_cast<float>(shown->x) == tap.at.x &&
                static_cast<float>(shown->y) == tap.at.y)
                return std::distance(shown, images.rend());
        return 0;
    }
    int closerTaps = 0;

    static Tap tapOn(const drive::ShownImage& image) {
        return {image.name, {static_cast<float>(image.x), static_cast<float>(image.y)}};
    }

    /// The heroes' portraits that lie on a picture: a hero's picture is named after its id.
    static std::vector<drive::ShownImage> heroesNear(const View& view, const drive::ShownImage& at,
                                                     int reach) {
        std::vector<drive::ShownImage> found;
        for (const drive::ShownImage& image : view.sight.images)
            if (image.name.starts_with(kHeroPicture) && std::abs(image.x - at.x) <= reach &&
                std::abs(image.y - at.y) <= reach)
                found.push_back(image);
        return found;
    }

    static bool near(const drive::ShownImage& one, const drive::ShownImage& other, int reach) {
        return std::abs(one.x - other.x) <= reach && std::abs(one.y - other.y) <= reach;
    }

    /// The army's pages: the picker, the formation and the hero manager, as a player fills them.
    std::optional<Tap> armyStep(const View& view) {
        // A box, a fight or its result comes first: the policy answers those.
        for (UITYPE first : {UITYPE_MESSAGE_BOX, UITYPE_SYSTEM_MESSAGE_BOX, UITYPE_FIGHT, UITYPE_FIGHT_END})
            if (view.isOpen(first))
                return std::nullopt;
        // So does a box that a page puts up over itself (buying a formation, say), and a landing's page,
        // which the board opens over whatever a quick finger opened meanwhile.
        if (view.image("sysMesBoxBack.png") ||
            std::ranges::any_of(kLandingPages, [&](UITYPE kind) { return view.isOpen(kind); }))
            return std::nullopt;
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

    static constexpr UITYPE kLandingPages[] = {UITYPE_BUY_LAND,  UITYPE_BUILD,      UITYPE_BUILD_UP,
                                               UITYPE_HOSPITAL,  UITYPE_PLAYGROUND, UITYPE_TAVERN,
                                               UITYPE_BLACKSMITH};

    /// The picker lists the heroes in service: the first that stands in no cell goes into the chosen one.
    std::optional<Tap> pickerStep(const View& view) {
        const auto portrait = view.image("backHeroIcon.png");
        const auto place = view.image("btnShangChang.png");
        if (portrait && place) {
            const auto shown = heroesNear(view, *portrait, kPortraitReach);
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
                if (triedRows.insert({image.x, image.y}).second)
                    return tapOn(image);
            }
        // Heroes past the list's end are brought in by a swipe each way.
        if (pickerSwipes < kListSwipes && rows.size() > 1) {
            triedRows.clear();
            return listSwipe(rows, pickerSwipes++ % 2 == 0);
        }
        if (const auto close = view.image("btnclose.png"))
            return tapOn(*close);
        return std::nullopt;
    }

    /// The name on a formation row of the page's list: the text that lies on the row.
    static std::optional<std::string> rowName(const View& view, const drive::ShownImage& row) {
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

    /// A swipe over a page's list from its last row shown to its first (`forward`), or back.
    std::optional<Tap> listSwipe(const std::vector<std::pair<drive::ShownImage, std::string>>& rows,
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

    /// The formation page: each formation in the list is looked at once, the list swiped along to
    /// show the rest, and the one with the most open cells is chosen. Each of its open cells without a
    /// hero is tapped once for the picker; a change is saved. Its own buttons close it afterwards.
    std::optional<Tap> formationStep(const View& view) {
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
            formationRows.try_emplace(*here, static_cast<int>(cells.size()));
            for (const auto& [row, name] : rows)
                if (!formationRows.contains(name)) {
                    triedCells.clear();
                    return tapOn(row);
                }
            // The rows past the list's end are brought in by a swipe, and the first ones back again.
            if (listSwipes < kListSwipes && rows.size() > 1)
                return listSwipe(rows, listSwipes++ % 2 == 0);
            const auto best = std::ranges::max_element(
                formationRows, [](const auto& one, const auto& other) { return one.second < other.second; });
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

    /// A hero as the hero manager shows it: its slot, whether it serves, and its figures once its slot
    /// was tapped.
    struct ManagedHero {
        drive::ShownImage slot;
        bool serving = false;
    };
    /// How strong a hero looks on the hero manager: its level first, then its four figures together.
    using Strength = std::pair<int, int>;

    /// The number at the end of the shown text that starts with `caption`.
    static std::optional<int> figureShown(const View& view, std::string_view caption) {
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

    /// The price of a move into service, from the box that asks the player to confirm it.
    static std::optional<int> servicePriceShown(const View& view) {
        for (std::string text : view.sight.texts) {
            for (size_t at = text.find(kFixedSpace); at != std::string::npos; at = text.find(kFixedSpace, at))
                text.replace(at, kFixedSpace.size(), " ");
            int value = 0;
            if (text.starts_with(kServicePrice) &&
                std::from_chars(text.data() + kServicePrice.size(), text.data() + text.size(), value).ec ==
                    std::errc{})
                return value;
        }
        return std::nullopt;
    }

    /// The figures that the hero manager shows for the hero chosen last.
    static std::optional<Strength> strengthShown(const View& view) {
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

    /// A hero whose slot the tutorial points at on the hero manager is one the game means to serve: the
    /// bot keeps it in service ahead of the rest, as a player who took the advice would, and trains it.
    void noteRecommended(const View& view, const Tap& target) {
        if (!view.isOpen(UITYPE_SYS_PLAYER))
            return;
        if (target.picture.starts_with(kHeroPicture)) {
            recommended.insert(target.picture);
            return;
        }
        if (target.picture != "heroManagerBack.png")
            return;
        const drive::ShownImage slot{target.picture, static_cast<int>(target.at.x),
                                     static_cast<int>(target.at.y)};
        for (const drive::ShownImage& face : heroesNear(view, slot, kSlotReach))
            recommended.insert(face.name);
    }

    /// The hero manager keeps the strongest in service, as far as five may serve: each hero's slot is
    /// tapped once to read its figures; then the strongest in reserve goes into service while there is
    /// room, and when there is none the weakest serving is laid off for one stronger in reserve, unless
    /// the move into service could not follow. A hero whose slot takes no tap (it lies past the list's
    /// window) or whose move the page refuses is passed over on this visit.
    std::optional<Tap> heroManagerStep(const View& view) {
        if (!errandPage)
            return std::nullopt;
        if (!managerTabTapped) {
            if (const auto tab = view.image("btnYiGuan.png")) {
                managerTabTapped = true;
                managerMoves = 0;
                heroStrength.clear();
                passedOver.clear();
                moveTried.clear();
                layOffBarred = false;
                return tapOn(*tab);
            }
            return std::nullopt;
        }
        std::map<std::string, ManagedHero> heroes;
        for (const drive::ShownImage& slot : view.sight.images) {
            if (slot.name != "heroManagerBack.png")
                continue;
            const auto faces = heroesNear(view, slot, kSlotReach);
            if (faces.empty())
                continue;
            const bool serving = std::ranges::any_of(view.sight.images, [&](const drive::ShownImage& mark) {
                return mark.name == "upye.png" && near(mark, slot, kSlotReach + kSlotReach);
            });
            heroes.emplace(faces.front().name, ManagedHero{slot, serving});
        }
        // The page frames the hero chosen last: a tap that chose nobody shows the figures of the last.
        const auto frame = view.image("heroManager_select.png");
        const auto chosen = [&](const std::string& name) {
            const auto hero = heroes.find(name);
            return frame && hero != heroes.end() && near(*frame, hero->second.slot, kSlotReach);
        };
        if (!slotRead.empty()) {
            if (const auto strength = strengthShown(view); strength && chosen(slotRead))
                heroStrength[slotRead] = *strength;
            slotRead.clear();
        }
        // A refused move leaves its hero where it stood; after a refused move into service nobody is
        // laid off, as the move that the room was made for would be refused too.
        if (!moveTried.empty()) {
            const auto hero = heroes.find(moveTried);
            if (hero != heroes.end() && hero->second.serving == triedFromService) {
                passedOver.insert(moveTried);
                layOffBarred = layOffBarred || !triedFromService;
            }
            moveTried.clear();
        }
        for (const auto& [name, hero] : heroes)
            if (!heroStrength.contains(name) && triedSlots.insert({hero.slot.x, hero.slot.y}).second) {
                slotRead = name;
                return tapOn(hero.slot);
            }
        // The move chosen last: its hero was chosen, and the button under the figures moves it.
        if (!moveDue.empty()) {
            const std::string due = std::exchange(moveDue, {});
            const bool serving = chosen(due) && heroes.at(due).serving;
            const auto button = view.image(serving ? kToReserve : kToService);
            if (chosen(due) && button) {
                ++managerMoves;
                triedSlots.clear();
                waitLooks = kAnswerLooks;
                moveTried = due;
                triedFromService = serving;
                return tapOn(*button);
            }
            passedOver.insert(due);
        }
        if (managerMoves >= kMostManagerMoves) {
            errandPage = false;
            return std::nullopt;
        }
        const auto strengthOf = [&](const std::string& name) {
            if (recommended.contains(name))
                return Strength{std::numeric_limits<int>::max(), 0};
            const auto known = heroStrength.find(name);
            return known == heroStrength.end() ? Strength{} : known->second;
        };
        std::optional<std::string> strongestReserve, weakestServing;
        int serving = 0;
        for (const auto& [name, hero] : heroes) {
            // A hero passed over still takes its room in service.
            serving += hero.serving ? 1 : 0;
            if (passedOver.contains(name))
                continue;
            if (hero.serving) {
                if (!weakestServing || strengthOf(name) < strengthOf(*weakestServing))
                    weakestServing = name;
            } else if (!strongestReserve || strengthOf(*strongestReserve) < strengthOf(name)) {
                strongestReserve = name;
            }
        }
        // The move in follows a lay-off only for a hero whose slot took a tap, with the gold it costs.
        const auto gold = goldShown(view);
        const bool canMoveIn = strongestReserve && heroStrength.contains(*strongestReserve) &&
                               !layOffBarred && !(servicePrice && gold && *gold < *servicePrice);
        std::optional<std::string> move;
        if (strongestReserve && serving < kMostServing)
            move = strongestReserve;
        else if (canMoveIn && weakestServing && strengthOf(*weakestServing) < strengthOf(*strongestReserve))
            move = weakestServing;
        if (!move) {
            errandPage = false;
            return std::nullopt;
        }
        moveDue = *move;
        return tapOn(heroes.at(*move).slot);
    }

    /// The art-of-war hall. Its formations lie in a row wider than the page: the bot swipes it along and
    /// raises the one with the most cells, passing over one that the hall refuses as above its level
    /// (a few visits later it tries that one again). Then the training tab spends the hero points on
    /// each hero in turn, swiping its row along as well.
    std::optional<Tap> artStep(const View& view) {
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
            raises = kRaisesPerVisit; // nothing to raise today
        }
        if (const auto tab = view.image("btnJianShe.png"))
            return tapOn(*tab);
        return std::nullopt;
    }

    /// The formations tab: the row of formations is looked over once a visit, swiped along and back.
    /// The bot keeps to one formation and raises it as far as the player's level allows; it moves to
    /// another only for one with at least two cells more, as a formation learnt anew opens one cell.
    /// A formation that the hall refuses as above the player's level is passed over for a few visits.
    std::optional<Tap> formationRaise(const View& view, const drive::ShownImage& raise) {
        std::map<std::string, drive::ShownImage> shown;
        for (const drive::ShownImage& card : view.sight.images)
            if (card.name == "cardBack_1.png")
                if (const auto name = cardName(view, card)) {
                    shown.emplace(*name, card);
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
                lockedNames.insert(chosenName);
                chosenName.clear();
            }
        }
        std::string best = artTarget;
        for (const auto& [name, cells] : cardCells)
            if (!lockedNames.contains(name) && name != artTarget &&
                (best.empty() || cells >= cardCells[best] + (best == artTarget ? kCellsWorthMoving : 1)))
                best = name;
        if (best.empty())
            return std::nullopt;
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

    /// The name on a formation card: the text along its top that is not its level.
    static std::optional<std::string> cardName(const View& view, const drive::ShownImage& card) {
        for (const drive::ShownText& label : view.sight.placedTexts) {
            const int above = label.y - card.y;
            if (std::abs(label.x - card.x) > kCardHalfWidth || above < kCardNameLowest ||
                above > kCardHalfHeight)
                continue;
            const bool number = std::ranges::all_of(label.text, [](char c) { return c >= '0' && c <= '9'; });
            if (!number && label.text.find("gold") == std::string::npos)
                return label.text;
        }
        return std::nullopt;
    }

    static int cellsOn(const View& view, const drive::ShownImage& card) {
        return static_cast<int>(std::ranges::count_if(view.sight.images, [&](const drive::ShownImage& dot) {
            return (dot.name == "queueenable.png" || dot.name == "queuedisable.png") &&
                   std::abs(dot.x - card.x) <= kCardHalfWidth && std::abs(dot.y - card.y) <= kCardHalfHeight;
        }));
    }

    /// A swipe between the right-most and the left-most of these pictures, which moves their row along
    /// (`forward`: to the right-hand end) or back.
    static std::optional<Tap> swipeAlong(const View& view, std::string_view picture, bool forward = true) {
        std::optional<drive::ShownImage> left, right;
        for (const drive::ShownImage& image : view.sight.images) {
            if (image.name != picture)
                continue;
            if (!left || image.x < left->x)
                left = image;
            if (!right || image.x > right->x)
                right = image;
        }
        if (!left || left->x == right->x)
            return std::nullopt;
        if (!forward)
            std::swap(left, right);
        Tap swipe = tapOn(*right);
        swipe.to = engine::Point{static_cast<float>(left->x), static_cast<float>(left->y)};
        return swipe;
    }

    /// The training tab: each hero's tile in turn is chosen and trained a few times with the hero points;
    /// past the tiles shown, the row is swiped along once.
    std::optional<Tap> trainingStep(const View& view) {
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
        trainedHeroes.insert(hero);
        tileChosen = true;
        trainings = 0;
        return tapOn(*next);
    }

    /// The battle list opens on the first map's battle. The bot pages on to the furthest battle not
    /// refused as locked: from a page that was, it steps back to the one before and fights there. What
    /// was locked is forgotten every few fights, since passing a map opens the next battle.
    std::optional<Tap> battlePageStep(const View& view) {
        if (!fightPending)
            return std::nullopt;
        if (pageSettled)
            return choiceStep(view);
        const auto title = std::ranges::find_if(view.sight.texts, [](const std::string& text) {
            const auto dot = text.find('.');
            return dot != std::string::npos && dot > 0 &&
                   std::all_of(text.begin(), text.begin() + static_cast<long>(dot),
                               [](char digit) { return digit >= '0' && digit <= '9'; });
        });
        if (title == view.sight.texts.end())
            return std::nullopt;
        fightTitle = *title;
        const bool atEnd = *title == lastPagedTitle;
        const auto next = view.image("btnnext.png");
        const auto back = view.image("btnfront.png");
        if (lockedBattles.contains(*title)) {
            if (seenOpenPage && back) {
                pageSettled = true;
                waitLooks = 1;
                return tapOn(*back);
            }
            if (atEnd || !next) {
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

    /// The battle page's title ("3.Reed Marsh").
    static std::optional<std::string> battleTitle(const View& view) {
        const auto title = std::ranges::find_if(view.sight.texts, [](const std::string& text) {
            const auto dot = text.find('.');
            return dot != std::string::npos && dot > 0 &&
                   std::all_of(text.begin(), text.begin() + static_cast<long>(dot),
                               [](char digit) { return digit >= '0' && digit <= '9'; });
        });
        return title == view.sight.texts.end() ? std::nullopt : std::optional(*title);
    }

    /// Whether a point on the battle page shows a star won: its stars stand in a row above it. A point
    /// won already gives less than the cities still to take on the board, which the move points are kept
    /// for.
    static bool starred(const View& view, const drive::ShownImage& point) {
        return std::ranges::any_of(view.sight.images, [&](const drive::ShownImage& star) {
            const int above = point.y - star.y;
            return star.name == "star.png" && std::abs(star.x - point.x) <= kStarsHalfWidth &&
                   above >= kStarsLowest && above <= kStarsHighest;
        });
    }
    static constexpr int kStarsHalfWidth = 70;
    static constexpr int kStarsLowest = 80;
    static constexpr int kStarsHighest = 130;

    /// On the settled battle page: each point not won yet has its launch page opened once to read its
    /// level; then the strongest of them that the army expects to beat is fought. With none, an earlier
    /// battle is tried, whose points are weaker, and past a few of those the list is left until the next
    /// fight.
    std::optional<Tap> choiceStep(const View& view) {
        const auto title = battleTitle(view);
        if (!title)
            return std::nullopt;
        fightTitle = *title;
        std::vector<std::string> keys;
        std::map<std::string, drive::ShownImage> points;
        for (const drive::ShownImage& image : view.sight.images)
            if (image.name.starts_with(kBattleIcon) && !starred(view, image)) {
                const std::string key = fmt::format("{}@{},{}", *title, image.x, image.y);
                keys.push_back(key);
                points.emplace(key, image);
            }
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

    /// The launch page names the team and its level. From the battle list the bot either reads the level
    /// and closes the page, or fights the point it chose; on a landing it fights a team it expects to
    /// beat. A start that was refused (troops, fatigue, move points) closes the page.
    std::optional<Tap> launchStep(const View& view) {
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

    /// The result page says whether the fight that the bot started was won.
    void readResult(const View& view) {
        if (!view.isOpen(UITYPE_FIGHT_END)) {
            resultRead = false;
            return;
        }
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
            return;
        }
        resultRead = true;
        attempted.reset();
    }

    FightSense sense;
    std::string surveyed;
    bool fightChosen = false;
    bool launchTapped = false;
    /// Looks for which a tapped start waits for its answer before the launch page is closed.
    static constexpr int kAnswerLooks = 20;
    bool resultRead = false;
    /// Rounds that the heroes get to rest after a fight, at ten points of health a round.
    static constexpr int kRollsAfterAWin = 4;
    static constexpr int kRollsAfterADefeat = 9;
    int restedAtRollFrom = 0;
    std::optional<int> attempted;
    int victories = 0;
    int defeats = 0;
    static constexpr int kMostStepsBack = 3;
    int stepsBack = 0;
    static constexpr int kFightsRemembered = 20;
    bool pageSettled = false;
    bool seenOpenPage = false;
    static constexpr std::string_view kLocked = "That\u00a0map\u00a0is\u00a0still\u00a0locked.";
    std::set<std::string> lockedBattles;
    std::string fightTitle;
    std::string lastPagedTitle;
    static constexpr std::string_view kNoMovePoints = "Not\u00a0enough\u00a0move\u00a0points.";
    int restedAtRoll = -1;
    bool restDue = false;
    static constexpr int kCardHalfWidth = 70;
    static constexpr int kCardHalfHeight = 90;
    static constexpr int kCardNameLowest = 50;
    bool artCardChosen = false;
    static constexpr int kTrainingsPerHero = 3;
    int trainings = 0;
    bool tileChosen = false;
    std::set<std::string> trainedHeroes;
    bool swipedTiles = false;
    static constexpr int kSurveySwipes = 2;
    int artSurvey = 0;
    int artSeeks = 0;
    std::map<std::string, int> cardCells;
    std::string artTarget;
    std::string chosenName;
    std::set<std::string> lockedNames;
    static constexpr int kCellsWorthMoving = 2;
    /// The hall's answer when the formation stands at the player's level.
    static constexpr std::string_view kRaisedEnough = "Max for now";
    static constexpr int kSwipeLooks = 3;
    int artVisits = 0;
    static constexpr int kVisitsBeforeRetryingLocked = 4;
    static constexpr int kTileReach = 40;
    /// The chosen formation's figures, which the hall shows only for one that the player's level opens
    /// (for the others it says at what level they open).
    static constexpr std::string_view kFigures = "Might";
    static constexpr int kRaisesPerVisit = 10;
    int raises = 0;
    static constexpr int kWorksRaisesPerVisit = 3;
    int worksRaises = 0;
    static constexpr std::string_view kArmyErrands[] = {"btnlevy.png", "army1.png", "btnplayer.png",
                                                        "btnposition.png"};
    static constexpr std::string_view kHeroPicture = "hero_";
    static constexpr std::string_view kOpenCell = "queueIcon_0.png";
    static constexpr int kPortraitReach = 8;
    static constexpr int kCellReach = 20;
    static constexpr int kSlotReach = 20;
    std::vector<std::string_view> errands;
    std::set<std::pair<int, int>> triedRows;
    std::set<std::pair<int, int>> triedCells;
    std::set<std::pair<int, int>> triedSlots;
    std::set<std::string> inFormation;
    std::map<std::string, int> formationRows;
    /// The formation page's list: the rows whose centres lie inside it, and how far a row's name lies
    /// from its centre.
    static constexpr int kListTop = 94;
    static constexpr int kListBottom = 354;
    static constexpr int kRowNameReach = 40;
    static constexpr int kListSwipes = 2;
    int listSwipes = 0;
    int pickerSwipes = 0;
    int bestSearches = 0;
    bool formationChanged = false;
    bool managerTabTapped = false;
    bool errandPage = false;
    /// The hero whose slot was tapped to read its figures, and the one chosen to be moved.
    std::string slotRead;
    std::string moveDue;
    std::map<std::string, Strength> heroStrength;
    std::set<std::string> recommended;
    int managerMoves = 0;
    /// Heroes passed over on this visit, the move tapped last and where its hero stood, and whether a
    /// lay-off is barred; the price of a move into service, once a box has shown it.
    std::set<std::string> passedOver;
    std::string moveTried;
    bool triedFromService = false;
    bool layOffBarred = false;
    std::optional<int> servicePrice;
    static constexpr std::string_view kServicePrice = "Put this hero into service for ";
    /// Moves on one visit: a lay-off and the move into service that it makes room for, a few times.
    static constexpr int kMostManagerMoves = 4;
    static constexpr int kMostServing = 5;
    static constexpr std::string_view kToService = "btnShangChang.png";
    static constexpr std::string_view kToReserve = "btnXiaChang.png";
    static constexpr std::string_view kLevelCaption = "Lv";
    static constexpr std::string_view kFigureCaptions[] = {"Might ", "Wit ", "Guard ", "Sight "};

    /// Looks to wait while the drawer slides.
    static constexpr int kSlideLooks = 12;
    static constexpr int kScreenWidth = 800;
    static constexpr int kScreenHeight = 480;
    int waitLooks = 0;
    int triedAtRoll = -1;
    bool menuTapped = false;
    std::set<UITYPE> opened;
    std::set<std::string> tappedOnce;
    std::string lastPages;
    std::deque<Tap> recent;
    bool fightWanted = false;
    bool fightPending = false;
    int fights = 0;
    int rolls = 0;
    int rollsSincePage = 0;
};

} // namespace bot
