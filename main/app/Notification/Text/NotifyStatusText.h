#pragma once
#include <QString>

// The note a device list appends to a device's name for its connection status:
// " (" status text ")" for the statuses worth telling (deleted, failed, unavailable,
// disabled, unrecognized, unknown), "" for the others. A status past the known range
// (above 18) gives "" and an error line, since it means client and server disagree.
QString StatusToString(int status);
