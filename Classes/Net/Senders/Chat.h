#pragma once

// Chat and announcement requests.

/// Asks for the announcement board; it has no reply of its own.
int NetGetAnnounce();
