// Every picture the code names by its resource path is in the client's resources: each path
// written out in the sources and style sheets loads at both scales, and each path built from a
// pattern ("%1" and the like for a name, a state or a size) matches at least one picture.
#include "UlvoTestPaths.h"
#include "main/desktop/MainDialog.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPointer>
#include <QRegularExpression>
#include <QtTest>

namespace {
struct NamedPath
{
    QString path;
    QString file;
};

// The picture paths of the sources under the given folders, each with a file that names it.
QList<NamedPath> PicturePathsInSources()
{
    // Names, folders and placeholders only: a comment's "<Folder>" is no path.
    static const QRegularExpression quoted(QStringLiteral("\"(:/[\\w%./-]+\\.(?:png|gif|jpg|jpeg|svg|ico|bmp))\""));
    static const QRegularExpression styled(
        QStringLiteral("url\\((:/[\\w%./-]+\\.(?:png|gif|jpg|jpeg|svg|ico|bmp))\\)"));
    QMap<QString, QString> found;
    const QString root = UlvoTestPaths::SourceDir();
    for (const char* folder : {"lib", "gui", "media", "main", "platform", "dupfromtq", "resources"}) {
        QDirIterator files(root + QLatin1Char('/') + QLatin1String(folder), {"*.h", "*.cpp", "*.qss"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            const QString name = file.fileName().mid(root.size() + 1);
            for (const QRegularExpression* pattern : {&quoted, &styled})
                for (auto it = pattern->globalMatch(text); it.hasNext();)
                    found.insert(it.next().captured(1), name);
        }
    }
    QList<NamedPath> paths;
    for (auto it = found.constBegin(); it != found.constEnd(); ++it)
        paths.append({it.key(), it.value()});
    return paths;
}

QStringList ResourcePictures()
{
    QStringList pictures;
    QDirIterator files(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        pictures << files.next();
    return pictures;
}

// A pattern's placeholders ("%1", "%2" ...; "%x" is the scale folder) as parts of one name.
QRegularExpression PatternOf(const QString& path)
{
    QStringList parts;
    for (const QString& part : path.split(QRegularExpression(QStringLiteral("%[0-9]"))))
        parts << QRegularExpression::escape(part);
    return QRegularExpression(QLatin1Char('^') + parts.join(QStringLiteral("[^/]*")) + QLatin1Char('$'));
}
} // namespace

class TestPicturePaths : public QObject
{
    Q_OBJECT

private slots:
    void EveryNamedPictureIsThere()
    {
        // The main window registers the bundles of the apps it builds.
        QPointer<MainDialog> dialog = new MainDialog(false);
        const QList<NamedPath> paths = PicturePathsInSources();
        QVERIFY2(paths.size() > 150, qPrintable(QString::number(paths.size())));
        const QStringList pictures = ResourcePictures();
        QStringList missing;
        for (const NamedPath& named : paths) {
            for (const char* scale : {"1x", "2x"}) {
                QString path = named.path;
                path.replace(QLatin1String("%x"), QLatin1String(scale));
                if (path.contains(QRegularExpression(QStringLiteral("%[0-9]")))) {
                    if (pictures.filter(PatternOf(path)).isEmpty())
                        missing << path + QStringLiteral(" (no picture of the pattern; ") + named.file + ')';
                } else if (QImage(path).isNull()) {
                    missing << path + QStringLiteral(" (") + named.file + ')';
                }
                if (!named.path.contains(QLatin1String("%x")))
                    break;
            }
        }
        delete dialog.data();
        for (const QString& path : missing)
            qWarning("missing picture: %s", qPrintable(path));
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 pictures missing").arg(missing.size())));
    }
};

QObject* NewPicturePathsTest()
{
    return new TestPicturePaths;
}

#include "TestPicturePaths.moc"
