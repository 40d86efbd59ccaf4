/*
 * Builds a Xapian search database from help pages in HTML. WriteHelpIndexOfFolder reads the files,
 * ReadHelpPage turns each into an id, owner, title key and text, and WriteHelpIndex stores them as
 * one document per id. The text is what a search matches; the other three fields travel as the
 * document's data, to be read back from a hit.
 */
#include "main/app/Help/Index/HelpIndexBuilder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "main/app/Help/Index/HelpXapian.h"

namespace {
QString MetaContent(const QString& html, const QString& name)
{
    // Expects name before content, both in double quotes. Without such a tag the capture, and so
    // the result, is empty.
    const QRegularExpression meta(
        QStringLiteral("<meta\\s+name=\"%1\"\\s+content=\"([^\"]*)\"").arg(QRegularExpression::escape(name)),
        QRegularExpression::CaseInsensitiveOption);
    return meta.match(html).captured(1);
}

QString PlainText(QString html)
{
    static const QRegularExpression head(QStringLiteral("<head>.*</head>"),
                                         QRegularExpression::DotMatchesEverythingOption |
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    html.remove(head);
    // A space takes the place of a tag so that neighbouring words stay apart:
    // "<td>A</td><td>B</td>" becomes "A B" after simplified().
    html.replace(tag, QStringLiteral(" "));
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    // Angle brackets are decoded after the tags are gone, or a "&lt;b&gt;" in the text would be
    // removed as a tag.
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    return html.simplified();
}

QString PageTitle(const QString& html)
{
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"),
                                          QRegularExpression::CaseInsensitiveOption);
    return title.match(html).captured(1).trimmed();
}
} // namespace

HelpIndexPage ReadHelpPage(const QString& html)
{
    HelpIndexPage page;
    page.id = MetaContent(html, QStringLiteral("help-id"));
    page.owner = MetaContent(html, QStringLiteral("help-owner"));
    page.title = MetaContent(html, QStringLiteral("help-title"));
    // PlainText drops the whole head, so the title text is put in front here to be searchable.
    // page.title is a text key and is not indexed.
    page.text = PageTitle(html) + QLatin1Char(' ') + PlainText(html);
    return page;
}

bool WriteHelpIndex(const QString& path, const QString& stemmer, const QList<HelpIndexPage>& pages, QString* error)
{
    try {
        QDir().mkpath(path);
        Xapian::WritableDatabase database(path.toStdString(),
                                          Xapian::DB_CREATE_OR_OVERWRITE | Xapian::DB_BACKEND_GLASS);
        Xapian::TermGenerator generator;
        generator.set_stemmer(Xapian::Stem(stemmer.toStdString()));
        generator.set_stemming_strategy(Xapian::TermGenerator::STEM_SOME);
        for (const HelpIndexPage& page : pages) {
            Xapian::Document document;
            // A Xapian document is a shared handle: the generator adds its terms to this very
            // document.
            generator.set_document(document);
            generator.index_text(page.text.toStdString());
            // One "key=value" line per field; a value never holds a line break.
            const auto clean = [](QString value) { return value.replace(QLatin1Char('\n'), QLatin1Char(' ')); };
            // All three values are filled in by one arg() call, so a "%2" inside an id is not
            // taken for a placeholder.
            document.set_data(QStringLiteral("id=%1\nowner=%2\ntitle=%3")
                                  .arg(clean(page.id), clean(page.owner), clean(page.title))
                                  .toStdString());
            // The id term identifies the document. It must be in the document as well as in the
            // replace call, so that a later page with the same id finds and replaces this one.
            document.add_boolean_term("Q" + page.id.toStdString());
            database.replace_document("Q" + page.id.toStdString(), document);
        }
        // Committing inside the try block lets a write error reach the caller as false with a
        // reason.
        database.commit();
        return true;
    } catch (const Xapian::Error& failure) {
        if (error)
            *error = QString::fromStdString(failure.get_description());
    }
    return false;
}

int WriteHelpIndexOfFolder(const QString& folder, const QString& path, const QString& stemmer, QString* error)
{
    QList<HelpIndexPage> pages;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        HelpIndexPage page = ReadHelpPage(QString::fromUtf8(file.readAll()));
        // Files without an id, like those that can't be opened, are skipped without failing the
        // run. A folder with no usable page still gets an empty database and returns 0.
        if (!page.id.isEmpty())
            pages << page;
    }
    if (!WriteHelpIndex(path, stemmer, pages, error))
        return -1;
    return pages.size();
}
