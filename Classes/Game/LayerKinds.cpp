#include "Game/LayerKinds.h"

#include "Scene/UILayer/MapUILayer/BuildingPages.h"

// The toolkit builds its own kinds (the message box, the announcement bar, the waiting blanket and the
// exit boxes); each page joins this table, as layerKind<Page>(UITYPE_...), as it is written.
std::vector<LayerKind> gameLayerKinds() {
    std::vector<LayerKind> kinds;
    for (LayerKind& kind : buildingPageKinds())
        kinds.push_back(std::move(kind));
    return kinds;
}
