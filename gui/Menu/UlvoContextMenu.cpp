#include "gui/Menu/UlvoContextMenu.h"

#include "gui/Button/UlvoMenuButton.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/Host/UlvoPopupEscape.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoTextHelpers.h"
#include "lib/Tools/UlvoWidgetPlacement.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QVBoxLayout>

namespace {
void LogMissingId(int textId)
{
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "StrId [%s] is not in context menu",
             qUtf8Printable(GetText(textId)));
}

QRect GlobalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}
} // namespace

UlvoAction::UlvoAction(QWidget* parent, const QString& text, bool blTextAsToolTip, QWidget* pEnabler)
    : UlvoBaseButton(parent), m_pEnabler(pEnabler), m_blHadEnabler(pEnabler != nullptr),
      m_blTextAsToolTip(blTextAsToolTip)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    ApplyShowRule();
    SetText(text);
}

UlvoAction::UlvoAction(QWidget* parent, int textId, bool blTextAsToolTip, QWidget* pEnabler)
    : UlvoAction(parent, ::GetText(textId), blTextAsToolTip, pEnabler)
{
}

UlvoAction::UlvoAction(QWidget* parent, int textId, bool blTextAsToolTip, std::function<bool()> visible)
    : UlvoAction(parent, ::GetText(textId), blTextAsToolTip, static_cast<QWidget*>(nullptr))
{
    m_visible = std::move(visible);
}

void UlvoAction::SetText(const QString& text)
{
    m_strText = text;
    SetElidedText(text);
    if (m_blTextAsToolTip)
        setToolTip(text);
}

bool UlvoAction::PassesShowRule() const
{
    if (m_blHadEnabler)
        return m_pEnabler && m_pEnabler->isEnabled();
    if (m_visible)
        return m_visible();
    return true;
}

void UlvoAction::ApplyShowRule()
{
    setVisible(PassesShowRule());
}

void UlvoAction::ApplyStringId(int textId)
{
    setText(EscapeMenuAmpersands(::GetText(textId)));
    if (m_blTextAsToolTip)
        setToolTip(m_strText);
}

void UlvoAction::paintEvent(QPaintEvent* event)
{
    UlvoBaseButton::paintEvent(event);
    if (!m_blCheckable)
        return;
    const QString path = ScalePath(QStringLiteral(":/gui/images/%x/CheckBox/checkbox_%1_%2.png"))
                             .arg(isChecked() ? QStringLiteral("chk") : QStringLiteral("unchk"),
                                  isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled"));
    const QPixmap box(path);
    if (box.isNull())
        return;
    const int scale = GetImageScale();
    const QSize logical(qRound(double(box.width()) / scale), qRound(double(box.height()) / scale));
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(QRect(QPoint(2, 3), logical), box);
}

UlvoMenuAction::UlvoMenuAction(QWidget* parent, int textId, QWidget* pEnabler, UlvoContextMenu* subMenu)
    : UlvoAction(parent, textId, false, pEnabler), m_pSubMenu(subMenu)
{
    if (subMenu) {
        subMenu->SetParentAction(this);
        connect(subMenu, &UlvoContextMenu::SigMenuItemClicked, this, &UlvoMenuAction::SigSubMenuItemClicked);
    }
}

void UlvoMenuAction::enterEvent(QEvent* event)
{
    if (QWidget* holder = parentWidget()) {
        if (QLayout* layout = holder->layout()) {
            for (int i = 0; i < layout->count(); ++i) {
                auto* other = qobject_cast<UlvoMenuAction*>(layout->itemAt(i)->widget());
                if (other && other != this && other->GetSubMenu())
                    other->GetSubMenu()->hide();
            }
        }
    }
    if (isEnabled() && m_pSubMenu)
        m_pSubMenu->PopupAt(mapToGlobal(QPoint(width(), 0)), nullptr);
    UlvoAction::enterEvent(event);
}

void UlvoMenuAction::leaveEvent(QEvent* event)
{
    if (m_pSubMenu && !GlobalRect(m_pSubMenu).contains(QCursor::pos()))
        m_pSubMenu->hide();
    UlvoAction::leaveEvent(event);
}

UlvoContextMenu::UlvoContextMenu(QObject* owner) : UlvoScrollArea(GetHostMainWidget(), false), m_pOwner(owner)
{
    m_pItems = new QWidget(this);
    m_pItems->setFocusPolicy(Qt::ClickFocus);
    m_pItems->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    new UlvoWidgetShadow(this);
    m_pItemLayout = new QVBoxLayout(m_pItems);
    m_pItemLayout->setContentsMargins(4, 6, 4, 6);
    m_pItemLayout->setSpacing(0);
    setWidget(m_pItems);
    if (owner)
        connect(owner, &QObject::destroyed, this, &QObject::deleteLater);
    AddAdaptee(QSharedPointer<UlvoRetranslateAdapteeBase>(
        new UlvoRetranslateAdaptee<UlvoContextMenu>(this, &UlvoContextMenu::RetranslateItems)));
    UlvoPopupEscape::Install(this);
    hide();
}

void UlvoContextMenu::ConnectItem(UlvoAction* item, const char* slot, QObject* receiver)
{
    QObject* target = receiver ? receiver : m_pOwner.data();
    connect(item, &QAbstractButton::clicked, this, &QWidget::hide);
    if (slot && target)
        QObject::connect(item, SIGNAL(clicked(bool)), target, slot);
    connect(item, &QAbstractButton::clicked, this, &UlvoContextMenu::SigMenuItemClicked);
}

void UlvoContextMenu::Register(int textId, UlvoAction* item)
{
    m_pItemLayout->addWidget(item);
    m_idToItem.insert(textId, m_nItemCount);
    m_registered.append(item);
    ++m_nItemCount;
}

void UlvoContextMenu::AddAction(int textId, const char* slot, QWidget* pEnabler, QObject* receiver)
{
    auto* item = new UlvoAction(m_pItems, textId, false, pEnabler);
    ConnectItem(item, slot, receiver);
    Register(textId, item);
}

void UlvoContextMenu::AddActionFunc(int textId, const char* slot, std::function<bool()> visible, QObject* receiver)
{
    auto* item = new UlvoAction(m_pItems, textId, false, std::move(visible));
    ConnectItem(item, slot, receiver);
    Register(textId, item);
}

void UlvoContextMenu::AddActionCallback(int textId, const char* slot, std::function<void()> callback, QObject* receiver)
{
    auto* item = new UlvoAction(m_pItems, textId, false, static_cast<QWidget*>(nullptr));
    ConnectItem(item, slot, receiver);
    if (callback)
        connect(item, &QAbstractButton::clicked, receiver ? receiver : this, [callback] { callback(); });
    Register(textId, item);
}

void UlvoContextMenu::AddMenuAction(int textId, QWidget* pEnabler, UlvoContextMenu* subMenu)
{
    auto* item = new UlvoMenuAction(m_pItems, textId, pEnabler, subMenu);
    connect(item, &UlvoMenuAction::SigSubMenuItemClicked, this, &QWidget::hide);
    // A click deep in a chain closes it level by level up to the top menu.
    connect(item, &UlvoMenuAction::SigSubMenuItemClicked, this, &UlvoContextMenu::SigMenuItemClicked);
    Register(textId, item);
}

void UlvoContextMenu::AddSeparator()
{
    auto* separator = new UlvoMenuSeparator(m_pItems);
    m_pItemLayout->addWidget(separator);
    m_separators.append(separator);
}

void UlvoContextMenu::AddWidget(QWidget* widget)
{
    if (widget)
        m_pItemLayout->addWidget(widget);
}

void UlvoContextMenu::RemoveWidget(QWidget* widget)
{
    if (!widget)
        return;
    m_pItemLayout->removeWidget(widget);
    widget->hide();
    widget->deleteLater();
}

QList<QWidget*> UlvoContextMenu::GetSeparators() const
{
    QList<QWidget*> separators;
    for (const QPointer<QWidget>& separator : m_separators) {
        if (separator)
            separators.append(separator);
    }
    return separators;
}

QWidget* UlvoContextMenu::GetWidgetByStrId(int textId)
{
    const int number = m_idToItem.value(textId, -1);
    QWidget* item = number >= 0 && number < m_registered.size() ? m_registered.at(number).data() : nullptr;
    if (!item)
        LogMissingId(textId);
    return item;
}

void UlvoContextMenu::SetActionEnabled(int textId, bool on)
{
    if (QWidget* item = GetWidgetByStrId(textId))
        item->setEnabled(on);
    else
        LogMissingId(textId);
}

void UlvoContextMenu::SetActionVisible(int textId, bool on)
{
    if (QWidget* item = GetWidgetByStrId(textId))
        item->setVisible(on);
    else
        LogMissingId(textId);
}

void UlvoContextMenu::PopupOnRightClick(QMouseEvent* event, QWidget* parent)
{
    if (!event || event->button() != Qt::RightButton)
        return;
    PopupAt(event->globalPos(), parent);
}

void UlvoContextMenu::PopupAt(const QPoint& globalPos, QWidget* parent)
{
    if (!parentWidget() && parent) {
        setParent(parent);
        hide();
    }
    m_pos = globalPos;
    QTimer::singleShot(0, this, &UlvoContextMenu::SlotShow);
}

QList<QWidget*> UlvoContextMenu::LayoutWidgets() const
{
    QList<QWidget*> widgets;
    for (int i = 0; i < m_pItemLayout->count(); ++i) {
        if (QWidget* widget = m_pItemLayout->itemAt(i)->widget())
            widgets.append(widget);
    }
    return widgets;
}

bool UlvoContextMenu::AnyActionShows() const
{
    for (QWidget* widget : LayoutWidgets()) {
        auto* action = qobject_cast<UlvoAction*>(widget);
        if (action && action->PassesShowRule())
            return true;
    }
    return false;
}

void UlvoContextMenu::SlotShow()
{
    const QPoint topLeft = m_pos - QPoint(2, 2);
    move(parentWidget() ? parentWidget()->mapFromGlobal(topLeft) : topLeft);
    for (QObject* child : m_pItems->children()) {
        if (auto* action = qobject_cast<UlvoAction*>(child))
            action->ApplyShowRule();
    }
    adjustSize();
    MoveIntoAvailableArea(this, 4);
    Popup();
    // Opening fixes the final size; the menu must still lie inside the screen with it.
    if (isVisible())
        MoveIntoAvailableArea(this, 4);
}

void UlvoContextMenu::Popup()
{
    if (!AnyActionShows())
        return;
    show();
    raise();
    m_pItemLayout->activate();
    UpdateSeparators();
    adjustSize();
    setFixedSize(ComputeSize());
}

void UlvoContextMenu::UpdateSeparators()
{
    bool seenItem = false;
    QWidget* lastShown = nullptr;
    bool itemAfterLast = false;
    for (QWidget* widget : LayoutWidgets()) {
        if (qobject_cast<UlvoMenuSeparator*>(widget)) {
            widget->setVisible(seenItem);
            if (seenItem) {
                lastShown = widget;
                itemAfterLast = false;
            }
            seenItem = false;
        } else if (!widget->isHidden()) {
            seenItem = true;
            itemAfterLast = true;
        }
    }
    if (lastShown && !itemAfterLast)
        lastShown->hide();
}

QSize UlvoContextMenu::ComputeSize() const
{
    const QMargins margins = m_pItemLayout->contentsMargins();
    int w = 0;
    int h = 0;
    for (QWidget* widget : LayoutWidgets()) {
        if (widget->isHidden())
            continue;
        widget->ensurePolished();
        widget->adjustSize();
        if (qobject_cast<UlvoAction*>(widget))
            w = qMax(w, widget->width());
        if (h + widget->height() > kMaxItemsHeight)
            break;
        h += widget->height();
    }
    return QSize(margins.left() + margins.right() + w + 2, margins.top() + margins.bottom() + h + 2);
}

bool UlvoContextMenu::ContainsInSubMenus(const QPoint& global) const
{
    for (QWidget* widget : LayoutWidgets()) {
        auto* action = qobject_cast<UlvoMenuAction*>(widget);
        UlvoContextMenu* sub = action ? action->GetSubMenu() : nullptr;
        if (sub && sub->isVisible() && (GlobalRect(sub).contains(global) || sub->ContainsInSubMenus(global)))
            return true;
    }
    return false;
}

bool UlvoContextMenu::ContainsGlobal(const QPoint& global) const
{
    if (GlobalRect(this).contains(global))
        return true;
    if (m_pParentAction && GlobalRect(m_pParentAction).contains(global))
        return true;
    return ContainsInSubMenus(global);
}

void UlvoContextMenu::SlotQEvent(QObject* pTarget, QEvent* pEvent)
{
    if (!pEvent || pEvent->type() != QEvent::MouseButtonPress || pTarget == m_pOwner)
        return;
    if (!ContainsGlobal(static_cast<QMouseEvent*>(pEvent)->globalPos()))
        hide();
}

void UlvoContextMenu::RetranslateItems()
{
    for (auto it = m_idToItem.constBegin(); it != m_idToItem.constEnd(); ++it) {
        UlvoAction* item = it.value() < m_registered.size() ? m_registered.at(it.value()).data() : nullptr;
        if (item)
            item->SetText(::GetText(it.key()));
    }
}

// Scroll areas paint on their viewport; the menu's own style-sheet background goes there.
void UlvoContextMenu::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    option.rect = viewport()->rect();
    QPainter painter(viewport());
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void UlvoContextMenu::showEvent(QShowEvent* event)
{
    UlvoScrollArea::showEvent(event);
    m_eventConnection.Connect(this, &UlvoContextMenu::SlotQEvent);
    emit SigVisible(true);
}

void UlvoContextMenu::hideEvent(QHideEvent* event)
{
    UlvoScrollArea::hideEvent(event);
    m_eventConnection.Disconnect();
    emit SigVisible(false);
}
