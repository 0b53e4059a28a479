/*
 * Parents the blanket to whichever scene the Director runs at the call.
 */
#include "Net/Senders/Send.h"

#include "Widget/UISlots.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

void openWaitingBlanket() {
    ui::createUI(UITYPE_CONNECT_BLANK, engine::Director::shared().runningScene());
}
