#pragma once

// The recording server's hardware model (from the server list) is the maker's embedded
// recorder. GUI thread.
bool IsEmbeddedRecorderModel(int serverId);
