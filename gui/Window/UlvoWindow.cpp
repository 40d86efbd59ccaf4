#include "gui/Window/UlvoWindow.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/Text/TextLookup.h"

#include <QVBoxLayout>

UlvoWindow::UlvoWindow(const Json::Value& launchParam) : UlvoBaseWindow(launchParam)
{
    CreateBottomBar();
    GetBodyWidget()->layout()->setContentsMargins(12, 0, 12, 0);
}

void UlvoWindow::CreateBottomBar()
{
    auto* layout = qobject_cast<QVBoxLayout*>(GetBodyWidget()->layout());
    if (!layout || m_pBottomBar)
        return;
    m_pBottomBar = new UlvoBottomBar(GetBodyWidget());
    layout->addWidget(m_pBottomBar);
    layout->setAlignment(Qt::AlignBottom | Qt::AlignHCenter);
}

void UlvoWindow::AddRight(int buttonId)
{
    if (m_pBottomBar)
        m_pBottomBar->AddRight(buttonId);
}

QPushButton* UlvoWindow::GetButton(int buttonId)
{
    return m_pBottomBar ? m_pBottomBar->GetButton(buttonId) : nullptr;
}

void UlvoWindow::ShowLoadingStatus(const QString& text, int ms)
{
    if (m_pBottomBar)
        m_pBottomBar->ShowLoadingStatus(text, ms);
}

void UlvoWindow::ShowSuccessStatus(const QString& text, int ms)
{
    if (m_pBottomBar)
        m_pBottomBar->ShowSuccessStatus(text, ms);
}

void UlvoWindow::ShowWarningStatus(const QString& text, int ms)
{
    if (m_pBottomBar)
        m_pBottomBar->ShowWarningStatus(text, ms);
}

void UlvoWindow::ShowWarningByCode(int code, int ms)
{
    if (m_pBottomBar)
        m_pBottomBar->ShowWarningByCode(code, ms);
}

UlvoAppWindow* GetParentAppWin(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* app = qobject_cast<UlvoAppWindow*>(w))
            return app;
    }
    return nullptr;
}

UlvoAppWindow::UlvoAppWindow(int appType, const Json::Value& launchParam)
    : UlvoBaseWindow(launchParam), m_pMainWindow(GetHostMainWidget())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setMinimumSize(940, 515);
    SetParentAppWin(this);
    SetAppType(appType);
    GetBodyWidget()->layout()->setContentsMargins(0, 0, 12, 0);
    AddWindowFlags(WIN_FLAG_CLOSE | WIN_FLAG_MINIMIZE | WIN_FLAG_MAXIMIZE | WIN_FLAG_RESIZABLE);
}

void UlvoAppWindow::ResetPage() {}

void UlvoAppWindow::ResetState()
{
    ClearMaximizedFlag();
}

void UlvoAppWindow::Retranslate()
{
    if (GetLoadingMask())
        GetLoadingMask()->RetranslateText();
}

void UlvoAppWindow::PreloadData() {}
void UlvoAppWindow::SetInitParam(const Json::Value&) {}
bool UlvoAppWindow::IsCloseBlocked()
{
    return false;
}
bool UlvoAppWindow::HasHelp()
{
    return true;
}

void UlvoAppWindow::ResetToDefault() {}

void UlvoAppWindow::Revert()
{
    for (QObject* child : GetContentWidget()->children()) {
        if (auto* revertable = dynamic_cast<UlvoRevertable*>(child))
            revertable->Revert();
    }
}

bool UlvoAppWindow::IsDirty()
{
    bool dirty = false;
    for (QObject* child : GetContentWidget()->children()) {
        if (auto* revertable = dynamic_cast<UlvoRevertable*>(child))
            dirty = revertable->IsDirty() || dirty;
    }
    return dirty;
}

bool UlvoAppWindow::IsDefault()
{
    return true;
}
void UlvoAppWindow::Commit() {}

void UlvoAppWindow::SetBadgeNum(int n)
{
    emit SigSetBadgeNum(GetAppType(), n);
}

void UlvoAppWindow::ClearBodyMargins()
{
    GetBodyWidget()->layout()->setContentsMargins(0, 0, 0, 0);
}

QPoint UlvoAppWindow::MapFromContent(const QPoint& point) const
{
    return GetContentWidget()->mapTo(const_cast<UlvoAppWindow*>(this), point);
}

QSize UlvoAppWindow::GetContentSize() const
{
    return GetContentWidget()->size();
}

bool UlvoAppWindow::ApplyFullScreenFrame(bool on)
{
    SetHeaderHidden(on);
    ShowResizeRegions(on || IsMaximized());
    const QSize oldSize = size();
    QWidget* area = GetHostDesktopArea();
    const QSize desktop = area ? area->size() : (parentWidget() ? parentWidget()->size() : size());
    setMaximumSize(desktop);
    if (on || IsMaximized())
        setGeometry(QRect(QPoint(0, 0), desktop));
    else if (GetNormalGeometry().isValid())
        setGeometry(GetNormalGeometry());
    return size() != oldSize;
}

void UlvoAppWindow::MakeStandalone()
{
    SetMaximized(true);
    if (GetHeader())
        GetHeader()->MakeStandalone();
}
