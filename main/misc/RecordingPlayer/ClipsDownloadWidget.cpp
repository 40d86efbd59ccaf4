#include "main/misc/RecordingPlayer/ClipsDownloadWidget.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoDatePicker.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoTextHelpers.h"
#include "main/desktop/Download/FileDownloadMgr.h"
#include "main/misc/RecordingPlayer/ClipDisplayWidget.h"
#include "main/misc/RecordingPlayer/DisplayTime.h"
#include "main/misc/RecordingPlayer/UlvoDateTimeFieldWidget.h"
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace {
const int kTextTitle = 3396;
const int kTextIntro = 1605;
const int kTextWholeFile = 1587;
const int kTextClip = 1588;
const int kTextStart = 1579;
const int kTextStop = 1580;
const int kTextTooShort = 1568;
const int kStatusFormInvalid = 259;
const char kLabelStyle[] = "QLabel{color: #36434D; font-size: 12px;}QLabel:disabled{color: #575D61; font-size: 12px;}";
const char kDisabledDateStyle[] =
    "UlvoDateField{border-color: #DCDCDC;}QToolTip {background-color: #000000; border: 1px solid #FFFFFF;}";

QLabel* NewStyledLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QLatin1String(kLabelStyle));
    return label;
}

void ShowTime(UlvoDateTimeFieldWidget* field, const QDateTime& time)
{
    field->GetDateField()->SetDate(time.date());
    field->GetHourEdit()->setText(time.toString(QStringLiteral("hh")));
    field->GetMinuteEdit()->setText(time.toString(QStringLiteral("mm")));
    field->GetSecondEdit()->setText(time.toString(QStringLiteral("ss")));
}

void RevalidateEdits(UlvoDateTimeFieldWidget* field)
{
    field->GetHourEdit()->Validate();
    field->GetMinuteEdit()->Validate();
    field->GetSecondEdit()->Validate();
}

// Takes an int member out of the params (a time the server is not to see).
bool TakeParam(Json::Value& params, const char* key, int& value)
{
    if (!params.isObject() || !params.isMember(key))
        return false;
    value = params[key].asInt();
    params.removeMember(key);
    return true;
}
} // namespace

ClipsDownloadWidget::ClipsDownloadWidget() : UlvoWindow(Json::Value())
{
    setFixedSize(644, 500);
    SetTitle(GetText(kTextTitle));

    m_pIntroLabel = NewStyledLabel(GetText(kTextIntro), this);
    m_pIntroLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pOptionsBox = new QWidget(this);
    m_pOptionsBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pWholeRadio = new UlvoRadioButton(GetText(kTextWholeFile), m_pOptionsBox);
    m_pWholeRadio->setChecked(true);
    m_pClipRadio = new UlvoRadioButton(GetText(kTextClip), m_pOptionsBox);
    m_pRangeLabel = new QLabel(m_pOptionsBox);
    m_pRangeLabel->setStyleSheet(QStringLiteral("QLabel{color: #36434D; font-size: 12px; font-weight: bold;}"));
    m_pStartCaption = NewStyledLabel(GetTextWithColon(kTextStart), m_pOptionsBox);
    m_pStopCaption = NewStyledLabel(GetTextWithColon(kTextStop), m_pOptionsBox);
    m_pStartField = new UlvoDateTimeFieldWidget(m_pOptionsBox);
    m_pStopField = new UlvoDateTimeFieldWidget(m_pOptionsBox);
    m_pWarningLabel = NewStyledLabel(
        QStringLiteral("*%1").arg(GetText(kTextTooShort).replace(QLatin1String("{0}"), QString::number(kMinClipSec))),
        this);
    m_pWarningLabel->setWordWrap(true);
    m_pWarningLabel->hide();
    m_pDisplay = new ClipDisplayWidget(this);

    auto* grid = new QGridLayout(m_pOptionsBox);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(3);
    grid->setColumnMinimumWidth(0, 24);
    grid->setColumnMinimumWidth(1, 200);
    grid->setColumnMinimumWidth(2, 350);
    grid->setColumnStretch(3, 1);
    grid->addWidget(m_pWholeRadio, 0, 0, 1, -1);
    grid->addWidget(m_pRangeLabel, 1, 1, 1, -1);
    grid->addWidget(m_pClipRadio, 2, 0, 1, -1);
    grid->addWidget(m_pStartCaption, 3, 1);
    grid->addWidget(m_pStartField, 3, 2, 1, -1);
    grid->addWidget(m_pStopCaption, 4, 1);
    grid->addWidget(m_pStopField, 4, 2, 1, -1);

    connect(m_pClipRadio, &UlvoRadioButton::toggled, this, &ClipsDownloadWidget::SlotSetClipsDownloadEnabled);
    for (UlvoDateTimeFieldWidget* field : {m_pStartField, m_pStopField}) {
        connect(field, &UlvoDateTimeFieldWidget::SigTimeUpdate, this,
                &ClipsDownloadWidget::SlotUpdateClipsDisplayWidget);
        connect(field, &UlvoDateTimeFieldWidget::SigValidateDone, this,
                &ClipsDownloadWidget::SlotUpdateClipsDisplayWidget);
    }

    AddContentSpacing(15);
    AddContentWidget(m_pIntroLabel);
    AddContentSpacing(15);
    AddContentWidget(m_pOptionsBox);
    AddContentSpacing(22);
    AddContentWidget(m_pDisplay);
    AddContentSpacing(15);
    AddContentWidget(m_pWarningLabel);
    AddContentStretch(1);

    AddRight(BOTTOM_BAR_CLOSE);
    AddRight(BOTTOM_BAR_FINISH);
    connect(GetButton(BOTTOM_BAR_FINISH), &QPushButton::clicked, this, &ClipsDownloadWidget::SlotStartDownload);
    connect(GetButton(BOTTOM_BAR_CLOSE), &QPushButton::clicked, this, &ClipsDownloadWidget::SlotClose);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &ClipsDownloadWidget::SlotClose);
    ResetOptions();
}

void ClipsDownloadWidget::SetMediaInfo(const MediaInfo& info, int sourceKind)
{
    const QDate date = ToDisplayDateTime(info.StartTime).date();
    // An alert recording keeps its own name; others get the date and, later, the times.
    const QString name =
        sourceKind == 1
            ? info.strFilePrefix
            : QStringLiteral("%1-%2-%3-%4.mp4").arg(info.strFilePrefix, date.toString(QStringLiteral("yyyyMMdd")));
    Json::Value params(Json::objectValue);
    params["recEvtType"] = sourceKind;
    params["eventId"] = info.EventId;
    params["archId"] = info.ArchId;
    params["mountId"] = info.MountId;
    DownloadTaskInfo task;
    task.FileType = DOWNLOAD_FILE_RECORDING;
    task.FileName = name;
    task.JsonParams = params;
    task.FileSizeByte = qint64(info.EventSize) << 10;
    task.HbId = info.HBId;
    m_startTime = info.StartTime;
    m_stopTime = info.StopTime;
    SetTask(task);
}

void ClipsDownloadWidget::SetTask(const DownloadTaskInfo& task)
{
    m_task = task;
    TakeParam(m_task.JsonParams, "StartTime", m_startTime);
    TakeParam(m_task.JsonParams, "StopTime", m_stopTime);
    RefreshFields();
    ResetOptions();
}

QString ClipsDownloadWidget::MakeFileName(int a, int b) const
{
    const QString format = QStringLiteral("hhmmss");
    const QString first = ToDisplayDateTime(a).toString(format);
    const QString second = ToDisplayDateTime(b).toString(format);
    // Fills the two lowest open placeholders; a name without them stays as it is.
    QString name = m_task.FileName;
    for (const QString& value : {first, second}) {
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("%(\\d)")).match(name);
        if (!match.hasMatch())
            break;
        int lowest = 10;
        for (auto it = QRegularExpression(QStringLiteral("%(\\d)")).globalMatch(name); it.hasNext();)
            lowest = qMin(lowest, it.next().captured(1).toInt());
        name.replace(QStringLiteral("%%1").arg(lowest), value);
    }
    return name;
}

void ClipsDownloadWidget::SetRange(int start, int stop)
{
    // Type 4 asks the recording's Download for a part of it.
    m_task.FileType = DOWNLOAD_FILE_SMART_SEARCH;
    m_task.FileName = MakeFileName(start, stop);
    if (!m_task.JsonParams.isObject())
        m_task.JsonParams = Json::Value(Json::objectValue);
    m_task.JsonParams["offsetTimeMs"] = Json::Int64(qMax(start - m_startTime, 0)) * 1000;
    m_task.JsonParams["playTimeMs"] = Json::Int64(stop - start) * 1000;
}

void ClipsDownloadWidget::ResetOptions()
{
    const bool longEnough = qAbs(qint64(m_stopTime) - m_startTime) >= kMinClipSec;
    m_pClipRadio->setEnabled(longEnough);
    m_pWarningLabel->setVisible(!longEnough);
    m_pWholeRadio->setChecked(true);
    for (QWidget* widget : {static_cast<QWidget*>(m_pStartCaption), static_cast<QWidget*>(m_pStopCaption),
                            static_cast<QWidget*>(m_pStartField), static_cast<QWidget*>(m_pStopField)})
        widget->setEnabled(false);
}

void ClipsDownloadWidget::RefreshFields()
{
    const QDateTime start = ToDisplayDateTime(m_startTime);
    const QDateTime stop = ToDisplayDateTime(m_stopTime);
    const QString format = QStringLiteral("yyyy/MM/dd hh:mm:ss");
    m_pRangeLabel->setText(QStringLiteral("%1 - %2").arg(start.toString(format), stop.toString(format)));
    ShowTime(m_pStartField, start);
    ShowTime(m_pStopField, stop);
    m_pStartField->SetTimeRange(m_startTime, m_stopTime);
    m_pStopField->SetTimeRange(m_startTime, m_stopTime);
    m_pStartField->AddRelation(UlvoDateTimeFieldWidget::RELATION_EARLIER, m_pStopField);
    m_pStopField->AddRelation(UlvoDateTimeFieldWidget::RELATION_LATER, m_pStartField);
    // The calendars offer only the days the recording covers.
    const QDate firstDay = m_pStartField->GetDateField()->GetDate();
    const QDate lastDay = m_pStopField->GetDateField()->GetDate();
    for (UlvoDateTimeFieldWidget* field : {m_pStartField, m_pStopField}) {
        UlvoDatePicker* picker = field->GetDateField()->GetDatePicker();
        if (!picker)
            continue;
        picker->SetMarkedDatesOnly(true);
        picker->ClearMarkedDates();
        for (QDate day = firstDay; day.isValid() && day <= lastDay; day = day.addDays(1))
            picker->AddMarkedDate(day);
    }
    m_pDisplay->rangeStart = m_pDisplay->clipStart = m_startTime;
    m_pDisplay->rangeEnd = m_pDisplay->clipEnd = m_stopTime;
    m_pDisplay->Refresh();
}

bool ClipsDownloadWidget::FieldsUsable() const
{
    return m_pStartField->IsComplete() && m_pStartField->IsLegal() && m_pStopField->IsComplete() &&
           m_pStopField->IsLegal();
}

bool ClipsDownloadWidget::PrepareFinishTask()
{
    if (m_pWholeRadio->isChecked()) {
        m_task.FileName = MakeFileName(m_startTime, m_stopTime);
        return true;
    }
    if (!FieldsUsable())
        return false;
    SetRange(m_pStartField->GetTime(), m_pStopField->GetTime());
    return true;
}

void ClipsDownloadWidget::SlotStartDownload()
{
    if (!PrepareFinishTask()) {
        GetBottomBar()->ShowStatusByCode(kStatusFormInvalid);
        return;
    }
    hide();
    FileDownloadMgr::Instance()->InsertTask(m_task);
    close();
}

void ClipsDownloadWidget::SlotClose()
{
    close();
}

void ClipsDownloadWidget::SlotSetClipsDownloadEnabled(bool blEnable)
{
    for (QWidget* widget : {static_cast<QWidget*>(m_pStartCaption), static_cast<QWidget*>(m_pStopCaption),
                            static_cast<QWidget*>(m_pStartField), static_cast<QWidget*>(m_pStopField)})
        widget->setEnabled(blEnable);
    RevalidateEdits(m_pStartField);
    RevalidateEdits(m_pStopField);
    // Within one day only the times can change.
    if (m_pStartField->GetDateField()->GetDate().daysTo(m_pStopField->GetDateField()->GetDate()) <= 0) {
        for (UlvoDateTimeFieldWidget* field : {m_pStartField, m_pStopField}) {
            field->GetDateField()->setEnabled(false);
            field->GetDateField()->setStyleSheet(QLatin1String(kDisabledDateStyle));
        }
    }
}

void ClipsDownloadWidget::SlotUpdateClipsDisplayWidget()
{
    if (FieldsUsable()) {
        m_pDisplay->clipStart = m_pStartField->GetTime();
        m_pDisplay->clipEnd = m_pStopField->GetTime();
    } else {
        m_pDisplay->clipStart = m_pDisplay->clipEnd = -1;
    }
    m_pDisplay->Refresh();
}

void ClipsDownloadWidget::showEvent(QShowEvent* event)
{
    UlvoWindow::showEvent(event);
    RefreshFields();
}
