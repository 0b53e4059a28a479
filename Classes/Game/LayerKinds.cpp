#include "Game/LayerKinds.h"

#include "Fight/FightKinds.h"
#include "Scene/UILayer/SysUILayer/SysActivity.h"
#include "Scene/UILayer/SysUILayer/SysCardLayer.h"
#include "Scene/UILayer/SysUILayer/SysGoLayer.h"
#include "Scene/UILayer/SysUILayer/SysInfoLayer.h"
#include "Scene/UILayer/SysUILayer/SysMenuLayer.h"
#include "Scene/UILayer/SysUILayer/SysRightUpInfo.h"

#include <iterator>

// The toolkit builds its own kinds (the message box, the announcement bar, the waiting blanket and the
// exit boxes); each page joins this table, as layerKind<Page>(UITYPE_...), as it is written.
std::vector<LayerKind> gameLayerKinds() {
    std::vector<LayerKind> kinds{
        layerKind<SysMenuLayer>(UITYPE_SYS_MENU), layerKind<SysGoLayer>(UITYPE_SYS_GO),
        layerKind<SysInfoLayer>(UITYPE_SYS_INFO), layerKind<SysActivity>(UITYPE_SYS_ACTIVITY),
        layerKind<SysCardLayer>(UITYPE_SYS_CARD), layerKind<SysRightUpInfo>(UITYPE_SYS_RIGHT_UP),
    };
    std::ranges::copy(fightLayerKinds(), std::back_inserter(kinds));
    return kinds;
}
