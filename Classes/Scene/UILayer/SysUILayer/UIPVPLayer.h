#pragma once

#include "Widget/BaseUILayer.h"

#include <cstdint>

class ListView;
class VoLabelTTF;
class VoSlideView;

/// The PvP page (UITYPE 29): the rivals the server offers, each with a challenge button, and one page of
/// the server's ranking with the player's own row, paged through twenty pages.
class UIPVPLayer : public engine::Factory<UIPVPLayer, BaseUILayer> {
public:
    enum PVPPAGE : int32_t { PVP_CHALLENGE = 0, PVP_RANKING = 1 };
    static constexpr int kPageCount = 20;
    static constexpr int kRankingRows = 15;
    static constexpr int kRivalCards = 12;

    bool init();
    /// The ranking rows arrived: both lists and the labels are redrawn.
    void updateRanking();
    void updatePlayerRanking();
    void setRankCountString();
    /// Moves the ranking list's scroll mark while the ranking tab shows.
    void tick(float seconds) override;
    void touchPvpChangeAction();
    void touchRinkingChangeAction();
    void touchLeftAction();
    void touchRightAction();
    void touchYesAction(int rival);
    void touchBackAction();

    /// The win rate shown: wins in a hundred battles, or 100 before the first battle.
    static int winRate(int wins, int losses);

    PVPPAGE currentTab() const { return tab; }
    int currentPage() const { return page; }
    ListView* rankingList() const { return ranking; }
    ListView* rivalList() const { return rivals; }
    VoLabelTTF* pageLabel() const { return pageNumber; }
    VoLabelTTF* ownRankLabel() const { return ownRank; }
    VoLabelTTF* ownWinRateLabel() const { return ownWinRate; }
    VoLabelTTF* challengesLeftLabel() const { return challengesLeft; }
    VoSlideView* listIndicator() const { return listSlide; }
    engine::Node* rankingTab() const { return rankingLayer; }
    engine::Node* challengeTab() const { return challengeLayer; }

private:
    void buildRankingTab();
    void buildChallengeTab();
    void fillRankingRow(engine::Node& cell, int row);
    void fillRival(engine::Node& cell, int index);
    /// Asks for the current page, or only reloads when it left the twenty pages.
    void askForPage();

    engine::Node* rankingLayer = nullptr;
    engine::Node* challengeLayer = nullptr;
    VoSlideView* listSlide = nullptr;
    VoSlideView* pageSlide = nullptr;
    VoLabelTTF* ownRank = nullptr;
    VoLabelTTF* ownLevel = nullptr;
    VoLabelTTF* ownName = nullptr;
    VoLabelTTF* ownWinRate = nullptr;
    VoLabelTTF* pageNumber = nullptr;
    VoLabelTTF* challengesLeft = nullptr;
    engine::Button* rankingButton = nullptr;
    engine::Button* challengeButton = nullptr;
    engine::Button* close = nullptr;
    ListView* ranking = nullptr;
    ListView* rivals = nullptr;
    PVPPAGE tab = PVP_CHALLENGE;
    int page = 1;
};
