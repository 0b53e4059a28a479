/*
 * Holds the small screen reactions that the receivers share: error texts, taking down the waiting
 * blanket, releasing the message box and refreshing marks. They look their target up through
 * UIManager at the moment of the call, and the box and the menu are skipped when they are not
 * open.
 */
#include "Net/Receivers/Receive.h"

#include "Config/ErrorDescriptionInfoManager.h"
#include "Game/GameMain.h"
#include "Scene/UILayer/OtherLayer/MissionLayer.h"
#include "Scene/UILayer/SysUILayer/SysMenuLayer.h"
#include "Widget/MessageBoxLayer.h"
#include "Widget/UIManager.h"

void showResultError(protocol::ResultCode result, engine::Node* where) {
    const ErrorDescriptionInfo* row =
        ErrorDescriptionInfoManager::Instance()->FindErrorDescriptionInfo(static_cast<int>(result));
    if (row && where)
        UIManager::Instance()->addMsgLayer(MSGBOX_HOVER_TEXT, where, row->text);
}

void showResultError(protocol::ResultCode result) {
    showResultError(result, GameMain::Instance()->messageScene());
}

void removeWaitingBlanket() {
    UIManager::Instance()->removeUI(UITYPE_CONNECT_BLANK);
}

void answerBox(MessageBoxType type) {
    if (MessageBoxLayer* box = UIManager::Instance()->getMessageBoxLayer())
        box->requestAnswered(type);
}

void refreshWarningMarks() {
    if (auto* menu = UIManager::Instance()->layer<SysMenuLayer>(UITYPE_SYS_MENU))
        menu->updateShowWarning();
    // Runs whether or not the menu is open, since the mission marks do not depend on it.
    refreshMissionMarks();
}
