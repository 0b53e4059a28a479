/*
 * Turns a refused request into the reply message its sender is waiting for. Context::refuse
 * translates the reason into a result code, sendRefusal finds the reply's id through replyOf and
 * the table, then builds that message with only its result filled in and sends it on the link. A
 * request must therefore have a row in the table for its refusal to reach the client.
 */
#include "practice/Rules.h"

#include <array>
#include <utility>

namespace practice {

namespace {

using protocol::MsgId;

/// Each request and the reply that answers it.
constexpr std::pair<MsgId, MsgId> kAnswers[] = {
    {MsgId::PlayerMove, MsgId::PlayerMoveResult},
    {MsgId::ChangeDir, MsgId::ChangeDirResult},
    {MsgId::EndCurrentAct, MsgId::EndCurrentActResult},
    {MsgId::BuyMobilePoint, MsgId::BuyMobilePointResult},
    {MsgId::GetMapInfo, MsgId::GetMapInfoResult},
    {MsgId::BuildUp, MsgId::BuildUpResult},
    {MsgId::BuildCreate, MsgId::BuildCreateResult},
    {MsgId::BuyLand, MsgId::BuyLandResult},
    {MsgId::ChangeMap, MsgId::ChangeMapResult},
    {MsgId::GetNpcListInfo, MsgId::GetNpcListInfoResult},
    {MsgId::GetObjectStateInfo, MsgId::GetObjectStateInfoResult},
    {MsgId::GetMapStateInfo, MsgId::GetMapStateInfoResult},
    {MsgId::GetPassedMapInfo, MsgId::GetPassedMapInfoResult},
    {MsgId::GetServerList, MsgId::GetServerListResult},
    {MsgId::GetSystemAccount, MsgId::GetSystemAccountResult},
    {MsgId::AccontLogin, MsgId::LoginResult},
    {MsgId::PelmAccountLogin, MsgId::LoginResult},
    {MsgId::ExtAccountLogin, MsgId::LoginResult},
    {MsgId::SelServer, MsgId::SelServerResult},
    {MsgId::LoginGateServer, MsgId::LoginGateServerResult},
    {MsgId::ChangeServer, MsgId::ChangeServerResult},
    {MsgId::GetPlayerInfo, MsgId::GetPlayerInfoResult},
    {MsgId::CreatePlayer, MsgId::CreatePlayerResult},
    {MsgId::GetBaseInfoExInfo, MsgId::GetBaseInfoExInfoResult},
    {MsgId::ChangeName, MsgId::ChangeNameResult},
    {MsgId::DrawPelmConsume, MsgId::DrawPelmConsumeResult},
    {MsgId::DrawExtConsume, MsgId::DrawPelmConsumeResult},
    {MsgId::GetServerTime, MsgId::GetServerTimeResult},
    {MsgId::GetUserInfo, MsgId::GetUserInfoResult},
    {MsgId::GetBattleInfo, MsgId::GetBattleInfoResult},
    {MsgId::AttackBattlePoint, MsgId::AttackBattlePointResult},
    {MsgId::GetFightReport, MsgId::GetFightReportResult},
    {MsgId::GetFightReportByBattle, MsgId::GetFightReportResult},
    {MsgId::GetMyPvpInfo, MsgId::GetMyPvpInfoResult},
    {MsgId::GetRankingInfo, MsgId::GetRankingInfoResult},
    {MsgId::GetMissionPrize, MsgId::GetMissionPrizeResult},
    {MsgId::GetGift, MsgId::GetGiftResult},
    {MsgId::SendChat, MsgId::SendChatResult},
    {MsgId::GetRefreshHeroInfo, MsgId::GetRefreshHeroResult},
    {MsgId::GetHeroList, MsgId::GetHeroListResult},
    {MsgId::GetLaidoffHeroList, MsgId::GetLaidoffHeroListResult},
    {MsgId::WordHero, MsgId::WordHeroResult},
    {MsgId::LaidoffHero, MsgId::LaidoffHeroResult},
    {MsgId::EnlistHero, MsgId::EnlistHeroResult},
    {MsgId::GuessToHero, MsgId::GuessToHeroResult},
    {MsgId::GetRecruitHeroInfo, MsgId::GetRecruitHeroInfoResult},
    {MsgId::GetRefreshItemInfo, MsgId::GetRefreshItemResult},
    {MsgId::GetItemList, MsgId::GetItemListResult},
    {MsgId::GetTempItemList, MsgId::GetTempItemListResult},
    {MsgId::DrawTempItem, MsgId::DrawItemResult},
    {MsgId::BuyItem, MsgId::BuyItemResult},
    {MsgId::DelItem, MsgId::DelItemResult},
    {MsgId::EquipItem, MsgId::EquipItemResult},
    {MsgId::UseItem, MsgId::UseItemResult},
    {MsgId::ConsoItem, MsgId::ConsoItemResult},
    {MsgId::GetQueueInfo, MsgId::GetQueueInfoResult},
    {MsgId::SaveQueueInfo, MsgId::SaveQueueInfoResult},
    {MsgId::GetTechnologyInfo, MsgId::GetTechnologyInfoResult},
    {MsgId::LearnTechnology, MsgId::LearnTechnologyResult},
    {MsgId::CureHero, MsgId::CureHeroResult},
    {MsgId::Train, MsgId::TrainResult},
    {MsgId::ExpCacheHero, MsgId::ExpCacheHeroResult},
    {MsgId::Collect, MsgId::CollectResult},
    {MsgId::Drat, MsgId::DratResult},
};

} // namespace

// Searches the table from the top and returns the first match. Several requests may share one
// reply: AccontLogin, PelmAccountLogin and ExtAccountLogin are all answered by LoginResult, so the
// table cannot be read backwards from reply to request.
std::optional<MsgId> replyOf(MsgId request) {
    for (const auto& [asked, answer] : kAnswers)
        if (asked == request)
            return answer;
    return std::nullopt;
}

void sendRefusal(Link& link, MsgId request, protocol::ResultCode code) {
    const auto reply = replyOf(request);
    // A request without a row is dropped silently; the client hears nothing about the refusal.
    if (!reply)
        return;
    // The id is known only at run time, while send needs a concrete message type. visitId bridges
    // the two by calling the lambda with the type that belongs to the id as Reply, so the body is
    // compiled separately for the different reply types.
    protocol::ServerMessages::visitId(*reply, [&]<class Reply>() {
        // The braces value-initialize the message, so fields other than result go out with their
        // defaults and not with leftover memory.
        Reply message{};
        // The choice is made at compile time from the type of the reply's result field. One that
        // accepts a ResultCode gets it directly; one that accepts only an int32_t gets the code's
        // number. The order matters, because the first form that compiles is taken, and the
        // branches that do not fit are discarded without having to compile for that reply.
        if constexpr (requires { message.result = code; })
            message.result = code;
        else if constexpr (requires { message.result = int32_t{}; })
            message.result = static_cast<int32_t>(code);
        else
            return; // a reply without a result cannot say no
        link.send(message);
    });
}

// Answers the request this context holds, so a handler only names its reason. With
// GetFightReportByBattle as the request, Refusal::NoReport goes out in a GetFightReportResult, the
// same reply a found report uses. It does not end the handler: callers must return after it.
void Context::refuse(Refusal refusal) {
    sendRefusal(link, request, resultOf(refusal));
}

} // namespace practice
