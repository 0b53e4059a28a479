#pragma once

// The hero picker of one formation cell: the player's heroes by name, the one standing in the tapped
// cell first; for the selected hero its portrait, worn equipment and figures; a button that puts the hero
// into the cell, or takes it out.

#include "Net/Protocol/Hero.h"
#include "Widget/BaseUILayer.h"
#include "engine/controls/TableView.h"

#include <vector>

namespace engine {
class Button;
class Sprite;
} // namespace engine
class ExtTableView;

class FightPlayerHeroLayer : public engine::Factory<FightPlayerHeroLayer, BaseUILayer>,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    enum ButtonTag {
        kCloseTag = 1001,
        kFirstRowTag = 100,
        kFirstSlotTag = 10001,
        kLastSlotTag = 10004,
        kPortraitTag = 10010,
        kLineUpTag = 20001,
    };
    static constexpr engine::Size kCellSize{200, 80};
    /// The list scrolls only when it holds more rows than this.
    static constexpr int kRowsWithoutScrolling = 3;

    ~FightPlayerHeroLayer() override;
    bool init();
    bool touchBegan(const engine::Touch&) override { return true; }

    void initHeroListVector();
    void setHeroIndex(int row);
    void pageType_Equit();
    void btnHeroEquitisShow();
    /// A hero record changed on the server: the equipment and figures are drawn again.
    void OnMsgUpdateResult() { pageType_Equit(); }
    void btnClickClose();

    void touchSelectMenuButtonAction(int tag);
    void touchSelectListButtonAction(int tag);
    void touchSelectEquitButtonAction(int tag);
    void touchSelectHeroManagerMenuButtonAction(int tag);
    engine::Button* getEquitButton() const { return lineUpButton; }

    int selectedRow() const { return selected; }
    const std::vector<int>& heroList() const { return rows; }
    ExtTableView* table() const { return heroTable; }
    engine::Node* page() const { return pageContainer; }

    engine::Size cellSize(engine::TableView&, int) override { return kCellSize; }
    engine::Ref<engine::TableViewCell> cellAt(engine::TableView& table, int index) override;
    int cellCount(engine::TableView&) override;
    void tableCellTouched(engine::TableView&, engine::TableViewCell& cell) override;

private:
    /// The selected row's hero, or null.
    const protocol::Msg_PlayerHeroInfo* selectedHero() const;
    void selectRow(int row);
    /// The property panel, or null; puts the line-up button into the page.
    engine::Ref<engine::Node> showHeroProperty();

    engine::Node* backgroundPanel = nullptr;
    engine::Button* closeButton = nullptr;
    ExtTableView* heroTable = nullptr;
    engine::Node* pageContainer = nullptr;
    int touchedRow = 0;
    engine::Ref<engine::Sprite> marker;
    int selected = 0;
    int rowCount = 0;
    std::vector<int> rows;
    engine::Button* lineUpButton = nullptr;
};
