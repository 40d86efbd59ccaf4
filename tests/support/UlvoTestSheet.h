#pragma once
#include <QString>
#include <QStringList>

class QWidget;

// Checks that a button or icon drawn from a style sheet really has its picture: a rule that
// names a missing file, or a widget no rule reaches, draws as a blank square.
namespace UlvoTestSheet {
// The pictures ("url(...)" values, "%x" kept) of every rule whose selector names the object,
// "#objectName" followed by a pseudo-state, a property, a blank or the end.
QStringList PicturesFor(const QString& sheet, const QString& objectName);
// The pictures of the list that are missing at scale 1 or 2 ("%x" as "1x" and "2x").
QStringList MissingAtEitherScale(const QStringList& urls);
// True when the widget, rendered as it is now, shows the picture file (stretched to the
// widget's size) over the picture's opaque pixels; else false with the difference in detail.
bool ShowsPicture(QWidget* widget, const QString& path, QString* detail);

// The application's style sheet for the life of the object ("%x" resolved to the image scale),
// none again afterwards, also when a check fails early.
class AppSheetScope
{
public:
    explicit AppSheetScope(const QString& sheet);
    ~AppSheetScope();
    AppSheetScope(const AppSheetScope&) = delete;
    AppSheetScope& operator=(const AppSheetScope&) = delete;
};
}
