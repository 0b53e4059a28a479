// Chapters 6 and 7, on the third map: equipping an armour, then strengthening a piece at the drawer's
// strengthen entry, and a word on the battle points.

#include "Help/HelpScript.h"
#include "Help/HelpStep.h"

namespace {

constexpr int kHeroesTab = 1;

// The numbers go on from step 119, the last of chapter 5, so a step's number is its position in
// this array plus 120: step 126 stands at position 6.
constexpr HelpStep kSteps[] = {
    // --- Chapter 6: an armour
    {120, Advance::Menu,
     [](HelpScript& s) {
         s.chapterRuns(true);
         s.block();
         // Step 119 waits 0.5 + 0.2 = 0.7 s after shutting the drawer, so this opening does not
         // cut into the closing slide.
         s.drawerOpen();
     }},
    {121, Advance::Tap,
     [](HelpScript& s) {
         s.open(UITYPE_SYS_PLAYER);
         s.tab(kHeroesTab);
         s.dialogue(8144);
     }},
    {122, Advance::Press, [](HelpScript& s) { s.point(TIP_ARMOUR); }},
    {123, Advance::Press,
     [](HelpScript& s) {
         s.press(TIP_ARMOUR);
         s.point(TIP_EQUIP);
     }},
    {124, Advance::AtOnce,
     [](HelpScript& s) {
         // The stage is reported first, then the button is pressed while its page is still open;
         // closing the page comes after.
         s.reportStage();
         s.press(TIP_EQUIP);
         s.close(UITYPE_SYS_PLAYER);
         s.chapterRuns(false);
         s.drawerClose();
         s.unblock();
     }},
    {125, Advance::Tap,
     [](HelpScript& s) {
         s.counter(127);
         s.actionsOf(126);
     }},
    // --- Chapter 7: strengthening
    {126, Advance::Tap,
     [](HelpScript& s) {
         s.chapterRuns(true);
         s.menuOn(eMenuTag::Strengthen);
         s.block();
         s.dialogue(8122);
     }},
    {127, Advance::Menu, [](HelpScript& s) { s.drawerOpen(); }},
    {128, Advance::Press, [](HelpScript& s) { s.point(TIP_STRENGTHEN_ENTRY); }},
    {129, Advance::Tap,
     [](HelpScript& s) {
         // The entry is pressed before a row is selected, so that the button pointed at in step
         // 130 has a piece to work on.
         s.press(TIP_STRENGTHEN_ENTRY);
         s.selectFirstStrengthenRow();
         s.dialogue(8123);
     }},
    {130, Advance::Press, [](HelpScript& s) { s.point(TIP_STRENGTHEN); }},
    {131, Advance::AtOnce,
     [](HelpScript& s) {
         s.reportStage();
         s.press(TIP_STRENGTHEN);
     }},
    {132, Advance::Press, [](HelpScript& s) { s.point(TIP_CLOSE); }},
    {133, Advance::Tap,
     [](HelpScript& s) {
         s.close(UITYPE_QIANGHUA_LIST);
         s.dialogue(8124);
     }},
    {134, Advance::AtOnce,
     [](HelpScript& s) {
         // The block set in step 126 is kept through this pause between topics; step 139 lifts it.
         s.chapterRuns(false);
         s.drawerClose();
     }},
    {135, Advance::Tap,
     [](HelpScript& s) {
         s.chapterRuns(true);
         s.menuOn(eMenuTag::BattlePoints);
         s.dialogue(8110);
     }},
    {136, Advance::Menu, [](HelpScript& s) { s.drawerOpen(); }},
    {137, Advance::Tap, [](HelpScript& s) { s.dialogue(8111); }},
    {138, Advance::Tap, [](HelpScript& s) { s.dialogue(8138); }},
    {139, Advance::None,
     [](HelpScript& s) {
         s.chapterRuns(false);
         s.unblock();
     }},
};

} // namespace

std::span<const HelpStep> chaptersArmourForge() {
    return kSteps;
}
