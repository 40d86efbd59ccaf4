#include "resources/gui/UlvoGuiResources.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

static void InitGuiBundles()
{
    Q_INIT_RESOURCE(UlvoGui);
    Q_INIT_RESOURCE(UlvoGuiFont);
}

void InitGuiResources()
{
    static bool bundlesDone = false;
    if (!bundlesDone) {
        bundlesDone = true;
        InitGuiBundles();
    }
    // Fonts can only be registered once the application object exists.
    static bool fontsDone = false;
    if (fontsDone || !QGuiApplication::instance())
        return;
    fontsDone = true;
    QFontDatabase::addApplicationFont(QStringLiteral(":/gui/fonts/DejaVuSans.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/gui/fonts/DejaVuSans-Bold.ttf"));
    // The interface names these families; every one resolves to the bundled font.
    for (const char* family : {"Verdana", "Arial", "Tahoma", "Segoe UI", "Microsoft YaHei"})
        QFont::insertSubstitution(QString::fromLatin1(family), QStringLiteral("DejaVu Sans"));
}
