/*
 * Shows the server's clock, time zone and way of keeping time, and saves changes to them. Each
 * reply to LoadTimeInfo sets the m_strLoaded... and m_nLoaded... values, which IsDirty and Revert
 * compare with or return to. A save starts in SlotBeforeSave and may first ask the user or sync
 * with the NTP server; SaveTimeSetting sends it, and a success reloads the settings, whose reply
 * ends the save. m_load keeps saving closed until the settings have been read whole. The clock
 * shown is counted on locally by a timer between replies.
 */
#include "main/app/System/SysTimeWidget.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoEditableComboBox.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const char* const kTimeApi = "ULVO.Tarnwatch.System";
const int kHostInputType = 5;

QString WithColon(const char* key)
{
    return TranslateTextKey(key) + QLatin1Char(':');
}

QWidget* PanelArea(QWidget* parent)
{
    return new QWidget(parent);
}
} // namespace

SysTimeWidget::SysTimeWidget(QWidget* parent) : QWidget(parent) {}

QStringList SysTimeWidget::NtpPresets()
{
    return {QStringLiteral("pool.ntp.org"), QStringLiteral("time.google.com"), QStringLiteral("time.cloudflare.com")};
}

UlvoFieldSet* SysTimeWidget::GetPanel(int index) const
{
    switch (index) {
    case 0:
        return m_pNowPanel;
    case 1:
        return m_pZonePanel;
    case 2:
        return m_pSettingPanel;
    default:
        return nullptr;
    }
}

void SysTimeWidget::InitTab()
{
    // The tab is built once; a second call would also send another request.
    if (m_pContent)
        return;
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pScroll = new UlvoScrollArea(this, true);
    m_pScroll->setWidgetResizable(true);
    m_pContent = new QWidget(m_pScroll);
    auto* column = new QVBoxLayout(m_pContent);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_pNowPanel = new UlvoFieldSet(m_pContent);
    m_pNowPanel->SetContentWidget(BuildCurrentTimePanel(m_pNowPanel));
    m_pZonePanel = new UlvoFieldSet(m_pContent);
    m_pZonePanel->SetContentWidget(BuildTimeZonePanel(m_pZonePanel));
    m_pSettingPanel = new UlvoFieldSet(m_pContent);
    m_pSettingPanel->SetContentWidget(BuildTimeSettingPanel(m_pSettingPanel));
    column->addWidget(m_pNowPanel);
    column->addSpacing(8);
    column->addWidget(m_pZonePanel);
    column->addSpacing(8);
    column->addWidget(m_pSettingPanel);
    column->addStretch();
    m_pScroll->setWidget(m_pContent);
    m_pBottomBar = new UlvoBottomBar(this);
    m_pBottomBar->AddRight(BOTTOM_BAR_CLOSE);
    m_pBottomBar->AddRight(BOTTOM_BAR_SAVE);
    layout->addWidget(m_pScroll);
    layout->addWidget(m_pBottomBar);

    // Neither radio button is checked yet, so no toggled signal has set these fields. They start
    // disabled, and the two handlers below enable the group of the way that is chosen.
    for (QWidget* field :
         std::initializer_list<QWidget*>{m_pDate, m_pHour, m_pMinute, m_pSecond, m_pServer, m_pUpdateNow})
        field->setEnabled(false);
    // Switching fires toggled on both radio buttons, off for one and on for the other, so each
    // handler need only look after its own fields.
    connect(m_pManual, &QRadioButton::toggled, this, [this](bool on) {
        for (QWidget* field : std::initializer_list<QWidget*>{m_pDate, m_pHour, m_pMinute, m_pSecond})
            field->setEnabled(on);
    });
    connect(m_pNtp, &QRadioButton::toggled, this, [this](bool on) {
        m_pServer->setEnabled(on);
        m_pUpdateNow->setEnabled(on);
    });
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_SAVE), &QPushButton::clicked, this, &SysTimeWidget::SlotBeforeSave);
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_CLOSE), &QPushButton::clicked, this, &SysTimeWidget::SigClose);
    connect(m_pUpdateNow, &QPushButton::clicked, this, &SysTimeWidget::SlotNtpUpdate);
    m_pClockTimer = new QTimer(this);
    connect(m_pClockTimer, &QTimer::timeout, this, &SysTimeWidget::SlotUpdateCurTime);
    // Nothing is shown until a reply has been read; LoadTimeInfoBack shows the panels.
    m_pNowPanel->hide();
    m_pZonePanel->hide();
    m_pSettingPanel->hide();
    m_pBottomBar->hide();
    // The timer can run before the first reply, since SlotUpdateCurTime does nothing while m_clock
    // is invalid.
    m_pClockTimer->start(1000);
    // Marked as pending before the request goes out, so that the state is in place when the reply
    // changes it.
    m_load.SetPending(PAGE_SETTINGS);
    LoadTimeInfo(false);
}

QWidget* SysTimeWidget::BuildCurrentTimePanel(QWidget* parent)
{
    QWidget* area = PanelArea(parent);
    auto* layout = new QHBoxLayout(area);
    layout->setContentsMargins(4, 8, 4, 8);
    m_pClockLabel = new UlvoLabel(area);
    m_pClockLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_pClockLabel);
    return area;
}

QWidget* SysTimeWidget::BuildTimeZonePanel(QWidget* parent)
{
    QWidget* area = PanelArea(parent);
    auto* layout = new QHBoxLayout(area);
    layout->setContentsMargins(4, 8, 4, 8);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pZoneLabel = new UlvoLabel(area);
    // 248 px equals the first two columns of the setting grid (28 + 220), and the combo box's 281
    // px equals its field column.
    m_pZoneLabel->setFixedWidth(248);
    m_pZone = new UlvoComboBox(area);
    m_pZone->setFixedWidth(281);
    layout->addWidget(m_pZoneLabel);
    layout->addWidget(m_pZone);
    layout->addStretch();
    return area;
}

QWidget* SysTimeWidget::BuildTimeSettingPanel(QWidget* parent)
{
    QWidget* area = PanelArea(parent);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(0);
    // Column 0 is the indent of the fields below their radio button, which itself spans columns 0
    // to 2.
    grid->setColumnMinimumWidth(0, 28);
    grid->setColumnMinimumWidth(1, 220);
    grid->setColumnMinimumWidth(2, 281);
    grid->setColumnStretch(3, 1);
    // Both radio buttons have the same parent, which is what makes them exclude each other.
    m_pManual = new UlvoRadioButton(area);
    m_pNtp = new UlvoRadioButton(area);
    m_pDateLabel = new UlvoLabel(area);
    m_pDate = new UlvoDateField(area);
    m_pTimeLabel = new UlvoLabel(area);
    auto* timeRow = new QHBoxLayout;
    timeRow->setSpacing(4);
    m_pHour = new UlvoTimeField(area);
    m_pHour->SetTimeFormat("H");
    m_pMinute = new UlvoTimeField(area);
    m_pMinute->SetTimeFormat("i");
    m_pSecond = new UlvoTimeField(area);
    m_pSecond->SetTimeFormat("s");
    timeRow->addWidget(m_pHour);
    timeRow->addWidget(new UlvoLabel(QStringLiteral(":"), area));
    timeRow->addWidget(m_pMinute);
    timeRow->addWidget(new UlvoLabel(QStringLiteral(":"), area));
    timeRow->addWidget(m_pSecond);
    m_pServerLabel = new UlvoLabel(area);
    m_pServer = new UlvoEditableComboBox(area);
    m_pServer->SetLineEdit(new UlvoLineEdit(m_pServer, kHostInputType, false));
    m_pServer->SetRevertUnknownText(false);
    // The host name serves as both text and data, so that ApplyTimeInfo can find a preset by the
    // server's value.
    for (const QString& host : NtpPresets())
        m_pServer->AddItem(host, host);
    m_pUpdateNow = new UlvoButton(area);
    grid->addWidget(m_pManual, 0, 0, 1, 3);
    grid->addWidget(m_pDateLabel, 1, 1);
    grid->addWidget(m_pDate, 1, 2);
    grid->addWidget(m_pTimeLabel, 2, 1);
    grid->addLayout(timeRow, 2, 2);
    grid->addWidget(m_pNtp, 3, 0, 1, 3);
    grid->addWidget(m_pServerLabel, 4, 1);
    grid->addWidget(m_pServer, 4, 2);
    grid->addWidget(m_pUpdateNow, 5, 1);
    return area;
}

void SysTimeWidget::Retranslate()
{
    // Titles and texts are first set when the first reply is in; LoadTimeInfoBack calls this after
    // clearing m_blFirstLoad.
    if (m_blFirstLoad || !m_pContent)
        return;
    m_pNowPanel->SetTitle(TranslateTextKey("localdisplay_time_now"));
    m_pZonePanel->SetTitle(TranslateTextKey("viewdeck_time_zone_title"));
    m_pSettingPanel->SetTitle(TranslateTextKey("localdisplay_time_setting"));
    m_pZoneLabel->SetElidedText(WithColon("tq_common_time_zone"));
    m_pManual->setText(TranslateTextKey("localdisplay_time_manual"));
    m_pNtp->setText(TranslateTextKey("system_ntpdate_enable"));
    m_pDateLabel->SetElidedText(WithColon("event_date"));
    m_pTimeLabel->SetElidedText(WithColon("tq_common_time"));
    m_pServerLabel->SetElidedText(WithColon("system_ntpdate_server"));
    m_pUpdateNow->SetElidedText(TranslateTextKey("localdisplay_ntp_updatenow"));
    // Setting a text fits the button to it; the grid, which widens it to its column, places it
    // again (with the text unchanged it would not hear of the change and the button would stay
    // narrowed after every reload).
    m_pUpdateNow->updateGeometry();
    m_pBottomBar->RetranslateButtons();
}

void SysTimeWidget::AdjustPanelWidth()
{
    if (m_blFirstLoad || !m_pContent || !parentWidget())
        return;
    for (UlvoFieldSet* panel : {m_pNowPanel, m_pZonePanel, m_pSettingPanel}) {
        QWidget* content = panel->GetContentWidget();
        // The width comes from the parent, not from this widget. The minimum height is reset to 0,
        // so that adjustSize can settle on what the content needs.
        content->setMinimumSize(parentWidget()->width(), 0);
        content->adjustSize();
        panel->UpdateContentGeometry();
    }
}

void SysTimeWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Up to the first reply the panels are hidden, so the window is masked; LoadTimeInfoBack
    // lowers the mask.
    if (m_blFirstLoad)
        emit SigMask(true);
    AdjustPanelWidth();
}

void SysTimeWidget::LoadTimeInfo(bool blChangeTime)
{
    // blChangeTime travels with the request as its context and comes back in LoadTimeInfoBack, so
    // it belongs to this request and needs no member.
    SendWebApi(QLatin1String(kTimeApi), QStringLiteral("TimeGet"), 1, 0, Json::Value(),
               DestructiblePtr(new ChangeTimeInfo(blChangeTime)),
               MakeCustomCallback(this, &SysTimeWidget::LoadTimeInfoBack));
}

void SysTimeWidget::LoadTimeInfoBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr context)
{
    if (ok) {
        QList<TimeZoneEntry> zones;
        ServerTimeInfo info;
        const bool shaped = ReadTimeGetReply(data, &zones, &info);
        // A reply of the right shape can still hold unreadable members. It is then refused as a
        // whole, and the fields and the loaded values stay as they were.
        if (shaped && !info.unreadable.isEmpty()) {
            ULVO_LOG(DebugLogger::SYSTEM, DebugLogger::LOG_ERROR,
                     "Cannot read the time settings: unreadable members %s", qUtf8Printable(info.unreadable));
            RefuseUnreadableSettings();
        } else if (shaped) {
            m_load.SetLoaded(PAGE_SETTINGS);
            m_load.UpdateBar(m_pBottomBar, BOTTOM_BAR_SAVE);
            // Keeps the combo box from repainting while its list is emptied and filled again;
            // ApplyTimeInfo then selects the zone.
            m_pZone->setUpdatesEnabled(false);
            m_pZone->clear();
            for (const TimeZoneEntry& zone : zones)
                m_pZone->AddItem(zone.display, zone.value);
            const auto* change = dynamic_cast<const ChangeTimeInfo*>(context.data());
            // The zones must be in the list before this call, which selects one of them by its
            // value.
            ApplyTimeInfo(info, change && change->blChangeTime);
            m_pZone->setUpdatesEnabled(true);
            m_pNowPanel->show();
            m_pZonePanel->show();
            m_pSettingPanel->show();
            m_pBottomBar->show();
        } else {
            ULVO_LOG(DebugLogger::SYSTEM, DebugLogger::LOG_ERROR, "Response is not an array.");
        }
    } else {
        ULVO_LOG(DebugLogger::SYSTEM, DebugLogger::LOG_ERROR, "Failed to load time information.");
    }
    // Cleared after failures too, and before the next two calls, which return at once while it is
    // set.
    m_blFirstLoad = false;
    Retranslate();
    AdjustPanelWidth();
    if (isVisible())
        emit SigUnmask();
    // Set only by SaveTimeSetting, so this reply is the reload after a save. The save itself has
    // succeeded by then, which is why "applied" is shown even if the reload failed.
    if (m_blSavePending) {
        m_blSavePending = false;
        m_pBottomBar->ShowStatusByCode(STATUS_APPLIED);
        emit SigSetMaskText(TranslateTextKey("tq_common_common_loading"));
        // The information tab shows the zone too: tell it of a saved change.
        if (m_blZoneSaved && ok)
            emit SigTimeZoneChanged();
    }
    // Cleared in every case, so that a later load does not report a zone change again.
    m_blZoneSaved = false;
    m_load.UpdateBar(m_pBottomBar, BOTTOM_BAR_SAVE);
}

void SysTimeWidget::RefuseUnreadableSettings()
{
    // The fields would hold defaults, and a save sends the zone and the way of keeping time
    // whatever was changed: nothing is shown or saved until a reply is read whole.
    m_load.SetFailed(PAGE_SETTINGS);
    m_pBottomBar->show();
    m_load.UpdateBar(m_pBottomBar, BOTTOM_BAR_SAVE);
}

void SysTimeWidget::ApplyTimeInfo(const ServerTimeInfo& info, bool blChangeTime)
{
    m_strLoadedDate = info.date;
    // After a save that set the clock, the fields keep what the user chose and that becomes the
    // loaded time. The server's clock has moved on by then: for a saved 10:15:00 the reply may say
    // 10:15:02, and taking it over would change the fields under the user's hands.
    if (blChangeTime) {
        m_nLoadedHour = m_pHour->currentIndex();
        m_nLoadedMinute = m_pMinute->currentIndex();
        m_nLoadedSecond = m_pSecond->currentIndex();
    } else {
        m_nLoadedHour = info.hour;
        m_nLoadedMinute = info.minute;
        m_nLoadedSecond = info.second;
        // In the time fields the index is the number itself, so hour 13 is index 13; the save
        // reads them back in the same way.
        m_pHour->setCurrentIndex(info.hour);
        m_pMinute->setCurrentIndex(info.minute);
        m_pSecond->setCurrentIndex(info.second);
    }
    m_strLoadedZone = info.timezone;
    m_strLoadedServer = info.server;
    m_blLoadedManual = info.manual;
    // A server that is none of the presets is not found in the list and goes into the edit line as
    // text.
    if (m_pServer->SetCurrentByStringData(info.server, -1) < 0)
        m_pServer->setEditText(info.server);
    const QDate date = ParseServerDate(info.date);
    m_pDate->SetDate(date);
    // A fixed offset, not local time: the server's clock must not stop in a daylight-saving gap here.
    m_clock = date.isValid() ? QDateTime(date,
                                         QTime(qBound(0, m_nLoadedHour, 23), qBound(0, m_nLoadedMinute, 59),
                                               qBound(0, m_nLoadedSecond, 59)),
                                         Qt::UTC)
                             : QDateTime();
    // Shows the time at once instead of at the next tick. The call also adds its second, so a
    // loaded 13:45:12 appears as 13:45:13.
    SlotUpdateCurTime();
    m_pZone->SetCurrentByStringData(info.timezone, -1);
    // Checking a button fires the toggled handlers of InitTab, which enable the matching fields.
    if (info.manual)
        m_pManual->setChecked(true);
    else
        m_pNtp->setChecked(true);
}

void SysTimeWidget::SlotUpdateCurTime()
{
    if (!m_clock.isValid() || !m_pClockLabel)
        return;
    // The date is carried along: one second after 23:59:59 on December 31 the label shows January
    // 1 of the next year.
    m_clock = m_clock.addMSecs(1000);
    m_pClockLabel->setText(FormatServerClock(m_clock));
}

QString SysTimeWidget::CurrentZone() const
{
    return m_pZone->GetCurrentData().toString();
}

QString SysTimeWidget::CurrentServer() const
{
    // The text, not the item's data, since the user may type a host that is not in the list.
    return m_pServer->currentText();
}

bool SysTimeWidget::IsDirty()
{
    if (m_blFirstLoad || !m_pContent)
        return false;
    // The way of keeping time is compared first, then just the fields that belong to it, and last
    // the zone, which counts in both. A server edited while manual is chosen is no change, as it
    // would not be sent. The running clock plays no part either, since the fields do not follow
    // it.
    const bool manual = m_pManual->isChecked();
    if (manual != m_blLoadedManual)
        return true;
    if (manual) {
        if (!IsSameServerDate(m_strLoadedDate, m_pDate->GetDate()) || m_pHour->currentIndex() != m_nLoadedHour ||
            m_pMinute->currentIndex() != m_nLoadedMinute || m_pSecond->currentIndex() != m_nLoadedSecond)
            return true;
    } else if (m_pNtp->isChecked() && CurrentServer() != m_strLoadedServer) {
        return true;
    }
    return CurrentZone() != m_strLoadedZone;
}

void SysTimeWidget::Revert()
{
    if (!m_pContent)
        return;
    // Returns all fields to the values of the last reply taken over, after which IsDirty compares
    // equal pairs. The radio button also switches which fields are enabled.
    if (m_blLoadedManual)
        m_pManual->setChecked(true);
    else
        m_pNtp->setChecked(true);
    m_pServer->setEditText(m_strLoadedServer);
    m_pDate->SetDate(ParseServerDate(m_strLoadedDate));
    m_pHour->setCurrentIndex(m_nLoadedHour);
    m_pMinute->setCurrentIndex(m_nLoadedMinute);
    m_pSecond->setCurrentIndex(m_nLoadedSecond);
    m_pZone->SetCurrentByStringData(m_strLoadedZone, -1);
}

void SysTimeWidget::SlotBeforeSave()
{
    // The order matters: a refused save must end before the fields are compared, and an unchanged
    // tab must not ask the user or start a sync.
    if (m_load.RefuseSave(m_pBottomBar, 0))
        return;
    if (!IsDirty()) {
        m_pBottomBar->ShowStatusByCode(STATUS_NOTHING_CHANGED);
        return;
    }
    // A manual setting is confirmed first. This method returns at once, and the save goes on in
    // SlotSave when Yes is clicked; another answer leaves the fields as they are.
    if (m_pManual->isChecked()) {
        UlvoMsgWidget* box =
            ShowMsgBox(this, TranslateTextKey("system_logout_comfirm"), MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true);
        if (box)
            connect(box, &UlvoMsgWidget::SigYesClicked, this, &SysTimeWidget::SlotSave);
        return;
    }
    // Turning to NTP, or choosing another server, syncs first, and SyncNtpBack then saves. What is
    // left for the direct save below is a changed zone with the same NTP server.
    if (m_blLoadedManual || CurrentServer() != m_strLoadedServer) {
        SlotNtpUpdate();
        return;
    }
    SlotSave();
}

void SysTimeWidget::SlotSave()
{
    // Checked again because the user's answer to the message box comes later than the check in
    // SlotBeforeSave.
    if (m_load.RefuseSave(m_pBottomBar, 0))
        return;
    m_pBottomBar->ShowStatusByCode(STATUS_SAVING);
    emit SigMask(false);
    SaveTimeSetting();
}

void SysTimeWidget::SaveTimeSetting()
{
    // Built from the fields at each call, so a retry sends what they hold at that moment. The zone
    // and the way of keeping time are sent whatever was changed.
    Json::Value setting(Json::objectValue);
    setting["timezone"] = CurrentZone().toStdString();
    setting["country_code"] = 0;
    bool changeTime = false;
    if (m_pManual->isChecked()) {
        setting["enable_ntp"] = "manual";
        const QDate date = m_pDate->GetDate();
        const int hour = m_pHour->currentIndex();
        const int minute = m_pMinute->currentIndex();
        const int second = m_pSecond->currentIndex();
        setting["date"] = date.toString(QStringLiteral("yyyy/M/d")).toStdString();
        setting["hour"] = hour;
        setting["minute"] = minute;
        setting["second"] = second;
        // Dates compare as dates: "2026/01/05" from the server is the field's "2026/1/5",
        // and sending a change for it would wind the server's clock back to the load.
        changeTime = !(hour == m_nLoadedHour && minute == m_nLoadedMinute && second == m_nLoadedSecond &&
                       IsSameServerDate(m_strLoadedDate, date));
        // With only the zone changed this is false, though the date and time are still sent along.
        setting["change_time"] = changeTime;
    } else {
        setting["enable_ntp"] = "ntp";
        setting["server"] = CurrentServer().toStdString();
    }
    // Compared now, because the reload after the save replaces m_strLoadedZone with the new zone.
    m_blZoneSaved = CurrentZone() != m_strLoadedZone;
    m_blSavePending = true;
    Json::Value params(Json::objectValue);
    params["TimeSetting"] = setting;
    SendWebApi(QLatin1String(kTimeApi), QStringLiteral("TimeSet"), 1, 0, params,
               DestructiblePtr(new ChangeTimeInfo(changeTime)),
               MakeCustomCallback(this, &SysTimeWidget::SaveTimeSettingBack));
}

void SysTimeWidget::SaveTimeSettingBack(bool ok, const Json::Value&, const Json::Value&, DestructiblePtr context)
{
    if (ok) {
        m_nSaveAttempts = 0;
        const auto* change = dynamic_cast<const ChangeTimeInfo*>(context.data());
        // The mask and m_blSavePending stay as they are here: the reload's reply ends the save and
        // lowers the mask.
        LoadTimeInfo(change && change->blChangeTime);
        ULVO_LOG(DebugLogger::SYSTEM, DebugLogger::LOG_DEBUG, "Success to save time setting.");
        return;
    }
    // The counter is raised before the comparison, so kMostAttempts is the number of requests in
    // all, the first one included.
    if (++m_nSaveAttempts < kMostAttempts) {
        SaveTimeSetting();
        return;
    }
    // After the last failure the pending state is cleared here, as no reload follows. The loaded
    // values are untouched, so the changes still count as unsaved and can be saved again.
    m_nSaveAttempts = 0;
    m_blSavePending = false;
    m_blZoneSaved = false;
    m_pBottomBar->ClearStatusAfter(0);
    emit SigUnmask();
    emit SigSetMaskText(TranslateTextKey("tq_common_common_loading"));
    ShowMsgBox(this, TranslateTextKey("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    ULVO_LOG(DebugLogger::SYSTEM, DebugLogger::LOG_ERROR, "Failed to save time setting.");
}

void SysTimeWidget::SlotNtpUpdate()
{
    // Its end saves the settings shown.
    if (m_load.RefuseSave(m_pBottomBar, 0))
        return;
    QString text = TranslateTextKey("system_ntp_update_progress");
    text.replace(QLatin1String("{0}"), QLatin1String(kNtpDeviceWord));
    text.replace(QLatin1String("{1}"), CurrentServer());
    // The text is set before the mask is raised, so that the mask does not come up with an older
    // one.
    emit SigSetMaskText(text);
    emit SigMask(true);
    Json::Value params(Json::objectValue);
    params["server"] = CurrentServer().toStdString();
    SendWebApi(QLatin1String(kTimeApi), QStringLiteral("SyncNtp"), 1, 0, params,
               MakeCustomCallback(this, &SysTimeWidget::SyncNtpBack));
}

void SysTimeWidget::SyncNtpBack(bool ok)
{
    if (ok) {
        QString text = TranslateTextKey("system_ntp_update_success");
        text.replace(QLatin1String("{0}"), CurrentServer());
        m_pBottomBar->ShowSuccessStatus(text, 5000);
    } else {
        // Counts like the save: a retry goes through SlotNtpUpdate again and takes the server from
        // the field anew.
        if (++m_nSyncAttempts < kMostAttempts) {
            SlotNtpUpdate();
            return;
        }
        QString text = TranslateTextKey("localdisplay_ntp_update_failed");
        text.replace(QLatin1String("{0}"), QLatin1String(kNtpDeviceWord));
        text.replace(QLatin1String("{1}"), CurrentServer());
        // The text contains the host name as typed, so it is escaped to keep characters in it from
        // being read as markup.
        ShowMsgBox(this, text.toHtmlEscaped(), MSG_ICON_INFO, MSG_BUTTONS_OK, true);
        ULVO_LOG(DebugLogger::SYSTEM, DebugLogger::LOG_ERROR, "Failed to sync time with NTP.");
    }
    // Reached after a success and after the last failed attempt alike, so the next sync starts
    // with a full set of attempts.
    m_nSyncAttempts = 0;
    // Changes shown are saved whether or not the sync worked. The mask then stays up for the save
    // with a new text, and the end of the save lowers it. With nothing changed, as when only the
    // update button was pressed, the text is reset and the mask comes down here.
    if (IsDirty()) {
        emit SigSetMaskText(TranslateTextKey("tq_common_common_saving"));
        SaveTimeSetting();
        return;
    }
    emit SigSetMaskText(TranslateTextKey("tq_common_common_loading"));
    emit SigUnmask();
}
