// Routing messages to the player, the floating-message queue and the per-frame hook.
#include "Config/TextFormat.h"
#include "Widget/BaseUILayer.h"
#include "Widget/MessageHoverLayer.h"
#include "Widget/UIHooks.h"
#include "Widget/UIManager.h"
#include "Widget/UIPrompLayer.h"

#include <algorithm>

namespace {

/// The kinds with a clock of their own, in the order the frame hook ticks them; each open one keeps the
/// announcement bar back. The heads-up status panel is ticked after them and keeps nothing back.
constexpr std::array kTimedKinds{UITYPE_FIGHT,     UITYPE_LEVY, UITYPE_MESSAGE_BOX,
                                 UITYPE_TEMP_ITEM, UITYPE_PVP,  UITYPE_BLACK_CAPTION};
/// The announcement bar waits for a busy screen only on the maps above this one.
constexpr int32_t kLastQuietMap = 1;

using HoverList = std::vector<engine::Weak<MessageHoverLayer>>;

/// A message that was taken off its node, or whose node was released, is never started or aged again.
bool isGone(const engine::Weak<MessageHoverLayer>& entry) {
    const auto message = entry.lock();
    return !message || !message->parent();
}

void dropReleased(HoverList& list) {
    std::erase_if(list, isGone);
}

} // namespace

void UIManager::addMsgLayer(MessageBoxType type, engine::Node* parent, std::string_view text) {
    if (!parent)
        return;
    storedType = type;
    storedText = formatTextWithin(kStoredTextLimit, "%s", text);
    switch (routeOf(type)) {
    case MessageRoute::Box:
        if (tipsHeld()) {
            heldBoxes.push_back({type, parent->weak<engine::Node>(), storedText});
            return;
        }
        createUI(UITYPE_MESSAGE_BOX, parent);
        return;
    case MessageRoute::Floating: {
        auto message = MessageHoverLayer::create();
        if (!message)
            return;
        parent->addChild(message, depth::kFloatingMessage);
        message->pause();
        (msgHoverPaused ? msgHoverHeld : msgHoverWaiting).push_back(message);
        return;
    }
    case MessageRoute::None: return;
    }
}

void UIManager::addMsgHover() {
    dropReleased(msgHoverWaiting);
    if (!canNewMsgHover || msgHoverWaiting.empty())
        return;
    dropReleased(msgHoverShown);
    for (const auto& shown : msgHoverShown)
        if (auto message = shown.lock())
            message->pushUp();
    const auto next = msgHoverWaiting.front();
    msgHoverWaiting.erase(msgHoverWaiting.begin());
    if (auto message = next.lock()) {
        message->resume();
        msgHoverShown.push_back(next);
    }
}

void UIManager::setMsgHoverPause() {
    msgHoverPaused = true;
    // A line that comes with the fight's answer must find the bar held already.
    holdOrReleaseBar(true);
}

void UIManager::setMsgHoverResume() {
    msgHoverPaused = false;
    msgHoverWaiting.insert(msgHoverWaiting.end(), msgHoverHeld.begin(), msgHoverHeld.end());
    msgHoverHeld.clear();
    showHeldBox();
}

bool UIManager::tipsHeld() const {
    return msgHoverPaused || getLayer(UITYPE_FIGHT) != nullptr;
}

void UIManager::showHeldBox() {
    while (!heldBoxes.empty() && !tipsHeld() && !getLayer(UITYPE_MESSAGE_BOX)) {
        const HeldBox box = heldBoxes.front();
        heldBoxes.erase(heldBoxes.begin());
        if (auto parent = box.parent.lock()) {
            storedType = box.type;
            storedText = box.text;
            createUI(UITYPE_MESSAGE_BOX, parent.get());
        }
    }
}

int UIManager::getWaitMsgNum() const {
    return static_cast<int>(msgHoverShown.size() -
                            static_cast<size_t>(std::ranges::count_if(msgHoverShown, isGone)));
}

void UIManager::removeAllMsgHover(engine::Node* parent) {
    if (!parent)
        return;
    const std::vector<engine::Ref<engine::Node>> children = parent->children();
    for (const auto& child : children)
        if (dynamic_cast<MessageHoverLayer*>(child.get()))
            child->removeFromParent(true);
}

void UIManager::tickTimedLayers(float delta, bool& busy) {
    for (UITYPE kind : kTimedKinds)
        if (BaseUILayer* timed = getLayer(kind)) {
            timed->tick(delta);
            busy = true;
        }
    if (BaseUILayer* panel = getLayer(UITYPE_SYS_INFO))
        panel->tick(delta);
}

void UIManager::holdOrReleaseBar(bool busy) {
    auto* bar = layer<UIPrompLayer>(UITYPE_PROMP);
    if (!bar)
        return;
    const int32_t map = hooks().mapId ? hooks().mapId() : 0;
    if (busy && map > kLastQuietMap)
        bar->setHoldBack();
    else
        bar->RelaseDelayShow();
}

void UIManager::updateUIlayer(float delta) {
    bool busy = tipsHeld();
    showHeldBox();
    tickTimedLayers(delta, busy);
    addMsgHover();
    dropReleased(msgHoverShown);
    const HoverList shown = msgHoverShown;
    for (const auto& entry : shown) {
        auto message = entry.lock();
        if (!message)
            continue;
        message->tick(delta);
        busy = true;
        if (message->isDead()) {
            message->removeFromParent(true);
            std::erase_if(msgHoverShown, [&](const engine::Weak<MessageHoverLayer>& kept) {
                return kept.lock() == message;
            });
        }
    }
    holdOrReleaseBar(busy);
}
