#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/Viewdeck/Data/VdSearchRules.h"

#include <QModelIndex>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

class QLabel;
class UlvoComboBox;
class UlvoLineEdit;
class UlvoShadowButton;
class UlvoTestConnWidget;
class VdIpValidator;
class VdNameValidator;
class ViewdeckController;

// A decoder's name, IP address and model, with the LAN search and a connection test
// through the server. It keeps the information map (the decoder's known details), which
// the add wizard hands to its later pages. In the settings editor only the name changes.
class ViewdeckInfoForm : public QWidget, public UlvoRevertableGroup, public UlvoLockable
{
    Q_OBJECT
public:
    ViewdeckInfoForm(QWidget* parent, ViewdeckController* controller);
    ~ViewdeckInfoForm() override;

    // The map after "ip" and "platform" were taken from the fields.
    QVariantMap& GetInfoMap();
    void FillParams(Json::Value& request);
    void LoadFromIndex(const QModelIndex& row);
    QString GetName() const;
    bool IsLocked() override;
    bool IsDefault() override { return true; }
    void Commit() override;

    void TestConnectDone(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);

    UlvoLineEdit* GetNameEdit() const { return m_pNameEdit; }
    UlvoLineEdit* GetIpEdit() const { return m_pIpEdit; }
    UlvoComboBox* GetModelBox() const { return m_pModelBox; }
    UlvoShadowButton* GetSearchButton() const { return m_pSearchButton; }
    UlvoTestConnWidget* GetTestConn() const { return m_pTestConn; }
    VdNameValidator* GetNameValidator() const { return m_pNameValidator; }
    VdIpValidator* GetIpValidator() const { return m_pIpValidator; }
    int GetPendingTestId() const { return m_nTestReqId; }

public slots:
    void SlotFillVdInfo(const VD_INFO& InfoVd);
    void SlotVdSearch();
    void SlotTestConnect();

private:
    int ServerId() const;
    QString ModelText() const;

    QPointer<ViewdeckController> m_pController;
    QVariantMap m_info;
    int m_nTestReqId = 0;
    QLabel* m_pIpLabel = nullptr;
    UlvoLineEdit* m_pNameEdit = nullptr;
    UlvoLineEdit* m_pIpEdit = nullptr;
    UlvoShadowButton* m_pSearchButton = nullptr;
    UlvoComboBox* m_pModelBox = nullptr;
    UlvoTestConnWidget* m_pTestConn = nullptr;
    VdNameValidator* m_pNameValidator = nullptr;
    VdIpValidator* m_pIpValidator = nullptr;
};
