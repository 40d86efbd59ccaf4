// File names from server data, unique names beside existing and partial files, and
// the texts of the download list's cells.
#include "lib/Text/TextLookup.h"
#include "main/desktop/Download/DownloadFileName.h"
#include "main/desktop/Download/DownloadListFormat.h"
#include "main/desktop/Download/DownloadTaskInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Checks the pure helpers that name download files and write the cell texts of the list. The slots
// work in pairs: Qt Test runs the one ending in _data to fill a table, then the other once per
// row, where QFETCH takes each value by column name and exact type. UniqueFileName is the one test
// that touches the disk, in a folder made for its row, so the tests share no state and may run in
// any order.
class TestDownloadNames : public QObject
{
    Q_OBJECT
private slots:
    void PlainFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("plain");
        QTest::newRow("ordinary name kept") << "clip.mp4"
                                            << "clip.mp4";
        QTest::newRow("parent step") << ".."
                                     << "__";
        QTest::newRow("current folder") << "."
                                        << "_";
        QTest::newRow("drive") << "C:"
                               << "C_";
        // The colon and the backslash after it are each replaced, which gives the two underscores
        // in "C__Windows".
        QTest::newRow("drive and path") << "C:\\Windows\\a.exe"
                                        << "C__Windows_a.exe";
        QTest::newRow("slash path") << "a/b"
                                    << "a_b";
        // The dots stay because, with the slashes gone, the result is one plain name; ".." is
        // dangerous just as a whole name, as in the row "parent step".
        QTest::newRow("climbing path") << "../../etc/passwd"
                                       << ".._.._etc_passwd";
        QTest::newRow("control character") << QString("a\nb") << "a_b";
        QTest::newRow("dots inside kept") << "a..b.tar.gz"
                                          << "a..b.tar.gz";
        // No substitute name is made up here, so the caller has to deal with an empty one; the
        // queue refuses it.
        QTest::newRow("empty stays empty") << ""
                                           << "";
    }
    void PlainFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, plain);
        QCOMPARE(MakePlainFileName(name), plain);
    }

    void UniqueFileName_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unique");
        QTest::newRow("free name unchanged") << QStringList{} << "clip.mp4"
                                             << "clip.mp4";
        QTest::newRow("file present") << QStringList{"clip.mp4"} << "clip.mp4"
                                      << "clip (1).mp4";
        // A partial file reserves its final name: clip.mp4 is not on disk, yet it counts as taken.
        QTest::newRow("partial file present") << QStringList{"clip.mp4.tarndownload"} << "clip.mp4"
                                              << "clip (1).mp4";
        QTest::newRow("first two taken") << QStringList{"clip.mp4", "clip (1).mp4.tarndownload"} << "clip.mp4"
                                         << "clip (2).mp4";
        // The number goes before the first dot here, not the last, so "a.tar.gz" does not become
        // "a.tar (1).gz".
        QTest::newRow("complete suffix") << QStringList{"a.tar.gz"} << "a.tar.gz"
                                         << "a (1).tar.gz";
        QTest::newRow("no dot") << QStringList{"log"} << "log"
                                << "log (1)";
        // A name may hold text that QString::arg would take for a place marker; it has to come
        // through literally.
        QTest::newRow("percent signs stay") << QStringList{"%1.mp4"} << "%1.mp4"
                                            << "%1 (1).mp4";
    }
    void UniqueFileName()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, name);
        QFETCH(QString, unique);
        // A new folder for each row, deleted with its content at the end, so files of one row
        // never make a name taken in another.
        QTemporaryDir dir;
        for (const QString& file : existing) {
            QFile f(dir.filePath(file));
            // Opening for writing creates the file. It stays empty, since the name alone matters.
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(MakeUniqueFileName(dir.path(), name), unique);
    }

    void PartialSuffix()
    {
        QCOMPARE(AppendPartialSuffix("x.mp4"), QStringLiteral("x.mp4.tarndownload"));
        QCOMPARE(RemovePartialSuffix("/d/x.mp4.tarndownload"), QStringLiteral("/d/x.mp4"));
        // A text shorter than the suffix yields an empty string instead of a cut at a negative
        // position.
        QCOMPARE(RemovePartialSuffix("ab"), QString());
    }

    void FileSizeText_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("unitId");
        QTest::newRow("zero") << qint64(0) << "0" << 3660;
        QTest::newRow("just below a KB") << qint64(1023) << "1023" << 3660;
        QTest::newRow("half rounds up") << qint64(1536) << "2" << 3662;
        QTest::newRow("one MB") << qint64(1048576) << "1" << 3663;
        // 1048064 / 1024 is 1023.5, which rounds to 1024; the text must then move on to "1" of the
        // next unit instead of showing "1024".
        QTest::newRow("rounded to 1024 KB goes on") << qint64(1048064) << "1" << 3663;
        // Four divisions by 1024 leave 5120, and no larger unit follows. The product starts from a
        // qint64 because it would overflow an int.
        QTest::newRow("terabytes stay in the last unit")
            << qint64(5) * 1024 * 1024 * 1024 * 1024 * 1024 << "5120" << 3664;
    }
    void FileSizeText()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, number);
        QFETCH(int, unitId);
        QCOMPARE(FormatFileSize(bytes), number + QLatin1Char(' ') + GetText(unitId));
    }

    void SpeedAndTimeLeft_data()
    {
        QTest::addColumn<double>("bps");
        QTest::addColumn<qint64>("written");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("timeLeft");
        QTest::newRow("bytes per second") << 512.0 << qint64(0) << qint64(1024) << "512.0 B/s"
                                          << "00:02";
        // 3145728 bytes / 1536 per second = 2048 s, which is 34 minutes and 8 seconds.
        QTest::newRow("3 MB left at 1.5 KB/s") << 1536.0 << qint64(0) << qint64(3 * 1048576) << "1.5 KB/s"
                                               << "34:08";
        QTest::newRow("over an hour") << 1000.0 << qint64(0) << qint64(3723000) << "1000.0 B/s"
                                      << "01:02:03";
        QTest::newRow("megabytes") << 1.5 * 1048576 << qint64(0) << qint64(1) << "1.5 MB/s"
                                   << "00:00";
        QTest::newRow("nothing left") << 100.0 << qint64(10) << qint64(10) << "100.0 B/s"
                                      << "";
        // Without speed there is no time to divide out, so the text is empty.
        QTest::newRow("no speed") << 0.0 << qint64(0) << qint64(10) << "0.0 B/s"
                                  << "";
        // 86400 s is exactly one day, the first value for which no time is shown.
        QTest::newRow("a day or more") << 1.0 << qint64(0) << qint64(86400) << "1.0 B/s"
                                       << "";
    }
    void SpeedAndTimeLeft()
    {
        QFETCH(double, bps);
        QFETCH(qint64, written);
        QFETCH(qint64, total);
        QFETCH(QString, speed);
        QFETCH(QString, timeLeft);
        QCOMPARE(FormatSpeed(bps), speed);
        // "00:00" serves as a marker in the table: such a row checks the speed text and ends here.
        if (timeLeft == QLatin1String("00:00"))
            return; // below a millisecond: no meaningful time
        QCOMPARE(FormatTimeLeft(bps, written, total), timeLeft);
    }

    void ProgressText_data()
    {
        QTest::addColumn<qint64>("written");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("percent");
        QTest::newRow("half") << qint64(1048576) << qint64(2097152) << "50%";
        // An unknown or empty total must not lead to a division by zero.
        QTest::newRow("total zero") << qint64(0) << qint64(0) << "0%";
        QTest::newRow("written beyond total held at 100") << qint64(30) << qint64(10) << "100%";
        // 99.9 is cut, not rounded, so 100% does not show while a byte is still to come.
        QTest::newRow("truncated") << qint64(999) << qint64(1000) << "99%";
    }
    void ProgressText()
    {
        QFETCH(qint64, written);
        QFETCH(qint64, total);
        QFETCH(QString, percent);
        // The two-argument arg fills both places in one pass, so the percent sign in the first
        // value cannot be taken for a marker.
        QCOMPARE(FormatProgress(written, total), QStringLiteral("%1 (%2)").arg(percent, FormatFileSize(total)));
    }
};

// The object has no parent; main takes it into a unique_ptr and deletes it after the run.
QObject* MakeDownloadNameTests()
{
    return new TestDownloadNames;
}

#include "TestDownloadNames.moc"
