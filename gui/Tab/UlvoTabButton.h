#pragma once
#include <QRadioButton>

// A tab button of the left tab column. Its text is fitted into the column (see
// UlvoLeftTabWidget); its look comes from the style sheet through the properties
// "UlvoTabButtonIndicatorProperty", "SmallerFontUlvoTabButton" and "UlvoLeftTabSelected".
class UlvoTabButton : public QRadioButton
{
    Q_OBJECT
public:
    UlvoTabButton(const QString& name, int textId);

    // 0 no icon, 2 right icon (an update is available), anything else the left icon.
    void SetIndicator(int mode);
    void SetSmallerFont(bool blSmaller);
    void SetUpdateAvailable(bool blAvailable);
    int GetTextId() const { return m_nTextId; }

public slots:
    void SlotUpdateFont(bool blChecked);

private:
    int m_nTextId;
    int m_nDefaultIndicator;
};
