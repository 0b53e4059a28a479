// Sliding the heads-up display in and out by each part's own size.
#include "Widget/BaseUILayer.h"
#include "Widget/UIManager.h"
#include "engine/actions/Actions.h"

namespace {

/// How far beyond its own size a part slides.
constexpr float kInfoMargin = 60;
constexpr float kSideMargin = 10;

enum class Way { Up, Down, Left, Right };

struct SlideStep {
    UITYPE kind;
    /// The way the part moves when the flag is true; the other way when it is false.
    Way way;
    float margin;
};

// The distance is the part's own size plus the margin. A part 50 high with margin 60 and Way::Down
// gives {0, -110} when the flag is true and {0, 110} when it is false.
engine::Point offsetOf(const engine::Size& size, const SlideStep& step, bool flag) {
    const float across = size.width + step.margin;
    const float along = size.height + step.margin;
    engine::Point offset;
    switch (step.way) {
    case Way::Up: offset = {0, along}; break;
    case Way::Down: offset = {0, -along}; break;
    case Way::Left: offset = {-across, 0}; break;
    case Way::Right: offset = {across, 0}; break;
    }
    // Exact negation lets a true and a false call cancel out, provided the part's size is the same
    // at both.
    return flag ? offset : -offset;
}

} // namespace

// The offset is relative and no side is recorded, so two calls with the same flag add up. A kind
// that is not live is skipped.
void UIManager::slide(UITYPE type, float seconds, engine::Point offset) {
    if (BaseUILayer* part = getLayer(type))
        part->run(engine::moveBy(seconds, offset));
}

// True moves these three parts by the same offsets as setCardTouchUIHide(false), and false by
// those of setCardTouchUIHide(true), but over the caller's duration instead of slideDuration.
void UIManager::sysUIChange(float duration, bool flag) {
    for (const SlideStep& step : {SlideStep{UITYPE_SYS_INFO, Way::Down, kInfoMargin},
                                  SlideStep{UITYPE_SYS_CARD, Way::Left, kSideMargin},
                                  SlideStep{UITYPE_SYS_ACTIVITY, Way::Right, kSideMargin}})
        if (BaseUILayer* part = getLayer(step.kind))
            slide(step.kind, duration, offsetOf(part->contentSize(), step, flag));
}

void UIManager::setCardTouchUIHide(bool hide) {
    for (const SlideStep& step : {SlideStep{UITYPE_SYS_INFO, Way::Up, kInfoMargin},
                                  SlideStep{UITYPE_SYS_CARD, Way::Right, kSideMargin},
                                  SlideStep{UITYPE_SYS_ACTIVITY, Way::Left, kSideMargin},
                                  SlideStep{UITYPE_SYS_GO, Way::Right, kSideMargin},
                                  SlideStep{UITYPE_SYS_MENU, Way::Right, kSideMargin},
                                  SlideStep{UITYPE_CHAR_SMALL, Way::Down, kSideMargin}})
        if (BaseUILayer* part = getLayer(step.kind))
            slide(step.kind, slideDuration, offsetOf(part->contentSize(), step, hide));
}

// These four steps match their counterparts in setCardTouchUIHide, so a hide by one can be undone
// for these parts by the other. The status panel and UITYPE_CHAR_SMALL stay put here.
void UIManager::setRunUIHide(bool hide) {
    for (const SlideStep& step : {SlideStep{UITYPE_SYS_CARD, Way::Right, kSideMargin},
                                  SlideStep{UITYPE_SYS_ACTIVITY, Way::Left, kSideMargin},
                                  SlideStep{UITYPE_SYS_GO, Way::Right, kSideMargin},
                                  SlideStep{UITYPE_SYS_MENU, Way::Right, kSideMargin}})
        if (BaseUILayer* part = getLayer(step.kind))
            slide(step.kind, slideDuration, offsetOf(part->contentSize(), step, hide));
}
