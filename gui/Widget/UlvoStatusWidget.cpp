/*
 * Shows one status at a time as an icon and a text, and takes it away again by timer or on
 * request. Each of the three show methods stops a pending clear, sets the style, text and icon,
 * and starts the timer only for a positive delay. The code-based methods look up a text and hand
 * it to one of these. Clearing hides the parts but leaves text and style in place.
 */
#include "gui/Widget/UlvoStatusWidget.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "lib/Text/TextLookup.h"

#include <QHBoxLayout>
#include <QHash>
#include <QTimer>
#include <QVBoxLayout>

UlvoStatusWidget::UlvoStatusWidget(QWidget* parent) : QWidget(parent)
{
    m_pLabel = new UlvoWordWrapLabel(this);
    m_pLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_pLabel->SetLineHeight(13);
    m_pLabel->SetSentenceBreak(true);
    m_pLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    m_pLabel->hide();

    m_pIconBox = new QWidget(this);
    m_pIconBox->setFixedSize(24, 24);
    m_pIconBox->hide();
    auto* iconLayout = new QVBoxLayout(m_pIconBox);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    m_pLoading = new UlvoMovieWidget(QStringLiteral(":/gui/images/%x/Loading/icon_loading.gif"), m_pIconBox);
    m_pIconWarn = new QWidget(m_pIconBox);
    m_pIconWarn->setObjectName(QStringLiteral("IconWarn"));
    m_pIconSuccess = new QWidget(m_pIconBox);
    m_pIconSuccess->setObjectName(QStringLiteral("IconSuccess"));
    // The cast gives the braced list a single element type; with mixed pointer types the loop
    // would not compile.
    for (QWidget* icon : {static_cast<QWidget*>(m_pLoading), m_pIconWarn, m_pIconSuccess}) {
        icon->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
        iconLayout->addWidget(icon);
        icon->hide();
    }

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_pIconBox, 0, Qt::AlignVCenter);
    layout->addWidget(m_pLabel, 1);

    m_pClearTimer = new QTimer(this);
    m_pClearTimer->setSingleShot(true);
    connect(m_pClearTimer, &QTimer::timeout, this, &UlvoStatusWidget::SlotClearStatus);
}

void UlvoStatusWidget::SetStyle(const QString& style)
{
    m_strStyle = style;
    // Qt does not reapply style sheet rules when a property changes, so the label is repolished to
    // pick up the new style.
    RepolishWidget(m_pLabel);
    update();
}

QString UlvoStatusWidget::GetText() const
{
    return m_pLabel->GetText();
}

bool UlvoStatusWidget::IsStatusShown() const
{
    // Asks for the label's own hidden flag, not isVisible, so a status still counts as shown while
    // a parent window is hidden.
    return !m_pLabel->isHidden();
}

void UlvoStatusWidget::ShowIcons(bool loading, bool warning, bool success)
{
    m_pIconWarn->setVisible(warning);
    if (loading) {
        m_pLoading->Start();
        m_pLoading->show();
    } else {
        m_pLoading->Stop();
        m_pLoading->hide();
    }
    m_pIconSuccess->setVisible(success);
    m_pIconBox->show();
}

void UlvoStatusWidget::ShowLoading(const QString& text, int clearAfterMs)
{
    // Without this, the timer of an earlier message, such as a success due to clear in 5 s, would
    // wipe the new one.
    m_pClearTimer->stop();
    SetStyle(QStringLiteral("Loading"));
    m_pLabel->SetText(text);
    ShowIcons(true, false, false);
    m_pLabel->hide();
    m_pLabel->show();
    if (clearAfterMs > 0)
        ClearStatusAfter(clearAfterMs);
}

void UlvoStatusWidget::ShowSuccess(const QString& text, int clearAfterMs)
{
    m_pClearTimer->stop();
    SetStyle(QStringLiteral("Success"));
    m_pLabel->SetText(text);
    ShowIcons(false, false, true);
    m_pLabel->hide();
    m_pLabel->show();
    if (clearAfterMs > 0)
        ClearStatusAfter(clearAfterMs);
}

void UlvoStatusWidget::ShowWarning(const QString& text, int clearAfterMs)
{
    m_pClearTimer->stop();
    SetStyle(QStringLiteral("Warning"));
    m_pLabel->SetText(text);
    ShowIcons(false, true, false);
    m_pLabel->show();
    // The new text may need another size, so the layout is told to ask for it again.
    m_pLabel->updateGeometry();
    if (clearAfterMs > 0)
        ClearStatusAfter(clearAfterMs);
}

QString UlvoStatusWidget::StatusCodeText(int code)
{
    static const QHash<int, int> textIds = {
        {0x101, 3657}, {0x102, 3630}, {0x103, 3514}, {0x201, 3422}, {0x202, 3448},
        {0x204, 3387}, {0x205, 912},  {0x206, 3722}, {0x401, 3656}, {0x203, 3646},
    };
    const auto it = textIds.find(code);
    // The scope operator is needed because the member GetText hides the free function. An unknown
    // code gives an empty text.
    return it == textIds.end() ? QString() : ::GetText(it.value());
}

void UlvoStatusWidget::ShowStatusByCode(int code)
{
    const QString text = StatusCodeText(code);
    // The bits are tested in this order, so a code with several is handled by the first match. A
    // code with none of them leaves the line as it is, and one missing from the table, such as
    // 0x104, shows its icon without text.
    if (code & 0x100) {
        m_pClearTimer->stop();
        ShowWarning(text, 5000);
    } else if (code & 0x200) {
        ShowLoading(text, 0);
    } else if (code & 0x400) {
        ShowSuccess(text, 5000);
    }
}

void UlvoStatusWidget::ShowWarningByCode(int code, int clearAfterMs)
{
    // The code only selects the text here: 0x203 also appears as a warning.
    ShowWarning(StatusCodeText(code), clearAfterMs);
}

void UlvoStatusWidget::ClearStatusAfter(int ms)
{
    // Zero clears at once here, whereas zero passed to a show method keeps the message.
    if (ms <= 0) {
        m_pClearTimer->stop();
        SlotClearStatus();
        return;
    }
    m_pClearTimer->stop();
    m_pClearTimer->setInterval(ms);
    m_pClearTimer->start();
}

// GetText still returns the last text afterwards; IsStatusShown tells whether it is on display.
void UlvoStatusWidget::SlotClearStatus()
{
    m_pLabel->hide();
    m_pIconBox->hide();
    m_pIconWarn->hide();
    m_pIconSuccess->hide();
    m_pLoading->Stop();
    m_pLoading->hide();
}
