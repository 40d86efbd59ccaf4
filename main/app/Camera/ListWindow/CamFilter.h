#pragma once
#include "gui/Field/UlvoFilterWidget.h"
#include "lib/Json/JsonValue.h"
#include "lib/WebApiStore/UlvoWebApiModel.h"

#include <QSharedPointer>
#include <QSortFilterProxyModel>

class QAbstractButton;
class QStandardItemModel;
class UlvoComboBox;
class UlvoConditionBar;
class UlvoLineEdit;
class UlvoMultiLayerComboBoxes;
class UlvoSrcComboBox;
class UlvoWebApiStore;

// Sorts server-filled choices in vendor order ("ONVIF", "User", "PSIA", then the others
// without regard to letter case) by the text of its sort role.
class VendorSortModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    VendorSortModel(QObject* parent, QAbstractItemModel* source, int sortRole);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// A vendor as the filter shows it: "[ONVIF]", "[User Define]" for "User", else the name.
class JsonVendorStr : public UlvoWebApiModel::JsonValueGetter
{
public:
    QVariant Get(const Json::Value& value) override;
    static QString GetValue(const QString& vendor);
};

// Whether a pushed change concerns a committed filter: its server, one of the changed
// groups (an empty list names every group), one of the changed layouts.
bool ServerUpdateConcernsFilter(const Json::Value& filter, int hbId);
bool GroupUpdateConcernsFilter(const Json::Value& filter, const QString& groupIds);
bool LayoutUpdateConcernsFilter(const Json::Value& filter, const QString& layoutIds);

// The camera window's filter pop-up: source, vendor and model, status, keyword, live-view
// analytics, device and camera type, layout and recording-storage state. OK turns the
// fields into one JSON object of flags and values (the committed filter) and tells the
// window whether any condition is set; server, group and layout changes that concern the
// committed filter clear it. Widget owned by its Qt parent; GUI thread.
class CamFilter : public UlvoFilterWidget
{
    Q_OBJECT
public:
    // The layouts a site keeps, with room to spare: the filter lists each of them.
    static constexpr int kMaxLayouts = 10000;

    CamFilter(QWidget* parent, QAbstractButton* filterButton);

    Json::Value GetFilterJson() const { return m_filterJson; }
    Json::Value MakeFilterJson() const;
    void SetRecStorageStatusFilter(int status);
    void RefreshConditionBar(UlvoConditionBar* bar);

    void RetranslateFilter() override;
    void AdjustConditionText(const QString& name, QString& value) override;
    void ResetToDefault() override;
    void Commit() override;

    UlvoSrcComboBox* GetSourceField() const { return m_source; }
    UlvoMultiLayerComboBoxes* GetModelField() const { return m_model; }
    UlvoComboBox* GetStatusField() const { return m_status; }
    UlvoLineEdit* GetKeywordField() const { return m_keyword; }
    UlvoComboBox* GetAnalyticsField() const { return m_analytics; }
    UlvoMultiLayerComboBoxes* GetDeviceField() const { return m_device; }
    UlvoComboBox* GetLayoutField() const { return m_layout; }
    UlvoComboBox* GetVolumeField() const { return m_volume; }
    QStandardItemModel* GetVendorModel() const;
    QSharedPointer<UlvoWebApiStore> GetCameraStore() const { return m_cameraStore; }
    QSharedPointer<UlvoWebApiStore> GetLayoutStore() const { return m_layoutStore; }

signals:
    void SigConditionChange();
    void SigClearCondition();

public slots:
    void OnEvent(QObject* pTarget, QEvent* pEvent);
    void SlotShowHide();
    void SlotFilterChanged();
    void SlotServerUpdated(int HbId);
    void SlotGroupUpdated(QString strCamGrpIdList);
    void SlotLayoutUpdated(QString strUpdateAction, QString strLayoutIdList);
    void SlotCameraUpdated();

private:
    void BuildModelField();
    void BuildDeviceField();
    void BuildLayoutField();
    void SlotVendorLoaded();
    // The model and layout fields' texts while they have nothing to offer: why, when their
    // list was refused.
    void ShowListStates();
    bool IsFieldOn(QWidget* field) const;

    Json::Value m_filterJson;
    QAbstractButton* m_filterButton;
    UlvoSrcComboBox* m_source = nullptr;
    UlvoMultiLayerComboBoxes* m_model = nullptr;
    UlvoComboBox* m_status = nullptr;
    UlvoLineEdit* m_keyword = nullptr;
    UlvoComboBox* m_analytics = nullptr;
    UlvoMultiLayerComboBoxes* m_device = nullptr;
    UlvoComboBox* m_layout = nullptr;
    UlvoComboBox* m_volume = nullptr;
    QSharedPointer<UlvoWebApiStore> m_cameraStore;
    QSharedPointer<UlvoWebApiStore> m_layoutStore;
    UlvoWebApiModel* m_vendorModel = nullptr;
    UlvoWebApiModel* m_layoutModel = nullptr;
    QStandardItemModel* m_deviceModel = nullptr;
    bool m_modelListRefused = false;
    bool m_layoutListRefused = false;
};
