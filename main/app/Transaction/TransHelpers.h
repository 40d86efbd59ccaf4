#pragma once
#include <QColor>
#include <QDateTime>
#include <QString>

class QModelIndex;

// Texts the POS pages share: a transaction's time, a device status, a device's sender kind
// and its connection type. Plain functions; GUI thread (they read the text table).

// The time of a transaction row (its begin time): "Today hh:mm:ss", "Yesterday hh:mm:ss" or
// "yyyy/MM/dd hh:mm:ss", measured against the server's current date in the display zone.
QString GetTransTimeText(const QModelIndex& index);
// The same for a time_t and an explicit "now", which the row form uses.
QString FormatTransTime(const QDateTime& when, const QDateTime& now);

QColor GetPosStatusColor(int status);
// 0 POS, 1 third-party software, 2 barcode reader; anything else empty.
QString GetTransSourceText(int transSource);
// 1 serial port, 2 the server's web API, anything else TCP.
QString GetConnectorText(int connector);
