/*
 * Builds a small shop page from the shared builder functions, opens it through the UI manager as
 * the game would and drives it with taps and drags. The page keeps one number, its count of goods,
 * which the list reads through a callback; changing tab changes that number and reloads the list.
 * The tests follow this from both ends: what the builders place on the page, and what a touch on
 * it does. The last one covers the paid action, which either refuses with a floating message or
 * asks in a modal box.
 */
#include "Widget/WidgetStage.h"

#include "Widget/MessageBoxLayer.h"
#include "Widget/MessageHoverLayer.h"
#include "Widget/UIBuilders.h"
#include "Widget/UIHooks.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"

using testing::ElementsAre;

namespace {

/// A shop page written with the builders: frame, title, three tabs, a list of goods with a marker.
class ShopPage : public engine::Factory<ShopPage, BaseUILayer> {
public:
    // The tabs and the list must both exist before choose(0) runs at the end, since choose uses
    // the two of them.
    bool init() {
        if (!BaseUILayer::init())
            return false;
        addPageFrame(*this, {.title = "shoptitle.png"});
        auto* wood = addPanel(*this, "wood", {662, 244}, {396, 274});
        addSprite(*wood, "goldicon.png", fraction(*wood, 0.61f, 0.55f));
        tabs = addTabRow(*this,
                         {{"btnShop.png", "", {114, 416}},
                          {"btnChongZhi.png", "", {234, 416}},
                          {"btnvip.png", "", {354, 416}}},
                         [this](int tab) { choose(tab); });
        // The view is 560 wide and a cell 140, so four goods show at once. Three goods take 420
        // and fit; eight take 1120 and need scrolling. The count is a callback, so the list needs
        // only a reload when goods changes.
        list = addList(
            *this, {.origin = {116, 152}, .view = {560, 200}, .cell = {140, 200}, .horizontal = true},
            [this] { return goods; },
            [](engine::TableViewCell& cell, int row) {
                addLabel(cell, std::to_string(row), fraction(cell, 0.5f, 0.5f));
            },
            [this](int row) { chosenGoods.push_back(row); });
        // The marker stands at the middle of a 140 x 200 cell, which is {70, 100}.
        list->setMarker(engine::Sprite::create("select.png"), {70, 100}, 0);
        choose(0);
        return true;
    }
    // The count is set before the reload, which would otherwise lay out the rows of the previous
    // tab. The first row is selected again on each change, so a choice made in one tab does not
    // carry over to the next.
    void choose(int tab) {
        goods = tab == 0 ? 3 : 8;
        list->select(0);
        list->reload();
        tabs.select(tab);
    }

    TabRow tabs;
    ListView* list = nullptr;
    int goods = 0;
    std::vector<int> chosenGoods;
};

class BuildersTest : public WidgetStage {
protected:
    // The pictures are registered before createUI, because the page looks them up by name while it
    // is being built.
    BuildersTest() {
        for (const char* tab : {"btnShop.png", "btnShop_select.png", "btnChongZhi.png",
                                "btnChongZhi_select.png", "btnvip.png", "btnvip_select.png"})
            frame(tab, {110, 40});
        frame("btnclose.png", {48, 48});
        frame("select.png", {130, 190});
        frame("btn2Ok.png", {140, 50});
        ui().setLayerKinds({layerKind<ShopPage>(UITYPE_VIP_SHOP)});
        ui().createUI(UITYPE_VIP_SHOP, scene.get());
        page = ui().layer<ShopPage>(UITYPE_VIP_SHOP);
    }
    // A plain pointer that does not keep the page alive, so after the close button is tapped the
    // tests ask the manager instead.
    ShopPage* page = nullptr;
};

TEST_F(BuildersTest, APageWrittenWithTheBuildersOpensOnItsFirstTabAndClosesByItsButton) {
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->hasBackdrop());
    EXPECT_EQ(page->position(), (engine::Point{400, 240}));
    auto* close = dynamic_cast<engine::Button*>(page->childByTag(kCloseButtonTag));
    ASSERT_TRUE(close);
    EXPECT_EQ(close->position(), kCloseButtonAt);
    EXPECT_EQ(close->touchPriority(), kPageTouch.button);
    EXPECT_EQ(page->tabs.button(0)->zOrder(), 5);
    EXPECT_EQ(page->tabs.button(1)->zOrder(), -1);
    EXPECT_EQ(page->childByTag(kFirstTabTag + 2), page->tabs.button(2));

    // The shield takes what the page's own parts leave: nothing below the page reacts.
    int below = 0;
    // This button belongs to the scene under the page. Its spot is clear of the page's own
    // controls, so a count above 0 would mean that the touch had passed through.
    addButton(
        *scene, "btnclose.png", {30, 30}, [&] { ++below; }, 0);
    tap({30, 30});
    EXPECT_EQ(below, 0);

    // The page fills the screen, so the place given to addTabRow for the second tab is also the
    // place to tap.
    tap({234, 416});
    EXPECT_EQ(page->tabs.selected(), 1);
    EXPECT_EQ(page->tabs.button(1)->zOrder(), 5);
    EXPECT_EQ(page->tabs.button(0)->zOrder(), -1);

    tap(kCloseButtonAt);
    EXPECT_FALSE(ui().getLayer(UITYPE_VIP_SHOP));
    EXPECT_TRUE(ui().backdropStack().empty());
}

TEST_F(BuildersTest, TheListMarksTheChosenRowAndScrollsOnlyWhenItHoldsMoreThanItShows) {
    ListView& list = *page->list;
    // A row without a cell at the moment counts as unmarked, since cellAtIndex may return null.
    auto marked = [&](int row) {
        engine::TableViewCell* cell = list.cellAtIndex(row);
        return cell && std::ranges::any_of(cell->children(), [](const auto& child) {
                   auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
                   return sprite && sprite->showsFrame("select.png");
               });
    };
    EXPECT_TRUE(marked(0));
    const engine::Point offset = list.contentOffset();
    auto& touches = engine::Director::shared().touches();
    // The drag begins and ends inside the list, which spans x 116 to 676 and y 152 to 352, so an
    // unchanged offset is the list's own doing and not a missed touch.
    touches.began({1, {500, 250}});
    touches.moved({1, {300, 250}});
    touches.ended({1, {300, 250}});
    seconds(0.5f);
    EXPECT_EQ(list.contentOffset(), offset); // three goods fit: no scrolling

    engine::TableViewCell& second = *list.cellAtIndex(1);
    tap(second.toWorldSpace(second.contentSize().center()));
    EXPECT_THAT(page->chosenGoods, ElementsAre(1));
    EXPECT_TRUE(marked(1));
    EXPECT_FALSE(marked(0));

    page->choose(1); // eight goods: it scrolls
    EXPECT_TRUE(marked(0));
    touches.began({1, {500, 250}});
    touches.moved({1, {400, 250}});
    touches.moved({1, {300, 250}});
    touches.ended({1, {300, 250}});
    seconds(0.5f);
    // A drag to the left moves the content left, which makes its x offset smaller.
    EXPECT_LT(list.contentOffset().x, offset.x);
}

TEST_F(BuildersTest, APaidActionRefusesWithoutTheMoneyAndAsksWithIt) {
    std::vector<int> sentRequests;
    ui().hooks().confirmations[MSGBOX_CONFIRM_CURE] = [&] { sentRequests.push_back(MSGBOX_CONFIRM_CURE); };
    // One short of the price is refused, while exactly the price, 70 for 70 below, is enough.
    EXPECT_FALSE(askToPay(*page, {.price = 70, .have = 69, .shortfall = MSGBOX_NO_GOLD}));
    EXPECT_FALSE(ui().getMessageBoxLayer());
    frames(1);
    bool refused = false;
    // The refusal floats over the page that was passed in, so it is looked for among the page's
    // children and not the scene's.
    for (const auto& child : page->children())
        if (auto* message = dynamic_cast<MessageHoverLayer*>(child.get()))
            refused = plain(message->text()) == "Not enough gold.";
    EXPECT_TRUE(refused);

    EXPECT_TRUE(askToPay(*page, {.price = 70, .have = 70, .question = "Heal for 70 gold?"}));
    ASSERT_TRUE(ui().getMessageBoxLayer());
    EXPECT_EQ(ui().getMessageBoxLayer()->text(), "Heal for 70 gold?");
    ui().getMessageBoxLayer()->touchOKAction();
    // The question named no type of its own, and its OK arrives at the MSGBOX_CONFIRM_CURE hook.
    EXPECT_THAT(sentRequests, ElementsAre(MSGBOX_CONFIRM_CURE));
    EXPECT_TRUE(ui().getLayer(UITYPE_VIP_SHOP)->backdrop()->isVisible());
}

} // namespace
