#pragma once

// Mission, ranking, PvP, gift and tutorial-stage requests.

/// The player's ranking rivals; its answer also asks for the ranking page's rows.
int NetGetMyPvpInfo();
