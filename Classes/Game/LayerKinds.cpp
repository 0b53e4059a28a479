#include "Game/LayerKinds.h"

#include "Fight/FightKinds.h"

#include <iterator>

// The toolkit builds its own kinds (the message box, the announcement bar, the waiting blanket and the
// exit boxes); each page joins this table, as layerKind<Page>(UITYPE_...), as it is written.
std::vector<LayerKind> gameLayerKinds() {
    std::vector<LayerKind> kinds;
    std::ranges::copy(fightLayerKinds(), std::back_inserter(kinds));
    return kinds;
}
