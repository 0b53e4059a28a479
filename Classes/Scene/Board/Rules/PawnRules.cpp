#include "Scene/Board/Rules/PawnRules.h"

#include <array>

namespace rules {

namespace {

constexpr int32_t kFiguresPerGroup = 10;
constexpr int32_t kNoRowFigure = 2;
constexpr int32_t kFirstFigure = 1;
/// Players of these figures see the opponents' bases shifted past their own.
constexpr int32_t kLastShiftedFigure = 2;
constexpr int32_t kShift = 2;
/// The hero figures go in pairs: 1 with 2, 3 with 4.
constexpr std::array<int32_t, kLastHeroFigure + 1> kPartnerFigure{0, 2, 1, 4, 3};

} // namespace

FacingArt facingArt(int32_t facing) {
    switch (static_cast<Facing>(facing)) {
    case Facing::Up: return {true, true};
    case Facing::Down: return {false, false};
    case Facing::Left: return {true, false};
    case Facing::Right: return {false, true};
    }
    return {true, false};
}

Facing facingOfStep(TilePoint from, TilePoint to) {
    if (to.x > from.x)
        return Facing::Right;
    if (to.y > from.y)
        return Facing::Down;
    if (to.y < from.y)
        return Facing::Up;
    return Facing::Left;
}

int32_t opponentFigure(std::optional<int32_t> npcFigure, int32_t playerFigure) {
    if (!npcFigure)
        return kNoRowFigure;
    const int32_t group = *npcFigure / kFiguresPerGroup;
    if (playerFigure != group)
        return *npcFigure % kFiguresPerGroup + (playerFigure <= kLastShiftedFigure ? kShift : 0);
    // The opponent's group is the player's own figure: take its partner instead.
    if (group >= kFirstFigure && group <= kLastHeroFigure)
        return kPartnerFigure[static_cast<size_t>(group)];
    return kFirstFigure;
}

} // namespace rules
