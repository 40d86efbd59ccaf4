// The login window's own widgets: field frames, the placeholder line edit, the large
// button and the message line with its error pop-up.
#include "main/desktop/Login/Window/LoginWindow.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoPainterHelpers.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimeLine>
#include <QVBoxLayout>
#include <cmath>

namespace {
constexpr int kFieldWidth = 269;
constexpr int kFieldHeight = 36;
constexpr int kIconSize = 24;
constexpr int kPopupMaxWidth = 268;
constexpr int kPopupTextWidth = 248;
constexpr int kWrapWithIcon = 199;
constexpr int kWrapWithoutIcon = 229;
constexpr int kLoadingCycleMs = 1700;

void AddShadow(QWidget* widget, qreal blur, const QPointF& offset, int alpha)
{
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(blur);
    shadow->setOffset(offset);
    shadow->setColor(QColor(0, 0, 0, alpha));
    widget->setGraphicsEffect(shadow);
}
} // namespace

// ---- CustomPlaceholderLineEdit

CustomPlaceholderLineEdit::CustomPlaceholderLineEdit(QWidget* parent) : QLineEdit(parent) {}

void CustomPlaceholderLineEdit::SetPlaceholder(const QString& text)
{
    m_strPlaceholder = text;
    update();
}

void CustomPlaceholderLineEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!text().isEmpty() || m_strPlaceholder.isEmpty())
        return;
    QPainter painter(this);
    QFont placeholderFont = font();
    placeholderFont.setPixelSize(12);
    placeholderFont.setWeight(QFont::Normal);
    painter.setFont(placeholderFont);
    painter.setPen(QColor(QStringLiteral("#828A91")));
    const QRect area = rect().adjusted(4, 0, 0, 0);
    const QString shown = QFontMetrics(placeholderFont).elidedText(m_strPlaceholder, Qt::ElideRight, area.width());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, shown);
}

// ---- LoginLineEditWidget

LoginLineEditWidget::LoginLineEditWidget(QWidget* parent)
    : QWidget(parent), m_pLayout(new QHBoxLayout(this)), m_pIcon(new QLabel(this)),
      m_pLineEdit(new CustomPlaceholderLineEdit(this))
{
    setFixedSize(kFieldWidth, kFieldHeight);
    setProperty("Hover", false);
    m_pIcon->setObjectName(QStringLiteral("IconLabel"));
    m_pIcon->setFixedSize(kIconSize, kIconSize);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pLayout->setAlignment(Qt::AlignVCenter);
    m_pLayout->addSpacing(8);
    m_pLayout->addWidget(m_pIcon);
    m_pLayout->addSpacing(8);
    m_pLayout->addWidget(m_pLineEdit, 1);
    m_pLayout->addSpacing(16);
}

void LoginLineEditWidget::SetHover(bool hover)
{
    if (property("Hover").toBool() == hover)
        return;
    setProperty("Hover", hover);
    RepolishWidget(this);
}

void LoginLineEditWidget::enterEvent(QEvent* event)
{
    if (isEnabled())
        SetHover(true);
    QWidget::enterEvent(event);
}

void LoginLineEditWidget::leaveEvent(QEvent* event)
{
    SetHover(false);
    QWidget::leaveEvent(event);
}

void LoginLineEditWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    DrawStyledBackground(this);
}

// ---- LoginHostEditWidget

LoginHostEditWidget::LoginHostEditWidget(QWidget* parent)
    : LoginLineEditWidget(parent), m_pSearchButton(new UlvoBaseButton(this))
{
    auto* divider = new QWidget(this);
    divider->setObjectName(QStringLiteral("DividerLineWidget"));
    divider->setFixedSize(1, kIconSize);
    m_pSearchButton->setObjectName(QStringLiteral("SearchButton"));
    m_pSearchButton->setFixedSize(kIconSize, kIconSize);
    GetLayout()->addWidget(divider);
    GetLayout()->addSpacing(4);
    GetLayout()->addWidget(m_pSearchButton);
    GetLayout()->addSpacing(4);
    connect(m_pSearchButton, &QPushButton::clicked, this, &LoginHostEditWidget::SigSearchHb);
    CustomPlaceholderLineEdit* edit = GetLineEdit();
    auto updateToolTip = [edit](const QString& text) {
        edit->setToolTip(text.isEmpty() ? GetTextByKey(QStringLiteral("tq_client_login_host")) : text);
    };
    connect(edit, &QLineEdit::textChanged, this, updateToolTip);
    updateToolTip(QString());
}

// ---- LoginButton

LoginButton::LoginButton(QWidget* parent)
    : QWidget(parent), m_pButton(new UlvoBaseButton(this)), m_pLabel(new QLabel(this))
{
    setFixedSize(kFieldWidth, kFieldHeight);
    m_pButton->setGeometry(0, 0, kFieldWidth, kFieldHeight);
    m_pLabel->setGeometry(0, 0, kFieldWidth, kFieldHeight);
    m_pLabel->setAlignment(Qt::AlignCenter);
    m_pLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    AddShadow(m_pLabel, 1, QPointF(0, 1), 76);
    AddShadow(m_pButton, 3, QPointF(0, 2), 30);
    connect(m_pButton, &QPushButton::clicked, this, [this](bool) { emit SigClicked(); });
}

void LoginButton::SetText(const QString& text)
{
    m_pLabel->setText(text);
}

QString LoginButton::GetText() const
{
    return m_pLabel->text();
}

// ---- ErrorMessageLabel

ErrorMessageLabel::ErrorMessageLabel()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), m_pLabel(new UlvoWordWrapLabel(this))
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setMaximumWidth(kPopupMaxWidth);
    m_pLabel->SetLineHeight(22);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 3, 10, 3);
    layout->addWidget(m_pLabel);
    AddShadow(this, 4, QPointF(0, 1), 63);
}

void ErrorMessageLabel::SetText(const QString& text)
{
    m_pLabel->SetText(text);
    const QRect bounds =
        QFontMetrics(m_pLabel->font()).boundingRect(QRect(0, 0, kPopupTextWidth, 100000), Qt::TextWordWrap, text);
    const int width = qMin(bounds.width() + 20, kPopupMaxWidth);
    const int height = m_pLabel->heightForWidth(kPopupTextWidth) + 6;
    setFixedSize(width, height);
}

void ErrorMessageLabel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    DrawStyledBackground(this);
}

// ---- LoginInfoIcon

LoginInfoIcon::LoginInfoIcon(QWidget* parent) : UlvoBaseButton(parent)
{
    setObjectName(QStringLiteral("LoginInfoIcon"));
    installEventFilter(this);
}

LoginInfoIcon::~LoginInfoIcon()
{
    if (m_pPopup)
        m_pPopup->deleteLater();
}

void LoginInfoIcon::SetPopupText(const QString& text)
{
    if (m_pPopup) {
        m_pPopup->hide();
        m_pPopup->deleteLater();
    }
    m_pPopup = new ErrorMessageLabel;
    m_pPopup->SetText(text);
}

bool LoginInfoIcon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && m_pPopup) {
        if (event->type() == QEvent::ToolTip) {
            m_pPopup->move(static_cast<QHelpEvent*>(event)->globalPos() + QPoint(2, 16));
            m_pPopup->show();
        } else if (event->type() == QEvent::Leave) {
            m_pPopup->hide();
        }
    }
    return UlvoBaseButton::eventFilter(watched, event);
}

// ---- LoginInfoLabel

LoginInfoLabel::LoginInfoLabel(QWidget* parent)
    : QWidget(parent), m_pLayout(new QHBoxLayout(this)), m_pLabel(new UlvoWordWrapLabel(this)),
      m_pIcon(new LoginInfoIcon(this)),
      m_strLoadingText(GetTextByKey(QStringLiteral("tq_common_common_loading")).remove(QLatin1Char('.'))),
      m_pTimeLine(new QTimeLine(kLoadingCycleMs, this))
{
    setObjectName(QStringLiteral("LoginInfoLabel"));
    setFixedWidth(kFieldWidth);
    m_pLabel->SetLineHeight(21);
    m_pLayout->setContentsMargins(20, 11, 20, 11);
    m_pLayout->addWidget(m_pLabel);
    m_pIcon->setFixedSize(kIconSize, kIconSize);
    m_pIcon->setCursor(Qt::ArrowCursor);
    m_pIcon->hide();
    m_pTimeLine->setLoopCount(0);
    connect(m_pTimeLine, &QTimeLine::valueChanged, this, [this](qreal value) {
        const int dots = qMin(3, int(std::floor(4 * value)));
        SetText(m_strLoadingText + QString(dots, QLatin1Char('.')));
    });
    setProperty("Legal", true);
}

void LoginInfoLabel::SetText(const QString& text)
{
    m_pLabel->SetText(text);
    setFixedHeight(m_pLabel->heightForWidth(m_pIcon->isVisibleTo(this) ? kWrapWithIcon : kWrapWithoutIcon) + 22);
}

void LoginInfoLabel::SetLegal(bool legal)
{
    setProperty("Legal", legal);
    RepolishWidget(this);
}

void LoginInfoLabel::SetIconShown(bool shown)
{
    m_pIcon->setVisible(shown);
    m_pLayout->setContentsMargins(20, 11, shown ? 50 : 20, 11);
}

void LoginInfoLabel::ShowError(const QString& title, const QString& detail)
{
    // A running loading animation would write over the error.
    m_pTimeLine->stop();
    show();
    SetIconShown(!detail.isEmpty());
    SetLegal(false);
    SetText(title);
    m_pIcon->SetPopupText(detail);
}

void LoginInfoLabel::ShowLoading()
{
    show();
    SetLegal(true);
    SetIconShown(false);
    SetText(m_strLoadingText);
    m_pTimeLine->start();
}

void LoginInfoLabel::ShowMessage(const QString& text)
{
    m_pTimeLine->stop();
    show();
    SetIconShown(false);
    SetLegal(true);
    SetText(text);
}

void LoginInfoLabel::StopLoading()
{
    m_pTimeLine->stop();
}

void LoginInfoLabel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    DrawStyledBackground(this);
}

void LoginInfoLabel::resizeEvent(QResizeEvent* event)
{
    m_pIcon->move(width() - 32, (height() - kIconSize) / 2);
    QWidget::resizeEvent(event);
}
