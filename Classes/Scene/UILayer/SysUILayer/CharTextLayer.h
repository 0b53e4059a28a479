#pragma once

#include "Widget/BaseUILayer.h"

class CharLayer;

/// The content of the chat window's text area: it holds the line labels and tells a tap on a line, which
/// picks the line's sender as the private target, from a drag of the text.
class CharTextLayer : public engine::Factory<CharTextLayer, BaseUILayer> {
public:
    /// A touch that moves further than this in all is a drag.
    static constexpr float kTapTravel = 10;

    bool init(CharLayer& window);

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    CharLayer* window = nullptr;
    engine::Point began;
    engine::Point last;
    float travelled = 0;
    bool tapCandidate = false;
};
