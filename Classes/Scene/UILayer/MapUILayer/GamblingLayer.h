#pragma once

#include "Widget/BaseUILayer.h"

/// The lottery board (UITYPE 12): its picture, a ring of sixteen prize slots, a highlight and three
/// buttons, of which only the back button acts. Nothing opens it; the UI manager can make it.
class GamblingLayer : public engine::Factory<GamblingLayer, BaseUILayer> {
public:
    static constexpr int kPrizeSlots = 16;
    /// The prize slots carry these tags, slot 0 first.
    static constexpr int kFirstSlotTag = 100001;
    static constexpr int kSelectTag = 1002;
    static constexpr int kPaidLotteryTag = 1003;

    bool init();

    void touchSelectMenuButtonAction(int tag);
    /// Redraws nothing: the board shows no data.
    void upContentdate() {}

    /// Where prize slot `slot` stands for a slot picture of `size` on a page of `page`: clockwise from the
    /// top left corner, six to a row, two to a side.
    static engine::Point prizeSlotAt(int slot, engine::Size size, engine::Size page);
};
