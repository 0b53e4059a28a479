#include "Game/LayerKinds.h"

#include "Scene/UILayer/MapUILayer/BuildingPages.h"
#include "Scene/UILayer/OtherLayer/OtherPageKinds.h"
#include "Scene/UILayer/SysUILayer/SystemPages.h"

// The toolkit builds its own kinds (the message box, the announcement bar, the waiting blanket and the
// exit boxes); each page joins this table, as layerKind<Page>(UITYPE_...), as it is written.
std::vector<LayerKind> gameLayerKinds() {
    std::vector<LayerKind> kinds;
    for (auto* pages : {buildingPageKinds, systemPageKinds, otherPageKinds})
        for (LayerKind& kind : pages())
            kinds.push_back(std::move(kind));
    return kinds;
}
