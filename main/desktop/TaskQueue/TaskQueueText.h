#pragma once
#include <QString>

// Texts of task-queue messages, shared by the panels, the window and the message list.

// The title of a message group (the message's grpType).
QString GetGrpTypeText(int grpType);
// A parameter written as a text key with a colon ("section:name") becomes the text of
// "section_name" when the table has that key; anything else is used as it came.
QString TranslateParam(const QString& param);
// The text of "tq_log_" + logKey with "{0}", "{1}", "{2}" replaced by the resolved
// parameters. A key the text table lacks shows the key itself.
QString MakeMessageText(const QString& logKey, const QString& param1, const QString& param2, const QString& param3);
