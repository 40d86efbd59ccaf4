#pragma once

// The snapshot editor as the desktop's snapshot shortcuts and the video tiles' snapshot
// thumbnails open it, the thumbnails' download and list refresh, and the Snapshot app
// icon's badge (through the shell) while no share folder keeps snapshots; and the snapshot
// settings read at each login.
void InstallSnapshotOpeners();
void RemoveSnapshotOpeners();
