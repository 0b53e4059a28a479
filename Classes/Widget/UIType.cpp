/*
 * Two pure lookups: depthOfKind gives the depth for a layer kind, and routeOf decides whether a
 * message type opens a box, floats or is not shown. UIManager::addMsgLayer switches on that route
 * after storing the type and text.
 */
#include "Widget/UIType.h"

int depthOfKind(UITYPE kind) {
    switch (kind) {
    case UITYPE_SYS_RIGHT_UP: return depth::kRightUpButtons;
    case UITYPE_CHAR_SMALL:
    case UITYPE_SYS_MENU:
    case UITYPE_SYS_GO:
    case UITYPE_SYS_INFO:
    case UITYPE_SYS_ACTIVITY:
    case UITYPE_SYS_CARD: return depth::kHeadsUp;
    case UITYPE_SELECT_EQUIP: return depth::kChooser;
    case UITYPE_BINGSHU_UP:
    case UITYPE_CARD_SELECT_PLAYER:
    case UITYPE_CARD_SELECT_DICE:
    case UITYPE_SERVER:
    case UITYPE_HERO_SKILL_PRO:
    case UITYPE_QIANGHUA_LIST:
    case UITYPE_FIGHT_END:
    case UITYPE_MISSION:
    case UITYPE_ZHAOCAI:
    case UITYPE_GIFT_BAG:
    case UITYPE_GONGGAO: return depth::kUpperPage;
    case UITYPE_FIGHT:
    case UITYPE_GAME_NO_TOUCH: return depth::kPlayback;
    case UITYPE_BLACK_SKILL:
    case UITYPE_BLACK_CAPTION:
    case UITYPE_BUTTON_TIP: return depth::kOverlay;
    case UITYPE_MESSAGE_BOX:
    case UITYPE_SECRET_HERO:
    case UITYPE_CARD_TEXT: return depth::kPopUp;
    case UITYPE_PROMP: return depth::kAnnouncementBar;
    case UITYPE_CONNECT_BLANK: return depth::kBlanket;
    case UITYPE_EXIT_LOST:
    case UITYPE_EXIT_LOGIN_SERVER:
    case UITYPE_EXIT_GAME_SERVER:
    case UITYPE_EXIT_ELSEWHERE: return depth::kExitBox;
    // The makers of the tip boxes pass their own depth when they add the box to a scene.
    case UITYPE_SYSTEM_MESSAGE_BOX:
    case UITYPE_NONE: return 0;
    default: break;
    }
    // Kinds not listed above get the page depth, except these four numbers and values outside 0 to
    // kUITypeCount - 1, which get 0.
    const bool noClass =
        kind == 9 || kind == 10 || kind == 33 || kind == 34 || kind < 0 || kind >= kUITypeCount;
    return noClass ? 0 : depth::kPage;
}

MessageRoute routeOf(MessageBoxType type) {
    // As unsigned, a negative type becomes huge (-1 is 4294967295), so one comparison rejects both
    // ends. It must come first, since the box test below has no outer bounds.
    const auto value = static_cast<uint32_t>(type);
    if (value > static_cast<uint32_t>(kLastMessageBoxType))
        return MessageRoute::None;
    if (type <= MSGBOX_NOTICE || type >= MSGBOX_AUTO_CLOSE)
        return MessageRoute::Box;
    if (type >= MSGBOX_GET_GOLD && type <= MSGBOX_GET_RENOWN)
        return MessageRoute::Floating;
    if (type >= MSGBOX_GET_SOLDIER && type <= MSGBOX_HOVER_TEXT)
        return MessageRoute::Floating;
    // Types in the gaps between the ranges end here.
    return MessageRoute::None;
}
