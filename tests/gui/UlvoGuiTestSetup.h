#pragma once
// Widget tests run as the client does: with QT_SCALE_FACTOR set before the application
// object exists (the client's start-up always sets it; without it the offscreen screen's
// 100 dpi would give a fractional scale), the widget resources, the text table and the
// English translation installed.
#include "lib/Language/UlvoLanguage.h"
#include "lib/Text/TextKeyTable.h"
#include "resources/gui/UlvoGuiResources.h"
#include "resources/translations/TranslationResources.h"

#include <QCoreApplication>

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
}
} // namespace
