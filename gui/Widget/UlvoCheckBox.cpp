/*
 * Adds commit and revert to check boxes and radio buttons by keeping the last committed checked
 * state beside the live one. The check box takes unchecked as its default and commits on reset,
 * while the radio button takes its committed state as the default, so its reset equals a revert.
 * The word-wrapping variant holds no state of its own: it passes these calls to an inner check box
 * and puts a separate label beside it.
 */
#include "gui/Widget/UlvoCheckBox.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "lib/Text/TextLookup.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
// No engraved text while disabled.
void ClearDisabledLight(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Disabled, QPalette::Light, QColor(0, 0, 0, 0));
    widget->setPalette(palette);
}
} // namespace

UlvoCheckBox::UlvoCheckBox(QWidget* parent) : QCheckBox(parent), UlvoHasStringId(-1)
{
    ClearDisabledLight(this);
    // Starts as true because there is no text yet; SetElidedText keeps it in step with the text
    // shown.
    setProperty("UlvoCheckBoxNoText", true);
}

UlvoCheckBox::UlvoCheckBox(const QString& text, QWidget* parent) : UlvoCheckBox(parent)
{
    SetElidedText(text);
}

void UlvoCheckBox::SetElidedText(const QString& text)
{
    QString shown = text;
    const QSizePolicy::Policy policy = sizePolicy().horizontalPolicy();
    // Only these two policies give a firm upper width to cut to; with the others the text is shown
    // whole. A Fixed width of 128 leaves 128 - 28 = 100 pixels for the text, and the full text
    // moves to the tool tip if it is cut.
    if (policy == QSizePolicy::Fixed || policy == QSizePolicy::Maximum) {
        const int room = (policy == QSizePolicy::Fixed ? width() : maximumWidth()) - 28;
        shown = fontMetrics().elidedText(text, Qt::ElideRight, room);
        if (shown != text)
            setToolTip(text);
    }
    setProperty("UlvoCheckBoxNoText", shown.isEmpty());
    // The property has to be set before this, so that style sheet rules that depend on it are
    // matched against the new value.
    RepolishWidget(this);
    setText(shown);
    adjustSize();
}

void UlvoCheckBox::ApplyStringId(int textId)
{
    SetElidedText(GetText(textId));
}

void UlvoCheckBox::ResetToDefault()
{
    setChecked(false);
    Commit();
}

void UlvoCheckBox::Revert()
{
    setChecked(m_blCommittedChecked);
}
bool UlvoCheckBox::IsDirty()
{
    return isChecked() != m_blCommittedChecked;
}
bool UlvoCheckBox::IsDefault()
{
    return !isChecked();
}
void UlvoCheckBox::Commit()
{
    m_blCommittedChecked = isChecked();
}

UlvoRadioButton::UlvoRadioButton(QWidget* parent) : QRadioButton(parent), UlvoHasStringId(-1)
{
    ClearDisabledLight(this);
}

UlvoRadioButton::UlvoRadioButton(const QString& text, QWidget* parent) : UlvoRadioButton(parent)
{
    setText(text);
}

void UlvoRadioButton::ApplyStringId(int textId)
{
    setText(GetText(textId));
}

void UlvoRadioButton::SetCheckedState(bool checked)
{
    // An auto-exclusive radio button refuses to be unchecked directly; lift that for the moment.
    const bool exclusive = autoExclusive();
    if (!checked)
        setAutoExclusive(false);
    setChecked(checked);
    // Puts back the setting found on entry, so a button that was not auto-exclusive before does
    // not become so.
    setAutoExclusive(exclusive);
}

void UlvoRadioButton::ResetToDefault()
{
    SetCheckedState(m_blCommittedChecked);
}
void UlvoRadioButton::Revert()
{
    SetCheckedState(m_blCommittedChecked);
}
bool UlvoRadioButton::IsDirty()
{
    return isChecked() != m_blCommittedChecked;
}
bool UlvoRadioButton::IsDefault()
{
    // The exact opposite of IsDirty, since both compare with the committed state.
    return isChecked() == m_blCommittedChecked;
}
void UlvoRadioButton::Commit()
{
    m_blCommittedChecked = isChecked();
}

UlvoWordWrapCheckBox::UlvoWordWrapCheckBox(const QString& text, QWidget* parent, bool showInfoIcon) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    m_pCheckColumn = new QVBoxLayout;
    m_pCheckColumn->setSpacing(0);
    m_pTextColumn = new QVBoxLayout;
    m_pTextColumn->setSpacing(0);
    m_pTextColumn->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_pCheckColumn, 0);
    layout->addLayout(m_pTextColumn, 1);
    m_pCheckBox = new UlvoCheckBox(this);
    m_pLabel = new UlvoWordWrapLabel(text, this, showInfoIcon);
    m_pCheckColumn->addWidget(m_pCheckBox, 0, Qt::AlignTop);
    m_pTextColumn->addWidget(m_pLabel, 0, Qt::AlignTop);
    SetLineHeight(28);
    // Relays every change of the box, whether it comes from a click on the box, a click on the
    // text or a call such as Revert.
    connect(m_pCheckBox, &QCheckBox::toggled, this, &UlvoWordWrapCheckBox::SigToggled);
}

UlvoWordWrapCheckBox::UlvoWordWrapCheckBox(QWidget* parent) : UlvoWordWrapCheckBox(QString(), parent, false) {}

void UlvoWordWrapCheckBox::SetText(const QString& text)
{
    m_pLabel->SetText(text);
}
void UlvoWordWrapCheckBox::SetInfoToolTip(const QString& toolTip)
{
    m_pLabel->SetInfoToolTip(toolTip);
}

void UlvoWordWrapCheckBox::SetLineHeight(int height)
{
    m_pLabel->SetLineHeight(height);
    // The smaller of the two columns is pushed down to line up with the first text line. A height
    // of 28 gives the box (28 - 22) / 2 = 3 and the text 0; a height of 16 gives the box 0 and the
    // text 3.
    m_pCheckColumn->setContentsMargins(0, qMax(0, (height - 22) / 2), 0, 0);
    m_pTextColumn->setContentsMargins(0, qMax(0, (22 - height) / 2), 0, 0);
}

void UlvoWordWrapCheckBox::ResetToDefault()
{
    m_pCheckBox->ResetToDefault();
}
void UlvoWordWrapCheckBox::Revert()
{
    m_pCheckBox->Revert();
}
bool UlvoWordWrapCheckBox::IsDirty()
{
    return m_pCheckBox->IsDirty();
}
bool UlvoWordWrapCheckBox::IsDefault()
{
    return m_pCheckBox->IsDefault();
}
void UlvoWordWrapCheckBox::Commit()
{
    m_pCheckBox->Commit();
}

int UlvoWordWrapCheckBox::heightForWidth(int width) const
{
    const int spacing = layout() ? layout()->spacing() : 0;
    // The label wraps in what the box and the spacing leave: for a width of 200, a box 22 wide and
    // a spacing of 5, it is asked for its height at 173.
    return qMax(m_pCheckBox->height(), m_pLabel->heightForWidth(width - m_pCheckBox->width() - spacing));
}

void UlvoWordWrapCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the widget cancels the click, as with an ordinary button.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos())) {
        m_pCheckBox->toggle();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
