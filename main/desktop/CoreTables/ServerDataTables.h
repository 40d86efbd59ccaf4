#pragma once
#include <QChar>
#include <QColor>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVector>

// Constant tables that translate between server values and what the apps show or send.
// Recording-server status and failover texts live in lib/Tools/UlvoServerStatus.h and the
// sort words of list requests in lib/GlobalStore/SortSpec.h. Built once before first use;
// read-only afterwards, on the GUI thread.

// One row of the archive batch edit's attribute table: its group row (0 general,
// 1 storage, 2 event, 3 advanced), the task key it edits, the attribute number and two
// flags the archiving app interprets (A is kept on the row; B may grey the row).
struct ArchiveAttributeRow
{
    int group;
    QString key;
    int attribute;
    bool flagA;
    bool flagB;
};
const QList<ArchiveAttributeRow>& ArchiveAttributeRows();
// Title text ids of the four group rows, groups 0 to 3 in order.
const QVector<int>& ArchiveAttributeGroupTexts();

// Recording-mode choice of the archive task editor (0 to 7) -> the server's number.
const QMap<int, int>& ArchiveRecModeMap();
// Choices -> the task's comma-separated "recMode" (a choice without entry becomes 0).
QString ArchiveRecModesToServer(const QList<int>& choices);
// "recMode" -> choices; a number no choice maps to is dropped.
QList<int> ArchiveRecModesFromServer(const QString& recMode);

// A web-API call of a recording mount or share controller and the name of the signal it
// emits with the success flag when it completes; indexed by the controller's operation.
struct RecServerOperation
{
    QString api;
    QString method;
    const char* signal;
};
const QVector<RecServerOperation>& RecMountOperations();
const QVector<RecServerOperation>& RecShareOperations();

// Control characters U+0000 to U+001F and U+007F -> their name in rich text ("&lt;NUL&gt;").
const QMap<QChar, QString>& PosControlCharNames();
// POS text as rich text: markup characters escaped and each control character shown as
// its name, wrapped in "<font color=...>" when a valid colour is given.
QString PosTextToRichText(const QString& text, const QColor& nameColour = QColor());
// An edited POS value with typed names ("<CR>") turned back into their characters; a
// bracketed word that names no control character stays as typed.
QString PosNamesToText(const QString& edited);

// User-list filter ("privilege", "status") -> option number as text -> text id.
const QMap<QString, QMap<QString, int>>& UserFilterOptionTexts();
// [filter 0 privilege / 1 status][option 0..2] -> the user-count reply keys that add up to
// the number shown beside the option; option 0 is the union of 1 and 2.
const QVector<QVector<QSet<QString>>>& UserCountKeys();
// Profiles the profile list never deletes.
const QSet<int>& BuiltInProfileIds();
// Whether a profile selection may be deleted: not empty and no built-in profile in it.
bool CanDeleteProfiles(const QList<int>& profileIds);
