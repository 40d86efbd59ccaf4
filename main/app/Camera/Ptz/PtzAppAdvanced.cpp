/*
 * Shows a camera's speed and auto-pan settings in a form and sends back what the operator changed.
 * The members hold the last known values and the widgets the operator's choices; IsDirty and
 * SaveAdvanced compare the two. The first show after ResetToDefault loads the speeds, the callback
 * stores them and Revert puts them into the widgets. After a successful save Commit takes the
 * widgets' values over as the new last known ones. The auto-pan values come from the window's
 * camera data, not from the load reply.
 */
#include "main/app/Camera/Ptz/PtzAppAdvanced.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/Ux/UlvoWidgetHelpers.h"
#include "main/app/Camera/Ptz/PtzAppMain.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const QString kContentStyle = QStringLiteral("QLabel{color: #36434D; font-size: 12px;}");

// Labels go into column 0 and controls into column 2, with column 1 as a 5 pixel gap. The fixed
// width fits the auto-pan grid, which adds an icon column of 24: 4 + 120 + 5 + 170 + 24 + 4 = 327.
QGridLayout* MakeGrid(QWidget* content)
{
    content->setFixedWidth(327);
    content->setStyleSheet(kContentStyle);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(4);
    grid->setColumnMinimumWidth(0, 120);
    grid->setColumnMinimumWidth(1, 5);
    grid->setColumnMinimumWidth(2, 170);
    return grid;
}

// Shows a value in the check box; the keep-origin rule runs either way.
void SetChecked(UlvoCheckBox* box, bool checked, const std::function<void(bool)>& rule)
{
    // toggled is emitted on a change only, so with an equal value the rule has to be called by
    // hand. Otherwise the speed boxes would keep their old state and values.
    if (box->isChecked() == checked)
        rule(checked);
    else
        box->setChecked(checked);
}
} // namespace

PtzAppAdvanced::PtzAppAdvanced(QWidget* parent, PtzAppMain* window) : QWidget(parent), m_pWindow(window)
{
    // The order matters: Retranslate needs the widgets, and ResetToDefault needs the toggled
    // connection, through which a changed check box reaches SlotKeepOrigChecked.
    InitUi();
    Retranslate();
    connect(m_pKeepOrigin, &QCheckBox::toggled, this, &PtzAppAdvanced::SlotKeepOrigChecked);
    // Queued, so the preview position is worked out from the event loop after showEvent has
    // returned.
    connect(this, &PtzAppAdvanced::SigAfterShowAdvance, this, &PtzAppAdvanced::SlotPlayPreview, Qt::QueuedConnection);
    connect(m_pInitPos, QOverload<const QString&>::of(&QComboBox::currentIndexChanged), this,
            &PtzAppAdvanced::SloChangeIdleTimeCmbState);
    ResetToDefault();
}

void PtzAppAdvanced::InitUi()
{
    setFixedHeight(394);
    m_pSpeedSet = new UlvoFieldSet(this);
    m_pSpeedContent = new QWidget(m_pSpeedSet);
    QGridLayout* speed = MakeGrid(m_pSpeedContent);
    m_pKeepOrigin = new UlvoCheckBox(m_pSpeedContent);
    // Spans all four columns, since the check box has no label in column 0.
    speed->addWidget(
        WrapWithInfoIcon(m_pKeepOrigin,
                         QStringLiteral("<a>%1</a>").arg(TranslateTextKey("camera_confirm_device_setting")), true),
        0, 0, 1, 4);
    m_pPanTiltLabel = new QLabel(m_pSpeedContent);
    m_pPanTilt = new UlvoComboBox(m_pSpeedContent);
    FillPtzSpeedCombo(m_pPanTilt);
    m_pZoomLabel = new QLabel(m_pSpeedContent);
    m_pZoom = new UlvoComboBox(m_pSpeedContent);
    FillPtzSpeedCombo(m_pZoom);
    speed->addWidget(m_pPanTiltLabel, 1, 0);
    speed->addWidget(m_pPanTilt, 1, 2);
    speed->addWidget(m_pZoomLabel, 2, 0);
    speed->addWidget(m_pZoom, 2, 2);
    speed->setColumnStretch(3, 1);
    speed->setRowStretch(3, 1);
    m_pSpeedSet->SetContentWidget(m_pSpeedContent);

    m_pAutoPanSet = new UlvoFieldSet(this);
    m_pAutoPanContent = new QWidget(m_pAutoPanSet);
    QGridLayout* autoPan = MakeGrid(m_pAutoPanContent);
    autoPan->setColumnMinimumWidth(3, 24);
    m_pInitPosLabel = new QLabel(m_pAutoPanContent);
    m_pInitPos = new UlvoComboBox(m_pAutoPanContent);
    // The one entry until SlotSetCmbAutoPanPos brings the presets.
    m_pInitPos->AddItem(TranslateTextKey("camera_current_position"), CURRENT_POSITION);
    auto* idleLabel = new UlvoWordWrapLabel(TranslateTextKey("camera_auto_pan_pre_sleep_time") + QStringLiteral(" (") +
                                                TranslateTextKey("tq_common_common_second") + QStringLiteral("):"),
                                            m_pAutoPanContent);
    m_pIdleTime = new UlvoComboBox(m_pAutoPanContent);
    // The choices are 3, then 5 to 60 in steps of 5, thirteen in all.
    m_pIdleTime->AddItem(QStringLiteral("3"), 3);
    for (int seconds = 5; seconds <= 60; seconds += 5)
        m_pIdleTime->AddItem(QString::number(seconds), seconds);
    auto* info = new QLabel(m_pAutoPanContent);
    info->setFixedSize(24, 24);
    info->setPixmap(GetStatusIndicatorPixmap(1));
    info->setToolTip(QStringLiteral("<a>%1</a>").arg(TranslateTextKey("camera_auto_pan_pre_sleep_time_info")));
    autoPan->addWidget(m_pInitPosLabel, 0, 0);
    autoPan->addWidget(m_pInitPos, 0, 2);
    autoPan->addWidget(idleLabel, 1, 0);
    autoPan->addWidget(m_pIdleTime, 1, 2, Qt::AlignTop);
    autoPan->addWidget(info, 1, 3, Qt::AlignTop);
    autoPan->setColumnStretch(4, 1);
    autoPan->setRowStretch(2, 1);
    m_pAutoPanSet->SetContentWidget(m_pAutoPanContent);

    m_pPreviewArea = new QWidget(this);
    m_pPreviewArea->setFixedSize(315, 177);
    m_pPreviewArea->setStyleSheet(QStringLiteral("QWidget{border: 1px solid #B1BFC1;}"));

    auto* sets = new QVBoxLayout();
    sets->setSpacing(8);
    sets->addWidget(m_pSpeedSet);
    sets->addWidget(m_pAutoPanSet);
    sets->addStretch(1);
    auto* preview = new QVBoxLayout();
    preview->addSpacing(27);
    preview->addWidget(m_pPreviewArea);
    auto* row = new QHBoxLayout();
    row->setSpacing(15);
    row->setContentsMargins(0, 0, 12, 8);
    row->addLayout(sets);
    row->addLayout(preview);
    row->setAlignment(preview, Qt::AlignTop);
    auto* tab = new QVBoxLayout(this);
    tab->setContentsMargins(0, 0, 12, 8);
    tab->addLayout(row);
    tab->addStretch(1);
}

void PtzAppAdvanced::Retranslate()
{
    m_pPanTiltLabel->setText(TranslateTextKey("guard_pan_tilt") + QStringLiteral(":"));
    m_pZoomLabel->setText(TranslateTextKey("liveview_liveview_zoom") + QStringLiteral(":"));
    m_pInitPosLabel->setText(TranslateTextKey("camera_init_pos") + QStringLiteral(":"));
    m_pKeepOrigin->SetElidedText(TranslateTextKey("camera_keep_original_camera_settings"));
    m_pSpeedSet->SetTitle(TranslateTextKey("guard_ptz_speed_control"));
    m_pAutoPanSet->SetTitle(TranslateTextKey("camera_auto_pan_init_pos"));
}

const sMediaInfo& PtzAppAdvanced::Camera() const
{
    // Read from the window at each call and returned by reference, so the window must outlive this
    // tab.
    return m_pWindow->GetMediaInfo();
}

void PtzAppAdvanced::ShowContents(bool show)
{
    m_pSpeedContent->setVisible(show);
    m_pAutoPanContent->setVisible(show);
}

void PtzAppAdvanced::ResetToDefault()
{
    // Support stays off until Revert reads it from the camera, which keeps both speed boxes
    // disabled while nothing is loaded.
    m_blPanTiltSupported = false;
    m_blZoomSupported = false;
    m_blKeepOrigin = true;
    // Must come before SetChecked, because SlotKeepOrigChecked asks whether the box is hidden.
    m_pKeepOrigin->setVisible(Camera().PtzSpeedConfig == 1);
    m_pKeepOrigin->setEnabled(false);
    SetChecked(m_pKeepOrigin, m_blKeepOrigin, [this](bool checked) { SlotKeepOrigChecked(checked); });
    ShowContents(false);
    // Makes the next show load again, and makes IsDirty answer false until a reply has been read.
    m_blNotLoaded = true;
    m_pSpeedSet->SetCollapsed(false);
    m_pAutoPanSet->SetCollapsed(false);
    // Start values for the auto-pan part; Commit replaces them after a save.
    m_nInitPos = Camera().AutoPanInitPos;
    m_nIdleTime = Camera().AutoPanPreSleepTime;
    m_pIdleTime->SetCurrentByData(m_nIdleTime, 10);
    m_pInitPos->SetCurrentByData(CURRENT_POSITION, -1);
    const bool autoPan = Camera().PtzAutoPanType >= 1;
    m_pInitPos->setEnabled(autoPan);
    m_pIdleTime->setEnabled(autoPan);
}

void PtzAppAdvanced::SlotKeepOrigChecked(bool blChecked)
{
    // The check box locks the speeds only where it is offered. isHidden asks about the box itself,
    // so it also gives the right answer while the whole tab is not on screen.
    if (blChecked && !m_pKeepOrigin->isHidden()) {
        m_pPanTilt->setEnabled(false);
        m_pZoom->setEnabled(false);
    } else {
        m_pPanTilt->setEnabled(m_blPanTiltSupported);
        m_pZoom->setEnabled(m_blZoomSupported);
    }
    // Runs whether the boxes are locked or not: a supported speed goes back to the last known
    // value on every toggle, and an unsupported one shows no choice.
    if (m_blPanTiltSupported)
        m_pPanTilt->SetCurrentByData(m_nPanTiltSpeed, -1);
    else
        m_pPanTilt->ClearSelection();
    if (m_blZoomSupported)
        m_pZoom->SetCurrentByData(m_nZoomSpeed, -1);
    else
        m_pZoom->ClearSelection();
}

void PtzAppAdvanced::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A failed or unreadable load leaves the flag set, so the next show tries again.
    if (m_blNotLoaded)
        LoadAdvanced();
    // Sent on every show, not just the first, so the preview is placed anew each time.
    emit SigAfterShowAdvance();
}

void PtzAppAdvanced::LoadAdvanced()
{
    m_pWindow->GetBottomBar()->ShowStatusByCode(513);
    Json::Value params(Json::objectValue);
    params["cameraId"] = Camera().CamId;
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Send load ptz advanced web api, params = [%s]",
             JsonToString(params, true).c_str());
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.PTZ.Preset"), QStringLiteral("GetInfo"), 1, Camera().HBId, params,
               MakeCustomCallback(this, &PtzAppAdvanced::PresetGetInfoCallBack));
}

void PtzAppAdvanced::PresetGetInfoCallBack(bool blSuccess, const Json::Value& data)
{
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Load ptz advanced callback, success = [%d], response = [%s]",
             blSuccess ? 1 : 0, JsonToString(data, true).c_str());
    // A save sends what the operator changed against what was read: a member read as its
    // default would make the form show, and an edit send, values the camera does not have.
    UlvoMemberReader read(data);
    // Read before the outcome is known, but taken over below only from a readable success.
    const bool keepOrigin = read.Bool("ptz_speed_keep_origin", true);
    const int panTilt = read.Int("pt_speed", 3);
    const int zoom = read.Int("zoom_speed", 3);
    // Stays false for a failed call, so that case goes on to show the server's error message.
    m_blUnreadable = blSuccess && !read.IsReadable();
    if (blSuccess && !m_blUnreadable) {
        m_blKeepOrigin = keepOrigin;
        m_nPanTiltSpeed = panTilt;
        m_nZoomSpeed = zoom;
        m_blNotLoaded = false;
    } else if (m_blUnreadable) {
        LogUnreadableReply(DebugLogger::CAMERA, "PTZ speed settings", read);
        ShowMsgBox(this, TranslateTextKey("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    } else {
        ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    }
    // Runs for every outcome. After a failure the form shows the values held before the call.
    Revert();
    ShowContents(true);
    m_pWindow->GetBottomBar()->ClearStatusAfter(0);
    m_pWindow->SlotUnmask();
}

void PtzAppAdvanced::Revert()
{
    // One bit per ability: 0x300 gives both, 0x200 gives zoom alone. Both flags must be set before
    // SetChecked, whose rule enables the speed boxes by them.
    m_blPanTiltSupported = (Camera().PtzCap & 0x100) != 0;
    m_blZoomSupported = (Camera().PtzCap & 0x200) != 0;
    m_pKeepOrigin->setEnabled(m_blPanTiltSupported || m_blZoomSupported);
    SetChecked(m_pKeepOrigin, m_blKeepOrigin, [this](bool checked) { SlotKeepOrigChecked(checked); });
    // Without auto pan the two boxes stay as ResetToDefault left them.
    if (Camera().PtzAutoPanType > 0) {
        m_pInitPos->SetCurrentByData(m_nInitPos, -1);
        m_pIdleTime->SetCurrentByData(m_nIdleTime, 10);
    }
}

void PtzAppAdvanced::SlotSetCmbAutoPanPos(const QList<PresetInfo>& InfoList)
{
    if (Camera().PtzAutoPanType == 0)
        return;
    // Clearing and refilling would change the current index several times and run
    // SloChangeIdleTimeCmbState on passing values. The idle time box is therefore set by hand at
    // the end.
    const QSignalBlocker blocker(m_pInitPos);
    m_pInitPos->clear();
    m_pInitPos->AddItem(TranslateTextKey("camera_current_position"), CURRENT_POSITION);
    // The separator takes index 1, so the presets start at index 2; this is why entries are looked
    // up by their data and not by index.
    m_pInitPos->insertSeparator(1);
    for (const PresetInfo& preset : InfoList)
        m_pInitPos->AddItem(preset.name, preset.position);
    // Selects the last known position, which can only be found once the presets are in the list.
    m_pInitPos->SetCurrentByData(m_nInitPos, -1);
    m_pIdleTime->setEnabled(m_pInitPos->currentText() != TranslateTextKey("camera_current_position"));
}

void PtzAppAdvanced::SloChangeIdleTimeCmbState(const QString& strAutoPanPos)
{
    // Works on the shown text: the idle time can be set for any entry other than the current
    // position.
    m_pIdleTime->setEnabled(strAutoPanPos != TranslateTextKey("camera_current_position"));
}

bool PtzAppAdvanced::IsDirty()
{
    // Before a load the widgets hold start values, and a difference would not be the operator's
    // doing.
    if (m_blNotLoaded)
        return false;
    if (m_pKeepOrigin->isChecked() != m_blKeepOrigin)
        return true;
    // Speeds count only while the box is unchecked. With 3 known and 5 chosen the form is dirty,
    // but ticking the box puts 3 back and leaves the box itself to be compared.
    if (!m_pKeepOrigin->isChecked()) {
        if (m_blPanTiltSupported && m_pPanTilt->GetCurrentData(3).toInt() != m_nPanTiltSpeed)
            return true;
        if (m_blZoomSupported && m_pZoom->GetCurrentData(3).toInt() != m_nZoomSpeed)
            return true;
    }
    // Compared whatever the check box says, as auto pan does not depend on it.
    return m_pInitPos->GetCurrentData(CURRENT_POSITION).toInt() != m_nInitPos ||
           m_pIdleTime->GetCurrentData(10).toInt() != m_nIdleTime;
}

void PtzAppAdvanced::SaveAdvanced()
{
    // Tested before IsDirty, so that the operator sees an error and not the status for an
    // unchanged form.
    if (m_blUnreadable) {
        m_pWindow->GetBottomBar()->ShowWarningStatus(TranslateTextKey("tq_common_error_system"), 5000);
        return;
    }
    if (!IsDirty()) {
        m_pWindow->GetBottomBar()->ShowStatusByCode(257);
        return;
    }
    // The window stays masked until SlotSaveAdvancedDone, so the widgets still hold the sent
    // values when Commit reads them.
    m_pWindow->SlotMask(false);
    m_pWindow->GetBottomBar()->ShowStatusByCode(514);
    const bool keep = m_pKeepOrigin->isChecked();
    const int panTilt = m_pPanTilt->GetCurrentData(3).toInt();
    const int zoom = m_pZoom->GetCurrentData(3).toInt();
    const int initPos = m_pInitPos->GetCurrentData(CURRENT_POSITION).toInt();
    const int idle = m_pIdleTime->GetCurrentData(10).toInt();
    Json::Value params(Json::objectValue);
    params["cameraIds"] = Camera().CamId;
    // Only members that differ from the last known value are sent. With both speeds known as 3 and
    // zoom alone moved to 5, the request holds cameraIds and zoom_speed = 5.
    if (keep != m_blKeepOrigin)
        params["ptz_speed_keep_origin"] = keep;
    if (panTilt != m_nPanTiltSpeed)
        params["pt_speed"] = panTilt;
    if (zoom != m_nZoomSpeed)
        params["zoom_speed"] = zoom;
    if (initPos != m_nInitPos)
        params["auto_pan_init_pos"] = initPos;
    if (idle != m_nIdleTime)
        params["auto_pan_pre_sleep_time"] = idle;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("SetPtzParameter"), 8, Camera().HBId, params,
               MakeCustomCallback(this, &PtzAppAdvanced::SlotSaveAdvancedDone));
}

void PtzAppAdvanced::SlotSaveAdvancedDone(bool blSuccess, const Json::Value& data)
{
    // Done before the outcome is looked at, so a failed save does not leave the window masked.
    m_pWindow->GetBottomBar()->ClearStatusAfter(0);
    m_pWindow->SlotUnmask();
    if (blSuccess) {
        // Without this the form would stay dirty and the next Save would send the same values
        // again.
        Commit();
        m_pWindow->GetBottomBar()->ShowStatusByCode(1025);
        return;
    }
    // The operator's choices stay in the form, so that a second Save can send them again.
    ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

void PtzAppAdvanced::Commit()
{
    // Reads each widget in the same way as IsDirty, so that the form compares as unchanged right
    // afterwards.
    m_blKeepOrigin = m_pKeepOrigin->isChecked();
    m_nPanTiltSpeed = m_pPanTilt->GetCurrentData(3).toInt();
    m_nZoomSpeed = m_pZoom->GetCurrentData(3).toInt();
    m_nInitPos = m_pInitPos->GetCurrentData(CURRENT_POSITION).toInt();
    m_nIdleTime = m_pIdleTime->GetCurrentData(10).toInt();
}

void PtzAppAdvanced::SlotPlayPreview()
{
    // One pixel off each side keeps the picture inside the border: 315 x 177 becomes 313 x 175.
    const QRect area = m_pPreviewArea->geometry().adjusted(1, 1, -1, -1);
    // geometry() is in the parent's coordinates, while the signal gives a rectangle in this tab's.
    // The mapping keeps that true if the area is ever nested deeper.
    const QPoint topLeft = m_pPreviewArea->parentWidget()->mapTo(this, area.topLeft());
    emit SigPlayPlayer(true, QRect(topLeft, area.size()));
    emit SigSetOsdEnabled(true);
}
