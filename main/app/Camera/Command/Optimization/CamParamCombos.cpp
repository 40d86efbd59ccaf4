#include "main/app/Camera/Command/Optimization/CamParamCombos.h"

#include "gui/ComboBox/UlvoWidgetCombo.h"
#include "lib/Text/TextLookup.h"

namespace {
enum { TEXT_BY_CAMERA = 681 };
} // namespace

void FillCamParamCombo(UlvoWidgetCombo* combo, const QStringList& texts)
{
    const QString byCamera = GetText(TEXT_BY_CAMERA);
    combo->AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, byCamera, byCamera, true);
    combo->AddSeparator();
    for (const QString& text : texts)
        combo->AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, text, text, true);
}
