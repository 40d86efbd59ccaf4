#pragma once
#include <QString>
#include <functional>

class QWidget;

// Why home mode was last switched: 0 none, 1 manual, 2 geofence, 3 action rule,
// 4 schedule; another value gives an empty text.
QString HomeModeReasonText(int reason);

// The mobile devices bound to home mode as rich text: "--" for none, else a link to
// "HomeModeOverview" reading the device's name (one) or the count and "devices".
QString BoundDevicesText(int count, const QString& firstName);

// Brings the bound-devices window of a server forward, or opens it. The home-mode app
// installs the opener; without it nothing opens.
using BindingDevWinOpener = std::function<void(QWidget* parent, int serverId)>;
void SetBindingDevWinOpener(BindingDevWinOpener opener);
bool HasBindingDevWinOpener();
void OpenBindingDevWin(QWidget* parent, int serverId);
