/*
 * Gathers the table that tells the UI manager which page class to build for which UITYPE. Pages
 * listed here come first, followed by those that the fight, building, system, other and help parts
 * list for themselves. launchGame hands the finished vector to UIManager::setLayerKinds before it
 * initialises the game.
 */
#include "Game/LayerKinds.h"

#include "Fight/FightKinds.h"
#include "Help/HelpKinds.h"
#include "Scene/Pawn/SecretHeroBox.h"
#include "Scene/UILayer/MapUILayer/BuildingPages.h"
#include "Scene/UILayer/MapUILayer/MapBuildLayer.h"
#include "Scene/UILayer/MapUILayer/MapBuildUpLayer.h"
#include "Scene/UILayer/MapUILayer/MapBuyLandLayer.h"
#include "Scene/UILayer/MapUILayer/UICardLayer.h"
#include "Scene/UILayer/MapUILayer/UICardSelectDice.h"
#include "Scene/UILayer/MapUILayer/UICardSelectPlayer.h"
#include "Scene/UILayer/OtherLayer/OtherPageKinds.h"
#include "Scene/UILayer/SysUILayer/CharLayer.h"
#include "Scene/UILayer/SysUILayer/CharSmallLayer.h"
#include "Scene/UILayer/SysUILayer/SysActivity.h"
#include "Scene/UILayer/SysUILayer/SysCardLayer.h"
#include "Scene/UILayer/SysUILayer/SysGoLayer.h"
#include "Scene/UILayer/SysUILayer/SysInfoLayer.h"
#include "Scene/UILayer/SysUILayer/SysMenuLayer.h"
#include "Scene/UILayer/SysUILayer/SysRightUpInfo.h"
#include "Scene/UILayer/SysUILayer/SystemPages.h"
#include "Scene/UILayer/SysUILayer/TempItemLayer.h"

#include <iterator>

// The toolkit builds its own kinds (the message box, the announcement bar, the waiting blanket and the
// exit boxes); each page joins this table, as layerKind<Page>(UITYPE_...), as it is written.
std::vector<LayerKind> gameLayerKinds() {
    // Each row ties one class to one UITYPE. A kind that no row names has no page class here, and
    // the "open" tool command then reports that it did not open, unless the toolkit builds it
    // itself.
    std::vector<LayerKind> kinds{
        layerKind<CharLayer>(UITYPE_CHAR),
        layerKind<CharSmallLayer>(UITYPE_CHAR_SMALL),
        layerKind<MapBuyLandLayer>(UITYPE_BUY_LAND),
        layerKind<MapBuildLayer>(UITYPE_BUILD),
        layerKind<MapBuildUpLayer>(UITYPE_BUILD_UP),
        layerKind<SysMenuLayer>(UITYPE_SYS_MENU),
        layerKind<SysGoLayer>(UITYPE_SYS_GO),
        layerKind<SysInfoLayer>(UITYPE_SYS_INFO),
        layerKind<SysActivity>(UITYPE_SYS_ACTIVITY),
        layerKind<SysCardLayer>(UITYPE_SYS_CARD),
        layerKind<TempItemLayer>(UITYPE_TEMP_ITEM),
        layerKind<UICardLayer>(UITYPE_CARD_BAG),
        layerKind<UICardSelectPlayer>(UITYPE_CARD_SELECT_PLAYER),
        layerKind<UICardSelectDice>(UITYPE_CARD_SELECT_DICE),
        layerKind<SysRightUpInfo>(UITYPE_SYS_RIGHT_UP),
        layerKind<SecretHeroBox>(UITYPE_SECRET_HERO),
    };
    // Each part keeps its own list, so a new page there needs no change here. back_inserter lets
    // the vector grow, so the lengths need not be known beforehand.
    std::ranges::copy(fightLayerKinds(), std::back_inserter(kinds));
    std::ranges::copy(buildingPageKinds(), std::back_inserter(kinds));
    std::ranges::copy(systemPageKinds(), std::back_inserter(kinds));
    std::ranges::copy(otherPageKinds(), std::back_inserter(kinds));
    std::ranges::copy(helpLayerKinds(), std::back_inserter(kinds));
    return kinds;
}
