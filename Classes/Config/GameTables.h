#pragma once

/// Loads every packaged table but the interface texts, in the one order that works: a battle's points
/// join battles that are already loaded. Running it again keeps every table's first contents and
/// rebuilds the counts and lists that loading derives. Returns the result of the last load.
bool loadGameTables();

/// The interface texts, which the start scene loads once before everything else.
bool loadInterfaceTexts();
