#pragma once

// Mission, ranking, PvP, gift and tutorial-stage requests.

/// The player's own PvP record; its reply asks for the ranking page.
int NetGetMyPvpInfo();
