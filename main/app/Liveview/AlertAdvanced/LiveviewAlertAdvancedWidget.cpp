#include "main/app/Liveview/AlertAdvanced/LiveviewAlertAdvancedWidget.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const char* const kApi = "ULVO.Tarnwatch.Alert.Setting";
const int kNumberType = 7; // digits only
const int kMaxSizeGb = 500;
const int kLabelWidth = 342;
const int kFieldWidth = 225;
const int kMessageMs = 5000;

QGridLayout* NewGrid(QWidget* holder, bool thirdColumn, int stretchRow)
{
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    grid->setColumnMinimumWidth(0, kLabelWidth);
    grid->setColumnMinimumWidth(1, kFieldWidth);
    if (thirdColumn)
        grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(stretchRow, 1);
    return grid;
}

QLabel* NewFieldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFixedWidth(kLabelWidth);
    label->setMinimumHeight(28);
    return label;
}

UlvoLineEdit* NewNumberField(QWidget* parent, int max)
{
    auto* edit = new UlvoLineEdit(parent, kNumberType, false);
    edit->SetRange(1, max, false);
    return edit;
}

int NumberOf(const UlvoLineEdit* edit)
{
    return edit->text().toInt(); // empty text reads 0
}

// The field's own rules (not blank, within its range), leaving out the mark the page sets
// on the recording days: that mark is a warning only.
bool PassesOwnChecks(const UlvoLineEdit* edit)
{
    bool ok = false;
    const int value = edit->text().toInt(&ok);
    return ok && value >= edit->GetRange().first && value <= edit->GetRange().second;
}
} // namespace

LiveviewAlertAdvancedWidget::LiveviewAlertAdvancedWidget(QWidget* parent, int serverId)
    : QWidget(parent), m_nServerId(serverId)
{
    setUpdatesEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pScroll = new UlvoScrollArea(this);
    m_pScroll->setWidgetResizable(false);
    m_pContent = new QWidget;
    auto* contentLayout = new QVBoxLayout(m_pContent);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(8);
    BuildReminderPanel(m_pContent);
    BuildArchivePanel(m_pContent);
    contentLayout->addWidget(m_pPanels[0]);
    contentLayout->addWidget(m_pPanels[1]);
    contentLayout->addStretch(1);
    m_pScroll->setWidget(m_pContent);
    layout->addWidget(m_pScroll, 1);

    m_pBottomBar = new UlvoBottomBar(this);
    m_pBottomBar->AddRight(BOTTOM_BAR_CLOSE);
    m_pBottomBar->AddRight(BOTTOM_BAR_SAVE);
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_CLOSE), &QAbstractButton::clicked, this,
            &LiveviewAlertAdvancedWidget::SigRequestClose);
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_SAVE), &QAbstractButton::clicked, this,
            &LiveviewAlertAdvancedWidget::SlotSave);
    layout->addWidget(m_pBottomBar);

    for (UlvoRevertable* member :
         std::initializer_list<UlvoRevertable*>{m_pBeep, m_pFlash, m_pFrame, m_pFrameType, m_pPopout, m_pPopoutCount,
                                                m_pSizeCheck, m_pLogDays, m_pRecDays, m_pSize})
        AddRevertable(member);
    setUpdatesEnabled(true);
    Retranslate();
    // Until a reply is read the boxes hold no values of the server's.
    m_load.SetPending(PAGE_SETTINGS);
    m_pLoadCallback = MakeCustomCallback(this, &LiveviewAlertAdvancedWidget::CallbackLoad);
    m_pSaveCallback = MakeCustomCallback(this, &LiveviewAlertAdvancedWidget::CallbackSave);
}

void LiveviewAlertAdvancedWidget::BuildReminderPanel(QWidget* content)
{
    m_pPanels[0] = new UlvoFieldSet(content);
    auto* holder = new QWidget(m_pPanels[0]);
    QGridLayout* grid = NewGrid(holder, false, 5);
    m_pBeep = new UlvoCheckBox(holder);
    m_pFlash = new UlvoCheckBox(holder);
    m_pFrame = new UlvoCheckBox(holder);
    m_pFrameType = new UlvoComboBox(holder);
    m_pFrameType->setFixedWidth(kFieldWidth);
    m_pFrameType->AddItem(GetText(2232), 1);
    m_pFrameType->AddItem(GetText(2233), 2);
    m_pFrameType->setEnabled(false);
    m_pPopout = new UlvoCheckBox(holder);
    m_pPopoutCount = new UlvoComboBox(holder);
    for (int count = 1; count <= 5; ++count)
        m_pPopoutCount->AddItem(QString::number(count), count);
    m_pPopoutCount->setEnabled(false);
    connect(m_pFrame, &QAbstractButton::toggled, m_pFrameType, &QWidget::setEnabled);
    connect(m_pPopout, &QAbstractButton::toggled, m_pPopoutCount, &QWidget::setEnabled);

    auto* countRow = new QWidget(holder);
    auto* countLayout = new QHBoxLayout(countRow);
    countLayout->setContentsMargins(0, 0, 0, 0);
    countLayout->addSpacing(27);
    auto* countLabel = new QLabel(GetText(2245), countRow);
    countLabel->setWordWrap(true);
    countLabel->setFixedWidth(315);
    countLabel->setMinimumHeight(28);
    countLayout->addWidget(countLabel);
    m_pPopoutInfo = new UlvoInfoIcon(holder);

    grid->addWidget(m_pBeep, 0, 0, 1, 3);
    grid->addWidget(m_pFlash, 1, 0, 1, 3);
    grid->addWidget(m_pFrame, 2, 0);
    grid->addWidget(m_pFrameType, 2, 1);
    grid->addWidget(m_pPopout, 3, 0, 1, 3);
    grid->addWidget(countRow, 4, 0);
    grid->addWidget(m_pPopoutCount, 4, 1);
    grid->addWidget(m_pPopoutInfo, 4, 2);
    m_pPanels[0]->SetContentWidget(holder);
}

void LiveviewAlertAdvancedWidget::BuildArchivePanel(QWidget* content)
{
    m_pPanels[1] = new UlvoFieldSet(content);
    auto* holder = new QWidget(m_pPanels[1]);
    QGridLayout* grid = NewGrid(holder, true, 3);
    const QString days = QStringLiteral(" (") + GetText(953) + QStringLiteral("):");
    m_pLogDays = NewNumberField(holder, 90);
    m_pRecDays = NewNumberField(holder, 90);
    m_pSize = NewNumberField(holder, kMaxSizeGb);
    m_pSize->SetRange(1, kMaxSizeGb, true);
    m_pSize->setEnabled(false);
    m_pSizeCheck = new UlvoCheckBox(holder);
    m_pSizeCheck->setFixedWidth(kLabelWidth);
    connect(m_pSizeCheck, &QAbstractButton::toggled, m_pSize, &QWidget::setEnabled);
    connect(m_pLogDays, &QLineEdit::editingFinished, this, &LiveviewAlertAdvancedWidget::SlotRecKeepEdited);
    connect(m_pRecDays, &QLineEdit::editingFinished, this, &LiveviewAlertAdvancedWidget::SlotRecKeepEdited);
    auto* info = new QLabel(holder);
    info->setPixmap(GetStatusIndicatorPixmap(1));
    m_pRecDaysInfo = info;

    grid->addWidget(NewFieldLabel(GetText(2242) + days, holder), 0, 0);
    grid->addWidget(m_pLogDays, 0, 1);
    grid->addWidget(NewFieldLabel(GetText(2246) + days, holder), 1, 0);
    grid->addWidget(m_pRecDays, 1, 1);
    grid->addWidget(m_pRecDaysInfo, 1, 2);
    grid->addWidget(m_pSizeCheck, 2, 0);
    grid->addWidget(m_pSize, 2, 1);
    m_pPanels[1]->SetContentWidget(holder);
}

void LiveviewAlertAdvancedWidget::Retranslate()
{
    m_pPanels[0]->SetTitle(GetText(2228));
    m_pPanels[1]->SetTitle(GetText(2241));
    m_pBeep->SetElidedText(GetText(2235));
    m_pFlash->SetElidedText(GetText(2238));
    m_pFrame->SetElidedText(GetText(2237));
    m_pPopout->SetElidedText(GetText(2239));
    m_pSizeCheck->SetElidedText(GetText(2248) + QStringLiteral(" (") + GetText(3661) + QLatin1Char(')'));
    m_pPopoutInfo->setToolTip(QStringLiteral("<p>") + GetText(2250) + QStringLiteral("</p>"));
    m_pRecDaysInfo->setToolTip(QStringLiteral("<html>\n<table width=\"575\">\n<tr><td>") + GetText(2247) +
                               QStringLiteral("</td></tr>\n</table>\n</html>"));
    m_pFrameType->setItemText(0, GetText(2232));
    m_pFrameType->setItemText(1, GetText(2233));
    m_pBottomBar->RetranslateButtons();
}

void LiveviewAlertAdvancedWidget::SetPanelVisible(int index, bool visible)
{
    if (index == 0 || index == 1)
        m_pPanels[index]->setVisible(visible);
}

void LiveviewAlertAdvancedWidget::Load()
{
    m_load.SetPending(PAGE_SETTINGS);
    emit SigMask(false);
    m_pBottomBar->ShowStatusByCode(STATUS_LOADING);
    SendWebApi(QString::fromLatin1(kApi), QStringLiteral("GetAdvSetting"), 1, m_nServerId, Json::Value(),
               m_pLoadCallback);
}

void LiveviewAlertAdvancedWidget::CallbackLoad(bool blSuccess, const Json::Value& data)
{
    emit SigUnmask();
    m_pBottomBar->ClearStatusAfter(0);
    // Every member is read before any box is filled: a reply the page cannot read whole
    // leaves the form as it was and cannot be saved, since a save sends every box.
    UlvoMemberReader read(data);
    read.Require(
        {"enableBeep", "enableIconFlash", "blRecRotBySize", "logRotDay", "recRotDay", "recRotSize", "frameType"});
    const bool beep = read.Bool("enableBeep", false);
    const bool flash = read.Bool("enableIconFlash", false);
    const bool bySize = read.Bool("blRecRotBySize", false);
    const int logDays = read.Int("logRotDay", 0);
    const int recDays = read.Int("recRotDay", 0);
    const int size = read.Int("recRotSize", 0);
    const int frameType = read.Int("frameType", 0);
    // Older servers leave the pop-up limit out: pop-ups show as off, and the limit goes back
    // only once the user sets it.
    m_blPopoutRead = read.Has("maxPopout");
    const int popout = read.Int("maxPopout", 0);
    if (!blSuccess || !read.IsReadable()) {
        if (blSuccess)
            LogUnreadableReply(DebugLogger::LIVEVIEW, "advanced alert settings", read);
        SetLoaded(false);
        return;
    }
    m_pBeep->setChecked(beep);
    m_pFlash->setChecked(flash);
    m_pFrame->setChecked(frameType != 0);
    m_pFrameType->setEnabled(frameType != 0);
    if (frameType != 0)
        m_pFrameType->setCurrentIndex(frameType - 1);
    m_pSizeCheck->setChecked(bySize);
    m_pSize->setEnabled(bySize);
    m_pPopout->setChecked(popout > 0);
    m_pPopoutCount->setEnabled(popout > 0);
    m_pPopoutCount->SetCurrentByData(popout, 0);
    m_pLogDays->setText(QString::number(logDays));
    m_pRecDays->setText(QString::number(recDays));
    m_pSize->setText(QString::number(size));
    Commit();
    m_pLogDays->Validate();
    SlotRecKeepEdited();
    SetLoaded(true);
}

void LiveviewAlertAdvancedWidget::SetLoaded(bool ok)
{
    m_load.SetDone(PAGE_SETTINGS, ok);
    m_load.UpdateBar(m_pBottomBar, BOTTOM_BAR_SAVE);
}

void LiveviewAlertAdvancedWidget::SlotSave()
{
    if (m_load.RefuseSave(m_pBottomBar, 0))
        return;
    if (!IsDirty()) {
        m_pBottomBar->ShowStatusByCode(STATUS_NOTHING_CHANGED);
        return;
    }
    const bool logOk = PassesOwnChecks(m_pLogDays);
    const bool recOk = PassesOwnChecks(m_pRecDays);
    const bool sizeOk = !m_pSizeCheck->isChecked() || PassesOwnChecks(m_pSize);
    if (!logOk || !recOk || !sizeOk) {
        m_pBottomBar->ShowStatusByCode(STATUS_FORM_INVALID);
        return;
    }
    emit SigMask(false);
    m_pBottomBar->ShowStatusByCode(STATUS_SAVING);
    int size = NumberOf(m_pSize);
    if (size > kMaxSizeGb) {
        m_pSize->setText(QString::number(kMaxSizeGb));
        m_pSize->Validate();
        size = kMaxSizeGb;
    }
    Json::Value params(Json::objectValue);
    params["enableBeep"] = m_pBeep->isChecked();
    params["enableIconFlash"] = m_pFlash->isChecked();
    params["blRecRotBySize"] = m_pSizeCheck->isChecked();
    params["frameType"] = FrameTypeValue();
    params["logRotDay"] = NumberOf(m_pLogDays);
    params["recRotDay"] = NumberOf(m_pRecDays);
    params["recRotSize"] = size;
    if (m_blPopoutRead || m_pPopout->IsDirty() || (m_pPopoutCount->isEnabled() && m_pPopoutCount->IsDirty()))
        params["maxPopout"] = PopoutValue();
    SendWebApi(QString::fromLatin1(kApi), QStringLiteral("SetAdvSetting"), 1, m_nServerId, params, m_pSaveCallback);
}

void LiveviewAlertAdvancedWidget::CallbackSave(bool blSuccess, const Json::Value&)
{
    emit SigUnmask();
    m_pBottomBar->ClearStatusAfter(0);
    if (blSuccess) {
        m_pBottomBar->ShowStatusByCode(STATUS_APPLIED);
        Commit();
    } else {
        m_pBottomBar->ShowWarningStatus(GetText(3499), kMessageMs);
    }
}

void LiveviewAlertAdvancedWidget::SlotRecKeepEdited()
{
    if (!m_pLogDays->property("Legal").toBool())
        return;
    const int recDays = NumberOf(m_pRecDays);
    if (recDays >= 1 && recDays <= 90 && recDays > NumberOf(m_pLogDays))
        m_pRecDays->SetLegalWithToolTip(false, GetText(2249), false);
    else
        m_pRecDays->SetLegalWithToolTip(true, QString(), false); // back to its normal tool tip
}

int LiveviewAlertAdvancedWidget::FrameTypeValue() const
{
    return m_pFrame->isChecked() ? m_pFrameType->currentData().toInt() : 0;
}

int LiveviewAlertAdvancedWidget::PopoutValue() const
{
    return m_pPopoutCount->isEnabled() ? m_pPopoutCount->currentData().toInt() : 0;
}

bool LiveviewAlertAdvancedWidget::IsDirty()
{
    // The kind and count only count while their check boxes let them be chosen.
    for (UlvoRevertable* member : std::initializer_list<UlvoRevertable*>{m_pBeep, m_pFlash, m_pFrame, m_pSizeCheck,
                                                                         m_pPopout, m_pLogDays, m_pRecDays, m_pSize})
        if (member->IsDirty())
            return true;
    return (m_pFrameType->isEnabled() && m_pFrameType->IsDirty()) ||
           (m_pPopoutCount->isEnabled() && m_pPopoutCount->IsDirty());
}

void LiveviewAlertAdvancedWidget::ResetToDefault()
{
    m_pPanels[0]->SetCollapsed(false);
    m_pPanels[1]->SetCollapsed(false);
    UlvoRevertableGroup::ResetToDefault();
}

void LiveviewAlertAdvancedWidget::Commit()
{
    UlvoRevertableGroup::Commit();
    emit SigAlertAdvancedChanged(m_pBeep->isChecked(), m_pFlash->isChecked(), FrameTypeValue(), PopoutValue());
}

void LiveviewAlertAdvancedWidget::resizeEvent(QResizeEvent* event)
{
    m_pContent->setMinimumWidth(width());
    m_pContent->adjustSize();
    QWidget::resizeEvent(event);
}
