#include "gui/ConditionBar/UlvoConditionButton.h"

#include "gui/Button/UlvoBaseButton.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QFontMetrics>

namespace {
enum { kCloseSize = 16, kCloseMargin = 4 };
// Characters of shown keys: wider than any screen in the smallest font.
const int kMaxShownKeysLength = 2048;

void LogCannotElide()
{
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "ERROR: try to elide an already elided button");
}
} // namespace

UlvoConditionButton::UlvoConditionButton(QWidget* parent) : QPushButton(parent), m_closeButton(this)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setFixedHeight(22);
    m_closeButton.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_closeButton.setFixedSize(kCloseSize, kCloseSize);
    m_closeButton.setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    m_closeButton.raise();
    connect(&m_closeButton, &QPushButton::clicked, this, &UlvoConditionButton::OnCloseButtonPressed);
    connect(this, &UlvoConditionButton::SigConditionKeyValueChanged, this, &UlvoConditionButton::SlotUpdateToolTip);
}

void UlvoConditionButton::SetConditionText(const QString& text)
{
    setText(text);
    adjustSize();
    emit SigConditionKeyValueChanged();
}

bool UlvoConditionButton::IsCloseButtonVisible() const
{
    return !m_closeButton.isHidden();
}

void UlvoConditionButton::SetCloseButtonVisible(bool visible)
{
    m_closeButton.setVisible(visible);
    RepolishWidget(this);
}

void UlvoConditionButton::Elide()
{
    if (m_blElided) {
        LogCannotElide();
        return;
    }
    m_blElided = true;
    m_strFullText = text();
    setText(QStringLiteral("..."));
    adjustSize();
}

bool UlvoConditionButton::CanElide() const
{
    return !m_blElided;
}

int UlvoConditionButton::GetCloseButtonWidth() const
{
    return m_closeButton.isHidden() ? 16 : 34;
}

int UlvoConditionButton::GetFullWidth() const
{
    return fontMetrics().horizontalAdvance(text()) + GetCloseButtonWidth();
}

QString UlvoConditionButton::GetFullText() const
{
    return m_blElided ? m_strFullText : text();
}

void UlvoConditionButton::OnCloseButtonPressed()
{
    hide();
    emit SigConditionButtonClosed(this);
}

void UlvoConditionButton::SlotUpdateToolTip()
{
    setToolTip(GetFullText());
}

void UlvoConditionButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    m_closeButton.move(width() - m_closeButton.width() - kCloseMargin, (height() - m_closeButton.height()) / 2);
}

UlvoKeyMultiConditionButton::UlvoKeyMultiConditionButton(QWidget* parent) : UlvoConditionButton(parent)
{
    // After the base's tool-tip connection, so the tool tip is renewed first.
    connect(this, &UlvoConditionButton::SigConditionKeyValueChanged, this,
            &UlvoKeyMultiConditionButton::SlotUpdateButtonText);
}

void UlvoKeyMultiConditionButton::SetName(const QString& name)
{
    m_strName = name;
    emit SigConditionKeyValueChanged();
}

void UlvoKeyMultiConditionButton::AddKey(const QString& key)
{
    AddKeys(QStringList{key});
}

void UlvoKeyMultiConditionButton::AddKeys(const QStringList& keys)
{
    // Keys stay shown while every key so far is and the shown text stays within what any bar can
    // hold: a filter over a whole site names tens of thousands of devices, and the bar drops the
    // shown keys one at a time until the button fits.
    int shownLength = 0;
    for (int i = 0; i < m_nShownKeyCount; ++i)
        shownLength += m_keys.at(i).size() + 2;
    for (const QString& key : keys) {
        shownLength += key.size() + 2;
        if (m_nShownKeyCount == m_keys.size() && shownLength <= kMaxShownKeysLength)
            ++m_nShownKeyCount;
        m_keys.append(key);
    }
    emit SigConditionKeyValueChanged();
}

void UlvoKeyMultiConditionButton::Elide()
{
    if (m_nShownKeyCount <= 0) {
        LogCannotElide();
        return;
    }
    --m_nShownKeyCount;
    setText(GetShownKeysText());
    adjustSize();
}

bool UlvoKeyMultiConditionButton::CanElide() const
{
    return m_nShownKeyCount > 0;
}

QString UlvoKeyMultiConditionButton::GetFullText() const
{
    return Assemble(m_keys.join(QStringLiteral(",\n")));
}

QString UlvoKeyMultiConditionButton::GetShownKeysText() const
{
    QString values = QStringList(m_keys.mid(0, m_nShownKeyCount)).join(QStringLiteral(", "));
    if (m_nShownKeyCount < m_keys.size())
        values += m_nShownKeyCount > 0 ? QStringLiteral(", ...") : QStringLiteral("...");
    return Assemble(values);
}

QString UlvoKeyMultiConditionButton::GetAllKeysText() const
{
    return Assemble(m_keys.join(QStringLiteral(", ")));
}

void UlvoKeyMultiConditionButton::SlotUpdateButtonText()
{
    setText(GetShownKeysText());
    adjustSize();
}

QString UlvoKeyMultiConditionButton::Assemble(const QString& values) const
{
    // Argument by argument, so a "%" in a name or value is never read as a placeholder.
    return QStringLiteral("%1%0%2").arg(GetText(3382), m_strName, values);
}
