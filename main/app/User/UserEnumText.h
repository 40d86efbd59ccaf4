#pragma once
#include <QList>

class QStandardItem;
struct ReplyTextReading;

// The reader of the user list reply's text, on a reading thread: the reply less its profiles is
// parsed as one small tree, which the callback hears with an empty "ProfList", while the
// profiles, each listing a site's cameras (five of 100,000 are 88 MB), are parsed and turned
// into the profiles model's rows side by side, into profileRows. The reply is refused as the
// reader of the parsed reply refuses it (more profiles, or more entries in one profile's
// section, than a server keeps) and fails as the parse of the whole text would (a profile that
// does not parse). False for a text of another shape, which the parse then reads.
bool ReadEnumReplyText(ReplyTextReading& text, QList<QStandardItem*>& profileRows);
