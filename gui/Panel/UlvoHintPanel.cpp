#include "gui/Panel/UlvoHintPanel.h"

#include "gui/Widget/Paint/UlvoShadow.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoAppCursor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QTextDocument>
#include <QVBoxLayout>

UlvoHintPanel::UlvoHintPanel(QWidget* parent) : QWidget(parent)
{
    m_pIcon = new QLabel;
    m_pIcon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pIcon->setFixedSize(48, 48);

    m_pText = new QLabel;
    QFont font(QApplication::font().family());
    font.setPointSize(16);
    m_pText->setFont(font);
    m_pText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pText->setWordWrap(true);
    m_pText->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_pText, &QLabel::linkActivated, this, &UlvoHintPanel::SigLinkActivated);
    connect(m_pText, &QLabel::linkHovered, this, &UlvoHintPanel::SlotLinkHovered);

    m_pBox = new QWidget(this);
    m_pBox->setObjectName(QStringLiteral("HintPanel"));
    m_pBox->setStyleSheet(
        QStringLiteral("QWidget#HintPanel{background-color: #FAFAFA; border: 1px solid #B2B2B2; border-radius: 6px;}"));
    m_pBox->setMinimumWidth(42);
    m_pBox->setMaximumWidth(700);
    m_pBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    UlvoDropShadowEffect::ApplyEffect(m_pBox, 0, true);
    auto* boxLayout = new QHBoxLayout(m_pBox);
    boxLayout->setSpacing(12);
    boxLayout->setContentsMargins(21, 11, 21, 11);
    boxLayout->addWidget(m_pIcon);
    boxLayout->addWidget(m_pText);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pBox);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pIcon->hide();
}

void UlvoHintPanel::SetHint(const QString& text, int iconType)
{
    SetIcon(iconType);
    m_pText->setText(text);
    UpdateTextWidth();
}

void UlvoHintPanel::SetIcon(int iconType)
{
    QString file;
    if (iconType == 1)
        file = QStringLiteral("icon_information.png");
    else if (iconType == 2)
        file = QStringLiteral("icon_question.png");
    if (file.isEmpty()) {
        m_pIcon->hide();
        return;
    }
    const QString folder = ScalePath(QStringLiteral("/gui/images/%x/MsgWidget/"));
    m_pIcon->setStyleSheet(QStringLiteral("border-image: url(:") + folder + file +
                           QStringLiteral(");background-color: transparent;"));
    m_pIcon->show();
}

void UlvoHintPanel::UpdateTextWidth()
{
    QTextDocument document;
    document.setHtml(m_pText->text());
    const QString plain = Qt::mightBeRichText(m_pText->text()) ? document.toPlainText() : m_pText->text();
    if (plain.isEmpty()) {
        m_pText->setFixedWidth(0);
    } else {
        const int reserved = m_pIcon->isHidden() ? 42 : 90;
        const int textWidth = m_pText->fontMetrics().horizontalAdvance(plain);
        m_pText->setFixedWidth(qBound(42 - reserved, textWidth, 700 - reserved));
    }
    m_pBox->adjustSize();
}

void UlvoHintPanel::SetBackgroundColor(const QString& color)
{
    setStyleSheet(QStringLiteral("UlvoHintPanel{background-color: %1; border-radius: 3px;}").arg(color));
}

void UlvoHintPanel::SlotLinkHovered(QString link)
{
    m_pText->setCursor(GetAppCursor(link.isEmpty() ? CURSOR_ARROW : CURSOR_POINTING_HAND));
}

void UlvoHintPanel::paintEvent(QPaintEvent*)
{
    DrawStyledBackground(this);
}
