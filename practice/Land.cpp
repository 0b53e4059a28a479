// Land: buying the lot the player's pawn stands on, raising a building on it and upgrading it, during
// the landing; and the lot rules that the rivals and the cards share.

#include "practice/Land.h"

#include "practice/Changes.h"
#include "practice/Missions.h"
#include "practice/Rules.h"
#include "practice/Server.h"
#include "practice/World.h"

#include "Config/BuildInfoManager.h"
#include "Config/MapInfoManager.h"

#include <algorithm>

namespace practice {

namespace {

using namespace protocol;

// The values go to the client as they stand. Bought covers each change of owner, a lot set free
// included.
enum class LotChange : uint8_t { Building = 0, Bought = 1 };

// The division is whole: a price of 1003 gives a toll of 200.
constexpr int32_t kBareLotTollShare = 5; // a lot without a building asks a fifth of its price
constexpr uint8_t kNoOwner = 0;

// The lot is taken by value, so clearing the building here alters only the message and the
// player's record keeps its id.
void pushLot(Context& context, LotChange change, LotReason reason, PlayerBuildInfo lot) {
    // The board draws the city's own buildings from the map alone; a push of one would be dropped.
    if (lot.buildingId >= BuildInfo::kFirstSpecialId)
        lot.buildingId = 0;
    context.send(
        World2ClientUpdateBuildInfo{static_cast<uint8_t>(change), static_cast<uint16_t>(reason), lot});
}

/// The lot under the player's pawn, with its key; nothing off the land.
struct StandingLot {
    int key = 0;
    const Board* board = nullptr;
};

// The square's kind is checked before its key is read. City squares have keys too, but yield
// nothing here, so buying, building and upgrading all stop at them.
std::optional<StandingLot> standingLot(Context& context) {
    PlayerState& player = context.player();
    const Board* board = context.server.board(player.mapId);
    if (!board || board->square(player.tile).kind != MapBlockType::Land)
        return std::nullopt;
    return StandingLot{board->landKey(player.tile), board};
}

} // namespace

int32_t landPrice(int mapId) {
    const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(mapId);
    return map ? map->landPrice : 0;
}

// A building's toll replaces the bare lot's share and is not added to it. A building id missing
// from the table falls back to the share, so a lot priced 2000 then asks 400.
int32_t tollOf(const PlayerBuildInfo& lot, int mapId) {
    if (lot.buildingId != 0)
        if (const BuildInfo* building = BuildInfoManager::Instance()->FindBuildInfo(lot.buildingId))
            return building->toll;
    return landPrice(mapId) / kBareLotTollShare;
}

int32_t buildingPrice(int32_t buildingId) {
    const BuildInfo* building = BuildInfoManager::Instance()->FindBuildInfo(buildingId);
    return building ? building->price : 0;
}

// An id missing from the table looks the same as a building at its last level: both give 0, which
// the upgrade request answers with a refusal.
int32_t upgradeOf(int32_t buildingId) {
    const BuildInfo* building = BuildInfoManager::Instance()->FindBuildInfo(buildingId);
    return building ? building->upgradeId : 0;
}

std::vector<int32_t> buildableKinds() {
    std::vector<int32_t> kinds;
    const BuildInfoManager& table = *BuildInfoManager::Instance();
    // A negative count must not reach the cast, where it would become an enormous size and make
    // the reservation throw.
    kinds.reserve(static_cast<size_t>(std::max(0, table.getCreateBuildNum())));
    for (int i = 0; i < table.getCreateBuildNum(); ++i)
        kinds.push_back(table.getCreateBuildIdForIndex(i));
    return kinds;
}

// A free lot has no record at all: taking one creates it, freeing one erases it. No gold moves
// here and no right is checked, so callers settle both first.
void setOwner(Context& context, int landKey, uint8_t camp, LotReason reason) {
    PlayerState& player = context.player();
    PlayerBuildInfo* lot = player.lot(landKey);
    if (camp == kNoOwner) {
        if (!lot)
            return;
        // The copy is made before the erase, which leaves the lot pointer unusable. Owner and
        // building are cleared in it so that the push shows bare, free ground.
        PlayerBuildInfo freed = *lot;
        freed.owner = kNoOwner;
        freed.buildingId = 0;
        std::erase_if(player.lots, [landKey](const auto& held) { return held.landNumber == landKey; });
        context.save();
        pushLot(context, LotChange::Bought, reason, freed);
        return;
    }
    // Adding a record may move the whole list, so pointers to lots obtained before this call must
    // not be used after it.
    if (!lot)
        lot = &player.lots.emplace_back(PlayerBuildInfo{static_cast<uint16_t>(landKey), 0, 0, camp});
    // Only the owner changes on a lot already held; its building passes to the new camp.
    lot->owner = camp;
    context.save();
    pushLot(context, LotChange::Bought, reason, *lot);
}

// A free lot has no record to carry a building, so the call does nothing there. Price, owner and
// upgrade order are left to the caller.
void setBuilding(Context& context, int landKey, int32_t buildingId, LotReason reason) {
    PlayerBuildInfo* lot = context.player().lot(landKey);
    if (!lot)
        return;
    lot->buildingId = buildingId;
    context.save();
    pushLot(context, LotChange::Building, reason, *lot);
}

void addLandRules(Handlers& handlers) {
    handlers.on<Client2WorldBuyLand>(Where::Player, [](Context& context, const auto&) {
        PlayerState& player = context.player();
        const auto standing = standingLot(context);
        if (!standing)
            return context.refuse(Refusal::BadTarget);
        // This comes before the open round is checked, so a repeated request still gets its
        // success after the round has closed.
        if (const PlayerBuildInfo* held = player.lot(standing->key)) {
            // The button sent twice: the lot is the player's already.
            if (held->owner == kPlayerCamp)
                return context.send(World2ClientBuyLandResult{ResultCode::Success});
            return context.refuse(Refusal::Occupied);
        }
        if (!context.session().roundOpen)
            return context.refuse(Refusal::NotYourTurn);
        const int32_t price = landPrice(player.mapId);
        if (player.base.gold < price)
            return context.refuse(Refusal::NoGold);
        // All refusals lie behind this point. The gold and the lot are pushed before the result,
        // so the client holds both when the answer arrives.
        changeBase(context, BaseProperty::Gold, -price);
        setOwner(context, standing->key, kPlayerCamp);
        missionEvent(context, Goal::Lands);
        context.send(World2ClientBuyLandResult{ResultCode::Success});
    });

    handlers.on<Client2WorldBuildCreate>(Where::Player, [](Context& context, const auto& request) {
        PlayerState& player = context.player();
        const auto standing = standingLot(context);
        // Standing off the land and standing on a free lot both end as a null lot, and get the
        // same refusal.
        const PlayerBuildInfo* lot = standing ? player.lot(standing->key) : nullptr;
        if (!lot || lot->owner != kPlayerCamp)
            return context.refuse(Refusal::NotOwner);
        // The same building again is tested before the occupied lot, otherwise the second of two
        // equal requests would be refused.
        if (lot->buildingId == request.kind)
            return context.send(World2ClientBuildCreateResult{ResultCode::Success}); // sent twice
        if (lot->buildingId != 0)
            return context.refuse(Refusal::Occupied);
        // Being in the table is not enough: the row must also be marked as one that may be built,
        // which keeps a request from raising any other building by its id.
        const BuildInfo* building = BuildInfoManager::Instance()->FindBuildInfo(request.kind);
        if (!building || building->buildable != BuildInfo::kMayBeBuilt)
            return context.refuse(Refusal::BadTarget);
        if (!context.session().roundOpen)
            return context.refuse(Refusal::NotYourTurn);
        if (player.base.gold < building->price)
            return context.refuse(Refusal::NoGold);
        changeBase(context, BaseProperty::Gold, -building->price);
        setBuilding(context, standing->key, building->id);
        missionEvent(context, Goal::Buildings);
        context.send(World2ClientBuildCreateResult{ResultCode::Success});
    });

    handlers.on<Client2WorldBuildUp>(Where::Player, [](Context& context, const auto&) {
        PlayerState& player = context.player();
        const auto standing = standingLot(context);
        const PlayerBuildInfo* lot = standing ? player.lot(standing->key) : nullptr;
        if (!lot || lot->owner != kPlayerCamp || lot->buildingId == 0)
            return context.refuse(Refusal::NotOwner);
        if (!context.session().roundOpen)
            return context.refuse(Refusal::NotYourTurn);
        // One upgrade a landing: the dialog may send twice, and the next level waits for the next visit.
        if (context.session().upgradedHere)
            return context.send(World2ClientBuildUpResult{ResultCode::Success});
        // The price is read from the next building's row, not the present one's. If the standing
        // building cost 500 and the next costs 800, the player pays 800.
        const int32_t next = upgradeOf(lot->buildingId);
        if (next == 0)
            return context.refuse(Refusal::MaxLevel);
        const int32_t price = buildingPrice(next);
        if (player.base.gold < price)
            return context.refuse(Refusal::NoGold);
        changeBase(context, BaseProperty::Gold, -price);
        setBuilding(context, standing->key, next);
        // The mark is set only after a paid upgrade, so a player refused for lack of gold may try
        // again during the same landing.
        context.session().upgradedHere = true;
        context.send(World2ClientBuildUpResult{ResultCode::Success});
    });
}

} // namespace practice
