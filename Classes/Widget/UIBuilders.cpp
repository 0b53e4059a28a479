/*
 * Builds nodes, places them and moves each into its parent, handing back a plain pointer that is
 * good only while the parent keeps the node. Page frames and titles are put together from the same
 * small builders that pages call themselves. Tabs and lists report choices differently: a tapped
 * tab only runs the caller's callback and changes its look when `select` is called, while a tapped
 * list row moves the marker first and then reports. The close button and the payment question go
 * through the UI manager.
 */
#include "Widget/UIBuilders.h"

#include "Game/Rules/DesignSize.h"
#include "Widget/BaseUILayer.h"
#include "Widget/UIManager.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace {

constexpr std::string_view kGroupSet = "group";
constexpr engine::Size kGroupSize{730, 400};
constexpr engine::Point kGroupAt{400, 220};
constexpr std::string_view kFlourish = "titleLeft.png";
constexpr engine::Point kTitleAt{400, 434};
constexpr engine::Point kLeftFlourishAt{330, 438};
constexpr engine::Point kRightFlourishAt{468, 438};
/// The chosen tab stands above the page's panels, the others below them.
constexpr int kChosenTabDepth = 5;
// Panels are added at depth 0 unless told otherwise, so -1 puts a tab behind them and 5 puts it in
// front.
constexpr int kPlainTabDepth = -1;
constexpr std::string_view kPictureSuffix = ".png";
constexpr std::string_view kSelectedSuffix = "_select";

// An explicit selected picture wins. Otherwise the suffix goes in before the extension: "shop.png"
// becomes "shop_select.png". A name that does not end in ".png" comes back unchanged, so such a
// tab looks the same chosen or not.
std::string selectedPicture(const TabRow::Tab& tab) {
    if (!tab.selectedFrame.empty())
        return tab.selectedFrame;
    std::string name = tab.frame;
    if (name.ends_with(kPictureSuffix))
        name.insert(name.size() - kPictureSuffix.size(), kSelectedSuffix);
    return name;
}

template <class T>
T* added(engine::Node& parent, engine::Ref<T> node, int z) {
    // The pointer is taken before the move, because the moved reference can no longer be relied on
    // to name the node.
    T* plain = node.get();
    parent.addChild(std::move(node), z);
    return plain;
}

} // namespace

engine::Point fraction(const engine::Node& node, float x, float y) {
    return node.contentSize().at({x, y});
}

VoSpriteCompose* addPanel(engine::Node& parent, std::string_view set, engine::Size size, engine::Point at,
                          int z) {
    auto panel = VoSpriteCompose::create(set, size);
    panel->setPosition(at);
    return added(parent, std::move(panel), z);
}

engine::Sprite* addSprite(engine::Node& parent, std::string_view frame, engine::Point at, int z) {
    auto sprite = engine::Sprite::create(frame);
    sprite->setPosition(at);
    return added(parent, std::move(sprite), z);
}

engine::Button* addButton(engine::Node& parent, std::string_view frame, engine::Point at,
                          std::function<void()> action, int priority, int z) {
    auto button = engine::Button::create(frame);
    button->setAdjustBackgroundImage(false);
    button->setTouchPriority(priority);
    button->setPosition(at);
    // With an empty action no handler is set, so a touch never calls an empty function. Otherwise
    // the button's handler owns the action, and whatever the action captures must live as long as
    // the button can be tapped.
    if (action)
        button->onTouchUpInside([action = std::move(action)](engine::Button&) { action(); });
    return added(parent, std::move(button), z);
}

VoLabelTTF* addLabel(engine::Node& parent, std::string_view text, engine::Point at, float fontSize,
                     engine::Color colour, int z) {
    auto label = VoLabelTTF::create(text, kLabelFont, fontSize);
    label->setColor(colour);
    label->setPosition(at);
    return added(parent, std::move(label), z);
}

VoLabelTTF* addTextBox(engine::Node& parent, std::string_view text, engine::Point at, engine::Size box,
                       float fontSize, engine::HAlign hAlign, engine::VAlign vAlign, engine::Color colour,
                       int z) {
    auto label = VoLabelTTF::create(text, box, hAlign, vAlign, kLabelFont, fontSize);
    label->setColor(colour);
    label->setPosition(at);
    return added(parent, std::move(label), z);
}

engine::LayerColor* addColorLayer(engine::Node& parent, engine::Color colour, engine::Point origin,
                                  engine::Size size, int z) {
    auto layer = engine::LayerColor::create(colour, size);
    layer->setPosition(origin);
    return added(parent, std::move(layer), z);
}

// Only the group panel and the close button are handed back, for the page to build on; `close`
// stays null when the layout asks for none. The shield and the button take their priorities from
// the same TouchLevels, so a pop-up must pass its own set as a whole.
PageFrame addPageFrame(BaseUILayer& page, const PageFrameLayout& layout) {
    page.setContentSize(kDesignPage);
    page.setLayerLocation(BaseUILayer::LOCATION_CENTER);
    page.setLayerBlackBack();
    page.setTouchShield(layout.touch.page);
    PageFrame frame;
    frame.group = addPanel(page, kGroupSet, kGroupSize, kGroupAt);
    if (!layout.title.empty())
        addTitle(page, layout.title);
    if (layout.closeButton)
        frame.close = addCloseButton(page, layout.closeAt, layout.touch.button);
    return frame;
}

engine::Button* addCloseButton(BaseUILayer& page, engine::Point at, int priority, std::string_view frame) {
    // The kind is read once, here, so the page must already know it. The handler keeps the kind
    // and not the page, and the manager looks the layer up when the button is tapped.
    const UITYPE kind = page.kind();
    engine::Button* close = addButton(
        page, frame, at, [kind] { UIManager::Instance()->removeUI(kind); }, priority);
    close->setTag(kCloseButtonTag);
    return close;
}

void addTitle(engine::Node& parent, std::string_view title) {
    addSprite(parent, kFlourish, kLeftFlourishAt);
    addSprite(parent, kFlourish, kRightFlourishAt)->setFlipX(true);
    addSprite(parent, title, kTitleAt);
}

// --- Tabs --------------------------------------------------------------------------------------------------

TabRow::TabRow(engine::Node& parent, std::vector<Tab> tabs, const std::function<void(int)>& onChoose,
               int priority)
    : looks(std::move(tabs)) {
    // One index ties everything together: the tab's entry in `looks`, its place in `buttons`, its
    // tag and the number given to `onChoose`. The third tab has index 2 and tag 1004. All start
    // plain, and `selected()` answers -1 until `select` is called.
    for (size_t index = 0; index < looks.size(); ++index) {
        const int number = static_cast<int>(index);
        engine::Button* tab = addButton(
            parent, looks[index].frame, looks[index].at,
            [onChoose, number] {
                // The lambda holds its own copy of `onChoose`, so the caller's function object may
                // go away after construction.
                if (onChoose)
                    onChoose(number);
            },
            priority, kPlainTabDepth);
        tab->setTag(kFirstTabTag + number);
        // The parent owns the buttons. The row keeps weak handles, so it may outlive them without
        // keeping them alive.
        buttons.push_back(tab->handle<engine::Button>());
    }
}

// Changes the looks only and does not call `onChoose`, so a page may call it from that callback
// without a loop. An index outside the row is stored as given and leaves every tab plain.
void TabRow::select(int index) {
    chosen = index;
    for (size_t each = 0; each < buttons.size(); ++each) {
        const auto tab = buttons[each].lock();
        if (!tab)
            continue;
        const bool isChosen = static_cast<int>(each) == index;
        tab->setBackground(isChosen ? selectedPicture(looks[each]) : looks[each].frame);
        tab->setZOrder(isChosen ? kChosenTabDepth : kPlainTabDepth);
    }
}

engine::Button* TabRow::button(int index) const {
    if (index < 0 || index >= size())
        return nullptr;
    // The locked reference ends with this statement, so the caller's pointer rests on the parent's
    // ownership. It is null once the button has been destroyed.
    return buttons[static_cast<size_t>(index)].lock().get();
}

TabRow addTabRow(engine::Node& parent, std::vector<TabRow::Tab> tabs,
                 const std::function<void(int)>& onChoose, int priority) {
    return TabRow(parent, std::move(tabs), onChoose, priority);
}

// --- Lists -------------------------------------------------------------------------------------------------

bool ListView::init(const Layout& layout) {
    if (!ExtTableView::init(this, layout.view))
        return false;
    // The cell size and direction are stored before the list becomes its own table delegate, since
    // the answers given to the table and the sums in `reload` read them.
    cell = layout.cell;
    horizontal = layout.horizontal;
    setDirection(horizontal ? engine::ScrollDirection::Horizontal : engine::ScrollDirection::Vertical);
    setFillOrder(engine::FillOrder::TopDown);
    setTableDelegate(this);
    setTouchPriority(layout.priority);
    setPosition(layout.origin);
    return true;
}

void ListView::setMarker(engine::Ref<engine::Node> newMarker, engine::Point at, int depth) {
    // The old marker is taken out of its row first; dropping the list's reference alone would
    // leave it on show there. A null new marker just clears it.
    if (marker && marker->parent())
        marker->removeFromParent(false);
    marker = std::move(newMarker);
    markerAt = at;
    markerDepth = depth;
    placeMarker();
}

void ListView::select(int row) {
    chosenRow = row;
    placeMarker();
}

// Brings the marker in line with `chosenRow`. When that row has no cell at the moment, the marker
// is detached and held by the list's reference until `cellAt` builds the row.
void ListView::placeMarker() {
    if (!marker)
        return;
    engine::TableViewCell* chosen = cellAtIndex(chosenRow);
    if (chosen && marker->parent() == chosen)
        return;
    // A node has one parent at a time, so the marker leaves its old row before it joins the new
    // one.
    if (marker->parent())
        marker->removeFromParent(false);
    if (chosen) {
        marker->setPosition(markerAt);
        chosen->addChild(marker, markerDepth);
    }
}

void ListView::reload() {
    reloadData();
    const int count = rows ? rows() : 0;
    const float extent = horizontal ? viewSize().width : viewSize().height;
    const float along = horizontal ? cell.width : cell.height;
    // Five rows of height 60 make 300 and scroll in a view of 240; four rows fill it exactly and
    // do not. Without a `rows` callback the count is 0.
    setTouchEnabled(static_cast<float>(count) * along > extent);
    // Reloading may have replaced the cells, so the marker is placed again afterwards.
    placeMarker();
}

engine::Size ListView::cellSize(engine::TableView&, int) {
    return cell;
}

engine::Ref<engine::TableViewCell> ListView::cellAt(engine::TableView&, int index) {
    auto made = engine::TableViewCell::create();
    made->setContentSize(cell);
    if (fill)
        fill(*made, index);
    // The new cell has not been handed to the table yet, so `placeMarker` could not find it. The
    // marker may still hang in the row's earlier cell and is taken from there.
    if (marker && index == chosenRow) {
        if (marker->parent())
            marker->removeFromParent(false);
        marker->setPosition(markerAt);
        made->addChild(marker);
    }
    return made;
}

int ListView::cellCount(engine::TableView&) {
    return rows ? rows() : 0;
}

void ListView::tableCellTouched(engine::TableView&, engine::TableViewCell& touched) {
    // The selection moves first, so `selected()` already gives the new row inside `onSelect`.
    // Tapping the chosen row again still reports it.
    select(touched.index());
    if (onSelect)
        onSelect(touched.index());
}

ListView* addList(engine::Node& parent, const ListView::Layout& layout, std::function<int()> rows,
                  std::function<void(engine::TableViewCell&, int)> fill, std::function<void(int)> onSelect) {
    auto list = ListView::create(layout);
    // The callbacks are set after creation, so the rows can be counted and filled only by the
    // `reload` below; without it the list would start empty.
    list->rows = std::move(rows);
    list->fill = std::move(fill);
    list->onSelect = std::move(onSelect);
    list->reload();
    return added(parent, std::move(list), 0);
}

void addListArrows(engine::Node& parent, std::string_view frame, engine::Point back, engine::Point on,
                   int z) {
    addSprite(parent, frame, back, z)->setFlipX(true);
    addSprite(parent, frame, on, z);
}

// --- Paying ------------------------------------------------------------------------------------------------

bool askToPay(engine::Node& parent, const Payment& payment) {
    UIManager& manager = *UIManager::Instance();
    // Having exactly the price is enough: 100 against 100 asks the question, 99 gives the
    // shortfall message. A true result does not mean that the money has been spent.
    if (payment.have < payment.price) {
        manager.addMsgLayer(payment.shortfall, &parent);
        return false;
    }
    manager.addMsgLayer(payment.confirmType, &parent, payment.question);
    return true;
}
