#pragma once

// The map-entry lists and the map-state pushes.

#include "Net/Receivers/Receive.h"

void ProcessGetNpcListInfoResult(protocol::Bytes body);
void ProcessGetMapStateInfoResult(protocol::Bytes body);
void ProcessGetPassedMapInfoResult(protocol::Bytes body);

void ProcessGetObjectStateInfoResult(protocol::Bytes body);
void ProcessUpdateObjectStateInfo(protocol::Bytes body);
void ProcessUpdateMapStateInfo(protocol::Bytes body);
void ProcessUpdateMapNpcInfo(protocol::Bytes body);
void ProcessUpdateMapHeroInfo(protocol::Bytes body);
void ProcessUpdateMapThiefInfo(protocol::Bytes body);
void ProcessUpdatePassedMapInfo(protocol::Bytes body);
/// An opponent's gold or card changed: kept with the opponent and shown on the info panel.
void ProcessNpcBaseProChange(protocol::Bytes body);

std::span<const ReceiverRow> mapStateReceivers();
