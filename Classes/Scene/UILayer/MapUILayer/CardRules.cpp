/*
 * Decides what a card does from numbers alone: its type picks a road, its range picks tiles, and
 * its sub-kind with the player's square picks a verdict. Nothing here keeps state or touches the
 * board, so callers gather the facts first and act on the answer. The range tests differ in their
 * edges, so one cannot stand in for another.
 */
#include "Scene/UILayer/MapUILayer/CardRules.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The board's refusals of a land card, in the words the players know.
constexpr std::string_view kNotOnCity = "no use city";
constexpr std::string_view kNoOwner = "no builder";
constexpr std::string_view kNotOnOwnSquare = "budedui ziji shiyong";
constexpr std::string_view kNotOnBareLand = "budedui tudi shiyong";
constexpr std::string_view kAlreadyOwn = "tudi yijing shi ziji de le ";
constexpr std::string_view kOnlyBareLand = "zhinengzuoyongyu tudi";
constexpr std::string_view kNoSwapWithSelf = "buneng zijiyuziji jiaohuan ";
constexpr std::string_view kNoLandInRange = "range no builder or no land";
constexpr std::string_view kNoBuildingInRange = "range no builder";

// The answer keeps a view and not a copy, so the text must outlive it, as the constants above do.
LandCardAnswer refuse(std::string_view text) {
    return {LandVerdict::Refuse, text};
}

/// A card without a range works on the player's own square; one with a range waits for a target.
LandCardAnswer sendHereOr(int32_t range, LandVerdict withRange) {
    return range > 0 ? LandCardAnswer{withRange, {}} : LandCardAnswer{LandVerdict::SendAtOnce, {}};
}

} // namespace

CardRoad cardRoad(int32_t type, int32_t targetKind) {
    // A number outside the enum matches no case and ends in Nothing, just as Unused does.
    switch (static_cast<CardType>(type)) {
    case CardType::Walk:
    case CardType::Dice:
    // Type 1 with target kind 13 asks for a dice face first; with another target kind the card
    // goes at once.
    case CardType::Self: return targetKind == kPickDiceFace ? CardRoad::ChooseDiceFace : CardRoad::SendAtOnce;
    case CardType::Opponent: return CardRoad::ChooseOpponentInRange;
    case CardType::Anyone: return CardRoad::ChooseAnyone;
    case CardType::Instant: return CardRoad::SendAtOnce;
    case CardType::Tiles: return CardRoad::TargetTiles;
    case CardType::Land:
    case CardType::LandSwap: return CardRoad::LandCard;
    case CardType::Street: return CardRoad::StreetCard;
    case CardType::Unused: break;
    }
    return CardRoad::Nothing;
}

bool roadClosesBag(CardRoad road) {
    return road == CardRoad::TargetTiles || road == CardRoad::LandCard || road == CardRoad::StreetCard;
}

bool pawnWithinRange(TilePlace player, TilePlace other, int32_t range) {
    return std::abs(player.row - other.row) < range && std::abs(player.column - other.column) <= range;
}

// At column 5 with range 3 on a map 20 wide, first is 2 and last is 8, so columns 2 to 7 are
// scanned. The clamps keep the loops on the map.
ScanWindow landScanWindow(TilePlace player, int32_t range, int32_t mapWidth, int32_t mapHeight) {
    return {
        .first = {std::max(0, player.column - range), std::max(0, player.row - range)},
        .last = {std::min(player.column + range, mapWidth - 1), std::min(player.row + range, mapHeight - 1)}};
}

// At column 5 with range 3 this accepts columns 3 to 7, one fewer on the low side than the scan
// window. Range 1 leaves the player's own tile, range 0 none.
bool offeredByHighlight(TilePlace player, TilePlace tile, int32_t range) {
    return player.column - range < tile.column && tile.column < player.column + range &&
           player.row - range < tile.row && tile.row < player.row + range;
}

LandCardAnswer judgeLandCard(int32_t subKind, int32_t range, const SquareFacts& here, bool ownLandInRange,
                             bool ownBuildingInRange) {
    if (here.kind == kCitySquare)
        return refuse(kNotOnCity);
    // A card with a range may start from an unowned square, but one without acts on this very
    // square. Seize with range 0 on bare land of camp 2 passes every check and is sent at once.
    if (range <= 0 && here.owner == 0)
        return refuse(kNoOwner);
    const bool own = here.owner == kPlayerCamp;
    const bool built = here.building != 0;
    switch (static_cast<LandCardKind>(subKind)) {
    case LandCardKind::Demolish:
    case LandCardKind::Downgrade:
        if (own)
            return refuse(kNotOnOwnSquare);
        if (!built)
            return refuse(kNotOnBareLand);
        return sendHereOr(range, LandVerdict::Nothing);
    case LandCardKind::Seize:
        if (own)
            return refuse(kAlreadyOwn);
        if (built)
            return refuse(kOnlyBareLand);
        return sendHereOr(range, LandVerdict::Nothing);
    case LandCardKind::Swap:
        if (own)
            return refuse(kNoSwapWithSelf);
        if (!ownLandInRange)
            return refuse(kNoLandInRange);
        return sendHereOr(range, LandVerdict::StartTargeting);
    case LandCardKind::Raise:
        if (!ownBuildingInRange)
            return refuse(kNoBuildingInRange);
        return sendHereOr(range, LandVerdict::StartTargeting);
    }
    // Sub-kinds that the enum does not list get the default answer, Nothing, without a refusal
    // text.
    return {};
}
