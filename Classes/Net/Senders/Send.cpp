#include "Net/Senders/Send.h"

#include "Widget/UIManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

void openWaitingBlanket() {
    UIManager::Instance()->createUI(UITYPE_CONNECT_BLANK, engine::Director::shared().runningScene());
}
