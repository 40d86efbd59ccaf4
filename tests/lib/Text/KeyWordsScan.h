#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// Helpers of the text table scan: they tell an English text that merely repeats the words of
// its key ("Invalid port" for camera_invalid_port) and reads as a message, and find where the
// tree shows a key. Plain functions and values, no event loop.
namespace KeyWordsScan {

// True when every word of the text stands for a word of the key, in order and side by side
// within the key: a word spelt out ("camera" for "cam", "error" for "err"), split or joined
// ("I/O module" for "iomodule"), spelt by its initials ("motion detection" for "md"), or one of
// the few words the table writes otherwise ("invalid" for "bad"). Case, underscores and
// punctuation are ignored.
bool IsMadeFromKeyWords(const QString& key, const QString& text);

// True when a text of two or more words reads as a message rather than a name: it starts
// with a word such as "no", "invalid", "cannot" or "please", or ends with one such as
// "failed", "error", "invalid" or "found".
bool HasMessageShape(const QString& text);

// Where the source folders name a key: the key itself (in code or in the comment beside a
// text id), its text id as a number, or a string literal of a key prefix the key is built
// from at run time ("tq_log_" + the log key). The number is a loose witness (a size or a
// role of the same value counts too), so a key counts as shown unless nothing in the tree
// could reach it.
class SourcePlaces
{
public:
    SourcePlaces(const QString& sourceDir, const QStringList& folders, const QStringList& skippedFiles);

    int FileCount() const { return m_fileCount; }
    // "file:line" of the first place, with what was found there; empty when the tree has none.
    QString PlaceOf(const QString& key, int textId) const;

private:
    void ReadFile(const QString& path, const QString& relative);

    QHash<QString, QString> m_firstPlace;        // word or number -> "file:line"
    QVector<QPair<QString, QString>> m_prefixes; // literal such as "tq_log_" -> "file:line"
    int m_fileCount = 0;
};

} // namespace KeyWordsScan
