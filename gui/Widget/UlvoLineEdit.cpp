/*
 * Implements a text field that checks its content by input type and reports the result as an error
 * code, a tool tip and SigValidated. A typing filter keeps out unwanted characters; Validate then
 * runs the built-in checks and, if they pass, the added validators. It runs when focus leaves or
 * the user clicks elsewhere, unless validation is manual, and whenever an owner sets its own
 * verdict. Commit stores the text that IsDirty compares with and Revert restores.
 */
#include "gui/Widget/UlvoLineEdit.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtonIconDelegate.h"
#include "gui/Widget/UlvoLineEditValidators.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/Text/TextLookup.h"

#include <QApplication>
#include <QEvent>
#include <QRegExp>
#include <QRegExpValidator>
#include <QSignalBlocker>
#include <QToolTip>

namespace {
// GetErrorText indexes this by error code, so the order must follow the LINE_EDIT_ values.
const int kErrorTextIds[] = {-1, 3530, 1687, 1688, 3432, 1548, 5274, 4496, 4495, 5292};

QRegExp Expression(const QString& pattern)
{
    return QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp);
}
} // namespace

UlvoLineEdit::UlvoLineEdit(QWidget* parent, int inputType, bool blankAllowed, int maxLength, bool shadow)
    : QLineEdit(parent), m_blBlankAllowed(blankAllowed), m_nMaxLength(maxLength)
{
    // Must come before the default length below, which depends on m_nInputType.
    SetType(inputType);
    // Starts legal (m_blLegal) without a repolish: polishing inside this constructor would
    // apply the plain line edit's style-sheet height to every subclass, and the subclass's
    // own fixed height would be dropped at its first real polish.
    setContextMenuPolicy(Qt::NoContextMenu);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_eventConnection.Connect(this, &UlvoLineEdit::SlotQEvent);
    // -1 asks for the type's default length; 0 switches the length check off.
    if (m_nMaxLength == -1)
        m_nMaxLength = UlvoLineEditRules::DefaultMaxLength(m_nInputType);
    if (shadow)
        UlvoDropShadowEffect::ApplyEffect(this, 2, true);
    // A character the type's filter keeps out is dropped as it is typed or pasted; saying so
    // at the field keeps "zoe.limited" from becoming "zoelimited" without a word.
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (validator() && isVisible())
            QToolTip::showText(mapToGlobal(QPoint(0, height())), GetErrorText(LINE_EDIT_FORMAT), this);
    });
}

UlvoLineEdit::~UlvoLineEdit()
{
    // The widget base goes on sending events (focus, hide) while it is destroyed; they
    // must not reach this already destroyed field through the application's relay.
    m_eventConnection.Disconnect();
}

// Type 0 removes the typing filter. A type without a filter expression leaves the present
// validator in place.
void UlvoLineEdit::SetType(int type)
{
    m_nInputType = type;
    // Five digits reach 99999, past the last port: a port field refuses what no server listens on.
    if (type == UlvoLineEditRules::kPortType) {
        m_nMinValue = UlvoLineEditRules::kMinPort;
        m_nMaxValue = UlvoLineEditRules::kMaxPort;
    }
    if (type == 0) {
        setValidator(nullptr);
        return;
    }
    // The address list has no typing filter here; CheckEmailList examines it as a whole during
    // validation.
    if (type == 11)
        return;
    const QString filter = UlvoLineEditRules::FilterExpression(type);
    if (!filter.isEmpty())
        setValidator(new QRegExpValidator(Expression(filter), this));
}

// Ignored for types that are not numeric, so set the type first. The bounds are stored before the
// tool tip is built because GetErrorText writes them into it.
void UlvoLineEdit::SetRange(int min, int max, bool updateToolTip)
{
    if (!UlvoLineEditRules::IsNumericType(m_nInputType))
        return;
    m_nMinValue = min;
    m_nMaxValue = max;
    if (updateToolTip) {
        m_strNormalToolTip = GetErrorText(LINE_EDIT_OUT_OF_RANGE);
        setToolTip(m_strNormalToolTip);
    }
}

// Validators run in the order they were added. Nothing here deletes them, so each must stay alive
// as long as the field can validate.
void UlvoLineEdit::AddValidator(UlvoLineEditValidator* validator)
{
    if (validator)
        m_validators.append(validator);
}

void UlvoLineEdit::SetToolTipText(const QString& text)
{
    m_strNormalToolTip = text;
    setToolTip(text);
}

void UlvoLineEdit::SetLegal(bool legal)
{
    m_blLegal = legal;
    RepolishWidget(this);
}

// Lets the owner overrule the field's own checks. A refusal holds, whatever the user types, until
// this is called again with legal true; an empty toolTip falls back to the normal one.
void UlvoLineEdit::SetLegalWithToolTip(bool legal, const QString& toolTip, bool asLink)
{
    const QString text = toolTip.isEmpty() ? m_strNormalToolTip : toolTip;
    setProperty("Legal", legal);
    QString message;
    if (!text.isEmpty())
        message = asLink ? QStringLiteral("<a>%1</a>").arg(text) : text;
    if (legal)
        m_customErrorTexts.remove(LINE_EDIT_OWNER_ILLEGAL);
    else
        m_customErrorTexts.insert(LINE_EDIT_OWNER_ILLEGAL, message);
    // Going back to OK only lifts the owner's refusal: Validate then runs the ordinary checks,
    // which may still find the text illegal.
    m_nErrorCode = legal ? LINE_EDIT_OK : LINE_EDIT_OWNER_ILLEGAL;
    Validate();
}

QString UlvoLineEdit::GetErrorText(int code) const
{
    // A custom text is returned as it is, except for the two codes whose placeholders still have
    // to be filled in below.
    if (m_customErrorTexts.contains(code) && code != LINE_EDIT_TOO_LONG && code != LINE_EDIT_OUT_OF_RANGE)
        return m_customErrorTexts.value(code);
    switch (code) {
    case LINE_EDIT_OK:
        return m_strNormalToolTip;
    case LINE_EDIT_FORMAT:
        if (m_nInputType == 9)
            return GetText(1692);
        if (m_nInputType == 10)
            return GetText(5274);
        if (m_nInputType == 15)
            return GetText(2792);
        return GetText(3530);
    case LINE_EDIT_TOO_LONG: {
        QString text = m_customErrorTexts.contains(code) ? m_customErrorTexts.value(code) : GetText(1688);
        return text.replace(QLatin1String("{0}"), QString::number(m_nMaxLength));
    }
    case LINE_EDIT_OUT_OF_RANGE: {
        QString text = m_customErrorTexts.contains(code) ? m_customErrorTexts.value(code) : GetText(1548);
        // With a range of 1 to 100, {0} becomes 1 and {1} becomes 100.
        return text.replace(QLatin1String("{0}"), QString::number(m_nMinValue))
            .replace(QLatin1String("{1}"), QString::number(m_nMaxValue));
    }
    case LINE_EDIT_BLANK:
    case LINE_EDIT_NAME_TAKEN:
    case LINE_EDIT_BAD_EMAIL:
    case LINE_EDIT_SAME_EMAIL:
    case LINE_EDIT_TOO_MANY_EMAILS:
    case LINE_EDIT_RESERVED_NAME:
        return GetText(kErrorTextIds[code]);
    default:
        return QString();
    }
}

// Checks a list separated by semicolons and also tidies the field: "a ; b;" becomes "a;b". This
// setText is not signal-blocked, so listeners may see textChanged during a validation.
int UlvoLineEdit::CheckEmailList()
{
    static const QRegExp email = Expression(UlvoLineEditRules::FormatExpression(10));
    QStringList parts = text().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    int result = LINE_EDIT_OK;
    for (QString& part : parts) {
        part = part.trimmed();
        if (!email.exactMatch(part))
            result = LINE_EDIT_BAD_EMAIL;
    }
    QLineEdit::setText(parts.join(QLatin1Char(';')));
    setCursorPosition(0);
    // Too many addresses outranks a malformed one: three parts with one bad give
    // LINE_EDIT_TOO_MANY_EMAILS. Two equal parts are reported only when both are well formed, and
    // the comparison is case-sensitive.
    if (parts.size() > 2)
        return LINE_EDIT_TOO_MANY_EMAILS;
    if (parts.size() == 2 && parts[0] == parts[1] && result == LINE_EDIT_OK)
        return LINE_EDIT_SAME_EMAIL;
    return result;
}

// Returns the first failure, so the order of the checks decides which message the user sees.
int UlvoLineEdit::RunChecks()
{
    const QString current = text();
    const bool blank = current.isEmpty();
    if (!m_blBlankAllowed && blank)
        return LINE_EDIT_BLANK;
    // An allowed blank skips the format and number checks but still passes through the length and
    // name checks below.
    if (!(m_blBlankAllowed && blank)) {
        const QString format = UlvoLineEditRules::FormatExpression(m_nInputType);
        if (!format.isEmpty() && !Expression(format).exactMatch(current)) {
            // Type 5 also accepts a host name when the pattern does not match.
            if (m_nInputType != 5 || !UlvoLineEditRules::IsHostName(current))
                return LINE_EDIT_FORMAT;
        }
        if (m_nInputType == 4 && !UlvoLineEditRules::IsNetmask(current))
            return LINE_EDIT_FORMAT;
        if (UlvoLineEditRules::IsNumericType(m_nInputType)) {
            bool ok = false;
            // toInt also fails on overflow, so 3000000000 is reported as out of range.
            const int number = current.toInt(&ok, 10);
            if (!ok)
                return LINE_EDIT_OUT_OF_RANGE;
            // The bounds apply only when neither is still at its INT_MIN or INT_MAX limit. With 1
            // to 100 set, 0 and 101 are refused and both ends are accepted.
            if (m_nMinValue != INT_MIN && m_nMaxValue != INT_MAX && (number < m_nMinValue || number > m_nMaxValue))
                return LINE_EDIT_OUT_OF_RANGE;
        }
    }
    // The limit is not enforced while typing; a longer text is reported here.
    if (m_nMaxLength != 0 && current.size() > m_nMaxLength)
        return LINE_EDIT_TOO_LONG;
    if (m_nInputType == 12 && UlvoLineEditRules::IsReservedShareName(current))
        return LINE_EDIT_RESERVED_NAME;
    if (m_existingNames.contains(current))
        return LINE_EDIT_NAME_TAKEN;
    if (!(m_blBlankAllowed && blank)) {
        if (m_nInputType == 10 && !Expression(UlvoLineEditRules::FormatExpression(10)).exactMatch(current))
            return LINE_EDIT_BAD_EMAIL;
        if (m_nInputType == 11) {
            // Comes last because it can rewrite the field, while the checks above worked on the
            // text read at the start.
            const int result = CheckEmailList();
            if (result != LINE_EDIT_OK)
                return result;
        }
    }
    return LINE_EDIT_OK;
}

// Updates the error code, the Legal property and the tool tip, then emits SigValidated on every
// call, even when nothing changed.
int UlvoLineEdit::Validate()
{
    QString validatorMessage;
    bool validatorFailed = false;
    // A refusal by the owner stands and skips all checks.
    if (m_nErrorCode != LINE_EDIT_OWNER_ILLEGAL) {
        // A disabled or hidden field cannot be corrected by the user, so it passes. isHidden()
        // concerns the field itself: one that was shown but sits in a hidden parent is still
        // checked.
        if (!isEnabled() || isHidden()) {
            m_nErrorCode = LINE_EDIT_OK;
        } else {
            m_nErrorCode = RunChecks();
            if (m_nErrorCode == LINE_EDIT_OK && m_nInputType == 2) {
                // Signals are blocked so that rewriting the address does not look like an edit to
                // listeners.
                blockSignals(true);
                QLineEdit::setText(UlvoLineEditRules::NormalizeIpv4(text()));
                setCursorPosition(0);
                blockSignals(false);
            }
            if (m_nErrorCode == LINE_EDIT_OK) {
                // All validators run even after one fails, so the last failing one leaves its
                // message in the tool tip. They read text() again and therefore see the rewritten
                // address.
                for (UlvoLineEditValidator* validator : m_validators) {
                    QString message;
                    if (!validator->Validate(text(), message)) {
                        m_nErrorCode = LINE_EDIT_VALIDATOR_FAILED;
                        validatorFailed = true;
                        validatorMessage = message;
                        setToolTip(message);
                    }
                }
            }
        }
    }
    Q_UNUSED(validatorFailed);
    setProperty("Legal", m_nErrorCode == LINE_EDIT_OK);
    // A failed validator has already put its own message in the tool tip, which must not be
    // overwritten.
    if (m_nErrorCode != LINE_EDIT_VALIDATOR_FAILED)
        setToolTip(GetErrorText(m_nErrorCode));
    emit SigValidated(m_nErrorCode == LINE_EDIT_OK, GetErrorText(m_nErrorCode));
    return m_nErrorCode;
}

QStringList UlvoLineEdit::GetConditionValues() const
{
    return QStringList{text()};
}

// Makes the empty text the new baseline, so IsDirty is false afterwards. Validate is not called.
void UlvoLineEdit::ResetToDefault()
{
    m_blLegal = true;
    RepolishWidget(this);
    QLineEdit::setText(QString());
    setCursorPosition(0);
    Commit();
}

// Goes back to the last committed text; the stored error code is refreshed only when
// m_blValidateOnRevert is set.
void UlvoLineEdit::Revert()
{
    QLineEdit::setText(m_strCommittedText);
    setCursorPosition(0);
    if (m_blValidateOnRevert)
        Validate();
}

// Text rewritten by Validate counts as a change as well.
bool UlvoLineEdit::IsDirty()
{
    return text() != m_strCommittedText;
}

bool UlvoLineEdit::IsDefault()
{
    return text().isEmpty();
}

void UlvoLineEdit::Commit()
{
    m_strCommittedText = text();
}

// Moves the cursor to the front so that a long text shows its beginning. The text is neither
// validated nor committed.
void UlvoLineEdit::setText(const QString& strText)
{
    QLineEdit::setText(strText);
    setCursorPosition(0);
}

void UlvoLineEdit::SetClearButtonEnabled(bool on)
{
    m_blShowClearButton = on;
    // The button is built once and then kept, so its signals are not connected twice.
    if (!on || m_pClearButton)
        return;
    m_pClearButton = new UlvoBaseButton(this);
    m_pClearButton->setFixedSize(24, 24);
    m_pClearButton->setStyleSheet(QStringLiteral("border: none;"));
    m_pClearButton->SetIconDelegate(
        new UlvoButtonIconDelegate(QStringLiteral(":/gui/images/%x/LineEdit/search_cancel_%1.png"), Qt::AlignCenter,
                                   QStringLiteral("pressed"), QMap<int, QString>()));
    m_pClearButton->hide();
    connect(m_pClearButton, &QPushButton::clicked, this, &UlvoLineEdit::SlotEmtpyText);
    connect(this, &QLineEdit::textChanged, this, &UlvoLineEdit::SlotUpdateBtn);
}

void UlvoLineEdit::SlotUpdateBtn()
{
    if (!m_blShowClearButton)
        return;
    if (text().isEmpty()) {
        if (m_pClearButton)
            m_pClearButton->hide();
        return;
    }
    if (m_pClearButton && m_pClearButton->isHidden()) {
        // In a field of 200 x 32 the 24 pixel button lands at (170, 4), and the text margin
        // becomes 36 so that typing does not run under it.
        m_pClearButton->move(width() - m_pClearButton->width() - 6, (height() - m_pClearButton->height()) / 2);
        m_pClearButton->show();
        setTextMargins(0, 0, m_pClearButton->width() + 12, 0);
    }
}

void UlvoLineEdit::SlotEmtpyText()
{
    QLineEdit::setText(QString());
    setCursorPosition(0);
    SlotUpdateBtn();
}

// Recomputes the margin on focus changes, which also frees the space once the text is empty;
// SlotUpdateBtn only hides the button.
void UlvoLineEdit::SetRightTextMargin()
{
    const int right = (m_blShowClearButton && m_pClearButton && !text().isEmpty()) ? m_pClearButton->width() + 12 : 0;
    setTextMargins(0, 0, right, 0);
}

// Receives events meant for other widgets as well. A click on something that takes no focus would
// otherwise leave this field active and unchecked.
void UlvoLineEdit::SlotQEvent(QObject* pTarget, QEvent* pEvent)
{
    if (!isVisible() || !isEnabled() || !hasFocus() || m_blValidateManually)
        return;
    if (pEvent->type() != QEvent::MouseButtonPress || pTarget == this)
        return;
    Validate();
    // Losing focus runs focusOutEvent, which validates again, so listeners can get SigValidated
    // twice for one click.
    clearFocus();
}

bool UlvoLineEdit::event(QEvent* event)
{
    // A disabled field shows no tool tip.
    if (event->type() == QEvent::ToolTip && !isEnabled())
        return true;
    // The base class handles the polish first, so the style is in place when the echo character is
    // read again.
    const bool handled = QLineEdit::event(event);
    // The line edit reads its echo character when it is built, while it is still a plain
    // QLineEdit to the style sheet, and again only on a style change; once polished as this
    // class it takes the sheet's character, or its password shows the style's big circles.
    if (event->type() == QEvent::Polish) {
        QEvent styleChange(QEvent::StyleChange);
        QLineEdit::changeEvent(&styleChange);
    }
    return handled;
}

void UlvoLineEdit::focusInEvent(QFocusEvent* event)
{
    SetRightTextMargin();
    QLineEdit::focusInEvent(event);
}

void UlvoLineEdit::focusOutEvent(QFocusEvent* event)
{
    if (!m_blValidateManually)
        Validate();
    SetRightTextMargin();
    // There is no active window when the user switches to another application; the cursor then
    // stays put for the return.
    if (QApplication::activeWindow())
        setCursorPosition(0);
    QLineEdit::focusOutEvent(event);
}

void UlvoLineEdit::showEvent(QShowEvent* event)
{
    setCursorPosition(0);
    QWidget::showEvent(event);
}
