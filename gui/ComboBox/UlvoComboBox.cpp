#include "gui/ComboBox/UlvoComboBox.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoComboIndicator.h"
#include "gui/Widget/Paint/UlvoFloatScrollBar.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QWheelEvent>

namespace {
const int kBlankTextId = 1687;
const int kTooLongTextId = 1688;

// Illegal values are keyed by their text form, so any QVariant can be marked.
QString ValueKey(const QVariant& value)
{
    return QString::number(value.userType()) + QLatin1Char(':') + value.toString();
}

// Runs the standard handling with the animated-combo effect off, so the pop-up never animates.
template <class F>
void WithoutComboAnimation(F&& f)
{
    const bool animated = QApplication::isEffectEnabled(Qt::UI_AnimateCombo);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    f();
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, animated);
}
} // namespace

UlvoComboBox::UlvoComboBox(QWidget* parent) : QComboBox(parent)
{
    m_pPopupView = view();
    m_pPopupView->setTextElideMode(Qt::ElideRight);
    m_pPopupView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    new UlvoFloatScrollBar(m_pPopupView->verticalScrollBar(), m_pPopupView, m_pPopupView->viewport(), QPoint(-2, 5),
                           true);
    if (QWidget* container = m_pPopupView->parentWidget()) {
        container->setWindowFlags(container->windowFlags() | Qt::Popup | Qt::NoDropShadowWindowHint);
        // The hidden pop-up keeps a disabled state of its own, so that enabling or disabling
        // the box, or a panel around it, does not walk the pop-up's dozen widgets each time.
        container->setEnabled(false);
        container->installEventFilter(this);
    }
    m_pBottomLine = new QWidget(m_pPopupView);
    m_pBottomLine->setStyleSheet(QStringLiteral("QWidget{background-color: #46484C;}"));
    m_pBottomLine->setFixedHeight(1);
    m_pBottomLine->setEnabled(false);

    m_pToolTipCover = new QWidget(this);
    m_pToolTipCover->setStyleSheet(QStringLiteral("QWidget{background: transparent; border: none;}"));
    m_pToolTipCover->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pToolTipCover);

    new UlvoCMBShadow(this);
    setItemDelegate(new UlvoComboBoxDelegate(this));

    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this]() { update(); });
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &UlvoComboBox::SlotCurrentIndexChanged);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &UlvoComboBox::SlotRowsInserted);

    setFocusPolicy(Qt::StrongFocus);
    setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setMinimumSize(75, 28);
    setContextMenuPolicy(Qt::NoContextMenu);
    setInsertPolicy(QComboBox::NoInsert);
    setCurrentIndex(-1);
    m_strErrToolTip = GetText(kBlankTextId);
}

void UlvoComboBox::SlotCurrentIndexChanged()
{
    Validate();
}

void UlvoComboBox::SlotRowsInserted(const QModelIndex&, int Start, int End)
{
    for (int row = Start; row <= End; ++row)
        setItemData(row, itemText(row), Qt::ToolTipRole);
}

void UlvoComboBox::ClearSelection()
{
    setCurrentIndex(-1);
}

void UlvoComboBox::AddItem(const QString& text, const QVariant& data)
{
    if (!text.isEmpty())
        addItem(text, data);
}

QVariant UlvoComboBox::GetCurrentData(const QVariant& defaultValue) const
{
    return currentIndex() == -1 ? defaultValue : itemData(currentIndex(), Qt::UserRole);
}

int UlvoComboBox::CurrentDataToInt() const
{
    return itemData(currentIndex(), Qt::UserRole).toInt();
}

int UlvoComboBox::SelectFirst(std::function<bool(int)> test, int fallback)
{
    for (int i = 0; i < count(); ++i) {
        if (test(i)) {
            setCurrentIndex(i);
            return i;
        }
    }
    setCurrentIndex(fallback);
    return fallback;
}

int UlvoComboBox::SetCurrentByData(int value, int fallback)
{
    return SelectFirst([&](int i) { return itemData(i, Qt::UserRole) == QVariant(value); }, fallback);
}

int UlvoComboBox::SetCurrentByStringData(const QString& value, int fallback)
{
    return SelectFirst([&](int i) { return itemData(i, Qt::UserRole) == QVariant(value); }, fallback);
}

int UlvoComboBox::SetCurrentByText(const QString& text, int fallback)
{
    return SelectFirst([&](int i) { return itemText(i) == text; }, fallback);
}

int UlvoComboBox::SetCurrentByPredicate(std::function<bool(QComboBox*, int)> test, int start)
{
    return SelectFirst([&](int i) { return test && test(this, i); }, start);
}

bool UlvoComboBox::SelectIfNone(int index)
{
    if (currentIndex() != -1 || count() == 0)
        return false;
    setCurrentIndex(index);
    return true;
}

void UlvoComboBox::SetItemTextByData(const QString& text, const QVariant& data)
{
    for (int i = 0; i < count(); ++i) {
        if (itemData(i, Qt::UserRole) == data) {
            setItemText(i, text);
            return;
        }
    }
}

void UlvoComboBox::RetranslateItems()
{
    for (int i = 0; i < count(); ++i) {
        bool ok = false;
        const int conditionId = itemData(i, ConditionTextIdRole).toInt(&ok);
        if (ok)
            setItemData(i, GetText(conditionId), ConditionTextRole);
        const int textId = itemData(i, TextIdRole).toInt(&ok);
        if (ok)
            setItemText(i, GetText(textId));
    }
}

void UlvoComboBox::SetPlaceholderText(const QString& text)
{
    m_strPlaceholder = text;
    if (currentIndex() == -1)
        repaint();
}

bool UlvoComboBox::IsPlaceholderChanged() const
{
    return m_strPlaceholder != QLatin1String("--");
}

void UlvoComboBox::SetTextGrayed(bool grayed)
{
    if (grayed == m_blGrayText)
        return;
    m_blGrayText = grayed;
    repaint();
}

void UlvoComboBox::SetHighlight(bool on)
{
    if (on == m_blHighlight)
        return;
    m_blHighlight = on;
    RepolishWidget(this);
}

void UlvoComboBox::SetLegal(bool legal)
{
    // Every enabling or disabling validates again: restyling for an unchanged value would
    // cost a window's worth of combo boxes each time.
    if (legal == m_blLegal)
        return;
    m_blLegal = legal;
    RepolishWidget(this);
}

void UlvoComboBox::SetLegalWithToolTip(bool legal, const QString& toolTip)
{
    setProperty("Legal", legal);
    if (!legal)
        m_strErrToolTip = toolTip.isEmpty() ? GetText(kBlankTextId) : toolTip;
    UpdateToolTip();
}

void UlvoComboBox::AddIllegalIndex(int index, bool alsoWhileDisabled)
{
    m_illegalIndexes.insert(index, alsoWhileDisabled);
}

void UlvoComboBox::AddIllegalValue(const QVariant& value, bool alsoWhileDisabled)
{
    m_illegalValues.insert(ValueKey(value), alsoWhileDisabled);
}

void UlvoComboBox::SetMaxTextLength(int maxLength)
{
    m_blMaxLenSet = true;
    m_nMaxLen = maxLength;
}

QString UlvoComboBox::ShownText() const
{
    return currentIndex() == -1 ? m_strPlaceholder : currentText();
}

void UlvoComboBox::Validate()
{
    const QString shown = ShownText();
    bool legal = true;
    QString message;
    if (shown.isEmpty())
        legal = !isEnabled();
    if (m_illegalIndexes.contains(currentIndex())) {
        if (isEnabled() || m_illegalIndexes.value(currentIndex()))
            legal = false;
    }
    // The key is made only when there are values to find it among: a box is validated at
    // each change of its enabled state, which a disabled side column sends to all of them.
    if (currentIndex() != -1 && !m_illegalValues.isEmpty()) {
        const QString key = ValueKey(itemData(currentIndex(), Qt::UserRole));
        if (m_illegalValues.contains(key) && (isEnabled() || m_illegalValues.value(key)))
            legal = false;
    }
    if (m_blMaxLenSet && shown.size() > m_nMaxLen) {
        legal = false;
        message = GetText(kTooLongTextId).replace(QLatin1String("{0}"), QString::number(m_nMaxLen));
    }
    SetLegalWithToolTip(legal, message);
    emit SigValidated(model()->rowCount() > 0);
}

void UlvoComboBox::UpdateToolTip()
{
    QString tip;
    if (!m_blLegal)
        tip = m_strErrToolTip;
    else if (!isEnabled())
        tip = QString();
    else
        tip = currentIndex() == -1 ? m_strPlaceholder : currentText();
    m_pToolTipCover->setToolTip(tip);
}

QString UlvoComboBox::GetCoverToolTip() const
{
    return m_pToolTipCover->toolTip();
}

void UlvoComboBox::ResetToDefault()
{
    setCurrentIndex(count() > 0 ? 0 : -1);
    setProperty("Legal", true);
    UpdateToolTip();
    Commit();
}

void UlvoComboBox::Revert()
{
    if (count() > 0)
        setCurrentIndex(m_nCommittedIndex);
    else
        ResetToDefault();
}

bool UlvoComboBox::IsDirty()
{
    return currentIndex() != m_nCommittedIndex;
}
bool UlvoComboBox::IsDefault()
{
    return count() == 0 || currentIndex() == 0;
}
void UlvoComboBox::Commit()
{
    m_nCommittedIndex = currentIndex();
}

QStringList UlvoComboBox::GetConditionValues() const
{
    if (currentIndex() == -1)
        return QStringList{QString()};
    const QVariant condition = itemData(currentIndex(), ConditionTextRole);
    if (condition.isValid() && condition.canConvert<QString>())
        return QStringList{condition.toString()};
    return QStringList{currentText()};
}

bool UlvoComboBox::IsUnderMouse(const QPoint& globalPos)
{
    if (m_pPopupView->isVisible()) {
        const QRect global(m_pPopupView->mapToGlobal(QPoint(0, 0)), m_pPopupView->size());
        if (global.contains(globalPos))
            return true;
    }
    return underMouse();
}

void UlvoComboBox::showPopup()
{
    if (QWidget* container = m_pPopupView->parentWidget())
        container->setEnabled(true);
    WithoutComboAnimation([this]() { QComboBox::showPopup(); });
    setFocus();
    if (QWidget* container = m_pPopupView->parentWidget()) {
        const int boxTop = mapToGlobal(QPoint(0, 0)).y();
        container->move(container->pos() + QPoint(0, container->y() < boxTop ? -3 : 3));
    }
    m_pBottomLine->setFixedWidth(m_pPopupView->width());
    m_pBottomLine->move(m_pPopupView->rect().bottomLeft());
    m_pBottomLine->raise();
}

void UlvoComboBox::hidePopup()
{
    QComboBox::hidePopup();
    setAttribute(Qt::WA_UnderMouse, false);
    clearFocus();
}

bool UlvoComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // However the pop-up closed (a choice, a click outside it, Escape).
    if (event->type() == QEvent::Hide && watched == m_pPopupView->parentWidget())
        static_cast<QWidget*>(watched)->setEnabled(false);
    return QComboBox::eventFilter(watched, event);
}

void UlvoComboBox::mousePressEvent(QMouseEvent* event)
{
    WithoutComboAnimation([&]() { QComboBox::mousePressEvent(event); });
}

void UlvoComboBox::mouseReleaseEvent(QMouseEvent* event)
{
    WithoutComboAnimation([&]() { QComboBox::mouseReleaseEvent(event); });
}

void UlvoComboBox::keyPressEvent(QKeyEvent* event)
{
    WithoutComboAnimation([&]() { QComboBox::keyPressEvent(event); });
}

void UlvoComboBox::wheelEvent(QWheelEvent* event)
{
    // The wheel scrolls the page, never the selection.
    event->ignore();
}

void UlvoComboBox::enterEvent(QEvent* event)
{
    UpdateToolTip();
    QComboBox::enterEvent(event);
}

void UlvoComboBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        Validate();
    QComboBox::changeEvent(event);
}

void UlvoComboBox::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    if (!lineEdit() || lineEdit()->isReadOnly()) {
        QPainter painter(this);
        const QRect area = rect().adjusted(9, 2, -24, -2);
        const bool none = currentIndex() == -1;
        const QString text =
            fontMetrics().elidedText(none ? m_strPlaceholder : currentText(), Qt::ElideRight, area.width());
        QColor textColour;
        if (isEnabled()) {
            painter.fillRect(area, QColor("#E9EEF2"));
            textColour = (none || m_blGrayText) ? QColor("#A8ABAD") : QColor("#36434D");
        } else {
            painter.fillRect(area, QColor("#EBEEF0"));
            textColour = QColor("#A8ABAD");
        }
        painter.setPen(textColour);
        painter.setFont(font());
        painter.drawText(area, m_nTextAlignment | Qt::AlignVCenter, text);
    }
    int state = 0;
    if (!isEnabled())
        state = 3;
    else if (m_pPopupView->isVisible())
        state = 2;
    else if (underMouse())
        state = 1;
    DrawComboIndicator(this, state);
}

void UlvoComboBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.data(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator")) {
        painter->save();
        painter->setPen(QColor("#D4D4D4"));
        const int y = option.rect.center().y();
        painter->drawLine(option.rect.left() + 9, y, option.rect.right() - 9, y);
        painter->restore();
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
}

QSize UlvoComboBoxDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (index.data(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator"))
        size.setHeight(13);
    return size;
}
