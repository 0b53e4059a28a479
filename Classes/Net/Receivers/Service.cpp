/*
 * Reacts to the replies of the building services: cure, drills, hero training and levy. A handler
 * decodes the reply, shows a refusal as text, and on success updates the page or message box
 * involved if it is open. Train and levy replies also release the confirm box that sent the
 * request, whatever the result.
 */
#include "Net/Receivers/Service.h"

#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Net/Protocol/Service.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Scene/UILayer/MapUILayer/BingShuUPLayer.h"
#include "Scene/UILayer/MapUILayer/MapHospitalLayer.h"
#include "Scene/UILayer/SysUILayer/UILevyLayer.h"
#include "Widget/MessageBoxLayer.h"
#include "Widget/UIHooks.h"
#include "Widget/UIManager.h"

#include <array>

using namespace protocol;

namespace {

/// The drill ground's refusals, which it names itself.
constexpr auto kNoDrillsLeft = static_cast<ResultCode>(3002);
constexpr auto kNoDrillGold = static_cast<ResultCode>(5000);

} // namespace

void ProcessCureHeroResult(Bytes body) {
    const auto reply = decode<World2ClientCureHeroResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    // The hospital list is brought up to date even with the page closed; it has to come before
    // UpdataMsg, so that an open page draws the new list.
    Player::Instance()->getPlayerHeroList()->updateHospitalList();
    if (auto* hospital = UIManager::Instance()->layer<MapHospitalLayer>(UITYPE_HOSPITAL))
        hospital->UpdataMsg();
}

void ProcessTrainResult(Bytes body) {
    const auto reply = decode<World2ClientTrainResult>(body);
    // Comes before the result is looked at, so a refusal leaves the box open and able to ask
    // again; a success closes it below.
    answerBox(MSGBOX_CONFIRM_TRAIN);
    if (!succeeded(reply.result))
        showResultError(reply.result);
    else if (MessageBoxLayer* box = UIManager::Instance()->getMessageBoxLayer())
        box->closeThis();
    refreshWarningMarks();
}

void ProcessExpCacheHeroResult(Bytes body) {
    const auto reply = decode<World2ClientExpCacheHeroResult>(body);
    if (!succeeded(reply.result))
        showResultError(reply.result);
    else if (auto* hall = UIManager::Instance()->layer<BingShuUPLayer>(UITYPE_BINGSHU_UP))
        hall->trainResult();
    // Reached after success and refusal alike, and also when the hall's page is closed.
    refreshWarningMarks();
}

void ProcessDratResult(Bytes body) {
    const auto reply = decode<World2ClientDratResult>(body);
    // These two codes must be tested before the general refusal, which would otherwise show the
    // error table's text for them. Code 3002 gives the wynCishuNo text, 5000 the wynGoldNO text,
    // and another refusal the table's text; a success passes all three tests and shows nothing.
    if (reply.result == kNoDrillsLeft)
        showHover(uiText("wynCishuNo"), GameMain::Instance()->messageScene());
    else if (reply.result == kNoDrillGold)
        showHover(uiText("wynGoldNO"), GameMain::Instance()->messageScene());
    else if (!succeeded(reply.result))
        showResultError(reply.result);
}

// A refused levy says why: the page keeps its values and a paid levy's question stays open.
void ProcessCollectResult(Bytes body) {
    const auto reply = decode<World2ClientCollectResult>(body);
    // Releases the question for both outcomes; only the success path further down closes it.
    answerBox(MSGBOX_CONFIRM_COLLECT);
    UIManager& ui = *UIManager::Instance();
    if (!succeeded(reply.result)) {
        showResultError(reply.result);
        // A tutorial chapter waits for this reply: there a refused levy goes on as well.
        if (GameData::Instance()->helpRunning && ui.hooks().advanceTutorial)
            ui.hooks().advanceTutorial();
        return;
    }
    // A free or already closed levy may leave no page or no box on screen, so each is looked up
    // and skipped on its own.
    if (auto* levy = ui.layer<UILevyLayer>(UITYPE_LEVY))
        levy->updateLevyInfo();
    if (MessageBoxLayer* box = ui.getMessageBoxLayer())
        box->closeThis();
    // Last on purpose: the tutorial goes on only after the page has its new figures and the box is
    // closed. The refusal path has its own call because it returns early.
    if (GameData::Instance()->helpRunning && ui.hooks().advanceTutorial)
        ui.hooks().advanceTutorial();
}

std::span<const ReceiverRow> serviceReceivers() {
    static constexpr std::array rows{
        ReceiverRow{MsgId::CureHeroResult, ProcessCureHeroResult},
        ReceiverRow{MsgId::TrainResult, ProcessTrainResult},
        ReceiverRow{MsgId::ExpCacheHeroResult, ProcessExpCacheHeroResult},
        ReceiverRow{MsgId::DratResult, ProcessDratResult},
        ReceiverRow{MsgId::CollectResult, ProcessCollectResult},
    };
    return rows;
}
