#pragma once

// What the battle asks of the board, the tutorial and the feature pages. The launch fills the links in;
// an empty one does nothing, and an empty question gets the answer named beside it.

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

struct FightLinks {
    /// A fight report has arrived: the board opens the battle scene on it. `replay`: a stored fight asked
    /// for again, played whatever its kind; otherwise a live attack's, played when it is of a known kind.
    std::function<void(bool replay)> openFightOnBoard;
    /// Shows or hides the board's map under the battle.
    std::function<void(bool shown)> setMapVisible;
    /// The board's own pawn sends the end of its move.
    std::function<void()> endPawnMove;
    /// The tutorial's step counter (0 by default), and its next step.
    std::function<int()> tutorialStep;
    std::function<void(int)> setTutorialStep;
    std::function<void()> runTutorialStep;
    /// The open art-of-war hall turns to its hero training tab.
    std::function<void()> showHallTraining;
    /// The board's menu bar opens the strengthening page, which selects its first row.
    std::function<void()> openStrengthening;
    /// The formation page: the hero in its tapped cell (0 for none), and putting a hero there (-1
    /// empties the cell).
    std::function<int()> queueHeroId;
    std::function<void(int heroId)> setQueueHero;
};

FightLinks& fightLinks();

/// The board's engine scene, or null while there is none.
engine::Node* boardSceneNode();
/// Sounds and music, as the settings allow.
void playSound(int effect);
void playSoundFile(std::string_view file);
void playMusic(std::string_view file);

void openFightOnBoard(bool replay);
void setMapShown(bool shown);
void endPawnMove();
int tutorialStep();
void setTutorialStep(int step);
void runTutorialStep();
void showHallTraining();
void openStrengthening();
int queueHeroId();
void setQueueHero(int heroId);
