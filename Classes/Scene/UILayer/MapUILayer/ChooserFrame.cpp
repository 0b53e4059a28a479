/*
 * Builds the common page of the choosers and hands back plain pointers to its panels and close
 * button, so that each chooser can fill them.
 */
#include "Scene/UILayer/MapUILayer/ChooserFrame.h"

#include "Game/Rules/DesignSize.h"
#include "Widget/BaseUILayer.h"
#include "Widget/UIBuilders.h"

namespace chooser {

Frame addChooserFrame(BaseUILayer& page) {
    page.setContentSize(kDesignPage);
    page.setLayerLocation(BaseUILayer::LOCATION_CENTER);
    page.setLayerBlackBack();
    Frame frame;
    frame.group = addPanel(page, "group", {730, 400}, {400, 220});
    frame.wood = addPanel(page, "wood", {662, 340}, {402, 222});
    frame.close = addCloseButton(page, kCloseButtonAt, kButtonPriority);
    // The shield at -18 comes after the close button at -19, which therefore still gets its taps.
    page.setTouchShield(kPagePriority);
    return frame;
}

} // namespace chooser
