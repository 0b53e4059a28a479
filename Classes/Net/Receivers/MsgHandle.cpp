/*
 * Builds the client's dispatch table: the receiver rows of thirteen message families are gathered
 * into one list and registered with the connection by message id. Init installs the time-out
 * handler first, then walks the list that receivers() assembles afresh on each call.
 */
#include "Net/Receivers/MsgHandle.h"

#include "Net/NetManager.h"
#include "Net/Receivers/Battle.h"
#include "Net/Receivers/Chat.h"
#include "Net/Receivers/Formation.h"
#include "Net/Receivers/Hero.h"
#include "Net/Receivers/Item.h"
#include "Net/Receivers/Land.h"
#include "Net/Receivers/Login.h"
#include "Net/Receivers/MapState.h"
#include "Net/Receivers/Mission.h"
#include "Net/Receivers/Move.h"
#include "Net/Receivers/Player.h"
#include "Net/Receivers/Service.h"
#include "Net/Receivers/UserInfo.h"

#include <array>

namespace {

using Family = std::span<const ReceiverRow> (*)();

// Every family of receivers, in the order of the message table.
constexpr std::array<Family, 13> kFamilies{
    moveReceivers,     landReceivers,      mapStateReceivers, loginReceivers,   playerReceivers,
    userInfoReceivers, battleReceivers,    chatReceivers,     missionReceivers, heroReceivers,
    itemReceivers,     formationReceivers, serviceReceivers,
};

} // namespace

void SendMsgTimeOutFunction(protocol::MsgId) {}

std::vector<ReceiverRow> MsgHandle::receivers() {
    std::vector<ReceiverRow> rows;
    // Only families named in kFamilies are registered. A new one needs its entry there and the
    // array's size raised from 13 to 14, or the longer initialiser does not compile.
    for (const Family family : kFamilies)
        for (const ReceiverRow& row : family())
            rows.push_back(row);
    return rows;
}

void MsgHandle::Init() {
    NetManager& connection = NetManager::instance();
    connection.SetSendMsgTimeOutFun(SendMsgTimeOutFunction);
    for (const ReceiverRow& row : receivers())
        connection.Register_Msg(row.id, row.receive);
}
