/*
 * Three pages collect a new decoder's information, system settings and first layout, and Finish
 * combines them into one request. The information page publishes its map as a wizard field when it
 * is validated. The system and layout pages read that field when they initialise, so page 0 has to
 * be validated before either of them shows. The wizard is masked while the request runs; success
 * closes it, and failure leaves it open with the entries in place.
 */
#include "main/app/Viewdeck/ViewdeckAddWizard.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/LogJsonText.h"
#include "main/app/Viewdeck/Data/VdFormRules.h"
#include "main/app/Viewdeck/Models/VdModels.h"
#include "main/app/Viewdeck/Data/ViewdeckController.h"
#include "main/app/Viewdeck/ViewdeckInfoForm.h"
#include "main/app/Viewdeck/ViewdeckSystemForm.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/LayoutEditor/LayoutEditForm.h"

namespace {
// The layout form's request flavour that writes "layoutName" and "channelList" as text.
constexpr int kDecoderRequest = 1;
constexpr int kDecoderLayoutMode = 2;

// Falls back to 0 without a controller, which DoFinish can meet because the wizard holds it only
// through a QPointer.
int ServerIdOf(ViewdeckController* controller)
{
    return controller ? controller->GetHbId() : 0;
}
} // namespace

const char* const ViewdeckAddWizard::kInfoField = "InfoPageHiddenField";

ViewdeckInfoPage::ViewdeckInfoPage(ViewdeckController* controller)
{
    m_pForm = new ViewdeckInfoForm(this, controller);
    SetPageContent(m_pForm);
    SetTitle(GetTextByKey(QStringLiteral("viewdeck_device_info")));
}

void ViewdeckInfoPage::ValidatePage(int* result)
{
    // Published before the check, so the field follows the form even when the result is INVALID.
    emit SigFieldChanged(QLatin1String(ViewdeckAddWizard::kInfoField), m_pForm->GetInfoMap());
    *result = m_pForm->IsLocked() ? INVALID : VALID;
}

ViewdeckSystemPage::ViewdeckSystemPage(ViewdeckController* controller)
{
    m_pForm = new ViewdeckSystemForm(this, controller);
    SetPageContent(m_pForm);
    SetTitle(GetTextByKey(QStringLiteral("viewdeck_system_settings")));
}

void ViewdeckSystemPage::InitializePage()
{
    m_pForm->LoadFromInfo(Field(QLatin1String(ViewdeckAddWizard::kInfoField)).toMap());
}

void ViewdeckSystemPage::ValidatePage(int* result)
{
    *result = m_pForm->IsLocked() ? INVALID : VALID;
}

ViewdeckLayoutPage::ViewdeckLayoutPage(ViewdeckController* controller)
{
    m_pForm = new LayoutEditForm(this, kDecoderLayoutMode, ServerIdOf(controller), 0);
    m_pForm->SetBottomBarVisible(false);
    connect(m_pForm, &LayoutEditForm::SigDataLoadDone, this, &ViewdeckLayoutPage::SlotDataReady);
    SetPageContent(m_pForm);
}

void ViewdeckLayoutPage::InitializePage()
{
    const QString model =
        Field(QLatin1String(ViewdeckAddWizard::kInfoField)).toMap().value(QStringLiteral("platform")).toString();
    // The model from page 0 decides which layout types are offered, so they are worked out again
    // at each initialisation, in case the operator went back and chose another model.
    QList<int> types;
    GetDecoderLayoutTypes(model, types);
    m_pForm->ShowLayoutTypes(types);
    // The mask comes off in SlotDataReady, so it has to be up before LoadData starts; put on
    // afterwards, it could miss the signal and stay.
    Mask(false);
    m_pForm->ResetForm(true);
    m_pForm->UpdateUi();
    m_pForm->LoadData();
}

void ViewdeckLayoutPage::ValidatePage(int* result)
{
    *result = m_pForm->ValidateName() ? VALID : INVALID;
}

void ViewdeckLayoutPage::SlotDataReady()
{
    Unmask();
}

ViewdeckAddWizard::ViewdeckAddWizard(QObject* controller) : m_pController(qobject_cast<ViewdeckController*>(controller))
{
    setAttribute(Qt::WA_DeleteOnClose);
    SetWizardTitle(GetTextByKey(QStringLiteral("viewdeck_add_vd")));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumSize(718, 555);
    AddWindowFlags(4);
    SetMaskText(GetTextByKey(QStringLiteral("tq_common_common_saving")));
    ViewdeckController* live = m_pController.data();
    m_pInfoPage = new ViewdeckInfoPage(live);
    m_pSystemPage = new ViewdeckSystemPage(live);
    m_pLayoutPage = new ViewdeckLayoutPage(live);
    SetPage(0, m_pInfoPage);
    SetPage(1, m_pSystemPage);
    SetPage(2, m_pLayoutPage);
    SetStartId(0);
}

Json::Value ViewdeckAddWizard::BuildAddParams() const
{
    // Each form fills an object of its own, so equal member names on different pages cannot
    // overwrite each other before VdAddParams combines them.
    Json::Value info(Json::objectValue);
    m_pInfoPage->GetForm()->FillParams(info);
    Json::Value system(Json::objectValue);
    m_pSystemPage->GetForm()->FillParams(system);
    Json::Value layout(Json::objectValue);
    // Flags that come out of this call as booleans are converted below, true to 1 and false to 0;
    // one that is already a number is left alone.
    m_pLayoutPage->GetForm()->FillSaveParams(layout, kDecoderRequest);
    // The decoder's Add takes its two layout flags as numbers.
    for (const char* flag : {"isDefault", "isFixAspectRatio"})
        if (layout[flag].isBool())
            layout[flag] = layout[flag].asBool() ? 1 : 0;
    return VdAddParams(info, system, layout);
}

void ViewdeckAddWizard::DoFinish()
{
    SlotMask(true);
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Viewdeck"), QStringLiteral("Add"), 1, ServerIdOf(m_pController.data()),
               BuildAddParams(), MakeCustomCallback(this, &ViewdeckAddWizard::AddVdDone));
}

void ViewdeckAddWizard::AddVdDone(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr)
{
    SlotUnmask();
    if (ok) {
        // Listeners hear of the success before SlotClose, because closing also disposes of the
        // wizard through WA_DeleteOnClose.
        emit SigFinished();
        SlotClose();
        return;
    }
    ShowErrorMsgBox(this, data);
    // The whole request goes into the log, so it passes through MaskedJsonText first.
    ULVO_LOG(DebugLogger::VD, DebugLogger::LOG_ERROR, "Failed to add vd: [%s]", MaskedJsonText(request).constData());
}
