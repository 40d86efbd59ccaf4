#include "main/app/Camera/Pages/StmProfileEdit.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Rules/RbCameraSelector.h"

#include <QGridLayout>
#include <QLabel>
#include <QRegExpValidator>

void SetupFieldGrid(QWidget* widget, QGridLayout* grid)
{
    widget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    widget->setMinimumSize(660, 0);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(4);
    grid->setColumnMinimumWidth(0, 240);
    grid->setColumnMinimumWidth(1, 280);
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(3, 1);
}

StmProfileEdit::StmProfileEdit(QWidget* parent)
    : UlvoFieldSet(parent), gridWidget(new QWidget(this)), grid(new QGridLayout(gridWidget))
{
    static const char* const keys[ROW_COUNT] = {
        "camera_camera_attr_resolution", "camera_camera_attr_fps", "camera_bitrate_control",
        "camera_camera_attr_quality",    "camera_bitrate",         "camera_bitrate",
        "camera_maximum_bitrate",        "camera_average_bitrate"};
    // A whole number of Kbps from 0 to 20000000, without leading zeros.
    const QRegExp bitrate(QStringLiteral("^(20000000|1[0-9]{7}|[1-9]{1}[0-9]{0,6}|0)$"), Qt::CaseSensitive);
    SetupFieldGrid(gridWidget, grid);
    for (int row = 0; row < ROW_COUNT; ++row) {
        QString text = TranslateTextKey(keys[row]);
        if (row >= ROW_CBR_LIST)
            text = QStringLiteral("%1 %2").arg(text, QStringLiteral("(Kbps)"));
        labels[row] = new QLabel(QStringLiteral("%1:").arg(text), gridWidget);
        if (row < ROW_CBR_RANGE) {
            auto* combo = new UlvoComboBox(gridWidget);
            combo->SetPlaceholderText(TranslateTextKey("camera_camera_field_disable_msg"));
            fields[row] = combo;
        } else {
            auto* line = new UlvoLineEdit(gridWidget, 7, false, -1, true);
            line->setValidator(new QRegExpValidator(bitrate, line));
            fields[row] = line;
        }
        const Qt::Alignment align = row >= ROW_MAX_BITRATE ? Qt::AlignTop : Qt::Alignment();
        grid->addWidget(labels[row], row, 0, align);
        grid->addWidget(fields[row], row, 1, align);
    }
    connect(GetCombo(ROW_RESO), qOverload<int>(&QComboBox::currentIndexChanged), this, &StmProfileEdit::OnResoChanged);
    connect(GetCombo(ROW_FPS), qOverload<int>(&QComboBox::currentIndexChanged), this, &StmProfileEdit::OnFpsChanged);
    connect(GetCombo(ROW_BITRATE_CTRL), qOverload<int>(&QComboBox::currentIndexChanged), this,
            &StmProfileEdit::OnBitRateCtrlChanged);
    connect(GetCombo(ROW_QUALITY), qOverload<int>(&QComboBox::currentIndexChanged), this,
            &StmProfileEdit::OnVbrQualityChanged);
    connect(GetCombo(ROW_CBR_LIST), qOverload<int>(&QComboBox::currentIndexChanged), this,
            &StmProfileEdit::OnCbrListChanged);
    connect(GetLine(ROW_CBR_RANGE), &QLineEdit::editingFinished, this, &StmProfileEdit::OnCbrRangeChanged);
    connect(GetLine(ROW_MAX_BITRATE), &QLineEdit::editingFinished, this, &StmProfileEdit::SlotMaxBitrateChanged);
}

QWidget* StmProfileEdit::GetField(int row) const
{
    return row >= 0 && row < ROW_COUNT ? fields[row] : nullptr;
}

QLabel* StmProfileEdit::GetLabel(int row) const
{
    return row >= 0 && row < ROW_COUNT ? labels[row] : nullptr;
}

UlvoComboBox* StmProfileEdit::GetCombo(int row) const
{
    return qobject_cast<UlvoComboBox*>(GetField(row));
}

UlvoLineEdit* StmProfileEdit::GetLine(int row) const
{
    return qobject_cast<UlvoLineEdit*>(GetField(row));
}

void StmProfileEdit::OnResoChanged()
{
    emit SigProfileChanged(RbCameraSelector::SEL_RESOLUTION, stmNo);
}

void StmProfileEdit::OnFpsChanged()
{
    emit SigProfileChanged(RbCameraSelector::SEL_FPS, stmNo);
}

void StmProfileEdit::OnBitRateCtrlChanged()
{
    emit SigProfileChanged(RbCameraSelector::SEL_BITRATE_CTRL, stmNo);
}

void StmProfileEdit::OnVbrQualityChanged()
{
    emit SigProfileChanged(RbCameraSelector::SEL_VBR, stmNo);
}

void StmProfileEdit::OnCbrListChanged()
{
    emit SigProfileChanged(RbCameraSelector::SEL_CBR, stmNo);
}

void StmProfileEdit::OnCbrRangeChanged()
{
    emit SigProfileChanged(RbCameraSelector::SEL_CBR, stmNo);
}

void StmProfileEdit::SlotMaxBitrateChanged()
{
    UlvoLineEdit* maximum = GetLine(ROW_MAX_BITRATE);
    const QPair<int, int> range = maximum->GetRange();
    const int value = maximum->text().toInt();
    // The average never exceeds the maximum, and its range never turns upside down.
    const int upper = qMax(range.first, qMin(value, range.second));
    GetLine(ROW_AVG_BITRATE)->SetRange(range.first, upper, true);
    ValidateBitrateFields();
}

void StmProfileEdit::ValidateBitrateFields()
{
    for (int row : {ROW_CBR_RANGE, ROW_MAX_BITRATE, ROW_AVG_BITRATE}) {
        UlvoLineEdit* line = GetLine(row);
        if (!line->isHidden())
            line->Validate();
    }
}

bool StmProfileEdit::AreBitrateFieldsLegal() const
{
    for (int row : {ROW_CBR_RANGE, ROW_MAX_BITRATE, ROW_AVG_BITRATE}) {
        const UlvoLineEdit* line = GetLine(row);
        if (!line->isHidden() && !line->IsLegal())
            return false;
    }
    return true;
}
