/*
 * Lays out the video and automatic logout settings and translates between stored values and
 * control states. InitSettings loads the controls, and the getters turn them back into the same
 * kind of values for a save. The idle duration is the one field that can hold bad input, so
 * IsInputLegal, ShowInputError and RevertIllegalIdleDuration all deal with it. Controls that
 * depend on a tick box are enabled with it, and they count as changed only while that box is
 * ticked.
 */
#include "main/desktop/Options/AdvancedTab.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"

#include <QGridLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QToolTip>
#include <QVBoxLayout>

namespace {
const int kNumberType = 7;
const int kWindowWidth = 850;

QLabel* WrapLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QString Key(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}
} // namespace

AdvancedTab::AdvancedTab(QWidget* parent) : QWidget(parent)
{
    // The two selectors match the object names given to the idle label and the except-video box
    // further down; renaming either one there loses its indent.
    setStyleSheet(QStringLiteral("QLabel#IdleDuration{padding-left: 22px;}QCheckBox#ExceptVideo{padding-left: 22px;}"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(4);

    auto* videoSet = new UlvoFieldSet(this);
    videoSet->SetTitle(Key("options_video_settings"));
    auto* videoBody = new QWidget(videoSet);
    auto* videoGrid = new QGridLayout(videoBody);
    videoGrid->setContentsMargins(4, 8, 4, 8);
    videoGrid->setSpacing(4);
    videoGrid->setColumnMinimumWidth(0, 200);
    videoGrid->setColumnMinimumWidth(1, 200);
    videoGrid->setColumnMinimumWidth(2, 50);
    videoGrid->setColumnStretch(3, 1);
    m_pVideoBg = new UlvoComboBox(videoBody);
    m_pVideoBg->setFixedWidth(260);
    // The number attached to each entry is what gets stored, not its position, so the entries can
    // be reordered without changing the meaning of saved settings.
    m_pVideoBg->AddItem(Key("options_color_light_gray"), 0);
    m_pVideoBg->AddItem(Key("options_color_black"), 1);
    m_pScaling = new UlvoComboBox(videoBody);
    m_pScaling->setFixedWidth(260);
    m_pScaling->AddItem(Key("options_high_performance"), false);
    m_pScaling->AddItem(Key("options_high_quality"), true);
    m_pSnapshot = new UlvoCheckBox(Key("snapshot_last_duration") + QStringLiteral(" (") +
                                       Key("tq_common_common_second") + QLatin1Char(')'),
                                   videoBody);
    m_pDuration = new UlvoComboBox(videoBody);
    m_pDuration->setFixedWidth(260);
    // These entries carry no data: the stored value is the position plus one, so "15" at index 2
    // is stored as 3. Inserting or reordering entries would change what existing settings mean.
    for (const QString& text : {QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20"),
                                Key("action_rule_forever")})
        m_pDuration->AddItem(text);
    connect(m_pSnapshot, &QAbstractButton::toggled, m_pDuration, &QWidget::setEnabled);
    m_pPlayRate = new UlvoCheckBox(Key("options_preserve_play_rate"), videoBody);
    videoGrid->addWidget(WrapLabel(Key("options_video_background_color") + QLatin1Char(':'), videoBody), 0, 0);
    videoGrid->addWidget(m_pVideoBg, 0, 1);
    videoGrid->addWidget(WrapLabel(Key("options_video_scaling") + QLatin1Char(':'), videoBody), 1, 0);
    videoGrid->addWidget(m_pScaling, 1, 1);
    videoGrid->addWidget(m_pSnapshot, 2, 0);
    videoGrid->addWidget(m_pDuration, 2, 1);
    videoGrid->addWidget(m_pPlayRate, 3, 0, 1, 4);
    videoSet->SetContentWidget(videoBody);

    auto* logoutSet = new UlvoFieldSet(this);
    logoutSet->SetTitle(Key("options_auto_logout"));
    auto* logoutBody = new QWidget(logoutSet);
    auto* logoutGrid = new QGridLayout(logoutBody);
    logoutGrid->setContentsMargins(0, 4, 0, 0);
    logoutGrid->setVerticalSpacing(4);
    logoutGrid->setHorizontalSpacing(0);
    logoutGrid->setColumnMinimumWidth(0, 380);
    logoutGrid->setColumnMinimumWidth(1, 300);
    logoutGrid->setColumnStretch(2, 1);
    for (int row = 0; row < 4; ++row)
        logoutGrid->setRowMinimumHeight(row, 28);
    QLabel* description = WrapLabel(Key("options_auto_logout_description"), logoutBody);
    // A wrapping label has no natural width of its own; fixing it at 850 - 32 = 818 pixels settles
    // where its lines break.
    description->setFixedWidth(kWindowWidth - 32);
    m_pAutoLogout = new UlvoCheckBox(Key("options_auto_logout_enable"), logoutBody);
    auto* idleLabel = new UlvoElideLabel(
        QStringLiteral("%1 (%2):").arg(Key("options_auto_logout_idle_duration"), Key("tq_common_common_minute")),
        logoutBody);
    idleLabel->setObjectName(QStringLiteral("IdleDuration"));
    m_pIdleDuration = new UlvoLineEdit(logoutBody, kNumberType, false, 64);
    // Typing is held to a positive number without leading zeros.
    m_pIdleDuration->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9][0-9]*")), m_pIdleDuration));
    // The pattern above limits the characters but not the size: 70000 can be typed and is refused
    // only by this range when the field is validated.
    m_pIdleDuration->SetRange(1, kMaxIdleMinutes, true);
    // A refused key ("0", a letter) names the range too, not only a bad format.
    m_pIdleDuration->SetErrorText(LINE_EDIT_FORMAT, m_pIdleDuration->GetErrorText(LINE_EDIT_OUT_OF_RANGE));
    m_pExceptVideo = new UlvoCheckBox(Key("options_auto_logout_avoid_video_playing"), logoutBody);
    m_pExceptVideo->setObjectName(QStringLiteral("ExceptVideo"));
    logoutGrid->addWidget(description, 0, 0, 1, 3);
    logoutGrid->addWidget(m_pAutoLogout, 1, 0);
    logoutGrid->addWidget(idleLabel, 2, 0);
    logoutGrid->addWidget(m_pIdleDuration, 2, 1);
    logoutGrid->addWidget(m_pExceptVideo, 3, 0);
    logoutSet->SetContentWidget(logoutBody);
    connect(m_pAutoLogout, &QAbstractButton::toggled, this, &AdvancedTab::SlotUpdateAutoLogoutEnable);

    layout->addWidget(videoSet);
    layout->addWidget(logoutSet);
    layout->addStretch();
    // No toggled signal has fired yet, so the slot is called by hand to give the dependent fields
    // the state of the unticked box.
    SlotUpdateAutoLogoutEnable();
}

void AdvancedTab::SlotUpdateAutoLogoutEnable()
{
    const bool on = m_pAutoLogout->isChecked();
    m_pIdleDuration->setEnabled(on);
    m_pExceptVideo->setEnabled(on);
    m_pIdleDuration->Validate();
}

void AdvancedTab::InitSettings(int videoBgColor, bool ffmpegScale, bool preservePlayRate, bool autoLogout,
                               int idleMinutes, bool exceptVideo, bool dispSnapshot, int dispDuration)
{
    const int colorIndex = m_pVideoBg->findData(videoBgColor);
    m_pVideoBg->setCurrentIndex(colorIndex);
    // findData returns -1 when no entry carries the value. The scaler then falls back to its first
    // entry, while an unknown background colour above leaves that box without a selection.
    const int scaleIndex = m_pScaling->findData(ffmpegScale);
    m_pScaling->setCurrentIndex(scaleIndex < 0 ? 0 : scaleIndex);
    m_pSnapshot->setChecked(dispSnapshot);
    // A stored duration outside 1..5 selects nothing.
    m_pDuration->setCurrentIndex(dispDuration >= 1 && dispDuration <= m_pDuration->count() ? dispDuration - 1 : -1);
    // Set directly because toggled fires only on a change: loading "off" into a box that is
    // already off would leave the duration enabled.
    m_pDuration->setEnabled(dispSnapshot);
    m_pPlayRate->setChecked(preservePlayRate);
    m_pAutoLogout->setChecked(autoLogout);
    // setText is not held to the input pattern, so a stored 0 does appear in the field and is left
    // for Validate to judge.
    m_pIdleDuration->setText(QString::number(idleMinutes));
    m_pExceptVideo->setChecked(exceptVideo);
    // Needed even though setChecked may already have run this slot: it stays silent when the box
    // does not change, and when it does fire, the new minutes are not in the field yet.
    SlotUpdateAutoLogoutEnable();
}

// With automatic logout off the duration has no effect, so bad text in the disabled field does not
// block a save.
bool AdvancedTab::IsInputLegal()
{
    if (!m_pAutoLogout->isChecked())
        return true;
    return m_pIdleDuration->Validate() == LINE_EDIT_OK;
}

void AdvancedTab::ShowInputError()
{
    // A field on a page that is not showing is skipped, as the tooltip would have nothing to point
    // at.
    if (IsInputLegal() || !m_pIdleDuration->isVisible())
        return;
    // Focus moves first because a focus change closes an open tooltip. The text then appears at
    // the field's lower left corner.
    m_pIdleDuration->setFocus(Qt::OtherFocusReason);
    QToolTip::showText(m_pIdleDuration->mapToGlobal(QPoint(0, m_pIdleDuration->height())),
                       m_pIdleDuration->GetErrorText(m_pIdleDuration->Validate()), m_pIdleDuration);
}

// Covers what IsInputLegal lets through: with the box unticked, a leftover 70000 is still in the
// field and GetIdleMinutes would return it.
void AdvancedTab::RevertIllegalIdleDuration()
{
    if (m_pIdleDuration->Validate() != LINE_EDIT_OK)
        m_pIdleDuration->Revert();
}

int AdvancedTab::GetVideoBgColor() const
{
    return m_pVideoBg->currentData().toInt();
}

bool AdvancedTab::IsUseFFmpegScale() const
{
    return m_pScaling->currentData().toBool();
}

bool AdvancedTab::IsDispSnapshot() const
{
    return m_pSnapshot->isChecked();
}

int AdvancedTab::GetDispDuration() const
{
    // With nothing selected the index is -1 and the result is 0, outside the valid 1 to 5.
    return m_pDuration->currentIndex() + 1;
}

bool AdvancedTab::IsPreservePlayRate() const
{
    return m_pPlayRate->isChecked();
}

bool AdvancedTab::IsAutoLogoutEnable() const
{
    return m_pAutoLogout->isChecked();
}

int AdvancedTab::GetIdleMinutes() const
{
    // Empty text gives 0, which is below the allowed range.
    return m_pIdleDuration->text().toInt();
}

bool AdvancedTab::IsExceptVideo() const
{
    return m_pExceptVideo->isChecked();
}

bool AdvancedTab::IsDirty()
{
    if (m_pVideoBg->IsDirty() || m_pScaling->IsDirty() || m_pSnapshot->IsDirty() || m_pPlayRate->IsDirty())
        return true;
    // A dependent value counts only while its box is ticked. Typing a new idle time and then
    // returning the box to its saved "off" leaves nothing to save.
    if (m_pSnapshot->isChecked() && m_pDuration->IsDirty())
        return true;
    if (m_pAutoLogout->IsDirty())
        return true;
    return m_pAutoLogout->isChecked() && (m_pIdleDuration->IsDirty() || m_pExceptVideo->IsDirty());
}

void AdvancedTab::Commit()
{
    // All eight controls are committed, including those IsDirty passes over while their box is
    // off; otherwise an old edit would show up as a change once the box is ticked.
    m_pVideoBg->Commit();
    m_pScaling->Commit();
    m_pSnapshot->Commit();
    m_pDuration->Commit();
    m_pPlayRate->Commit();
    m_pAutoLogout->Commit();
    m_pIdleDuration->Commit();
    m_pExceptVideo->Commit();
}
