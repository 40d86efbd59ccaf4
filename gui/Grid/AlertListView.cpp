#include "gui/Grid/AlertListView.h"

#include "gui/Grid/AlertListDelegate.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Widget/Paint/UlvoFloatScrollBar.h"
#include "lib/Text/TextLookup.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

AlertListView::AlertListView(QWidget* parent) : QListView(parent)
{
    setObjectName(QStringLiteral("AlertList"));
    setMouseTracking(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setContextMenuPolicy(Qt::NoContextMenu);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setFocusPolicy(Qt::NoFocus);
    setResizeMode(QListView::Adjust);
    new UlvoFloatScrollBar(verticalScrollBar(), this, viewport(), QPoint(0, 0), false);
    m_pContextMenu = new UlvoContextMenu(parent);
}

void AlertListView::SetAlertDelegate(AlertListDelegate* delegate)
{
    setItemDelegate(delegate);
    m_pDelegate = delegate;
    if (delegate)
        connect(delegate, &AlertListDelegate::SigUpdate, this,
                qOverload<const QModelIndex&>(&QAbstractItemView::update));
}

AlertListDelegate* AlertListView::GetAlertDelegate() const
{
    return m_pDelegate.data();
}

UlvoContextMenu* AlertListView::GetContextMenu() const
{
    return m_pContextMenu.data();
}

void AlertListView::ConnectPlay(QObject* receiver, const char* slot)
{
    if (m_pDelegate && receiver)
        connect(m_pDelegate, SIGNAL(SigPlay()), receiver, slot);
}

void ConnectSelected(AlertListView* view, QObject* receiver, const char* slot)
{
    if (view && receiver)
        QObject::connect(view, SIGNAL(SigSelected()), receiver, slot);
}

void AlertListView::AddContextMenuAction(int textId, const char* slot, QObject* receiver)
{
    if (m_pContextMenu)
        m_pContextMenu->AddAction(textId, slot, nullptr, receiver);
}

void AlertListView::HideContextMenu()
{
    if (m_pContextMenu)
        m_pContextMenu->hide();
}

void AlertListView::RetranslateContextMenu()
{
    if (m_pContextMenu)
        m_pContextMenu->Retranslate();
}

void AlertListView::SlotCursorStyle(CURSOR_TYPE CursorType)
{
    setCursor(GetAppCursor(CursorType));
}

void AlertListView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (event->button() == Qt::RightButton && index.isValid()) {
        bool blocked = false;
        const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
        if (selected.contains(index)) {
            for (const QModelIndex& card : selected)
                blocked = blocked || card.data(ALERT_ROLE_RECORDING).toBool();
        } else {
            blocked = index.data(ALERT_ROLE_RECORDING).toBool();
            setCurrentIndex(index);
        }
        if (!blocked) {
            if (m_pContextMenu)
                m_pContextMenu->PopupOnRightClick(event, this);
            emit SigSelected();
        }
    }
    QListView::mousePressEvent(event);
}

void AlertListView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pDelegate && model() && model()->rowCount() > 0) {
        const QRect last = visualRect(model()->index(model()->rowCount() - 1, 0));
        if (event->pos().y() > last.bottom())
            m_pDelegate->ClearHoverIndex();
    }
    QListView::mouseMoveEvent(event);
}

void AlertListView::leaveEvent(QEvent* event)
{
    if (m_pDelegate) {
        m_pDelegate->ClearHoverPart();
        m_pDelegate->ClearHoverIndex();
    }
    QListView::leaveEvent(event);
}

bool AlertListView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QListView::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    if (!index.isValid())
        return QListView::viewportEvent(event);
    const QRect card = visualRect(index);
    QString text;
    if (QRect(card.left() + 16, card.top() + 135, card.width() - 32, 16).contains(help->pos()))
        text = index.data(ALERT_ROLE_CAMERA_NAME).toString();
    else if (QRect(card.left() + 16, card.top() + 152, card.width() - 32, 16).contains(help->pos()))
        text = AlertTypeText(index, QStringLiteral("\n"));
    else if (QRect(card.left() + 16, card.top() + 10, card.width() - 32, card.height() - 52).contains(help->pos()) &&
             !index.data(ALERT_ROLE_PLAYABLE).toBool())
        text = GetText(1635);
    if (text.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    model()->setData(index, text, Qt::ToolTipRole);
    return QListView::viewportEvent(event);
}
