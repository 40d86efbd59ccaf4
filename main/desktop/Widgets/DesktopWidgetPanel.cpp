/*
 * Ticking a widget entry in the header makes a card and puts it on top; unticking it, or closing
 * the card, takes it away. Both ways run through AfterListChange, which posts an event so that the
 * height is worked out later, and then compare the card list with the last saved one to decide on
 * a save. The first show restores the saved state by ticking the same entries, while
 * m_blRestorePending holds back the saves this would cause.
 */
#include "main/desktop/Widgets/DesktopWidgetPanel.h"

#include "gui/Button/UlvoMenuButton.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/desktop/Widgets/DesktopMiniWidget.h"
#include "main/desktop/Widgets/MiniWidgetUtils.h"
#include "main/desktop/Widgets/WidgetPanelHeader.h"
#include "resources/desktop/UlvoDesktopResources.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <QStackedLayout>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {
constexpr int kWidth = 360;
constexpr int kMinHeight = 200;

// The show event the panel posts to itself to take the height of its new card list.
class HeightChangeShowEvent : public QShowEvent
{
};
} // namespace

DesktopWidgetPanel::DesktopWidgetPanel(const WidgetPanelSettings& settings)
    : UlvoBaseWindow(Json::Value()), m_settings(settings)
{
    // The header's buttons and the empty picture live in the application core's bundle.
    InitDesktopResources();
    AddWindowFlags(0x08);
    SetResizeMode(1);
    GetBodyWidget()->setStyleSheet(QString());
    setStyleSheet(QStringLiteral("DesktopWidgetPanel{background: #BED0E8;}"));
    // An accepted close() deletes the panel, so whoever keeps its pointer must drop it then;
    // hiding keeps the panel alive.
    setAttribute(Qt::WA_DeleteOnClose);
    // Only the height varies from here on, which is why the later resize calls pass the present
    // width.
    setFixedWidth(kWidth);
    setMinimumHeight(kMinHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);

    // The panel's own header replaces the window title bar (kept hidden: the base window
    // still refers to it).
    auto* windowLayout = static_cast<QVBoxLayout*>(layout());
    // The cast relies on the base window using a QVBoxLayout. removeWidget only takes the old
    // header out of the layout and does not delete it.
    windowLayout->removeWidget(GetHeader());
    SetHeaderHidden(true);
    m_pHeader = new WidgetPanelHeader(this);
    windowLayout->insertWidget(0, m_pHeader);
    windowLayout->setContentsMargins(10, 0, 10, 10);

    auto* empty = new QWidget(this);
    auto* picture = new QLabel(empty);
    picture->setPixmap(
        LoadScaledPixmap(ScalePath(QStringLiteral(":/Widgets/images/%x/Default/empty.png")), QSize(120, 120)));
    picture->setAlignment(Qt::AlignCenter);
    auto* hint = new QLabel(GetTextByKey(QStringLiteral("widget_plz_add_widget")), empty);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    empty->setToolTip(hint->text());
    auto* emptyLayout = new QVBoxLayout(empty);
    emptyLayout->setContentsMargins(10, 0, 10, 10);
    emptyLayout->setSpacing(0);
    emptyLayout->addStretch();
    emptyLayout->addWidget(picture, 0, Qt::AlignCenter);
    emptyLayout->addSpacing(12);
    emptyLayout->addWidget(hint, 0, Qt::AlignCenter);
    emptyLayout->addStretch();

    auto* scroll = new UlvoScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* list = new QWidget(scroll);
    m_pListLayout = new QVBoxLayout(list);
    m_pListLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch stays last because cards are inserted at index 0; it takes the spare height and
    // keeps the cards at the top.
    m_pListLayout->addStretch();
    scroll->setWidget(list);

    auto* content = new QWidget(this);
    m_pStack = new QStackedLayout(content);
    // Page 0 is the hint and page 1 the card list; AfterListChange and IsEmptyPageShown depend on
    // this order.
    m_pStack->addWidget(empty);
    m_pStack->addWidget(scroll);
    m_pStack->setCurrentIndex(0);
    AddContentWidget(content);

    const QList<UlvoTickButton*>& entries = m_pHeader->GetWidgetEntries();
    // The entries are looked up by MINI_WIDGET_INDEX, so the header must list them in the order of
    // that enum.
    connect(entries.at(MINI_WIDGET_HOME_MODE), &QAbstractButton::toggled, this,
            &DesktopWidgetPanel::SlotToggleHomeMode);
    // For other users the client status entry is neither looked up nor connected, so ticking it
    // would add no card.
    if (IsAdminUser())
        connect(entries.at(MINI_WIDGET_CLIENT_STATUS), &QAbstractButton::toggled, this,
                &DesktopWidgetPanel::SlotToggleClientStatus);
    connect(m_pHeader, &WidgetPanelHeader::SigDragHeader, this, &DesktopWidgetPanel::SlotMovePanel);
    connect(this, &DesktopWidgetPanel::SigCloseWidget, m_pHeader, &WidgetPanelHeader::SlotUncheckWidgetListMenu);
    Retranslate();
}

void DesktopWidgetPanel::Retranslate()
{
    m_pHeader->Retranslate();
}

bool DesktopWidgetPanel::IsPinned() const
{
    return m_pHeader->IsPinned();
}

void DesktopWidgetPanel::Redock()
{
    MoveToDockPos(this, m_pHeader->GetDockPos());
}

QStringList DesktopWidgetPanel::CurrentKeys() const
{
    QStringList keys;
    // The keys come in the order of the cards on screen, top first, and this order is what gets
    // saved.
    for (DesktopMiniWidget* widget : m_widgets)
        keys.append(MapIndexToKey(widget->GetWidgetIndex()));
    return keys;
}

bool DesktopWidgetPanel::IsEmptyPageShown() const
{
    return m_pStack->currentIndex() == 0;
}

void DesktopWidgetPanel::SlotToggleHomeMode(bool checked)
{
    if (checked) {
        DesktopMiniWidget* widget = MakeMiniWidget(GetMiniWidgetMakers().homeMode, MINI_WIDGET_HOME_MODE);
        // The stored list keeps a card that cannot show now.
        if (!widget)
            return;
        connect(widget, &DesktopMiniWidget::SigBtnClosed, this, &DesktopWidgetPanel::SlotCloseHomeMode);
        AddMiniWidget(widget);
    } else {
        RemoveMiniWidget(MINI_WIDGET_HOME_MODE);
    }
    CheckMiniWidgetListDirty();
}

void DesktopWidgetPanel::SlotToggleClientStatus(bool checked)
{
    if (checked) {
        DesktopMiniWidget* widget = MakeMiniWidget(GetMiniWidgetMakers().clientStatus, MINI_WIDGET_CLIENT_STATUS);
        if (!widget)
            return;
        connect(widget, &DesktopMiniWidget::SigBtnClosed, this, &DesktopWidgetPanel::SlotCloseClientStatus);
        AddMiniWidget(widget);
    } else {
        RemoveMiniWidget(MINI_WIDGET_CLIENT_STATUS);
    }
    CheckMiniWidgetListDirty();
}

DesktopMiniWidget* DesktopWidgetPanel::MakeMiniWidget(const std::function<DesktopMiniWidget*(QWidget*)>& maker,
                                                      int index)
{
    // Calling an empty std::function would throw, so it is tested first. A maker that returns null
    // ends in the same warning.
    DesktopMiniWidget* widget = maker ? maker(this) : nullptr;
    if (!widget)
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "No card of mini widget [%s]",
                 qUtf8Printable(MapIndexToKey(index)));
    return widget;
}

void DesktopWidgetPanel::AddMiniWidget(DesktopMiniWidget* widget)
{
    // The list and the layout both insert at the front and must stay in step: the saved order is
    // read from the list, the visible one comes from the layout.
    m_widgets.prepend(widget);
    m_pListLayout->insertWidget(0, widget);
    AfterListChange();
}

void DesktopWidgetPanel::RemoveMiniWidget(int index)
{
    for (auto it = m_widgets.begin(); it != m_widgets.end();) {
        if ((*it)->GetWidgetIndex() == index) {
            // A close comes from a signal of the card's own button, so the card is still on the
            // call stack and must not be deleted here. Taking it out of the layout and hiding it
            // makes it vanish at once; deleteLater frees it afterwards.
            m_pListLayout->removeWidget(*it);
            (*it)->hide();
            (*it)->deleteLater();
            // erase returns the entry after the removed one, so the iterator is advanced only in
            // the other branch.
            it = m_widgets.erase(it);
        } else {
            ++it;
        }
    }
    AfterListChange();
}

void DesktopWidgetPanel::AfterListChange()
{
    m_pStack->setCurrentIndex(m_widgets.isEmpty() ? 0 : 1);
    m_blHeightPending = true;
    // postEvent takes ownership of the event, hence the plain new. When two cards are added in a
    // row, two events are queued, but the first one clears the flag and the second resizes
    // nothing.
    QCoreApplication::postEvent(this, new HeightChangeShowEvent);
}

void DesktopWidgetPanel::SlotCloseHomeMode()
{
    RemoveMiniWidget(MINI_WIDGET_HOME_MODE);
    CheckMiniWidgetListDirty();
    // Emitted last, when the card is gone and the list is saved. If unticking the entry calls the
    // toggle slot, that finds no card to remove and the keys equal to the saved ones, so nothing
    // is saved twice.
    emit SigCloseWidget(MINI_WIDGET_HOME_MODE);
}

void DesktopWidgetPanel::SlotCloseClientStatus()
{
    RemoveMiniWidget(MINI_WIDGET_CLIENT_STATUS);
    CheckMiniWidgetListDirty();
    emit SigCloseWidget(MINI_WIDGET_CLIENT_STATUS);
}

void DesktopWidgetPanel::SlotMovePanel(QPoint Pos)
{
    QWidget* parent = parentWidget();
    const int W = parent ? parent->width() : width();
    const int H = parent ? parent->height() : height();
    // Keeps at least 98 px of the panel inside the parent on either side, so it can be dragged
    // back. In a parent 1920 wide the 360 px panel may stand from x = -262 to x = 1822.
    const int x = qMax(98 - width(), qMin(W - 98, Pos.x()));
    // The top edge stays between 0 and the parent's height less the header, which keeps the whole
    // header, the part used for dragging, within reach vertically.
    const int y = qMax(0, qMin(H - m_pHeader->height(), Pos.y()));
    move(x, y);
}

int DesktopWidgetPanel::ComputeHeight() const
{
    // The 10 is the window layout's bottom margin. With a 40 px header, cards of 150 and 180 and a
    // spacing of 5, the result is 40 + 10 + 150 + 180 + 5 = 385; without cards the 50 is raised to
    // 200.
    int height = m_pHeader->height() + 10;
    for (int i = 0; i < m_widgets.size(); ++i) {
        height += m_widgets.at(i)->sizeHint().height();
        if (i > 0)
            height += m_pListLayout->spacing();
    }
    return qMax(kMinHeight, height);
}

void DesktopWidgetPanel::showEvent(QShowEvent* event)
{
    UlvoBaseWindow::showEvent(event);
    // The panel comes forward when it is shown, not when it only takes a new height: the
    // app windows opened over it since stay over it.
    if (!dynamic_cast<HeightChangeShowEvent*>(event))
        raise();
    // The flag is cleared only after the restore, so the list changes made by ticking the entries
    // are not saved back halfway through.
    if (m_blRestorePending) {
        RestoreUserSetting();
        m_blRestorePending = false;
    }
    // Comes after the restore, which drops the pending height when it has applied a saved one.
    if (m_blHeightPending) {
        resize(width(), ComputeHeight());
        m_blHeightPending = false;
        CheckGeometryDirty();
    }
}

void DesktopWidgetPanel::mouseReleaseEvent(QMouseEvent* event)
{
    UlvoBaseWindow::mouseReleaseEvent(event);
    // SlotMovePanel does not save, so a drag is written once, at its end. A release that leaves
    // the geometry as last saved writes nothing.
    CheckGeometryDirty();
}

void DesktopWidgetPanel::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void DesktopWidgetPanel::RestoreUserSetting()
{
    // Painting is held back until the cards, size and place are all set, so the steps between do
    // not show.
    setUpdatesEnabled(false);
    // Without a getter the struct's defaults apply, and these have fromRestore set: both cards,
    // 379 high, dock position 1.
    const MiniWidgetPanelState state = m_settings.get ? m_settings.get() : MiniWidgetPanelState();
    ULVO_LOG(
        DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG,
        "Restore widget panel, from restore = [%d], docked = [%d], height = [%d], x = [%d], y = [%d], DockPos = [%d]",
        int(state.fromRestore), int(state.docked), state.height, state.pageX, state.pageY, state.dockPos);
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG, "Mini widget list = [%s]",
             qUtf8Printable(state.moduleList.join(QStringLiteral(", "))));
    // Ticking an entry runs the toggle slot that builds its card. A key that is not known maps to
    // home mode and so ticks that entry.
    if (state.fromRestore) {
        // Each entry adds its widget at the top: last first gives the saved order.
        for (int i = state.moduleList.size() - 1; i >= 0; --i)
            m_pHeader->CheckWidgetEntry(MapKeyToIndex(state.moduleList.at(i)));
        // Adding the cards has asked for a computed height. Dropping that request lets the saved
        // height stand, and the events already queued then change nothing.
        m_blHeightPending = false;
        resize(width(), state.height);
        m_pHeader->SetPinned(state.docked);
        m_pHeader->SetDockPos(state.dockPos);
        // A dock position of -1 means the panel stands free; only then are the saved x and y
        // applied here.
        if (state.dockPos == -1)
            move(state.pageX, state.pageY);
        // What was just restored becomes the baseline of both dirty checks. The keys are read from
        // the cards present, so a stored card that could not be made does not count as a change.
        m_lastSavedGeometry = geometry();
        m_savedKeys = CurrentKeys();
    } else {
        MoveToDockPos(this, 1);
    }
    setUpdatesEnabled(true);
}

void DesktopWidgetPanel::CheckGeometryDirty()
{
    if (geometry() == m_lastSavedGeometry)
        return;
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG, "Geometry changed, save to user settings");
    m_lastSavedGeometry = geometry();
    Save();
}

void DesktopWidgetPanel::CheckMiniWidgetListDirty()
{
    if (m_blRestorePending)
        return;
    const QStringList keys = CurrentKeys();
    if (keys == m_savedKeys)
        return;
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG, "Mini widget list changed, save to user settings");
    m_savedKeys = keys;
    Save();
}

// Saves without comparing, since the pinned state and the dock position belong to the saved state
// but to neither dirty check.
void DesktopWidgetPanel::SlotSaveUserSetting()
{
    Save();
}

MiniWidgetPanelState DesktopWidgetPanel::CurrentState() const
{
    // The present fields are all overwritten below; a field added to the struct would keep its
    // stored value until it is set here too.
    MiniWidgetPanelState state = m_settings.get ? m_settings.get() : MiniWidgetPanelState();
    state.docked = IsPinned();
    state.minimized = isHidden();
    // Makes the next first show take the restore branch instead of docking at position 1.
    state.fromRestore = true;
    state.height = height();
    state.pageX = x();
    state.pageY = y();
    state.dockPos = m_pHeader->GetDockPos();
    state.moduleList = CurrentKeys();
    return state;
}

void DesktopWidgetPanel::StoreUserSetting()
{
    // A panel that never showed was never given the saved state: what it holds is no
    // choice of the operator's and must not replace the saved one.
    if (m_blRestorePending)
        return;
    if (m_settings.set)
        m_settings.set(CurrentState());
}

void DesktopWidgetPanel::Save()
{
    // The state has to be stored before apply, which sends the settings that are pending at that
    // moment.
    StoreUserSetting();
    if (m_settings.apply)
        m_settings.apply();
}
