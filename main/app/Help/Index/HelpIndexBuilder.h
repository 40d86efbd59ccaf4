#pragma once
#include <QList>
#include <QString>

// Writes the help search databases from the help pages. A page names its contents id,
// its app and its title key in <meta name="help-id|help-owner|help-title"> tags; its
// title and body text are indexed.
struct HelpIndexPage
{
    QString id;
    QString owner;
    QString title; // a text key, section and key separated by ":"
    QString text;  // the words to index
};

// The page of one HTML file; an empty id when the file has no help-id tag.
HelpIndexPage ReadHelpPage(const QString& html);
// Writes a new database at the path (an earlier one there is replaced). False with a
// reason after a library error.
bool WriteHelpIndex(const QString& path, const QString& stemmer, const QList<HelpIndexPage>& pages,
                    QString* error = nullptr);
// Indexes every .html file of a folder; the number of pages written, -1 after an error.
int WriteHelpIndexOfFolder(const QString& folder, const QString& path, const QString& stemmer,
                           QString* error = nullptr);
