#pragma once

#include "Widget/BaseUILayer.h"

#include <string_view>

/// The announcement board (UITYPE 54): the board opens it for a server announcement and hands it the text.
class UIGongGaoLayer : public engine::Factory<UIGongGaoLayer, BaseUILayer> {
public:
    static constexpr int kTextPanelTag = 1000;
    static constexpr int kTextTag = 1001;

    bool init();
    /// Shows the announcement in the panel, in place of any shown before.
    void setGongGao(std::string_view text);
    void touchCloseAction();
};
