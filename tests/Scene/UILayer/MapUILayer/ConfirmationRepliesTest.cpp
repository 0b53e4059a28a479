// The questions that stay open until the server answers their request: a double tap on OK asks once, and
// a refusal lets the player ask again.

#include "Net/Protocol/Hero.h"
#include "Net/Protocol/Item.h"
#include "Net/Protocol/Service.h"
#include "Net/Receivers/Hero.h"
#include "Net/Receivers/Item.h"
#include "Net/Receivers/Service.h"
#include "Scene/UILayer/HudStage.h"
#include "Scene/UILayer/MapUILayer/BuildingPages.h"
#include "Scene/UILayer/SysUILayer/SystemPages.h"
#include "Widget/MessageBoxLayer.h"
#include "Widget/UIHooks.h"
#include "engine/controls/Button.h"

#include <gmock/gmock.h>

using protocol::MsgId;
using testing::ElementsAre;

namespace {

constexpr protocol::ResultCode kRefused{2001};

// Registers the confirmations of the building and system pages on the UI hooks, so that OK on a
// box leads to the real request. The sale question also needs an item on offer, which a fixed
// SaleOffer supplies.
class ConfirmationReplies : public HudStage {
protected:
    void SetUp() override {
        HudStage::SetUp();
        addBuildingConfirmations(ui().hooks());
        addSystemPageConfirmations(ui().hooks());
        ui().hooks().itemForSale = [] { return SaleOffer{SaleOffer::Found::Item, 0, 77, 40, "Bronze Key"}; };
    }
    // Fetches the box anew for each tap, since an answer may have closed it. A missing box fails
    // the test here instead of dereferencing null.
    void tapOk() {
        MessageBoxLayer* box = ui().getMessageBoxLayer();
        ASSERT_TRUE(box);
        tap(*box->okButton());
    }
};

TEST_F(ConfirmationReplies, ADoubleTapAsksOnceAndARefusalLetsItAskAgain) {
    struct Question {
        MessageBoxType type;
        MsgId request;
        std::function<void()> refuse;
    };
    // Each row pairs a question with the request its OK must send and a refusal fed through the
    // real receiver, encoded as it would arrive.
    const Question questions[] = {
        {MSGBOX_SELL_ITEM, MsgId::DelItem,
         [] {
             ProcessDelItemResult(protocol::encode(protocol::World2ClientDelItemResult{kRefused, {}}));
         }},
        {MSGBOX_CONFIRM_TRAIN, MsgId::Train,
         [] { ProcessTrainResult(protocol::encode(protocol::World2ClientTrainResult{kRefused})); }},
        {MSGBOX_CONFIRM_COLLECT, MsgId::Collect,
         [] { ProcessCollectResult(protocol::encode(protocol::World2ClientCollectResult{kRefused})); }},
        {MSGBOX_CONFIRM_REFRESH_HERO, MsgId::GetRefreshHeroInfo,
         [] {
             ProcessGetRefreshHeroResult(
                 protocol::encode(protocol::World2ClientGetRefreshHeroResult{kRefused, {}, 0}));
         }},
    };
    for (const Question& question : questions) {
        SCOPED_TRACE(question.type);
        ui().addMsgLayer(question.type, scene.get(), "Sure?");
        frames(1);
        tapOk();
        tapOk();
        // Two taps, one request. requestIds() empties the list, so the same check after the
        // refusal counts just the third tap.
        EXPECT_THAT(requestIds(), ElementsAre(question.request));
        question.refuse();
        ASSERT_TRUE(ui().getMessageBoxLayer()) << "a refusal leaves the question open";
        tapOk();
        EXPECT_THAT(requestIds(), ElementsAre(question.request));
        // The third tap has left a request waiting, so the box is cancelled and given a frame to
        // go before the next question opens.
        ui().getMessageBoxLayer()->touchCancelAction();
        frames(1);
    }
}

} // namespace
