#pragma once
#include <QString>

class QLabel;
class QWidget;

// What the export and import wizards' pages share: a field's label (the text of the key and
// ":", wrapping words) and the end of a pending request (an id above 0 is aborted; the id
// becomes -1).
QLabel* ArchiveFieldLabel(const char* key, QWidget* parent);
void AbortArchiveRequest(int& reqId);

// The share calls both wizards make, and the shared folder they offer first.
const QString kArchiveShareApi = QStringLiteral("ULVO.Tarnwatch.Share");
const QString kArchivePublicFolder = QStringLiteral("public");
