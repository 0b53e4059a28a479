/*
 * Keeps each pawn's states as records with a kind and the rounds left. addState replaces a record,
 * countDown takes a round from each, and endUsedStates later removes those at zero and tells the
 * client. Between the last two calls a used-up record is still in the list, so hasState also looks
 * at its rounds.
 */
#include "practice/States.h"

#include "practice/Changes.h"
#include "practice/Rules.h"
#include "practice/World.h"

#include <algorithm>

namespace practice {

namespace {

using namespace protocol;

void push(Context& context, uint8_t camp, const Msg_ObjectStateInfo& state, UpdateType change) {
    context.save();
    context.send(World2ClientUpdateObjectStateInfo{static_cast<uint8_t>(change), camp, 0, state});
}

} // namespace

bool hasState(const PlayerState& player, uint8_t camp, CardState state) {
    const auto found = std::ranges::find(player.pawnStates, camp, &PawnStates::camp);
    return found != player.pawnStates.end() &&
           std::ranges::any_of(found->states, [state](const Msg_ObjectStateInfo& record) {
               return record.kind == static_cast<int16_t>(state) && record.roundsLeft > 0;
           });
}

bool held(const PlayerState& player, uint8_t camp) {
    return hasState(player, camp, CardState::Labour) || hasState(player, camp, CardState::Prison);
}

// Must be asked before countDown, hence more than 1: with 2 rounds left the pawn is still held
// after the count, with 1 it is free.
bool heldThisAction(const PlayerState& player, uint8_t camp) {
    const auto found = std::ranges::find(player.pawnStates, camp, &PawnStates::camp);
    return found != player.pawnStates.end() &&
           std::ranges::any_of(found->states, [](const Msg_ObjectStateInfo& record) {
               const auto kind = static_cast<CardState>(record.kind);
               return (kind == CardState::Labour || kind == CardState::Prison) && record.roundsLeft > 1;
           });
}

void addState(Context& context, uint8_t camp, CardState state, uint8_t turns, bool later) {
    auto& states = context.player().statesOf(camp).states;
    // A repeated state starts afresh instead of adding up: 2 rounds left and 3 new ones give a
    // single record of 3.
    std::erase_if(states, [state](const auto& record) { return record.kind == static_cast<int16_t>(state); });
    const Msg_ObjectStateInfo record{static_cast<int16_t>(state), turns, {}};
    states.push_back(record);
    context.save();
    // The state counts at once either way; only the push waits. laterStates keeps no camp, so the
    // record alone does not tell whose it is.
    if (later)
        context.session().laterStates.push_back(record);
    else
        push(context, camp, record, UpdateType::Add);
}

void holdOnBuilding(Context& context, uint8_t camp, int16_t buildingTile) {
    PlayerState& player = context.player();
    if (camp != kPlayerCamp)
        return;
    player.tile = buildingTile;
    context.save();
}

void countDown(Context& context, uint8_t camp) {
    for (Msg_ObjectStateInfo& record : context.player().statesOf(camp).states)
        if (record.roundsLeft > 0)
            --record.roundsLeft;
    context.save();
}

void endUsedStates(Context& context, uint8_t camp) {
    auto& states = context.player().statesOf(camp).states;
    for (auto record = states.begin(); record != states.end();) {
        if (record->roundsLeft > 0) {
            ++record;
            continue;
        }
        // The copy outlives the erase, which comes before the push because push also saves the
        // player.
        const Msg_ObjectStateInfo gone = *record;
        record = states.erase(record);
        push(context, camp, gone, UpdateType::Delete);
    }
}

} // namespace practice
