#pragma once

#include "Config/Singleton.h"
#include "Widget/UIType.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Ref.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Action;
class Node;
class Scene;
} // namespace engine

class BaseUILayer;
class MessageBoxLayer;
class MessageHoverLayer;
struct LayerKind;
struct UIHooks;
// The tip kinds of Widget/TipKinds.h, which the callers that name a kind include.
enum class MSGTYPE : int32_t;
enum class RandEventType : int32_t;
enum class eSystemTip : int32_t;
enum class eNewPlayerHelpType : int32_t;

/// The one place through which every dialog, page, heads-up part and system box is created, found and
/// removed by its kind. It keeps at most one live layer per kind, weakly: the layer belongs to the node
/// it was added to. Besides the slots it keeps the backdrop stack, the move-end type, the floating
/// messages and the per-frame hook. Main thread only.
class UIManager : public ServerCommon::Singleton<UIManager> {
public:
    UIManager();
    ~UIManager() override;

    /// What the toolkit needs of the game; the launch fills it in.
    UIHooks& hooks() { return *hookTable; }
    const UIHooks& hooks() const { return *hookTable; }
    /// The classes of the kinds the toolkit does not build itself (its own are 44, 48, 55 and 56-59).
    /// A kind given again replaces the earlier entry.
    void setLayerKinds(const std::vector<LayerKind>& kinds);

    // --- Slots ------------------------------------------------------------------------------------------
    void createUI(UITYPE type, engine::Node* parent);
    /// Null for a kind that is not live, for 55 and for 57-59.
    BaseUILayer* getLayer(UITYPE type) const;
    template <class T>
    T* layer(UITYPE type) const {
        return dynamic_cast<T*>(getLayer(type));
    }
    MessageBoxLayer* getMessageBoxLayer() const;
    BaseUILayer* getCharLayer() const { return getLayer(UITYPE_CHAR); }
    BaseUILayer* getCharSmallLayer() const { return getLayer(UITYPE_CHAR_SMALL); }
    BaseUILayer* getLevyLayer() const { return getLayer(UITYPE_LEVY); }
    BaseUILayer* getFightLayer() const { return getLayer(UITYPE_FIGHT); }
    void removeUI(UITYPE type);
    /// Forgets every slot without removing anything: the scene that owns the layers is going away.
    void clearAll();
    /// Entering the logo scene again after a logout or a lost link: besides forgetting the slots, the
    /// floating messages run again and no dialog ends a move any more.
    void resetForLogin();
    /// The live kinds, in kind order.
    std::vector<UITYPE> openKinds() const;

    UITYPE getNowLayerType() const { return nowLayerType; }
    void setNowLayerType(UITYPE type) { nowLayerType = type; }
    void setEMoveEndType(UITYPE type) { moveEndType = type; }
    UITYPE getEMoveEndType() const { return moveEndType; }

    // --- Backdrops and touch -------------------------------------------------------------------------------
    void setBlackBackType(UITYPE type);
    void setBlackBackVisible(bool visible, UITYPE type);
    const std::vector<UITYPE>& backdropStack() const { return backdrops; }
    void setUILayerEnable(UITYPE type, bool enable);
    void setSysUILayerEnable(bool enable);

    // --- Sliding the heads-up display -------------------------------------------------------------------
    void sysUIChange(float duration, bool flag);
    void setCardTouchUIHide(bool hide);
    void setRunUIHide(bool hide);

    // --- Messages ------------------------------------------------------------------------------------------
    void addMsgLayer(MessageBoxType type, engine::Node* parent, std::string_view text = {});
    /// The type and text of the last routed message, which the box and the floating message read.
    MessageBoxType msgBoxType() const { return storedType; }
    const std::string& msgBoxText() const { return storedText; }
    void addMsgHover();
    void setMsgHoverPause();
    void setMsgHoverResume();
    bool isMsgHoverPaused() const { return msgHoverPaused; }
    /// Whether the tips, boxes and bar lines that pushes bring wait: while a fight is fought, from its
    /// attack (which holds the floating messages) to its result page (which lets them go).
    bool tipsHeld() const;
    bool IsCanNewMsgHover() const { return canNewMsgHover; }
    void setIsCanNewMsgHover(bool can) { canNewMsgHover = can; }
    /// The floating messages on screen.
    int getWaitMsgNum() const;
    void removeAllMsgHover(engine::Node* parent);
    /// The per-frame hook of the scenes that show the interface.
    void updateUIlayer(float delta);

    // --- Tip boxes: the action for the caller to run, or null ----------------------------------------------
    engine::Ref<engine::Action> reliveSystemMsg(MSGTYPE type, int value);
    engine::Ref<engine::Action> reliveSystemMsg(RandEventType type, int value);
    engine::Ref<engine::Action> reliveSystemMsgBox(std::string_view text);
    engine::Ref<engine::Action> reliveSystemMsg(eSystemTip tip, int value);
    engine::Ref<engine::Action> reliveSystemMsg(std::string_view text);
    /// The tutorial dialogue, which opens by itself; always 0.
    int reliveSystemMsg(eNewPlayerHelpType help, int value);

private:
    struct Slot {
        engine::Weak<BaseUILayer> layer;
        int depth = 0;
        std::function<engine::Ref<BaseUILayer>()> make;
        /// The order of opening, so that a later modal page covers an earlier one.
        uint64_t opened = 0;
    };
    static constexpr size_t kSlotCount = 57;

    /// The slot of a kind; the exit boxes share 56's; null for the kinds without one.
    Slot* slotOf(UITYPE type);
    const Slot* slotOf(UITYPE type) const;
    void createExitBox(UITYPE type, engine::Node* parent);
    /// Takes back what a layer whose set-up failed left on the backdrop stack.
    void withdrawBackdrops(UITYPE type, long pushedBefore);
    void refreshCovering();
    void slide(UITYPE type, float seconds, engine::Point offset);
    engine::Scene* boardScene() const;
    void tickTimedLayers(float delta, bool& busy);
    void holdOrReleaseBar(bool busy);
    /// The first box held during a fight, once the fight is over and no other box is open.
    void showHeldBox();

    /// A message box that came during a fight, kept to be opened after it.
    struct HeldBox {
        MessageBoxType type{};
        engine::Weak<engine::Node> parent;
        std::string text;
    };

    std::unique_ptr<UIHooks> hookTable;
    std::vector<UITYPE> backdrops;
    std::vector<engine::Weak<MessageHoverLayer>> msgHoverShown;
    std::vector<engine::Weak<MessageHoverLayer>> msgHoverWaiting;
    std::vector<engine::Weak<MessageHoverLayer>> msgHoverHeld;
    std::vector<HeldBox> heldBoxes;
    std::array<Slot, kSlotCount> slots{};
    UITYPE nowLayerType = UITYPE_NONE;
    bool msgHoverPaused = false;
    bool canNewMsgHover = true;
    UITYPE moveEndType = UITYPE_NONE;
    float slideDuration = 0.5f;
    uint64_t openings = 0;
    MessageBoxType storedType = MSGBOX_SELL_ITEM;
    std::string storedText;
};
