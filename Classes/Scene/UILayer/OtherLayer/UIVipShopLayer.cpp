/*
 * Shows three tabs over one shared container: goods for money, money packs and the privileges of
 * each VIP level. selectPageType empties the container and rebuilds the chosen tab, and rowAt maps
 * a row of the open tab to its table entry, so tab and selected decide what the list, the text and
 * the buy button refer to. The two goods tabs share one builder, while the VIP tab has only a list
 * and leaves the text, count and buy pointers null. Buying an item ends in a confirmation box;
 * buying a pack is handed to the platform bridge.
 */
#include "Scene/UILayer/OtherLayer/UIVipShopLayer.h"

#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Game/Rules/DesignSize.h"
#include "Game/TestJni.h"
#include "Scene/Entry/BaseScene.h"
#include "Widget/UIHelpers.h"
#include "Widget/UIManager.h"
#include "Widget/VoSpriteCompose.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

namespace {

constexpr int kTabDepth = 5;
constexpr engine::Point kCloseAt{754, 396};

// The shop and recharge tabs.
constexpr engine::Size kTextPanelSize{472, 100};
constexpr engine::Point kTextPanelAt{307, 102};
constexpr engine::Size kListPanelSize{662, 244};
constexpr engine::Point kListPanelAt{396, 274};
constexpr engine::Point kBuyAt{640, 102};
constexpr engine::Point kLeftArrowAt{94, 260};
constexpr engine::Point kRightArrowAt{696, 260};
constexpr engine::Point kGoodsOrigin{116, 152};
// The view is 560 wide and a card 140, so four whole cards show at once.
constexpr engine::Size kGoodsView{560, 200};
constexpr engine::Size kGoodsCell{140, 200};
constexpr engine::Point kCountBackAt{200, 366};
constexpr engine::Size kCountBox{100, 32};
constexpr float kCountX = 120;
constexpr float kCountDrop = 2;
constexpr engine::Size kTextBox{460, 90};
constexpr engine::Point kTextAt{306, 101};
/// What the recharge tab says before a pack is chosen.
constexpr std::string_view kRechargePlaceholder = "32143124123213";

// A goods card.
constexpr int kRowTagBase = 100;
// This is the centre of a 140 by 200 cell, the same point at which the list's marker is set, so
// the frame lies exactly over the card.
constexpr engine::Point kCardAt{70, 100};
constexpr engine::Point kIconAt{70, 138};
constexpr engine::Size kCaptionBox{106, 30};
constexpr engine::Point kNameAt{70, 62};
constexpr engine::Point kPriceAt{70, 34};
constexpr engine::Point kVipBadgeAt{96, 92};
// The chosen good's frame lies over its card's back and under its icon and words.
constexpr int kMarkerDepth = 1;
constexpr int kContentDepth = 2;

// The VIP tab.
constexpr engine::Size kVipPanelSize{662, 340};
constexpr engine::Point kVipPanelAt{396, 224};
constexpr engine::Point kUpArrowAt{400, 370};
constexpr engine::Point kDownArrowAt{400, 72};
constexpr int kArrowDepth = 5;
constexpr engine::Size kWhiteSize{620, 250};
constexpr engine::Point kWhiteAt{400, 204};
constexpr engine::Point kVipOrigin{100, 100};
constexpr engine::Size kVipView{600, 200};
constexpr engine::Size kVipCell{600, 276};
constexpr engine::Point kSubjectAt{400, 336};

// A VIP level's row.
constexpr float kOrnamentX = 30;
// The level line stands this far below a row's top: the list shows 200 of a row's 276, so the line sits
// low enough to be seen whole above the privileges.
constexpr float kOrnamentDrop = 44;
constexpr float kLevelDrop = 46;
constexpr float kLevelTextPull = 20;
constexpr float kLevelGap = 3;
constexpr engine::Size kVipDigit{22, 30};
constexpr int kRowDecorDepth = 1;
constexpr engine::Size kLevelPanelSize{580, 246};
constexpr float kLinesMarginX = 80;
constexpr float kLinesMarginY = 10;
constexpr float kLinesLift = 10;
constexpr float kLinesSize = 16;
constexpr size_t kLinesLimit = 1023;

/// A pack of the store platform of this edition buys ten times its price.
constexpr int32_t kQuorMoneyPerPrice = 10;

} // namespace

bool UIVipShopLayer::init() {
    if (!BaseUILayer::init())
        return false;
    addPageFrame(*this, {.closeButton = false});
    engine::Button* close = addButton(
        *this, "btnclose.png", kCloseAt, [this] { touchBackAction(); }, kPageTouch.button, kTabDepth);
    close->setAnchor(engine::anchors::kBottom);
    close->setTag(kCloseButtonTag);
    // The order of the buttons must follow VIPPage, because the chosen index is cast straight to
    // it: 0 is the shop, 1 the recharge tab and 2 the VIP tab.
    tabRow = addTabRow(*this,
                       {{.frame = "btnShop.png", .at = {114, 416}},
                        {.frame = "btnChongZhi.png", .at = {234, 416}},
                        {.frame = "btnvip.png", .at = {354, 416}}},
                       [this](int chosen) { selectPageType(static_cast<VIPPage>(chosen)); });
    for (int index = 0; index < tabRow.size(); ++index)
        tabRow.button(index)->setAnchor(engine::anchors::kBottom);
    // Everything that belongs to one tab goes into this node, so a tab change can clear it without
    // touching the close button or the tab row. It has to exist before the first selectPageType.
    container = addColorLayer(*this, {0, 0, 0, 0}, {0, 0}, kDesignPage, kTabDepth);
    selectPageType(VIP_SHOP);
    return true;
}

// Also serves as a full refresh: choosing the open tab again rebuilds it with row 0 selected and
// the list recreated.
void UIVipShopLayer::selectPageType(VIPPage chosen) {
    selected = 0;
    tab = chosen;
    container->removeAllChildren();
    // The widgets went with the container's children, so the pointers are dropped before the new
    // tab is built. The VIP tab sets only table again, and updateYuanBaoCount and setIndexShowText
    // test for null because of that.
    table = nullptr;
    tabText = nullptr;
    yuanBaoCount = nullptr;
    buy = nullptr;
    switch (tab) {
    case VIP_SHOP: pageType_Shop(); break;
    case VIP_RECHARGE: pageType_Recharge(); break;
    case VIP_TEXT: pageType_Vip(); break;
    }
    tabRow.select(tab);
}

void UIVipShopLayer::pageType_Shop() {
    buildGoodsTab("btnbuy.png", "");
}

void UIVipShopLayer::pageType_Recharge() {
    buildGoodsTab("btnRecharge.png", kRechargePlaceholder);
}

// tab must already hold the new page when this runs, since the list's length, the cards and the
// text are all chosen by it. The two calls at the end fill the count and the text of row 0;
// firstText stays visible only when that row has no entry.
void UIVipShopLayer::buildGoodsTab(std::string_view buyFrame, std::string_view firstText) {
    addPanel(*container, "opacity", kTextPanelSize, kTextPanelAt);
    addPanel(*container, "wood", kListPanelSize, kListPanelAt);
    buy = addButton(*container, buyFrame, kBuyAt, [this] { clickBuyButton(); });
    addListArrows(*container, "arrowright.png", kLeftArrowAt, kRightArrowAt);
    table = addList(
        *container, {.origin = kGoodsOrigin, .view = kGoodsView, .cell = kGoodsCell, .horizontal = true},
        [this] {
            // The length is read from the manager each time the list asks for it, and must agree
            // with the count in rowAt, which turns away rows beyond it.
            return static_cast<int>(tab == VIP_SHOP ? VipShopManager::Instance()->GetShopItemVec().size()
                                                    : VipShopManager::Instance()->GetShopYuanBaoVec().size());
        },
        [this](engine::TableViewCell& cell, int row) { fillGoods(cell, row); },
        [this](int row) { choose(row); });
    table->setMarker(engine::Sprite::create("cardiconback_1.png"), kGoodsCell.center(), kMarkerDepth);
    table->select(selected);
    engine::Sprite* countBack = addSprite(*container, "vipYuanBaoBack.png", kCountBackAt);
    // The count is anchored at its left edge, so 120 is where its box begins, 2 below the middle
    // of the back picture.
    yuanBaoCount = addTextBox(*countBack, "", {kCountX, countBack->contentSize().height / 2 - kCountDrop},
                              kCountBox, FONT_SIZE_24, engine::HAlign::Center);
    yuanBaoCount->setAnchor(engine::anchors::kLeft);
    tabText = addTextBox(*container, firstText, kTextAt, kTextBox, FONT_SIZE_24, engine::HAlign::Center);
    updateYuanBaoCount();
    setIndexShowText();
}

void UIVipShopLayer::pageType_Vip() {
    addPanel(*container, "wood", kVipPanelSize, kVipPanelAt);
    addSprite(*container, "arrowup.png", kUpArrowAt, kArrowDepth);
    addSprite(*container, "arrowup.png", kDownArrowAt, kArrowDepth)->setFlipY(true);
    addPanel(*container, "white", kWhiteSize, kWhiteAt);
    // No row action is given here: the levels are only read, and choose ignores this tab as well.
    table = addList(
        *container, {.origin = kVipOrigin, .view = kVipView, .cell = kVipCell},
        [] { return static_cast<int>(VipShopManager::Instance()->GetShopTextVec().size()); },
        [this](engine::TableViewCell& cell, int row) { fillVipLevel(cell, row); });
    engine::Sprite* subject = addSprite(*container, "whitesubject.png", kSubjectAt);
    addSprite(*subject, "labelVip.png", subject->contentSize().center());
}

VipShopInfo::Type UIVipShopLayer::rowType() const {
    switch (tab) {
    case VIP_SHOP: return VipShopInfo::Type::Item;
    case VIP_RECHARGE: return VipShopInfo::Type::YuanBao;
    case VIP_TEXT: return VipShopInfo::Type::Text;
    }
    // Reached only if tab holds a value outside the enum; the shop's type is the fallback.
    return VipShopInfo::Type::Item;
}

// Gives null for a row outside the open tab's list, and callers must test for it. With 5 entries,
// rows 0 to 4 are looked up, while -1 and 5 give null. The result belongs to VipShopManager.
const VipShopInfo* UIVipShopLayer::rowAt(int row) const {
    const int type = static_cast<int>(rowType());
    const VipShopManager& shop = *VipShopManager::Instance();
    const auto count = static_cast<int>(tab == VIP_SHOP       ? shop.GetShopItemVec().size()
                                        : tab == VIP_RECHARGE ? shop.GetShopYuanBaoVec().size()
                                                              : shop.GetShopTextVec().size());
    // The table's own lookup gives the first row for any index of 0 or less.
    if (row < 0 || row >= count)
        return nullptr;
    return shop.FindInfoForIndexForType(type, row);
}

void UIVipShopLayer::fillGoods(engine::Node& cell, int row) {
    // The tag carries the row, shifted by 100: the card of row 3 has tag 103, and
    // touchSelectItemButtonAction takes the 100 off again before choosing row 3. The card is made
    // before the lookup, so a row without an entry still shows an empty one.
    engine::Button* card = addButton(cell, "cardiconback_0.png", kCardAt,
                                     [this, row] { touchSelectItemButtonAction(row + kRowTagBase); });
    card->setTag(row + kRowTagBase);
    const VipShopInfo* goods = rowAt(row);
    if (!goods)
        return;
    addSprite(cell, goods->icon + ".png", kIconAt, kContentDepth);
    addTextBox(cell, goods->title, kNameAt, kCaptionBox, FONT_SIZE_24, engine::HAlign::Center,
               engine::VAlign::Center, engine::kWhite, kContentDepth);
    // Shop prices are the number followed by the name of the money; pack prices go through a
    // pattern from the text table, which places the currency itself.
    const std::string price = tab == VIP_SHOP ? formatText("%d%s", goods->price, uiText("yuanbao"))
                                              : formatText(uiText("rmbPricePattern"), goods->price);
    addTextBox(cell, price, kPriceAt, kCaptionBox, FONT_SIZE_24, engine::HAlign::Center,
               engine::VAlign::Center, engine::kWhite, kContentDepth);
    // Level 0 means the item is open to everyone, so it carries no badge. Packs never show one.
    if (tab == VIP_SHOP && goods->vipLevel != 0)
        addSprite(cell, fmt::format("VIP_{}.png", goods->vipLevel), kVipBadgeAt, kContentDepth);
}

void UIVipShopLayer::fillVipLevel(engine::Node& cell, int row) {
    // Rows count from 0 and levels from 1, so row 0 describes level 1.
    const int level = row + 1;
    const bool reached =
        Player::Instance()->GetUserInfo(UserInfoType::VipLevel) > static_cast<uint32_t>(level);
    const float top = kVipCell.height;
    engine::Sprite* ornament =
        addSprite(cell, "vipxiushidian.png", {kOrnamentX, top - kOrnamentDrop}, kRowDecorDepth);
    ornament->setAnchor(engine::anchors::kBottomLeft);
    engine::Sprite* look = addSprite(
        cell, reached ? "vipEnable.png" : "vipDisable.png",
        {kOrnamentX + 2 * ornament->contentSize().width + kLevelGap, top - kLevelDrop}, kRowDecorDepth);
    look->setAnchor(engine::anchors::kBottom);
    // The atlas begins at '0', so ':' is its eleventh cell, the one right after 9. Level 3 is
    // written as \":3\" and draws cells 10 and 3.
    auto digits = engine::AtlasLabel::create(
        fmt::format(":{}", level), reached ? "font/vipfont.png" : "font/vipfontdis.png", kVipDigit, '0');
    digits->setPosition(look->position().x + look->contentSize().width - kLevelTextPull, top - kLevelDrop);
    cell.addChild(digits, kRowDecorDepth);
    addPanel(cell, "backLv", kLevelPanelSize, kVipCell.center());
    const VipShopInfo* privileges = rowAt(row);
    if (!privileges)
        return;
    std::string lines;
    // Each piece is appended to the text so far and the result is held within 1023 characters by
    // the limit. The first piece is joined to an empty text, so the block opens with a blank line.
    for (const std::string& piece : GetStringVector(privileges->lines))
        lines = formatTextWithin(kLinesLimit, "%s \n %s", lines, piece);
    // The box is the 600 by 276 cell less its margins, 520 by 266, centred 10 above the middle of
    // the row.
    addTextBox(cell, lines, {kVipCell.width / 2, kVipCell.height / 2 + kLinesLift},
               {kVipCell.width - kLinesMarginX, kVipCell.height - kLinesMarginY}, kLinesSize);
}

void UIVipShopLayer::touchSelectItemButtonAction(int tag) {
    choose(tag - kRowTagBase);
}

void UIVipShopLayer::choose(int row) {
    // Choosing the current row again does nothing, which spares a redraw of the marker and text.
    // The card button and the list's own row action both end here, so a second report of the same
    // tap is harmless.
    if (tab == VIP_TEXT || row == selected)
        return;
    selected = row;
    table->select(selected);
    setIndexShowText();
}

// Leaves the text as it stands when the row has no entry or the tab has no text label.
void UIVipShopLayer::setIndexShowText() {
    const VipShopInfo* goods = rowAt(selected);
    if (!goods || !tabText)
        return;
    if (tab == VIP_SHOP) {
        tabText->setString(goods->lines);
        return;
    }
    if (tab != VIP_RECHARGE)
        return;
    const TestJni* bridge = GameMain::Instance()->getTestJni();
    const bool quor = bridge && bridge->platformKind == TestJni::PLATFORM_QUOR;
    // The price is widened to 64 bits before it is multiplied. A pack priced 30 gives 300 on the
    // QUOR platform and 30 on any other, or when there is no bridge; the coin name below follows
    // the same choice.
    const int64_t money = quor ? static_cast<int64_t>(goods->price) * kQuorMoneyPerPrice : goods->price;
    tabText->setString(formatText(uiText("yuanbaoLabelPattern"), money,
                                  uiText(quor ? "platformPayCoinQuor" : "platformPayCoinPelm"), goods->price,
                                  goods->amount));
}

void UIVipShopLayer::updateYuanBaoCount() {
    if (yuanBaoCount)
        yuanBaoCount->setString(fmt::format("{}", Player::Instance()->getPlayerBaseInfo().money));
}

// Checks run in order, and the first that fails shows its message and ends the purchase: VIP
// level, then money for an item; the recharge switch for a pack. Nothing is paid here for an item,
// only the confirmation box is opened.
void UIVipShopLayer::clickBuyButton() {
    UIManager& ui = *UIManager::Instance();
    const Player& player = *Player::Instance();
    const VipShopInfo* goods = rowAt(selected);
    if (!goods || tab == VIP_TEXT)
        return;
    if (tab == VIP_SHOP) {
        // A negative level in the table is raised to 0 before the cast; as unsigned, -1 would
        // become 4294967295 and shut out every player.
        if (player.GetUserInfo(UserInfoType::VipLevel) < static_cast<uint32_t>(std::max(goods->vipLevel, 0)))
            return ui.addMsgLayer(MSGBOX_HOVER_TEXT, parent(), uiText("noviplevel"));
        // Money equal to the price is enough: 50 buys an item priced 50.
        if (goods->price > player.getPlayerBaseInfo().money)
            return ui.addMsgLayer(MSGBOX_NO_MONEY, parent());
        // The confirmation box is given only text, so the id of the item is left in GameData. It
        // must be set before the box opens.
        GameData::Instance()->vipShopIndex = goods->id;
        return ui.addMsgLayer(MSGBOX_CONFIRM_SHOP_BUY, parent(),
                              formatText(uiText("useMoneyBuyItem"), goods->price, goods->title));
    }
    if (player.switchOffAtIdx(eSwitchIdx::Recharge)) {
        // The board can be absent, in which case the message is given a null scene.
        const BaseScene* board = GameMain::Instance()->getGameMapScene();
        return ui.addMsgLayer(MSGBOX_HOVER_TEXT, board ? board->getScene() : nullptr,
                              uiText("functionForbid"));
    }
    // The bridge gets the row of the pack, not its id, so the order of the pack list matters to
    // the payment. Without a bridge the press does nothing.
    if (TestJni* bridge = GameMain::Instance()->getTestJni())
        bridge->callPayMent(selected);
}

void UIVipShopLayer::touchBackAction() {
    UIManager::Instance()->removeUI(UITYPE_VIP_SHOP);
}
