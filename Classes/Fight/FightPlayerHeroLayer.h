#pragma once

// The hero picker of one formation cell: the player's heroes by name, the one standing in the tapped
// cell first; for the selected hero its portrait, worn equipment and figures; a button that puts the hero
// into the cell, or takes it out.

#include "Net/Protocol/Hero.h"
#include "Widget/BaseUILayer.h"

#include <vector>

namespace engine {
class Button;
class Sprite;
} // namespace engine
class ListView;
namespace engine {
class TableViewCell;
}

class FightPlayerHeroLayer : public engine::Factory<FightPlayerHeroLayer, BaseUILayer> {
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
    ListView* table() const { return heroTable; }
    engine::Node* page() const { return pageContainer; }
    /// The rows of the list: the hero list as it was built, for as many heroes as there still are.
    int rowCount() const;

private:
    /// The selected row's hero, or null.
    const protocol::Msg_PlayerHeroInfo* selectedHero() const;
    void selectRow(int row);
    void fillRow(engine::TableViewCell& cell, int row);
    /// The property panel, or null; puts the line-up button into the page.
    engine::Ref<engine::Node> showHeroProperty();

    engine::Node* backgroundPanel = nullptr;
    engine::Button* closeButton = nullptr;
    ListView* heroTable = nullptr;
    engine::Node* pageContainer = nullptr;
    int touchedRow = 0;
    int selected = 0;
    std::vector<int> rows;
    engine::Button* lineUpButton = nullptr;
};
