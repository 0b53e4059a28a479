#pragma once

#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Help/ButtonTipKinds.h"
#include "Widget/UIType.h"

#include <cstdint>

class PlayerHelpManager;

namespace engine {
class Node;
class Scene;
} // namespace engine

/// The battle page's two sides, as the bubbles name them.
enum class FightSide { Left, Right };

/// The words the tutorial's steps are written in, one member each. A word acts on the board, its
/// heads-up display, the pages or the game-data store, and returns; the words that wait (a dialogue, a
/// finger, a walk, a bubble, a timer) leave behind what will call the machine again. Where what a word
/// needs is not there (a page, a button, a pawn, a battle card), it does what it can and, when nothing
/// would ever call the machine otherwise, lets the tutorial go on at once instead of hanging.
class HelpScript {
public:
    explicit HelpScript(PlayerHelpManager& machine);

    /// Whether a word asked the machine to go straight on, in place of what the step waits for.
    bool goesOnAtOnce() const { return goOn; }

    // --- Talk and pointing ----------------------------------------------------------------------------
    /// The tutorial dialogue of talk trigger `trigger`, for the speaker that the counter's value picks.
    void dialogue(int trigger);
    /// The finger over the copy of the button of that kind.
    void point(eButtonTipType kind);
    /// Presses the live button of that kind through its page's handler, as the player's tap would.
    void press(eButtonTipType kind);
    /// Whether the live button of that kind is there to be pressed.
    static bool canPress(eButtonTipType kind);
    /// A speech bubble on a hero card of the battle page, at the given shares of the card's size.
    void bubbleOnCard(FightSide side, int card, int trigger, float x, float y);
    /// A speech bubble over the player's pawn.
    void bubbleOnPawn(int trigger);
    /// The full-screen caption whose text follows the counter.
    void caption();
    void skillDemo();

    // --- Pages and overlays --------------------------------------------------------------------------------
    void open(UITYPE kind);
    void close(UITYPE kind);
    /// Switches every touch off but the tutorial's own: on the board, or on the running scene.
    void block();
    void blockRunning();
    void unblock();
    void drawerOpen();
    void drawerClose();
    /// The tab of the open player page.
    void tab(int index);

    // --- The board -----------------------------------------------------------------------------------------
    /// The player's pawn walks `squares` along the road, with the dice showing that face, asking nothing
    /// of the server.
    void walk(int squares);
    /// Centres the board on the player's pawn.
    void camera();
    /// A mysterious general comes onto the board, as the server would push him.
    void generalArrives(int camp, int tile, int facing);
    /// A camp's pawn and its buildings leave the board.
    void removeCamp(int camp);
    /// Plays tutorial fight report 1 or 2 on the battle page.
    void fight(int report);
    /// Waits for the end of the battle's playback; goes on at once when no battle page is open.
    void awaitFight();
    /// The current map's background music.
    void music();
    void sound(SoundEffectType effect);

    // --- The game's state ----------------------------------------------------------------------------------
    void menuOn(eMenuTag tag);
    void chapterRuns(bool running);
    void fightPlays(bool playing);
    void tutorialFightNames(bool shown);
    void formationFromDrawer();
    void mapChangeAsked();

    // --- Requests ------------------------------------------------------------------------------------------
    /// Tells the server that a chapter is done: it raises the tutorial stage.
    void reportStage();
    void changeMap(int map);
    void learnTechnology(int technology);
    /// Waits for the levy's reply; a refused levy shows its reason and the tutorial goes on.
    void levy();
    /// Saves the tutorial's own formation: hero 7 alone in the first place.
    void saveTutorialFormation();
    /// Plays the card the bag stored, with that dice face.
    void useCardWithFace(int face);

    // --- Pages' own operations -----------------------------------------------------------------------------
    /// The formation page shows that hero (0 for none) in its first place.
    void showHeroInFirstPlace(int heroId);
    void showDroppedItem(int itemId);
    void showStars(int stars);
    void selectFirstStrengthenRow();

    // --- Time and the counter ------------------------------------------------------------------------------
    /// The next step after that many seconds, on the board.
    void delay(float seconds);
    /// The counter jumps; the row's further actions are those of the step before `step`.
    void counter(int step);
    /// The counter skips the next step.
    void counterPlusOne();
    /// The actions of another row, which this step runs as its tail.
    void actionsOf(int step);

    /// The board's engine scene, or null while there is none.
    static engine::Scene* boardScene();

private:
    void goOnAtOnce() { goOn = true; }

    PlayerHelpManager& machine;
    bool goOn = false;
};
