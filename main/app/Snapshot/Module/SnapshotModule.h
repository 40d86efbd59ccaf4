#pragma once

class AppModule;

// The snapshot app: its window, the snapshot editor as shortcuts and tiles open it, and its badge.
const AppModule& SnapshotModule();
