#pragma once

// Every message record, and the two lists of them: what a client sends and what a server sends.

#include "Net/Protocol/Battle.h"
#include "Net/Protocol/Chat.h"
#include "Net/Protocol/Formation.h"
#include "Net/Protocol/Hero.h"
#include "Net/Protocol/Item.h"
#include "Net/Protocol/Land.h"
#include "Net/Protocol/Login.h"
#include "Net/Protocol/MapState.h"
#include "Net/Protocol/Mission.h"
#include "Net/Protocol/Move.h"
#include "Net/Protocol/Player.h"
#include "Net/Protocol/Service.h"
#include "Net/Protocol/UpdateType.h"
#include "Net/Protocol/UserInfo.h"

namespace protocol {

template <Message... Records>
struct MessageList {
    static constexpr std::size_t kCount = sizeof...(Records);

    /// Calls `visit.template operator()<Record>()` for each record type in turn.
    template <class Visit>
    static void forEach(Visit&& visit) {
        (visit.template operator()<Records>(), ...);
    }

    /// Calls it for the record of `id` only; false when the list has none.
    template <class Visit>
    static bool visitId(MsgId id, Visit&& visit) {
        return ((Records::kId == id ? (visit.template operator()<Records>(), true) : false) || ...);
    }
};

using RequestMessages = MessageList<
    // Move and turn
    Client2WorldPlayerMove, Client2WorldChangeDir, Client2WorldEndCurrentAct, Client2WorldBuyMobilePoint,
    // Land, building and map change
    Client2WorldGetMapInfo, Client2WorldBuildUp, Client2WorldBuildCreate, Client2WorldBuyLand,
    Client2WorldChangeMap,
    // Map entry lists
    Client2WorldGetNpcListInfo, Client2WorldGetObjectStateInfo, Client2WorldGetMapStateInfo,
    Client2WorldGetPassedMapInfo,
    // Login
    Client2WorldGetServerList, Client2WorldGetSystemAccount, Client2WorldAccontLogin,
    Client2WorldPelmAccountLogin, Client2WorldExtAccountLogin, Client2WorldSelServer,
    Client2WorldLoginGateServer, Client2WorldChangeServer,
    // Player
    Client3WorldGetPlayerInfo, Client2WorldGetBaseInfoExInfo, Client2WorldCreatePlayer,
    Client2WorldChangeName,
    // Server time, user info and payment
    Client2WorldGetServerTime, Client2WorldGetUserInfo, Client2WorldDrawPelmConsume,
    Client2WorldDrawExtConsume,
    // Battle
    Client2WorldGetBattleInfo, Client2WorldAttackBattlePoint, Client2WorldGetFightReportByBattle,
    Client2WorldGetFightReport,
    // Missions, ranking, PvP, gifts and the tutorial stage
    Client2WorldGetMissionPrize, Client2WorldGetMyPvpInfo, Client2WorldGetRankingInfo, Client2WorldGetGift,
    Client2WorldGetNewPlayHelpNumPush,
    // Chat and announcements
    Client2WorldSendChat, Client2WorldGetAnnounce,
    // Heroes
    Client2WorldGetHeroList, Client2WorldGetLaidoffHeroList, Client2WorldWordHero, Client2WorldLaidoffHero,
    Client2WorldGetRefreshHeroInfo, Client2WorldEnlistHero, Client2WorldGuessToHero,
    Client2WorldGetRecruitHeroInfo,
    // Items
    Client2WorldGetItemList, Client2WorldBuyItem, Client2WorldDelItem, Client2WorldEquipItem,
    Client2WorldUseItem, Client2WorldConsoItem, Client2WorldGetRefreshItemInfo, Client2WorldGetTempItemList,
    Client2WorldDrawTempItem,
    // Formations and technologies
    Client2WorldGetQueueInfo, Client2WorldSaveQueueInfo, Client2WorldGetTechnologyInfo,
    Client2WorldLearnTechnology,
    // Building services
    Client2WorldCureHero, Client2WorldTrain, Client2WorldExpCacheHero, Client2WorldCollect, Client2WorldDrat>;

using ServerMessages = MessageList<
    // Move and turn
    World2ClientPlayerMoveResult, World2ClientUpdateMapMoveInfoResult, World2ClientObjectMoveEnd,
    World2ClientChangeDirResult, World2ClientUpdateRandEventResult, World2ClientEndCurrentActResult,
    World2ClientUpdateUseCardInfo, World2ClientBuyMobilePointResult, World2ClientBlockUpdate,
    // Land, building and map change
    World2ClientGetMapInfoResult, World2ClientBuildUpResult, World2ClientBuildCreateResult,
    World2ClientUpdateBuildInfo, World2ClientBuyLandResult, World2ClientChangeMapResult,
    // Map entry lists and map-state pushes
    World2ClientNpcBaseProChange, World2ClientGetNpcListInfoResult, World2ClientGetObjectStateInfoResult,
    World2ClientUpdateObjectStateInfo, World2ClientGetMapStateInfoResult, World2ClientUpdateMapStateInfo,
    World2ClientUpdateMapNpcInfo, World2ClientUpdateMapHeroInfo, World2ClientUpdateMapThiefInfo,
    World2ClientGetPassedMapInfoResult, World2ClientUpdatePassedMapInfo,
    // Login
    World2ClientCommonLoginSuceed, World2ClientCommonGateSuceed, World2ClientGetServerListResult,
    World2ClientGetSystemAccountResult, World2ClientLoginResult, World2ClientSelServerResult,
    World2ClientLoginGateServerResult, World2ClientChangeServerResult, Gate2ClientKickRepeat,
    // Player
    World2ClientGetPlayerInfoResult, World2ClientCreatePlayerResult, World2ClientUpdateAccountInfoResult,
    World2ClientGetBaseInfoExInfoResult, World2ClientPlayerBaseProChange, World2ClientChangeNameResult,
    // Server time, user info and payment
    World2ClientDrawPelmConsumeResult, World2ClientGetServerTimeResult, World2ClientGetUserInfoResult,
    World2ClientUpdateUserInfo,
    // Battle
    World2ClientGetBattleInfoResult, World2ClientUpdateBattlePointInfoResult,
    World2ClientAttackBattlePointResult, World2ClientGetFightReportResult,
    // Missions, ranking, PvP and gifts
    World2ClientGetMyPvpInfoResult, World2ClientGetRankingInfoResult, World2ClientPublishMission,
    World2ClientMissionPrize, World2ClientGetGiftResult, World2ClientPublishGift,
    // Chat and announcements
    World2ClientSendChatResult, World2ClientRecvChat, World2ClientPromptUpdate,
    // Heroes
    World2ClientGetRefreshHeroResult, World2ClientGetHeroListResult, World2ClientGetLaidoffHeroListResult,
    World2ClientWordHeroResult, World2ClientLaidoffHeroResult, World2ClientUpdateHeroInfoResult,
    World2ClientUpdateLaidoffHeroInfoResult, World2ClientEnlistHeroResult, World2ClientGuessToHeroResult,
    World2ClientGetRecruitHeroInfoResult,
    // Items
    World2ClientGetRefreshItemResult, World2ClientGetItemListResult, World2ClientGetTempItemListResult,
    World2ClientDrawItemResult, World2ClientUpdateItemInfoResult, World2ClientUpdateTempItemInfoResult,
    World2ClientBuyItemResult, World2ClientDelItemResult, World2ClientEquipItemResult,
    World2ClientUseItemResult, World2ClientConsoItemResult,
    // Formations and technologies
    World2ClientGetQueueInfoResult, World2ClientSaveQueueInfoResult, World2ClientUpdateQueueInfoResult,
    World2ClientGetTechnologyInfoResult, World2ClientLearnTechnologyResult, World2ClientUpdateTechnologyInfo,
    // Building services
    World2ClientCureHeroResult, World2ClientTrainResult, World2ClientExpCacheHeroResult,
    World2ClientCollectResult, World2ClientDratResult>;

} // namespace protocol
