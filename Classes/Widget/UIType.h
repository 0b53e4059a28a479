#pragma once

#include <cstdint>
#include <string_view>

/// The number of every dialog, page, heads-up part and system box. The UI manager keeps at most one
/// live layer of each kind and adds it at the kind's depth.
enum UITYPE : int32_t {
    UITYPE_CHAR = 0,
    UITYPE_CHAR_SMALL = 1,
    UITYPE_BUY_LAND = 2,
    UITYPE_BUILD = 3,
    UITYPE_BUILD_UP = 4,
    UITYPE_HOSPITAL = 5,
    UITYPE_PLAYGROUND = 6,
    UITYPE_TAVERN = 7,
    UITYPE_SELECT_EQUIP = 8,
    UITYPE_BLACKSMITH = 11,
    UITYPE_GAMBLING = 12,
    UITYPE_SYS_MENU = 13,
    UITYPE_SYS_GO = 14,
    UITYPE_SYS_INFO = 15,
    UITYPE_SYS_PLAYER = 16,
    UITYPE_SYS_ACTIVITY = 17,
    UITYPE_SYS_CARD = 18,
    UITYPE_LEVY = 19,
    UITYPE_QUEUE = 20,
    UITYPE_BINGSHU_UP = 21,
    UITYPE_TEMP_ITEM = 22,
    UITYPE_CARD_BAG = 23,
    UITYPE_CARD_SELECT_PLAYER = 24,
    UITYPE_CARD_SELECT_DICE = 25,
    UITYPE_WORLD = 26,
    UITYPE_SYSTEM = 27,
    UITYPE_SERVER = 28,
    UITYPE_PVP = 29,
    UITYPE_VIP_SHOP = 30,
    UITYPE_HERO_SKILL_PRO = 31,
    UITYPE_FIGHT_BATTLE = 32,
    UITYPE_QIANGHUA_LIST = 35,
    UITYPE_FIGHT_PVP_TRIGGER = 36,
    UITYPE_FIGHT_PVE_TRIGGER = 37,
    UITYPE_FIGHT_PLAYER_HERO = 38,
    UITYPE_FIGHT = 39,
    UITYPE_FIGHT_END = 40,
    UITYPE_BLACK_SKILL = 41,
    UITYPE_BLACK_CAPTION = 42,
    UITYPE_BUTTON_TIP = 43,
    UITYPE_MESSAGE_BOX = 44,
    UITYPE_SYSTEM_MESSAGE_BOX = 45,
    UITYPE_GAME_NO_TOUCH = 46,
    UITYPE_MISSION = 47,
    UITYPE_PROMP = 48,
    UITYPE_SECRET_HERO = 49,
    UITYPE_CARD_TEXT = 50,
    UITYPE_SYS_RIGHT_UP = 51,
    UITYPE_ZHAOCAI = 52,
    UITYPE_GIFT_BAG = 53,
    UITYPE_GONGGAO = 54,
    UITYPE_CONNECT_BLANK = 55,
    /// The exit boxes of kinds 1 to 4 share one slot, reached through the first.
    UITYPE_EXIT_LOST = 56,
    UITYPE_EXIT_LOGIN_SERVER = 57,
    UITYPE_EXIT_GAME_SERVER = 58,
    UITYPE_EXIT_ELSEWHERE = 59,
    /// No kind: the move-end type and the now-layer type before anything was recorded.
    UITYPE_NONE = -1,
};

inline constexpr int32_t kUITypeCount = 60;

/// The depths at which the kinds are added (a larger one draws above a smaller one).
namespace depth {
inline constexpr int kRightUpButtons = 200;
inline constexpr int kHeadsUp = 201;
inline constexpr int kPage = 202;
inline constexpr int kChooser = 204;
inline constexpr int kUpperPage = 210;
inline constexpr int kPlayback = 250;
inline constexpr int kOverlay = 251;
inline constexpr int kBoardTip = 252;
inline constexpr int kPopUp = 253;
inline constexpr int kBlanket = 300;
inline constexpr int kExitBox = 310;
inline constexpr int kAnnouncementBar = 353;
inline constexpr int kQuitBox = 999;
/// Floating messages, on whatever node they are shown.
inline constexpr int kFloatingMessage = 250;
/// Big tip boxes on the running scene.
inline constexpr int kSceneTip = 210;
} // namespace depth

/// The depth of a kind as the game places it; 0 for the kinds without a layer class.
int depthOfKind(UITYPE kind);

/// How a message reaches the player: a floating message, the modal box (UITYPE 44) or nothing.
enum MessageBoxType : int32_t {
    MSGBOX_SELL_ITEM = 0,
    MSGBOX_NOTICE = 1,
    MSGBOX_GET_GOLD = 2,
    MSGBOX_GET_EXP = 3,
    MSGBOX_GET_RENOWN = 4,
    MSGBOX_GET_SOLDIER = 8,
    MSGBOX_GET_HEROSOUL = 9,
    MSGBOX_NO_MONEY = 10,
    MSGBOX_NO_GOLD = 11,
    MSGBOX_NO_HERO = 13,
    MSGBOX_NO_BAG = 14,
    MSGBOX_GET_ITEM = 15,
    MSGBOX_FIGHT_NO_HERO = 17,
    MSGBOX_NO_SOLDIER = 18,
    MSGBOX_HOVER_TEXT = 19,
    MSGBOX_AUTO_CLOSE = 20,
    MSGBOX_CONFIRM_TRAIN = 21,
    MSGBOX_CONFIRM_REFRESH_HERO = 22,
    MSGBOX_CONFIRM_CURE = 23,
    MSGBOX_CONFIRM_COLLECT = 24,
    MSGBOX_PASSED_MAP = 25,
    MSGBOX_CHANGE_MAP = 26,
    MSGBOX_LEVEL_UP = 28,
    MSGBOX_PASSED_MAP_TIP = 29,
    MSGBOX_CONFIRM_STRENGTHEN = 30,
    MSGBOX_CONFIRM_BUY_MOBILE = 31,
    MSGBOX_CONFIRM_EXP_CACHE = 32,
    MSGBOX_CONFIRM_CARD_BAG = 33,
    MSGBOX_CONFIRM_WORD_HERO = 34,
    MSGBOX_CONFIRM_SHOP_BUY = 35,
    MSGBOX_CONFIRM_ZHAOCAI_BUY = 36,
};

inline constexpr int32_t kLastMessageBoxType = MSGBOX_CONFIRM_ZHAOCAI_BUY;

enum class MessageRoute { None, Floating, Box };
/// Where a message of this type goes; types outside 0-36 go nowhere.
MessageRoute routeOf(MessageBoxType type);

/// The global font sizes: the name gives the nominal size, the value is what the labels are given.
inline constexpr int FONT_SIZE_14 = 12;
inline constexpr int FONT_SIZE_16 = 14;
inline constexpr int FONT_SIZE_18 = 18;
inline constexpr int FONT_SIZE_22 = 20;
inline constexpr int FONT_SIZE_24 = 22;
inline constexpr int FONT_SIZE_26 = 24;
inline constexpr int FONT_SIZE_28 = 26;
inline constexpr int FONT_SIZE_30 = 28;
inline constexpr int FONT_SIZE_36 = 34;

/// The font name the labels give; the engine draws it with the pack's font.
inline constexpr std::string_view kLabelFont = "Thonburi";
