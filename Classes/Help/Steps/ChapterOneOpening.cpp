// Chapter 1, first half, on the tutorial's first map: the opening caption and a mysterious general, the
// first scripted battle with bubbles over the frozen fight, a skill, the second caption, two walks, the
// drawer with the player page, and the way into the art-of-war hall.

#include "Help/HelpScript.h"
#include "Help/HelpStep.h"

namespace {

// Step 0 brings the general in under this camp number and step 22 removes the camp by it, so both
// have to use the same constant.
constexpr int kGeneralCamp = 6;
constexpr int kGeneralTile = 158;
constexpr int kGeneralFacing = 2;
constexpr int kFirstReport = 1;
constexpr int kHeroesTab = 1;
/// The bubbles stand this high on the battle's hero cards.
constexpr float kOnCard = 0.65f;

// The numbers run from 0 to 40 without a gap and match the positions in the array. Steps also
// refer to one another by literal number in counter and actionsOf, so inserting or moving a step
// means changing those calls too. The lambdas capture nothing: whatever lasts from one step to the
// next lives in the HelpScript.
constexpr HelpStep kSteps[] = {
    {0, Advance::Caption,
     [](HelpScript& s) {
         s.chapterRuns(true);
         s.tutorialFightNames(true);
         s.block();
         s.caption(); // "gamestart1"
         s.generalArrives(kGeneralCamp, kGeneralTile, kGeneralFacing);
     }},
    {1, Advance::AtOnce, [](HelpScript& s) { s.close(UITYPE_BLACK_CAPTION); }},
    {2, Advance::AtOnce,
     [](HelpScript& s) {
         s.unblock();
         // Playing is switched off before the fight is opened, so that the bubbles of steps 3 to 6
         // stand over a still picture from the start.
         s.fightPlays(false);
         s.fight(kFirstReport);
     }},
    {3, Advance::Bubble, [](HelpScript& s) { s.bubbleOnCard(FightSide::Right, 2, 8401, 0.3f, kOnCard); }},
    {4, Advance::Bubble, [](HelpScript& s) { s.bubbleOnCard(FightSide::Left, 2, 8501, 0.5f, kOnCard); }},
    {5, Advance::Bubble, [](HelpScript& s) { s.bubbleOnCard(FightSide::Left, 0, 8601, 0.65f, kOnCard); }},
    {6, Advance::Bubble, [](HelpScript& s) { s.bubbleOnCard(FightSide::Right, 2, 8402, 0.3f, kOnCard); }},
    {7, Advance::Fight,
     [](HelpScript& s) {
         // Step 8's actions run from within this step, while the counter is given 9, the number
         // after it. Steps 19 and 39 do the same with 21 and 20, and with 41 and 40, so the two
         // arguments stay one apart.
         s.counter(9);
         s.actionsOf(8);
     }},
    {8, Advance::Tail,
     [](HelpScript& s) {
         // The fight has stood still since step 2, so it is set going before the script waits for
         // it.
         s.fightPlays(true);
         s.awaitFight();
     }},
    {9, Advance::Skill,
     [](HelpScript& s) {
         // Held a second time, now for the skill; step 10 lets it play again before closing it.
         s.fightPlays(false);
         s.blockRunning();
         s.skillDemo();
     }},
    {10, Advance::Caption,
     [](HelpScript& s) {
         s.fightPlays(true);
         s.tutorialFightNames(false);
         s.close(UITYPE_FIGHT);
         s.music();
         s.close(UITYPE_BLACK_SKILL);
         s.caption(); // "gamestart2"
     }},
    {11, Advance::AtOnce,
     [](HelpScript& s) {
         s.close(UITYPE_BLACK_CAPTION);
         s.counterPlusOne();
         s.actionsOf(12);
     }},
    {12, Advance::Tail,
     [](HelpScript& s) {
         s.close(UITYPE_BLACK_SKILL);
         s.camera();
     }},
    {13, Advance::Bubble, [](HelpScript& s) { s.bubbleOnPawn(3721); }},
    {14, Advance::Bubble, [](HelpScript& s) { s.bubbleOnPawn(3725); }},
    {15, Advance::Tap, [](HelpScript& s) { s.dialogue(8101); }},
    {16, Advance::Tap, [](HelpScript& s) { s.dialogue(8102); }},
    {17, Advance::Press, [](HelpScript& s) { s.point(TIP_DICE); }},
    {18, Advance::Walk,
     [](HelpScript& s) {
         // The press awaited in step 17 is answered with a walk whose argument is fixed at 4, not
         // with a press on the dice, so chance plays no part.
         s.walk(4);
         s.sound(SoundEffectType::DiceRoll);
     }},
    {19, Advance::Tap,
     [](HelpScript& s) {
         s.counter(21);
         s.actionsOf(20);
     }},
    {20, Advance::Tail, [](HelpScript& s) { s.dialogue(8201); }},
    {21, Advance::Tap, [](HelpScript& s) { s.dialogue(8202); }},
    {22, Advance::AtOnce, [](HelpScript& s) { s.removeCamp(kGeneralCamp); }},
    {23, Advance::Tap,
     [](HelpScript& s) {
         // The entry is switched on before step 25 opens the drawer and step 26 points at it.
         s.menuOn(eMenuTag::Player);
         s.dialogue(8103);
     }},
    {24, Advance::Press, [](HelpScript& s) { s.point(TIP_MENU); }},
    {25, Advance::Menu, [](HelpScript& s) { s.drawerOpen(); }},
    {26, Advance::Press, [](HelpScript& s) { s.point(TIP_MENU_PLAYER); }},
    {27, Advance::Tap,
     [](HelpScript& s) {
         s.open(UITYPE_SYS_PLAYER);
         s.tab(kHeroesTab);
         s.dialogue(8104);
     }},
    {28, Advance::Press, [](HelpScript& s) { s.point(TIP_CLOSE); }},
    {29, Advance::AtOnce, [](HelpScript& s) { s.drawerClose(); }},
    {30, Advance::Press,
     [](HelpScript& s) {
         s.close(UITYPE_SYS_PLAYER);
         s.point(TIP_DICE);
     }},
    {31, Advance::Walk,
     [](HelpScript& s) {
         s.walk(5);
         s.sound(SoundEffectType::DiceRoll);
     }},
    {32, Advance::Tap, [](HelpScript& s) { s.dialogue(8105); }},
    {33, Advance::Tap, [](HelpScript& s) { s.dialogue(8203); }},
    {34, Advance::AtOnce, [](HelpScript& s) { s.menuOn(eMenuTag::ArtOfWar); }},
    {35, Advance::Press, [](HelpScript& s) { s.point(TIP_MENU); }},
    {36, Advance::Menu, [](HelpScript& s) { s.drawerOpen(); }},
    {37, Advance::Press, [](HelpScript& s) { s.point(TIP_ART_OF_WAR); }},
    {38, Advance::AtOnce, [](HelpScript& s) { s.open(UITYPE_BINGSHU_UP); }},
    {39, Advance::Tap,
     [](HelpScript& s) {
         s.counter(41);
         s.actionsOf(40);
     }},
    {40, Advance::Tail, [](HelpScript& s) { s.dialogue(8204); }},
};

} // namespace

// The span views an array with static storage, so it stays valid for the whole run and the caller
// frees nothing.
std::span<const HelpStep> chapterOneOpening() {
    return kSteps;
}
