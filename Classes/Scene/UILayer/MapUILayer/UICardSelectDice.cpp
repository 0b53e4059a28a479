/*
 * Lays out six buttons in two rows of three and sends the number of the touched face with the card
 * in use. The card itself is not named here: its GUID was left in the game data before this page
 * opened. Sending does not close the page; touchBackAction does.
 */
#include "Scene/UILayer/MapUILayer/UICardSelectDice.h"

#include "Config/TextFormat.h"
#include "Game/GameData.h"
#include "Scene/UILayer/MapUILayer/ChooserFrame.h"
#include "Widget/NumberBuilders.h"
#include "Widget/UIBuilders.h"
#include "Widget/UIManager.h"
#include "engine/controls/Button.h"

namespace {

constexpr int kFacesInRow = 3;
constexpr float kFaceStep = 200;
constexpr float kTopRowY = 294;
constexpr float kRowStep = 140;
/// The dice glyphs start at '1'; the one after '9' and ':' is the face's mark.
constexpr GlyphFont kDiceFont{"font/dicenum.png", {66, 48}, '1'};
constexpr engine::Point kFaceNumberAt{86, 56};

} // namespace

bool UICardSelectDice::init() {
    if (!BaseUILayer::init())
        return false;
    const chooser::Frame frame = chooser::addChooserFrame(*this);
    largeFrame = frame.group;
    woodFrame = frame.wood;
    closeButton = frame.close;
    for (int index = 0; index < kFaces; ++index) {
        const int face = index + 1;
        // Index 4, face 5, falls in column 2 of the lower row: x = 200 * 2 = 400, y = 294 - 140 =
        // 154.
        const engine::Point at{kFaceStep * static_cast<float>(index % kFacesInRow + 1),
                               kTopRowY - kRowStep * static_cast<float>(index / kFacesInRow)};
        engine::Button* button = addButton(
            *this, "btnSelectDice.png", at, [this, face] { touchYesAction(face); }, chooser::kButtonPriority);
        button->setTag(face);
        // The semicolon is not shown as such: counting from '1' it picks the eleventh glyph, the
        // face's mark.
        addNumber(*button, formatText("%d;", face), kDiceFont, kFaceNumberAt, engine::anchors::kCenter);
        faces[static_cast<size_t>(index)] = button;
    }
    return true;
}

void UICardSelectDice::touchYesAction(int face) {
    GameData::Instance()->sendUseCardMsg(face, 0);
}

void UICardSelectDice::touchBackAction() {
    UIManager::Instance()->removeUI(UITYPE_CARD_SELECT_DICE);
}

// Counts from 0, so index 0 is face 1; an index outside 0 to 5 gives null.
engine::Button* UICardSelectDice::getDice(int index) const {
    return index >= 0 && index < kFaces ? faces[static_cast<size_t>(index)] : nullptr;
}
