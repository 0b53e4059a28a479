/*
 * Makes the same set of parts for every box, then lets the type, read from the UI manager, choose
 * the text and a mode; the mode decides which parts are shown and how the box closes. OK runs the
 * hook that belongs to the type, and some types then stay open until their reply. Every way of
 * closing ends in closeThis, which hands back the tick box's choice and starts what follows a map
 * tip or change.
 */
#include "Widget/MessageBoxLayer.h"

#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/Rules/DesignSize.h"
#include "Widget/UIManager.h"
#include "Widget/VoLabelTTF.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

namespace {

constexpr std::string_view kBackFrame = "sysMesBoxBack.png";
constexpr std::string_view kPortraitFrame = "playerhelphead.png";
constexpr std::string_view kOkFrame = "btn2Ok.png";
constexpr std::string_view kCancelFrame = "btn2Cancel.png";
constexpr std::string_view kTickBoxFrame = "xbk.png";
constexpr std::string_view kTickFrame = "g.png";

constexpr engine::Point kBackAt{400, 240};
constexpr engine::Point kPortraitAt{132, 213};
constexpr engine::Point kCancelAt{174, 48};
constexpr engine::Point kOkAt{456, 48};
constexpr engine::Point kTextAt{422, 230};
constexpr engine::Size kTextBox{360, 200};
constexpr int kTextBrink = 2;
constexpr engine::Point kTickBoxAt{260, 130};
constexpr float kTickLabelGap = 2;
/// Where a button that the mode does not use is put.
constexpr engine::Point kAway{-1000, -1000};

/// The map ids of the boss talk after the passed-map tip: from an ordinary map to an ordinary map.
constexpr int32_t kFirstOrdinaryMap = 2;
constexpr int32_t kLastOrdinaryMap = 999;

engine::Ref<engine::Button> boxButton(std::string_view frame, engine::Point at,
                                      std::function<void()> action) {
    auto button = engine::Button::create(frame);
    button->setAdjustBackgroundImage(false);
    button->setTouchPriority(MessageBoxLayer::kButtonPriority);
    button->setPosition(at);
    button->onTouchUpInside([action = std::move(action)](engine::Button&) { action(); });
    return button;
}

// A missing hook counts as 0. For the previous map that lies below the first ordinary map, so no
// boss talk starts.
int32_t ask(const std::function<int32_t()>& question) {
    return question ? question() : 0;
}

std::string passedMapReport(const UIHooks& hooks) {
    // Without the hook an empty report is used, so the box still gets its three lines.
    const PassedMapReport report = hooks.passedMapReport ? hooks.passedMapReport() : PassedMapReport{};
    return formatText("%s\n%s\n%s", formatText(uiText("passedmap1"), report.playerName, report.buildingName),
                      formatText(uiText("passedmap2"), report.collectGold, report.collectTroops),
                      uiText("passedmap3"));
}

} // namespace

bool MessageBoxLayer::init() {
    if (!BaseUILayer::init())
        return false;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setContentSize(kDesignPage);
    setLayerLocation(LOCATION_CENTER);
    setLayerBlackBack();
    UIManager& manager = *UIManager::Instance();
    // Read once, so the type and the text must be set in the manager before the box is created.
    type = manager.msgBoxType();
    elapsed = 0;
    autoCloseTime = kAutoCloseSeconds;

    auto back = engine::Sprite::create(kBackFrame);
    back->setPosition(kBackAt);
    panel = back.get();
    addChild(back);
    auto portrait = engine::Sprite::create(kPortraitFrame);
    portrait->setPosition(kPortraitAt);
    back->addChild(std::move(portrait));
    auto no = boxButton(kCancelFrame, kCancelAt, [this] { touchCancelAction(); });
    cancel = no.get();
    back->addChild(std::move(no));
    auto yes = boxButton(kOkFrame, kOkAt, [this] { touchOKAction(); });
    ok = yes.get();
    back->addChild(std::move(yes));
    auto label = VoLabelTTF::create("", kTextBox, engine::HAlign::Left, engine::VAlign::Center, kLabelFont,
                                    FONT_SIZE_22);
    label->setColor(kTextColour);
    label->setBrinkSize(kTextBrink);
    label->setPosition(kTextAt);
    textLabel = label.get();
    back->addChild(std::move(label));
    auto tickBox = boxButton(kTickBoxFrame, kTickBoxAt, [this] { touchShowTipAction(); });
    noTip = tickBox.get();
    auto tickSprite = engine::Sprite::create(kTickFrame);
    tickSprite->setPosition(tickBox->contentSize().center());
    tickMark = tickSprite.get();
    // The tick is a child of its box and moves away with it; the label beside it belongs to the
    // panel and has to be hidden on its own.
    tickBox->addChild(std::move(tickSprite));
    // Measured now because the next line gives the tick box away, after which this pointer must
    // not be used.
    const float tickBoxHalf = tickBox->contentSize().width / 2;
    back->addChild(std::move(tickBox));
    auto tipLabel = VoLabelTTF::create(uiText("NoTip"), kLabelFont, FONT_SIZE_22);
    tipLabel->setAnchor(engine::anchors::kLeft);
    tipLabel->setPosition(kTickBoxAt.x + tickBoxHalf + kTickLabelGap, kTickBoxAt.y);
    noTipLabel = tipLabel.get();
    back->addChild(std::move(tipLabel));

    // Has to follow the building of all parts: it sets the text and places the buttons through the
    // raw pointers stored above.
    initShowLogic();
    // Without a stored choice the questions are asked.
    showMoneyTip = manager.hooks().moneyTip ? manager.hooks().moneyTip() : true;
    // The tick means that questions are off, the reverse of the flag. changeBoxType has just shown
    // the tick for every question, so this must come after it.
    tickMark->setVisible(!showMoneyTip);
    // Only two-button boxes are skipped; notices and reports still appear with the questions off.
    if (mode == MSGBOX_MODE_OK_CANCEL && !showMoneyTip) {
        // The questions are off: answered at once, and no box is shown. The UI manager takes back the
        // backdrop entry of a box that is not made.
        touchOKAction();
        return false;
    }
    return true;
}

void MessageBoxLayer::setText(std::string_view text) {
    textLabel->setString(text);
}

const std::string& MessageBoxLayer::text() const {
    return textLabel->getString();
}

void MessageBoxLayer::initShowLogic() {
    // Most types show the text left in the manager; a sale and the map reports build theirs from
    // hooks instead.
    const std::string& stored = UIManager::Instance()->msgBoxText();
    switch (type) {
    case MSGBOX_SELL_ITEM:
        initShowSallBox();
        changeBoxType(MSGBOX_MODE_OK_CANCEL);
        break;
    case MSGBOX_NOTICE:
    case MSGBOX_LEVEL_UP:
    case MSGBOX_PASSED_MAP_TIP:
        setText(stored);
        changeBoxType(MSGBOX_MODE_OK);
        break;
    case MSGBOX_AUTO_CLOSE:
        setText(stored);
        changeBoxType(MSGBOX_MODE_AUTO);
        break;
    case MSGBOX_CONFIRM_TRAIN:
    case MSGBOX_CONFIRM_REFRESH_HERO:
    case MSGBOX_CONFIRM_CURE:
    case MSGBOX_CONFIRM_COLLECT:
    case MSGBOX_CONFIRM_STRENGTHEN:
    case MSGBOX_CONFIRM_BUY_MOBILE:
    case MSGBOX_CONFIRM_EXP_CACHE:
    case MSGBOX_CONFIRM_CARD_BAG:
    case MSGBOX_CONFIRM_WORD_HERO:
    case MSGBOX_CONFIRM_SHOP_BUY:
    case MSGBOX_CONFIRM_ZHAOCAI_BUY:
        setText(stored);
        changeBoxType(MSGBOX_MODE_OK_CANCEL);
        break;
    case MSGBOX_PASSED_MAP:
    case MSGBOX_CHANGE_MAP:
        setText(passedMapReport(UIManager::Instance()->hooks()));
        changeBoxType(MSGBOX_MODE_OK);
        break;
    // Any type not handled here keeps the empty text, and its parts are not rearranged.
    default:
        if (type == MessageBoxType{27}) {
            // A text-only box that ends with its OK button; the button comes back into reach.
            setText(stored);
            changeBoxType(MSGBOX_MODE_TEXT);
            setText(stored);
            changeBoxType(MSGBOX_MODE_OK);
        }
        break;
    }
}

void MessageBoxLayer::initShowSallBox() {
    const UIHooks& hooks = UIManager::Instance()->hooks();
    // Kept for the life of the box, so that OK sells the very piece whose name and price were
    // shown, without looking it up again.
    offer = hooks.itemForSale ? hooks.itemForSale() : SaleOffer{};
    switch (offer.found) {
    case SaleOffer::Found::Item: setText(formatText(uiText("sell1"), offer.price, offer.name)); break;
    case SaleOffer::Found::NoUnwornEquipment: setText(uiText("sell2")); break;
    case SaleOffer::Found::Nothing: setText(""); break;
    }
}

void MessageBoxLayer::place(const Placed& part, bool shown) {
    // An unused part is moved far off the panel as well as hidden, so that no tap can land on it.
    part.node->setPosition(shown ? part.at : kAway);
    part.node->setVisible(shown);
}

// OK mode shows the OK button alone, and a question shows both buttons and the tick box. The
// automatic and text modes show none of them and close by time or touch instead.
void MessageBoxLayer::changeBoxType(MSGBOXTYPE newMode) {
    mode = newMode;
    const bool okShown = mode == MSGBOX_MODE_OK || mode == MSGBOX_MODE_OK_CANCEL;
    const bool questionShown = mode == MSGBOX_MODE_OK_CANCEL;
    place({ok, kOkAt}, okShown);
    place({cancel, kCancelAt}, questionShown);
    place({noTip, kTickBoxAt}, questionShown);
    tickMark->setVisible(questionShown);
    noTipLabel->setVisible(questionShown);
}

void MessageBoxLayer::touchOKAction() {
    if (closed)
        return;
    // In this mode OK means the same for every type; anything that has to follow is done by
    // closeThis.
    if (mode == MSGBOX_MODE_OK) {
        closeThis();
        return;
    }
    if (mode != MSGBOX_MODE_OK_CANCEL)
        return;
    const UIHooks& hooks = UIManager::Instance()->hooks();
    switch (type) {
    case MSGBOX_SELL_ITEM:
        // A second tap before the reply would sell a second piece.
        if (!awaitingReply)
            awaitingReply = btnSallBoxOk() == 1;
        return;
    case MSGBOX_CONFIRM_TRAIN:
    case MSGBOX_CONFIRM_REFRESH_HERO:
    case MSGBOX_CONFIRM_COLLECT:
        // These stay until their reply closes them, and ask once until it comes.
        if (awaitingReply)
            return;
        // Without a hook nothing is marked as pending, so the box stays open and OK can be tapped
        // again.
        if (const auto found = hooks.confirmations.find(type);
            found != hooks.confirmations.end() && found->second) {
            // Marked before the call, so that a reply arriving during the request can clear the
            // mark and is not overwritten.
            awaitingReply = true;
            found->second();
        }
        return;
    case MSGBOX_CONFIRM_CURE:
    case MSGBOX_CONFIRM_STRENGTHEN:
    case MSGBOX_CONFIRM_BUY_MOBILE:
    case MSGBOX_CONFIRM_EXP_CACHE:
    case MSGBOX_CONFIRM_CARD_BAG:
    case MSGBOX_CONFIRM_WORD_HERO:
    case MSGBOX_CONFIRM_SHOP_BUY:
    case MSGBOX_CONFIRM_ZHAOCAI_BUY: {
        const auto found = hooks.confirmations.find(type);
        // A copy, so the function stays alive while it runs even if the request changes the table
        // it came from.
        const std::function<void()> request = found != hooks.confirmations.end() ? found->second : nullptr;
        if (request)
            request();
        // These types do not wait for a reply: the box closes right after asking, and also when no
        // hook is set.
        closeThis();
        return;
    }
    default: return;
    }
}

// Returns 1 once an offer has been acted on, which makes the box wait for its reply. With nothing
// to sell it returns 0, so OK does nothing and the box is left to Cancel.
int MessageBoxLayer::btnSallBoxOk() {
    const UIHooks& hooks = UIManager::Instance()->hooks();
    if (offer.found != SaleOffer::Found::Item)
        return 0;
    if (hooks.sellItem)
        hooks.sellItem(offer.bag, offer.guid);
    return 1;
}

void MessageBoxLayer::requestAnswered(MessageBoxType answered) {
    // A reply to another kind of question must not unlock this one. The box is not closed here,
    // only opened to a new try.
    if (answered == type)
        awaitingReply = false;
}

void MessageBoxLayer::touchCancelAction() {
    // Cancelling saves the tick box's choice as well, since that happens on closing.
    closeThis();
}

void MessageBoxLayer::touchShowTipAction() {
    // Changes only this box's copy; the hook receives it when the box closes.
    showMoneyTip = !showMoneyTip;
    tickMark->setVisible(!showMoneyTip);
}

// Also runs from inside init when the questions are off, before the box has ever been shown.
void MessageBoxLayer::closeThis() {
    // A tap and the clock, or a reply after OK, may both close it: the map change must start once.
    if (closed)
        return;
    closed = true;
    // The type is copied and the choice handed over before removeUI, which may destroy this box.
    // After that only locals and the manager's hooks are used.
    const MessageBoxType closing = type;
    UIManager& manager = *UIManager::Instance();
    const UIHooks& hooks = manager.hooks();
    if (hooks.setMoneyTip)
        hooks.setMoneyTip(showMoneyTip);
    manager.removeUI(UITYPE_MESSAGE_BOX);
    if (closing == MSGBOX_CHANGE_MAP) {
        // The whole interface is cleared first, so nothing from the old map is still up when the
        // change starts.
        manager.clearAll();
        if (hooks.changeMap)
            hooks.changeMap();
    } else if (closing == MSGBOX_PASSED_MAP_TIP) {
        const int32_t previous = ask(hooks.previousMapId), current = ask(hooks.mapId);
        // Going from map 5 to 6 starts the talk; coming from 1 or 1000, or arriving at 1000, does
        // not. The current map has no lower limit.
        if (previous >= kFirstOrdinaryMap && previous <= kLastOrdinaryMap && current <= kLastOrdinaryMap &&
            hooks.startBossTalk)
            hooks.startBossTalk();
    }
}

void MessageBoxLayer::tick(float delta) {
    if (mode != MSGBOX_MODE_AUTO)
        return;
    // Time counts only in the automatic mode, so a box in any other mode never closes by itself.
    elapsed += delta;
    if (elapsed >= autoCloseTime)
        closeThis();
}

void MessageBoxLayer::touchEnded(const engine::Touch&) {
    // These two modes have no buttons, so a touch anywhere closes them; the automatic one need not
    // wait for its time. The other modes ignore touches beside their buttons.
    if (mode == MSGBOX_MODE_AUTO || mode == MSGBOX_MODE_TEXT)
        closeThis();
}
