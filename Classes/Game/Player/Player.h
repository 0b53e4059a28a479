#pragma once

#include "Config/Singleton.h"
#include "Game/Player/PlayerHero.h"
#include "Game/Player/PlayerItem.h"
#include "Game/Player/PlayerNotice.h"
#include "Net/Protocol/Formation.h"
#include "Net/Protocol/MapState.h"
#include "Net/Protocol/Mission.h"
#include "Net/Protocol/Player.h"
#include "Net/Protocol/UserInfo.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

using protocol::PlayerBaseInfo;
using protocol::PlayerBaseInfoEx;

using protocol::UserInfoType;

/// The bits of the switch word.
enum class eSwitchIdx : uint32_t { Recharge = 0 };

/// What a base-value push asks the interface to show.
struct BaseChangeNotice {
    std::optional<FloatingMessage> message; // on the board scene
    /// The board's flying reward of a plain gain (its base id 0).
    std::optional<RewardAnimation> reward;
    bool levelUpAnimation = false;
    bool refreshDrillGround = false;
    bool refreshLevy = false;
    bool refreshPvpRanking = false;
    /// Redraw the open status panel (playing its pending number animations), art-of-war page and shop.
    bool refreshBasePages = false;
};

/// The client's copy of the logged-in player: the base records, the user-info values, formations,
/// technologies, passed maps, the opponents on the board, the ranking and PvP rows and the pending gifts;
/// the bags and the heroes are its parts. Every change comes from the server.
class Player : public ServerCommon::Singleton<Player> {
public:
    static constexpr int kRestoreGoldPerLevel = 7;
    static constexpr int kSoulPerLevel = 200;
    static constexpr int kSoulBase = 2000;

    Player() : heroList(itemList) {}

    /// What belongs to one login alone goes when the next begins: the pending gifts and the owned hero ids.
    void OnNewLogin();

    // --- Base records -------------------------------------------------------------------------------------
    const PlayerBaseInfo& getPlayerBaseInfo() const { return baseInfo; }
    const PlayerBaseInfoEx& getPlayerBaseInfoEx() const { return baseInfoEx; }
    void OnGetPlayerBaseInfoResult(const protocol::World2ClientGetPlayerInfoResult& reply);
    void OnGetPlayerBaseInfoExResult(const protocol::World2ClientGetBaseInfoExInfoResult& reply);
    void OnChangePlayerName(const protocol::World2ClientChangeNameResult& reply);
    /// One base value changed. `boardShown`: the board scene is the one running, so the change may be
    /// announced there. Defined with the announcements.
    BaseChangeNotice OnUpdatePlayerInfoResult(const protocol::World2ClientPlayerBaseProChange& push,
                                              bool boardShown);

    void SetMoney(int32_t value) { baseInfo.money = value; }
    void SetGold(int32_t value) { baseInfo.gold = value; }
    void SetExp(int32_t value) { baseInfo.exp = value; }
    void SetTroops(int32_t value) { baseInfo.troops = value; }
    void SetHeroPoint(int32_t value) { baseInfo.heroPoints = value; }
    void setRenOwnB(int32_t value) { baseInfo.renownBlue = value; }
    void setRenOwnP(int32_t value) { baseInfo.renownPurple = value; }
    void setRenOwnG(int32_t value) { baseInfo.renownGold = value; }
    void SetLevel(int32_t value) { baseInfo.level = static_cast<uint16_t>(value); }
    void SetCollectGold(int32_t value) { baseInfoEx.collectGold = value; }
    void SetCollectTroops(int32_t value) { baseInfoEx.collectTroops = value; }
    /// Also records the difference to the old renown.
    void SetRenown(int32_t value);
    /// Also records the ranking with the challenges left; the open PvP page shows it.
    void SetRanking(int32_t value);

    // --- User info ----------------------------------------------------------------------------------------
    void OnGetUserInfo(const protocol::World2ClientGetUserInfoResult& reply);
    void UpdateUserInfo(const protocol::World2ClientUpdateUserInfo& push);
    /// 0 for an id the server has not sent.
    uint32_t GetUserInfo(UserInfoType id) const;
    /// Only an id the server has sent takes a value.
    void SetUserInfo(UserInfoType id, uint32_t value);
    bool switchOffAtIdx(eSwitchIdx bit) const;

    // --- Formations ---------------------------------------------------------------------------------------
    void OnGetQueueInfo(const protocol::World2ClientGetQueueInfoResult& reply);
    /// True when the formation tip is to be shown now: the first formation at level 10, once a run.
    bool UpdateQueueInfo(const protocol::World2ClientUpdateQueueInfoResult& push);
    int getQueueInfoNum() const { return static_cast<int>(queues.size()); }
    /// A negative index gives the first formation.
    const protocol::Msg_PlayerQueueHeroInfo* getQueueInfoWithIndex(int index) const;
    const protocol::Msg_PlayerQueueHeroInfo* getQueueInfo(uint8_t id) const;
    int getQueueWithIdForIndex(uint8_t id) const;
    uint8_t getQueueSelectID() const { return selectedQueue; }
    bool IsQueueHaveHero() const;

    // --- Technologies and maps ----------------------------------------------------------------------------
    void OnGetTechnologyInfo(const protocol::World2ClientGetTechnologyInfoResult& reply);
    void UpdateTechnologyInfo(const protocol::World2ClientUpdateTechnologyInfo& push);
    const protocol::Msg_PlayerTechnologInfo* getTechnologyInfo(uint8_t id) const;
    void OnGetPassedMap(const protocol::World2ClientGetPassedMapInfoResult& reply);
    void UpdatePassedMap(const protocol::World2ClientUpdatePassedMapInfo& push);
    bool checkMapIsPass(int32_t map) const;

    // --- Opponents on the board ---------------------------------------------------------------------------
    const std::vector<protocol::Msg_MapNpcInfo>& getNpcInfoVec() const { return npcs; }
    void SetNpcInfoVec(std::vector<protocol::Msg_MapNpcInfo> list) { npcs = std::move(list); }
    void releaseNpcInfoVec() { npcs.clear(); }
    const protocol::Msg_MapNpcInfo* GetNpcInfo(uint8_t index) const;
    int getNpcNum() const { return static_cast<int>(npcs.size()); }
    int getNpcCardNum(uint8_t index) const;
    /// True when the opponent was found, so the open status panel redraws it.
    bool UpdateNpcInfo(const protocol::World2ClientNpcBaseProChange& push);

    // --- Ranking, PvP, gifts ------------------------------------------------------------------------------
    void OnGetRankingInfo(const protocol::World2ClientGetRankingInfoResult& reply) {
        rankingRows = reply.rows;
    }
    void OnGetPvpInfo(const protocol::World2ClientGetMyPvpInfoResult& reply) { pvpRows = reply.rivals; }
    const protocol::Msg_PlayerRenkingInfo* getPlayerRankingInfo(int index) const;
    const protocol::Msg_PlayerPvpInfo* getPlayerPvpInfo(int index) const;
    const std::vector<int32_t>& getPendingGifts() const { return pendingGifts; }
    /// A gift was published; one already pending is not added twice.
    void addPendingGift(int32_t gift);
    void GetGiftResult(int32_t gift);

    // --- The parts ----------------------------------------------------------------------------------------
    PlayerItem* getPlayerItemList() { return &itemList; }
    PlayerHero* getPlayerHeroList() { return &heroList; }
    int getPlayerItemNum(protocol::ItemPacketType bag) const { return itemList.getItemListNum(bag); }
    int getPlayerHeroNum() const { return heroList.getHeroListNum(); }
    void OnGetHeroListResult(const protocol::World2ClientGetHeroListResult& reply) {
        heroList.OnGetHeroList(reply);
    }
    void OnGetLaidoffHeroListResult(const protocol::World2ClientGetLaidoffHeroListResult& reply) {
        heroList.OnGetLaidoffHeroList(reply);
    }
    HeroChangeNotice OnUpdateHeroInfoResult(const protocol::World2ClientUpdateHeroInfoResult& push,
                                            bool boardBuilt) {
        return heroList.OnUpdateHeroInfoResult(push, boardBuilt);
    }
    HeroChangeNotice
    OnUpdateLaidoffHeroInfoResult(const protocol::World2ClientUpdateLaidoffHeroInfoResult& push,
                                  bool boardBuilt) {
        return heroList.OnUpdateLaidoffHeroInfoResult(push, boardBuilt);
    }
    void OnGetItemListResult(const protocol::World2ClientGetItemListResult& reply) {
        itemList.OnGetItemListResult(reply);
    }
    ItemChangeNotice OnUpdateItemInfoResult(const protocol::World2ClientUpdateItemInfoResult& push,
                                            bool boardShown) {
        return itemList.OnUpdateItemInfoResult(push, boardShown);
    }

    // --- Prices -------------------------------------------------------------------------------------------
    /// The gold a hospital restore costs.
    int GetMobilePointConsumeGold() const { return baseInfo.level * kRestoreGoldPerLevel; }
    /// The most hero points a player of that level can hold.
    static int getSoulMax(int level) { return level * kSoulPerLevel + kSoulBase; }

private:
    PlayerItem itemList;
    PlayerHero heroList;
    PlayerBaseInfo baseInfo;
    PlayerBaseInfoEx baseInfoEx;
    std::map<uint32_t, uint32_t> userInfo;
    std::map<uint8_t, protocol::Msg_PlayerQueueHeroInfo> queues;
    uint8_t selectedQueue = 0;
    std::map<uint8_t, protocol::Msg_PlayerTechnologInfo> technologies;
    std::map<int32_t, protocol::Msg_PassedMapInfo> passedMaps;
    std::vector<protocol::Msg_MapNpcInfo> npcs;
    std::vector<protocol::Msg_PlayerRenkingInfo> rankingRows;
    std::vector<protocol::Msg_PlayerPvpInfo> pvpRows;
    std::vector<int32_t> pendingGifts;
};
