#pragma once

#include "Scene/Pawn/BaseActor.h"

/// A computer opponent of the map (camps 2 and up). The server plays its turns; its pawn walks them.
class NpcActor : public engine::Factory<NpcActor, BaseActor> {
public:
    /// The set-up from the opponent's board record.
    virtual void initWithNpcInfo(GameMapScene& board, const protocol::Msg_MapNpcInfo& record);
    void hasSprieMoveEnd(std::vector<outdata>& cells) override;

    protocol::Msg_MapNpcInfo npcInfo{};
};
