#pragma once

// What a card asks before it is sent: which road its type takes from the card bag, whether a pawn or a
// tile lies within its range, and what a land card makes of the square the player stands on. Pure
// arithmetic; the card bag, the choosers and the board's targeting act on the answers.

#include <cstdint>
#include <string_view>

/// A tile by column and row.
struct TilePlace {
    int32_t column = 0;
    int32_t row = 0;

    bool operator==(const TilePlace&) const = default;
};

/// The card table's seventh column: what using the card sets off.
enum class CardType : int32_t {
    Walk = 0,
    Dice = 1,
    Opponent = 2,
    Self = 3,
    Tiles = 4,
    Land = 5,
    Unused = 6,
    LandSwap = 7,
    Street = 8,
    Anyone = 9,
    Instant = 10,
};

/// The card table's sixth column for cards of the first four types: ask for a dice face first.
inline constexpr int32_t kPickDiceFace = 13;
/// The street card works only with this sub-kind.
inline constexpr int32_t kStreetCardSubKind = 1;

/// Where the card bag sends a card.
enum class CardRoad {
    SendAtOnce,
    ChooseDiceFace,
    /// The opponent chooser, once an opponent stands within the card's range.
    ChooseOpponentInRange,
    /// The opponent chooser with the player's own slot.
    ChooseAnyone,
    /// The board highlights the tiles within range.
    TargetTiles,
    /// The board checks the land card against the player's square.
    LandCard,
    StreetCard,
    Nothing,
};

CardRoad cardRoad(int32_t type, int32_t targetKind);
/// The roads on which the board takes over and the bag closes.
bool roadClosesBag(CardRoad road);

/// Whether a pawn at `other` is within `range` of the player's pawn at `player`: fewer than `range` rows
/// apart and at most `range` columns.
bool pawnWithinRange(TilePlace player, TilePlace other, int32_t range);

/// The rows and columns that the land search scans around the player's pawn: from `first` up to but not
/// including `last`.
struct ScanWindow {
    TilePlace first, last;
};
ScanWindow landScanWindow(TilePlace player, int32_t range, int32_t mapWidth, int32_t mapHeight);

/// Whether a tile lies strictly inside the square of `range` around the player's pawn: the tiles that a
/// highlight may offer.
bool offeredByHighlight(TilePlace player, TilePlace tile, int32_t range);

/// The facts of a board square that a land card reads.
struct SquareFacts {
    int32_t kind = 0;  // a MapBlockType
    int32_t owner = 0; // camp; 0 none
    int32_t building = 0;
};

/// The square kinds that the land cards tell apart.
inline constexpr int32_t kLandSquare = 2;
inline constexpr int32_t kCitySquare = 4;
/// The player's own camp.
inline constexpr int32_t kPlayerCamp = 1;

/// The land card's sub-kinds (the card table's sixth column).
enum class LandCardKind : int32_t {
    Demolish = 1,
    Downgrade = 2,
    Seize = 3,
    Swap = 10,
    Raise = 14,
};

enum class LandVerdict {
    /// A floating message with `refusal`.
    Refuse,
    /// The card goes at once, aimed at the player's square.
    SendAtOnce,
    /// The board highlights the player's land within range.
    StartTargeting,
    Nothing,
};

struct LandCardAnswer {
    LandVerdict verdict = LandVerdict::Nothing;
    std::string_view refusal;

    bool operator==(const LandCardAnswer&) const = default;
};

/// What a land card (types 5 and 7) makes of the player's square. `ownLandInRange` and
/// `ownBuildingInRange` are the land search's answers with and without the any-land flag.
LandCardAnswer judgeLandCard(int32_t subKind, int32_t range, const SquareFacts& here, bool ownLandInRange,
                             bool ownBuildingInRange);

/// The street card's refusal when the player does not stand on a land plot.
inline constexpr std::string_view kStreetCardRefusal = "no can builder ";
