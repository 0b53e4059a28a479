/*
 * Opens, finds and closes the interface layers through a table of slots, each with a factory, a
 * depth, a weak handle and an opening number. The scene tree owns the layers, so a slot counts as
 * open only while its layer still has a parent. A kind needs its factory from `setLayerKinds`
 * before `createUI` can open it; the exit boxes are built apart. Beside the slots runs a stack of
 * backdrops, whose last entry is the one to show, and the opening numbers help decide which pages
 * are covered.
 */
#include "Widget/UIManager.h"

#include "Widget/BaseUILayer.h"
#include "Widget/ConnectBlankLayer.h"
#include "Widget/ExitMenu.h"
#include "Widget/LayerKind.h"
#include "Widget/MessageBoxLayer.h"
#include "Widget/UIHooks.h"
#include "Widget/UIPrompLayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace {

/// The heads-up parts, in the order their touch handling is switched.
constexpr std::array kHeadsUpKinds{UITYPE_SYS_GO,       UITYPE_SYS_MENU, UITYPE_SYS_INFO,
                                   UITYPE_SYS_ACTIVITY, UITYPE_SYS_CARD, UITYPE_SYS_RIGHT_UP};

// These kinds get no slot, so opening them creates nothing and looking them up gives null.
bool hasNoClass(UITYPE type) {
    return type == 9 || type == 10 || type == 33 || type == 34 || type == UITYPE_SYSTEM_MESSAGE_BOX;
}

// Relies on the exit kinds standing next to each other in UITYPE.
bool isExitBox(UITYPE type) {
    return type >= UITYPE_EXIT_LOST && type <= UITYPE_EXIT_ELSEWHERE;
}

/// Whether a layer is still in the tree: one that left it by other means is no longer live.
bool isLive(const engine::Ref<BaseUILayer>& layer) {
    return layer && layer->parent();
}

} // namespace

UIManager::UIManager() : hookTable(std::make_unique<UIHooks>()) {
    // The manager registers these three itself; other kinds must be registered before they are
    // opened, or `createUI` only logs a warning.
    setLayerKinds({layerKind<MessageBoxLayer>(UITYPE_MESSAGE_BOX), layerKind<UIPrompLayer>(UITYPE_PROMP),
                   layerKind<ConnectBlankLayer>(UITYPE_CONNECT_BLANK)});
}

// Defined here because the unique_ptr needs the complete UIHooks type to delete it.
UIManager::~UIManager() = default;

void UIManager::setLayerKinds(const std::vector<LayerKind>& kinds) {
    for (const LayerKind& entry : kinds) {
        Slot* slot = slotOf(entry.kind);
        // Exit kinds are refused because `createExitBox` makes them without a factory. For other
        // kinds a later entry replaces an earlier one.
        if (!slot || isExitBox(entry.kind)) {
            engine::logWarning("UI manager: kind {} takes no layer class", static_cast<int>(entry.kind));
            continue;
        }
        slot->depth = entry.depth;
        slot->make = entry.make;
    }
}

UIManager::Slot* UIManager::slotOf(UITYPE type) {
    return const_cast<Slot*>(std::as_const(*this).slotOf(type));
}

const UIManager::Slot* UIManager::slotOf(UITYPE type) const {
    if (type < 0 || type >= kUITypeCount || hasNoClass(type))
        return nullptr;
    // The exit kinds all fold into the slot of UITYPE_EXIT_LOST, so while one exit box is live,
    // `createUI` opens no other.
    return &slots[static_cast<size_t>(std::min(type, UITYPE_EXIT_LOST))];
}

void UIManager::createUI(UITYPE type, engine::Node* parent) {
    // Recorded even when nothing opens, so it tells the last kind asked for and not the last one
    // shown.
    nowLayerType = type;
    Slot* slot = slotOf(type);
    if (!slot || isLive(slot->layer.lock()))
        return;
    if (!parent) {
        engine::logWarning("UI manager: kind {} has no node to open on", static_cast<int>(type));
        return;
    }
    if (isExitBox(type)) {
        createExitBox(type, parent);
        return;
    }
    if (!slot->make) {
        engine::logWarning("UI manager: no layer class for kind {}", static_cast<int>(type));
        return;
    }
    // Building a layer can push its backdrop before the build fails. The count taken beforehand
    // lets the failure path take back just what this attempt added.
    const long pushedBefore = std::ranges::count(backdrops, type);
    engine::Ref<BaseUILayer> made = slot->make();
    if (!made) {
        withdrawBackdrops(type, pushedBefore);
        return;
    }
    slot->layer = made;
    slot->opened = ++openings;
    parent->addChild(made, slot->depth);
    // This comes after `addChild`, since a layer without a parent is not live and would be left
    // out.
    refreshCovering();
}

void UIManager::createExitBox(UITYPE type, engine::Node* parent) {
    Slot& slot = *slotOf(UITYPE_EXIT_LOST);
    // The box type is the kind's distance from UITYPE_CONNECT_BLANK, so the order of UITYPE and of
    // ExitMenu::BoxType must change together.
    auto box = ExitMenu::create(static_cast<ExitMenu::BoxType>(type - UITYPE_CONNECT_BLANK));
    slot.layer = box;
    slot.opened = ++openings;
    parent->addChild(box, depth::kExitBox);
}

void UIManager::withdrawBackdrops(UITYPE type, long pushedBefore) {
    long extra = std::ranges::count(backdrops, type) - pushedBefore;
    if (extra <= 0)
        return;
    // Walks from the newest entry back, so older entries of the same kind survive: with kinds A,
    // B, A and one A from before, A and B remain. B's backdrop is then shown again, as the failed
    // push had hidden it.
    for (auto entry = backdrops.end(); entry != backdrops.begin() && extra > 0;) {
        --entry;
        if (*entry == type) {
            entry = backdrops.erase(entry);
            --extra;
        }
    }
    if (!backdrops.empty())
        setBlackBackVisible(true, backdrops.back());
}

BaseUILayer* UIManager::getLayer(UITYPE type) const {
    if (type == UITYPE_CONNECT_BLANK || type > UITYPE_EXIT_LOST)
        return nullptr;
    const Slot* slot = slotOf(type);
    if (!slot)
        return nullptr;
    auto layer = slot->layer.lock();
    return isLive(layer) ? layer.get() : nullptr;
}

MessageBoxLayer* UIManager::getMessageBoxLayer() const {
    return layer<MessageBoxLayer>(UITYPE_MESSAGE_BOX);
}

void UIManager::removeUI(UITYPE type) {
    if (const auto entry = std::ranges::find(backdrops, type); entry != backdrops.end())
        backdrops.erase(entry);
    if (!backdrops.empty())
        setBlackBackVisible(true, backdrops.back());
    // The shared exit slot is emptied under UITYPE_EXIT_LOST; the kinds above it leave the slots
    // alone.
    if (Slot* slot = type <= UITYPE_EXIT_LOST ? slotOf(type) : nullptr) {
        if (auto layer = slot->layer.lock())
            layer->removeFromParent(true);
        slot->layer.reset();
    }
    refreshCovering();
    if (type == moveEndType) {
        // Cleared before the hook runs, so a `removeUI` called from inside it does not send the
        // request twice.
        moveEndType = UITYPE_NONE;
        if (hooks().sendMoveEnd)
            hooks().sendMoveEnd();
    }
}

// Forgets the layers without taking them out of the tree; their parents still own them. Waiting
// and held messages stay, and `resetForLogin` drops those too.
void UIManager::clearAll() {
    for (Slot& slot : slots)
        slot.layer.reset();
    msgHoverShown.clear();
}

void UIManager::resetForLogin() {
    clearAll();
    msgHoverWaiting.clear();
    msgHoverHeld.clear();
    heldBoxes.clear();
    msgHoverPaused = false;
    moveEndType = UITYPE_NONE;
}

// The result is in the order of the kinds, not of opening, and any exit box appears as
// UITYPE_EXIT_LOST.
std::vector<UITYPE> UIManager::openKinds() const {
    std::vector<UITYPE> open;
    for (size_t index = 0; index < slots.size(); ++index)
        if (isLive(slots[index].layer.lock()))
            open.push_back(static_cast<UITYPE>(index));
    return open;
}

void UIManager::setBlackBackType(UITYPE type) {
    // The former top is hidden first, so that two backdrops do not darken the screen together.
    if (!backdrops.empty())
        setBlackBackVisible(false, backdrops.back());
    backdrops.push_back(type);
}

void UIManager::setBlackBackVisible(bool visible, UITYPE type) {
    if (BaseUILayer* found = getLayer(type))
        found->setLayerColorVisible(visible);
}

void UIManager::refreshCovering() {
    struct Open {
        BaseUILayer* layer;
        int depth;
        uint64_t opened;
    };
    std::vector<Open> open;
    for (const Slot& slot : slots)
        if (auto layer = slot.layer.lock(); isLive(layer))
            open.push_back({layer.get(), slot.depth, slot.opened});
    // A page is covered by a modal one (with a backdrop) opened after it and drawn above it. The heads-up
    // display switches its own buttons and is never covered.
    for (const Open& page : open) {
        if (page.depth < depth::kPage)
            continue;
        // With equal depths the later opening decides: a modal layer opened fourth covers a page
        // opened third, but not the reverse. Pages that are no longer covered are told so as well.
        const bool covered = std::ranges::any_of(open, [&](const Open& other) {
            return other.layer != page.layer && other.layer->hasBackdrop() && other.depth >= page.depth &&
                   other.opened > page.opened;
        });
        page.layer->setCovered(covered);
    }
}

void UIManager::setUILayerEnable(UITYPE type, bool enable) {
    if (BaseUILayer* found = getLayer(type))
        found->setLayerTouchEnable(enable);
}

void UIManager::setSysUILayerEnable(bool enable) {
    // Parts that are not open are skipped, and they do not remember the setting for when they
    // open.
    for (UITYPE kind : kHeadsUpKinds)
        setUILayerEnable(kind, enable);
}

engine::Scene* UIManager::boardScene() const {
    return hooks().boardScene ? hooks().boardScene() : nullptr;
}
