/*
 * Hands each touch to registered nodes in order of priority and remembers which of them claimed
 * its beginning; its later moves and its end go to those claimers alone. Handlers may add or
 * remove nodes while being called, so the loops run over copies of shared entries and check a
 * `removed` mark. A touch that nobody claims is forgotten at once, and its later events are
 * dropped. The keypad likewise calls a copy of its list.
 */
#include "engine/input/Touch.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>
#include <map>

namespace engine {
namespace {

// The touch that `tap` makes; no finger of a host has this number.
constexpr int kToolTouchId = std::numeric_limits<int>::max();

// Shared between the list, the claims and the copies being walked, so an entry taken off the list
// stays readable and `removed` tells the others. `owner` shows whether the node still lives;
// `node` and `handler` may be used only while it does.
struct HandlerEntry {
    Weak<const void> owner;
    Node* node = nullptr;
    TouchHandler* handler = nullptr;
    int priority = 0;
    bool swallows = false;
    int64_t serial = 0;
    bool removed = false;
};

using Claims = std::vector<std::shared_ptr<HandlerEntry>>;

} // namespace

struct TouchDispatcher::Handlers {
    std::vector<std::shared_ptr<HandlerEntry>> list;
    bool sorted = true;
    int64_t nextSerial = 0;
    // Per touch in progress: where it began and was last, and who claimed its beginning.
    std::map<int, Touch> touches;
    // An id has an entry here only if some handler claimed its beginning; moves, ends and cancels
    // check this first.
    std::map<int, Claims> claims;

    std::shared_ptr<HandlerEntry> find(const Node& node) {
        for (auto& entry : list)
            if (entry->node == &node && !entry->owner.expired())
                return entry;
        return nullptr;
    }

    // Also sweeps out entries whose node has died, whichever node was asked for.
    void drop(const Node& node) {
        std::erase_if(list, [&](const std::shared_ptr<HandlerEntry>& entry) {
            if (entry->node != &node && !entry->owner.expired())
                return false;
            entry->removed = true;
            return true;
        });
    }

    // Lower priorities come first, and among equals the latest added: (priority 0, serial 3), (0,
    // 5), (-1, 4) are served as serials 4, 5, 3.
    const std::vector<std::shared_ptr<HandlerEntry>>& ordered() {
        if (!sorted) {
            std::ranges::sort(list, [](const auto& a, const auto& b) {
                return a->priority != b->priority ? a->priority < b->priority : a->serial > b->serial;
            });
            sorted = true;
        }
        return list;
    }

    /// Fills in where the touch began and was before, from what is known of it.
    Touch track(Touch touch) {
        const auto known = touches.find(touch.id);
        if (known != touches.end()) {
            touch.startLocation = known->second.startLocation;
            touch.previousLocation = known->second.location;
        } else {
            touch.startLocation = touch.previousLocation = touch.location;
        }
        touches[touch.id] = touch;
        return touch;
    }

    /// Tells each claimer that is still registered and on stage; `ending` forgets the touch first.
    void tellClaimers(const Touch& touch, bool ending, void (TouchHandler::*tell)(const Touch&)) {
        const auto found = claims.find(touch.id);
        if (found == claims.end())
            return;
        // A copy, because a handler may change the claims. With the touch already forgotten, a
        // handler may also begin the same id again without that record being erased afterwards.
        const Claims told = found->second;
        if (ending) {
            claims.erase(touch.id);
            touches.erase(touch.id);
        }
        for (const auto& entry : told) {
            // Checked at each turn, since an earlier claimer may have removed this one; `hold`
            // then keeps the node alive during its own call.
            if (entry->removed)
                continue;
            const auto hold = entry->owner.lock();
            if (hold && entry->node->isRunning())
                (entry->handler->*tell)(touch);
        }
    }
};

TouchDispatcher::TouchDispatcher() : handlers(std::make_unique<Handlers>()) {}
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::add(Node& node, int priority, bool swallows) {
    auto* handler = dynamic_cast<TouchHandler*>(&node);
    if (!handler) {
        logError("touch dispatcher: the node takes no touches");
        return;
    }
    // Adding a node again changes its priority and swallowing but keeps its serial, and so its
    // place among equals.
    if (auto existing = handlers->find(node)) {
        existing->priority = priority;
        existing->swallows = swallows;
        handlers->sorted = false;
        return;
    }
    handlers->drop(node); // what a dead node at the same address left
    auto entry = std::make_shared<HandlerEntry>();
    entry->owner = node.weak_from_this();
    entry->node = &node;
    entry->handler = handler;
    entry->priority = priority;
    entry->swallows = swallows;
    entry->serial = handlers->nextSerial++;
    handlers->list.push_back(std::move(entry));
    handlers->sorted = false;
}

void TouchDispatcher::remove(const Node& node) {
    handlers->drop(node);
}

bool TouchDispatcher::contains(const Node& node) const {
    return handlers->find(node) != nullptr;
}

void TouchDispatcher::setPriority(const Node& node, int priority) {
    if (auto existing = handlers->find(node)) {
        existing->priority = priority;
        handlers->sorted = false;
    }
}

// Marks the entries first, so that a loop now walking a copy of them stops calling them.
void TouchDispatcher::removeAll() {
    for (auto& entry : handlers->list)
        entry->removed = true;
    handlers->list.clear();
    handlers->claims.clear();
    handlers->touches.clear();
}

void TouchDispatcher::began(Touch touch) {
    if (!accepting)
        return;
    // A finger that begins again without having ended: its old claimers are told it was cancelled.
    if (handlers->claims.contains(touch.id))
        cancelled(touch);
    // The record of any earlier touch with this id is gone by now, so the start and previous
    // locations both become the current one.
    touch = handlers->track(touch);
    // A copy, so that handlers added while this touch is handed out see nothing of it.
    const auto candidates = handlers->ordered();
    Claims claimers;
    for (const auto& entry : candidates) {
        if (entry->removed)
            continue;
        const auto hold = entry->owner.lock();
        if (!hold || !Director::shared().isOnStage(*entry->node))
            continue;
        if (!entry->handler->touchBegan(touch))
            continue;
        // Claiming alone does not stop the touch: handlers further down are still asked unless
        // this entry swallows.
        claimers.push_back(entry);
        if (entry->swallows)
            break;
    }
    if (claimers.empty())
        handlers->touches.erase(touch.id);
    else
        handlers->claims[touch.id] = std::move(claimers);
}

void TouchDispatcher::moved(Touch touch) {
    if (!accepting || !handlers->claims.contains(touch.id))
        return;
    handlers->tellClaimers(handlers->track(touch), false, &TouchHandler::touchMoved);
}

// Does not look at `accepting`, so a touch claimed earlier still reaches its end after touches are
// turned off.
void TouchDispatcher::ended(Touch touch) {
    if (!handlers->claims.contains(touch.id))
        return;
    handlers->tellClaimers(handlers->track(touch), true, &TouchHandler::touchEnded);
}

void TouchDispatcher::cancelled(Touch touch) {
    if (!handlers->claims.contains(touch.id))
        return;
    handlers->tellClaimers(handlers->track(touch), true, &TouchHandler::touchCancelled);
}

// Passes through the same steps as a finger; if nobody claims the beginning, the end does nothing.
void TouchDispatcher::tap(Point location) {
    began({kToolTouchId, location, location, location});
    ended({kToolTouchId, location, location, location});
}

// --- The keypad -------------------------------------------------------------------------------------------

void Keypad::add(Ref<KeypadHandler> handler) {
    if (handler && std::ranges::find(handlers, handler) == handlers.end())
        handlers.push_back(std::move(handler));
}

void Keypad::remove(const KeypadHandler* handler) {
    std::erase_if(handlers, [handler](const Ref<KeypadHandler>& entry) { return entry.get() == handler; });
}

// The copy also holds references, so a handler may remove itself or others; one removed meanwhile
// is still told this time.
void Keypad::back() {
    const auto told = handlers;
    for (const auto& handler : told)
        handler->keyBackClicked();
}

void Keypad::menu() {
    const auto told = handlers;
    for (const auto& handler : told)
        handler->keyMenuClicked();
}

} // namespace engine
