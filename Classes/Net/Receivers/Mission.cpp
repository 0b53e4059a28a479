/*
 * Handles missions, the ranking and gifts by updating the player's records first and then
 * redrawing the pages that are open. Opening the ranking page takes two replies: the player's own
 * PvP data is stored and triggers a request for the first ranking page, whose answer fills the
 * page and creates it if needed. Gifts are pushed into a pending list, and a collected one is
 * reported back to the player by its id.
 */
#include "Net/Receivers/Mission.h"

#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Game/Player/PlayerMissionInfo.h"
#include "Net/Protocol/Mission.h"
#include "Net/Senders/Mission.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Scene/UILayer/OtherLayer/MissionLayer.h"
#include "Scene/UILayer/OtherLayer/UIGiftBagLayer.h"
#include "Scene/UILayer/SysUILayer/SysRightUpInfo.h"
#include "Scene/UILayer/SysUILayer/UIPVPLayer.h"
#include "Widget/UIManager.h"

#include <array>

using namespace protocol;

namespace {

/// The first page of the ranking, which the rivals' answer asks for.
constexpr uint8_t kFirstRankingPage = 1;

// Does nothing while the gift page is closed, so callers need not check for it.
void redrawGifts() {
    if (auto* gifts = UIManager::Instance()->layer<UIGiftBagLayer>(UITYPE_GIFT_BAG))
        gifts->OnMsgUpdateResult();
}

} // namespace

void ProcessPublishMission(Bytes body) {
    GameMain& game = *GameMain::Instance();
    const MissionNotice notice = PlayerMissionInfo::Instance()->UpdateMissionInfo(
        decode<World2ClientPublishMission>(body), game.isBoardShown());
    UIManager& ui = *UIManager::Instance();
    // This push may come unasked, so the blanket is lifted only when the notice says so.
    if (notice.removeBlanket)
        removeWaitingBlanket();
    for (const std::string& text : notice.boardTexts)
        ui.addMsgLayer(MSGBOX_HOVER_TEXT, boardMessageNode(), text);
    if (auto* quests = ui.layer<MissionLayer>(UITYPE_MISSION)) {
        quests->OnMsgUpdateResult();
        // A mission finished or collected changes the tab marks as well as the list.
        quests->updateShowWarning();
    }
}

void ProcessGetMissionPrizeResult(Bytes body) {
    const auto reply = decode<World2ClientMissionPrize>(body);
    removeWaitingBlanket();
    // The result is compared as an int32_t and cast only for the error display. A success shows
    // nothing more here.
    if (reply.result != static_cast<int32_t>(ResultCode::Success))
        showResultError(static_cast<ResultCode>(reply.result));
}

void ProcessGetMyPvpInfoResult(Bytes body) {
    const auto reply = decode<World2ClientGetMyPvpInfoResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    // Stored before the ranking is requested, because the page is opened by that request's answer.
    Player::Instance()->OnGetPvpInfo(reply);
    NetGetRankingInfo(kFirstRankingPage);
}

void ProcessGetRankingInfoResult(Bytes body) {
    const auto reply = decode<World2ClientGetRankingInfoResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    Player::Instance()->OnGetRankingInfo(reply);
    UIManager& ui = *UIManager::Instance();
    if (auto* pvp = ui.layer<UIPVPLayer>(UITYPE_PVP))
        return pvp->updateRanking();
    // The page is looked up again after its creation, and the null test covers a page that did not
    // come up.
    ui.createUI(UITYPE_PVP, boardMessageNode());
    if (auto* pvp = ui.layer<UIPVPLayer>(UITYPE_PVP))
        pvp->updateRanking();
}

// A refused collection shows its reason, as every other refused request of this family does.
void ProcessGetGiftResult(Bytes body) {
    const auto reply = decode<World2ClientGetGiftResult>(body);
    removeWaitingBlanket();
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    // The player's record changes before the redraw, so the page does not draw from the old one.
    Player::Instance()->GetGiftResult(reply.giftId);
    redrawGifts();
}

void ProcessPublishGift(Bytes body) {
    const auto push = decode<World2ClientPublishGift>(body);
    Player& player = *Player::Instance();
    // A repeated push is ignored: with gift 7 pending, another 7 returns here without a redraw,
    // while a 9 is added and both the button and the page are refreshed.
    if (std::ranges::find(player.getPendingGifts(), push.giftId) != player.getPendingGifts().end())
        return;
    player.addPendingGift(push.giftId);
    if (auto* buttons = UIManager::Instance()->layer<SysRightUpInfo>(UITYPE_SYS_RIGHT_UP))
        buttons->setGiftBagIsEnable();
    redrawGifts();
}

std::span<const ReceiverRow> missionReceivers() {
    static constexpr std::array rows{
        ReceiverRow{MsgId::GetMyPvpInfoResult, ProcessGetMyPvpInfoResult},
        ReceiverRow{MsgId::GetRankingInfoResult, ProcessGetRankingInfoResult},
        ReceiverRow{MsgId::PublishMission, ProcessPublishMission},
        ReceiverRow{MsgId::GetMissionPrizeResult, ProcessGetMissionPrizeResult},
        ReceiverRow{MsgId::GetGiftResult, ProcessGetGiftResult},
        ReceiverRow{MsgId::PublishGift, ProcessPublishGift},
    };
    return rows;
}
