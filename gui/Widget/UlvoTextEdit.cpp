/*
 * Checks a plain-text field when it loses focus, on Revert and on demand, and publishes the result
 * as a code, the Legal property and the tool tip. Reset, Revert, setText, showing and focus loss
 * all put the cursor back at the start, so a long text is seen from its beginning.
 */
#include "gui/Widget/UlvoTextEdit.h"

#include "gui/Button/UlvoBaseButton.h"
#include "lib/Text/TextLookup.h"

#include <QRegExp>

// A maximum of -1 is stored as 0, and 0 switches the length check off.
UlvoTextEdit::UlvoTextEdit(QWidget* parent, int maxLength, int checkType, bool blankAllowed)
    : QTextEdit(parent), m_blBlankAllowed(blankAllowed), m_nMaxLength(maxLength == -1 ? 0 : maxLength),
      m_nCheckType(checkType)
{
    SetLegal(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setAcceptRichText(false);
}

void UlvoTextEdit::SetLegal(bool legal)
{
    m_blLegal = legal;
    RepolishWidget(this);
}

int UlvoTextEdit::Validate()
{
    const QString text = toPlainText();
    // The first failing check wins: blank, then URL, then length. White space alone is not blank.
    m_nErrorCode = (!m_blBlankAllowed && text.isEmpty()) ? 1 : 0;
    if (m_nErrorCode == 0 && m_nCheckType == 1 && !(text.isEmpty() && m_blBlankAllowed)) {
        static const QRegExp url(
            QStringLiteral("(http|https):\\/\\/([A-Za-z0-9\\.-]+)(:[\\d]+)?[^\\?]*(\\?(\\w*)=([^&]*)(&.*)?)"));
        if (!url.exactMatch(text))
            m_nErrorCode = 2;
    }
    if (m_nErrorCode == 0 && m_nMaxLength != 0 && text.size() > m_nMaxLength)
        m_nErrorCode = 3;
    // Goes through the property's WRITE method SetLegal, which also repolishes the field.
    setProperty("Legal", m_nErrorCode == 0);
    setToolTip(GetErrorText(m_nErrorCode));
    return m_nErrorCode;
}

QString UlvoTextEdit::GetErrorText(int code) const
{
    switch (code) {
    case 0:
        return m_strNormalToolTip;
    case 1:
        return GetText(1687);
    case 2:
        return GetText(4530);
    case 3:
        return GetText(1688).replace(QLatin1String("{0}"), QString::number(m_nMaxLength));
    default:
        return QString();
    }
}

void UlvoTextEdit::MoveCursorToStart()
{
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::Start);
    setTextCursor(cursor);
}

void UlvoTextEdit::setText(const QString& strText)
{
    setPlainText(strText);
    MoveCursorToStart();
}

void UlvoTextEdit::ResetToDefault()
{
    // The committed text is cleared too, so the field is not dirty afterwards. Validate is not
    // run, so a field that must be filled is not marked before the user has reached it.
    m_strCommittedText.clear();
    setPlainText(QString());
    MoveCursorToStart();
    SetLegal(true);
}

void UlvoTextEdit::Revert()
{
    setPlainText(m_strCommittedText);
    MoveCursorToStart();
    Validate();
}

bool UlvoTextEdit::IsDirty()
{
    return toPlainText() != m_strCommittedText;
}
bool UlvoTextEdit::IsDefault()
{
    return toPlainText().isEmpty();
}
void UlvoTextEdit::Commit()
{
    m_strCommittedText = toPlainText();
}

void UlvoTextEdit::focusOutEvent(QFocusEvent* event)
{
    Validate();
    MoveCursorToStart();
    QTextEdit::focusOutEvent(event);
}

void UlvoTextEdit::showEvent(QShowEvent* event)
{
    MoveCursorToStart();
    QTextEdit::showEvent(event);
}
