#pragma once

// The one-line builders the pages are written with, so that a page reads like its picture:
//     auto wood = addPanel(*this, "wood", {662, 244}, {396, 274});
//     addSprite(*wood, "goldicon.png", fraction(*wood, 0.61f, 0.55f));
//     addButton(*this, "btn_hf.png", {654, 100}, [this] { touchYesAction(); });
// Each adds its node to `parent` and hands back a plain pointer: the parent owns it. Positions are the
// node's centre in the parent's coordinates, except for colour layers and lists, which stand on their
// lower left corner. Buttons keep the size of their picture and act on a touch released inside.

#include "Widget/ExtViews.h"
#include "Widget/UIType.h"
#include "Widget/VoLabelTTF.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Sprite;
} // namespace engine
class BaseUILayer;
class VoSpriteCompose;

/// The touch priorities of a page: its shield, its buttons and its lists, each more urgent than the last.
struct TouchLevels {
    int page;
    int button;
    int list;
};
/// A page over the board.
inline constexpr TouchLevels kPageTouch{-15, -16, -17};
/// A pop-up over another page.
inline constexpr TouchLevels kPopupTouch{-36, -37, -38};

/// Close and back buttons carry this tag, tab buttons the ones after it.
inline constexpr int kCloseButtonTag = 1001;
inline constexpr int kFirstTabTag = 1002;
/// Where the close button of a standard page stands.
inline constexpr engine::Point kCloseButtonAt{752, 426};

/// The point at the given shares of a node's size.
engine::Point fraction(const engine::Node& node, float x, float y);

VoSpriteCompose* addPanel(engine::Node& parent, std::string_view set, engine::Size size, engine::Point at,
                          int z = 0);
engine::Sprite* addSprite(engine::Node& parent, std::string_view frame, engine::Point at, int z = 0);
engine::Button* addButton(engine::Node& parent, std::string_view frame, engine::Point at,
                          std::function<void()> action, int priority = kPageTouch.button, int z = 0);
/// One line of text in the label font.
VoLabelTTF* addLabel(engine::Node& parent, std::string_view text, engine::Point at,
                     float fontSize = FONT_SIZE_22, engine::Color colour = engine::kWhite, int z = 0);
/// Text that wraps inside `box`.
VoLabelTTF* addTextBox(engine::Node& parent, std::string_view text, engine::Point at, engine::Size box,
                       float fontSize = FONT_SIZE_22, engine::HAlign hAlign = engine::HAlign::Left,
                       engine::VAlign vAlign = engine::VAlign::Center, engine::Color colour = engine::kWhite,
                       int z = 0);
engine::LayerColor* addColorLayer(engine::Node& parent, engine::Color colour, engine::Point origin,
                                  engine::Size size, int z = 0);

/// The frame every standard page starts with.
struct PageFrameLayout {
    /// The title picture, between two flourishes; none when empty.
    std::string_view title;
    TouchLevels touch = kPageTouch;
    bool closeButton = true;
    engine::Point closeAt = kCloseButtonAt;
};
struct PageFrame {
    VoSpriteCompose* group = nullptr;
    engine::Button* close = nullptr;
};
/// A screen-sized page, centred, with the dark backdrop and a shield; the "group" panel; the title; the
/// close button, which closes the page through the UI manager.
PageFrame addPageFrame(BaseUILayer& page, const PageFrameLayout& layout = {});
/// A button that closes its page through the UI manager, tagged as the close button.
engine::Button* addCloseButton(BaseUILayer& page, engine::Point at = kCloseButtonAt,
                               int priority = kPageTouch.button, std::string_view frame = "btnclose.png");
/// A title picture between the two flourishes.
void addTitle(engine::Node& parent, std::string_view title);

/// A row of tab buttons: the chosen one shows its selected picture above the page's panels, the others
/// their plain picture below them. The page rebuilds its content in `onChoose` and then calls `select`.
class TabRow {
public:
    struct Tab {
        std::string frame;
        /// "<frame>_select.png" when empty.
        std::string selectedFrame;
        engine::Point at;
    };
    TabRow() = default;
    TabRow(engine::Node& parent, std::vector<Tab> tabs, const std::function<void(int)>& onChoose,
           int priority);

    void select(int index);
    int selected() const { return chosen; }
    engine::Button* button(int index) const;
    int size() const { return static_cast<int>(buttons.size()); }

private:
    std::vector<Tab> looks;
    std::vector<engine::Weak<engine::Button>> buttons;
    int chosen = -1;
};
TabRow addTabRow(engine::Node& parent, std::vector<TabRow::Tab> tabs,
                 const std::function<void(int)>& onChoose, int priority = kPageTouch.button);

/// A list of equal cells whose rows the page fills on demand, each built anew, with one selection marker
/// moved into the chosen row. It scrolls only when it holds more rows than it shows.
class ListView : public engine::Factory<ListView, ExtTableView>,
                 public engine::TableViewDataSource,
                 public engine::TableViewDelegate {
public:
    struct Layout {
        engine::Point origin;
        engine::Size view;
        engine::Size cell;
        bool horizontal = false;
        int priority = kPageTouch.list;
    };
    bool init(const Layout& layout);

    std::function<int()> rows;
    /// Fills an empty cell for a row.
    std::function<void(engine::TableViewCell& cell, int row)> fill;
    /// A row was tapped; the marker has moved to it.
    std::function<void(int row)> onSelect;

    /// The marker is kept by the list and shown in the chosen row only, at `depth` among the row's nodes.
    void setMarker(engine::Ref<engine::Node> marker, engine::Point at, int depth);
    void select(int row);
    int selected() const { return chosenRow; }
    /// Reloads the rows and decides whether the list scrolls.
    void reload();

    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::Ref<engine::TableViewCell> cellAt(engine::TableView& table, int index) override;
    int cellCount(engine::TableView& table) override;
    void tableCellTouched(engine::TableView& table, engine::TableViewCell& cell) override;

private:
    void placeMarker();

    engine::Size cell;
    bool horizontal = false;
    engine::Ref<engine::Node> marker;
    engine::Point markerAt;
    int markerDepth = 0;
    int chosenRow = 0;
};
ListView* addList(engine::Node& parent, const ListView::Layout& layout, std::function<int()> rows,
                  std::function<void(engine::TableViewCell&, int)> fill,
                  std::function<void(int)> onSelect = {});
/// The two arrows at the ends of a list: the first mirrored, pointing back.
void addListArrows(engine::Node& parent, std::string_view frame, engine::Point back, engine::Point on,
                   int z = 1);

/// A paid action: without enough `have` for `price` the shortfall message; otherwise the confirmation,
/// whose OK sends the request the launch gave for `confirmType`. True when it was confirmed or asked.
struct Payment {
    int64_t price = 0;
    int64_t have = 0;
    /// MSGBOX_NO_MONEY or MSGBOX_NO_GOLD.
    MessageBoxType shortfall = MSGBOX_NO_GOLD;
    MessageBoxType confirmType = MSGBOX_CONFIRM_CURE;
    std::string question;
};
bool askToPay(engine::Node& parent, const Payment& payment);
