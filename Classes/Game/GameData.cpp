/*
 * Stores game state that outlives a single page and fills it from server replies. Entering a map
 * runs as a chain: the map reply is stored and triggers the NPC list request, whose reply triggers
 * the map state request. Fight replies are copied into a stored report and sorted into drop
 * fields, while chat messages go into a bounded history and come back as coloured lines. `reset`
 * has to run before menu flags can be used, since it is what sizes them.
 */
#include "Game/GameData.h"

#include "Config/FightReportFile.h"
#include "Config/IniFile.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/Player/Player.h"
#include "Game/StoredPassword.h"
#include "Net/NetManager.h"
#include "Net/Protocol/Item.h"
#include "Net/Senders/MapState.h"
#include "Net/Senders/Send.h"
#include "Widget/UIManager.h"
#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Director.h"

#include <algorithm>

using namespace protocol;

namespace {

constexpr std::string_view kServerConfig = "client/config/IP.ini";
constexpr std::string_view kServerSection = "ServerInfo";
constexpr std::string_view kAccountKey = "myId";
constexpr std::string_view kPasswordKey = "myPassword";
constexpr std::string_view kServerKey = "myServer";

constexpr std::string_view kHelpFightFile1 = "client/csv/fightReport1.csv";
constexpr std::string_view kHelpFightFile2 = "client/csv/fightReport2.csv";
/// A tutorial fight always shows as side A's victory.
constexpr int16_t kTutorialVictory = 6;

/// The camp of the local player.
constexpr int32_t kLocalCamp = 1;

/// The fight drops the result page shows.
enum class DropKind : uint8_t { Value0 = 0, Item = 2, Hero = 3, Value4 = 4 };

struct ChatChannel {
    int32_t channel;
    std::string_view textKey;
    uint8_t red, green, blue;
};
// Channels 2 and 3 share one label and differ only in colour. A channel number without a row here,
// such as 4, gets no display line.
constexpr std::array kChatChannels{
    ChatChannel{1, "chartype1", 255, 127, 0},
    ChatChannel{2, "chartype2", 89, 118, 225},
    ChatChannel{3, "chartype2", 24, 188, 225},
    ChatChannel{8, "chartype3", 0, 0, 255},
};

std::string cut(std::string_view text, size_t limit) {
    return std::string(engine::cutToBytes(text, limit));
}

// Overwrites the camp's entry if there is one, so a list filled only through here holds each camp
// once: setting camp 2 to 50 and then to 80 leaves the single entry {2, 80}.
void setCampValue(std::vector<CampValue>& list, int32_t camp, int32_t value) {
    const auto found = std::ranges::find(list, camp, &CampValue::camp);
    if (found != list.end())
        found->value = value;
    else
        list.push_back({camp, value});
}

// An unrecorded camp reads as 0, so callers can't tell it from a camp whose recorded value is 0.
int32_t campValue(const std::vector<CampValue>& list, int32_t camp) {
    const auto found = std::ranges::find(list, camp, &CampValue::camp);
    return found == list.end() ? 0 : found->value;
}

/// One tutorial file into its slot: the last of its reports, as the local player's victory.
void readHelpFight(std::string_view path, Msg_FightReportInfo& slot) {
    // The player's id, figure, level and name are copied when the file is read, so the local
    // player's data must already be loaded; later changes to it don't reach the slot.
    const PlayerBaseInfo& local = Player::Instance()->getPlayerBaseInfo();
    // Each report is taken by value because its result and side A are rewritten before it is
    // stored. A file that yields no reports leaves the slot as it was.
    for (Msg_FightReportInfo report : loadFightReports(path)) {
        report.Result = kTutorialVictory;
        report.Stars = 0;
        report.APlayer.PlayerId = static_cast<int32_t>(local.playerId);
        report.APlayer.HeadId = local.figure;
        report.APlayer.Lv = local.level;
        report.APlayer.Name = local.name;
        slot.Set(report);
    }
}

} // namespace

void GameData::reset() {
    winSize = engine::Director::shared().designSize();
    sysBoxText = {};
    roleName.clear();
    savePassword = true;
    const engine::Settings& settings = engine::settings();
    serverId = settings.getInt(kServerKey, kNoServer);
    accountId = cut(settings.getString(kAccountKey), kAccountLimit);
    // The limit applies to the revealed password; cutting the stored form first would damage it
    // before it could be turned back.
    password = cut(revealPassword(settings.getString(kPasswordKey)), kAccountLimit);
    queueOpenFrom = kNotOpened;
    serverNum = 0;
    lastServerId = 0;
    selectServer = {};
    readServerConfig();
    tavernResult = {};
    mapScale = kBoardZoom;
    uiScale = 1.0f;
    menuSpacingScale = 1.0f;
    landingExp = 0;
    panelChange = {};
    pvpIndex = 0;
    buttonTipType = 0;
    moveBattlePending = false;
    battlePointId = kFirstBattlePoint;
    fightPlayOn = true;
    battlePointKnown = false;
    previousMapId = 0;
    useCardGuid = 0;
    // Gives every tag a closed flag without calling `menuStateChanged`, so the display isn't told.
    // Until this first runs the vector is empty, and `setMenuStateByTag` refuses all tags.
    menuStates.assign(kMenuTagCount, false);
    newMapPassed = false;
    helpRunning = false;
    npcGold = 0;
    npcCard = 0;
    npcGoldList.clear();
    npcCardList.clear();
    pendingCardBagItem = 0;
    landingGold = 0;
    heroPointGain = 0;
    goldEvent = {};
    pendingMapStateItem = 0;
    fightFlags = {};
    changeMapAsked = false;
    actorExp = 0;
    actorGold = 0;
    actorHeroPoint = 0;
    pendingActorItem = 0;
    lastRanking = {};
    renownChange = 0;
    strengthenGuid = 0;
    missionShow = {};
    fightSpeed = 1.0f;
    heroUpdateCode = 0;
    managedHeroId = 0;
    fortuneValue = 0;
}

void GameData::readServerConfig() {
    configServer = {};
    const CIniFile file(engine::fullPath(kServerConfig));
    file.GetString(kServerSection, "IP", "", configServer.ip.bytes);
    configServer.port = static_cast<uint16_t>(file.GetInteger(kServerSection, "port", 0));
}

void GameData::OnGetMapInfoResult(const World2ClientGetMapInfoResult& reply) {
    mapId = reply.mapId;
    // Must be stored before the NPC list is requested: the reply to that request reads
    // `mapInfo.mapId` to ask for the map states.
    mapInfo = reply;
    NetGetNpcList();
}

void GameData::OnGetNPCListResult(const World2ClientGetNpcListInfoResult& reply) {
    npcListInfo = reply;
    NetGetMapStateInfo(mapInfo.mapId);
}

void GameData::OnGetMapStateInfoResult(const World2ClientGetMapStateInfoResult& reply) {
    mapStateInfo = reply;
}

void GameData::setChangMapProperty() {
    pendingCardBagItem = 0;
    landingGold = 0;
    heroPointGain = 0;
    goldEvent = {};
    pendingMapStateItem = 0;
    fightFlags = {};
    changeMapAsked = false;
    newMapPassed = false;
    // Only the ranking is dropped; `challengesLeft` survives a map change and is cleared by
    // `reset` alone among the methods here.
    lastRanking.ranking = 0;
    renownChange = 0;
}

void GameData::ChangeMapResult() {
    setChangMapProperty();
    // Has to happen before the next map reply arrives, because `OnGetMapInfoResult` overwrites
    // `mapId` with the new map.
    previousMapId = mapId;
}

// `report` must not refer to `fightReport` itself, which is cleared before `report` is read.
void GameData::OnGetFightInfo(const Msg_FightReportInfo& report) {
    fightReport.Clear();
    fightReport.Set(report);
}

void GameData::getFightInfo(Msg_FightReportInfo& out) const {
    out.Clear();
    out.Set(fightReport);
}

void GameData::readNewPlayerHelpFight() {
    readHelpFight(kHelpFightFile1, helpFightReport1);
    readHelpFight(kHelpFightFile2, helpFightReport2);
}

void GameData::InitFightResult() {
    dropValue0 = 0;
    dropValue4 = 0;
    dropHeroId = 0;
    dropItemIds.clear();
}

// Only the item list starts afresh here. The single-value fields keep what they held when the
// reply has no drop of their kind, so `InitFightResult` is what empties them between fights.
// Repeated items are all kept, while a repeated single value keeps the last: drops (2, 501), (2,
// 501), (0, 30) give two items 501 and `dropValue0` 30.
void GameData::OnGetFightResult(const World2ClientAttackBattlePointResult& reply) {
    dropItemIds.clear();
    for (const Msg_FightDropInfo& drop : reply.drops) {
        switch (static_cast<DropKind>(drop.kind)) {
        case DropKind::Value0: dropValue0 = drop.value; break;
        case DropKind::Item: dropItemIds.push_back(drop.value); break;
        case DropKind::Hero: dropHeroId = drop.value; break;
        case DropKind::Value4: dropValue4 = drop.value; break;
        default: break;
        }
    }
}

void GameData::InitFightDeadNum() {
    deadCountA = 0;
    deadCountB = 0;
}

std::optional<CharInfoShow> GameData::OnGetCharInfo(const CharMsg& message) {
    // Stored before the channel is looked up, so a message of an unknown channel also enters the
    // history. The 21st message pushes out the oldest.
    chatList.push_back(message);
    while (chatList.size() > kChatHistory)
        chatList.pop_front();

    const auto channel = std::ranges::find(kChatChannels, message.channel, &ChatChannel::channel);
    if (channel == kChatChannels.end())
        return std::nullopt;
    CharInfoShow show;
    // The player's name and text are passed as arguments, never as the format, so a percent sign
    // in them isn't read as a directive. The message text comes last, so an overlong line loses
    // its end first.
    show.line = formatTextWithin(CharInfoShow::kLineLimit, "%s%s%s%s%s%s", uiText("charname1"),
                                 uiText(channel->textKey), uiText("charname2"), message.name.view(),
                                 uiText("charname3"), message.text.view());
    show.red = channel->red;
    show.green = channel->green;
    show.blue = channel->blue;
    return show;
}

int GameData::sendUseCardMsg(int32_t target, int32_t extra) {
    // The player waits for the card's answer, and rolls nothing meanwhile, whoever played it.
    openWaitingBlanket();
    UIManager::Instance()->setSysUILayerEnable(false);
    // The card is taken from `useCardGuid`, which must be set before the call; after `reset` it is
    // 0.
    const Client2WorldUseItem request{
        .guid = useCardGuid,
        .bag = static_cast<uint8_t>(ItemPacketType::Cards),
        .argument = target,
        .secondArgument = extra,
    };
    return NetManager::instance().SendMsg(request);
}

bool GameData::getMenuStateByTag(eMenuTag tag) const {
    // A negative tag turns into a huge unsigned index, so the single size comparison rejects it
    // along with tags that are too large.
    const auto index = static_cast<size_t>(tag);
    return index < menuStates.size() && menuStates[index];
}

bool GameData::setMenuStateByTag(eMenuTag tag, bool open) {
    const auto index = static_cast<size_t>(tag);
    if (index >= menuStates.size())
        return false;
    menuStates[index] = open;
    // Runs after the flag is stored, so a callback that reads the flag sees the new value. It also
    // runs when the flag already had that value. The test matters because calling an empty
    // `std::function` throws.
    if (menuStateChanged)
        menuStateChanged(tag, open);
    return true;
}

// The local player's camp, 1, is kept in `npcGold`; other camps go to the list, which is the one
// `GetPlayerNpcGold` searches.
void GameData::SetPlayerNpcGold(int32_t camp, int32_t value) {
    if (camp == kLocalCamp)
        npcGold = value;
    else
        setCampValue(npcGoldList, camp, value);
}

void GameData::SetPlayerNpcCard(int32_t camp, int32_t value) {
    if (camp == kLocalCamp)
        npcCard = value;
    else
        setCampValue(npcCardList, camp, value);
}

int32_t GameData::GetPlayerNpcGold(int32_t camp) const {
    return campValue(npcGoldList, camp);
}

int32_t GameData::GetPlayerNpcCard(int32_t camp) const {
    return campValue(npcCardList, camp);
}
