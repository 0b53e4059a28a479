// The words of the tutorial's script that speak, point, open and close, and keep time.

#include "Help/HelpScript.h"

#include "Game/GameData.h"
#include "Help/PlayerHelpManager.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/UILayer/SysUILayer/SysCardLayer.h"
#include "Scene/UILayer/SysUILayer/SysMenuLayer.h"
#include "Widget/UIHooks.h"
#include "Widget/UIManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

/// A speaker of the dialogue: the counter values that pick it, the base its line numbers count from,
/// and the entry of the machine's speaker lines that records the line.
struct Speaker {
    std::span<const int> values;
    int triggerBase = 0;
    std::optional<size_t> lineEntry;
};

// A value in these lists is the counter while the row runs, one above the row's number: step 140
// speaks with the counter at 141. This group has base 0, so its triggers go out whole, and its
// lines are not recorded.
constexpr std::array kOwnTriggerValues{84,  88,  92,  95,  98,  101, 104, 108, 109, 113, 117,
                                       122, 127, 130, 134, 136, 138, 139, 141, 145, 150};
constexpr std::array kGuideValues{16, 17, 24, 28, 33, 46, 53, 56, 59, 62, 66, 74, 76, 78};
constexpr std::array kHero7Values{21, 22, 34, 41, 42, 51, 70};
constexpr std::array kHero30Values{50, 69};

// The search takes the first list that holds the value. No value stands in two lists, so the order
// of the speakers does not matter as long as that stays true.
const std::array<Speaker, 4>& speakers() {
    static const std::array<Speaker, 4> list{{
        {kOwnTriggerValues, 0, std::nullopt},
        {kGuideValues, 8100, 0},
        {kHero7Values, 8200, 1},
        {kHero30Values, 8300, 2},
    }};
    return list;
}

// Null is an ordinary answer, for a counter value in none of the lists; `dialogue` then passes the
// trigger on unchanged.
const Speaker* speakerOf(int value) {
    for (const Speaker& speaker : speakers())
        if (std::ranges::find(speaker.values, value) != speaker.values.end())
            return &speaker;
    return nullptr;
}

UIManager& ui() {
    return *UIManager::Instance();
}

} // namespace

HelpScript::HelpScript(PlayerHelpManager& machine) : machine(machine) {}

// Null too when the hook has not been set, which is why `delay` tests the result before it runs
// anything on it.
engine::Scene* HelpScript::boardScene() {
    const UIHooks& hooks = ui().hooks();
    return hooks.boardScene ? hooks.boardScene() : nullptr;
}

// --- Talk and pointing ------------------------------------------------------------------------------------

void HelpScript::dialogue(int trigger) {
    const int value = machine.getNowHelpType();
    const Speaker* speaker = speakerOf(value);
    const int line = speaker ? trigger - speaker->triggerBase : trigger;
    if (speaker && speaker->lineEntry)
        machine.speakerLines[*speaker->lineEntry] = line;
    ui().reliveSystemMsg(static_cast<eNewPlayerHelpType>(value), line);
}

void HelpScript::point(eButtonTipType kind) {
    // `createUI` takes only the overlay's kind and its scene, so the button's kind travels through
    // the game data and is set first.
    GameData::Instance()->buttonTipType = kind;
    ui().createUI(UITYPE_BUTTON_TIP, boardScene());
}

void HelpScript::press(eButtonTipType kind) {
    pressTipButton(kind);
}

bool HelpScript::canPress(eButtonTipType kind) {
    return liveTipButton(kind) != nullptr;
}

void HelpScript::caption() {
    ui().createUI(UITYPE_BLACK_CAPTION, boardScene());
}

void HelpScript::skillDemo() {
    ui().createUI(UITYPE_BLACK_SKILL, boardScene());
}

// --- Pages and overlays ------------------------------------------------------------------------------------

void HelpScript::open(UITYPE kind) {
    ui().createUI(kind, boardScene());
}

void HelpScript::close(UITYPE kind) {
    ui().removeUI(kind);
}

void HelpScript::block() {
    ui().createUI(UITYPE_GAME_NO_TOUCH, boardScene());
}

void HelpScript::blockRunning() {
    // Hung on whatever scene is running rather than on the board's; `unblock` removes the overlay
    // by its kind, so it serves both variants.
    ui().createUI(UITYPE_GAME_NO_TOUCH, engine::Director::shared().runningScene());
}

void HelpScript::unblock() {
    ui().removeUI(UITYPE_GAME_NO_TOUCH);
}

void HelpScript::drawerOpen() {
    auto* drawer = ui().layer<SysMenuLayer>(UITYPE_SYS_MENU);
    // With no drawer there is no slide whose end could call the machine, so the step must not
    // wait.
    if (!drawer)
        return goOnAtOnce();
    if (drawer->requestedState() == SysMenuLayer::MENU_OPEN) {
        // A drawer still sliding open ends its slide and moves the tutorial on; one already open never
        // would again.
        if (drawer->slideState() == SysMenuLayer::SLIDE_OPEN)
            goOnAtOnce();
        // Reached without the go-on flag when the slide is still under way: its end runs the next
        // step, and going on here as well would run two steps for one slide.
        return;
    }
    drawer->changeState(SysMenuLayer::MENU_OPEN);
}

void HelpScript::drawerClose() {
    // Nothing waits for the closing, so a missing drawer needs no go-on: the row's own advance
    // decides.
    if (auto* drawer = ui().layer<SysMenuLayer>(UITYPE_SYS_MENU))
        drawer->changeState(SysMenuLayer::MENU_CLOSED);
}

// --- The game's state --------------------------------------------------------------------------------------

void HelpScript::menuOn(eMenuTag tag) {
    // When the store does not take the change, the pages are left as they are.
    if (!GameData::Instance()->setMenuStateByTag(tag, true))
        return;
    // Tags from `kFirstCardBarTag` up belong to the card bar, lower ones to the drawer. A page
    // that is not open is passed over; the store already holds the new state.
    if (tag >= kFirstCardBarTag) {
        if (auto* bar = ui().layer<SysCardLayer>(UITYPE_SYS_CARD))
            bar->resetUIOpen(tag, true);
    } else if (auto* drawer = ui().layer<SysMenuLayer>(UITYPE_SYS_MENU)) {
        drawer->resetUIOpen(tag, true);
    }
}

void HelpScript::chapterRuns(bool running) {
    // `takeFightEndButton` reads this flag: while it is false, the battle's end button only ends
    // the playback.
    GameData::Instance()->helpRunning = running;
}

void HelpScript::fightPlays(bool playing) {
    GameData::Instance()->fightPlayOn = playing;
}

void HelpScript::tutorialFightNames(bool shown) {
    GameData::Instance()->helpFightNames = shown;
}

void HelpScript::formationFromDrawer() {
    constexpr int32_t kFromDrawer = 1;
    GameData::Instance()->queueOpenFrom = kFromDrawer;
}

void HelpScript::mapChangeAsked() {
    GameData::Instance()->changeMapAsked = true;
}

// --- Time and the counter ----------------------------------------------------------------------------------

void HelpScript::delay(float seconds) {
    engine::Scene* board = boardScene();
    // The timer is an action of the board, so without a board it could not run and the tutorial
    // would stop here.
    if (!board)
        return goOnAtOnce();
    // The callback asks for the singleton instead of capturing `this`, because the script object
    // is a local of `runLogicHelp` and is gone when the timer fires.
    board->run(engine::sequence(engine::delay(seconds),
                                engine::call([] { PlayerHelpManager::Instance()->runLogicHelp(); })));
}

void HelpScript::counter(int step) {
    // Overwrites the number + 1 that the machine wrote before the actions ran, so `step` is the
    // next row to run.
    machine.setNowHelpType(step);
}

void HelpScript::counterPlusOne() {
    // The counter already stands one past the running step, so one more skips a row: from step 10
    // it goes from 11 to 12.
    machine.setNowHelpType(machine.getNowHelpType() + 1);
}

void HelpScript::actionsOf(int step) {
    // Only the row's actions run: its advance is ignored and the counter stays. They get this same
    // script, so a go-on they ask for counts for the running step. A number outside 0-150 does
    // nothing.
    if (const HelpStep* row = PlayerHelpManager::stepRow(step))
        row->actions(*this);
}
