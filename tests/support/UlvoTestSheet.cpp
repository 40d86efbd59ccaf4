/*
 * Finds the pictures a style sheet gives to a named object and checks that they exist and are
 * really drawn. The list from PicturesFor can go straight into MissingAtEitherScale, while
 * ShowsPicture compares the pixels of a rendered widget. AppSheetScope puts a sheet on the whole
 * application, so a QApplication must exist.
 */
#include "UlvoTestSheet.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QWidget>

namespace UlvoTestSheet {

QStringList PicturesFor(const QString& sheet, const QString& objectName)
{
    QString text = sheet;
    // Comments go first, across lines, since a brace or an object name inside one would upset the
    // split into rules.
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    // The lookahead keeps longer names out: "save" matches "#save:hover" but not "#saveAll".
    const QRegularExpression names(QStringLiteral("#%1(?![A-Za-z0-9_])").arg(QRegularExpression::escape(objectName)));
    const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
    QStringList pictures;
    for (const QString& rule : text.split(QLatin1Char('}'))) {
        const int open = rule.indexOf(QLatin1Char('{'));
        // Only the text before the brace is searched, so a colour such as "#add" in a rule's body
        // is not taken for an object.
        if (open < 0 || !names.match(rule.left(open)).hasMatch())
            continue;
        auto match = url.globalMatch(rule.mid(open));
        while (match.hasNext())
            pictures << match.next().captured(1).trimmed();
    }
    return pictures;
}

QStringList MissingAtEitherScale(const QStringList& urls)
{
    QStringList missing;
    for (const QString& url : urls) {
        for (const char* scale : {"1x", "2x"}) {
            const QString path = QString(url).replace(QStringLiteral("%x"), QLatin1String(scale));
            if (!QFile::exists(path))
                missing << path;
        }
    }
    return missing;
}

bool ShowsPicture(QWidget* widget, const QString& path, QString* detail)
{
    QImage picture(path);
    if (picture.isNull()) {
        *detail = QStringLiteral("no picture ") + path;
        return false;
    }
    const QImage shot = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The shot is measured in device pixels, so the picture is stretched to it before pixels are
    // compared one to one.
    if (picture.size() != shot.size())
        picture = picture.scaled(shot.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    // The mean difference over the picture's opaque pixels: smoothing may draw single edge
    // pixels a little differently, a plain button face differs everywhere.
    qint64 total = 0;
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb want = picture.pixel(x, y);
            // Pixels that are partly transparent mix with whatever lies behind the widget, so they
            // say nothing about the picture.
            if (qAlpha(want) < 255)
                continue;
            ++opaque;
            const QRgb got = shot.pixel(x, y);
            total += qAbs(qRed(want) - qRed(got)) + qAbs(qGreen(want) - qGreen(got)) + qAbs(qBlue(want) - qBlue(got));
        }
    }
    if (opaque == 0) {
        *detail = QStringLiteral("no opaque pixel in ") + path;
        return false;
    }
    const qint64 mean = total / opaque;
    *detail = QStringLiteral("%1 differs from %2 by %3 on average").arg(widget->objectName(), path).arg(mean);
    // The mean adds up three channels: 8 off in each gives 24 and passes, 9 gives 27 and fails.
    return mean <= 24;
}

AppSheetScope::AppSheetScope(const QString& sheet)
{
    qApp->setStyleSheet(sheet);
}

AppSheetScope::~AppSheetScope()
{
    // Scopes do not nest: the end of an inner one leaves the outer one without its sheet.
    qApp->setStyleSheet(QString());
}

} // namespace UlvoTestSheet
