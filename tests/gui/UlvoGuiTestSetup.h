#pragma once
// Widget tests run as the client does: with QT_SCALE_FACTOR set before the application
// object exists (the client's start-up always sets it; without it the offscreen screen's
// 100 dpi would give a fractional scale), the widget resources, the text table and the
// English translation installed, and the client's own cursors built.
#include "lib/Language/UlvoLanguage.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "resources/gui/UlvoGuiResources.h"
#include "resources/translations/TranslationResources.h"

#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QPixmap>

namespace {
const bool g_scaleFactorSet = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") || qputenv("QT_SCALE_FACTOR", "1");

inline void InitGuiTest()
{
    Q_UNUSED(g_scaleFactorSet);
    InitGuiResources();
    InitTextKeyTable();
    InitTranslationResources();
    static LanguageTranslator* translator = new LanguageTranslator(QStringLiteral("enu"));
    QCoreApplication::installTranslator(translator);
    CreateCursorSet();
}

// A widget shows one of the client's cursors when its picture and hot spot match.
inline bool IsAppCursor(const QCursor& shown, int cursorType)
{
    const QCursor expected = GetAppCursor(cursorType);
    return shown.shape() == expected.shape() && shown.hotSpot() == expected.hotSpot() &&
           shown.pixmap().toImage() == expected.pixmap().toImage();
}
} // namespace
