#pragma once
#include <QStringList>

class UlvoWidgetCombo;

// The camera-parameter choices of the optimization tabs: "By camera settings", a separator
// (position 1), then one push-button entry per text, each entry's data its own text.
void FillCamParamCombo(UlvoWidgetCombo* combo, const QStringList& texts);
