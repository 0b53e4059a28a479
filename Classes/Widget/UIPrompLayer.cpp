/*
 * Plays queued texts one at a time through a strip that opens, lets each text glide across and
 * closes when the queue is empty. AddMessage and RelaseDelayShow both enter through initLayerShow;
 * from there each step starts the next from the callback that ends its action sequence. The
 * showing flag stays set from opening until the strip has closed, which keeps a second run from
 * starting over the first.
 */
#include "Widget/UIPrompLayer.h"

#include "Widget/VoLabelTTF.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

namespace {
constexpr float kOpenedLine = 0.1f;
constexpr float kThinLine = 0.04f;
constexpr float kLineSeconds = 0.2f;
constexpr float kOpenSeconds = 0.5f;
constexpr float kCloseSeconds = 0.5f;
constexpr int kBehind = -1;
} // namespace

bool UIPrompLayer::init() {
    if (!BaseUILayer::init())
        return false;
    const engine::Size window = engine::Director::shared().designSize();
    setContentSize({window.width, kBarHeight});
    setPosition(0, window.height - kDropFromTop);
    setVisible(false);
    auto bar = engine::LayerColor::create(kBarColour, engine::Size{window.width, kBarHeight});
    // The raw pointers strip and textLabel own nothing: the node tree keeps both alive, so they
    // are taken before the references are moved into it.
    strip = bar.get();
    // Behind the bar and opening and closing with it.
    bar->addChild(engine::LayerColor::create(kPlateColour, engine::Size{window.width, kBarHeight}), kBehind);
    auto label = VoLabelTTF::create("", kLabelFont, FONT_SIZE_24);
    label->setColor(kTextColour);
    label->setPosition(window.width / 2, kBarHeight / 2);
    textLabel = label.get();
    bar->addChild(std::move(label));
    addChild(std::move(bar));
    return true;
}

void UIPrompLayer::AddMessage(std::string_view text) {
    promptQueue.emplace_back(text);
    initLayerShow();
}

void UIPrompLayer::RelaseDelayShow() {
    if (!holdBack)
        return;
    holdBack = false;
    initLayerShow();
}

// Holding back stops only a new run; one already showing plays on through the whole queue,
// including texts added meanwhile.
void UIPrompLayer::initLayerShow() {
    if (holdBack || promptQueue.empty() || showing)
        return;
    setVisible(true);
    showing = true;
    strip->setScale(kOpenedLine);
    using namespace engine;
    const Weak<UIPrompLayer> self = handle<UIPrompLayer>();
    // At full width the strip is first 1.6 high (40 * 0.04), then opens to 40. The weak handle
    // lets the callback do nothing if the layer is gone.
    strip->run(sequence(scaleTo(kLineSeconds, 1, kThinLine), scaleTo(kOpenSeconds, 1, 1), call([self] {
                            if (auto bar = self.lock())
                                bar->initLabelShow();
                        })));
}

bool UIPrompLayer::setTextString() {
    if (promptQueue.empty())
        return false;
    textLabel->setString(promptQueue.front());
    return true;
}

// The text is set first because the path depends on its width. On a screen 960 wide, a label 300
// wide moves its x from 1110 to 480 and then to 150, 8 seconds for each glide.
void UIPrompLayer::initLabelShow() {
    setTextString();
    const float width = engine::Director::shared().designSize().width;
    const float half = textLabel->contentSize().width / 2;
    textLabel->setVisible(true);
    textLabel->setPosition(half + width, kBarHeight / 2);
    using namespace engine;
    const Weak<UIPrompLayer> self = handle<UIPrompLayer>();
    textLabel->run(sequence(moveTo(kGlideSeconds, Point{width / 2, kBarHeight / 2}),
                            moveTo(kGlideSeconds, Point{half, kBarHeight / 2}), call([self] {
                                if (auto bar = self.lock())
                                    bar->showLabelEnd();
                            })));
}

void UIPrompLayer::showLabelEnd() {
    // The text leaves the queue only after its glide, so the front entry is the one on screen.
    if (!promptQueue.empty())
        promptQueue.pop_front();
    if (promptQueue.empty())
        showLayerEnd();
    else
        initLabelShow();
}

void UIPrompLayer::showLayerEnd() {
    textLabel->setVisible(false);
    using namespace engine;
    const Weak<UIPrompLayer> self = handle<UIPrompLayer>();
    strip->run(sequence(scaleTo(kCloseSeconds, 1, 0), call([self] {
                            if (auto bar = self.lock())
                                bar->thisVisibleFalse();
                        })));
}

void UIPrompLayer::thisVisibleFalse() {
    // Cleared before initLayerShow, which would otherwise return at once.
    showing = false;
    setVisible(false);
    // What arrived while the bar closed waits for a run of its own.
    initLayerShow();
}

void UIPrompLayer::onExit() {
    strip->stopAllActions();
    BaseUILayer::onExit();
}
