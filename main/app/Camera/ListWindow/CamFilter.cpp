#include "main/app/Camera/ListWindow/CamFilter.h"
#include "lib/GlobalStore/CameraListMerge.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoMultiLayerComboBoxes.h"
#include "gui/ComboBox/SrcCombo/UlvoSrcComboBox.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/GlobalStore/RecServerSrc.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/PinnableWindow.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"

#include <QAbstractButton>
#include <QStandardItemModel>
#include <set>

namespace {
constexpr int kIdRole = Qt::UserRole + 1; // 257: the text the vendor order reads
constexpr int kRawVendorRole = 5483;

int TextId(const char* key)
{
    return GetTextIdByKey(QLatin1String(key));
}

// A choice whose text follows the language: the text id in the item, the value in the user role.
void AddChoice(UlvoComboBox* combo, const char* key, const QVariant& value)
{
    combo->AddItem(TranslateTextKey(key), value);
    combo->setItemData(combo->count() - 1, TextId(key), TextIdRole);
}

QStandardItem* DeviceChoice(const char* key, const QVariant& value)
{
    auto* item = new QStandardItem(TranslateTextKey(key));
    item->setData(TextId(key), TextIdRole);
    item->setData(TranslateTextKey(key), Qt::ToolTipRole);
    if (value.isValid())
        item->setData(value, Qt::UserRole);
    return item;
}

int ReadInt(const Json::Value& json, const char* key, int defaultValue)
{
    const Json::Value& value = json[key];
    return IntInRange(value, defaultValue);
}

bool ReadBool(const Json::Value& json, const char* key)
{
    const Json::Value& value = json[key];
    return value.isBool() && value.asBool();
}

} // namespace

VendorSortModel::VendorSortModel(QObject* parent, QAbstractItemModel* source, int sortRole)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(source);
    setSortRole(sortRole);
    sort(0, Qt::AscendingOrder);
}

bool VendorSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return VendorLessThan(left.data(sortRole()).toString(), right.data(sortRole()).toString());
}

QString JsonVendorStr::GetValue(const QString& vendor)
{
    if (vendor == QLatin1String("ONVIF"))
        return QStringLiteral("[ONVIF]");
    if (vendor == QLatin1String("User"))
        return QLatin1Char('[') + TranslateTextKey("camera_camera_model_u_define") + QLatin1Char(']');
    return vendor;
}

QVariant JsonVendorStr::Get(const Json::Value& value)
{
    const QVariant text = UlvoWebApiModel::JsonStrGetter().Get(value);
    return text.isValid() ? QVariant(GetValue(text.toString())) : text;
}

CamFilter::CamFilter(QWidget* parent, QAbstractButton* filterButton)
    : UlvoFilterWidget(parent, false), m_filterButton(filterButton)
{
    if (filterButton) {
        SetFilterButton(filterButton);
        // The panel's right edge lines up with the button's.
        SetPopupOffset(filterButton->width());
    }
    HideFilter();
    connect(this, &UlvoFilterWidget::SigFilterChanged, this, &CamFilter::SlotFilterChanged);

    m_source = new UlvoSrcComboBox(this, this, PW_CAMERA);
    m_source->AddSourceType(UlvoSrcComboBox::KindServers);
    m_source->AddSourceType(UlvoSrcComboBox::KindCameraGroups);
    m_source->SetShowAllServers(true);
    m_source->SetFixedWidth(220);
    m_source->SetMaxVisibleItems(10);
    m_source->setSizePolicy(QSizePolicy::Expanding, m_source->sizePolicy().verticalPolicy());
    AddFilterItem(0, TextId("tq_centralized_source"), m_source, false, 0);

    BuildModelField();
    AddFilterItem(0, TextId("camera_camera_attr_model_name"), m_model, true, 0);

    m_status = new UlvoComboBox(this);
    AddChoice(m_status, "camera_conn_status_normal", 1);
    AddChoice(m_status, "camera_conn_status_failed", 3);
    AddChoice(m_status, "camera_conn_status_disabled", 7);
    AddChoice(m_status, "camera_camera_deleted", 2);
    AddChoice(m_status, "camera_conn_status_others", 12);
    m_status->ResetToDefault();
    AddFilterItem(0, TextId("camera_conn_status"), m_status, true, 0);

    m_keyword = new UlvoLineEdit(this, 0, false);
    AddFilterItem(0, TextId("tq_common_keyword"), m_keyword, true, 0);

    m_analytics = new UlvoComboBox(this);
    AddChoice(m_analytics, "tq_common_common_none", 0);
    AddChoice(m_analytics, "smartsearch_search_type_motion", 1);
    AddChoice(m_analytics, "smartsearch_search_type_missing_object", 2);
    AddChoice(m_analytics, "smartsearch_search_type_foreign_object", 3);
    AddChoice(m_analytics, "smartsearch_search_type_occlusion", 4);
    AddChoice(m_analytics, "smartsearch_search_type_focus_lost", 5);
    AddChoice(m_analytics, "smartsearch_search_type_loitering_detection", 6);
    AddFilterItem(1, TextId("camera_analytics_type"), m_analytics, true, 0);

    BuildDeviceField();
    AddFilterItem(1, TextId("camera_device_type"), m_device, true, 0);

    BuildLayoutField();
    AddFilterItem(1, TextId("liveview_liveview_layout"), m_layout, true, 0);

    m_volume = new UlvoComboBox(this);
    AddChoice(m_volume, "tq_common_status_normal", 0);
    AddChoice(m_volume, "tq_common_status_abnormal", 1);
    AddFilterItem(1, TextId("camera_recording_volume"), m_volume, true, 0);

    TaskQueueMgr* queue = TaskQueueMgr::Instance();
    connect(queue, &TaskQueueMgr::SigUpdateHb, this, &CamFilter::SlotServerUpdated);
    connect(queue, &TaskQueueMgr::SigUpdateCamGrp, this, &CamFilter::SlotGroupUpdated);
    connect(queue, &TaskQueueMgr::SigLiveviewLayoutUpdated, this,
            [this](QString action, QString ids, int) { SlotLayoutUpdated(action, ids); });
    connect(queue, &TaskQueueMgr::SigUpdateCamera, this, &CamFilter::SlotCameraUpdated);

    UlvoFilterWidget::Commit();
    m_filterJson = MakeFilterJson();
    RetranslateFilter();
    hide();
}

void CamFilter::BuildModelField()
{
    m_cameraStore = QSharedPointer<UlvoWebApiStore>::create();
    m_cameraStore->SetApi(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("List"), 8);
    Json::Value params(Json::objectValue);
    params["start"] = 0;
    params["blFromCamList"] = true;
    params["blIncludeDeletedCam"] = true;
    params["privCamType"] = 3;
    params["basic"] = true;
    params["streamInfo"] = true;
    params["blPrivilege"] = false;
    params["camStm"] = 1;
    params["blSort"] = true;
    m_cameraStore->SetParams(params);
    m_cameraStore->SetKeys(QStringLiteral("cameras"), QString(), QStringLiteral("id"));
    m_cameraStore->SetTotalFromReply(false);
    m_cameraStore->SetOptionalFieldNames({"vendor", "model"});
    m_cameraStore->SetMaxRecords(kMaxSiteCameras);
    m_cameraStore->Init(m_cameraStore);

    m_vendorModel = new UlvoWebApiModel(this);
    m_vendorModel->SetMaxDepth(2);
    const auto vendorText = UlvoWebApiModel::GetterPtr(new JsonVendorStr);
    const auto raw = UlvoWebApiModel::GetterPtr(new UlvoWebApiModel::JsonStrGetter);
    m_vendorModel->AddGroupKey("vendor", raw);
    m_vendorModel->AddGroupKey("model", raw);
    for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), kIdRole})
        m_vendorModel->AddRole(0, "vendor", Json::Value(""), role, vendorText);
    for (int role : {int(Qt::UserRole), kRawVendorRole})
        m_vendorModel->AddRole(0, "vendor", Json::Value(""), role, raw);
    for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::UserRole), kIdRole})
        m_vendorModel->AddRole(1, "model", Json::Value(""), role, raw);
    auto select = QSharedPointer<QStandardItem>::create(TranslateTextKey("tq_common_common_select"));
    select->setData(TranslateTextKey("tq_common_common_select"), Qt::ToolTipRole);
    select->setData(QString(), kIdRole);
    select->setData(TextId("tq_common_common_select"), TextIdRole);
    m_vendorModel->SetRowPrototype(1, select);
    m_vendorModel->SetStore(m_cameraStore);
    connect(m_vendorModel, &UlvoWebApiModel::SigLoadDone, this, &CamFilter::SlotVendorLoaded);
    // A list refused for its length leaves the field without vendors: it says so, not "--".
    connect(m_cameraStore.data(), &UlvoWebApiStore::SigLoad, this, [this] {
        m_modelListRefused = m_cameraStore->IsLoadRefused();
        ShowListStates();
    });

    m_model = new UlvoMultiLayerComboBoxes(2, this);
    m_model->SetModel(new VendorSortModel(this, m_vendorModel, kIdRole));
    connect(m_model->ComboBoxAt(0), &QComboBox::currentTextChanged, this,
            [this] { m_model->ComboBoxAt(1)->setEnabled(m_model->ComboBoxAt(1)->count() > 1); });
    m_cameraStore->Load(Json::Value(Json::objectValue));
}

void CamFilter::SlotVendorLoaded()
{
    // User-defined cameras are filtered by vendor only.
    for (int row = 0; row < m_vendorModel->rowCount(); ++row) {
        QStandardItem* vendor = m_vendorModel->item(row);
        if (vendor && vendor->data(Qt::UserRole).toString() == QLatin1String("User") && vendor->rowCount() > 1)
            vendor->removeRows(1, vendor->rowCount() - 1);
    }
    m_model->ResetToDefault();
}

void CamFilter::ShowListStates()
{
    const auto placeholder = [](bool refused) {
        return refused ? TranslateTextKey("tq_common_common_list_too_long") : QStringLiteral("--");
    };
    m_model->ComboBoxAt(0)->SetPlaceholderText(placeholder(m_modelListRefused));
    if (m_layout)
        m_layout->SetPlaceholderText(placeholder(m_layoutListRefused));
}

void CamFilter::BuildDeviceField()
{
    m_deviceModel = new QStandardItemModel(this);
    QStandardItem* ipCamera = DeviceChoice("camera_ip_camera", 1);
    ipCamera->appendRow(DeviceChoice("tq_common_common_select", QVariant()));
    ipCamera->appendRow(DeviceChoice("camera_categ_fix_camera", 1));
    ipCamera->appendRow(DeviceChoice("camera_categ_ptz_camera", 4));
    ipCamera->appendRow(DeviceChoice("camera_categ_panoramic_camera", 8));
    ipCamera->appendRow(DeviceChoice("camera_categ_multi_lens_camera", 64));
    ipCamera->appendRow(DeviceChoice("camera_intercom_camera", 128));
    m_deviceModel->appendRow(ipCamera);
    m_deviceModel->appendRow(DeviceChoice("camera_video_server", 2));
    m_device = new UlvoMultiLayerComboBoxes(2, this);
    m_device->SetModel(m_deviceModel);
}

void CamFilter::BuildLayoutField()
{
    m_layoutStore = QSharedPointer<UlvoWebApiStore>::create();
    m_layoutStore->SetApi(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("EnumFilterData"), 8);
    m_layoutStore->SetKeys(QStringLiteral("layout"), QString(), QStringLiteral("id"));
    m_layoutStore->SetTotalFromReply(false);
    m_layoutStore->SetOptionalFieldNames({"name", "id"});
    m_layoutStore->SetMaxRecords(kMaxLayouts);
    m_layoutStore->Init(m_layoutStore);
    m_layoutModel = new UlvoWebApiModel(this);
    m_layoutModel->SetStore(m_layoutStore);
    m_layout = new UlvoComboBox(this);
    m_layout->setModel(new VendorSortModel(this, m_layoutModel, Qt::DisplayRole));
    connect(m_layoutModel, &UlvoWebApiModel::SigLoadDone, this, [this] { m_layout->ResetToDefault(); });
    // As the model field: a list refused for its length leaves no layout, and the field says why.
    connect(m_layoutStore.data(), &UlvoWebApiStore::SigLoad, this, [this] {
        m_layoutListRefused = m_layoutStore->IsLoadRefused();
        ShowListStates();
    });
    m_layoutStore->Load(Json::Value(Json::objectValue));
}

QStandardItemModel* CamFilter::GetVendorModel() const
{
    return m_vendorModel;
}

bool CamFilter::IsFieldOn(QWidget* field) const
{
    // A field counts only when its caption is ticked and it and its parents are enabled.
    const UlvoCheckBox* check = GetItemCheckBox(field);
    if (check && !check->isChecked())
        return false;
    return field->isEnabledTo(const_cast<CamFilter*>(this));
}

Json::Value CamFilter::MakeFilterJson() const
{
    Json::Value json(Json::objectValue);
    const RecServerSrc source = m_source->CurrentData().value<RecServerSrc>();
    if (source.type == 1 || source.type == 2) {
        json["blServerChecked"] = true;
        json["ownerHbId"] = source.type == 1 ? 0 : source.hbId;
    } else if (source.type == 4) {
        json["blGroupChecked"] = true;
        json["groupId"] = source.id < 0 ? 0 : source.id;
    }
    json["blKeywordChecked"] = IsFieldOn(m_keyword);
    json["keyword"] = m_keyword->text().toStdString();
    const auto layerOn = [this](UlvoMultiLayerComboBoxes* field, int layer) {
        UlvoComboBox* combo = field->ComboBoxAt(layer);
        return IsFieldOn(field) && combo->isEnabledTo(field) && combo->currentData(Qt::UserRole).isValid();
    };
    const auto comboOn = [this](UlvoComboBox* combo) {
        return IsFieldOn(combo) && combo->currentData(Qt::UserRole).isValid();
    };
    json["blVendorChecked"] = layerOn(m_model, 0);
    json["vendor"] = m_model->ComboBoxAt(0)->currentData(Qt::UserRole).toString().toStdString();
    json["blModelChecked"] = layerOn(m_model, 1);
    json["model"] = m_model->ComboBoxAt(1)->currentData(Qt::UserRole).toString().toStdString();
    json["blStatusChecked"] = comboOn(m_status);
    json["camStatus"] = m_status->currentData(Qt::UserRole).toInt();
    json["blAnalyticsTypeChecked"] = comboOn(m_analytics);
    json["analyticsType"] = m_analytics->currentData(Qt::UserRole).toInt();
    json["blDeviceTypeChecked"] = layerOn(m_device, 0);
    json["deviceType"] = m_device->ComboBoxAt(0)->currentData(Qt::UserRole).toInt();
    json["blCameraTypeChecked"] = layerOn(m_device, 1);
    json["cameraType"] = m_device->ComboBoxAt(1)->currentData(Qt::UserRole).toInt();
    json["blLayoutChecked"] = comboOn(m_layout);
    json["layout"] = m_layout->currentData(Qt::UserRole).toInt();
    json["blRecStorageStatusChecked"] = comboOn(m_volume);
    json["rec_storage_status"] = m_volume->currentData(Qt::UserRole).toInt();
    return json;
}

void CamFilter::Commit()
{
    UlvoFilterWidget::Commit();
    m_filterJson = MakeFilterJson();
}

void CamFilter::ResetToDefault()
{
    UlvoFilterWidget::ResetToDefault();
    Commit();
}

void CamFilter::SlotFilterChanged()
{
    Commit();
    if (IsFilterSet())
        emit SigConditionChange();
    else
        emit SigClearCondition();
}

void CamFilter::SetRecStorageStatusFilter(int status)
{
    if (UlvoCheckBox* check = GetItemCheckBox(m_volume)) {
        check->setChecked(true);
        const int index = m_volume->findData(status, Qt::UserRole);
        if (index >= 0)
            m_volume->setCurrentIndex(index);
    }
    SlotApply();
}

void CamFilter::RefreshConditionBar(UlvoConditionBar* bar)
{
    if (bar)
        UpdateConditionBar(bar);
}

void CamFilter::SlotShowHide()
{
    if (m_filterButton)
        SetPopupOffset(m_filterButton->width());
    UlvoFilterWidget::SlotShowHide();
}

void CamFilter::OnEvent(QObject* pTarget, QEvent* pEvent)
{
    if (m_source)
        m_source->OnQEvent(pTarget, pEvent);
}

void CamFilter::AdjustConditionText(const QString& name, QString& value)
{
    if (name == TranslateTextKey("camera_camera_attr_model_name") && value == QLatin1String("User"))
        value = QStringLiteral("User Define");
}

void CamFilter::RetranslateFilter()
{
    UlvoFilterWidget::RetranslateFilter();
    if (!m_volume)
        return; // the base retranslates while it is built, before the fields exist
    m_source->SlotUpdateSourceList();
    m_status->RetranslateItems();
    m_analytics->RetranslateItems();
    m_volume->RetranslateItems();
    m_layout->RetranslateItems();
    m_model->RetranslateItems();
    ShowListStates();
    m_device->RetranslateItems();
}

bool ServerUpdateConcernsFilter(const Json::Value& filter, int hbId)
{
    return ReadBool(filter, "blServerChecked") && ReadInt(filter, "ownerHbId", -1) == hbId;
}

namespace {
bool ListNames(const QString& ids, int wanted)
{
    for (const QString& piece : ids.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = piece.trimmed().toInt(&ok);
        if (ok && id == wanted)
            return true;
    }
    return false;
}
} // namespace

bool GroupUpdateConcernsFilter(const Json::Value& filter, const QString& groupIds)
{
    // Each changed group counts, so a list of several still reaches the filtered one.
    return ReadBool(filter, "blGroupChecked") &&
           (groupIds.isEmpty() || ListNames(groupIds, ReadInt(filter, "groupId", -1)));
}

bool LayoutUpdateConcernsFilter(const Json::Value& filter, const QString& layoutIds)
{
    // A piece that is no number names no layout.
    return ReadBool(filter, "blLayoutChecked") && ListNames(layoutIds, ReadInt(filter, "layout", -1));
}

void CamFilter::SlotServerUpdated(int HbId)
{
    if (ServerUpdateConcernsFilter(m_filterJson, HbId))
        emit SigClearCondition();
}

void CamFilter::SlotGroupUpdated(QString strCamGrpIdList)
{
    if (GroupUpdateConcernsFilter(m_filterJson, strCamGrpIdList))
        emit SigClearCondition();
}

void CamFilter::SlotLayoutUpdated(QString, QString strLayoutIdList)
{
    if (LayoutUpdateConcernsFilter(m_filterJson, strLayoutIdList))
        emit SigClearCondition();
}

void CamFilter::SlotCameraUpdated()
{
    m_cameraStore->Load(Json::Value(Json::objectValue));
}
