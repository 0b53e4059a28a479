// Chapter 8, on the map where hero 2 joins: the player page's hero manager puts hero 2 into service. Its
// last step ends the tutorial.

#include "Help/HelpScript.h"
#include "Help/HelpStep.h"

namespace {

constexpr int kHeroesTab = 1;
constexpr int kHeroManagerTab = 3;

constexpr HelpStep kSteps[] = {
    {140, Advance::Tap,
     [](HelpScript& s) {
         s.block();
         s.dialogue(8136);
     }},
    {141, Advance::Menu,
     [](HelpScript& s) {
         s.chapterRuns(true);
         s.drawerOpen();
     }},
    {142, Advance::Press, [](HelpScript& s) { s.point(TIP_PLAYER); }},
    {143, Advance::Press,
     [](HelpScript& s) {
         s.open(UITYPE_SYS_PLAYER);
         s.tab(kHeroesTab);
         s.point(TIP_HERO_MANAGER_TAB);
     }},
    {144, Advance::Tap,
     [](HelpScript& s) {
         s.tab(kHeroManagerTab);
         s.dialogue(8137);
     }},
    {145, Advance::Press, [](HelpScript& s) { s.point(TIP_HERO_TWO); }},
    {146, Advance::Press,
     [](HelpScript& s) {
         s.press(TIP_HERO_TWO);
         s.point(TIP_SERVICE);
     }},
    {147, Advance::AtOnce,
     [](HelpScript& s) {
         s.reportStage();
         // Without hero 2 the step before selected nobody: the service button would act on the hero
         // the page selects by itself, who already serves.
         if (s.canPress(TIP_HERO_TWO))
             s.press(TIP_SERVICE);
     }},
    {148, Advance::Press, [](HelpScript& s) { s.point(TIP_CLOSE); }},
    {149, Advance::Tap,
     [](HelpScript& s) {
         s.close(UITYPE_SYS_PLAYER);
         s.dialogue(8138);
     }},
    {150, Advance::None,
     [](HelpScript& s) {
         s.unblock();
         s.chapterRuns(false);
     }},
};

} // namespace

std::span<const HelpStep> chapterHeroManager() {
    return kSteps;
}
