#pragma once

#include "Game/Player/UpdateType.h"
#include "Widget/BaseUILayer.h"
#include "engine/controls/TableView.h"

#include <vector>

namespace engine {
class Sprite;
}

class ExtTableView;
class VoLabelTTF;
class VoSpriteCompose;

/// The temporary item pack: the items picked up on the board that wait, each with its time, until the
/// player takes them into a bag or they expire. Two slots to a column, a countdown under each item, the
/// details of the chosen one, and the take and close buttons. While open it counts the items down and
/// drops those whose time has run out.
class TempItemLayer : public engine::Factory<TempItemLayer, BaseUILayer>,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate {
public:
    /// The slot buttons carry the item's index after this; the take button carries it too.
    static constexpr int kSlotButtonTag = 10001;
    /// A cell's slots carry this plus 0 (top) or 1 (bottom).
    static constexpr int kSlotTag = 10;
    static constexpr int kCountdownTag = 5;
    static constexpr int kIconTag = 1;

    bool init();

    void touchItemAction(int tag);
    /// Takes the chosen item, once until the reply comes.
    void touchYesAction();
    void touchBackAction();
    /// The take reply succeeded: the details are drawn again.
    void getEnd();
    /// The take reply came: the button may take again.
    void requestAnswered() { awaitingReply = false; }
    /// A new server time: every countdown is taken from it again.
    void updateCDTime();
    /// Follows a push that changed the pack.
    void updateTempItemPack(UpdateType type, int index);
    void tick(float seconds) override;

    int selectedIndex() const { return selected; }
    const std::vector<float>& countdowns() const { return countdown; }
    ExtTableView* table() const { return itemTable; }
    VoLabelTTF* details() const { return detailLabel; }

    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::Ref<engine::TableViewCell> cellAt(engine::TableView& table, int index) override;
    int cellCount(engine::TableView& table) override;
    void tableCellTouched(engine::TableView&, engine::TableViewCell&) override {}

private:
    void fillSlot(engine::TableViewCell& cell, int item);
    void setItemIndexText(int index);
    void updateItemInfo(int index);
    /// The slot of an item when its cell is on screen.
    engine::Node* shownSlot(int item) const;
    void reload();
    /// Drops the item and its countdown; the next item moves into its index.
    void expire(int index);

    VoSpriteCompose* groupPanel = nullptr;
    ExtTableView* itemTable = nullptr;
    VoLabelTTF* detailLabel = nullptr;
    engine::Ref<engine::Sprite> selectFrame;
    std::vector<float> countdown;
    int slotCount = 0;
    int selected = 0;
    bool awaitingReply = false;
};
