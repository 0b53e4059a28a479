// Chapters 4 and 5, on the third map: collecting a quest's reward, then equipping a weapon from the
// player page's heroes tab.

#include "Help/HelpScript.h"
#include "Help/HelpStep.h"

namespace {

constexpr int kHeroesTab = 1;
/// Chapter 6 starts once the drawer has shut, a moment after its slide.
constexpr float kDrawerSlide = 0.5f;
constexpr float kAfterSlide = 0.2f;

constexpr HelpStep kSteps[] = {
    // --- Chapter 4: a quest's reward
    {103, Advance::Tap,
     [](HelpScript& s) {
         s.chapterRuns(true);
         s.block();
         s.dialogue(8141);
     }},
    {104, Advance::Press, [](HelpScript& s) { s.point(TIP_MENU); }},
    {105, Advance::Menu, [](HelpScript& s) { s.drawerOpen(); }},
    {106, Advance::Press, [](HelpScript& s) { s.point(TIP_MISSIONS); }},
    {107, Advance::Press,
     [](HelpScript& s) {
         s.open(UITYPE_MISSION);
         s.point(TIP_COLLECT);
     }},
    {108, Advance::Tap,
     [](HelpScript& s) {
         s.press(TIP_COLLECT); // only while the quest page is open
         s.reportStage();
         s.dialogue(8142);
     }},
    {109, Advance::Press, [](HelpScript& s) { s.point(TIP_CLOSE); }},
    {110, Advance::AtOnce,
     [](HelpScript& s) {
         s.chapterRuns(false);
         s.close(UITYPE_MISSION);
         s.drawerClose();
         s.unblock();
     }},
    {111, Advance::Tap,
     [](HelpScript& s) {
         s.counter(113);
         s.actionsOf(112);
     }},
    // --- Chapter 5: a weapon
    {112, Advance::Tap,
     [](HelpScript& s) {
         s.chapterRuns(true);
         s.block();
         s.dialogue(8120);
     }},
    {113, Advance::Press, [](HelpScript& s) { s.point(TIP_MENU); }},
    {114, Advance::Menu,
     [](HelpScript& s) {
         s.chapterRuns(true);
         s.drawerOpen();
     }},
    {115, Advance::Press, [](HelpScript& s) { s.point(TIP_PLAYER); }},
    {116, Advance::Tap,
     [](HelpScript& s) {
         s.open(UITYPE_SYS_PLAYER);
         s.tab(kHeroesTab);
         s.dialogue(8121);
     }},
    {117, Advance::Press, [](HelpScript& s) { s.point(TIP_WEAPON); }},
    {118, Advance::Press,
     [](HelpScript& s) {
         s.press(TIP_WEAPON);
         s.point(TIP_EQUIP);
     }},
    {119, Advance::Timer,
     [](HelpScript& s) {
         s.reportStage();
         s.press(TIP_EQUIP);
         s.close(UITYPE_SYS_PLAYER);
         s.chapterRuns(false);
         s.drawerClose();
         s.unblock();
         s.delay(kDrawerSlide + kAfterSlide);
     }},
};

} // namespace

std::span<const HelpStep> chaptersRewardWeapon() {
    return kSteps;
}
