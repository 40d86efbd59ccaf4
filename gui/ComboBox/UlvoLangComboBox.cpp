/*
 * Fills a combo box with language names and finds entries again by their code. A language change
 * rebuilds the whole list, so the code, not the row, carries the choice across.
 */
#include "gui/ComboBox/UlvoLangComboBox.h"

#include "lib/Text/TextLookup.h"

namespace {
struct LanguageEntry
{
    const char* code;
    int textId;
};

// The order of the list; it is not sorted by name.
const LanguageEntry kLanguages[] = {
    {"dan", 3548}, {"ger", 3551}, {"enu", 3549}, {"spn", 3562}, {"fre", 3550}, {"ita", 3553}, {"hun", 3552},
    {"nld", 3556}, {"nor", 3557}, {"plk", 3558}, {"ptg", 3560}, {"ptb", 3559}, {"sve", 3563}, {"trk", 3564},
    {"csy", 3547}, {"rus", 3561}, {"jpn", 3554}, {"chs", 3545}, {"cht", 3546}, {"krn", 3555},
};
} // namespace

UlvoLangComboBox::UlvoLangComboBox(QWidget* parent, bool withDefault)
    : UlvoComboBox(parent), m_blWithDefault(withDefault)
{
    FillLanguages();
    setCurrentIndex(0);
}

void UlvoLangComboBox::FillLanguages()
{
    clear();
    // The default entry shifts the rows: "dan" is row 0 without it and row 1 with it.
    if (m_blWithDefault)
        AddItem(GetText(3689), QStringLiteral("def"));
    for (const LanguageEntry& entry : kLanguages)
        AddItem(GetText(entry.textId), QString::fromLatin1(entry.code));
}

QString UlvoLangComboBox::CurrentLanguage() const
{
    return currentIndex() < 0 ? QString() : itemData(currentIndex(), Qt::UserRole).toString();
}

int UlvoLangComboBox::SetCurrentLanguage(const QString& code, int fallback)
{
    return SetCurrentByStringData(code, fallback);
}

void UlvoLangComboBox::Retranslate()
{
    // Read before FillLanguages, because clear() there drops the current item.
    const QString code = CurrentLanguage();
    FillLanguages();
    // The fallback -1 is QComboBox's index for no current item.
    SetCurrentLanguage(code, -1);
}
