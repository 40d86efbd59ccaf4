/*
 * Shows one decoder's record in two tabs and sends both back in a single request. LoadFromIndex
 * fills the forms and notes in m_load whether the record could be read; SlotSave refuses to go on
 * when it could not. A save then passes the dirty check and the validation of both tabs before the
 * window is masked and the request sent. SaveDone makes the saved values the new baseline, against
 * which later saves and the question on closing are judged.
 */
#include "main/app/Viewdeck/ViewdeckEditSettings.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Viewdeck/Data/ViewdeckController.h"
#include "main/app/Viewdeck/ViewdeckInfoForm.h"
#include "main/app/Viewdeck/ViewdeckRows.h"
#include "main/app/Viewdeck/ViewdeckSystemForm.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QPushButton>
#include <QVBoxLayout>

ViewdeckEditSettings::ViewdeckEditSettings(QObject* controller)
    : UlvoWindow(Json::Value()), m_pController(qobject_cast<ViewdeckController*>(controller))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(710, 530);
    // The window's own close control takes the same path as the Close button, so neither drops
    // edits without asking.
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &ViewdeckEditSettings::SlotConfirmClose);
    CreateTabs();
    auto* column = new QVBoxLayout;
    column->setContentsMargins(12, 0, 12, 0);
    column->setSpacing(0);
    column->addWidget(m_pTabs);
    AddContentLayout(column);

    UlvoBottomBar* bar = GetBottomBar();
    bar->AddRight(BOTTOM_BAR_CLOSE);
    bar->AddRight(BOTTOM_BAR_SAVE);
    bar->RetranslateButtons();
    connect(bar->GetButton(BOTTOM_BAR_CLOSE), &QPushButton::clicked, this, &ViewdeckEditSettings::SlotConfirmClose);
    connect(bar->GetButton(BOTTOM_BAR_SAVE), &QPushButton::clicked, this, &ViewdeckEditSettings::SlotSave);
}

void ViewdeckEditSettings::CreateTabs()
{
    m_pTabs = new UlvoTabWidget(GetContentWidget());
    ViewdeckController* live = m_pController.data();
    m_pInfoForm = new ViewdeckInfoForm(m_pTabs, live);
    m_pSystemForm = new ViewdeckSystemForm(m_pTabs, live);
    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTabs->SetConfirmLostChange(false);
    // Being a tab is not enough: the registration makes the form count in the tab widget's IsDirty
    // and Commit, on which saving and closing rely.
    m_pTabs->AddRevertable(m_pInfoForm);
    m_pTabs->addTab(m_pInfoForm, GetTextByKey(QStringLiteral("viewdeck_device_info")));
    m_pTabs->AddRevertable(m_pSystemForm);
    m_pTabs->addTab(m_pSystemForm, GetTextByKey(QStringLiteral("viewdeck_system_settings")));
}

void ViewdeckEditSettings::UpdateTitle(const QString& name)
{
    m_strTitle = QStringLiteral("%1 - %2").arg(GetTextByKey(QStringLiteral("viewdeck_edit_vd")), name);
    SetTitle(m_strTitle);
}

void ViewdeckEditSettings::LoadFromIndex(const QModelIndex& row)
{
    UpdateTitle(row.data(VD_ROLE_NAME).toString());
    m_pInfoForm->LoadFromIndex(row);
    m_pSystemForm->LoadFromIndex(row);
    // One unreadable member is enough to fail the whole record, since a save always sends both
    // tabs together.
    const QString unreadable = row.data(VD_ROLE_UNREADABLE).toString();
    if (!unreadable.isEmpty()) {
        ULVO_LOG(DebugLogger::VD, DebugLogger::LOG_ERROR, "Cannot read the decoder: unreadable members %s",
                 qUtf8Printable(unreadable));
        // The forms would save defaults in place of what the decoder has.
        m_load.SetFailed(PAGE_RECORD);
        m_pTabs->setEnabled(false);
    } else {
        // Both branches set the load state and the enabled state, so a readable row loaded after
        // an unreadable one makes the tabs usable again.
        m_load.SetLoaded(PAGE_RECORD);
        m_pTabs->setEnabled(true);
    }
    m_load.UpdateBar(GetBottomBar(), BOTTOM_BAR_SAVE);
}

void ViewdeckEditSettings::SlotConfirmClose()
{
    // Without changes the window closes at once; otherwise only Yes closes it, and the edits stay
    // as they are until then.
    if (!m_pTabs->IsDirty()) {
        close();
        return;
    }
    UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, GetTextByKey(QStringLiteral("tq_common_confirm_lostchange")),
                                                   MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)
                             ->SetConfirmsRisk();
    if (box)
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &QWidget::close);
}

Json::Value ViewdeckEditSettings::BuildEditParams() const
{
    Json::Value data(Json::objectValue);
    // Both forms write into one flat object, so a member name has to belong to just one of them.
    m_pInfoForm->FillParams(data);
    m_pSystemForm->FillParams(data);
    Json::Value params(Json::objectValue);
    params["data"] = data;
    return params;
}

void ViewdeckEditSettings::SlotSave()
{
    UlvoBottomBar* bar = GetBottomBar();
    if (m_load.RefuseSave(bar, 0))
        return;
    if (!m_pTabs->IsDirty()) {
        bar->ShowStatusByCode(STATUS_NOTHING_CHANGED);
        return;
    }
    // Both tabs are checked, not only the one shown: the decoder must never get settings
    // that one of them refuses.
    const bool infoLocked = m_pInfoForm->IsLocked();
    // Each result is kept in a local because a direct || would skip this second check whenever the
    // information tab is locked.
    const bool systemLocked = m_pSystemForm->IsLocked();
    if (infoLocked || systemLocked) {
        // If both tabs refuse, the information tab is brought up; if only the system tab does,
        // infoLocked is false and the system tab is chosen.
        if (m_pTabs->currentWidget() != (infoLocked ? static_cast<QWidget*>(m_pInfoForm) : m_pSystemForm))
            m_pTabs->setCurrentWidget(infoLocked ? static_cast<QWidget*>(m_pInfoForm) : m_pSystemForm);
        bar->ShowStatusByCode(STATUS_FORM_INVALID);
        return;
    }
    SlotMask(false);
    bar->ShowStatusByCode(STATUS_SAVING);
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Viewdeck"), QStringLiteral("Edit"), 1,
               m_pController ? m_pController->GetHbId() : 0, BuildEditParams(),
               MakeCustomCallback(this, &ViewdeckEditSettings::SaveDone));
}

void ViewdeckEditSettings::SaveDone(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    // Unmasked on either outcome. After a failure Commit is not reached, so the tabs stay dirty
    // and the operator can correct the entries and save again.
    SlotUnmask();
    GetBottomBar()->ClearStatusAfter(0);
    if (!ok) {
        ShowErrorMsgBox(this, data);
        ULVO_LOG(DebugLogger::VD, DebugLogger::LOG_ERROR, "Failed to save vd.");
        return;
    }
    emit SigSaveDone();
    GetBottomBar()->ShowStatusByCode(STATUS_APPLIED);
    // Only a successful save moves the baseline. The information form's Commit also updates its
    // name validator: after renaming "A" to "B", a later save accepts "B" although the controller
    // may by then list it.
    m_pTabs->Commit();
    UpdateTitle(m_pInfoForm->GetName());
}
