#pragma once
#include "lib/Utils/ClientSettings.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QRadioButton;
class UlvoComboBox;
class UlvoElideLabel;
class UlvoFileButton;
class UlvoLineEdit;
class UlvoRadioButtonGroup;

// The Download page: where downloads go and what happens to the list.
class DownloadTab : public QWidget
{
    Q_OBJECT
public:
    explicit DownloadTab(QWidget* parent);
    void LoadSettings(const ClientSettings& settings);
    void StoreSettings(ClientSettings& settings) const;
    void Retranslate();

    UlvoLineEdit* GetPathField() const { return m_pPath; }
    UlvoFileButton* GetChangeButton() const { return m_pChange; }
    QCheckBox* GetAskLocation() const { return m_pAskLocation; }
    QCheckBox* GetClearDownload() const { return m_pClearDownload; }

signals:
    void SigSettingsChanged();

public slots:
    void SlotUpdateLocatText(QString strPath);

private:
    QLabel* m_pLabel;
    UlvoLineEdit* m_pPath;
    UlvoFileButton* m_pChange;
    QCheckBox* m_pAskLocation;
    QCheckBox* m_pClearDownload;
};

// The Proxy page: none, the system's, or a manual server with optional authentication.
class ProxyTab : public QWidget
{
    Q_OBJECT
public:
    explicit ProxyTab(QWidget* parent);
    void LoadSettings(const ClientSettings& settings);
    // The fields as typed, also when their own check marks them illegal.
    void StoreSettings(ClientSettings& settings) const;
    void Retranslate();

    QRadioButton* GetNoProxy() const { return m_pNoProxy; }
    QRadioButton* GetAutoDetect() const { return m_pAutoDetect; }
    QRadioButton* GetManual() const { return m_pManual; }
    UlvoLineEdit* GetAddress() const { return m_pAddress; }
    UlvoLineEdit* GetPort() const { return m_pPort; }
    QCheckBox* GetAuthEnabled() const { return m_pAuth; }
    UlvoLineEdit* GetUserName() const { return m_pUserName; }
    UlvoLineEdit* GetPassword() const { return m_pPassword; }
    // True while the stored password waits for the keyring's answer to be shown.
    bool IsPasswordPending() const { return m_blPasswordPending; }

signals:
    void SigSettingsChanged();

public slots:
    void SlotUpdateStatus();

private:
    void ShowPassword();

    QRadioButton* m_pNoProxy;
    QRadioButton* m_pAutoDetect;
    QRadioButton* m_pManual;
    UlvoRadioButtonGroup* m_pGroup;
    QLabel* m_pAddressLabel;
    UlvoLineEdit* m_pAddress;
    QLabel* m_pPortLabel;
    UlvoLineEdit* m_pPort;
    QCheckBox* m_pAuth;
    QLabel* m_pUserNameLabel;
    UlvoLineEdit* m_pUserName;
    QLabel* m_pPasswordLabel;
    UlvoLineEdit* m_pPassword;
    // The password as loaded, kept while it is not shown yet.
    ProtectedSetting m_loadedPassword;
    bool m_blPasswordPending = false;
};

// The GPU page. Hardware decoding is offered only where the hardware video device
// reports it available; otherwise the page is disabled and its hint says why, in red.
class HwAccTab : public QWidget
{
    Q_OBJECT
public:
    explicit HwAccTab(QWidget* parent);
    void LoadSettings(const ClientSettings& settings);
    // The channel count only when the field holds a legal one.
    void StoreSettings(ClientSettings& settings) const;
    void Retranslate();

    QCheckBox* GetEnable() const { return m_pEnable; }
    QRadioButton* GetIntelligent() const { return m_pIntelligent; }
    QRadioButton* GetManual() const { return m_pManual; }
    UlvoLineEdit* GetCount() const { return m_pCount; }
    UlvoComboBox* GetResolution() const { return m_pResolution; }
    QCheckBox* GetShowLabel() const { return m_pShowLabel; }
    QLabel* GetHint() const { return m_pHint; }
    QLabel* GetDescription() const { return m_pDescription; }

signals:
    void SigSettingsChanged();

public slots:
    void SlotEnable();

private:
    QLabel* m_pDescription;
    QCheckBox* m_pEnable;
    QRadioButton* m_pIntelligent;
    QRadioButton* m_pManual;
    UlvoElideLabel* m_pCountCaption;
    UlvoLineEdit* m_pCount;
    UlvoElideLabel* m_pResolutionCaption;
    UlvoComboBox* m_pResolution;
    QCheckBox* m_pShowLabel;
    QLabel* m_pHint;
};
