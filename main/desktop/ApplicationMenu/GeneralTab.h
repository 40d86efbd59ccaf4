#pragma once
#include <QWidget>

struct ClientSettings;
class QCheckBox;
class QLabel;
class UlvoComboBox;
class UlvoLangComboBox;

// The General page of the client settings: interface language and zoom (both asking to
// restart when they differ from what runs), and the login conveniences.
class GeneralTab : public QWidget
{
    Q_OBJECT
public:
    explicit GeneralTab(QWidget* dialog);

    void LoadSettings(const ClientSettings& settings);
    // Writes the page's values into the record. The language is written only when the
    // operator picked one: a stored code the list does not hold ("def", an unknown one)
    // shows the first item but is kept as stored.
    void StoreSettings(ClientSettings& settings) const;
    void Retranslate();

    UlvoLangComboBox* GetLanguageCombo() const { return m_pLanguage; }
    UlvoComboBox* GetZoomCombo() const { return m_pZoom; }
    QCheckBox* GetRememberPassword() const { return m_pRememberPassword; }
    QCheckBox* GetAutoLogin() const { return m_pAutoLogin; }
    QCheckBox* GetRunOnStartup() const { return m_pRunOnStartup; }

signals:
    void SigSettingsChanged();

public slots:
    void SlotConfirmLangRestart();
    void SlotConfirmZoomRestart();
    void SlotSetAutoLoginEnabled(bool blEnabled, bool blSaveSettings = true);

private:
    void ConfirmRestart(int textId);
    void FillZoomItems();

    QWidget* m_pDialog;
    QLabel* m_pLanguageLabel;
    UlvoLangComboBox* m_pLanguage;
    QLabel* m_pZoomLabel;
    UlvoComboBox* m_pZoom;
    QCheckBox* m_pRememberPassword;
    QCheckBox* m_pAutoLogin;
    QCheckBox* m_pRunOnStartup;
    // The combo shows its first item only because the stored code matched none.
    bool m_blLanguageFallback = false;
};
