#pragma once

// The three warning marks of the main menu, computed from the player state: something in the selected
// formation can be levelled, a worn piece can be strengthened, a mission can be collected.

namespace menu {

/// The formation, one of its heroes or the first learnt construction technology is below the player's
/// level.
bool artOfWarWarning();
/// A piece worn by a hero of the selected formation is strengthened below the player's level.
bool strengthenWarning();
/// A mission of any type is completed.
bool missionWarning();

} // namespace menu
