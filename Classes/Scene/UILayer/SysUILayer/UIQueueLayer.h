#pragma once

#include "Net/Protocol/Formation.h"
#include "Scene/UILayer/Common/SelectionMarker.h"
#include "Scene/UILayer/SysUILayer/FormationGrid.h"
#include "Widget/BaseUILayer.h"

#include <array>

class ListView;
class VoLabelTTF;
class VoSpriteCompose;
namespace engine {
class Sprite;
}

/// The formation editor (UITYPE 20): the player's formations, the chosen one's grid with its heroes, moved
/// between cells by dragging and chosen for a cell through the hero picker, and saved to the server. It
/// works on a copy of one formation; the player's own records change only by the server's push.
class UIQueueLayer : public engine::Factory<UIQueueLayer, BaseUILayer> {
public:
    /// The cell a finger holds grows by this much.
    static constexpr float kGrabbedScale = 1.2f;
    static constexpr float kReturnSeconds = 0.2f;

    /// Fails, saying so, when the player has no formation; fails silently when its row is missing.
    bool init();
    /// The picker's choice for the cell tapped last: -1 takes its hero off.
    void setQueueHero(int heroId);
    /// The hero of the cell tapped last; 0 for an empty one.
    int getNowQueueHeroID() const { return nowHeroId; }
    /// Puts a hero into the first slot, as the tutorial does; nothing is sent.
    void SetId7HeroShow(int heroId);
    engine::Button* GetSaveButton() const { return save; }
    /// The right-most visible hero figure or cell, in world space.
    engine::Point GetNewPlayHeroPoint() const;
    void touchYesAction();
    void touchBackAction();
    void touchQueueListButtonAction(int tag);

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

    const protocol::Msg_PlayerQueueHeroInfo& workingCopy() const { return working; }
    int selectedListIndex() const { return selectedIndex; }
    int grabbedCell() const { return grabbed; }
    int selectedSlot() const { return slot; }
    engine::Sprite* cell(int index) const { return cells[static_cast<size_t>(index)]; }
    /// The point of a cell's centre on the screen.
    engine::Point cellOnScreen(int index) const;
    ListView* list() const { return table; }
    VoLabelTTF* titleLabel() const { return title; }
    VoLabelTTF* slotLabel(int index) const { return slotLabels[static_cast<size_t>(index)].get(); }

private:
    void fillQueueRow(engine::Node& cell, int row);
    void changeQueueIcon();
    void relistQueueHero();
    /// The first visible cell under the point whose slot is open, other than `except`; -1 when none.
    int openCellAt(engine::Point inGrid, int except = formation::kNoSlot) const;
    bool isOpenSlot(int slotIndex) const;
    void releaseGrabbed();

    VoSpriteCompose* wood = nullptr;
    VoLabelTTF* title = nullptr;
    VoLabelTTF* description = nullptr;
    std::array<engine::Ref<VoLabelTTF>, formation::kSlots> slotLabels;
    std::array<engine::Ref<engine::Sprite>, formation::kSlots> figures;
    ListView* table = nullptr;
    engine::Button* close = nullptr;
    engine::Button* save = nullptr;
    std::array<engine::Sprite*, formation::kCells> cells{};
    std::array<int, formation::kCells> slotOfCell{};
    std::array<uint8_t, formation::kSlots> open{};
    SelectionMarker marker{"cellback_select.png"};
    int selectedIndex = 0;
    engine::Point touchStart;
    engine::Point touchNow;
    int grabbed = formation::kNoSlot;
    int slot = formation::kNoSlot;
    int nowHeroId = 0;
    protocol::Msg_PlayerQueueHeroInfo working;
    int displayedQueue = 0;
};
