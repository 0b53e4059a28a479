/*
 * Handles formation and technology messages. Full lists and single changes are stored in Player,
 * while the replies to saving and learning only report how the request went. Most paths end by
 * refreshing the warning marks, after any change has been stored. The full formation list also
 * lets the game's loading go on and can retire the formation tip.
 */
#include "Net/Receivers/Formation.h"

#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Net/Protocol/Formation.h"
#include "Scene/Entry/BaseScene.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Scene/UILayer/MapUILayer/BuildingPages.h"
#include "Widget/TipKinds.h"
#include "Widget/UIHooks.h"
#include "Widget/UIManager.h"
#include "engine/base/Log.h"

#include <array>

using namespace protocol;

namespace {

/// A formation of this level has no more need of the formation tip.
constexpr uint8_t kTipNoLongerNeeded = 10;
/// The formation tip: the tutorial dialogue's speaker and its talk, which a tap closes.
constexpr int32_t kFormationTipSpeaker = 98;
constexpr int kFormationTipTalk = 8135;

// Clears queueTipFlag once one formation has reached the level limit, and never sets it. The flag
// is part of the loop condition, so the search stops at the first hit: with levels 4, 10 and 7 it
// ends after the second. If the flag is already off, no formation is read.
void retireFormationTip() {
    GameData& data = *GameData::Instance();
    const Player& player = *Player::Instance();
    for (int index = 0; data.queueTipFlag && index < player.getQueueInfoNum(); ++index)
        if (player.getQueueInfoWithIndex(index)->level >= kTipNoLongerNeeded)
            data.queueTipFlag = false;
}

} // namespace

void ProcessGetQueueInfoResult(Bytes body) {
    const auto reply = decode<World2ClientGetQueueInfoResult>(body);
    if (succeeded(reply.result)) {
        engine::logInfo("---Load QueueInfo Ok ...");
        Player::Instance()->OnGetQueueInfo(reply);
    } else {
        showResultError(reply.result);
    }
    // Runs after the new list is stored, so it judges the new levels. It also runs on a refusal,
    // then over the formations the player already had.
    retireFormationTip();
    // Tested a second time so that GameMain is told last, with the list stored and the tip
    // settled, and not at all after a refusal.
    if (succeeded(reply.result))
        GameMain::Instance()->getQueueInfoResult();
}

void ProcessGetTechnologyInfoResult(Bytes body) {
    const auto reply = decode<World2ClientGetTechnologyInfoResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    Player::Instance()->OnGetTechnologyInfo(reply);
}

void ProcessSaveQueueInfoResult(Bytes body) {
    const auto reply = decode<World2ClientSaveQueueInfoResult>(body);
    if (succeeded(reply.result))
        showHover(uiText("savequeue"), GameMain::Instance()->messageScene());
    else
        showResultError(reply.result);
    // Reached on success and refusal alike.
    refreshWarningMarks();
}

void ProcessUpdateQueueInfoResult(Bytes body) {
    const auto push = decode<World2ClientUpdateQueueInfoResult>(body);
    // The change is stored by this call in any case; its return value only decides whether the tip
    // is shown.
    if (Player::Instance()->UpdateQueueInfo(push))
        UIManager::Instance()->reliveSystemMsg(static_cast<eNewPlayerHelpType>(kFormationTipSpeaker),
                                               kFormationTipTalk);
    refreshWarningMarks();
}

void ProcessLearnTechnologyResult(Bytes body) {
    const auto reply = decode<World2ClientLearnTechnologyResult>(body);
    // In a tutorial chapter the reply, whatever it says, moves the tutorial on and shows nothing.
    const UIHooks& hooks = UIManager::Instance()->hooks();
    // Checked ahead of the result, so a refusal during a tutorial chapter raises no error. The
    // hook may be unset, hence the test before the call.
    if (GameData::Instance()->helpRunning) {
        if (hooks.advanceTutorial)
            hooks.advanceTutorial();
    } else if (!succeeded(reply.result)) {
        showResultError(reply.result);
    }
    refreshWarningMarks();
}

void ProcessUpdateTechnologyInfo(Bytes body) {
    // The length is compared before anything is decoded, so a body of another size changes neither
    // Player nor the pages.
    if (body.size() != messageSize<World2ClientUpdateTechnologyInfo>()) {
        const auto id = static_cast<uint16_t>(MsgId::UpdateTechnologyInfo);
        constexpr unsigned kByte = 256;
        // Logs the id as its main and sub bytes: 0x583d appears as 88 * 256 + 61.
        engine::logWarning("Read Msg Error! MsgID:{} * 256 + {} ", id / kByte, id % kByte);
        return;
    }
    Player::Instance()->UpdateTechnologyInfo(decode<World2ClientUpdateTechnologyInfo>(body));
    // Must follow the store above, as the redraw is given no data of its own.
    redrawAfterTechnology();
    refreshWarningMarks();
}

// Row order carries no meaning here; each row names its id.
std::span<const ReceiverRow> formationReceivers() {
    static constexpr std::array rows{
        ReceiverRow{MsgId::GetQueueInfoResult, ProcessGetQueueInfoResult},
        ReceiverRow{MsgId::SaveQueueInfoResult, ProcessSaveQueueInfoResult},
        ReceiverRow{MsgId::UpdateQueueInfoResult, ProcessUpdateQueueInfoResult},
        ReceiverRow{MsgId::LearnTechnologyResult, ProcessLearnTechnologyResult},
        ReceiverRow{MsgId::UpdateTechnologyInfo, ProcessUpdateTechnologyInfo},
        ReceiverRow{MsgId::GetTechnologyInfoResult, ProcessGetTechnologyInfoResult},
    };
    return rows;
}
