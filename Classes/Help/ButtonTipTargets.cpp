// Where the finger's kinds find their live buttons, and how the tutorial presses them: each through its
// page's own getter and handler, as the page is open now.

#include "Help/ButtonTipKinds.h"

#include "Fight/FightEnd.h"
#include "Fight/FightLayer.h"
#include "Fight/FightPlayerHeroLayer.h"
#include "Fight/FightPvETrigger.h"
#include "Scene/UILayer/MapUILayer/BingShuUPLayer.h"
#include "Scene/UILayer/MapUILayer/ItemNewQiangHuaListLayer.h"
#include "Scene/UILayer/MapUILayer/SelectEquitLayer.h"
#include "Scene/UILayer/MapUILayer/UICardLayer.h"
#include "Scene/UILayer/MapUILayer/UICardSelectDice.h"
#include "Scene/UILayer/OtherLayer/MissionLayer.h"
#include "Scene/UILayer/SysUILayer/SysCardLayer.h"
#include "Scene/UILayer/SysUILayer/SysGoLayer.h"
#include "Scene/UILayer/SysUILayer/SysMenuLayer.h"
#include "Scene/UILayer/SysUILayer/SysPlayerLayer.h"
#include "Scene/UILayer/SysUILayer/UILevyLayer.h"
#include "Scene/UILayer/SysUILayer/UIQueueLayer.h"
#include "Widget/UISlots.h"
#include "engine/controls/Button.h"

namespace {

/// The dice chooser's face that the cards chapter plays.
constexpr int kFaceThreeIndex = 2;
/// The art-of-war hall's level-up button of its first technology.
constexpr int kFirstLevelUpTag = 1002;
// These are the numbers the pages' own getters take, so they have to follow any renumbering in
// those pages.
constexpr int kEquipButton = 1;
constexpr int kWeaponSlot = 0;
constexpr int kArmourSlot = 1;
constexpr int kHeroManagerTab = 4;

// Looks the page up afresh on each call, and the callers below keep no pointer to it. The page
// type must match the layer registered under that kind.
template <class Page>
Page* open(UITYPE kind) {
    return ui::layer<Page>(kind);
}

} // namespace

// Every path tests the page before using its getter, so a closed page gives null, and a getter may
// return null too. Callers have to handle both in the same way. The pointer belongs to the page
// and is good only while that page stays open.
engine::Node* liveTipButton(int32_t kind) {
    switch (kind) {
    case TIP_DICE: {
        auto* go = open<SysGoLayer>(UITYPE_SYS_GO);
        return go ? go->getButtonPoint() : nullptr;
    }
    case TIP_MENU:
    case TIP_MENU_PLAYER:
    case TIP_ART_OF_WAR:
    case TIP_PLAYER:
    case TIP_STRENGTHEN_ENTRY:
    // Six kinds share the drawer, so it is looked up and tested once and the inner switch picks
    // the button.
    case TIP_MISSIONS: {
        auto* drawer = open<SysMenuLayer>(UITYPE_SYS_MENU);
        if (!drawer)
            return nullptr;
        switch (kind) {
        case TIP_MENU: return drawer->getMenuButton();
        case TIP_ART_OF_WAR: return drawer->getJunzhengButton();
        case TIP_STRENGTHEN_ENTRY: return drawer->getQianghuaButton();
        case TIP_MISSIONS: return drawer->getMissionButton();
        // Serves TIP_MENU_PLAYER and TIP_PLAYER, which point at the same button and differ only in
        // their table rows. A kind added to the outer list without its own line here would also
        // end up with the player button.
        default: return drawer->getPlayerButton();
        }
    }
    case TIP_FIGHT:
    case TIP_FORMATION: {
        auto* launch = open<FightPvETrigger>(UITYPE_FIGHT_PVE_TRIGGER);
        if (!launch)
            return nullptr;
        return kind == TIP_FIGHT ? launch->getFightButton() : launch->getQueueButton();
    }
    case TIP_FIGHT_END: {
        auto* battle = open<FightLayer>(UITYPE_FIGHT);
        return battle ? battle->getEndButton() : nullptr;
    }
    case TIP_FIGHT_OK: {
        auto* result = open<FightEnd>(UITYPE_FIGHT_END);
        return result ? result->getOkBtn() : nullptr;
    }
    case TIP_LEVY:
    case TIP_CARDS: {
        auto* bar = open<SysCardLayer>(UITYPE_SYS_CARD);
        if (!bar)
            return nullptr;
        return kind == TIP_LEVY ? bar->getLevy() : bar->getBtnCard();
    }
    case TIP_TAKE_FIELD: {
        auto* picker = open<FightPlayerHeroLayer>(UITYPE_FIGHT_PLAYER_HERO);
        return picker ? picker->getEquitButton() : nullptr;
    }
    case TIP_USE_CARD: {
        auto* bag = open<UICardLayer>(UITYPE_CARD_BAG);
        return bag ? bag->getBtnTempOk() : nullptr;
    }
    case TIP_DICE_THREE: {
        auto* chooser = open<UICardSelectDice>(UITYPE_CARD_SELECT_DICE);
        // The index counts from 0, so face three is 2.
        return chooser ? chooser->getDice(kFaceThreeIndex) : nullptr;
    }
    case TIP_LEARN: {
        auto* hall = open<BingShuUPLayer>(UITYPE_BINGSHU_UP);
        return hall ? hall->getUpButton(kFirstLevelUpTag) : nullptr;
    }
    case TIP_LEVY_OK: {
        auto* levy = open<UILevyLayer>(UITYPE_LEVY);
        return levy ? levy->getLevyOkButton() : nullptr;
    }
    case TIP_SAVE_FORMATION: {
        auto* formation = open<UIQueueLayer>(UITYPE_QUEUE);
        return formation ? formation->GetSaveButton() : nullptr;
    }
    case TIP_WEAPON:
    case TIP_ARMOUR:
    case TIP_HERO_MANAGER_TAB:
    case TIP_HERO_TWO:
    case TIP_SERVICE: {
        auto* page = open<SysPlayerLayer>(UITYPE_SYS_PLAYER);
        if (!page)
            return nullptr;
        switch (kind) {
        case TIP_WEAPON: return page->getBtn(kWeaponSlot);
        case TIP_ARMOUR: return page->getBtn(kArmourSlot);
        case TIP_HERO_MANAGER_TAB: return page->getTopBtn(kHeroManagerTab);
        case TIP_HERO_TWO: return page->gethero2Btn();
        // TIP_SERVICE is the only kind of the outer list left for this line.
        default: return page->getTopCBtn();
        }
    }
    case TIP_COLLECT: {
        auto* quests = open<MissionLayer>(UITYPE_MISSION);
        return quests ? quests->getGetButton() : nullptr;
    }
    case TIP_EQUIP: {
        auto* chooser = open<SelectEquitLayer>(UITYPE_SELECT_EQUIP);
        return chooser ? chooser->getBtn(kEquipButton) : nullptr;
    }
    case TIP_STRENGTHEN: {
        auto* page = open<ItemNewQiangHuaListLayer>(UITYPE_QIANGHUA_LIST);
        return page ? page->getbtn(ItemNewQiangHuaListLayer::BUTTON_STRENGTHEN) : nullptr;
    }
    // TIP_CLOSE and TIP_FORMATION_GRID also end here, as their places come from a fixed page point
    // and from tipScreenPoint instead of a live button.
    default: return nullptr;
    }
}

// Only the grid kind looks for the page; any other kind gives an empty result at once. The caller
// converts the point from screen coordinates to its own.
std::optional<engine::Point> tipScreenPoint(int32_t kind) {
    auto* formation = kind == TIP_FORMATION_GRID ? open<UIQueueLayer>(UITYPE_QUEUE) : nullptr;
    if (!formation)
        return std::nullopt;
    return formation->GetNewPlayHeroPoint();
}

// Null both for other kinds and for a closed page, which lets the caller test the result in one
// place.
engine::Node* tipPortrait(int32_t kind) {
    auto* page = kind == TIP_HERO_TWO ? open<SysPlayerLayer>(UITYPE_SYS_PLAYER) : nullptr;
    return page ? page->gethero2Spr() : nullptr;
}

// Only the kinds listed in the second switch can be pressed. The handler may close its page, so
// the button isn't touched again once the handler has been called.
bool pressTipButton(int32_t kind) {
    // A button found here proves that its page is open, which is why the cases below use open
    // without a null test. Each case must therefore name the same page as liveTipButton does for
    // that kind; a different one could be null.
    engine::Node* button = liveTipButton(kind);
    if (!button)
        return false;
    switch (kind) {
    case TIP_DICE: open<SysGoLayer>(UITYPE_SYS_GO)->touchGoAction(); return true;
    case TIP_USE_CARD: open<UICardLayer>(UITYPE_CARD_BAG)->touchYesAction(); return true;
    case TIP_COLLECT: open<MissionLayer>(UITYPE_MISSION)->touchSelectGetBtnAction(); return true;
    case TIP_WEAPON:
    case TIP_ARMOUR:
        // The handler serves several buttons and tells them apart by tag, so the live button's own
        // tag is passed: the weapon and armour slots share this line.
        open<SysPlayerLayer>(UITYPE_SYS_PLAYER)->touchSelectEquitButtonAction(button->tag());
        return true;
    case TIP_HERO_TWO:
        open<SysPlayerLayer>(UITYPE_SYS_PLAYER)->touchSelectHeroManagerButtonAction(button->tag());
        return true;
    case TIP_SERVICE:
        open<SysPlayerLayer>(UITYPE_SYS_PLAYER)->touchSelectHeroManagerMenuButtonAction(button->tag());
        return true;
    case TIP_STRENGTHEN_ENTRY: open<SysMenuLayer>(UITYPE_SYS_MENU)->touchUpAction(button->tag()); return true;
    case TIP_EQUIP:
        open<SelectEquitLayer>(UITYPE_SELECT_EQUIP)->touchSelectMenuButtonAction(button->tag());
        return true;
    case TIP_STRENGTHEN:
        open<ItemNewQiangHuaListLayer>(UITYPE_QIANGHUA_LIST)->touchSelectMenuButtonAction(button->tag());
        return true;
    // Reached with a live button that has no press here, such as TIP_MENU with the drawer open;
    // the false tells the caller that nothing was pressed.
    default: return false;
    }
}
