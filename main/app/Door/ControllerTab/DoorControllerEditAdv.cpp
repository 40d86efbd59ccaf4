#include "main/app/Door/ControllerTab/DoorControllerEditAdv.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/DoorRecords.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/Wizard/UlvoWizard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const char* const kDefaultPinLength = "4";

QGridLayout* MakeGrid(QWidget* content)
{
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setVerticalSpacing(4);
    grid->setColumnMinimumWidth(0, 245);
    grid->setColumnMinimumWidth(1, 280);
    grid->setColumnStretch(2, 1);
    return grid;
}

UlvoLineEdit* MakeNumberField(QWidget* parent, int maxLength, int min, int max)
{
    auto* field = new UlvoLineEdit(parent, 7, false, maxLength, true);
    field->SetRange(min, max, false);
    return field;
}

int ToInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

QString DurationLabel(int nameTextId)
{
    return QStringLiteral("%2 (%1):").arg(GetText(3450)).arg(GetText(nameTextId));
}
} // namespace

// ---- PinLengthEdit ----

PinLengthEdit::PinLengthEdit(QWidget* parent) : QWidget(parent)
{
    m_pMin = MakeNumberField(this, 2, 4, 32);
    m_pMax = MakeNumberField(this, 2, 4, 32);
    m_pMin->setText(QLatin1String(kDefaultPinLength));
    m_pMax->setText(QLatin1String(kDefaultPinLength));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_pMin, 1);
    layout->addWidget(new UlvoElideLabel(QStringLiteral("~"), this), 1);
    layout->addWidget(m_pMax, 1);
    AddRevertable(m_pMin);
    AddRevertable(m_pMax);
    Commit();
}

void PinLengthEdit::LoadIdPoint(const QVariantMap& idPoint)
{
    m_idPoint = idPoint;
    const QString minText = QString::number(idPoint.value(QStringLiteral("min_pin_length")).toInt());
    const QString maxText = QString::number(idPoint.value(QStringLiteral("max_pin_length")).toInt());
    if (!isEnabled()) {
        // Already off: the loaded lengths go aside at once, as turning the range off does.
        m_strKeptMin = minText;
        m_strKeptMax = maxText;
    } else {
        m_pMin->setText(minText);
        m_pMax->setText(maxText);
    }
    SetRangeEnabled(idPoint.value(QStringLiteral("enable_pin_range")).toBool());
    Commit();
}

void PinLengthEdit::SetRangeEnabled(bool enable)
{
    if (isEnabled() == enable)
        return;
    setEnabled(enable);
    if (enable) {
        m_pMin->setText(m_strKeptMin);
        m_pMax->setText(m_strKeptMax);
        return;
    }
    m_strKeptMin = m_pMin->text();
    m_strKeptMax = m_pMax->text();
    m_pMin->setText(QLatin1String(kDefaultPinLength));
    m_pMax->setText(QLatin1String(kDefaultPinLength));
}

Json::Value PinLengthEdit::ToJson() const
{
    // An unused range saves the lengths it was loaded with, not the "4"s it shows.
    const bool enabled = isEnabled();
    const int a = ToInt(enabled ? m_pMin->text() : m_strKeptMin);
    const int b = ToInt(enabled ? m_pMax->text() : m_strKeptMax);
    const QVariantMap& point = m_idPoint;
    Json::Value json(Json::objectValue);
    for (const char* key : {"id", "ctrler_id", "door_id", "direction"})
        json[key] = point.value(QLatin1String(key)).toInt();
    json["door_token"] = point.value(QStringLiteral("door_token")).toString().toStdString();
    json["type"] = point.value(QStringLiteral("type")).toInt();
    json["enable_pin_range"] = enabled;
    json["min_pin_length"] = std::min(a, b);
    json["max_pin_length"] = std::max(a, b);
    return json;
}

bool PinLengthEdit::Validate()
{
    const bool minLegal = m_pMin->Validate() == LINE_EDIT_OK;
    const bool maxLegal = m_pMax->Validate() == LINE_EDIT_OK;
    return minLegal && maxLegal;
}

// ---- AdvDoorSettingFieldSet ----

AdvDoorSettingFieldSet::AdvDoorSettingFieldSet(QWidget* parent) : UlvoFieldSet(parent)
{
    auto* content = new QWidget(GetContentArea());
    auto* grid = MakeGrid(content);
    m_pAccess = MakeNumberField(content, 5, 1, 65535);
    m_pLongAccess = MakeNumberField(content, 5, 1, 65535);
    m_pEntryBox = new UlvoCheckBox(GetText(343) + QStringLiteral(":"), content);
    m_pExitBox = new UlvoCheckBox(GetText(439) + QStringLiteral(":"), content);
    m_pEntryRange = new PinLengthEdit(content);
    m_pExitRange = new PinLengthEdit(content);
    const QString tip = QStringLiteral("<a>%1</a>").arg(GetText(500));
    m_pEntryIcon = new UlvoInfoIcon(content);
    m_pEntryIcon->setToolTip(tip);
    m_pExitIcon = new UlvoInfoIcon(content);
    m_pExitIcon->setToolTip(tip);
    auto* accessLabel = new UlvoElideLabel(DurationLabel(329), content);
    accessLabel->setWordWrap(true);
    auto* longLabel = new UlvoElideLabel(DurationLabel(474), content);
    longLabel->setWordWrap(true);
    grid->addWidget(accessLabel, 0, 0);
    grid->addWidget(m_pAccess, 0, 1);
    grid->addWidget(longLabel, 1, 0);
    grid->addWidget(m_pLongAccess, 1, 1, Qt::AlignTop);
    grid->addWidget(m_pEntryBox, 2, 0);
    grid->addWidget(m_pEntryRange, 2, 1, Qt::AlignTop);
    grid->addWidget(m_pEntryIcon, 2, 2, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(m_pExitBox, 3, 0);
    grid->addWidget(m_pExitRange, 3, 1, Qt::AlignTop);
    grid->addWidget(m_pExitIcon, 3, 2, Qt::AlignLeft | Qt::AlignTop);
    SetContentWidget(content);
    SetCollapsed(false);

    for (UlvoRevertable* member : std::initializer_list<UlvoRevertable*>{m_pAccess, m_pLongAccess, m_pEntryBox,
                                                                         m_pExitBox, m_pEntryRange, m_pExitRange})
        AddRevertable(member);
    connect(m_pEntryBox, &QAbstractButton::toggled, m_pEntryRange, &PinLengthEdit::SetRangeEnabled);
    connect(m_pExitBox, &QAbstractButton::toggled, m_pExitRange, &PinLengthEdit::SetRangeEnabled);
    connect(m_pEntryBox, &QAbstractButton::toggled, this, &AdvDoorSettingFieldSet::SigPinLengthChkClicked);
    connect(m_pExitBox, &QAbstractButton::toggled, this, &AdvDoorSettingFieldSet::SigPinLengthChkClicked);
}

bool AdvDoorSettingFieldSet::FindIdPoint(const QString& doorToken, int direction, int type,
                                         const QVariantList& idPoints, QVariantMap* found)
{
    for (const QVariant& value : idPoints) {
        const QVariantMap point = value.toMap();
        if (point.value(QStringLiteral("door_token")).toString() == doorToken &&
            point.value(QStringLiteral("direction")).toInt() == direction &&
            point.value(QStringLiteral("type")).toInt() == type) {
            if (found)
                *found = point;
            return true;
        }
    }
    return false;
}

void AdvDoorSettingFieldSet::LoadSide(const QString& token, int direction, const QVariantList& idPoints)
{
    UlvoCheckBox* box = direction == 0 ? m_pEntryBox : m_pExitBox;
    PinLengthEdit* range = direction == 0 ? m_pEntryRange : m_pExitRange;
    UlvoInfoIcon* icon = direction == 0 ? m_pEntryIcon : m_pExitIcon;
    QVariantMap point;
    if (!FindIdPoint(token, direction, 0, idPoints, &point)) {
        box->hide();
        range->hide();
        icon->hide();
        return;
    }
    const QSignalBlocker blocker(box);
    range->LoadIdPoint(point);
    box->setChecked(range->isEnabled());
}

void AdvDoorSettingFieldSet::LoadDoor(int index, const QVariantMap& door, const QVariantList& idPoints)
{
    SetTitle(GetText(418).replace(QLatin1String("{0}"), QString::number(index + 1)));
    const QString token = door.value(QStringLiteral("token")).toString();
    LoadSide(token, 0, idPoints);
    LoadSide(token, 1, idPoints);
    m_pAccess->setText(QString::number(door.value(QStringLiteral("access_time")).toInt()));
    m_pLongAccess->setText(QString::number(door.value(QStringLiteral("long_access_time")).toInt()));
}

Json::Value AdvDoorSettingFieldSet::GetIdPointsJson() const
{
    Json::Value points(Json::arrayValue);
    for (PinLengthEdit* range : {m_pEntryRange, m_pExitRange})
        if (!range->isHidden())
            points.append(range->ToJson());
    return points;
}

bool AdvDoorSettingFieldSet::Validate()
{
    const bool access = m_pAccess->Validate() == LINE_EDIT_OK;
    const bool longAccess = m_pLongAccess->Validate() == LINE_EDIT_OK;
    const bool entry = m_pEntryRange->Validate();
    const bool exit = m_pExitRange->Validate();
    return access && longAccess && entry && exit;
}

// ---- DoorControllerEditAdv ----

QStringList DoorControllerEditAdv::NtpHosts()
{
    return {QStringLiteral("pool.ntp.org"), QStringLiteral("time.nist.gov")};
}

DoorControllerEditAdv::DoorControllerEditAdv(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pScroll = new UlvoScrollArea(this, true);
    m_pScroll->setWidgetResizable(true);
    m_pColumn = new QWidget(m_pScroll);
    m_pColumnLayout = new QVBoxLayout(m_pColumn);
    m_pColumnLayout->setContentsMargins(0, 0, 0, 0);
    m_pColumnLayout->setSpacing(0);
    m_pColumnLayout->addStretch(1);
    m_pScroll->setWidget(m_pColumn);
    m_pHint = new UlvoWordWrapLabel(GetText(499), this);
    layout->addWidget(m_pScroll, 1);
    layout->addWidget(m_pHint, 0);

    auto* timeSet = new UlvoFieldSet(m_pColumn);
    auto* content = new QWidget(timeSet->GetContentArea());
    auto* grid = MakeGrid(content);
    m_pTimeServer = new UlvoComboBox(content);
    m_pTimeServer->setFixedWidth(280);
    m_pTimeZone = new UlvoComboBox(content);
    m_pTimeZone->setFixedWidth(280);
    m_pTimeServer->AddItem(GetText(1219), QStringLiteral("Tarnwatch"));
    for (const QString& host : NtpHosts())
        m_pTimeServer->AddItem(host, host);
    m_pTimeServer->AddItem(GetText(3394), QStringLiteral("disable"));
    m_pTimeServer->setCurrentIndex(0);
    grid->addWidget(new UlvoLabel(GetText(3602) + QStringLiteral(":"), content), 0, 0);
    grid->addWidget(m_pTimeServer, 0, 1);
    grid->addWidget(new UlvoLabel(GetText(3698) + QStringLiteral(":"), content), 1, 0);
    grid->addWidget(m_pTimeZone, 1, 1);
    timeSet->SetContentWidget(content);
    timeSet->SetTitle(GetText(3696));
    timeSet->SetAnimated(false);
    timeSet->SetCollapsed(false);
    timeSet->SetAnimated(true);
    m_pColumnLayout->insertWidget(m_pColumnLayout->count() - 1, timeSet);
    m_pHint->hide();
    UpdateRevertables();
    // A new panel starts unchanged, also when the zone list never comes.
    Commit();
    // Sent from the event loop rather than from here: by then the owner has put the panel in
    // its window, so the zones come from the controller's own recording server.
    QTimer::singleShot(0, this, &DoorControllerEditAdv::LoadTimeZones);
}

void DoorControllerEditAdv::LoadTimeZones()
{
    if (m_blZonesRequested)
        return;
    m_blZonesRequested = true;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.System"), QStringLiteral("TimeGet"), 1, GetHbIdByWidget(this),
               Json::Value(),
               UlvoNetworkCallbackPtr(
                   new UlvoCustomCallback<DoorControllerEditAdv>(this, &DoorControllerEditAdv::TimeZoneCallback)));
}

void DoorControllerEditAdv::TimeZoneCallback(bool ok, const Json::Value& data)
{
    if (!ok) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "Failed to load time information.");
        emit SigTimeZonesLoaded(false, GetErrorMsg(data));
        return;
    }
    if (!data.isArray() || data.isNull() || data.size() != 2) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "Response is not an array.");
        emit SigTimeZonesLoaded(false, TranslateTextKey("axis_access_controller_failed_to_load_info"));
        return;
    }
    const Json::Value& zones = data[0]["data"]["zonedata"];
    const Json::Value& current = data[1]["data"];
    if (zones.isArray())
        for (const Json::Value& zone : zones)
            m_pTimeZone->AddItem(QString::fromStdString(GetJsonString(zone, "display", "")),
                                 QString::fromStdString(GetJsonString(zone, "value", "")));
    m_pTimeZone->SetCurrentByStringData(QString::fromStdString(GetJsonString(current, "timezone", "")), -1);
    m_pTimeZone->Commit();
    emit SigTimeZonesLoaded(true, QString());
}

void DoorControllerEditAdv::SetDoorData(const QVariantList& doors, const QVariantList& idPoints)
{
    if (!m_sections.isEmpty()) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_INFO, "List of door is already set");
        return;
    }
    for (int i = 0; i < doors.size(); ++i)
        AddDoorSection(i, doors.at(i).toMap(), idPoints);
    int height = 0;
    for (int i = 0; i < m_pColumnLayout->count(); ++i)
        if (QWidget* widget = m_pColumnLayout->itemAt(i)->widget())
            height += widget->sizeHint().height();
    m_pColumn->setMinimumHeight(height);
    m_pColumn->adjustSize();
    SlotCheckShowHint();
    UpdateRevertables();
}

void DoorControllerEditAdv::AddDoorSection(int index, const QVariantMap& door, const QVariantList& idPoints)
{
    auto* section = new AdvDoorSettingFieldSet(m_pColumn);
    section->LoadDoor(index, door, idPoints);
    m_sections << section;
    connect(section, &AdvDoorSettingFieldSet::SigPinLengthChkClicked, this, &DoorControllerEditAdv::SlotCheckShowHint);
    m_pColumnLayout->insertWidget(m_pColumnLayout->count() - 1, section);
}

void DoorControllerEditAdv::SetDoorDataFromIndex(const QModelIndex& controller)
{
    SetDoorData(DoorController::GetDoors(controller), DoorController::GetIdPoints(controller));
}

void DoorControllerEditAdv::Reset()
{
    m_pTimeServer->Revert();
    m_pTimeZone->Revert();
    for (AdvDoorSettingFieldSet* section : m_sections) {
        m_pColumnLayout->removeWidget(section);
        section->hide();
        section->deleteLater();
    }
    m_sections.clear();
    UpdateRevertables();
}

void DoorControllerEditAdv::UpdateRevertables()
{
    const QList<UlvoRevertable*> members = Members();
    for (UlvoRevertable* member : members)
        RemoveRevertable(member);
    AddRevertable(m_pTimeServer);
    AddRevertable(m_pTimeZone);
    for (AdvDoorSettingFieldSet* section : m_sections)
        AddRevertable(section);
}

void DoorControllerEditAdv::SlotCheckShowHint()
{
    bool any = false;
    for (AdvDoorSettingFieldSet* section : m_sections)
        any = any || section->GetEntryBox()->isChecked() || section->GetExitBox()->isChecked();
    m_pHint->setVisible(any);
}

QString DoorControllerEditAdv::GetTimeServer() const
{
    return m_pTimeServer->GetCurrentData().toString();
}

QString DoorControllerEditAdv::GetTimeZone() const
{
    return m_pTimeZone->GetCurrentData().toString();
}

Json::Value DoorControllerEditAdv::GetIdPointsJson() const
{
    Json::Value points(Json::arrayValue);
    for (AdvDoorSettingFieldSet* section : m_sections)
        for (const Json::Value& point : section->GetIdPointsJson())
            points.append(point);
    return points;
}

int DoorControllerEditAdv::GetAccessTime(int doorIndex) const
{
    if (doorIndex < 0 || doorIndex >= m_sections.size()) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "Cannot found LineEdit of Access Time, Door Index: %d",
                 doorIndex);
        return 0;
    }
    return ToInt(m_sections.at(doorIndex)->GetAccessField()->text());
}

int DoorControllerEditAdv::GetLongAccessTime(int doorIndex) const
{
    if (doorIndex < 0 || doorIndex >= m_sections.size()) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "Cannot found LineEdit of Long Access Time, Door Index: %d",
                 doorIndex);
        return 0;
    }
    return ToInt(m_sections.at(doorIndex)->GetLongAccessField()->text());
}

bool DoorControllerEditAdv::Validate()
{
    bool legal = true;
    for (AdvDoorSettingFieldSet* section : m_sections)
        legal = section->Validate() && legal;
    return legal;
}

// ---- DoorControllerAdvPage ----

DoorControllerAdvPage::DoorControllerAdvPage(QWidget* parent)
{
    setParent(parent);
    SetTitle(GetText(3333));
    m_pEditAdv = new DoorControllerEditAdv(this);
    SetPageContent(m_pEditAdv);
}

void DoorControllerAdvPage::InitializePage()
{
    const QVariantList idPoints = Field(QStringLiteral("ctrler")).toMap().value(QStringLiteral("idpoint")).toList();
    const QVariantList doors = Field(QStringLiteral("doors")).toList();
    m_pEditAdv->SetDoorData(doors, idPoints);
}

void DoorControllerAdvPage::ValidatePage(int* result)
{
    if (!result)
        return;
    // A duration or PIN length out of range would otherwise reach the controller unchecked.
    *result = m_pEditAdv->Validate() ? VALID : INVALID;
}
