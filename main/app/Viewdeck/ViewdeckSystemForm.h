#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"

#include <QModelIndex>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

class QAbstractButton;
class QLabel;
class UlvoComboBox;
class UlvoLangComboBox;
class UlvoLineEdit;
class UlvoRadioButton;
class UlvoRadioButtonGroup;
class ViewdeckController;

// A decoder's network settings (DHCP or a manual address, mask, gateway and DNS server),
// its time zone and its display language, in three collapsible panels.
class ViewdeckSystemForm : public QWidget, public UlvoRevertable, public UlvoLockable
{
    Q_OBJECT
public:
    ViewdeckSystemForm(QWidget* parent, ViewdeckController* controller);

    void FillParams(Json::Value& request);
    void LoadFromInfo(const QVariantMap& info);
    void LoadFromIndex(const QModelIndex& row);
    void EnableNetworkFields(bool enabled);
    // Shows the DNS row for an unknown firmware, else only for server builds above 4083
    // together with firmware builds above 2056.
    void UpdateDnsVisibility(const QString& version);

    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDefault() override { return false; }
    bool IsDirty() override;
    void Commit() override;
    bool IsLocked() override;

    UlvoRadioButton* GetDhcpButton() const { return m_pDhcp; }
    UlvoRadioButton* GetManualButton() const { return m_pManual; }
    UlvoLineEdit* GetIpEdit() const { return m_pIpEdit; }
    UlvoLineEdit* GetMaskEdit() const { return m_pMaskEdit; }
    UlvoLineEdit* GetGatewayEdit() const { return m_pGatewayEdit; }
    UlvoLineEdit* GetDnsEdit() const { return m_pDnsEdit; }
    bool IsDnsRowShown() const;
    UlvoComboBox* GetTimezoneBox() const { return m_pTimezoneBox; }
    UlvoLangComboBox* GetLanguageBox() const { return m_pLanguageBox; }

public slots:
    void SlotUpdateNetworkRdoGrp(QAbstractButton* pBtn, bool blChecked);

private:
    QWidget* CreateFieldSetPanel(QWidget* parent, const char* titleKey, QWidget* content);
    QList<UlvoLineEdit*> AddressFields() const;

    QPointer<ViewdeckController> m_pController;
    UlvoRadioButton* m_pDhcp = nullptr;
    UlvoRadioButton* m_pManual = nullptr;
    UlvoRadioButtonGroup* m_pModeGroup = nullptr;
    UlvoLineEdit* m_pIpEdit = nullptr;
    UlvoLineEdit* m_pMaskEdit = nullptr;
    UlvoLineEdit* m_pGatewayEdit = nullptr;
    UlvoLineEdit* m_pDnsEdit = nullptr;
    QLabel* m_pDnsLabel = nullptr;
    QWidget* m_pNetworkContent = nullptr;
    UlvoComboBox* m_pTimezoneBox = nullptr;
    // The zone of the decoder the form was loaded from.
    QString m_strLoadedTimezone;
    UlvoLangComboBox* m_pLanguageBox = nullptr;
    // The language of that decoder.
    QString m_strLoadedLanguage;
};
