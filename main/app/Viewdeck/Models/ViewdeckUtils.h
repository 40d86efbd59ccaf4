#pragma once
#include "main/app/Viewdeck/Models/VdModels.h"

#include <QString>

// Whether the client can use a decoder: the old models "RK15" and "RK25" are refused; any
// other name passes this check (names are compared case-sensitively).
bool IsVdModelSupported(const QString& model);
// Whether a decoder works with the logged-in server: its firmware build is not below the
// server's minimum for the model ("RK410MinVersion", "RK620MinVersion"; absent counts as
// build 0), and the server's build is not below the decoder's own requirement (tqMinVer,
// when it has one). Unknown models are never compatible.
bool IsVdVersionCompatible(const QString& model, const QString& version, const QString& tqMinVer);
// The same with the server's minimum and the server's version given.
bool IsVdVersionCompatibleWith(const QString& model, const QString& version, const QString& tqMinVer,
                               const QString& minimum, const QString& serverVersion);
// The information-server key of a model's lowest firmware; empty for other models.
QString VdMinVersionKey(const QString& model);
