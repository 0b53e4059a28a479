#pragma once

#include "Net/Protocol/Land.h"
#include "Scene/Pawn/BaseActor.h"
#include "Widget/UIType.h"

/// The local player's pawn. Its walk ends in the landing: the square it stops on opens a dialog, a page,
/// a reward message or a battle, or nothing, and the end of the move (0x4232) is sent at once, when that
/// page closes, or when the battle ends.
class PlayerActor : public engine::Factory<PlayerActor, BaseActor> {
public:
    static constexpr int kCamp = 1;

    /// The set-up from the map reply.
    virtual void initWithMapInfo(GameMapScene& board, const protocol::World2ClientGetMapInfoResult& reply);
    void hasSprieMoveEnd(std::vector<outdata>& cells) override;
    engine::Ref<engine::Action> CheckMoveEndMapHeroThiefNPC() override;
    /// The landing switch.
    virtual void hasSpriteMoveEndTriggerEvent();

    void battleStartCallBack();
    void setHeroRoundCount();
    void showChangTeShuMapCallBack();
    void sendServerPlayerMovetEndCallBack();
    void sendServerPlayerMoveStartCallBack();

    /// The turns on a special map are used up: the next end of the move leaves the map.
    bool specialMapOver = false;

private:
    /// The move ends once the dialog of this kind closes.
    void openMoveEndPage(UITYPE kind);
};
