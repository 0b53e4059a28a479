// A new player finishes the campaign without test controls and without paying: a scripted client sends
// what the tutorial's chapters send, then plays the maps through as a patient player would, rolling,
// landing, fighting the battle points and looking after its heroes, while the clock runs on. No map
// holds it up for long: each is passed in a bounded number of rounds.

#include "practice/PracticeFixture.h"
#include "support/OwnAddress.h"

#include "practice/Board.h"

#include "Config/BattleInfoManager.h"
#include "Config/HeroInfoManager.h"
#include "Config/ItemInfoManager.h"
#include "Config/MapInfoManager.h"
#include "Config/QueueInfoManager.h"
#include "Config/RefreshInfoManager.h"
#include "Game/Rules/ItemFigures.h"

#include <algorithm>
#include <map>

using namespace protocol;

namespace {

// The closing loop of the test runs until this id turns up in the passed list, and the board entry
// that follows every other map is skipped after it.
constexpr int kLastMap = 10;
/// The server runs in this process and answers within its poll: a few quiet polls are enough.
constexpr int kQuickQuiet = 3;
// The step by which the test moves the clock, 1,800,000 ms: once after each round played and once
// after each roll refused.
constexpr uint32_t kHalfHourMs = 30 * 60 * 1000;
// A ceiling on the rounds of the whole campaign, since the count is not reset between maps; the
// limit for a single map is checked apart from it.
constexpr int kMostRounds = 12000;
/// The campaign rises with the army: a patient player passes each map within this many rounds.
constexpr int kMostRoundsPerMap = 250;
// The blacksmith's purchases must leave more than twice this sum: a piece priced 500 is bought
// only with more than 500 + 1600 = 2100 gold in hand.
constexpr int32_t kGoldKept = 800;
// Both ways into a fight, landing on a city and the look round between rounds, are held back below
// this many move points.
constexpr uint32_t kMovePointsToFight = 20;
constexpr std::size_t kMostInService = 5;
constexpr int32_t kFirstTemporaryCard = 21024;
constexpr uint8_t kLoadedFace = 3;
// Worn pieces at this level or above get no further strengthening.
constexpr int kStrengthenedEnough = 8;
constexpr int32_t kGoldForLand = 6000;
constexpr int32_t kGoldForStrengthening = 8000;

} // namespace

// Plays through the protocol as a client does: it holds a snapshot of the player, decides from
// that snapshot, and sends requests whose refusals mostly pass unread. The snapshot changes in
// refresh() alone, apart from a few local corrections, so a decision taken after several requests
// still rests on the last figures fetched. Each map alternates lookAfter(), which prepares and
// fights, with playRound(), which rolls and lands.
class Campaign : public PracticeFixture {
protected:
    // What the scripted client knows of itself, fetched as the client fetches it.
    PlayerBaseInfo base;
    // Flat values whose places come from userInfoAt(); read them through value(), which checks the
    // length first.
    std::vector<uint32_t> info;
    std::vector<Msg_PlayerHeroInfo> heroes;
    std::vector<Msg_PlayerLaidoffHeroInfo> reserve;
    std::vector<Msg_PlayerItemInfo> equipment, items, cards;
    std::vector<Msg_PlayerQueueHeroInfo> queues;
    std::vector<Msg_PlayerBattle> battles;
    // Ids of the maps passed, rebuilt by each refresh; the closing loop of the test looks for the
    // last map here.
    std::vector<int> passed;
    int mapId = 0;
    // Counts rolls the server accepted, over the whole campaign; a refused roll moves the clock
    // but not this count.
    int rounds = 0;
    // Set when a fight in lookAfter() neither passed the map nor added a won point. It sends the
    // next fight back to the map's first point, which clears it again.
    bool lostLast = false;
    std::unique_ptr<PracticeClient> game;

    /// A reply, whatever pushes came ahead of it: time renews values before any request.
    template <Message Reply, Message Request>
    Reply get(const Request& request) {
        // If no reply of the wanted type came, a default one is returned, so refresh() ends up
        // with empty lists and not with a dereferenced empty optional.
        const auto reply = game->exchange<Reply>(request).template first<Reply>();
        return reply ? *reply : Reply{};
    }

    uint32_t value(UserInfoType key) const {
        // A key beyond the end of the list reads as 0, which is also what every key gives before
        // the first refresh.
        const std::size_t at = userInfoAt(key);
        return at < info.size() ? info[at] : 0;
    }

    // Replaces the whole snapshot. Every vector is assigned anew, so iterators, references and
    // pointers into heroes, equipment, queues and the rest are dead after this call; loops over
    // them must not call it and then go on.
    void refresh() {
        // Takes in the pushes still waiting, so that the exchanges below start from a quiet line.
        game->drain(kQuickQuiet, std::chrono::milliseconds(0));
        base = get<World2ClientGetPlayerInfoResult>(Client3WorldGetPlayerInfo{}).base;
        heroes = get<World2ClientGetHeroListResult>(Client2WorldGetHeroList{}).heroes;
        reserve = get<World2ClientGetLaidoffHeroListResult>(Client2WorldGetLaidoffHeroList{}).heroes;
        // The number in the request picks the list: 1 for equipment, 2 for cards, 0 for the other
        // items.
        equipment = get<World2ClientGetItemListResult>(Client2WorldGetItemList{1}).items;
        cards = get<World2ClientGetItemListResult>(Client2WorldGetItemList{2}).items;
        items = get<World2ClientGetItemListResult>(Client2WorldGetItemList{0}).items;
        info = get<World2ClientGetUserInfoResult>(Client2WorldGetUserInfo{}).values;
        queues = get<World2ClientGetQueueInfoResult>(Client2WorldGetQueueInfo{}).queues;
        battles = get<World2ClientGetBattleInfoResult>(Client2WorldGetBattleInfo{}).points;
        passed.clear();
        const auto maps = get<World2ClientGetPassedMapInfoResult>(Client2WorldGetPassedMapInfo{}).maps;
        for (const auto& map : maps)
            passed.push_back(map.mapId);
    }

    /// The board's entry, as the client makes it after every change of map.
    void enterBoard() {
        game->drain(kQuickQuiet, std::chrono::milliseconds(0));
        // The one place where mapId changes. Between passing a map and this call it still names
        // the old map, which playMap() relies on to tell that the map has changed.
        mapId = get<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{}).mapId;
        get<World2ClientGetNpcListInfoResult>(Client2WorldGetNpcListInfo{});
        get<World2ClientGetMapStateInfoResult>(Client2WorldGetMapStateInfo{static_cast<int16_t>(mapId)});
        get<World2ClientGetBattleInfoResult>(Client2WorldGetBattleInfo{});
        get<World2ClientGetObjectStateInfoResult>(Client2WorldGetObjectStateInfo{1});
        // The entry waits for the answer to this, unlike a normal round, which sends the same
        // message and drains whatever follows.
        get<World2ClientEndCurrentActResult>(Client2WorldEndCurrentAct{});
        game->send(Client2WorldGetAnnounce{});
        refresh();
    }

    bool won(int point) const {
        // The server's list holds the points already won, so being in it is the whole test; there
        // is no flag to read.
        return std::ranges::any_of(battles,
                                   [point](const auto& battle) { return battle.battlePointId == point; });
    }

    /// An attack; true when it passed the map.
    bool attack(int point) {
        // The passing of a map is recognised by its push among the messages of this exchange. What
        // the drain below takes in is not examined, and battles stays as it was until the next
        // refresh.
        const Received fought = game->exchange<World2ClientAttackBattlePointResult>(
            Client2WorldAttackBattlePoint{0, static_cast<int16_t>(point)});
        game->drain(kQuickQuiet, std::chrono::milliseconds(0));
        return fought.has<World2ClientUpdatePassedMapInfo>();
    }

    // Answers the square the pawn stopped on. mapPassed is written in the city case alone, so on
    // other squares the caller's value stands.
    void landOn(const practice::Board& board, int tile, bool& mapPassed) {
        const practice::BoardSquare& square = board.square(tile);
        switch (square.kind) {
        case practice::MapBlockType::Land:
            // The gold is the figure from before the roll. Buying, building and raising are sent
            // one after another without reading the answers, so whichever does not apply to this
            // lot is simply passed over.
            if (base.gold > kGoldForLand) {
                game->exchange<World2ClientBuyLandResult>(Client2WorldBuyLand{});
                game->exchange<World2ClientBuildCreateResult>(Client2WorldBuildCreate{1});
                game->exchange<World2ClientBuildUpResult>(Client2WorldBuildUp{});
            }
            break;
        case practice::MapBlockType::City:
            // battles and the move points both date from the last refresh in lookAfter(), before
            // this round's roll.
            if (!won(square.battlePoint) && value(UserInfoType::MovePoints) >= kMovePointsToFight)
                mapPassed = attack(square.battlePoint);
            break;
        case practice::MapBlockType::Tavern: {
            const auto offer =
                game->exchange<World2ClientGetRefreshHeroResult>(Client2WorldGetRefreshHeroInfo{0});
            if (!offer.has<World2ClientGetRefreshHeroResult>())
                break;
            // The number of free draws comes from the snapshot, which the loop does not touch, so
            // the limit does not shrink while draws are used up: with 3 free draws there are 3
            // plays.
            for (uint32_t play = 0; play < value(UserInfoType::TavernFreeDraws); ++play)
                game->exchange<World2ClientGuessToHeroResult>(Client2WorldGuessToHero{0, 0});
            const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(mapId);
            // Tries to enlist every hero listed in the map's stock row. Entries of 0 or less are
            // blanks, and a map without a row skips the loop.
            if (const RefreshInfo* stock =
                    map ? RefreshInfoManager::Instance()->FindRefreshInfo(map->refreshId) : nullptr)
                for (int32_t hero : stock->heroes)
                    if (hero > 0)
                        game->exchange<World2ClientEnlistHeroResult>(Client2WorldEnlistHero{hero});
            break;
        }
        case practice::MapBlockType::Blacksmith: {
            const auto stock =
                game->exchange<World2ClientGetRefreshItemResult>(Client2WorldGetRefreshItemInfo{});
            const auto offers = stock.first<World2ClientGetRefreshItemResult>();
            if (!offers || offers->result != ResultCode::Success)
                break;
            for (int32_t offer : offers->offers) {
                const BaseItemInfo* item =
                    offer > 0 ? ItemInfoManager::Instance()->FindItemInfo(offer) : nullptr;
                // The gold is lowered locally after each purchase, so the next offer is weighed
                // against what is left. With 5000 gold and two pieces at 2000, the first passes
                // the 3600 mark, and the second fails it with 3000 left.
                if (item && base.gold > item->price + kGoldKept * 2 && better(offer)) {
                    game->exchange<World2ClientBuyItemResult>(Client2WorldBuyItem{1, offer});
                    base.gold -= item->price;
                }
            }
            break;
        }
        case practice::MapBlockType::Hospital:
            // Health is as of the last refresh; heroes at full health are not sent for a cure.
            for (const auto& hero : heroes)
                if (hero.health < Msg_PlayerHeroInfo::kFullHealth)
                    game->exchange<World2ClientCureHeroResult>(Client2WorldCureHero{0, hero.heroId});
            break;
        case practice::MapBlockType::DrillGround:
            game->exchange<World2ClientDratResult>(Client2WorldDrat{0});
            break;
        default: break;
        }
    }

    /// Whether a piece would be worn by someone who has nothing as good in its slot.
    bool better(int32_t baseId) const {
        // Items that fit no slot, or have no row in the configuration, are never worth buying for
        // wear.
        const auto slot = slotOfItem(baseId);
        const BaseItemInfo* item = ItemInfoManager::Instance()->FindItemInfo(baseId);
        if (!slot || !item)
            return false;
        for (const auto& hero : heroes) {
            const int64_t worn = hero.equipment[static_cast<std::size_t>(*slot)];
            // An empty slot, or a guid not found in the equipment, gives no worn item and counts
            // as a slot to fill.
            const auto piece = std::ranges::find(equipment, worn, &Msg_PlayerItemInfo::guid);
            const BaseItemInfo* wornItem =
                piece == equipment.end() ? nullptr : ItemInfoManager::Instance()->FindItemInfo(piece->baseId);
            // Strictly lower quality is needed: a piece of quality 3 is wanted by a hero wearing
            // quality 2, but not by one wearing another 3.
            if (!wornItem || wornItem->quality < item->quality)
                return true;
        }
        return false;
    }

    /// One round: the roll, the landing and the rest of the round. False when no roll could be made.
    bool playRound(bool& mapPassed) {
        const practice::Board* board = server->board(mapId);
        const Received move = game->exchange<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{});
        const auto reply = move.first<World2ClientPlayerMoveResult>();
        // A refused or missing roll leaves the round uncounted and the clock where it was. The
        // callers then move the clock themselves, or the next try would meet the same moment.
        if (!reply || reply->result != ResultCode::Success)
            return false;
        ++rounds;
        landOn(*board, reply->endSquare, mapPassed);
        // Ends the player's act without waiting for one particular answer; the drain takes
        // whatever the rest of the round sends.
        game->send(Client2WorldEndCurrentAct{});
        game->drain(kQuickQuiet, std::chrono::milliseconds(0));
        clockMs += kHalfHourMs;
        return true;
    }

    /// What a patient player does between rounds: heroes into service, trained, equipped; the best
    /// formation learnt and filled; levies; and the map's battle points when the heroes are fresh.
    void lookAfter(bool& mapPassed) {
        refresh();
        // Until stage 8 heroes numbered 7 or lower stay in reserve. The test depends on it: at map
        // 9 it expects to find hero 2 there and calls it into service itself.
        const bool tutorial = value(UserInfoType::TutorialStage) < 8;
        for (const auto& hero : reserve)
            if (heroes.size() < kMostInService && (!tutorial || hero.heroId > 7)) {
                game->exchange<World2ClientWordHeroResult>(Client2WorldWordHero{hero.heroId});
                // A local entry with nothing worn, so that the size check counts this hero at once
                // and the training loop below includes it. The next refresh replaces it with the
                // server's own record.
                heroes.push_back({hero.heroId, hero.level, 0, hero.health, 0, {}});
            }
        for (const auto& hero : heroes)
            if (hero.level < base.level)
                game->exchange<World2ClientExpCacheHeroResult>(Client2WorldExpCacheHero{0, hero.heroId});
        // Asked for in this order on every visit, with the answers unread; one that cannot be
        // learnt now is asked for again next time.
        for (const uint16_t technology : {uint16_t{5}, uint16_t{2}, uint16_t{7}})
            game->exchange<World2ClientLearnTechnologyResult>(Client2WorldLearnTechnology{technology});
        if (value(UserInfoType::LeviesLeft) > 0)
            game->exchange<World2ClientCollectResult>(Client2WorldCollect{0});
        // Equipping and the choice of formation need the server's records of the heroes just
        // called and of whatever was just learnt.
        refresh();
        equipHeroes();
        fillFormation();
        refresh();
        if (value(UserInfoType::MovePoints) < kMovePointsToFight || base.troops <= 0)
            return;
        // One wounded hero in service is enough to put the fight off; rounds go on meanwhile.
        if (std::ranges::any_of(
                heroes, [](const auto& hero) { return hero.health < Msg_PlayerHeroInfo::kFullHealth; }))
            return;
        const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(mapId);
        const BattleInfo* battle =
            map ? BattleInfoManager::Instance()->FindBattleInfo(map->battleId) : nullptr;
        if (!battle)
            return;
        // The next point not won yet; after a defeat there, a point won already, for the souls and the
        // experience it brings.
        for (int32_t point : battle->pointIds)
            if (!won(point)) {
                // The predicate is true for every entry, so this is simply the number of points
                // won before the fight.
                const auto before = std::ranges::count_if(battles, [](const auto&) { return true; });
                // The loop stops at the first point not won, so if that is not the front one, the
                // front one is won already and can be fought again. Clearing the flag makes the
                // next visit try the new point once more.
                if (lostLast && point != battle->pointIds.front()) {
                    lostLast = false;
                    attack(battle->pointIds.front());
                    return;
                }
                mapPassed = attack(point);
                // Must come before the count below, which would otherwise compare the old list
                // with itself and call every fight a defeat.
                refresh();
                // Three points won before and three after is a defeat; four after is a win.
                // Passing the map is never taken for a defeat, whatever the list then holds.
                lostLast =
                    !mapPassed && std::ranges::count_if(battles, [](const auto&) { return true; }) == before;
                return; // one fight, then the heroes rest a while
            }
    }

    // Puts on one piece at a time and starts over, because the refresh after each change replaces
    // the two vectors being walked. It settles when no unworn piece fills an empty slot or betters
    // a worn one.
    void equipHeroes() {
        for (const auto& piece : equipment) {
            if (piece.heroId > 0)
                continue;
            const auto slot = slotOfItem(piece.baseId);
            if (!slot)
                continue;
            const BaseItemInfo* row = ItemInfoManager::Instance()->FindItemInfo(piece.baseId);
            // The first hero in list order who gains from the piece gets it. The comparison is
            // strict so that two pieces of equal quality do not keep changing places.
            for (const auto& hero : heroes)
                if (const int64_t worn = hero.equipment[static_cast<std::size_t>(*slot)];
                    worn <= 0 || (row && quality(worn) < row->quality)) {
                    game->exchange<World2ClientEquipItemResult>(
                        Client2WorldEquipItem{hero.heroId, piece.guid, static_cast<uint8_t>(*slot)});
                    refresh();
                    return equipHeroes();
                }
        }
        // Reached by the innermost call alone, since every other call returns from inside the loop
        // above. Strengthening therefore runs once per visit, with all pieces weighed against the
        // same gold figure.
        for (const auto& piece : equipment)
            if (piece.heroId > 0 && piece.level < kStrengthenedEnough && base.gold > kGoldForStrengthening)
                game->exchange<World2ClientConsoItemResult>(Client2WorldConsoItem{0, piece.guid});
    }

    // Gives 0 for a piece not held or without a row, so any piece of positive quality replaces it.
    int quality(int64_t guid) const {
        const auto piece = std::ranges::find(equipment, guid, &Msg_PlayerItemInfo::guid);
        const BaseItemInfo* row =
            piece == equipment.end() ? nullptr : ItemInfoManager::Instance()->FindItemInfo(piece->baseId);
        return row ? row->quality : 0;
    }

    void fillFormation() {
        // The formation that fields the most heroes now.
        const Msg_PlayerQueueHeroInfo* best = nullptr;
        // Starting at 0 rules out formations with no open place, and the strict comparison below
        // keeps the first of equals.
        int bestOpen = 0;
        for (const auto& queue : queues) {
            const QueueInfo* row = QueueInfoManager::Instance()->FindQueueInfo(queue.queueId);
            if (!row)
                continue;
            const int marked =
                static_cast<int>(std::ranges::count_if(row->slots, [](int32_t slot) { return slot > 0; }));
            // A place counts if the formation marks it and the level opens it: 5 marked places at
            // a level that opens 3 give 3.
            const int open = std::min(marked, QueueInfoManager::getQueueOpenNum(queue.level));
            if (open > bestOpen) {
                best = &queue;
                bestOpen = open;
            }
        }
        if (!best)
            return;
        // Sorts a copy, as the order of heroes is used elsewhere, for instance when the test lays
        // off the last one.
        std::vector<Msg_PlayerHeroInfo> strongest = heroes;
        std::ranges::sort(strongest, [](const auto& a, const auto& b) { return a.level > b.level; });
        // The places start at zero, and those beyond the open ones or beyond the heroes at hand
        // stay so. best points into queues, so no refresh may come between the choice and this
        // line.
        Client2WorldSaveQueueInfo save{best->queueId, {best->queueId, best->level, {}}};
        for (int position = 0; position < bestOpen && position < static_cast<int>(strongest.size());
             ++position)
            save.queue.heroIds[static_cast<std::size_t>(position)] =
                strongest[static_cast<std::size_t>(position)].heroId;
        game->exchange<World2ClientSaveQueueInfoResult>(save);
    }

    /// Plays the current map until it is passed.
    void playMap() {
        const int map = mapId;
        const int roundsBefore = rounds;
        bool mapPassed = false;
        // Looking after the heroes comes first and may itself pass the map, in which case no roll
        // follows.
        while (!mapPassed && rounds < kMostRounds) {
            lookAfter(mapPassed);
            if (mapPassed)
                break;
            if (!playRound(mapPassed))
                clockMs += kHalfHourMs; // out of move points: time brings them back
        }
        // A fatal assertion leaves only this method, not the test, so callers that loop over maps
        // check HasFatalFailure() as well.
        ASSERT_TRUE(mapPassed) << "map " << map << " not passed after " << rounds << " rounds, at level "
                               << base.level;
        EXPECT_LE(rounds - roundsBefore, kMostRoundsPerMap) << "map " << map << " at level " << base.level;
        // The server's map is read anew here; the check after it proves that passing the map moved
        // the player on.
        enterBoard();
        EXPECT_NE(mapId, map);
    }

    // Reports one tutorial chapter and waits for no answer. Each call moves the stage on by one,
    // which the test confirms after a refresh: 3 after three calls, 7 after four more, 8 after the
    // last.
    void chapter() { game->send(Client2WorldGetNewPlayHelpNumPush{}); }
};

TEST_F(Campaign, ANewPlayerFinishesTheCampaignWithoutControlsOrPaying) {
    start(ownAddress());
    game = enterGame("yan", "dawn");
    ASSERT_EQ(get<World2ClientChangeNameResult>(Client2WorldChangeName{1, "Yan"}).result,
              ResultCode::Success);
    enterBoard();
    ASSERT_EQ(mapId, 2);

    // The first chapter: the hall's first art, the formation with hero 7, a levy, then map 3.
    game->exchange<World2ClientLearnTechnologyResult>(Client2WorldLearnTechnology{1});
    ASSERT_EQ(
        game->exchange<World2ClientSaveQueueInfoResult>(Client2WorldSaveQueueInfo{1, {1, 1, {7, 0, 0, 0, 0}}})
            .first<World2ClientSaveQueueInfoResult>()
            ->result,
        ResultCode::Success);
    ASSERT_EQ(game->exchange<World2ClientCollectResult>(Client2WorldCollect{0})
                  .first<World2ClientCollectResult>()
                  ->result,
              ResultCode::Success);
    chapter();
    ASSERT_EQ(game->exchange<World2ClientChangeMapResult>(Client2WorldChangeMap{3})
                  .first<World2ClientChangeMapResult>()
                  ->result,
              ResultCode::Success);
    enterBoard();
    ASSERT_EQ(mapId, 3);

    // The second chapter shows the quests; the third plays the loaded die with face 3 and rolls.
    chapter();
    chapter();
    // Points into cards, so the card must be played before the next refresh.
    const auto card = std::ranges::find(cards, kFirstTemporaryCard, &Msg_PlayerItemInfo::baseId);
    ASSERT_NE(card, cards.end());
    const Received used =
        game->exchange<World2ClientUseItemResult>(Client2WorldUseItem{card->guid, 2, kLoadedFace, 0});
    ASSERT_EQ(used.first<World2ClientUseItemResult>()->result, ResultCode::Success);
    game->drain(kQuickQuiet, std::chrono::milliseconds(0));
    const auto roll = game->exchange<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{})
                          .first<World2ClientPlayerMoveResult>();
    // The card fixes the very next roll; rolling anything else would mean the card had no effect.
    EXPECT_EQ(roll->dice, kLoadedFace);
    game->send(Client2WorldEndCurrentAct{});
    refresh();
    EXPECT_EQ(value(UserInfoType::TutorialStage), 3u);

    playMap(); // the marsh
    ASSERT_EQ(mapId, 4);

    // The fourth to seventh chapters: the first mission's prize, the weapon and armour on, a strengthening.
    EXPECT_EQ(game->exchange<World2ClientMissionPrize>(Client2WorldGetMissionPrize{1})
                  .first<World2ClientMissionPrize>()
                  ->result,
              static_cast<int32_t>(ResultCode::Success));
    chapter();
    refresh();
    // The guid of the first piece for that slot that nobody wears, or 0 if there is none.
    const auto unworn = [&](int slot) {
        const auto piece = std::ranges::find_if(equipment, [slot](const auto& item) {
            return item.heroId <= 0 && slotOfItem(item.baseId) == static_cast<HeroEquipType>(slot);
        });
        return piece == equipment.end() ? int64_t{0} : piece->guid;
    };
    for (const int slot : {0, 1}) {
        chapter();
        const int64_t piece = unworn(slot);
        ASSERT_NE(piece, 0) << "the prize has a piece for slot " << slot;
        EXPECT_EQ(game->exchange<World2ClientEquipItemResult>(
                          Client2WorldEquipItem{7, piece, static_cast<uint8_t>(slot)})
                      .first<World2ClientEquipItemResult>()
                      ->result,
                  ResultCode::Success);
        // Needed in each pass: the next search must see who wears what, and the strengthening
        // below reads the weapon's guid from the hero's record.
        refresh();
    }
    chapter();
    EXPECT_EQ(game->exchange<World2ClientConsoItemResult>(Client2WorldConsoItem{0, heroes[0].equipment[0]})
                  .first<World2ClientConsoItemResult>()
                  ->result,
              ResultCode::Success)
        << "the gold covers the first strengthening, which never fails";
    refresh();
    EXPECT_EQ(value(UserInfoType::TutorialStage), 7u);

    // Without the check for a fatal failure, a map that cannot be passed would leave mapId
    // unchanged and the loop would never end.
    while (mapId < 9 && !HasFatalFailure())
        playMap();
    ASSERT_EQ(mapId, 9);
    // The last chapter reports its stage, then puts the hero who joined on this map into service.
    refresh();
    ASSERT_TRUE(std::ranges::any_of(reserve, [](const auto& hero) { return hero.heroId == 2; }));
    // Done before the newcomer is called, since this player keeps at most five heroes in service.
    if (heroes.size() >= kMostInService) // a full line-up makes room for the newcomer
        game->exchange<World2ClientLaidoffHeroResult>(Client2WorldLaidoffHero{heroes.back().heroId});
    chapter();
    EXPECT_EQ(game->exchange<World2ClientWordHeroResult>(Client2WorldWordHero{2})
                  .first<World2ClientWordHeroResult>()
                  ->result,
              ResultCode::Success);
    refresh();
    EXPECT_EQ(value(UserInfoType::TutorialStage), 8u);
    EXPECT_TRUE(std::ranges::any_of(heroes, [](const auto& hero) { return hero.heroId == 2; }));

    // Repeats the steps of playMap(), which cannot serve for the last map: it always enters the
    // next board and expects a different map id.
    while (std::ranges::find(passed, kLastMap) == passed.end() && !HasFatalFailure()) {
        const int map = mapId;
        const int roundsBefore = rounds;
        bool mapPassed = false;
        while (!mapPassed && rounds < kMostRounds) {
            lookAfter(mapPassed);
            if (!mapPassed && !playRound(mapPassed))
                clockMs += kHalfHourMs;
        }
        ASSERT_TRUE(mapPassed) << "map " << map << " not passed at level " << base.level;
        EXPECT_LE(rounds - roundsBefore, kMostRoundsPerMap) << "map " << map << " at level " << base.level;
        // Brings the passed list up to date, which the condition of the outer loop reads.
        refresh();
        if (map != kLastMap)
            enterBoard();
    }
    EXPECT_EQ(base.money, 0) << "nothing was paid";

    // What the client takes unasked arises in this play, but for what needs a second client (chat, a
    // second login), money (a card-bag slot) or a card that this player never plays (the leap).
    constexpr MsgId kPushes[] = {
        MsgId::ObjectMoveEnd,
        MsgId::UpdateBuildInfo,
        MsgId::UpdateHeroInfoResult,
        MsgId::UpdateLaidoffHeroInfoResult,
        MsgId::UpdateQueueInfoResult,
        MsgId::UpdateItemInfoResult,
        MsgId::UpdateTempItemInfoResult,
        MsgId::PlayerBaseProChange,
        MsgId::NpcBaseProChange,
        MsgId::UpdateUserInfo,
        MsgId::UpdateBattlePointInfoResult,
        MsgId::UpdateRandEventResult,
        MsgId::UpdateTechnologyInfo,
        MsgId::UpdateObjectStateInfo,
        MsgId::UpdateMapStateInfo,
        MsgId::UpdateMapNpcInfo,
        MsgId::UpdateMapHeroInfo,
        MsgId::UpdateMapThiefInfo,
        MsgId::UpdatePassedMapInfo,
        MsgId::UpdateUseCardInfo,
        MsgId::PromptUpdate,
        MsgId::PublishMission,
        MsgId::PublishGift,
    };
    // The ids are gathered over the client's whole play, so one sighting at any point is enough.
    for (const MsgId push : kPushes)
        EXPECT_TRUE(game->idsSeen().contains(push)) << std::hex << "no 0x" << static_cast<int>(push);
}
