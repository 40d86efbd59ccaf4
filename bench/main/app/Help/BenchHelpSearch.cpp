// The help's local search as one keystroke runs it (both queries of the help language and
// of English, merged by id) over the index of the shipped pages and over one of 5,000
// generated pages, beside a plain loop that opens the database and runs the same two
// Xapian queries. Printed: microseconds per keystroke, the plain figure and their ratio.
// Nothing is asserted.
#include "BenchTiming.h"
#include "main/app/Help/Index/HelpIndexBuilder.h"
#include "main/app/Help/Search/HelpSearch.h"
#include "main/app/Help/Index/HelpXapian.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {
void Print(const char* what, double ours, double plain)
{
    std::printf("%-44s %10.1f us  plain %10.1f us  ratio %.2f\n", what, ours / 1000.0, plain / 1000.0,
                plain > 0 ? ours / plain : 0.0);
}

// Opens the database and sets up the parser anew on each call, so both are part of the plain time.
// Opening throws if there is no index at the path, so the index has to be written first.
void PlainQuery(const QString& path, const std::string& keyword)
{
    Xapian::Database database(path.toStdString());
    Xapian::Enquire enquire(database);
    Xapian::QueryParser parser;
    // Has to be the language the indexes were written with, "english" in main(); otherwise the
    // stems of the query would not meet those in the index.
    parser.set_stemmer(Xapian::Stem("english"));
    parser.set_database(database);
    parser.set_stemming_strategy(Xapian::QueryParser::STEM_SOME);
    // Parses and runs the same keyword once per flag value, taking at most 30 hits each time. The
    // two hit lists are not merged.
    for (unsigned flags : {7u, 64u}) {
        enquire.set_query(parser.parse_query(keyword, flags));
        const Xapian::MSet hits = enquire.get_mset(0, 30);
        // Fetches the stored data of each hit and drops it, so that the cost of reading the
        // documents is counted.
        for (Xapian::MSetIterator it = hits.begin(); it != hits.end(); ++it)
            (void)it.get_document().get_data();
    }
}

QList<HelpIndexPage> GeneratedPages(int count)
{
    const char* words[] = {"camera",       "recording", "layout",  "decoder", "schedule",
                           "notification", "privilege", "storage", "archive", "motion",
                           "stream",       "profile",   "network", "address", "firmware"};
    QList<HelpIndexPage> pages;
    for (int n = 0; n < count; ++n) {
        QString text;
        // The step of 3 through 15 words gives each page five different words, 12 times each, and
        // n % 3 decides which five. Page 1 starts at index 7 and gets storage, stream, address,
        // recording and schedule; "recording" is thus on 1,667 of 5,000 pages.
        for (int w = 0; w < 60; ++w)
            text += QString::fromLatin1(words[(n * 7 + w * 3) % 15]) + QLatin1Char(' ');
        pages.append({QStringLiteral("ULVO.TQ.App.Camera.Instance:page%1.html").arg(n),
                      QStringLiteral("ULVO.TQ.App.Camera.Instance"), QStringLiteral("helptoc:page%1").arg(n), text});
    }
    return pages;
}

void Measure(const char* what, const QString& root, const QString& keyword)
{
    // The root is shared state that outlives this call, so it has to be set before the path is
    // asked for and before any search runs. It names the folder above the language folder:
    // "small", not "small/enu".
    SetHelpIndexRoot(root);
    const QString path = HelpIndexPath(QStringLiteral("enu"));
    const std::string text = keyword.toStdString();
    const double ours = BestNsPerCall(5, 20, [&] { (void)SearchHelpLocally(QStringLiteral("enu"), keyword); });
    const double plain = BestNsPerCall(5, 20, [&] { PlainQuery(path, text); });
    Print(what, ours, plain);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Both indexes live in this folder, which is removed when the object goes, so it has to
    // outlast all measurements.
    QTemporaryDir dir;
    QString error;
    const QString shipped = QStringLiteral(ULVO_SOURCE_DIR "/resources/Help/pages/enu");
    // The two writers report failure differently, one by a negative number and the other by false.
    // If the first fails, the second does not run, so the message printed is that of the one that
    // failed.
    if (WriteHelpIndexOfFolder(shipped, dir.filePath("small/enu"), "english", &error) < 0 ||
        !WriteHelpIndex(dir.filePath("large/enu"), "english", GeneratedPages(5000), &error)) {
        std::fprintf(stderr, "bench_help_search: %s\n", qPrintable(error));
        return 1;
    }
    Measure("shipped pages, keystroke \"dec\"", dir.filePath("small"), QStringLiteral("dec"));
    Measure("shipped pages, keystroke \"decoder\"", dir.filePath("small"), QStringLiteral("decoder"));
    // In the generated pages only "recording" starts with "rec", so the part word and the whole
    // word below aim at the same 1,667 pages, far more than the 30 hits the plain query takes.
    Measure("5,000 pages, keystroke \"rec\"", dir.filePath("large"), QStringLiteral("rec"));
    Measure("5,000 pages, keystroke \"recording\"", dir.filePath("large"), QStringLiteral("recording"));
    return 0;
}
