#pragma once
#include <QString>

class QModelIndex;

// The names of the kinds of alert of an alert item: the names of the bits of its reason
// (item data 295); for application events (reason above 0xFFFFFF) the event names (296),
// each marked "ACAP - ". Joined with the separator.
QString GetAlertTypeText(const QModelIndex& index, const QString& separator);
// The name of one reason bit, for an event without details of its own.
QString GetEventName(quint32 bit);

// Lets the widget library's alert cards show these names. Called once at start-up.
void InstallAlertTypeText();
