/*
 * Builds the window-button side of the bar and runs pinning, the buttons' context menu and the
 * background picture. The constructor makes the bar and its layouts, then hands over to BuildTray
 * for the right side. The button layout itself is the list of window buttons, while m_pinned maps
 * an app type to one pinned button through guarded pointers that turn null on deletion.
 * ShowAppContextMenu stores the clicked button in m_pRightClicked; the menu's slots then pin or
 * unpin it here or pass it on in a signal.
 */
#include "main/desktop/TaskBar/TaskBar.h"

#include "gui/Menu/UlvoContextMenu.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/TaskbarIcon.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOption>

TaskBar::TaskBar(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(40);
    setFocusPolicy(Qt::NoFocus);
    m_pBar = new QWidget(this);
    m_pBar->setObjectName(QStringLiteral("TaskBarBg"));
    m_pBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pBar->setFixedHeight(40);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pBar);

    m_pAppArea = new QWidget(m_pBar);
    m_pAppArea->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_pAppLayout = new QHBoxLayout(m_pAppArea);
    m_pAppLayout->setContentsMargins(0, 0, 0, 0);
    m_pAppLayout->setSpacing(1);
    m_pAppLayout->setAlignment(Qt::AlignLeft);
    // Stays hidden and outside the layout until AddMainMenuButton puts it behind the menu button.
    m_pShadow = new QWidget(m_pAppArea);
    m_pShadow->setObjectName(QStringLiteral("Shadow"));
    m_pShadow->setFixedSize(8, 40);
    m_pShadow->hide();

    auto* barLayout = new QHBoxLayout(m_pBar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    barLayout->addWidget(m_pAppArea);
    barLayout->addStretch(1);
    // Must come last: BuildTray fetches the layout of m_pBar and appends to it, and the stretch
    // added above pushes those parts to the right edge.
    BuildTray();
}

void TaskBar::InsertAppButtonAtFront(QWidget* button)
{
    // QWidget::setParent hides the widget, so this and the other two add methods have to end with
    // show().
    button->setParent(m_pAppArea);
    m_pAppLayout->insertWidget(0, button);
    button->show();
}

void TaskBar::AddMainMenuButton(QWidget* button)
{
    button->setParent(m_pAppArea);
    // Each spacing of -1 offsets the layout's own spacing of 1, so the menu button and the shadow
    // join their neighbours without a gap.
    m_pAppLayout->addSpacing(-1);
    m_pAppLayout->addWidget(button);
    m_pAppLayout->addSpacing(-1);
    m_pAppLayout->addWidget(m_pShadow);
    m_pShadow->show();
    m_pAppLayout->addSpacing(-1);
    button->show();
}

void TaskBar::AddAppButton(QWidget* button)
{
    button->setParent(m_pAppArea);
    m_pAppLayout->addWidget(button);
    button->show();
    m_pAppArea->update();
}

QList<TaskbarIcon*> TaskBar::GetAppButtons() const
{
    QList<TaskbarIcon*> buttons;
    for (int i = 0; i < m_pAppLayout->count(); ++i) {
        // Spacers have no widget and the shadow is no TaskbarIcon, so both come out of the cast as
        // null and are skipped.
        auto* icon = qobject_cast<TaskbarIcon*>(m_pAppLayout->itemAt(i)->widget());
        if (!icon || icon->objectName() == QLatin1String("ShowDesktop") ||
            icon->objectName() == QLatin1String("MainMenu"))
            continue;
        buttons.append(icon);
    }
    return buttons;
}

// Null both for a type that was never pinned and for one whose button has since been deleted.
TaskbarIcon* TaskBar::GetPinnedIcon(int type) const
{
    return m_pinned.value(type).data();
}

// Marks the icons without calling the user settings, unlike PinIcon. If two icons share a type,
// the later one holds the entry in m_pinned.
void TaskBar::SetPinnedIcons(const QList<TaskbarIcon*>& icons)
{
    for (TaskbarIcon* icon : icons) {
        if (!icon)
            continue;
        icon->SetPinned(true);
        m_pinned.insert(icon->GetAppType(), icon);
    }
}

void TaskBar::ClearPinnedIcons()
{
    for (const QPointer<TaskbarIcon>& icon : qAsConst(m_pinned))
        if (icon)
            icon->Remove(false);
    m_pinned.clear();
}

void TaskBar::UnpinAppType(int type)
{
    if (TaskbarIcon* icon = GetPinnedIcon(type))
        UnpinIcon(icon);
}

void TaskBar::PinIcon(TaskbarIcon* icon)
{
    if (!icon)
        return;
    icon->SetPinned(true);
    m_pinned.insert(icon->GetAppType(), icon);
    if (m_pUserSettingMgr)
        m_pUserSettingMgr->PinApp(icon->GetAppType());
}

void TaskBar::UnpinIcon(TaskbarIcon* icon)
{
    if (!icon)
        return;
    icon->SetPinned(false);
    // A button without a live window is only a launcher, so it goes once unpinned; one with a live
    // window stays on the bar.
    if (!m_pWinMgr || !m_pWinMgr->IsAlive(icon))
        icon->Remove(true);
    // Another button of the same type may hold the entry, and its registration must survive.
    if (m_pinned.value(icon->GetAppType()) == icon)
        m_pinned.remove(icon->GetAppType());
    if (m_pUserSettingMgr)
        m_pUserSettingMgr->UnpinApp(icon->GetAppType());
}

// Searches the buttons on the bar, not m_pinned. With windows A and B of one type and only A
// pinned, it is true for B and false for A.
bool TaskBar::HasOtherPinnedIcon(TaskbarIcon* icon) const
{
    if (!icon)
        return false;
    for (TaskbarIcon* other : GetAppButtons())
        if (other != icon && other->GetAppType() == icon->GetAppType() && other->IsPinned())
            return true;
    return false;
}

namespace {
int TextId(const char* key)
{
    return GetTextIdByKey(QString::fromLatin1(key));
}
} // namespace

void TaskBar::ShowAppContextMenu(TaskbarIcon* icon)
{
    if (!icon)
        return;
    if (!m_pContextMenu) {
        // The menu's own API names its slots in Qt's string form.
        m_pContextMenu = new UlvoContextMenu(this);
        // Entries are addressed by text id, so the keys here must match those in
        // UpdateContextMenuContent.
        m_pContextMenu->AddAction(TextId("desktop_taskbar_pin"), SLOT(SlotAppPin()));
        m_pContextMenu->AddAction(TextId("desktop_taskbar_unpin"), SLOT(SlotAppUnpin()));
        m_pContextMenu->AddAction(TextId("desktop_maximize"), SLOT(SlotAppMaximize()));
        m_pContextMenu->AddAction(TextId("desktop_minimize"), SLOT(SlotAppMinimize()));
        m_pContextMenu->AddAction(TextId("desktop_restore"), SLOT(SlotAppRestore()));
        m_pContextMenu->AddAction(TextId("tq_common_close"), SLOT(SlotAppClose()));
        m_pContextMenu->hide();
    }
    // Without this, deleting the previously clicked button would close a menu now open for another
    // one, and repeated clicks on one button would pile up connections.
    if (m_pRightClicked)
        disconnect(m_pRightClicked, &QObject::destroyed, m_pContextMenu, &QWidget::hide);
    m_pRightClicked = icon;
    QWidget* host = m_pContextMenu->parentWidget() ? m_pContextMenu->parentWidget() : parentWidget();
    // move() takes coordinates of the host, so the point at the bar's height below the icon's top
    // goes through global coordinates.
    if (host)
        m_pContextMenu->move(host->mapFromGlobal(icon->mapToGlobal(QPoint(0, height()))));
    UpdateContextMenuContent(icon);
    m_pContextMenu->raise();
    m_pContextMenu->Popup();
    connect(icon, &QObject::destroyed, m_pContextMenu, &QWidget::hide);
}

void TaskBar::UpdateContextMenuContent(TaskbarIcon* icon)
{
    const bool pinnable = m_pWinMgr && m_pWinMgr->IsPinnable(icon);
    const bool maximizable = m_pWinMgr && m_pWinMgr->IsMaximizable(icon);
    const bool maximized = m_pWinMgr && m_pWinMgr->IsWinMaximized(icon);
    const bool alive = m_pWinMgr && m_pWinMgr->IsAlive(icon);
    // Without a window manager all these flags are false, which leads to the launcher branch
    // below.
    const bool minimized = alive && m_pWinMgr->IsWinMinimized(icon);
    const bool pinned = icon->IsPinned();
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG,
             "Type [%d], pinnable[%d], Maximizable[%d], ismax[%d], ismin[%d], isalive[%d], ispinned[%d]",
             icon->GetAppType(), pinnable, maximizable, maximized, minimized, alive, pinned);
    UlvoContextMenu* menu = m_pContextMenu;
    for (const char* key : {"desktop_maximize", "desktop_minimize", "desktop_restore", "tq_common_close"})
        menu->SetActionVisible(TextId(key), alive);
    if (!alive) {
        menu->SetActionVisible(TextId("desktop_taskbar_pin"), false);
        menu->SetActionVisible(TextId("desktop_taskbar_unpin"), true);
        return;
    }
    // The pin belongs to the type's other button, so this one offers neither entry.
    if (HasOtherPinnedIcon(icon)) {
        menu->SetActionVisible(TextId("desktop_taskbar_pin"), false);
        menu->SetActionVisible(TextId("desktop_taskbar_unpin"), false);
    } else {
        menu->SetActionVisible(TextId("desktop_taskbar_pin"), pinnable && !pinned);
        menu->SetActionVisible(TextId("desktop_taskbar_unpin"), pinnable && pinned);
    }
    menu->SetActionVisible(TextId("desktop_maximize"), maximizable);
    // A minimised window, even one that was maximised before, can only be restored or closed:
    // maximise and minimise are both greyed.
    menu->SetActionEnabled(TextId("desktop_maximize"), !minimized && !maximized);
    menu->SetActionEnabled(TextId("desktop_minimize"), !minimized);
    menu->SetActionEnabled(TextId("desktop_restore"), minimized || maximized);
}

void TaskBar::SlotAppPin()
{
    PinIcon(m_pRightClicked.data());
}

void TaskBar::SlotAppUnpin()
{
    UnpinIcon(m_pRightClicked.data());
}

void TaskBar::SlotAppMaximize()
{
    // Carries null if the button was deleted after the menu opened; the same holds for the three
    // signals below.
    emit SigAppMaximize(m_pRightClicked.data());
}

void TaskBar::SlotAppMinimize()
{
    emit SigAppMinimize(m_pRightClicked.data());
}

void TaskBar::SlotAppRestore()
{
    emit SigAppRestore(m_pRightClicked.data());
}

void TaskBar::SlotAppClose()
{
    emit SigAppClose(m_pRightClicked.data());
}

void TaskBar::SetBackgroundImage(const QImage& image)
{
    m_background = image;
    update();
}

void TaskBar::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A QWidget subclass with its own paintEvent gets no style sheet background unless it draws
    // PE_Widget itself. The picture then goes over it, scaled to the bar's rectangle.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    if (!m_background.isNull())
        painter.drawImage(rect(), m_background);
}
