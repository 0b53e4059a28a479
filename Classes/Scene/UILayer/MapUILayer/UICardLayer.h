#pragma once

#include "Widget/BaseUILayer.h"
#include "engine/controls/TableView.h"

#include <cstdint>

namespace engine {
class Button;
class Sprite;
} // namespace engine

class ExtTableView;
class VoLabelTTF;
class VoSpriteCompose;

/// The card bag of the board: a strip of the player's temporary cards, the text of the chosen one, the
/// count against the bag's room, and the buttons to use the card, to see its picture and to buy a larger
/// bag. Using a card sends it at once, or asks for a dice face or an opponent first, or hands it to the
/// board, which lets the player pick a tile.
class UICardLayer : public engine::Factory<UICardLayer, BaseUILayer>,
                    public engine::TableViewDataSource,
                    public engine::TableViewDelegate {
public:
    enum CARDPAGE : int { PAGE_TEMP = 0, PAGE_VIP = 1 };
    /// A card's button carries its position after this.
    static constexpr int kCardButtonTag = 10;
    /// The strip scrolls only with more cards than it shows.
    static constexpr int kCardsInView = 4;

    bool init();

    /// The bag changed: the strip, the counter and the add-bag button follow.
    void updateCardUI();
    void touchYesAction();
    engine::Button* getBtnTempOk() const { return useButton; }
    void touchBackAction();
    void touchSelectItemButtonAction(int tag);
    void touchSelectCardTextButtonAction();
    void touchAddCardBagButtonAction();
    void changeSelect(bool temporary);
    void setTempCardCount();

    int selectedTemp() const { return selectedTempCard; }
    VoLabelTTF* cardText() const { return cardTextLabel; }
    VoLabelTTF* counter() const { return counterLabel; }
    ExtTableView* table() const { return cardTable; }
    engine::Button* addBagButton() const { return addBag; }

    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::Ref<engine::TableViewCell> cellAt(engine::TableView& table, int index) override;
    int cellCount(engine::TableView& table) override;
    void tableCellTouched(engine::TableView&, engine::TableViewCell&) override {}

private:
    /// The loaded card of a position, which holds its button.
    engine::Node* cardAt(int position) const;
    /// The GUID of the chosen card of a page; 0 for none.
    int64_t chosenGuid(bool temporary) const;

    VoSpriteCompose* largeFrame = nullptr;
    VoSpriteCompose* woodFrame = nullptr;
    VoSpriteCompose* textBox = nullptr;
    engine::Node* tempPage = nullptr;
    VoLabelTTF* cardTextLabel = nullptr;
    VoLabelTTF* counterLabel = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* useButton = nullptr;
    engine::Button* addBag = nullptr;
    ExtTableView* cardTable = nullptr;
    CARDPAGE page = PAGE_TEMP;
    int selectedTempCard = 0;
    int selectedVipCard = 0;
};
