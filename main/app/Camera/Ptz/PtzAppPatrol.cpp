#include "main/app/Camera/Ptz/PtzAppPatrol.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoAddDelGridPanel.h"
#include "gui/Grid/UlvoAddDelListView.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Ptz/PatrolListEditWidget.h"
#include "main/app/Camera/Ptz/PtzAppMain.h"
#include "main/misc/PreviewPlayer/PreviewPlayerOpen.h"
#include "main/misc/PreviewPlayer/PreviewPlayerWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItem>
#include <QVBoxLayout>

namespace {
const QString kPatrolApi = QStringLiteral("ULVO.Tarnwatch.PTZ.Patrol");
} // namespace

PatrolListViewDelegate::PatrolListViewDelegate(QObject* parent) : UlvoAddDelListViewDelegate(parent)
{
    SetIconSize(20);
    SetMargins(10, 10, 10);
    QList<QPixmap> icons;
    for (const char* state : {"normal", "hover", "pressed"})
        icons.append(QPixmap(ScalePath(
            QStringLiteral(":/Camera/images/%x/Patrol/icon_btn_list_play_%1.png").arg(QLatin1String(state)))));
    SetIcons(icons);
    connect(this, &UlvoAddDelListViewDelegate::SigIconClicked, this, &PatrolListViewDelegate::SigPlay);
}

PtzAppPatrol::PtzAppPatrol(QWidget* parent, PtzAppMain* window) : QWidget(parent), m_pWindow(window)
{
    InitUi();
    Retranslate();
    ResetToDefault();
}

void PtzAppPatrol::InitUi()
{
    m_pPanel = new UlvoAddDelGridPanel(this, false, false, UlvoAddDelGridPanel::DefaultSortOptions());
    m_pPanel->setFixedWidth(220);
    m_pPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pPanel->SetSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pPanel->SetButtonsEnabled(true, false);
    auto* delegate = new PatrolListViewDelegate(m_pPanel);
    m_pPanel->SetListDelegate(delegate);

    auto* form = new QWidget(this);
    form->setStyleSheet(QStringLiteral("QLabel{color: #36434D; font-size: 12px;}"));
    form->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pNameLabel = new QLabel(form);
    m_pNameEdit = new UlvoLineEdit(form, 1, false, -1, true);
    m_pStayLabel = new QLabel(form);
    m_pStayCombo = new UlvoComboBox(form);
    m_pStayCombo->setMaxVisibleItems(10);
    for (int seconds = 5; seconds <= 120; seconds += 5)
        m_pStayCombo->AddItem(QString::number(seconds), seconds);
    m_pSpeedLabel = new QLabel(form);
    m_pSpeedCombo = new UlvoComboBox(form);
    FillPtzSpeedCombo(m_pSpeedCombo);
    auto* grid = new QGridLayout(form);
    // The fields end where the patrol editor's lists end, 12 px before the tab's edge: with no
    // right margin they ran to the edge of the fixed window, which cut their right border off.
    grid->setContentsMargins(12, 0, 12, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(4);
    grid->addWidget(m_pNameLabel, 0, 0);
    grid->addWidget(m_pNameEdit, 0, 2);
    grid->addWidget(m_pStayLabel, 1, 0);
    grid->addWidget(m_pStayCombo, 1, 2);
    grid->addWidget(m_pSpeedLabel, 2, 0);
    grid->addWidget(m_pSpeedCombo, 2, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, 270);
    grid->setRowStretch(3, 1);

    m_pEditor = new PatrolListEditWidget(this);
    m_pEditor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(7);
    column->addWidget(form, 0);
    column->addWidget(m_pEditor, 1);
    auto* row = new QHBoxLayout(this);
    // The tab's left edge lies on the pane's frame line: two pixels keep the list's Add button
    // whole there, its rounded edge and its shadow.
    row->setContentsMargins(2, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(m_pPanel);
    row->addLayout(column);

    connect(m_pPanel, &UlvoAddDelGridPanel::SigPressed, this, &PtzAppPatrol::SlotItemSelectedDirtyCheck);
    connect(m_pPanel, &UlvoAddDelGridPanel::SigAddBtnClicked, this, &PtzAppPatrol::SlotAddPatrol);
    connect(m_pPanel, &UlvoAddDelGridPanel::SigDelBtnClicked, this, &PtzAppPatrol::SlotDelPatrol);
    connect(delegate, &PatrolListViewDelegate::SigPlay, this, &PtzAppPatrol::SlotPlayPatrol);
}

void PtzAppPatrol::Retranslate()
{
    m_pNameLabel->setText(TranslateTextKey("tq_common_common_name") + QStringLiteral(":"));
    m_pStayLabel->setText(TranslateTextKey("camera_camera_patrol_stay_time") + QStringLiteral(" (") +
                          TranslateTextKey("tq_common_common_second") + QStringLiteral("):"));
    m_pSpeedLabel->setText(TranslateTextKey("camera_speed") + QStringLiteral(":"));
    m_pPanel->Retranslate();
    m_pEditor->Retranslate();
}

const sMediaInfo& PtzAppPatrol::Camera() const
{
    return m_pWindow->GetMediaInfo();
}

void PtzAppPatrol::ShowPatrol(bool blEditable, int index)
{
    const bool presetSpeed = Camera().blPresetSpeed;
    m_pNameEdit->setEnabled(blEditable);
    m_pStayCombo->setEnabled(blEditable);
    m_pSpeedCombo->setEnabled(blEditable && presetSpeed);
    if (index < 0 || index >= m_patrols.size()) {
        const QList<PresetInfo> presets = m_shown.presetList;
        m_shown = PatrolInfo();
        m_shown.presetList = presets;
    } else {
        m_shown = m_patrols.at(index);
    }
    QStringList taken;
    for (int i = 0; i < m_patrols.size(); ++i)
        if (i != index)
            taken.append(m_patrols.at(i).name);
    m_pNameEdit->SetExistingNames(taken);
    m_pNameEdit->setText(m_shown.name);
    m_pStayCombo->SetCurrentByData(m_shown.stayTime, -1);
    if (presetSpeed)
        m_pSpeedCombo->SetCurrentByData(m_shown.speed, -1);
    else
        m_pSpeedCombo->ClearSelection();
}

void PtzAppPatrol::ShowSelectedPatrol(const QModelIndex& index)
{
    const int i = index.isValid() ? index.data(Qt::UserRole).toInt() : -1;
    m_pPanel->SetButtonsEnabled(true, true);
    ShowPatrol(true, i);
    m_pEditor->ClearAllPresetSelection();
    m_pEditor->SetSelectionMode(QAbstractItemView::ExtendedSelection);
    if (i < 0 || i >= m_patrols.size()) {
        m_shown.presetList.clear();
        m_pEditor->ClearIncludedPresets();
    } else {
        m_shown.presetList = m_patrols.at(i).presetList;
        m_pEditor->SetIncludedPresets(m_shown.presetList);
    }
    m_nCurrentPatrol = i;
}

void PtzAppPatrol::ResetToDefault()
{
    m_shown = PatrolInfo();
    m_edited = PatrolInfo();
    m_patrols.clear();
    m_pPanel->ClearItems();
    m_pPanel->SetButtonsEnabled(true, false);
    ShowPatrol(false, -1);
    m_pEditor->ClearAllPresets();
    m_pEditor->SetSelectionMode(QAbstractItemView::NoSelection);
    m_shown.presetList.clear();
    m_pEditor->ClearIncludedPresets();
    m_blNotLoaded = true;
}

void PtzAppPatrol::Revert()
{
    m_pPanel->ClearCurrent();
    m_pPanel->SetButtonsEnabled(true, false);
    ShowPatrol(false, -1);
    m_pEditor->ClearAllPresetSelection();
    m_pEditor->SetSelectionMode(QAbstractItemView::NoSelection);
    m_shown.presetList.clear();
    m_pEditor->ClearIncludedPresets();
}

bool PtzAppPatrol::IsDirty()
{
    if (m_blNotLoaded)
        return false;
    m_edited.id = m_shown.id;
    m_edited.name = m_pNameEdit->text();
    m_edited.stayTime = m_pStayCombo->currentIndex() >= 0 ? m_pStayCombo->GetCurrentData(0).toInt() : 0;
    m_edited.speed = m_pSpeedCombo->GetCurrentData(3).toInt();
    m_edited.presetList = m_pEditor->GetIncludedPresets();
    return m_edited != m_shown;
}

void PtzAppPatrol::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit SigPlayPlayer(false, QRect());
    emit SigSetOsdEnabled(false);
    if (m_blNotLoaded) {
        m_pWindow->SlotMask(false);
        m_pWindow->GetBottomBar()->ShowStatusByCode(513);
        Revert();
        LoadPatrols();
    }
}

void PtzAppPatrol::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_nCurrentPatrol = -1;
    Revert();
}

void PtzAppPatrol::LoadPatrols()
{
    Json::Value params(Json::objectValue);
    params["camId"] = Camera().CamId;
    SendWebApi(kPatrolApi, QStringLiteral("Enum"), 1, Camera().HBId, params,
               MakeCustomCallback(this, &PtzAppPatrol::PatrolEnumCallback));
}

void PtzAppPatrol::PatrolEnumCallback(bool blSuccess, const Json::Value& data)
{
    if (blSuccess) {
        m_patrols = ReadPatrolList(data);
        m_pPanel->ClearItems();
        for (int i = 0; i < m_patrols.size(); ++i) {
            auto* item = new QStandardItem(m_patrols.at(i).name);
            item->setToolTip(m_patrols.at(i).name);
            item->setSizeHint(QSize(0, 36));
            item->setForeground(QColor(0x36, 0x43, 0x4D));
            item->setData(i, Qt::UserRole);
            item->setEditable(false);
            m_pPanel->SetItem(i, item);
        }
        m_pPanel->Resort();
        m_pPanel->SetItemCount(m_patrols.size());
        m_blNotLoaded = false;
        const QModelIndex shown =
            m_nCurrentPatrol >= 0 ? m_pPanel->FindIndexByData(m_nCurrentPatrol, Qt::UserRole) : QModelIndex();
        if (shown.isValid()) {
            m_pPanel->GetListView()->setCurrentIndex(shown);
            ShowSelectedPatrol(shown);
        } else {
            Revert();
        }
    } else {
        Revert();
    }
    m_pWindow->GetBottomBar()->ClearStatusAfter(0);
    m_pWindow->SlotUnmask();
}

void PtzAppPatrol::SlotUpdatePresetList(const QList<PresetInfo>& InfoList)
{
    m_pEditor->SetAllPresets(InfoList);
}

void PtzAppPatrol::SlotAddPatrol()
{
    m_pPanel->SetButtonsEnabled(false, false);
    m_pPanel->ClearCurrent();
    ShowPatrol(true, -1);
    m_pNameEdit->setFocus();
    m_nCurrentPatrol = -1;
    m_pEditor->ClearAllPresetSelection();
    m_pEditor->SetSelectionMode(QAbstractItemView::ExtendedSelection);
    m_shown.presetList.clear();
    m_pEditor->ClearIncludedPresets();
}

void PtzAppPatrol::SlotItemSelectedDirtyCheck(QModelIndex ModelIdx)
{
    if (!ModelIdx.isValid())
        return;
    const int pressed = ModelIdx.data(Qt::UserRole).toInt();
    // Pressing the patrol being edited keeps its edits; another one asks first.
    if (pressed == m_nCurrentPatrol)
        return;
    if (IsDirty()) {
        const QModelIndex editedRow = m_pPanel->FindIndexByData(m_nCurrentPatrol, Qt::UserRole);
        if (editedRow.isValid())
            m_pPanel->GetListView()->setCurrentIndex(editedRow);
        m_pendingRow = ModelIdx;
        UlvoMsgWidget* box = ShowMsgBox(this, 1);
        if (box && box->GetButton(MSG_BTN_YES))
            connect(box->GetButton(MSG_BTN_YES), &QPushButton::clicked, this, &PtzAppPatrol::SlotItemSelected);
        return;
    }
    ShowSelectedPatrol(ModelIdx);
}

void PtzAppPatrol::SlotItemSelected()
{
    if (!m_pendingRow.isValid())
        return;
    const QModelIndex row = m_pendingRow;
    m_pPanel->GetListView()->setCurrentIndex(row);
    ShowSelectedPatrol(row);
}

void PtzAppPatrol::Save()
{
    if (m_pNameEdit->Validate() != LINE_EDIT_OK) {
        m_pWindow->GetBottomBar()->ShowStatusByCode(259);
        m_pNameEdit->setFocus();
        return;
    }
    if (!IsDirty()) {
        m_pWindow->GetBottomBar()->ShowStatusByCode(257);
        return;
    }
    if (m_pEditor->GetIncludedPresetCount() < MIN_PRESETS) {
        ShowMsgBox(
            this,
            TranslateTextKey("guard_too_few_preset_hint").replace(QStringLiteral("{0}"), QString::number(MIN_PRESETS)),
            MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    m_pWindow->SlotMask(false);
    m_pWindow->GetBottomBar()->ShowStatusByCode(514);
    Json::Value params(Json::objectValue);
    params["camId"] = Camera().CamId;
    params["id"] = m_edited.id;
    params["name"] = m_edited.name.toStdString();
    params["stayTime"] = m_edited.stayTime;
    params["speed"] = m_edited.speed;
    Json::Value presets(Json::arrayValue);
    for (const PresetInfo& preset : m_edited.presetList) {
        Json::Value entry(Json::objectValue);
        entry["name"] = preset.name.toStdString();
        entry["position"] = preset.position;
        entry["type"] = preset.type;
        presets.append(entry);
    }
    params["presetList"] = presets;
    SendWebApi(kPatrolApi, QStringLiteral("Save"), 1, Camera().HBId, params,
               MakeCustomCallback(this, &PtzAppPatrol::PatrolSaveCallBack));
}

void PtzAppPatrol::SlotDelPatrol()
{
    UlvoMsgWidget* box = ShowMsgBox(this, TranslateTextKey("camera_camera_patrol_confirm_delete"), MSG_ICON_QUESTION,
                                    MSG_BUTTONS_YES_NO, true)
                             ->SetConfirmsRisk();
    if (box && box->GetButton(MSG_BTN_YES))
        connect(box->GetButton(MSG_BTN_YES), &QPushButton::clicked, this, &PtzAppPatrol::SlotConfirmDelPatrol);
}

void PtzAppPatrol::SlotConfirmDelPatrol()
{
    QStringList ids;
    for (const QModelIndex& index : m_pPanel->GetSelectedIndexes()) {
        const int i = index.data(Qt::UserRole).toInt();
        if (i >= 0 && i < m_patrols.size())
            ids.append(QString::number(m_patrols.at(i).id));
    }
    m_pWindow->SlotMask(false);
    m_pWindow->GetBottomBar()->ShowStatusByCode(514);
    m_nCurrentPatrol = -1;
    Json::Value params(Json::objectValue);
    params["camId"] = Camera().CamId;
    params["patrolId"] = ids.join(QLatin1Char(',')).toStdString();
    SendWebApi(kPatrolApi, QStringLiteral("Delete"), 1, Camera().HBId, params,
               MakeCustomCallback(this, &PtzAppPatrol::PatrolSaveCallBack));
}

void PtzAppPatrol::PatrolSaveCallBack(bool blSuccess, const Json::Value& data)
{
    if (!blSuccess)
        ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    m_pWindow->GetBottomBar()->ClearStatusAfter(0);
    m_pWindow->GetBottomBar()->ShowStatusByCode(513);
    const int current = m_nCurrentPatrol;
    Revert();
    m_nCurrentPatrol = current;
    LoadPatrols();
}

void PtzAppPatrol::SlotPlayPatrol(int)
{
    PreviewPlayerWidget* preview = OpenPreviewPlayer(m_pWindow, m_pWindow->GetCamId(), Camera().strName, 1, 0,
                                                     QString::number(m_pWindow->GetCamId()));
    if (!preview)
        return;
    PatrolPreviewInfo patrol;
    patrol.id = m_shown.id;
    patrol.speed = m_shown.speed;
    patrol.stayTime = m_shown.stayTime;
    patrol.name = m_shown.name;
    for (const PresetInfo& preset : m_shown.presetList)
        patrol.presets.append({preset.name, preset.position, preset.type});
    preview->SetPatrol(patrol);
}
