#pragma once
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "lib/Json/JsonValue.h"

#include <QModelIndex>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

class IOModuleGlobalInfo;
class IOModuleNameValidator;
class QAbstractButton;
class UlvoEditableComboBox;
class UlvoLineEdit;
class UlvoTestConnWidget;

// A module's connection data (name, address, port, brand, model, account) with the network
// search and the connection test: the "Information" tab of the module editor and the device
// page of the add wizard. The port and, for a new module, the account follow the capability
// record of the chosen brand and model. GUI thread only.
class IOModuleDeviceInfo : public QWidget, public UlvoRevertableGroup
{
    Q_OBJECT
public:
    IOModuleDeviceInfo(IOModuleGlobalInfo* capSource, int moduleId, QWidget* parent = nullptr);

    int GetModuleId() const { return m_nModuleId; }
    QString GetName() const;
    QString GetIp() const;
    int GetPort() const;
    QString GetVendor() const;
    QString GetModel() const;
    QString GetUserName() const;
    QString GetPassword() const;

    bool HasInvalidField();
    bool IsTestInputValid();
    bool IsVendorOrModelChanged();
    void LoadFromListRow(const QModelIndex& item);
    // The server the module is added to, for the name check of a new module.
    void SetOwnerServerId(int hbId);
    void StartTestConn();
    Json::Value GetTestConnParams() const;
    Json::Value GetPairParams() const;
    Json::Value BuildTestConnParams() const;
    QString GetDefaultPort(const QString& vendor) const;

    UlvoLineEdit* GetNameEdit() const { return m_pName; }
    UlvoLineEdit* GetIpEdit() const { return m_pIp; }
    UlvoLineEdit* GetPortEdit() const { return m_pPort; }
    UlvoEditableComboBox* GetVendorCombo() const { return m_pVendor; }
    UlvoEditableComboBox* GetModelCombo() const { return m_pModel; }
    UlvoLineEdit* GetUserEdit() const { return m_pUser; }
    UlvoLineEdit* GetPasswordEdit() const { return m_pPassword; }
    UlvoTestConnWidget* GetTestWidget() const { return m_pTest; }
    QAbstractButton* GetSearchButton() const { return m_pSearch; }

    void TestConnCallback(bool ok, const Json::Value& data);

signals:
    void SigDeviceInfoReady();
    void SigVendorOrModelChanged();
    void SigTestConnFinished(bool ok);

public slots:
    void SlotUpdateAccPassUi();
    void SlotHandleCapQueryDone();
    void SlotShowSearchDlg();
    void SlotTestConnByBtn();
    void SlotFillSearchResult(const QVariantMap& InfoMap);
    void SlotVendorChanged(const QString& strVendor);
    void SlotModelChanged(const QString& strModel);
    void SlotVendorModelsReady();

private:
    void InitNewModule();
    void FillVendors();
    // Picks the list row's brand and model, without the change signals of a user's choice.
    void SelectRowBrand();
    void RefillModels(const QString& vendor);
    void QueryCurrentCap();
    // The capability record describes this form's brand and model (other windows of the
    // list share the source and may have asked for another).
    bool IsOwnCap(const Json::Value& cap) const;

    QPointer<IOModuleGlobalInfo> m_capSource;
    int m_nModuleId;
    // The list row's brand and model, kept for when the supported list comes after the form.
    QString m_rowVendor;
    QString m_rowModel;
    bool m_blInitializing = false;
    bool m_blVendorOrModelChanged = false;
    bool m_blTestByButton = false;
    bool m_blPreservePort = false;
    UlvoLineEdit* m_pName = nullptr;
    UlvoLineEdit* m_pIp = nullptr;
    QAbstractButton* m_pSearch = nullptr;
    UlvoLineEdit* m_pPort = nullptr;
    UlvoEditableComboBox* m_pVendor = nullptr;
    UlvoEditableComboBox* m_pModel = nullptr;
    UlvoLineEdit* m_pUser = nullptr;
    UlvoLineEdit* m_pPassword = nullptr;
    UlvoTestConnWidget* m_pTest = nullptr;
    IOModuleNameValidator* m_pNameValidator = nullptr;
};
