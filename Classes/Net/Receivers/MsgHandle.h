#pragma once

#include "Config/Singleton.h"
#include "Net/Receivers/Receive.h"

#include <vector>

/// Registers the receiver of every server message with the connection.
class MsgHandle : public ServerCommon::Singleton<MsgHandle> {
public:
    /// The reply time-out handler, then every receiver. Running it again changes nothing: the first
    /// receiver registered for an id stays.
    void Init();
    /// The registration table, family by family in the order of the message table.
    static std::vector<ReceiverRow> receivers();
};

/// The reply time-out handler: the waiting blanket deals with a missing answer.
void SendMsgTimeOutFunction(protocol::MsgId id);
