#pragma once

#include "Config/Singleton.h"
#include "Net/Protocol/Battle.h"
#include "Net/Protocol/Chat.h"
#include "Net/Protocol/FightReport.h"
#include "Net/Protocol/Land.h"
#include "Net/Protocol/Login.h"
#include "Net/Protocol/MapState.h"
#include "engine/base/Geometry.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The menu entries whose open flags the heads-up display shows: 0-7 buttons of the main menu, 8 and 9 of
/// the card bar.
enum class eMenuTag : int32_t {
    Player = 0,
    Formation = 1,
    Strengthen = 2,
    ArtOfWar = 3,
    BattlePoints = 4,
    Pvp = 5,
    Bag = 6,
    Missions = 7,
    Levy = 8,
    Cards = 9,
    Unused = 10,
};
inline constexpr size_t kMenuTagCount = 11;
/// The first tag that belongs to the card bar rather than the main menu.
inline constexpr eMenuTag kFirstCardBarTag = eMenuTag::Levy;

/// A chat line ready for display, with its colour.
struct CharInfoShow {
    static constexpr size_t kLineLimit = 126;

    std::string line; // at most kLineLimit bytes, cut between characters
    uint8_t red = 0, green = 0, blue = 0;

    bool operator==(const CharInfoShow&) const = default;
};

/// The two texts and two numbers of the next system box.
struct SysBoxText {
    static constexpr size_t kTextLimit = 255;

    std::string first, second;
    int32_t firstNumber = 0, secondNumber = 0;
};

/// A value recorded for one opponent's camp.
struct CampValue {
    int32_t camp = 0;
    int32_t value = 0;

    bool operator==(const CampValue&) const = default;
};

/// A gold change that the landing on a monster team announces, with the change source that made it.
struct GoldEvent {
    int32_t kind = 0;
    int32_t amount = 0;

    bool operator==(const GoldEvent&) const = default;
};

struct FightFlags {
    bool fromBoard = false;      // the battle list was opened from the board
    bool endMoveOnClose = false; // end the move when the fight page closes
};

struct LastRanking {
    int32_t ranking = 0;
    int32_t challengesLeft = 0;
};

/// Which renown colour a gain is of.
enum class RenownColour : int32_t { Blue = 0, Purple = 1, Gold = 2 };

struct RenownGain {
    RenownColour colour{};
    int32_t change = 0;

    bool operator==(const RenownGain&) const = default;
};

/// The game-data store: what is neither the player's own state nor one page's: the copies of the map-entry
/// replies, the screen and its scales, the account and servers, the values one page leaves for another,
/// the fight report and results, the chat history, the menu flags, the opponents' camp values and the
/// gains the board announces later.
class GameData : public ServerCommon::Singleton<GameData> {
public:
    static constexpr size_t kAccountLimit = 20; // what the account login sends
    static constexpr size_t kRoleNameLimit = 19;
    static constexpr size_t kMsgBoxTextLimit = 1023;
    static constexpr size_t kChatHistory = 20;
    static constexpr int32_t kFirstBattlePoint = 1001;
    static constexpr float kBoardZoom = 0.7f;
    static constexpr int32_t kNotOpened = -1;
    static constexpr int32_t kNoServer = -1;

    /// Mission slots with a reader of their own; the others are announced by the board's talk.
    static constexpr size_t kMissionShowSlots = 12;
    static constexpr size_t kBossTalkMissionSlot = 0;
    static constexpr size_t kEventMissionSlot = 9;
    static constexpr size_t kStrikeMissionSlot = 10;
    static constexpr size_t kMoveMissionSlot = 11;

    GameData() = default;

    /// Back to the values of a fresh login: account and server from the settings, the login server from
    /// IP.ini, every pending value cleared. The chat history, the fight reports and the map copies stay.
    void reset();

    // --- Map entry: map request, then the NPC list, then the map states ---------------------------------
    /// Keeps the map and asks for its NPC list.
    void OnGetMapInfoResult(const protocol::World2ClientGetMapInfoResult& reply);
    /// Keeps the lists and asks for the map states.
    void OnGetNPCListResult(const protocol::World2ClientGetNpcListInfoResult& reply);
    /// Keeps the map states. The loading scene comes next, then the battle-point request.
    void OnGetMapStateInfoResult(const protocol::World2ClientGetMapStateInfoResult& reply);
    /// A map change was confirmed: the pending values of the old map are dropped and its id kept as the
    /// previous map. The map request comes next.
    void ChangeMapResult();

    // --- Fights -------------------------------------------------------------------------------------------
    void OnGetFightInfo(const protocol::Msg_FightReportInfo& report);
    void getFightInfo(protocol::Msg_FightReportInfo& out) const;
    /// Reads the two tutorial fights; player A is always the local player, and always wins.
    void readNewPlayerHelpFight();
    void InitFightResult();
    void OnGetFightResult(const protocol::World2ClientAttackBattlePointResult& reply);
    void InitFightDeadNum();

    // --- Chat, cards, menus, camps ------------------------------------------------------------------------
    /// Keeps the message in the history and builds its display line; none for an unknown channel.
    std::optional<CharInfoShow> OnGetCharInfo(const protocol::CharMsg& message);
    /// Sends the use of the card `useCardGuid` with its target and extra value, behind the waiting blanket
    /// and with the heads-up display off; the sender's result.
    int sendUseCardMsg(int32_t target, int32_t extra);
    bool getMenuStateByTag(eMenuTag tag) const;
    /// False, changing nothing, for a tag beyond the flags. The heads-up display hears of every change.
    bool setMenuStateByTag(eMenuTag tag, bool open);
    /// What the heads-up display does when a menu flag changes; set by the display.
    std::function<void(eMenuTag tag, bool open)> menuStateChanged;
    void SetPlayerNpcGold(int32_t camp, int32_t value);
    void SetPlayerNpcCard(int32_t camp, int32_t value);
    int32_t GetPlayerNpcGold(int32_t camp) const;
    int32_t GetPlayerNpcCard(int32_t camp) const;

    int32_t& eventMissionDone() { return missionShow[kEventMissionSlot]; }
    int32_t& strikeMissionDone() { return missionShow[kStrikeMissionSlot]; }
    int32_t& moveMissionDone() { return missionShow[kMoveMissionSlot]; }

    // --- The fields; the board, the pages and the network read and write them directly ----------------
    protocol::World2ClientGetMapInfoResult mapInfo;
    protocol::World2ClientGetNpcListInfoResult npcListInfo;
    protocol::World2ClientGetMapStateInfoResult mapStateInfo;
    engine::Size winSize; // the design screen
    SysBoxText sysBoxText;
    std::string roleName; // at most kRoleNameLimit bytes
    bool savePassword = false;
    int32_t serverId = 0;
    std::string accountId; // at most kAccountLimit bytes
    std::string password;  // at most kAccountLimit bytes; saved only in protected form
    int32_t queueOpenFrom = 0;
    int16_t serverNum = 0;
    int16_t lastServerId = 0;
    std::vector<protocol::Msg_ServerListInfo> serverList;
    protocol::ServerIp selectServer;
    protocol::ServerIp configServer;
    std::array<int32_t, 3> tavernResult{};
    float mapScale = 0;
    float uiScale = 0;
    float menuSpacingScale = 0;
    int32_t landingExp = 0;
    /// Changes the status panel animates: move points, gold, money, experience.
    std::array<int32_t, 4> panelChange{};
    int32_t msgBoxType = 0;
    std::string msgBoxText; // at most kMsgBoxTextLimit bytes
    int32_t pvpIndex = 0;
    int32_t buttonTipType = 0;
    int32_t equipSlot = 0;
    int32_t heroPageId = 0;
    int32_t sellItem = 0;
    int32_t sellIndex = 0;
    bool moveBattlePending = false;
    int32_t battlePointId = 0;
    protocol::Msg_FightReportInfo fightReport;
    int32_t dropValue0 = 0;
    int32_t dropValue4 = 0;
    std::vector<int32_t> dropItemIds;
    int32_t dropHeroId = 0;
    int32_t deadCountA = 0;
    int32_t deadCountB = 0;
    protocol::Msg_FightReportInfo helpFightReport1;
    protocol::Msg_FightReportInfo helpFightReport2;
    bool fightPlayOn = false;
    bool battlePointKnown = false;
    std::deque<protocol::CharMsg> chatList;
    int32_t mapId = 0;
    int32_t previousMapId = 0;
    int64_t useCardGuid = 0;
    int32_t mapStateTile = 0;
    std::vector<bool> menuStates;
    bool newMapPassed = false;
    bool helpRunning = false;
    int32_t npcGold = 0;
    int32_t npcCard = 0;
    std::vector<CampValue> npcGoldList;
    std::vector<CampValue> npcCardList;
    int32_t pendingCardBagItem = 0;
    int32_t landingGold = 0;
    int32_t heroPointGain = 0;
    GoldEvent goldEvent;
    int32_t pendingMapStateItem = 0;
    FightFlags fightFlags;
    bool changeMapAsked = false;
    int32_t actorExp = 0;
    int32_t actorGold = 0;
    int32_t actorHeroPoint = 0;
    int32_t pendingActorItem = 0;
    LastRanking lastRanking;
    int32_t renownChange = 0;
    bool helpFightNames = false;
    int64_t strengthenGuid = 0;
    int32_t expCacheHeroId = 0;
    std::array<int32_t, kMissionShowSlots> missionShow{};
    float fightSpeed = 0;
    int32_t heroUpdateCode = 0;
    bool queueTipFlag = true;
    int32_t lastHeroId = 0;
    std::vector<RenownGain> renownGains;
    int32_t cardTextId = 0;
    int32_t managedHeroId = 0;
    int32_t vipShopIndex = 0;
    int32_t fortuneValue = 0;

private:
    void setChangMapProperty();
    void readServerConfig();
};

/// The indexes of the status panel's pending changes.
enum class PanelSlot : size_t { MovePoints = 0, Gold = 1, Money = 2, Exp = 3 };
inline int32_t& panelChange(GameData& data, PanelSlot slot) {
    return data.panelChange[static_cast<size_t>(slot)];
}
