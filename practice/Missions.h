#pragma once

// Missions: what each one asks, as the mission table describes it, how deeds count towards it, and its
// prize. The campaign's missions come one after another; the first prize opens the others.

#include "practice/PlayerState.h"

#include <cstdint>

namespace practice {

struct Context;

/// The deeds that count towards missions.
enum class Goal {
    Level,       // the player's level is reached
    Rolls,       // a roll of the dice
    Levies,      // a levy
    Strengthens, // a strengthening that took
    Cards,       // a card played
    Trainings,   // a hero trained
    RankedWins,  // a ranked fight won
    Renown,      // renown is reached
    Gold,        // gold held is reached
    Formations,  // formations learnt are counted
    Drills,      // a drill on the drill ground
    Campaign,    // a map passed: the subject is its battle
    Monster,     // a monster team beaten: the subject is its team
    Lands,       // lands held on the map are counted
    Buildings,   // a building raised
    Battles,     // a battle won
    Recruits,    // a hero recruited
    HeroLevels,  // heroes at a level are counted
};

/// The missions a new player starts with.
std::vector<MissionState> firstMissions();
/// Counts a deed (or a reached amount) towards every open mission, pushing their progress.
void missionEvent(Context& context, Goal goal, int32_t subject = 0);
/// Pushes every mission the player holds, as at a login.
void pushMissions(Context& context);
/// Finishes a mission the player holds open, as its deeds would; whether there was one.
bool finishMission(Context& context, int32_t missionId);

} // namespace practice
