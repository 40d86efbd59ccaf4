/*
 * Keeps the set of active reasons and derives everything visible from it. SetReason is the way in:
 * it updates the set, then either removes the screen mask and hides the box, or fills in the texts
 * through ApplyTexts and shows both. Links in the content and logout labels carry a short word as
 * their target, which SlotLinkActivated turns into a signal. The box itself neither logs out nor
 * opens anything.
 */
#include "main/desktop/TaskBar/InfoMaskWidget.h"

#include "gui/Panel/UlvoScreenMask.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/Tools/UlvoCmsRole.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {
// Returns the opening tag only; the caller must append "</a>" after the link text. The "CMS" link
// is drawn without underline, other targets with one.
QString LinkOpen(const QString& href)
{
    return QStringLiteral("<a href=\"%1\" style=\"color: #0079BC; text-decoration: %2\">")
        .arg(href, href == QLatin1String("CMS") ? QStringLiteral("none") : QStringLiteral("underline"));
}
} // namespace

InfoMaskWidget::InfoMaskWidget(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // Just wide enough for the row: 12 + 108 + 13 + 327 = 460 px, plus 20 px margin on either
    // side.
    setMinimumWidth(500);
    setFixedHeight(180);
    SetDropShadowEffect(this, DropShadowParams{20, QPoint(0, 6), QColor(0, 0, 0, 128)});

    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName(QStringLiteral("RecServerModeTitle"));
    m_pTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_pTitle->setMinimumHeight(25);

    m_pContent = new QLabel(this);
    m_pContent->setObjectName(QStringLiteral("RecServerModeContent"));
    m_pContent->setFixedSize(327, 85);
    m_pContent->setWordWrap(true);
    m_pContent->setAlignment(Qt::AlignTop);
    m_pContent->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_pContent, &QLabel::linkActivated, this, &InfoMaskWidget::SlotLinkActivated);
    connect(m_pContent, &QLabel::linkHovered, this, &InfoMaskWidget::SlotLinkHovered);

    m_pLogout = new QLabel(this);
    m_pLogout->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pLogout->setContextMenuPolicy(Qt::NoContextMenu);
    // This label holds nothing but its link, so the hand cursor is set once. The content label
    // mixes text and link and switches its cursor in SlotLinkHovered.
    m_pLogout->setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    m_pLogout->setText(LinkOpen(QStringLiteral("LOGOUT")) + GetTextByKey(QStringLiteral("tq_common_common_logout")) +
                       QStringLiteral("</a>"));
    connect(m_pLogout, &QLabel::linkActivated, this, &InfoMaskWidget::SlotLinkActivated);

    auto* icon = new QWidget(this);
    icon->setObjectName(QStringLiteral("RecServerModeIcon"));
    icon->setFixedSize(108, 108);

    auto* column = new QWidget(this);
    column->setFixedWidth(327);
    column->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(5);
    columnLayout->addWidget(m_pTitle);
    columnLayout->addWidget(m_pContent);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacing(12);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addSpacing(13);
    row->addWidget(column, 0, Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 32, 20, 18);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop);
    layout->addLayout(row);
    layout->addWidget(m_pLogout, 0, Qt::AlignRight | Qt::AlignBottom);
    hide();
}

// Setting a reason twice has no further effect, and one call with false clears it. With 1 and 3
// both on, clearing 1 leaves the box open and changes its text to that of 3.
void InfoMaskWidget::SetReason(int reason, bool on)
{
    if (on)
        m_reasons.insert(reason);
    else
        m_reasons.remove(reason);
    // SigMaskHidden goes out on every call that leaves the set empty, also when the box was hidden
    // before.
    if (m_reasons.isEmpty()) {
        SetScreenMask(this, false);
        hide();
        emit SigMaskHidden();
        return;
    }
    // The recording server reason is asked for by name because a QSet has no defined order. Taking
    // the first element is fine otherwise: the set is not empty here, and 3 is the only other
    // declared reason.
    ApplyTexts(m_reasons.contains(REASON_REC_SERVER) ? int(REASON_REC_SERVER) : *m_reasons.constBegin());
    m_pLogout->show();
    SetScreenMask(this, true);
    show();
}

// Texts, user rights and failover reason are read anew on each call, so calling SetReason again
// for an active reason refreshes the box. The title is the same for all reasons.
void InfoMaskWidget::ApplyTexts(int reason)
{
    m_pTitle->setText(GetTextByKey(QStringLiteral("tq_centralized_recording_server_info_title")));
    QString content;
    if (reason == REASON_REC_SERVER) {
        // The translated text marks the link with {0} before it and {1} after it. Only
        // administrators get this variant; other users see a description without a link inserted.
        if (IsAdminUser())
            content = GetTextByKey(QStringLiteral("tq_centralized_service_locked"))
                          .replace(QStringLiteral("{0}"), LinkOpen(QStringLiteral("CMS")))
                          .replace(QStringLiteral("{1}"), QStringLiteral("</a>"));
        else
            content = GetTextByKey(QStringLiteral("tq_centralized_recording_server_info_desc"));
    } else {
        content = GetTextByKey(QStringLiteral("failover_failover_mask_reason_info"))
                      .replace(QStringLiteral("{0}"), GetFailoverReasonText(GetCmsRole()->GetFailoverReason()));
    }
    m_pContent->setText(content);
}

void InfoMaskWidget::SlotLinkActivated(QString strLink)
{
    if (strLink == QLatin1String("CMS"))
        emit SigCMSClicked();
    else if (strLink == QLatin1String("LOGOUT"))
        emit SigLogoutClicked();
}

void InfoMaskWidget::SlotLinkHovered(QString strLink)
{
    // Qt reports an empty link when the mouse leaves it, which brings the arrow back.
    m_pContent->setCursor(GetAppCursor(strLink.isEmpty() ? CURSOR_ARROW : CURSOR_POINTING_HAND));
}

void InfoMaskWidget::paintEvent(QPaintEvent*)
{
    // A direct QWidget subclass does not draw its style sheet background by itself; without this
    // the box would have none.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
