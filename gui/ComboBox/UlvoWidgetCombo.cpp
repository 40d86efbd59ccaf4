#include "gui/ComboBox/UlvoWidgetCombo.h"

#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/Host/UlvoPopupEscape.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace {
const char kMenuStyle[] =
    "UlvoWidgetMenu{background: #F0F5FA; border: 1px solid #B2B2B2;}QWidget#Separator{background-color: "
    "blue;}QWidget#Separator{border: 1px solid #D4D4D4; margin: 2px 4px 2px 4px;}QAbstractButton{qproperty-"
    "minimumSize: 0px 32px; background: transparent; border: 0px; padding-left: 10px;}QAbstractButton{font-size: "
    "12px; text-align: left; color: #36434D;}QAbstractButton:pressed{color: #FFFFFF; background: "
    "#0079BC;}QAbstractButton:hover:!pressed{color: #FFFFFF; background: #0079BC;}";
} // namespace

UlvoWidgetMenu::UlvoWidgetMenu(QWidget* owner) : UlvoScrollArea(GetHostMainWidget(), false), m_pOwner(owner)
{
    setStyleSheet(QString::fromLatin1(kMenuStyle));
    new UlvoWidgetShadow(this);
    UlvoPopupEscape::Install(this);
    m_pContent = new QWidget(this);
    m_pLayout = new QVBoxLayout(m_pContent);
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pLayout->setContentsMargins(6, 6, 6, 6);
    m_pLayout->setSpacing(0);
    setWidget(m_pContent);
    if (owner)
        connect(owner, &QObject::destroyed, this, &QObject::deleteLater);
    hide();
}

void UlvoWidgetMenu::OnQEvent(QObject* pTarget, QEvent* pEvent)
{
    if (isHidden() || !pEvent || pEvent->type() != QEvent::MouseButtonPress || pTarget == m_pOwner)
        return;
    const auto* mouse = dynamic_cast<QMouseEvent*>(pEvent);
    if (!mouse)
        return;
    const QPoint global = mouse->globalPos();
    if (!QRect(mapToGlobal(QPoint(0, 0)), size()).contains(global)) {
        hide();
        return;
    }
    const QPoint inContent = m_pContent->mapFromGlobal(global);
    int clicked = -1;
    for (int i = 0; i < m_pLayout->count(); ++i) {
        QWidget* widget = m_pLayout->itemAt(i)->widget();
        if (widget && widget->geometry().contains(inContent)) {
            clicked = i;
            break;
        }
    }
    emit SigWidgetClicked(clicked);
    if (m_closeOnClick.value(clicked, false))
        hide();
}

void UlvoWidgetMenu::paintEvent(QPaintEvent*)
{
    DrawStyledBackground(viewport());
}

void UlvoWidgetMenu::showEvent(QShowEvent* event)
{
    UlvoScrollArea::showEvent(event);
    if (!m_pOwner)
        return;
    const QPoint global = m_pOwner->mapToGlobal(QPoint(0, m_pOwner->height() + 2));
    move(parentWidget() ? parentWidget()->mapFromGlobal(global) : global);
    setFixedWidth(m_pOwner->width());
    m_pContent->setFixedWidth(m_pOwner->width());
    setFixedHeight(m_pContent->sizeHint().height());
}

void UlvoWidgetMenu::hideEvent(QHideEvent* event)
{
    UlvoScrollArea::hideEvent(event);
    if (auto* owner = qobject_cast<QAbstractButton*>(m_pOwner.data()))
        owner->setChecked(false);
}

UlvoWidgetCombo::UlvoWidgetCombo(QWidget* parent, int updateType) : UlvoTriggerButton(parent), m_nUpdateType(updateType)
{
    SetShowDashWhenDisabled(true);
    setCheckable(true);
    m_pMenu = new UlvoWidgetMenu(this);
    connect(this, &QAbstractButton::toggled, m_pMenu, &QWidget::setVisible);
    connect(m_pMenu, &UlvoWidgetMenu::SigWidgetClicked, this, &UlvoWidgetCombo::SlotWidgetClicked);
}

int UlvoWidgetCombo::AddWidget(int actionType, const QString& text, const QVariant& data, bool closeOnClick)
{
    QAbstractButton* entry = nullptr;
    if (actionType == ENTRY_CHECK_BOX) {
        entry = new QCheckBox(text, m_pMenu->GetContent());
    } else if (actionType == ENTRY_PUSH_BUTTON) {
        auto* button = new QPushButton(text, m_pMenu->GetContent());
        button->setCheckable(false);
        entry = button;
    } else {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR,
                 "Unhandled action type [%d] with text [%s], adding widget abort", actionType, qUtf8Printable(text));
        return -1;
    }
    const int index = m_pMenu->GetLayout()->count();
    // A choice is taken by its own click too, so the field works where no owner forwards the
    // application's presses; a forwarded press that took it first has hidden the menu.
    if (actionType == ENTRY_PUSH_BUTTON) {
        connect(entry, &QAbstractButton::clicked, this, [this, index, closeOnClick] {
            SlotWidgetClicked(index);
            if (closeOnClick)
                setChecked(false);
        });
    }
    m_pMenu->GetLayout()->addWidget(entry);
    m_pMenu->SetCloseOnClick(index, closeOnClick);
    m_entryTypes.insert(index, actionType);
    m_entryButtons.insert(index, entry);
    m_entryData.insert(index, data);
    UpdateBtnText();
    return index;
}

void UlvoWidgetCombo::AddSeparator()
{
    auto* separator = new QWidget(m_pMenu->GetContent());
    separator->setObjectName(QStringLiteral("Separator"));
    separator->setFixedHeight(5);
    m_pMenu->GetLayout()->addWidget(separator);
}

void UlvoWidgetCombo::Clear()
{
    while (QLayoutItem* item = m_pMenu->GetLayout()->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    m_pMenu->ClearCloseOnClick();
    m_entryTypes.clear();
    m_entryButtons.clear();
    m_entryData.clear();
    m_nCurrentIndex = 0;
}

QString UlvoWidgetCombo::GetText(int index) const
{
    QAbstractButton* entry = m_entryButtons.value(index);
    if (!m_entryTypes.contains(index) || !entry) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR,
                 "Get text with index [%d] failed, widget type [%d] or pointer not found in hash", index,
                 m_entryTypes.value(index));
        return QString();
    }
    return entry->text();
}

void UlvoWidgetCombo::SetCurrentIndex(int index)
{
    if (index == m_nCurrentIndex)
        return;
    m_nCurrentIndex = index;
    UpdateBtnText();
    emit SigSelectionChanged(index);
}

int UlvoWidgetCombo::SelectPushButton(const std::function<bool(int, QAbstractButton*)>& test, int fallback)
{
    for (auto it = m_entryTypes.cbegin(); it != m_entryTypes.cend(); ++it) {
        if (it.value() == ENTRY_PUSH_BUTTON && test(it.key(), m_entryButtons.value(it.key()))) {
            SetCurrentIndex(it.key());
            return it.key();
        }
    }
    SetCurrentIndex(fallback);
    return fallback;
}

int UlvoWidgetCombo::SelectByData(const QVariant& data, int fallback)
{
    if (m_nUpdateType != 0) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR,
                 "UlvoWidgetCombo::SelectByData() without update type as combo box is not supported");
        return fallback;
    }
    return SelectPushButton([&](int index, QAbstractButton*) { return m_entryData.value(index) == data; }, fallback);
}

int UlvoWidgetCombo::SelectByText(const QString& text, int fallback)
{
    if (m_nUpdateType != 0) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR,
                 "UlvoWidgetCombo::SelectByText() without update type as combo box is not supported");
        return fallback;
    }
    return SelectPushButton([&](int, QAbstractButton* entry) { return entry && entry->text() == text; }, fallback);
}

void UlvoWidgetCombo::hideEvent(QHideEvent* event)
{
    // The menu lives in the main window: it would stay drawn over the next page.
    setChecked(false);
    UlvoTriggerButton::hideEvent(event);
}

void UlvoWidgetCombo::SlotWidgetClicked(int ClickedIndex)
{
    if (m_entryTypes.contains(ClickedIndex) && ClickedIndex != m_nCurrentIndex)
        SetCurrentIndex(ClickedIndex);
}

void UlvoWidgetCombo::UpdateBtnText()
{
    if (m_nUpdateType == 0)
        setText(m_nCurrentIndex < 0 ? QString() : GetText(m_nCurrentIndex));
    else if (m_nUpdateType != 1)
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Unhandled update type [%d], update button text abort",
                 m_nUpdateType);
}

void UlvoWidgetCombo::InitStyleOption(QStyleOptionButton* option)
{
    if (option && text().isEmpty())
        option->text = QStringLiteral("--");
}
