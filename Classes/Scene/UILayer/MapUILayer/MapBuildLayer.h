#pragma once

#include "Widget/BaseUILayer.h"
#include "engine/controls/TableView.h"

namespace engine {
class Button;
class Sprite;
} // namespace engine

class ExtTableView;
class VoLabelTTF;
class VoSpriteCompose;

/// The choice of a building for the player's own bare lot: a strip of the buildable kinds with their
/// price, the description of the chosen one, and the build button. Its closing ends the move.
class MapBuildLayer : public engine::Factory<MapBuildLayer, BaseUILayer>,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate {
public:
    static constexpr int kBackTag = 1;

    /// Fails when there is no buildable kind.
    bool init();

    /// Asks once until the reply comes: the dialog stays open until then.
    void touchYesAction();
    void touchBackAction();
    /// The reply came and refused; the button may ask again.
    void requestAnswered() { awaitingReply = false; }
    int getSelectBuildId() const { return selectBuildId; }
    int selectedIndex() const { return selectIndex; }
    void changeSelectIcon(engine::Node& node, engine::Point point);
    VoLabelTTF* description() const { return descLabel; }
    ExtTableView* table() const { return tableView; }
    engine::Sprite* selectionFrame() const { return selectFrame.get(); }

    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::Ref<engine::TableViewCell> cellAt(engine::TableView& table, int index) override;
    int cellCount(engine::TableView& table) override;
    void tableCellTouched(engine::TableView& table, engine::TableViewCell& cell) override;

private:
    /// False when the kind has no row; the text then stays.
    bool describe(int index);

    VoSpriteCompose* groupPanel = nullptr;
    VoSpriteCompose* opacityPanel = nullptr;
    VoSpriteCompose* woodPanel = nullptr;
    engine::Ref<engine::Sprite> selectFrame;
    VoLabelTTF* descLabel = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* buildButton = nullptr;
    ExtTableView* tableView = nullptr;
    int selectIndex = 0;
    int selectBuildId = 0;
    bool awaitingReply = false;
};
