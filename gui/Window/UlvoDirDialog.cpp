/*
 * Lets the operator pick a folder on one server and hands its two paths to whoever listens. A
 * UlvoDirView holds the tree and sends the requests; the signals it fires around them lock and
 * unlock the refresh and new-folder buttons here. Choosing emits the view's selection and closes
 * the window. A new folder is made in a separate window, whose success leads to a fresh listing
 * and whose failure becomes a message box.
 */
#include "gui/Window/UlvoDirDialog.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoDirView.h"
#include "gui/Window/UlvoNewDirDialog.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QLayout>

namespace {
constexpr int TextSelectFolder = 2952; // share_folder_select_folder
constexpr int TextRefresh = 3444;      // tq_common_common_refresh
constexpr int TextCreateFolder = 2901; // share_folder_create_folder
constexpr int TextLoading = 3422;      // tq_common_common_loading
} // namespace

UlvoDirDialog::UlvoDirDialog(int serverId) : UlvoWindow(Json::Value()), m_nServerId(serverId)
{
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(480, 500);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
    SetTitle(GetText(TextSelectFolder));
    if (QLayout* layout = GetContentWidget()->layout())
        layout->setContentsMargins(12, 0, 12, 0);

    // UlvoDialogKeys looks for these two ids in a bottom bar, Choose for Return and Cancel for
    // Escape.
    GetBottomBar()->AddRight(BOTTOM_BAR_CANCEL);
    GetBottomBar()->AddRight(BOTTOM_BAR_CHOOSE);
    connect(GetBottomBar()->GetButton(BOTTOM_BAR_CANCEL), &QPushButton::clicked, this, &QWidget::close);
    connect(GetBottomBar()->GetButton(BOTTOM_BAR_CHOOSE), &QPushButton::clicked, this, &UlvoDirDialog::SlotSelect);

    m_pTopBar = new UlvoButtonBar(GetContentWidget());
    m_pRefreshButton = new UlvoButton(m_pTopBar);
    m_pRefreshButton->SetElidedText(GetText(TextRefresh));
    m_pNewDirButton = new UlvoButton(m_pTopBar);
    m_pNewDirButton->SetElidedText(GetText(TextCreateFolder));
    m_pTopBar->AddLeft(m_pRefreshButton);
    m_pTopBar->AddLeft(m_pNewDirButton);
    SetLayoutLeftMargin(m_pTopBar, 6);
    AddContentWidget(m_pTopBar);

    m_pView = new UlvoDirView(GetContentWidget(), serverId);
    AddContentWidget(m_pView);
    connect(m_pView, &UlvoDirView::SigBeforeList, this, &UlvoDirDialog::SlotBeforeList);
    connect(m_pView, &UlvoDirView::SigListed, this, &UlvoDirDialog::SlotListed);
    connect(m_pRefreshButton, &QPushButton::clicked, m_pView, &UlvoDirView::SlotRefresh);
    connect(m_pNewDirButton, &QPushButton::clicked, this, &UlvoDirDialog::SlotNewDir);

    // Has to come last: the request emits SigBeforeList before this call returns, and
    // SlotBeforeList then needs both buttons and the connections above.
    m_pView->SlotRefresh();
}

UlvoNewDirDialog* UlvoDirDialog::GetNewDirDialog() const
{
    return m_pNewDirDialog.data();
}

UlvoDirDialog::~UlvoDirDialog()
{
    // SlotNewDir creates this window without a parent, so it is deleted here. The guarded pointer
    // is null if the window has already gone, and deleting null does nothing.
    delete m_pNewDirDialog.data();
}

void UlvoDirDialog::SlotBeforeList()
{
    m_pRefreshButton->setEnabled(false);
    m_pNewDirButton->setEnabled(false);
    ShowLoadingStatus(GetText(TextLoading), 0);
}

void UlvoDirDialog::SlotListed()
{
    m_pRefreshButton->setEnabled(true);
    m_pNewDirButton->setEnabled(true);
    GetBottomBar()->ClearStatusAfter(0);
}

void UlvoDirDialog::SlotSelect()
{
    // The server row cannot be selected, so this is a folder's path, or an empty string when
    // nothing is selected.
    const QString path = m_pView->GetSelectedDirPath();
    const QString realPath = m_pView->GetSelectedDirRealPath();
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG, "Selected path = '%s'", qUtf8Printable(path));
    emit SigDirSelected(path, realPath);
    close();
}

void UlvoDirDialog::SlotNewDir()
{
    // The old window is destroyed later by the event loop, so its signals are cut first and a late
    // result from it cannot reach this dialog.
    if (m_pNewDirDialog) {
        disconnect(m_pNewDirDialog, nullptr, this, nullptr);
        m_pNewDirDialog->deleteLater();
        m_pNewDirDialog = nullptr;
    }
    m_pNewDirDialog = new UlvoNewDirDialog(m_nServerId);
    m_pNewDirDialog->SetParentPath(m_pView->GetSelectedDirPath());
    connect(m_pNewDirDialog, &UlvoNewDirDialog::SigDirAdded, this, &UlvoDirDialog::SlotDirAdded);
    connect(m_pNewDirDialog, &UlvoNewDirDialog::SigDirAddFailed, this, &UlvoDirDialog::SlotDirAddFailed);
    OpenDesktopWinOver(m_pNewDirDialog, this);
}

void UlvoDirDialog::SlotDirAdded(QList<DirData> DirList)
{
    for (const DirData& dir : qAsConst(DirList)) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG, "Dir added, name = '%s'", qUtf8Printable(dir.strName));
        // Asks the server for the parent folder again instead of inserting a row; the new folder
        // is selected when that reply arrives.
        m_pView->ShowAddedDir(dir.strPath);
    }
}

void UlvoDirDialog::SlotDirAddFailed(QString strErrorMsg)
{
    UlvoMsgWidget::ShowMsgBox(this, strErrorMsg, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
