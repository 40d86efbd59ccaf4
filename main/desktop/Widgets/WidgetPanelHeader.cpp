/*
 * Builds the panel's header bar and keeps the checked widget entries, the pin and the dock corner
 * in step with their buttons. The constructor wires buttons to menus and slots but sets no text,
 * so Retranslate has to run before labels and tool tips appear. A corner chosen in the menu or
 * through SetDockPos ends in SlotDockPosToggled, which moves the panel; ClearDock removes the
 * marking and moves nothing. A drag clears the dock and only reports the wanted position through
 * SigDragHeader.
 */
#include "main/desktop/Widgets/WidgetPanelHeader.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/Server/UlvoUserRights.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace {
// Indexed by dock id, in the order MoveToDockPos uses: key 2 is left top, and id 2 moves to (8,
// 8).
const char* const kDockKeys[] = {"widget_dock_righttop", "widget_dock_rightbottom", "widget_dock_lefttop",
                                 "widget_dock_leftbottom"};
// One key for each entry the constructor makes. Retranslate indexes this array by entry, so both
// must grow together.
const char* const kWidgetKeys[] = {"home_mode_home_mode", "tq_client_client_management"};

UlvoFlatButton* HeaderButton(QWidget* parent, const char* name)
{
    auto* button = new UlvoFlatButton(parent);
    button->setFixedSize(24, 24);
    button->setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    // arg() replaces every %1 with the name and leaves %x, which is no place marker, for
    // ScalePath.
    button->setStyleSheet(ScalePath(
        QStringLiteral(
            "QPushButton{border-image: url(:/Widgets/images/%x/Button/header_bt_%1_normal.png);}"
            "QPushButton:hover:!pressed{border-image: url(:/Widgets/images/%x/Button/header_bt_%1_hover.png);}"
            "QPushButton:pressed{border-image: url(:/Widgets/images/%x/Button/header_bt_%1_pressed.png);}"
            "QPushButton:checked{border-image: url(:/Widgets/images/%x/Button/header_bt_%1_pressed.png);}")
            .arg(QLatin1String(name))));
    return button;
}
} // namespace

void MoveToDockPos(QWidget* widget, int id)
{
    QWidget* parent = widget ? widget->parentWidget() : nullptr;
    if (!parent)
        return;
    // Current sizes are used, so a later resize of either needs another call. With a 1920 x 1080
    // parent and a 300 x 400 widget, id 1 gives (1612, 672).
    const int W = parent->width();
    const int H = parent->height();
    const int w = widget->width();
    const int h = widget->height();
    switch (id) {
    case 0:
        widget->move(W - w - 8, 8);
        break;
    case 1:
        widget->move(W - w - 8, H - h - 8);
        break;
    case 2:
        widget->move(8, 8);
        break;
    case 3:
        widget->move(8, H - h - 8);
        break;
    default:
        break;
    }
}

WidgetPanelHeader::WidgetPanelHeader(QWidget* panel) : QWidget(panel), m_pPanel(panel)
{
    setFixedHeight(38);
    // Child widgets inherit this cursor, which is why HeaderButton gives each button its own.
    setCursor(Qt::SizeAllCursor);
    m_pAdd = HeaderButton(this, "add");
    m_pMinimize = HeaderButton(this, "minimize");
    m_pPin = HeaderButton(this, "pin");
    m_pPin->setCheckable(true);
    m_pDock = HeaderButton(this, "dock_pos");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(10);
    layout->addWidget(m_pAdd);
    layout->addStretch(1);
    layout->addWidget(m_pMinimize, 2);
    layout->addWidget(m_pPin, 2);
    layout->addWidget(m_pDock, 2);

    m_pWidgetMenu = new UlvoMenu(panel, m_pAdd);
    QList<QWidget*> entries;
    for (int i = 0; i < 2; ++i) {
        auto* entry = new UlvoTickButton(m_pWidgetMenu);
        entry->setCheckable(true);
        m_widgetEntries.append(entry);
        entries.append(entry);
        connect(entry, &QAbstractButton::clicked, m_pWidgetMenu, &QWidget::hide);
    }
    m_pWidgetMenu->SetWidgets(entries);
    m_pWidgetMenu->hide();

    m_pDockMenu = new UlvoMenu(panel, m_pDock);
    m_pDockGroup = new QButtonGroup(this);
    // An exclusive group would not let its checked entry be unchecked, and the panel starts with
    // no corner chosen.
    m_pDockGroup->setExclusive(false);
    QList<QWidget*> docks;
    for (int id = 0; id < 4; ++id) {
        auto* entry = new UlvoTickButton(m_pDockMenu);
        entry->setCheckable(true);
        m_pDockGroup->addButton(entry, id);
        docks.append(entry);
        connect(entry, &QAbstractButton::clicked, m_pDockMenu, &QWidget::hide);
    }
    m_pDockMenu->SetWidgets(docks);
    m_pDockMenu->hide();

    connect(m_pAdd, &QAbstractButton::clicked, this, &WidgetPanelHeader::SlotToggleWidgetListMenu);
    connect(m_pDock, &QAbstractButton::clicked, this, &WidgetPanelHeader::SlotToggleDockPosMenu);
    // Direct connections run in the order they were made, so SigMinimizeClicked goes out before
    // the window hides.
    if (auto* window = qobject_cast<UlvoBaseWindow*>(panel)) {
        connect(m_pMinimize, &QAbstractButton::clicked, window, &UlvoBaseWindow::SigMinimizeClicked);
        connect(m_pMinimize, &QAbstractButton::clicked, window, &QWidget::hide);
    }
    connect(m_pPin, &QAbstractButton::toggled, this, &WidgetPanelHeader::SlotTogglePin);
    // buttonClicked comes from a click, not from setChecked, so SetDockPos has to call the slot
    // itself.
    connect(m_pDockGroup, qOverload<int>(&QButtonGroup::buttonClicked), this, &WidgetPanelHeader::SlotDockPosToggled);
    // The client-status card is for administrators only: its entry neither shows nor acts.
    if (!IsAdminUser())
        m_widgetEntries.at(MINI_WIDGET_CLIENT_STATUS)->hide();
}

void WidgetPanelHeader::Retranslate()
{
    m_pAdd->setToolTip(GetTextByKey(QStringLiteral("widget_add_widget")));
    // Changes no state: it picks the tool tip again for the current pin state.
    SlotTogglePin(m_pPin->isChecked());
    m_pDock->setToolTip(GetTextByKey(QStringLiteral("widget_dock_to")));
    for (int id = 0; id < 4; ++id)
        m_pDockGroup->button(id)->setText(GetTextByKey(QLatin1String(kDockKeys[id])));
    for (int i = 0; i < m_widgetEntries.size(); ++i)
        m_widgetEntries.at(i)->setText(GetTextByKey(QLatin1String(kWidgetKeys[i])));
}

void WidgetPanelHeader::SlotToggleWidgetListMenu()
{
    if (m_pWidgetMenu->isVisible()) {
        m_pWidgetMenu->hide();
        return;
    }
    m_pWidgetMenu->adjustSize();
    const QRect add = m_pAdd->rect();
    m_pWidgetMenu->move(add.left() + 10, add.bottom() + 9);
    m_pWidgetMenu->show();
    m_pWidgetMenu->raise();
}

void WidgetPanelHeader::SlotToggleDockPosMenu()
{
    if (m_pDockMenu->isVisible()) {
        m_pDockMenu->hide();
        return;
    }
    // The width must be settled before the move uses it: with a header 300 wide and a menu 120
    // wide, x is 299 - 120 + 10 = 189.
    m_pDockMenu->adjustSize();
    m_pDockMenu->move(rect().right() - m_pDockMenu->width() + 10, m_pDock->rect().bottom() + 9);
    m_pDockMenu->show();
    m_pDockMenu->raise();
}

void WidgetPanelHeader::SlotDockPosToggled(int id)
{
    // From here on, choosing another corner unchecks the previous one. The dock button is made
    // checkable before setChecked, because a button that is not checkable ignores that call.
    m_pDockGroup->setExclusive(true);
    m_pDock->setCheckable(true);
    m_pDock->setChecked(true);
    MoveToDockPos(m_pPanel, id);
}

void WidgetPanelHeader::SetDockPos(int id)
{
    // GetDockPos returns -1 when undocked, so a value read there can be passed back. Other unknown
    // ids find no button and change nothing.
    if (id == -1) {
        ClearDock();
        return;
    }
    QAbstractButton* entry = m_pDockGroup->button(id);
    if (!entry)
        return;
    entry->setChecked(true);
    SlotDockPosToggled(id);
}

void WidgetPanelHeader::ClearDock()
{
    // With no entry checked there is nothing to undo, so calling this on each drag move costs
    // little.
    QAbstractButton* checked = m_pDockGroup->checkedButton();
    if (!checked)
        return;
    // Has to come before the uncheck, since an exclusive group keeps its checked entry checked.
    // SlotDockPosToggled turns it on again.
    m_pDockGroup->setExclusive(false);
    checked->setChecked(false);
    m_pDock->setChecked(false);
    m_pDock->setCheckable(false);
}

int WidgetPanelHeader::GetDockPos() const
{
    return m_pDock->isChecked() ? m_pDockGroup->checkedId() : -1;
}

bool WidgetPanelHeader::IsPinned() const
{
    return m_pPin->isChecked();
}

void WidgetPanelHeader::SetPinned(bool pinned)
{
    m_pPin->setChecked(pinned);
}

void WidgetPanelHeader::CheckWidgetEntry(int index)
{
    // setChecked emits toggled but not clicked, so the menu's hide is not triggered. An index out
    // of range is ignored.
    if (index >= 0 && index < m_widgetEntries.size())
        m_widgetEntries.at(index)->setChecked(true);
}

void WidgetPanelHeader::SlotTogglePin(bool pinned)
{
    m_pPin->setToolTip(
        GetTextByKey(pinned ? QStringLiteral("widget_cancel_on_top") : QStringLiteral("widget_widget_on_top")));
}

void WidgetPanelHeader::SlotUncheckWidgetListMenu(MINI_WIDGET_INDEX index)
{
    if (index >= 0 && index < m_widgetEntries.size())
        m_widgetEntries.at(index)->setChecked(false);
}

void WidgetPanelHeader::mousePressEvent(QMouseEvent* event)
{
    // The offset stays fixed during a drag: a panel at (100, 50) pressed at (130, 60) gives (30,
    // 10), and a pointer at (200, 90) then asks for (170, 80).
    m_dragOffset = event->globalPos() - m_pPanel->pos();
    QWidget::mousePressEvent(event);
}

void WidgetPanelHeader::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    // Only the left button held alone drags; (-1, -1) means no press is being followed.
    if (event->buttons() != Qt::LeftButton || m_dragOffset == QPoint(-1, -1))
        return;
    const QPoint position = event->globalPos() - m_dragOffset;
    ClearDock();
    emit SigDragHeader(position);
}

void WidgetPanelHeader::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragOffset = QPoint(-1, -1);
    // The panel saves the geometry on the release.
    event->ignore();
}

// A QWidget subclass shows its style sheet background only when it paints PE_Widget itself.
void WidgetPanelHeader::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
