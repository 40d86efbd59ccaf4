#pragma once
#include "gui/ComboBox/UlvoComboBox.h"
#include "lib/BehaviorInterface/UlvoRetranslatable.h"

// Picks an interface language: each item shows a language's name in the current language
// and carries its three-letter code, in a fixed order; optionally a default entry ("def")
// first. Keeps the chosen code across a language change. Widget owned by its Qt parent.
class UlvoLangComboBox : public UlvoComboBox, public UlvoRetranslatable
{
    Q_OBJECT
public:
    UlvoLangComboBox(QWidget* parent, bool withDefault);

    void FillLanguages();
    QString CurrentLanguage() const;
    int SetCurrentLanguage(const QString& code, int fallback);
    void Retranslate() override;

private:
    bool m_blWithDefault;
};
