// The add wizard itself, its setup and server pages, the page order and the two add
// requests. The pages showing editor tabs are in CameraAddWizardPages.cpp.
#include "main/app/Camera/Wizard/CameraAddWizard.h"

#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/JsonWriter.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/AppSignaler.h"
#include "lib/Utils/LogMasking.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Editor/FullCameraEdit.h"
#include "main/app/Camera/Loader/SaveParamLoader.h"
#include "main/app/Camera/Editor/QuickCameraEdit.h"
#include "main/app/Camera/Pages/RecordEdit.h"
#include "main/app/Camera/ScheduleFields/ScheduleEdit.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Session/WindowUtilities.h"
#include "lib/Tools/Server/UlvoServerState.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#define WIZARD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
constexpr int kCmsModeActingHost = 2;

const char* const kWizardStyleSheet =
    "#WizardPages QPushButton { min-height: 28px; }"
    "#WizardPages QRadioButton { min-height: 22px; }"
    "#WizardPages DeviceEdit QLabel, #WizardPages VideoEdit QLabel, #WizardPages DevAdvEdit QLabel,"
    " #WizardPages RecordEdit QLabel, #WizardPages ScheduleEdit QLabel, #WizardPages RecAdvEdit QLabel,"
    " #WizardPages LiveviewEdit QLabel, #WizardPages OptimizationGeneral QLabel { min-height: 28px; }";

// The request as one log line, secrets masked.
QByteArray WizardParamsForLog(const Json::Value& params)
{
    return MaskBodyForLog(QByteArray::fromStdString(Json::FastWriter().write(params)).trimmed());
}

QString FieldText(const UlvoWizard* wizard, const char* name)
{
    return wizard->Field(QLatin1String(name)).toString();
}
} // namespace

// ---- the wizard -------------------------------------------------------------------------

CameraAddWizard::CameraAddWizard()
{
    if (GetUiLanguage() == QLatin1String("rus"))
        setMinimumSize(729, 560);
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QLatin1String(kWizardStyleSheet));
    SetWizardTitle(TranslateTextKey("camera_camera_new"));
    auto* setup = new SetupModePage;
    SetPage(PAGE_SETUP_MODE, setup);
    SetPage(PAGE_SERVER, new CameraServerSelectPage);
    connect(setup, &SetupModePage::SigModeSelected, this, &CameraAddWizard::SlotModeSelected);
    SetStartId(PAGE_SETUP_MODE);
}

CameraAddWizard::~CameraAddWizard()
{
    WIZARD_LOG(LOG_DEBUG2, "CameraAddWizard DESTRUCT");
}

void CameraAddWizard::SlotModeSelected(int Mode)
{
    if (Mode == MODE_QUICK) {
        if (quickEdit)
            return;
        quickEdit = new QuickCameraEdit(this);
        // The editor's tabs live in this wizard's pages; the editor goes after them.
        connect(this, &QObject::destroyed, quickEdit, &QObject::deleteLater);
        SetPage(PAGE_CAMERA_INFO, new CameraInfoPage(quickEdit));
        return;
    }
    if (fullEdit)
        return;
    fullEdit = new FullCameraEdit(this, FullCameraEdit::MODE_ADD);
    fullEdit->SetOwnerWindow(this);
    SetPage(PAGE_DEVICE, new DeviceEditPage(fullEdit));
    SetPage(PAGE_VIDEO, new VideoEditPage(fullEdit));
    SetPage(PAGE_RECORD, new RecordEditPage(fullEdit));
    SetPage(PAGE_SCHEDULE, new ScheduleEditPage(fullEdit));
    if (CamEditTab* record = fullEdit->GetPage(CamEditCmdLists::PAGE_RECORD))
        connect(record, &CamEditTab::SigSetStatusWidget, this, &CameraAddWizard::SlotSetStatusWidget);
}

void CameraAddWizard::SlotSetStatusWidget(int, QString, int MaskStatus, int)
{
    if (MaskStatus == 1)
        SlotMask(true);
    else if (MaskStatus == 2)
        SlotUnmask();
}

void CameraAddWizard::DoFinish()
{
    QPointer<CameraAddWizard> alive(this);
    const bool added = Accept();
    if (alive && added)
        SlotClose();
}

bool CameraAddWizard::Accept()
{
    WIZARD_LOG(LOG_DEBUG2, "ENTER");
    const int mode = Field(QStringLiteral("setup_mode")).toInt();
    switch (mode) {
    case MODE_QUICK:
        return AddCameraQuick();
    case MODE_COMPLETE:
        return AddCameraFull();
    default:
        WIZARD_LOG(LOG_ERROR, "invalid camera add mode '%d'", mode);
        return false;
    }
}

bool CameraAddWizard::AddCameraFull()
{
    WIZARD_LOG(LOG_DEBUG, "Adding camera with full editor");
    if (!fullEdit)
        return false;
    Json::Value params(Json::objectValue);
    params["actFromHost"] = GetCmsRoleMode() == kCmsModeActingHost;
    Json::Value& data = params["data"];
    data = Json::Value(Json::objectValue);
    data["camServerId"] = Field(QStringLiteral("camServerId")).toInt();
    data["blEditBeforeEn"] = false;
    data["camId"] = 0;
    data["camStreamingType"] = FieldText(this, "camStreamingType").toStdString();
    data["camUserDefineReso"] = FieldText(this, "camUserDefineReso").toStdString();
    SaveParamLoader(&data, fullEdit).Load();
    WIZARD_LOG(LOG_DEBUG3, "Camera add params = '%s'", WizardParamsForLog(params).constData());
    WIZARD_LOG(LOG_NOTICE, "Sending camera full add web api");
    return SendAndWait(QStringLiteral("ULVO.Tarnwatch.Camera.Wizard"), QStringLiteral("CamSaveAll"), 1, params);
}

bool CameraAddWizard::AddCameraQuick()
{
    Json::Value params(Json::objectValue);
    params["actFromHost"] = GetCmsRoleMode() == kCmsModeActingHost;
    params["hbId"] = Field(QStringLiteral("camServerId")).toInt();
    params["newName"] = FieldText(this, "camName").toStdString();
    params["ip"] = FieldText(this, "camIP").toStdString();
    params["port"] = FieldText(this, "camPort").toInt();
    const QString path = FieldText(this, "camSourcePath");
    params["userDefinePath"] = (path.isEmpty() ? TranslateTextKey("camera_camera_default_path") : path).toStdString();
    params["vendor"] = FieldText(this, "camVendor").toStdString();
    params["model"] = FieldText(this, "camModel").toStdString();
    params["firmware"] = FieldText(this, "camFirmware").toStdString();
    params["mountType"] = Field(QStringLiteral("camMountType")).toInt();
    params["channel"] = FieldText(this, "camChannel").toStdString();
    params["tvStandard"] = MapTvStandard(FieldText(this, "camTvStandard"));
    params["videoCodec"] = MapVideoType(FieldText(this, "camVideoType"));
    params["audioCodec"] = Field(QStringLiteral("camAudioType")).toInt();
    params["streamingType"] = MapStreamingType(FieldText(this, "camStreamingType"));
    params["userName"] = FieldText(this, "camUserName").toStdString();
    params["password"] = FieldText(this, "camPassWord").toStdString();
    WIZARD_LOG(LOG_DEBUG, "Quick add params = [%s]", WizardParamsForLog(params).constData());
    return SendAndWait(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("Save"), 9, params);
}

bool CameraAddWizard::SendAndWait(const QString& api, const QString& method, int version, const Json::Value& params)
{
    // The loop lives on this stack and ends with the answer, when the window closes or when
    // it is destroyed (its host went, a logout); the caller then returns at once.
    QPointer<CameraAddWizard> alive(this);
    QEventLoop loop;
    bool answered = false;
    connect(this, &CameraAddWizard::SigCallbackFinished, &loop, [&answered, &loop] {
        answered = true;
        loop.quit();
    });
    connect(this, &CameraAddWizard::SigWaitAborted, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    addResult = false;
    networkHandler.SendWebApi(api, method, version, 0, params, DestructiblePtr(),
                              MakeCustomCallback(this, &CameraAddWizard::CameraAddCallback));
    SlotMask(true);
    if (!answered && !closing) {
        ++waitDepth;
        loop.exec();
        if (!alive)
            return false;
        --waitDepth;
    }
    if (closing) {
        // Closed during the wait: its deletion was held back until the wait returned.
        if (waitDepth == 0)
            deleteLater();
        return false;
    }
    SlotUnmask();
    return addResult;
}

void CameraAddWizard::closeEvent(QCloseEvent* event)
{
    if (waitDepth > 0) {
        closing = true;
        // Deleting now would free the wizard under the frames of the wait.
        setAttribute(Qt::WA_DeleteOnClose, false);
        networkHandler.Abort();
        emit SigWaitAborted();
    }
    UlvoWizard::closeEvent(event);
}

void CameraAddWizard::CameraAddCallback(bool success, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    addResult = success;
    emit SigCallbackFinished();
    if (success) {
        WIZARD_LOG(LOG_NOTICE, "camera add SUCCESS");
        emit SigFinished();
        emit AppSignaler::Instance()->SigCamAppListUpdate();
        return;
    }
    WIZARD_LOG(LOG_NOTICE, "camera add FAILED");
    WIZARD_LOG(LOG_INFO, "Error code = '%d'", GetErrorCode(data));
    ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

void CameraAddWizard::OnEvent(QObject* target, QEvent* event)
{
    if (!fullEdit)
        return;
    for (int page : {int(CamEditCmdLists::PAGE_RECORD), int(CamEditCmdLists::PAGE_SCHEDULE)}) {
        CamEditTab* tab = fullEdit->GetPage(page);
        if (tab && tab->isVisible())
            tab->HandleOutsidePress(target, event);
    }
}

// ---- setup mode -------------------------------------------------------------------------

SetupModePage::SetupModePage()
{
    SetTitle(TranslateTextKey("camera_camera_model_selection"));
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QWidget(content);
    auto* grid = new QGridLayout(inner);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(30);
    grid->setVerticalSpacing(4);
    grid->setRowMinimumHeight(0, 28);
    grid->setRowMinimumHeight(1, 28);
    auto* label = new QLabel(QStringLiteral("%1:").arg(TranslateTextKey("camera_camera_new_desc")), inner);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    quickButton = new UlvoRadioButton(TranslateTextKey("camera_camera_one_step"), inner);
    completeButton = new UlvoRadioButton(TranslateTextKey("camera_camera_wizard"), inner);
    for (UlvoRadioButton* button : {quickButton, completeButton}) {
        button->setFixedHeight(28);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    quickButton->setChecked(true);
    grid->addWidget(label, 0, 1);
    grid->addWidget(quickButton, 0, 2);
    grid->addWidget(completeButton, 1, 2);
    column->addWidget(inner);
    column->addStretch();
    SetPageContent(content);
}

int SetupModePage::NextId()
{
    if (IsCmsHostMode())
        return CameraAddWizard::PAGE_SERVER;
    return quickButton->isChecked() ? CameraAddWizard::PAGE_CAMERA_INFO : CameraAddWizard::PAGE_DEVICE;
}

void SetupModePage::InitializePage()
{
    if (!GetWizard() || !GetWizard()->HasField(QStringLiteral("setup_mode")))
        quickButton->setChecked(true);
}

void SetupModePage::ValidatePage(int* result)
{
    if (!quickButton->isChecked() && !completeButton->isChecked()) {
        WIZARD_LOG(LOG_ERROR, "unreachable: radio button should have default check state");
        *result = INVALID;
        return;
    }
    emit SigFieldChanged(QStringLiteral("setup_mode"),
                         quickButton->isChecked() ? CameraAddWizard::MODE_QUICK : CameraAddWizard::MODE_COMPLETE);
    if (!IsCmsHostMode())
        emit SigFieldChanged(QStringLiteral("camServerId"), 0);
    emit SigModeSelected(Field(QStringLiteral("setup_mode")).toInt());
    *result = VALID;
}

// ---- server -----------------------------------------------------------------------------

CameraServerSelectPage::CameraServerSelectPage() : ServerSelectPage(ServerTable::ModeAddDevice)
{
    SetTitle(TranslateTextKey("camera_select_server_title"));
}

int CameraServerSelectPage::NextId()
{
    return Field(QStringLiteral("setup_mode")).toInt() == CameraAddWizard::MODE_COMPLETE
               ? CameraAddWizard::PAGE_DEVICE
               : CameraAddWizard::PAGE_CAMERA_INFO;
}

void CameraServerSelectPage::ValidatePage(int* result)
{
    const int server = GetTable()->GetSelectedServerId();
    if (server < 0) {
        ShowMsgBox(this, TranslateTextKey("tq_common_select_server"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        *result = HANDLED;
        return;
    }
    emit SigFieldChanged(QStringLiteral("camServerId"), server);
    m_blSkipNextRefresh = true;
    *result = VALID;
}
