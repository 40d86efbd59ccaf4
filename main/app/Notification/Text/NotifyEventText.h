#pragma once
#include <QString>

// Texts of the notification events that the server's notification filter lists.

// The event group: 0 all, 1 system, 2 camera, 3 I/O module, 4 video-wall decoder, 5 server,
// 6 access control, 7 external device, 8 transactions, 9 archive vault; any other "None".
QString GetEventGroupText(int groupType);
// The event type 0 to 78; "undefined" outside that range. Some types have no text of
// their own and give an empty text; they are known all the same.
QString GetEventTypeText(int eventType);

// The same two, for the decimal text the filter entries keep; a text that is no number
// reads as no group ("None") and as an undefined event.
QString EventGroupTypeText(const QString& groupType);
QString EventTypeText(const QString& eventType);

// What an event type reads as when it has no text.
QString UndefinedEventText();

// Whether an entry may take part in a schedule batch edit: every entry but the camera
// digital input (event key 6) of the server application's own filter (kind 1), whose
// schedule follows the input's own.
bool IsBatchScheduleEvent(const QString& eventKey, int kind);
