#include "main/app/Camera/Command/Optimization/CmdCodecOptimization.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/app/Camera/Command/CamEditCmdSupport.h"

namespace {
enum {
    INDEX_VIDEO_TYPE = 9,
    INDEX_BALANCE_STREAM = 20,
    INDEX_FPS = 24,
    INDEX_CODEC_SET = 79,
    INDEX_CODEC_CHECK = 82,
    INDEX_CODEC_COMBO = 83,
    INDEX_GOV_CHECK = 84,
    INDEX_GOV_EDIT = 85,
    INDEX_GOV_COMBO = 86,
    INDEX_DYNAMIC_GOP = 87,
    INDEX_DYNAMIC_FPS = 88,
    W_CODEC_OPTIMIZATION = 32,
    TEXT_CUSTOMIZE_GOV = 950,
    TEXT_FRAME = 3408,
    TEXT_SECOND = 3450,
};

const QString kNoValue = QStringLiteral("--");

// The widgets of the field set, each as its class (null when missing or of another class).
struct CodecFields
{
    explicit CodecFields(AbstractCameraEdit* edit)
        : codecCheck(CmdEditor<UlvoCheckBox>(edit, INDEX_CODEC_CHECK)),
          codecCombo(CmdEditor<UlvoComboBox>(edit, INDEX_CODEC_COMBO)),
          govCheck(CmdEditor<UlvoCheckBox>(edit, INDEX_GOV_CHECK)),
          govEdit(CmdEditor<UlvoLineEdit>(edit, INDEX_GOV_EDIT)),
          govCombo(CmdEditor<UlvoComboBox>(edit, INDEX_GOV_COMBO)),
          dynamicGop(CmdEditor<UlvoCheckBox>(edit, INDEX_DYNAMIC_GOP)),
          dynamicFps(CmdEditor<UlvoCheckBox>(edit, INDEX_DYNAMIC_FPS))
    {
    }
    bool Complete() const { return codecCheck && codecCombo && govCheck && govEdit && govCombo && dynamicGop; }
    QList<QObject*> All() const
    {
        QList<QObject*> all{codecCheck, codecCombo, govCheck, govEdit, govCombo, dynamicGop};
        if (dynamicFps)
            all.append(dynamicFps);
        return all;
    }

    UlvoCheckBox* codecCheck;
    UlvoComboBox* codecCombo;
    UlvoCheckBox* govCheck;
    UlvoLineEdit* govEdit;
    UlvoComboBox* govCombo;
    UlvoCheckBox* dynamicGop;
    UlvoCheckBox* dynamicFps;
};

bool RangeValid(const CamStreamCap& cap)
{
    return cap.keyFrameMin >= 0 && cap.keyFrameMax >= 0;
}

// Puts the interval into both fields and makes it their revert point, so that ticking the
// customise box brings it back.
void SetInterval(const CodecFields& fields, int interval)
{
    const QString text = QString::number(interval);
    fields.govEdit->SetCommittedText(text);
    fields.govCombo->SetCurrentByText(text, -1);
    fields.govCombo->Commit();
}
} // namespace

CmdCodecOptimizationClear::CmdCodecOptimizationClear() : AbstractCamEditCmd(STEP_CLEAR, 0, W_CODEC_OPTIMIZATION) {}

void CmdCodecOptimizationClear::Execute()
{
    if (!CheckCameraEdit() || !CheckEditors({INDEX_CODEC_CHECK, INDEX_CODEC_COMBO, INDEX_GOV_CHECK, INDEX_GOV_EDIT,
                                             INDEX_GOV_COMBO, INDEX_DYNAMIC_GOP})) {
        CMD_LOG(LOG_INFO, "Clear codec optimization command abort");
        return;
    }
    const CodecFields fields(GetCameraEdit());
    if (!fields.Complete()) {
        CMD_LOG(LOG_INFO, "Clear codec optimization command abort");
        return;
    }
    const UlvoSignalBlocker blocker(QList<QObject*>{fields.codecCheck, fields.govCheck, fields.dynamicGop,
                                                    fields.codecCombo, fields.govEdit, fields.govCombo});
    fields.codecCheck->setChecked(false);
    fields.govCheck->setChecked(false);
    fields.dynamicGop->setChecked(false);
    fields.codecCombo->clear();
    fields.govEdit->clear();
    fields.govCombo->clear();
}

CmdCodecOptimizationLoad::CmdCodecOptimizationLoad() : AbstractCamEditCmd(STEP_LOAD, 5, W_CODEC_OPTIMIZATION) {}

void CmdCodecOptimizationLoad::Execute()
{
    if (!CheckCameraEdit() || !CheckCapInfo() ||
        !CheckEditors({INDEX_CODEC_COMBO, INDEX_GOV_CHECK, INDEX_GOV_EDIT, INDEX_GOV_COMBO})) {
        CMD_LOG(LOG_INFO, "Load codec optimization command abort");
        return;
    }
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* codecCombo = CmdEditor<UlvoComboBox>(edit, INDEX_CODEC_COMBO);
    auto* govCheck = CmdEditor<UlvoCheckBox>(edit, INDEX_GOV_CHECK);
    auto* govEdit = CmdEditor<UlvoLineEdit>(edit, INDEX_GOV_EDIT);
    auto* govCombo = CmdEditor<UlvoComboBox>(edit, INDEX_GOV_COMBO);
    if (!codecCombo || !govCheck || !govEdit || !govCombo) {
        CMD_LOG(LOG_INFO, "Load codec optimization command abort");
        return;
    }
    const CamStreamCap cap = edit->GetCapInfo()->GetStreamCap();
    const UlvoSignalBlocker blocker(QList<QObject*>{codecCombo, govCheck, govEdit, govCombo});
    for (const QString& mode : cap.codecOptimizationList)
        codecCombo->AddItem(mode);
    QString unit;
    if (cap.keyFrameType == 0)
        unit = GetText(TEXT_FRAME);
    else if (cap.keyFrameType == 1)
        unit = GetText(TEXT_SECOND);
    else
        CMD_LOG(LOG_ERROR, "Unhancled gov length type '%d'", cap.keyFrameType);
    govCheck->SetElidedText(GetText(TEXT_CUSTOMIZE_GOV) + QStringLiteral(" (") + unit + QLatin1Char(')'));
    if (RangeValid(cap)) {
        for (const QString& interval : cap.keyFrameList)
            govCombo->AddItem(interval);
        govEdit->SetRange(cap.keyFrameMin, cap.keyFrameMax, true);
    }
}

CmdCodecOptimizationSelect::CmdCodecOptimizationSelect(int source)
    : AbstractCamEditCmd(STEP_SELECT, 3, W_CODEC_OPTIMIZATION), dataSource(source)
{
}

void CmdCodecOptimizationSelect::Execute()
{
    if (!CheckCameraEdit() || !CheckEditors({INDEX_CODEC_CHECK, INDEX_CODEC_COMBO, INDEX_GOV_CHECK, INDEX_GOV_EDIT,
                                             INDEX_GOV_COMBO, INDEX_DYNAMIC_GOP})) {
        CMD_LOG(LOG_INFO, "Select codec optimization command abort");
        return;
    }
    const CodecFields fields(GetCameraEdit());
    if (!fields.Complete()) {
        CMD_LOG(LOG_INFO, "Select codec optimization command abort");
        return;
    }
    const UlvoSignalBlocker blocker(fields.All());
    if (dataSource == 0)
        SelectFromCapInfo();
    else if (dataSource == 1)
        SelectFromCamInfo();
    else
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", dataSource);
}

int CmdCodecOptimizationSelect::GetBalanceStreamFps() const
{
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* balance = CmdEditor<UlvoComboBox>(edit, INDEX_BALANCE_STREAM);
    if (!balance)
        return 0;
    const int stmNo = MapStreamNo(balance->currentText());
    auto* fps = CmdEditor<UlvoComboBox>(edit, INDEX_FPS, {stmNo});
    if (!fps)
        return 0;
    const int value = fps->currentText().toInt();
    CMD_LOG(LOG_INFO, "Balance stream number = '%d', fps = '%d'", stmNo, value);
    return value;
}

void CmdCodecOptimizationSelect::SelectFromCapInfo()
{
    if (!CheckCapInfo()) {
        CMD_LOG(LOG_INFO, "Select codec optimizatino from cap abort");
        return;
    }
    const CodecFields fields(GetCameraEdit());
    const CamStreamCap cap = GetCameraEdit()->GetCapInfo()->GetStreamCap();
    if (fields.codecCombo->SetCurrentByText(cap.defCodecOptimization, -1) < 0)
        CMD_LOG(LOG_ERROR, "Defult codec optimization '%s' not found in codec optimization combobox",
                qUtf8Printable(cap.defCodecOptimization));
    // One second of the balanced stream when the interval counts frames.
    const int fps = cap.keyFrameType == 0 ? GetBalanceStreamFps() : 0;
    const int interval = fps > 0 ? fps : cap.keyFrameMin;
    CMD_LOG(LOG_INFO, "Gov type = '%d', default gov = '%d'", cap.keyFrameType, interval);
    // The defaults wait behind switched-off boxes: the camera keeps its own codec settings
    // until the user ticks one.
    SetInterval(fields, interval);
    fields.govEdit->setText(kNoValue);
    fields.govCombo->setCurrentIndex(-1);
    fields.codecCheck->setChecked(false);
    fields.govCheck->setChecked(false);
    fields.dynamicGop->setChecked(false);
    if (fields.dynamicFps)
        fields.dynamicFps->setChecked(false);
    fields.codecCombo->setEnabled(false);
    fields.govEdit->setEnabled(false);
    fields.govCombo->setEnabled(false);
}

void CmdCodecOptimizationSelect::SelectFromCamInfo()
{
    if (!CheckCamInfo() || !CheckCapInfo()) {
        CMD_LOG(LOG_INFO, "Select codec optimization from cam info abort");
        return;
    }
    const CodecFields fields(GetCameraEdit());
    const CamStreamCap cap = GetCameraEdit()->GetCapInfo()->GetStreamCap();
    const CamInfo* camera = GetCameraEdit()->GetCamInfo();
    const bool applyCodec = camera->IsApplyCodecOptimization();
    const bool applyInterval = camera->IsApplyKeyFrameInterval();
    const QString codec = camera->GetCodecOptimization();
    int interval = camera->GetKeyFrameInterval();
    if (interval == -1) {
        bool ok = false;
        const int liveFps = camera->GetFps(1 /* live role */).toInt(&ok);
        interval = cap.keyFrameType == 0 && ok && liveFps >= 1 ? liveFps : cap.keyFrameMin;
    }
    fields.govEdit->setText(QString::number(interval));
    SetInterval(fields, interval);
    fields.codecCheck->setChecked(applyCodec);
    fields.govCheck->setChecked(applyInterval);
    fields.dynamicGop->setChecked(camera->IsDynamicGop());
    if (fields.dynamicFps)
        fields.dynamicFps->setChecked(camera->IsDynamicFps());
    fields.codecCombo->setEnabled(applyCodec);
    fields.govEdit->setEnabled(applyInterval);
    fields.govCombo->setEnabled(applyInterval);
    if (!applyInterval) {
        // The stored interval stays the revert point for when the box is ticked.
        fields.govEdit->setText(kNoValue);
        fields.govCombo->setCurrentIndex(-1);
    }
    if (fields.codecCombo->SetCurrentByText(codec, -1) < 0)
        CMD_LOG(LOG_ERROR, "Codec optimization from cam info '%s' is not in codec optimization combo box",
                qUtf8Printable(codec));
}

CmdCodecOptimizationShow::CmdCodecOptimizationShow() : AbstractCamEditCmd(STEP_SHOW, 5, W_CODEC_OPTIMIZATION) {}

void CmdCodecOptimizationShow::Execute()
{
    if (!CheckCameraEdit() || !CheckCamInfo() ||
        !CheckEditors({INDEX_VIDEO_TYPE, INDEX_CODEC_CHECK, INDEX_CODEC_COMBO, INDEX_CODEC_SET, INDEX_GOV_CHECK,
                       INDEX_GOV_EDIT, INDEX_GOV_COMBO, INDEX_DYNAMIC_GOP})) {
        CMD_LOG(LOG_INFO, "Show codec optimization command abort");
        return;
    }
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* video = CmdEditor<UlvoComboBox>(edit, INDEX_VIDEO_TYPE);
    const CodecFields fields(edit);
    CameraCapInfo* capInfo = edit->GetCapInfo();
    if (!video || !fields.Complete() || !capInfo) {
        CMD_LOG(LOG_INFO, "Show codec optimization command abort");
        return;
    }
    const CamStreamCap cap = capInfo->GetStreamCap();
    const bool h26x = IsH26xCodec(video->currentText());
    const bool codecChoice = h26x && fields.codecCombo->count() > 0;
    const bool rangeValid = RangeValid(cap);
    const bool anything = codecChoice || rangeValid || cap.hasDynamicGop || cap.hasDynamicFps;
    edit->SetEditorVisible(INDEX_CODEC_SET, h26x && anything, {});
    edit->SetEditorVisible(INDEX_CODEC_COMBO, codecChoice, {});
    edit->SetEditorVisible(INDEX_GOV_CHECK, rangeValid, {});
    edit->SetEditorVisible(INDEX_GOV_EDIT, rangeValid && !cap.blKeyFrameList, {});
    edit->SetEditorVisible(INDEX_GOV_COMBO, rangeValid && cap.blKeyFrameList, {});
    edit->SetEditorVisible(INDEX_DYNAMIC_GOP, cap.hasDynamicGop, {});
    edit->SetEditorVisible(INDEX_DYNAMIC_FPS, cap.hasDynamicFps, {});
    fields.codecCheck->setEnabled(codecChoice);
    fields.govCheck->setEnabled(rangeValid);
    fields.dynamicGop->setEnabled(cap.hasDynamicGop);
}
