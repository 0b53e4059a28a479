#pragma once

#include "Scene/Board/Rules/PawnRules.h"
#include "Scene/Pawn/BaseActor.h"

/// A pawn that wanders onto the board: a thief or a mysterious general (camps above 3). The player's pawn
/// strikes it for rewards when it stops on its tile after the server has marked it to go, or it leaves by
/// itself.
class OtherActor : public engine::Factory<OtherActor, BaseActor> {
public:
    static constexpr int kLastOpponentCamp = 3;
    static constexpr int kThiefType = 7;
    static constexpr int kGeneralType = 4;

    /// The set-ups of a mysterious general and of a thief.
    virtual void initWithHeroInfo(GameMapScene& board, const protocol::Msg_MapHeroInfo& record);
    virtual void initWithThiefInfo(GameMapScene& board, const protocol::Msg_MapThiefInfo& record);
    void hasSprieMoveEnd(std::vector<outdata>& cells) override;

    /// The strike, played on this pawn's figure as a step of the player's walk.
    engine::Ref<engine::Action> StrikeActorAction();
    void FailoutMapAction();
    void InMapShow();
    void ShowAllItem();
    engine::Ref<engine::Action> DisappearanceAction() const;
    void setIsTouchCallBack();
    void CallBackFunctionOver();

    bool isThief() const { return figure == rules::kThiefFigure; }
    /// The server asked for the pawn's removal.
    bool removePending = false;

private:
    void initWanderer(GameMapScene& board, const protocol::MapWandererInfo& record, bool thief);
};
