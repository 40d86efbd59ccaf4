/*
 * Fills a flow layout with one icon per entry of the user's app order and turns clicks, context
 * menu choices and drags into signals. A drag runs through dragEnterEvent and dragMoveEvent, and
 * ends in SlotClearDragInfo, reached from a drop here or, after the drag has left, from the drag
 * manager's signal. Icons change places during the drag, through m_reorderTimer, so the end of the
 * drag only has to save the order. Filtered-out icons stay in the layout, which is why cells on
 * screen and layout indexes differ while a filter is set.
 */
#include "main/desktop/TaskBar/MainMenu.h"

#include "gui/Grid/UlvoFlowLayout.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Widget/UlvoDragItems.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/StandaloneAppTypes.h"
#include "main/desktop/TaskBar/Module/AppIcon.h"
#include "main/desktop/TaskBar/Module/DragDropManager.h"
#include "main/desktop/TaskBar/TaskbarIcon.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"

#include <QGraphicsEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
// Marks drags this menu handles. The enter, move and drop handlers ignore events without it.
const QString kDragFormat = QStringLiteral("DragShortcutFromMainMenu");

int TextId(const char* key)
{
    return GetTextIdByKey(QString::fromLatin1(key));
}
} // namespace

MainMenu::MainMenu(QWidget* parent, UserSettingMgr* settings) : QWidget(parent), m_pSettings(settings)
{
    if (parent)
        resize(parent->size());
    setStyleSheet(QStringLiteral("QWidget{background: transparent;}"));
    setAcceptDrops(true);

    m_pContextMenu = new UlvoContextMenu(this);
    // SLOT() makes a string that is looked up at run time. Renaming one of these slots still
    // compiles, but the menu entry would no longer find it.
    m_pContextMenu->AddAction(TextId("desktop_add_to_desktop"), SLOT(SlotCreateAppShortCut()));
    m_pContextMenu->AddAction(TextId("desktop_open_in_new_window"), SLOT(SlotOpenStandaloneApp()));
    m_pContextMenu->hide();

    m_pBackground = new QWidget(this);
    m_pBackground->setObjectName(QStringLiteral("BackGround"));
    m_pBackground->setStyleSheet(QStringLiteral("#BackGround{background-color: rgba(0, 0, 0, 85%);}"));
    m_pBackground->setAttribute(Qt::WA_StyledBackground);

    m_pHeader = new QWidget(m_pBackground);
    m_pHeader->setFixedHeight(32);
    m_pSearchIcon = new QLabel(m_pHeader);
    m_pSearchIcon->setPixmap(
        LoadScaledPixmap(ScalePath(QStringLiteral(":/TaskBar/images/%x/MainMenu/icon_search.png")), QSize()));
    m_pSearchIcon->hide();
    m_pResultLabel = new QLabel(GetTextByKey(QStringLiteral("tq_common_search_results")), m_pHeader);
    m_pResultLabel->setStyleSheet(QStringLiteral("QLabel {color: #F3F3F3; font-weight: bold; }"));
    m_pResultLabel->hide();
    auto* headerLayout = new QHBoxLayout(m_pHeader);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    headerLayout->addWidget(m_pSearchIcon);
    headerLayout->addWidget(m_pResultLabel);

    m_pGrid = new QWidget(m_pBackground);
    m_pGrid->setMinimumSize(608, 272);
    m_pGrid->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_pGridLayout = new UlvoFlowLayout(m_pGrid, 0, 0, true);
    m_pGridLayout->setContentsMargins(0, 0, 0, 0);

    auto* backgroundLayout = new QVBoxLayout(m_pBackground);
    backgroundLayout->setContentsMargins(0, 19, 0, 0);
    backgroundLayout->setSpacing(0);
    backgroundLayout->addWidget(m_pHeader, 0, Qt::AlignLeft);
    backgroundLayout->addWidget(m_pGrid);
    backgroundLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pBackground);
    UpdateMargins();

    // Started while a drag is outside the icons: after 1.2 s there the menu closes and uncovers
    // what lies below it.
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(1200);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
    // Restarted by each drag move over the icons, so they change places only after 200 ms without
    // a further move.
    m_reorderTimer.setSingleShot(true);
    m_reorderTimer.setInterval(200);
    connect(&m_reorderTimer, &QTimer::timeout, this, &MainMenu::SlotStartDragMove);
}

// Reserves a tenth of the width, at least 80 px, on each side plus 48 px, and fills the rest with
// whole columns. For 1920: (1920 - 432) / 152 gives 9, capped to 8, so the margin is (1920 - 1216)
// / 2 = 352. For 1000: 752 / 152 gives 4 columns and a margin of 196.
int MainMenu::SideMargin(int width)
{
    const int a = static_cast<int>(width * 0.1);
    const int columns = (width - (qMax(a, 80) * 2 + 48)) / kCellWidth;
    return (width - qMin(columns, kMaxColumns) * kCellWidth) / 2;
}

void MainMenu::UpdateMargins()
{
    const int side = SideMargin(width());
    m_pBackground->setContentsMargins(side, 0, side, 0);
}

// In layout order, with the icons hidden by the filter included. SaveOrderIfChanged relies on
// both.
QList<AppViewIcon*> MainMenu::GetIcons() const
{
    QList<AppViewIcon*> icons;
    for (int i = 0; i < m_pGridLayout->count(); ++i)
        if (auto* icon = qobject_cast<AppViewIcon*>(m_pGridLayout->itemAt(i)->widget()))
            icons.append(icon);
    return icons;
}

// Adds to what is already there, so a reload needs ClearApps first. Alerts are taken from
// m_badgeAlerts and thus survive a reload.
void MainMenu::LoadApps()
{
    for (int type : m_pSettings->GetAppViewOrder()) {
        auto* icon = new AppViewIcon(m_pGrid, type);
        connect(icon, &AppIconBase::SigClickApp, this, [this](PINNABLE_WINDOW t, const Json::Value&) {
            SlotCreateApp(t);
            hide();
        });
        connect(icon, &AppIconBase::SigRightClicked, this, &MainMenu::SlotAppIconRightClicked);
        connect(icon, &QObject::destroyed, m_pContextMenu, &QWidget::hide);
        // The icon is the context object, so the connection ends with it and the captured pointer
        // is not used after its deletion.
        connect(this, &MainMenu::SigFilter, icon, [icon](const QString& text) {
            icon->setVisible(text.isEmpty() || icon->GetTitle().contains(text, Qt::CaseInsensitive));
        });
        m_pGridLayout->addWidget(icon);
        icon->SetBadgeAlert(m_badgeAlerts.value(type, false));
    }
    m_pGridLayout->SetDirty(false); // building is no reordering
    m_pGridLayout->update();
}

// deleteLater keeps the icons alive until the event loop runs again. Taking them out of the layout
// and hiding them makes them disappear at once.
void MainMenu::ClearApps()
{
    for (AppViewIcon* icon : m_pGrid->findChildren<AppViewIcon*>(QString(), Qt::FindDirectChildrenOnly)) {
        m_pGridLayout->removeWidget(icon);
        icon->hide();
        icon->deleteLater();
    }
}

// The order matters: the signal first shows or hides the icons, then setGeometry lays them out
// while animation is still off. Switching animation on earlier would let the icons slide on each
// typed letter.
void MainMenu::ApplyFilter(const QString& text)
{
    m_pGridLayout->SetNoAnimation(true);
    m_strFilter = text;
    m_pSearchIcon->setVisible(!text.isEmpty());
    m_pResultLabel->setVisible(!text.isEmpty());
    emit SigFilter(text);
    m_pGridLayout->setGeometry(m_pGrid->rect());
    m_pGridLayout->SetNoAnimation(false);
}

void MainMenu::SetBadgeNum(int appType, int count)
{
    for (AppViewIcon* icon : GetIcons())
        if (icon->GetAppType() == appType)
            icon->SetBadgeNum(count);
}

void MainMenu::SetBadgeAlert(int appType, bool on)
{
    // Remembered even if no such icon exists yet; LoadApps applies it later.
    m_badgeAlerts.insert(appType, on);
    for (AppViewIcon* icon : GetIcons())
        if (icon->GetAppType() == appType)
            icon->SetBadgeAlert(on);
}

void MainMenu::Retranslate()
{
    for (AppViewIcon* icon : GetIcons())
        icon->Retranslate();
    m_pResultLabel->setText(GetTextByKey(QStringLiteral("tq_common_search_results")));
    m_pContextMenu->Retranslate();
}

void MainMenu::Abort()
{
    m_pContextMenu->hide();
    hide();
}

void MainMenu::SlotCreateApp(PINNABLE_WINDOW Type)
{
    emit SigCreateApp(Type);
}

// Stores the icon for the two context menu slots, which take its app type and then reset it. The
// pointer is a QPointer, so an icon deleted while the menu is open reads as null and the slots
// emit nothing.
void MainMenu::SlotAppIconRightClicked(AppIconBase* pAppIcon, QPoint Pos)
{
    m_pRightClicked = pAppIcon;
    if (!pAppIcon)
        return;
    const int type = pAppIcon->GetAppType();
    m_pContextMenu->SetActionVisible(TextId("desktop_open_in_new_window"), IsStandaloneAppType(type) && type != 10);
    if (m_pContextMenu->parentWidget())
        m_pContextMenu->move(Pos);
    m_pContextMenu->raise();
    m_pContextMenu->Popup();
}

void MainMenu::SlotCreateAppShortCut()
{
    if (m_pRightClicked)
        emit SigCreateAppShortcut(static_cast<PINNABLE_WINDOW>(m_pRightClicked->GetAppType()));
    m_pRightClicked = nullptr;
}

void MainMenu::SlotOpenStandaloneApp()
{
    if (m_pRightClicked)
        emit SigOpenStandaloneApp(static_cast<PINNABLE_WINDOW>(m_pRightClicked->GetAppType()));
    m_pRightClicked = nullptr;
}

// Showing and hiding keep the task bar button's checked state in step, whichever way the menu was
// opened or closed. The button is optional.
void MainMenu::showEvent(QShowEvent* event)
{
    if (m_pMainMenuButton)
        m_pMainMenuButton->setChecked(true);
    emit SigVisible(true);
    QWidget::showEvent(event);
}

void MainMenu::hideEvent(QHideEvent* event)
{
    if (m_pMainMenuButton)
        m_pMainMenuButton->setChecked(false);
    emit SigVisible(false);
    QWidget::hideEvent(event);
}

void MainMenu::mousePressEvent(QMouseEvent* event)
{
    // A left or middle press that reaches the overlay itself closes it; a right press does not.
    if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton)
        hide();
    QWidget::mousePressEvent(event);
}

void MainMenu::resizeEvent(QResizeEvent* event)
{
    UpdateMargins();
    QWidget::resizeEvent(event);
}

// ---- Index arithmetic ----

int MainMenu::IndexAt(const QPoint& pos) const
{
    // Counts cells row by row as seen on screen. With a 1216 px wide grid (8 columns), grid point
    // (320, 150) is row 1, column 2, so index 10. The result is not checked against the number of
    // icons.
    const QPoint q = m_pGrid->mapFrom(this, pos);
    return (m_pGrid->width() / kCellWidth) * (q.y() / kCellHeight) + q.x() / kCellWidth;
}

// Turns the n-th icon on screen into its layout index. With A, B and C in the layout and B
// filtered out, n = 1 gives 2. Past the last visible icon it gives the item count; without a
// filter n comes back unchanged, even if it is too large.
int MainMenu::VisibleToLayoutIndex(int n) const
{
    if (m_strFilter.isEmpty())
        return n;
    int visible = 0;
    for (int i = 0; i < m_pGridLayout->count(); ++i) {
        QWidget* w = m_pGridLayout->itemAt(i)->widget();
        // isHidden looks at the icon's own state. isVisible would also be false for every icon
        // while the menu is closed.
        if (w && !w->isHidden()) {
            if (visible == n)
                return i;
            ++visible;
        }
    }
    return m_pGridLayout->count();
}

// Works on whole rows: 10 visible icons in 8 columns make 2 rows, so the empty cells 10 to 15
// still count as inside and 16 is the first outside.
bool MainMenu::IsOutsideIcons(const QPoint& pos) const
{
    if (!m_pGrid->geometry().contains(m_pGrid->parentWidget()->mapFrom(this, pos)))
        return true;
    const int columns = m_pGrid->width() / kCellWidth;
    // A grid narrower than one cell has no columns, and the row count below would divide by zero.
    if (columns <= 0)
        return true;
    int visible = 0;
    for (AppViewIcon* icon : GetIcons())
        visible += icon->isHidden() ? 0 : 1;
    const int rows = (visible + columns - 1) / columns;
    return IndexAt(pos) >= columns * rows;
}

bool MainMenu::MoveDraggedIcon(const QPoint& pos)
{
    const int count = m_pGridLayout->count();
    const int c = VisibleToLayoutIndex(IndexAt(pos));
    // Nothing moves over the icon's own cell or beyond the first free one. With a filter set,
    // neighbours on screen need not be neighbours in the saved order, so reordering is off.
    if (c == m_nDragIndex || c < 0 || c > count || !m_strFilter.isEmpty())
        return false;
    int target = -1;
    if (c == count) {
        target = count - 1;
    } else {
        const QRect r = m_pGridLayout->itemAt(c)->geometry();
        const QRect left(r.left(), r.top(), r.width() / 2, r.height());
        const QRect right(left.right() + 1, r.top(), r.width() - r.width() / 2, r.height());
        const QPoint q = m_pGrid->mapFrom(this, pos);
        // The half under the mouse decides between before and after, and the target counts places
        // with the dragged icon taken out. Dragging 2 over 5 gives 4 on the left half and 5 on the
        // right; dragging 5 over 2 gives 2 and 3.
        if (left.contains(q))
            target = m_nDragIndex < c ? c - 1 : c;
        else if (right.contains(q))
            target = m_nDragIndex < c ? c : c + 1;
        else
            return false;
    }
    if (!m_pGridLayout->MoveItem(m_nDragIndex, target))
        return false;
    // The next move must start from the icon's new place.
    m_nDragIndex = target;
    return true;
}

void MainMenu::BeginDrag(int layoutIndex)
{
    m_nDragIndex = layoutIndex;
    QLayoutItem* item = m_pGridLayout->itemAt(layoutIndex);
    m_pDragged = item ? qobject_cast<AppViewIcon*>(item->widget()) : nullptr;
}

void MainMenu::SlotStartDragMove()
{
    MoveDraggedIcon(m_dragPos);
}

// ---- Drag and drop ----

void MainMenu::SetIconsDimmed(bool dimmed)
{
    // Only switches an effect the icon already has; icons without one stay as they are.
    for (AppViewIcon* icon : GetIcons())
        if (QGraphicsEffect* effect = icon->graphicsEffect())
            effect->setEnabled(dimmed);
}

void MainMenu::SetDragBadge(int badge)
{
    if (UlvoDragIcon* picture = GetMainDragIcon())
        picture->SetBadge(badge);
}

void MainMenu::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasFormat(kDragFormat)) {
        event->ignore();
        return;
    }
    DragDropManager* manager = GetMainDragDropManager();
    if (manager) {
        // Undoes the connection made in dragLeaveEvent: the drag is back, and dropEvent does the
        // cleaning up again.
        disconnect(manager, &DragDropManager::SigBeforeDragItemDelete, this, &MainMenu::SlotClearDragInfo);
        manager->SetDragItemState(true);
    }
    // No saved index means a new drag, so the icon comes from the event's source. Otherwise the
    // same drag returns, m_pDragged is still set, and the index continues from where the icon was
    // left.
    if (m_nSavedDragIndex == -1) {
        auto* source = qobject_cast<AppViewIcon*>(event->source());
        m_pDragged = source;
        m_nDragIndex = source ? m_pGridLayout->indexOf(source) : -1;
    } else {
        m_nDragIndex = m_nSavedDragIndex;
        m_nSavedDragIndex = -1;
    }
    event->acceptProposedAction();
}

void MainMenu::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasFormat(kDragFormat)) {
        event->ignore();
        return;
    }
    m_reorderTimer.stop();
    // Outside the icons a drop would create a shortcut: the icons dim, the picture gets the add
    // badge and the dragged icon shows its content again. Over the icons its content is hidden,
    // leaving a gap that marks its place.
    if (IsOutsideIcons(event->pos())) {
        SetIconsDimmed(true);
        SetDragBadge(UlvoDragIcon::BADGE_ADD);
        if (m_pDragged)
            m_pDragged->SetContentVisible(true);
        // Not restarted while it runs, so moving about outside does not put off the closing.
        if (!m_hideTimer.isActive())
            m_hideTimer.start();
    } else {
        SetIconsDimmed(false);
        SetDragBadge(UlvoDragIcon::BADGE_NONE);
        if (m_pDragged)
            m_pDragged->SetContentVisible(false);
        m_hideTimer.stop();
        m_dragPos = event->pos();
        m_reorderTimer.start();
    }
    if (DragDropManager* manager = GetMainDragDropManager())
        manager->MoveDragItem(this, event->pos());
    event->acceptProposedAction();
}

void MainMenu::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_hideTimer.stop();
    // The drag may come back or end elsewhere, so its state is kept. If it ends elsewhere, the
    // manager's signal triggers the cleanup; the unique connection keeps that to one call.
    m_nSavedDragIndex = m_nDragIndex;
    if (DragDropManager* manager = GetMainDragDropManager())
        connect(manager, &DragDropManager::SigBeforeDragItemDelete, this, &MainMenu::SlotClearDragInfo,
                Qt::UniqueConnection);
    event->accept();
}

void MainMenu::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(kDragFormat)) {
        event->ignore();
        return;
    }
    // A drop over the icons needs no action of its own, since the layout already has the new order
    // and SlotClearDragInfo saves it.
    if (m_pDragged && IsOutsideIcons(event->pos()))
        emit SigCreateAppShortcut(static_cast<PINNABLE_WINDOW>(m_pDragged->GetAppType()));
    SlotClearDragInfo();
    event->acceptProposedAction();
}

// Common end of a drag. The content is made visible before the pointer is cleared, or the icon
// would stay blank in the menu.
void MainMenu::SlotClearDragInfo()
{
    if (DragDropManager* manager = GetMainDragDropManager())
        disconnect(manager, &DragDropManager::SigBeforeDragItemDelete, this, &MainMenu::SlotClearDragInfo);
    if (m_pDragged)
        m_pDragged->SetContentVisible(true);
    m_pDragged = nullptr;
    m_hideTimer.stop();
    m_reorderTimer.stop();
    m_nDragIndex = -1;
    m_nSavedDragIndex = -1;
    SaveOrderIfChanged();
    SetIconsDimmed(false);
}

void MainMenu::SaveOrderIfChanged()
{
    if (!m_pGridLayout->IsDirty())
        return;
    QList<int> order;
    for (AppViewIcon* icon : GetIcons())
        order.append(icon->GetAppType());
    // An icon moved away and back leaves the layout dirty but the order equal, and then nothing is
    // written.
    if (order != m_pSettings->GetAppViewOrder())
        m_pSettings->SetAppViewOrder(order);
    m_pGridLayout->SetDirty(false);
}
