/*
 * Holds the fixed table that tells the pointing finger what to draw for each kind, and the one
 * checked way into it. The enum value is used directly as the index, so the order of the rows is
 * part of the data.
 */
#include "Help/ButtonTipKinds.h"

#include <array>

namespace {

using enum TipPoint;
using enum FingerSide;
using enum FingerHeight;
constexpr bool kSparks = true;
constexpr bool kNoSparks = false;

// Row n must describe the enum value n; inserting or moving a row shifts the later kinds onto
// wrong pictures. One row too many doesn't compile, but a missing one leaves a default row with no
// image at the end. The last column, the raise, is 0 where left out. OfButton suits only rows with
// OnButton and Left: elsewhere the live height is 0 or isn't read. liveTipButton names its pages
// itself, so moving a button to another page means changing it there as well as here.
constexpr std::array<TipKind, kTipKinds> kKinds{{
    {UITYPE_SYS_GO, "btndiceback.png", OnButton, Left, OfReplica, kNoSparks},            // 0 the dice
    {UITYPE_SYS_MENU, "btnmenu.png", OnButton, Right, OfReplica, kNoSparks},             // 1 the drawer
    {UITYPE_SYS_MENU, "btnplayer.png", OnButton, Right, OfReplica, kNoSparks},           // 2 its player entry
    {UITYPE_NONE, "btnclose.png", ClosePoint, Left, OfReplica, kNoSparks},               // 3 a page's close
    {UITYPE_BINGSHU_UP, "btnlevelup.png", OnButton, Left, OfReplica, kSparks},           // 4 learn
    {UITYPE_FIGHT_PVE_TRIGGER, "btnKaizhan.png", OnButton, Left, OfReplica, kSparks},    // 5 to battle
    {UITYPE_FIGHT, "btnend.png", OnButton, Left, OfButton, kSparks},                     // 6 end the fight
    {UITYPE_FIGHT_END, "btnok.png", OnButton, Left, OfButton, kSparks},                  // 7 the result
    {UITYPE_SYS_CARD, "btnlevy.png", OnButton, Left, OfButton, kNoSparks},               // 8 the levy
    {UITYPE_LEVY, "btnbelevy.png", OnButton, Left, OfButton, kSparks},                   // 9 levy now
    {UITYPE_SYS_MENU, "army1.png", OnButton, Right, OfReplica, kNoSparks},               // 10 art of war
    {UITYPE_FIGHT_PVE_TRIGGER, "btnZhenfa.png", OnButton, Left, OfButton, kSparks},      // 11 formation
    {UITYPE_QUEUE, "queueIcon_0.png", ScreenPoint, Left, OfReplica, kNoSparks},          // 12 its grid
    {UITYPE_FIGHT_PLAYER_HERO, "btnShangChang.png", OnButton, Left, OfButton, kSparks},  // 13
    {UITYPE_QUEUE, "btnsave.png", OnButton, Left, OfButton, kSparks},                    // 14 save
    {UITYPE_SYS_CARD, "btncard.png", OnButton, Left, OfButton, kNoSparks},               // 15 the cards
    {UITYPE_CARD_BAG, "btnok.png", OnButton, Left, OfButton, kSparks},                   // 16 use a card
    {UITYPE_CARD_SELECT_DICE, "btnSelectDice.png", OnButton, Left, OfButton, kNoSparks}, // 17
    {UITYPE_SYS_MENU, "btnplayer.png", OnButton, Left, OfReplica, kNoSparks},            // 18 player entry
    {UITYPE_SYS_PLAYER, "btnWuQi.png", OnButton, Left, OfButton, kNoSparks},             // 19 weapon slot
    {UITYPE_SELECT_EQUIP, "btnequit.png", OnButton, Left, OfButton, kSparks},            // 20 equip
    {UITYPE_SYS_MENU, "btnqianghua.png", OnButton, Left, OfReplica, kNoSparks},        // 21 strengthen entry
    {UITYPE_QIANGHUA_LIST, "btnQianghua.png", OnButton, Left, OfReplica, kSparks},     // 22 strengthen
    {UITYPE_SYS_PLAYER, "btnYiGuan.png", OnButton, Left, OfButton, kNoSparks, 25},     // 23 manager tab
    {UITYPE_SYS_PLAYER, "heroManagerBack.png", OnButton, Right, OfReplica, kNoSparks}, // 24 hero two
    {UITYPE_SYS_PLAYER, "btnShangChang.png", OnButton, Left, OfButton, kSparks},       // 25 service
    {UITYPE_SYS_MENU, "mission.png", OnButton, Right, OfReplica, kNoSparks, 20},       // 26 missions
    {UITYPE_MISSION, "btn_lqjl.png", OnButton, Left, OfButton, kSparks},               // 27 collect
    {UITYPE_SYS_PLAYER, "btnKuiJia.png", OnButton, Left, OfButton, kNoSparks},         // 28 armour slot
}};

} // namespace

// Both ends are checked before the cast, so -1 and 29 give null while 0 and 28 give the first and
// last rows. The pointer leads into static data: it stays valid and must not be freed.
const TipKind* tipKind(int32_t kind) {
    return kind >= 0 && kind < kTipKinds ? &kKinds[static_cast<size_t>(kind)] : nullptr;
}
