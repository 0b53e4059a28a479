// Chapter 1, second half: a technology learnt in the art-of-war hall, a walk to a city, the battle point's
// launch page and the formation with hero 7 in its first place, the second scripted battle and its
// result, the levy, and the closing caption before the move to the next map.

#include "Help/HelpScript.h"
#include "Help/HelpStep.h"

namespace {

constexpr int kFirstTechnology = 1;
// `fight` plays the first report for 1 and the second for any other number.
constexpr int kSecondReport = 2;
// Shown on the page only; `saveTutorialFormation` has its own constant for the hero it sends.
constexpr int kHero7 = 7;
constexpr int kNoHero = 0;
/// What the scripted battle's result page shows as its drop, and its stars.
constexpr int kScriptedDrop = 21024;
constexpr int kAllStars = 3;
constexpr int kNextMap = 3;
// Share of the card's height at which both bubbles hang; the 0.3 beside it is the share of the
// width.
constexpr float kOnCard = 0.65f;

// Rows are found by number, not by place: one with a number already taken is logged and dropped.
// The lambdas capture nothing, so whatever must last from one step to the next lives in the
// counter, the game data or the pages.
constexpr HelpStep kSteps[] = {
    {41, Advance::Tap, [](HelpScript& s) { s.dialogue(8205); }},
    {42, Advance::Press, [](HelpScript& s) { s.point(TIP_LEARN); }},
    {43, Advance::Reply, [](HelpScript& s) { s.learnTechnology(kFirstTechnology); }},
    {44, Advance::Press, [](HelpScript& s) { s.point(TIP_CLOSE); }},
    {45, Advance::Tap,
     [](HelpScript& s) {
         s.drawerClose();
         s.close(UITYPE_BINGSHU_UP);
         s.dialogue(8106);
     }},
    {46, Advance::Press, [](HelpScript& s) { s.point(TIP_DICE); }},
    {47, Advance::Walk,
     [](HelpScript& s) {
         // The walk returns at once and the sound starts with it; the end of the walk runs step
         // 48. Without a pawn the machine goes straight on.
         s.walk(6);
         s.sound(SoundEffectType::DiceRoll);
     }},
    {48, Advance::AtOnce, [](HelpScript&) {}},
    {49, Advance::Tap, [](HelpScript& s) { s.dialogue(8301); }},
    {50, Advance::AtOnce,
     [](HelpScript& s) {
         // Running step 50 has set the counter to 51; 52 steps over the tail row, whose action is
         // run here instead. `AtOnce` then speaks step 52's dialogue in the same call, over the
         // page just opened.
         s.counter(52);
         s.actionsOf(51);
     }},
    {51, Advance::Tail, [](HelpScript& s) { s.open(UITYPE_FIGHT_PVE_TRIGGER); }},
    {52, Advance::Tap, [](HelpScript& s) { s.dialogue(8112); }},
    {53, Advance::Press, [](HelpScript& s) { s.point(TIP_FORMATION); }},
    {54, Advance::AtOnce,
     [](HelpScript& s) {
         // `open` passes only the page's kind, so where the page was opened from is stored before
         // it.
         s.formationFromDrawer();
         s.open(UITYPE_QUEUE);
         // Must follow the opening, as it does nothing without the page. The first place stays
         // empty until step 60 fills it.
         s.showHeroInFirstPlace(kNoHero);
     }},
    {55, Advance::Tap, [](HelpScript& s) { s.dialogue(8113); }},
    {56, Advance::Press, [](HelpScript& s) { s.point(TIP_FORMATION_GRID); }},
    {57, Advance::AtOnce, [](HelpScript& s) { s.open(UITYPE_FIGHT_PLAYER_HERO); }},
    {58, Advance::Tap, [](HelpScript& s) { s.dialogue(8114); }},
    {59, Advance::Press, [](HelpScript& s) { s.point(TIP_TAKE_FIELD); }},
    {60, Advance::AtOnce,
     [](HelpScript& s) {
         s.close(UITYPE_FIGHT_PLAYER_HERO);
         // The formation page has been open since step 54 and closes only in step 64, so it is
         // there to take the hero.
         s.showHeroInFirstPlace(kHero7);
     }},
    {61, Advance::Tap, [](HelpScript& s) { s.dialogue(8115); }},
    {62, Advance::Press, [](HelpScript& s) { s.point(TIP_SAVE_FORMATION); }},
    {63, Advance::Press,
     [](HelpScript& s) {
         // Runs on the press that step 62 asked for. The row then waits for the close button, not
         // for the server's answer.
         s.saveTutorialFormation();
         s.point(TIP_CLOSE);
     }},
    {64, Advance::AtOnce, [](HelpScript& s) { s.close(UITYPE_QUEUE); }},
    {65, Advance::Tap, [](HelpScript& s) { s.dialogue(8116); }},
    {66, Advance::Press, [](HelpScript& s) { s.point(TIP_FIGHT); }},
    {67, Advance::AtOnce,
     [](HelpScript& s) {
         s.unblock();
         s.close(UITYPE_FIGHT_PVE_TRIGGER);
         // Off while the bubbles of steps 68 and 69 speak, and on again in step 70.
         s.fightPlays(false);
         s.fight(kSecondReport);
     }},
    {68, Advance::Bubble, [](HelpScript& s) { s.bubbleOnCard(FightSide::Right, 0, 8302, 0.3f, kOnCard); }},
    {69, Advance::Bubble, [](HelpScript& s) { s.bubbleOnCard(FightSide::Left, 0, 8207, 0.3f, kOnCard); }},
    {70, Advance::Fight,
     [](HelpScript& s) {
         s.fightPlays(true);
         s.blockRunning();
         // During this step the counter is 71, so `takeFightEndButton` answers false and the end
         // of the playback runs step 71. During the two bubbles it is 69 or 70, and the button
         // jumps to 71 itself. With no battle page open, step 71 follows at once.
         s.awaitFight();
     }},
    {71, Advance::AtOnce,
     [](HelpScript& s) {
         // This row's number is tied to `kSecondFightOver`; renumbering one means changing the
         // other.
         s.close(UITYPE_FIGHT);
         s.music();
         s.open(UITYPE_FIGHT_END);
         // The drop and the stars are set on the open result page, so both come after `open`.
         s.showDroppedItem(kScriptedDrop);
         s.showStars(kAllStars);
     }},
    {72, Advance::Press, [](HelpScript& s) { s.point(TIP_FIGHT_OK); }},
    {73, Advance::Tap,
     [](HelpScript& s) {
         s.close(UITYPE_FIGHT_END);
         s.dialogue(8107);
     }},
    {74, Advance::AtOnce, [](HelpScript& s) { s.menuOn(eMenuTag::Levy); }},
    {75, Advance::Tap, [](HelpScript& s) { s.dialogue(8108); }},
    {76, Advance::Press, [](HelpScript& s) { s.point(TIP_LEVY); }},
    {77, Advance::Tap,
     [](HelpScript& s) {
         s.open(UITYPE_LEVY);
         s.dialogue(8109);
     }},
    {78, Advance::Press, [](HelpScript& s) { s.point(TIP_LEVY_OK); }},
    {79, Advance::Reply, [](HelpScript& s) { s.levy(); }},
    {80, Advance::Press, [](HelpScript& s) { s.point(TIP_CLOSE); }},
    {81, Advance::Caption,
     [](HelpScript& s) {
         s.close(UITYPE_LEVY);
         s.caption(); // "gamestart3"
     }},
    {82, Advance::None,
     [](HelpScript& s) {
         // The caption stays up through step 81 and is taken down here, once it has been tapped.
         s.close(UITYPE_BLACK_CAPTION);
         s.chapterRuns(false);
         s.mapChangeAsked();
         // The stage is reported before the map change is requested. `None` then leaves the
         // counter at 83 until the board starts the next chapter.
         s.reportStage();
         s.changeMap(kNextMap);
     }},
};

} // namespace

std::span<const HelpStep> chapterOneCampaign() {
    // The table has static storage, so the row pointers the machine gathers from this span stay
    // valid.
    return kSteps;
}
