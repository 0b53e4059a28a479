#pragma once

// What the battle asks of the tutorial and of the feature pages, and its calls into the board and the
// game shell. Whoever builds a linked part fills its links in; an empty one does nothing, and an empty
// question gets the answer named beside it.

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

struct FightLinks {
    /// The tutorial's next step.
    std::function<void()> runTutorialStep;
    /// The end button during one of the tutorial's scripted fights: true when the tutorial took the press
    /// and moved on; false (the default) ends the playback as in any fight.
    std::function<bool()> tutorialTakesEndButton;
    /// The formation page: the hero in its tapped cell (0 for none), and putting a hero there (-1
    /// empties the cell).
    std::function<int()> queueHeroId;
    std::function<void(int heroId)> setQueueHero;
};

FightLinks& fightLinks();

/// The board's engine scene, or null while there is none.
engine::Node* boardSceneNode();
/// Shows or hides the board's map under the battle, when there is a board.
void setMapShown(bool shown);
/// The player's pawn ends its move: the end-of-action request, with what the board does first.
void endPawnMove();
/// Sounds and music, as the settings allow.
void playSound(int effect);
void playSoundFile(std::string_view file);
void playMusic(std::string_view file);

void runTutorialStep();
bool tutorialTakesEndButton();
int queueHeroId();
void setQueueHero(int heroId);
