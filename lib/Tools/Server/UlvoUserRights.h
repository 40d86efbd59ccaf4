#pragma once

// The logged-in user's rights from the server information ("userPriv": 1 administrator,
// 2 manager, 4 viewer; "inaAdvancedPriv": a mask of refused advanced privileges).
// GUI thread.
bool IsAdminUser();
bool HasManagerPriv();
bool IsViewerUser();
// True when bit `bit` (taken modulo 64) of "inaAdvancedPriv" is clear.
bool HasAdvancedPriv(int bit);
