#pragma once

#include "Scene/Entry/BaseScene.h"
#include "engine/controls/TableView.h"

namespace engine {
class Button;
class Sprite;
} // namespace engine
class ExtTableView;

/// The server list: the game servers that the login server listed, the last one used marked and
/// selected; the enter button asks for the chosen one. It stays on screen through the login chain.
class MainMenuScene : public BaseScene, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr engine::Size kRowSize{700, 64};
    static constexpr engine::Size kTableSize{700, 256};
    /// More rows than this scroll.
    static constexpr int kRowsInView = 4;
    /// A row's button carries its index plus this as its tag.
    static constexpr int kRowTagBase = 100;

    engine::Ref<engine::Scene> setUp() override;
    void tick(float seconds) override;

    /// Selects the row of the remembered server; none matching keeps the earlier selection.
    void setServerIndex();
    void touchSelectServerAction(engine::Button& sender);
    void touchOkAction();
    void touchQuorPfAction();
    void touchLoginAction();
    void serverClose();

    int selectedRow() const { return selectedIndex; }
    ExtTableView* table() const { return tableView; }

    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::Ref<engine::TableViewCell> cellAt(engine::TableView& table, int index) override;
    int cellCount(engine::TableView& table) override;
    void tableCellTouched(engine::TableView& table, engine::TableViewCell& cell) override;

private:
    engine::Sprite* panel = nullptr;
    engine::Button* enterButton = nullptr;
    engine::Layer* layer = nullptr;
    engine::Button* platformButton = nullptr;
    ExtTableView* tableView = nullptr;
    int selectedIndex = 0;
    bool rowTouched = false;
};
