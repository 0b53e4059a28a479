// Chapters 2 and 3, on the second map: the quest page, opened from the drawer; then the card bag, a dice
// card played on face 3, and the first roll of the dice for real.

#include "Help/HelpScript.h"
#include "Help/HelpStep.h"

namespace {

constexpr int kDiceFace = 3;
/// The card's walk has played out by then.
constexpr float kAfterCard = 8.0f;

constexpr HelpStep kSteps[] = {
    // --- Chapter 2: the quest page
    {83, Advance::Tap,
     [](HelpScript& s) {
         s.chapterRuns(true);
         s.block();
         s.dialogue(8139);
     }},
    {84, Advance::Press, [](HelpScript& s) { s.point(TIP_MENU); }},
    {85, Advance::Menu,
     [](HelpScript& s) {
         s.menuOn(eMenuTag::Missions);
         s.drawerOpen();
     }},
    {86, Advance::Press, [](HelpScript& s) { s.point(TIP_MISSIONS); }},
    {87, Advance::Tap,
     [](HelpScript& s) {
         s.open(UITYPE_MISSION);
         s.dialogue(8140);
     }},
    {88, Advance::Press, [](HelpScript& s) { s.point(TIP_CLOSE); }},
    {89, Advance::AtOnce,
     [](HelpScript& s) {
         s.reportStage();
         s.close(UITYPE_MISSION);
         s.unblock();
         s.chapterRuns(false);
         s.drawerClose();
     }},
    // --- Chapter 3: cards
    {90, Advance::AtOnce,
     [](HelpScript& s) {
         s.chapterRuns(true);
         s.menuOn(eMenuTag::Cards);
         s.block();
     }},
    {91, Advance::Tap, [](HelpScript& s) { s.dialogue(8117); }},
    {92, Advance::Press, [](HelpScript& s) { s.point(TIP_CARDS); }},
    {93, Advance::AtOnce, [](HelpScript& s) { s.open(UITYPE_CARD_BAG); }},
    {94, Advance::Tap, [](HelpScript& s) { s.dialogue(8118); }},
    {95, Advance::Press, [](HelpScript& s) { s.point(TIP_USE_CARD); }},
    {96, Advance::AtOnce, [](HelpScript& s) { s.press(TIP_USE_CARD); }},
    {97, Advance::Tap, [](HelpScript& s) { s.dialogue(8119); }},
    {98, Advance::Press, [](HelpScript& s) { s.point(TIP_DICE_THREE); }},
    {99, Advance::Timer,
     [](HelpScript& s) {
         s.close(UITYPE_CARD_SELECT_DICE);
         s.close(UITYPE_CARD_BAG);
         s.reportStage();
         s.useCardWithFace(kDiceFace);
         s.delay(kAfterCard);
     }},
    {100, Advance::Tap,
     [](HelpScript& s) {
         s.close(UITYPE_SYS_PLAYER);
         s.dialogue(8138);
     }},
    {101, Advance::Press, [](HelpScript& s) { s.point(TIP_DICE); }},
    {102, Advance::None,
     [](HelpScript& s) {
         s.press(TIP_DICE);
         s.unblock();
         s.chapterRuns(false);
     }},
};

} // namespace

std::span<const HelpStep> chaptersQuestsCards() {
    return kSteps;
}
