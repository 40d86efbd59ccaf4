#include "main/app/Camera/Pages/DevAdvEdit.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#define ADV_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
enum {
    CODEC_SET = 79,
    PROTOCOL,
    KEEP_ALIVE,
    CODEC_CHECK,
    CODEC_COMBO,
    GOV_CHECK,
    GOV_EDIT,
    GOV_COMBO,
    DYNAMIC_GOP,
    DYNAMIC_FPS
};
const QString kNoValue = QStringLiteral("--");
} // namespace

DevAdvEdit::DevAdvEdit(QWidget* parent) : CamEditTab(parent)
{
    ADV_LOG(LOG_DEBUG, "DevAdvEdit CONSTRUCT");
}

DevAdvEdit::~DevAdvEdit()
{
    ADV_LOG(LOG_DEBUG, "DevAdvEdit DESTRUCT");
}

QGridLayout* DevAdvEdit::MakeGrid(QWidget* widget)
{
    auto* grid = new QGridLayout(widget);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    grid->setAlignment(Qt::AlignTop);
    grid->setColumnMinimumWidth(0, 290);
    grid->setColumnMinimumWidth(1, 250);
    grid->setColumnStretch(2, 1);
    widget->setMinimumWidth(660);
    widget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    return grid;
}

void DevAdvEdit::InitUI()
{
    if (uiBuilt)
        return;
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new UlvoScrollArea(this);
    scroll->setWidgetResizable(true);
    content = new QWidget(scroll);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(8);

    rtspSet = new UlvoFieldSet(content);
    auto* rtspWidget = new QWidget(rtspSet);
    QGridLayout* rtspGrid = MakeGrid(rtspWidget);
    protocolLabel = new QLabel(TranslateTextKey("camera_transport_protocol") + QLatin1Char(':'), rtspWidget);
    protocolCombo = new UlvoComboBox(rtspWidget);
    keepAliveLabel = new QLabel(TranslateTextKey("camera_keep_alive_method") + QLatin1Char(':'), rtspWidget);
    keepAliveCombo = new UlvoComboBox(rtspWidget);
    rtspGrid->addWidget(protocolLabel, 0, 0);
    rtspGrid->addWidget(protocolCombo, 0, 1);
    rtspGrid->addWidget(keepAliveLabel, 1, 0);
    rtspGrid->addWidget(keepAliveCombo, 1, 1);
    rtspSet->SetContentWidget(rtspWidget);
    rtspSet->SetTitle(TranslateTextKey("camera_rtsp_rtp_setting"));

    codecSet = new UlvoFieldSet(content);
    auto* codecWidget = new QWidget(codecSet);
    QGridLayout* codecGrid = MakeGrid(codecWidget);
    codecCheck = new UlvoCheckBox(TranslateTextKey("camera_codec_optimization_apply"), codecWidget);
    codecCombo = new UlvoComboBox(codecWidget);
    govCheck = new UlvoCheckBox(QStringLiteral("%1 (%2)").arg(TranslateTextKey("camera_customize_gov_length"),
                                                              TranslateTextKey("tq_common_common_frame")),
                                codecWidget);
    govRow = new QWidget(codecWidget);
    auto* govLayout = new QHBoxLayout(govRow);
    govLayout->setContentsMargins(0, 0, 0, 0);
    govEdit = new UlvoLineEdit(govRow, 7, false, -1, false);
    govCombo = new UlvoComboBox(govRow);
    govLayout->addWidget(govEdit);
    govLayout->addWidget(govCombo);
    dynamicGopCheck = new UlvoCheckBox(TranslateTextKey("camera_enable_dynamic_key_frame_interval"), codecWidget);
    dynamicFpsCheck = new UlvoCheckBox(TranslateTextKey("camera_enable_dynamic_fps"), codecWidget);
    codecGrid->addWidget(codecCheck, 0, 0);
    codecGrid->addWidget(codecCombo, 0, 1);
    codecGrid->addWidget(govCheck, 1, 0);
    codecGrid->addWidget(govRow, 1, 1);
    codecGrid->addWidget(dynamicGopCheck, 2, 0);
    codecGrid->addWidget(dynamicFpsCheck, 3, 0, 1, -1);
    codecSet->SetContentWidget(codecWidget);
    codecSet->SetTitle(TranslateTextKey("camera_codec_optimization"));
    codecCheck->setChecked(true);
    govCheck->setChecked(true);
    dynamicGopCheck->setChecked(true);
    dynamicFpsCheck->setChecked(false);

    layout->addWidget(rtspSet);
    layout->addWidget(codecSet);
    layout->addStretch();
    scroll->setWidget(content);
    page->addWidget(scroll);

    connect(codecCheck, &QAbstractButton::toggled, codecCombo, &QWidget::setEnabled);
    connect(govCheck, &QAbstractButton::toggled, this, &DevAdvEdit::SlotApplyGovLength);
    connect(govEdit, &QLineEdit::textChanged, this, &DevAdvEdit::SlotGovTextChanged);
    uiBuilt = true;
    emit SigUIInited();
}

void DevAdvEdit::showEvent(QShowEvent* event)
{
    if (!uiBuilt) {
        emit SigSetStatusWidget(0, TranslateTextKey("tq_common_common_loading"), 1, 0);
        InitUI();
        emit SigSetStatusWidget(3, QString(), 2, 0);
    }
    CamEditTab::showEvent(event);
}

QWidget* DevAdvEdit::GetEditor(int index, const QVariantList&)
{
    if (index < CODEC_SET || index > DYNAMIC_FPS) {
        ADV_LOG(LOG_ERROR, "Request index '%d' unhandled in advance edit", index);
        return nullptr;
    }
    if (!uiBuilt)
        return nullptr;
    QWidget* const widgets[] = {codecSet, protocolCombo, keepAliveCombo, codecCheck,      codecCombo,
                                govCheck, govEdit,       govCombo,       dynamicGopCheck, dynamicFpsCheck};
    return widgets[index - CODEC_SET];
}

void DevAdvEdit::SetEditorVisible(int index, bool visible, const QVariantList&)
{
    if (!uiBuilt)
        return;
    switch (index) {
    case CODEC_SET:
        codecSet->setVisible(visible);
        break;
    case PROTOCOL:
        protocolLabel->setVisible(visible);
        protocolCombo->setVisible(visible);
        break;
    case KEEP_ALIVE:
        keepAliveLabel->setVisible(visible);
        keepAliveCombo->setVisible(visible);
        break;
    case CODEC_CHECK:
    case CODEC_COMBO:
        codecCheck->setVisible(visible);
        codecCombo->setVisible(visible);
        break;
    case GOV_CHECK:
        govCheck->setVisible(visible);
        govRow->setVisible(visible);
        break;
    case GOV_EDIT:
    case GOV_COMBO:
        (index == GOV_EDIT ? static_cast<QWidget*>(govEdit) : govCombo)->setVisible(visible);
        govRow->adjustSize();
        break;
    case DYNAMIC_GOP:
        dynamicGopCheck->setVisible(visible);
        break;
    case DYNAMIC_FPS:
        dynamicFpsCheck->setVisible(visible);
        break;
    default:
        ADV_LOG(LOG_ERROR, "Unhandled index in set editor visible '%d'", index);
        break;
    }
    rtspSet->UpdateContentGeometry();
    codecSet->UpdateContentGeometry();
}

void DevAdvEdit::SaveState(QVariantHash& state)
{
    if (!uiBuilt)
        return;
    state.insert(QStringLiteral("camRtspProtocol"), protocolCombo->currentText());
    state.insert(QStringLiteral("camRtspKeepAlive"), keepAliveCombo->currentIndex());
    // A setting the camera does not offer is left out, so it never counts as a change.
    auto put = [&state](bool present, const char* key, const QVariant& value) {
        if (present)
            state.insert(QLatin1String(key), value);
        else
            state.remove(QLatin1String(key));
    };
    put(codecCheck->isEnabled(), "camApplyCodecOptimization", codecCheck->isChecked());
    put(codecCheck->isEnabled(), "camCodecOptimization", codecCombo->currentText());
    QVariant interval = -1;
    if (govCheck->isChecked()) {
        if (!govEdit->isHidden())
            interval = govEdit->text();
        else if (!govCombo->isHidden())
            interval = govCombo->currentText();
    }
    put(govCheck->isEnabled(), "camApplyKeyFrameInterval", govCheck->isChecked());
    put(govCheck->isEnabled(), "camKeyFrameInterval", interval);
    put(dynamicGopCheck->isEnabled(), "camDynamicGop", dynamicGopCheck->isChecked());
    put(dynamicFpsCheck->isEnabled(), "camDynamicFps", dynamicFpsCheck->isChecked());
}

bool DevAdvEdit::CompareText(const char* key)
{
    const QString before = cleanState.value(QLatin1String(key)).toString();
    const QString now = currentState.value(QLatin1String(key)).toString();
    if (before == now)
        return false;
    ADV_LOG(LOG_DEBUG3, "state '%s' is different, (ori, cur) = ('%s', '%s')", key, qUtf8Printable(before),
            qUtf8Printable(now));
    return true;
}

bool DevAdvEdit::CompareInt(const char* key)
{
    const int before = cleanState.value(QLatin1String(key)).toInt();
    const int now = currentState.value(QLatin1String(key)).toInt();
    if (before == now)
        return false;
    ADV_LOG(LOG_DEBUG3, "state '%s' is different, (ori, cur) = ('%d', '%d')", key, before, now);
    return true;
}

bool DevAdvEdit::CompareBool(const char* key)
{
    const bool before = cleanState.value(QLatin1String(key)).toBool();
    const bool now = currentState.value(QLatin1String(key)).toBool();
    if (before == now)
        return false;
    ADV_LOG(LOG_DEBUG3, "state '%s' is different, (ori, cur) = ('%d', '%d')", key, int(before), int(now));
    return true;
}

bool DevAdvEdit::IsDirty()
{
    if (!uiBuilt)
        return false;
    SaveState(currentState);
    bool dirty = CompareText("camRtspProtocol");
    dirty = CompareInt("camRtspKeepAlive") || dirty;
    if (codecCheck->isEnabled()) {
        dirty = CompareBool("camApplyCodecOptimization") || dirty;
        if (codecCheck->isChecked())
            dirty = CompareText("camCodecOptimization") || dirty;
    }
    if (govCheck->isEnabled()) {
        dirty = CompareBool("camApplyKeyFrameInterval") || dirty;
        if (govCheck->isChecked())
            dirty = CompareInt("camKeyFrameInterval") || dirty;
    }
    if (dynamicGopCheck->isEnabled())
        dirty = CompareBool("camDynamicGop") || dirty;
    if (dynamicFpsCheck->isEnabled())
        dirty = CompareBool("camDynamicFps") || dirty;
    dirty = CompareBool("blThirdStreamProfile") || dirty;
    return dirty;
}

void DevAdvEdit::SaveOriginalState()
{
    SaveState(cleanState);
    // The interval the commands filled counts as typed: switching off and on brings it back.
    if (govEdit && govEdit->text() != kNoValue)
        govEdit->SetCommittedText(govEdit->text());
    const bool dirty = IsDirty();
    if (dirty)
        ADV_LOG(LOG_ERROR, "Dirty is true right after data initialized");
    ADV_LOG(LOG_DEBUG, "Dirty value after data init: '%d'", int(dirty));
    if (govCombo && govCombo->currentIndex() >= 0)
        govCombo->Commit();
}

QVariantHash DevAdvEdit::ExportState()
{
    InitUI();
    SaveState(currentState);
    return currentState;
}

bool DevAdvEdit::IsLocked()
{
    if (!uiBuilt)
        return true;
    return govCheck->isChecked() && !govEdit->isHidden() && govEdit->Validate() != LINE_EDIT_OK;
}

void DevAdvEdit::ResetToDefault()
{
    if (!uiBuilt)
        return;
    rtspSet->SetCollapsed(false);
    codecSet->SetCollapsed(false);
}

void DevAdvEdit::Revert()
{
    ADV_LOG(LOG_DEBUG, "revert advance edit");
}

void DevAdvEdit::SlotApplyGovLength(bool blEnable)
{
    govEdit->setEnabled(blEnable);
    // The last typed interval comes back when the setting is switched on again.
    govEdit->setText(blEnable ? govEdit->GetCommittedText() : kNoValue);
    govCombo->setEnabled(blEnable);
    if (blEnable)
        govCombo->Revert();
    else
        govCombo->setCurrentIndex(-1);
}

void DevAdvEdit::SlotGovTextChanged(const QString& text)
{
    if (text != kNoValue)
        govEdit->SetCommittedText(text);
}
