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
    std::optional<Tap> decide(const View& view);

    /// The gold that the heads-up display shows: the number nearest its coin, which it overlaps.
    static std::optional<int> goldShown(const View& view);
    /// The move points that the heads-up display shows: the number left of the button that buys more.
    static std::optional<int> movePointsShown(const View& view);

    /// The number shown nearest a picture on its line, on its right (`side` 1), its left (-1) or either.
    static std::optional<int> numberBeside(const View& view, std::string_view picture, int side, int reach);

    /// While the bot waits it needs no look: the caller may let the frames pass without one.
    bool waiting() const { return waitLooks > 0; }
    /// Out of move points, the bot puts the game down for a while: whether it wants to now.
    bool takeRest() { return std::exchange(restDue, false); }
    void passLook();

    /// How many times in a row the last tap was the same one.
    int repeats() const;

    int fightsWon() const { return victories; }
    int fightsLost() const { return defeats; }
    int strongestBeaten() const { return sense.strongest(); }

    /// Every kind of page that was ever open.
    const std::set<UITYPE>& pagesOpened() const { return opened; }
    int rollsMade() const { return rolls; }
    /// Dice taps since a page last opened or closed: a board that answers opens one every few rolls.
    int rollsWithoutAPage() const { return rollsSincePage; }

    /// The last taps, oldest first, for a failure's message.
    std::string lastTaps() const;

    /// Asks for a fight from the battle list at the next quiet moment, after a round of the army's
    /// errands: the art-of-war hall raises the formation, the hero manager puts recruits into service,
    /// and the formation page fills its open cells.
    void wantFight();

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

    Tap remember(Tap tap);

    std::string pageKey(const View& view) const;

    bool onlyHeadsUp(const View& view) const { return std::ranges::all_of(view.open, isHeadsUp); }

    /// The finger stands level with a copy of what it points at, which lies over the live picture: the
    /// nearest picture on its line that is shown twice in one place, or else the nearest on its line.
    std::optional<Tap> fingerTarget(const View& view, const drive::ShownImage& finger) const;

    /// On the quiet board: the drawer's pages not seen yet, and the battle list when a fight is wanted.
    /// The drawer slides: after a tap on it the bot waits; entries still locked wait for the next roll.
    std::optional<Tap> drawerErrand(const View& view);

    /// On the land's pages, short of gold, the bot keeps it for the army: the art-of-war hall's raises
    /// and the blacksmith's pieces make it stronger, a plot only richer. Until it has once come back to
    /// a building of its own, though, it buys and builds as it goes, as a new player tries each page.
    bool savesGold(const View& view) const;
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
    static bool showsStart(const View& view, std::string_view start);
    static constexpr std::string_view kFixedSpace = "\u00a0";

    /// Where in the drawing order the tapped picture lies: the later, the higher.
    static ptrdiff_t drawnAt(const View& view, const Tap& tap);
    int closerTaps = 0;

    static Tap tapOn(const drive::ShownImage& image);

    /// The heroes' portraits that lie on a picture: a hero's picture is named after its id.
    static std::vector<drive::ShownImage> heroesNear(const View& view, const drive::ShownImage& at,
                                                     int reach);

    static bool near(const drive::ShownImage& one, const drive::ShownImage& other, int reach);

    /// The army's pages: the picker, the formation and the hero manager, as a player fills them.
    std::optional<Tap> armyStep(const View& view);

    static constexpr UITYPE kLandingPages[] = {UITYPE_BUY_LAND,  UITYPE_BUILD,      UITYPE_BUILD_UP,
                                               UITYPE_HOSPITAL,  UITYPE_PLAYGROUND, UITYPE_TAVERN,
                                               UITYPE_BLACKSMITH};

    /// The picker lists the heroes in service: the first that stands in no cell goes into the chosen one.
    std::optional<Tap> pickerStep(const View& view);

    /// The name on a formation row of the page's list: the text that lies on the row.
    static std::optional<std::string> rowName(const View& view, const drive::ShownImage& row);

    /// A swipe over a page's list from its last row shown to its first (`forward`), or back.
    std::optional<Tap> listSwipe(const std::vector<std::pair<drive::ShownImage, std::string>>& rows,
                                 bool forward);

    /// The formation page: each formation in the list is looked at once, the list swiped along to
    /// show the rest, and the one with the most open cells is chosen. Each of its open cells without a
    /// hero is tapped once for the picker; a change is saved. Its own buttons close it afterwards.
    std::optional<Tap> formationStep(const View& view);

    /// A hero as the hero manager shows it: its slot, whether it serves, and its figures once its slot
    /// was tapped.
    struct ManagedHero {
        drive::ShownImage slot;
        bool serving = false;
    };
    /// How strong a hero looks on the hero manager: its level first, then its four figures together.
    using Strength = std::pair<int, int>;

    /// The number at the end of the shown text that starts with `caption`.
    static std::optional<int> figureShown(const View& view, std::string_view caption);

    /// The price of a move into service, from the box that asks the player to confirm it.
    static std::optional<int> servicePriceShown(const View& view);

    /// The figures that the hero manager shows for the hero chosen last.
    static std::optional<Strength> strengthShown(const View& view);

    /// A hero whose slot the tutorial points at on the hero manager is one the game means to serve: the
    /// bot keeps it in service ahead of the rest, as a player who took the advice would, and trains it.
    void noteRecommended(const View& view, const Tap& target);

    /// The hero manager keeps the strongest in service, as far as five may serve: each hero's slot is
    /// tapped once to read its figures; then the strongest in reserve goes into service while there is
    /// room, and when there is none the weakest serving is laid off for one stronger in reserve, unless
    /// the move into service could not follow. A hero whose slot takes no tap (it lies past the list's
    /// window) or whose move the page refuses is passed over on this visit.
    std::optional<Tap> heroManagerStep(const View& view);

    /// The art-of-war hall. Its formations lie in a row wider than the page: the bot swipes it along and
    /// raises the one with the most cells, passing over one that the hall refuses as above its level
    /// (a few visits later it tries that one again). Then the training tab spends the hero points on
    /// each hero in turn, swiping its row along as well.
    std::optional<Tap> artStep(const View& view);

    /// The formations tab: the row of formations is looked over once a visit, swiped along and back.
    /// The bot keeps to one formation and raises it as far as the player's level allows; it moves to
    /// another only for one with at least two cells more, as a formation learnt anew opens one cell.
    /// A formation that the hall refuses as above the player's level is passed over for a few visits.
    std::optional<Tap> formationRaise(const View& view, const drive::ShownImage& raise);

    /// The name on a formation card: the text along its top that is not its level.
    static std::optional<std::string> cardName(const View& view, const drive::ShownImage& card);

    static int cellsOn(const View& view, const drive::ShownImage& card);

    /// A swipe between the right-most and the left-most of these pictures, which moves their row along
    /// (`forward`: to the right-hand end) or back.
    static std::optional<Tap> swipeAlong(const View& view, std::string_view picture, bool forward = true);

    /// The training tab: each hero's tile in turn is chosen and trained a few times with the hero points;
    /// past the tiles shown, the row is swiped along once.
    std::optional<Tap> trainingStep(const View& view);

    /// The battle list opens on the first map's battle. The bot pages on to the furthest battle not
    /// refused as locked: from a page that was, it steps back to the one before and fights there. What
    /// was locked is forgotten every few fights, since passing a map opens the next battle.
    std::optional<Tap> battlePageStep(const View& view);

    /// The battle page's title ("3.Reed Marsh").
    static std::optional<std::string> battleTitle(const View& view);

    /// Whether a point on the battle page shows a star won: its stars stand in a row above it. A point
    /// won already gives less than the cities still to take on the board, which the move points are kept
    /// for.
    static bool starred(const View& view, const drive::ShownImage& point);
    static constexpr int kStarsHalfWidth = 70;
    static constexpr int kStarsLowest = 80;
    static constexpr int kStarsHighest = 130;

    /// On the settled battle page: each point not won yet has its launch page opened once to read its
    /// level; then the strongest of them that the army expects to beat is fought. With none, an earlier
    /// battle is tried, whose points are weaker, and past a few of those the list is left until the next
    /// fight.
    std::optional<Tap> choiceStep(const View& view);

    /// The launch page names the team and its level. From the battle list the bot either reads the level
    /// and closes the page, or fights the point it chose; on a landing it fights a team it expects to
    /// beat. A start that was refused (troops, fatigue, move points) closes the page.
    std::optional<Tap> launchStep(const View& view);

    /// The result page says whether the fight that the bot started was won.
    void readResult(const View& view);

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
