/*
 * Builds a window's title strip and keeps its look in step with the window's state. The
 * constructor connects clicks, double clicks and drags to the base window, so the strip itself
 * never moves or resizes that window. Flag bits decide which of the four standard buttons show,
 * while the button count and the title font decide how much of the title fits. Focused, maximised
 * and standalone looks are dynamic properties, and after construction each change of one is
 * followed by a repolish. MakeStandalone is a one-way switch to a larger title and another pair of
 * buttons.
 */
#include "gui/Window/UlvoWindowHeader.h"

#include "gui/Button/UlvoButtons.h"
#include "lib/Tools/PinnableWindow.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/Tools/UlvoAppCursor.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace {
}

UlvoWindowHeader::UlvoWindowHeader(UlvoBaseWindow* window) : QWidget(window), m_pWindow(window)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(36);
    setCursor(GetAppCursor(CURSOR_MOVE));
    setProperty("Standalone", false);
    // Must agree with the initial m_blFocused: SetFocus returns early on an unchanged value and
    // would otherwise leave the property wrong.
    setProperty("Focus", true);
    setProperty("Maximized", false);

    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setAlignment(Qt::AlignCenter);
    m_pTitleLabel->setContentsMargins(0, 2, 0, 0);
    m_pIconEffect = new QGraphicsOpacityEffect(this);
    m_pIconEffect->setOpacity(0.6);
    // Off while the header looks focused, so the icon is drawn at full strength; SetFocus(false)
    // turns the effect on and dims it to 0.6.
    m_pIconEffect->setEnabled(false);
    m_pIcon = new QWidget(this);
    m_pIcon->setFixedSize(24, 24);
    m_pIcon->setGraphicsEffect(m_pIconEffect);
    m_pIcon->hide();
    m_pHelpButton = MakeButton("WinHelpButton");
    m_pCloseButton = MakeButton("WinCloseButton");
    m_pMaxButton = MakeButton("WinMaxButton");
    m_pMinButton = MakeButton("WinMinButton");

    m_pLeftArea = new QWidget(this);
    auto* leftLayout = new QHBoxLayout(m_pLeftArea);
    leftLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    leftLayout->setContentsMargins(0, 3, 0, 0);
    leftLayout->setSpacing(0);
    leftLayout->addWidget(m_pIcon);

    auto* centre = new QWidget(this);
    auto* centreLayout = new QHBoxLayout(centre);
    centreLayout->setAlignment(Qt::AlignCenter);
    centreLayout->setContentsMargins(0, 0, 0, 0);
    centreLayout->setSpacing(0);
    centreLayout->addWidget(m_pTitleLabel);

    m_pRightArea = new QWidget(this);
    m_pRightLayout = new QHBoxLayout(m_pRightArea);
    m_pRightLayout->setAlignment(Qt::AlignRight);
    m_pRightLayout->setContentsMargins(0, 0, 0, 0);
    m_pRightLayout->setSpacing(8);
    for (QWidget* b : {m_pHelpButton, m_pMinButton, m_pMaxButton, m_pCloseButton})
        m_pRightLayout->addWidget(b);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 0, 12, 0);
    grid->setSpacing(0);
    grid->addWidget(m_pLeftArea, 0, 0);
    grid->addWidget(centre, 0, 1);
    // Only the centre column stretches, so it takes all the width left over by the two fixed side
    // areas.
    grid->setColumnStretch(1, 1);
    grid->addWidget(m_pRightArea, 0, 2);
    // Has to come after the label and both side areas exist, because it sets their widths and
    // elides the title.
    SetButtonCount(4);
    m_pTitleLabel->raise();
    m_pIcon->raise();

    if (m_pWindow) {
        // Help, close and minimise are forwarded signal to signal, leaving the reaction to whoever
        // listens to the window; maximise, double click and drag go to slots of the window itself.
        connect(m_pHelpButton, &QPushButton::clicked, m_pWindow, &UlvoBaseWindow::SigHelpClicked);
        connect(m_pCloseButton, &QPushButton::clicked, m_pWindow, &UlvoBaseWindow::SigCloseClicked);
        connect(m_pMaxButton, &QPushButton::clicked, m_pWindow, &UlvoBaseWindow::SlotToggleMaximize);
        connect(m_pMinButton, &QPushButton::clicked, m_pWindow, &UlvoBaseWindow::SigMinimizeClicked);
        connect(this, &UlvoWindowHeader::SigDblClickHeader, m_pWindow, &UlvoBaseWindow::SlotToggleMaximize);
        connect(this, &UlvoWindowHeader::SigDragHeader, m_pWindow, &UlvoBaseWindow::SlotMoveWindow);
    }
    // No flag is set yet, so this hides all four buttons until AddFlags is called.
    UpdateButtons();
}

UlvoFlatButton* UlvoWindowHeader::MakeButton(const char* objectName)
{
    auto* button = new UlvoFlatButton(this);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setFixedSize(24, 24);
    button->setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    return button;
}

void UlvoWindowHeader::UpdateButtons()
{
    m_pCloseButton->setVisible(m_nFlags & WIN_FLAG_CLOSE);
    m_pMinButton->setVisible(m_nFlags & WIN_FLAG_MINIMIZE);
    m_pMaxButton->setVisible(m_nFlags & WIN_FLAG_MAXIMIZE);
    m_pHelpButton->setVisible(m_nFlags & WIN_FLAG_HELP);
}

void UlvoWindowHeader::AddFlags(int bits)
{
    // The bit is dropped before it is stored, so in a standalone app GetFlags does not report
    // minimise either.
    if (IsHostStandaloneApp())
        bits &= ~WIN_FLAG_MINIMIZE;
    m_nFlags |= bits;
    UpdateButtons();
}

void UlvoWindowHeader::RemoveFlags(int bits)
{
    m_nFlags &= ~bits;
    UpdateButtons();
}

// Reserves room for n buttons of 24 px with 8 px gaps: n * 32 - 8, so 120 px for four. Both sides
// get the same width, which keeps the title centred in the window even when one side is empty.
void UlvoWindowHeader::SetButtonCount(int n)
{
    m_nButtonCount = n;
    m_pLeftArea->setFixedWidth(n * 32 - 8);
    m_pRightArea->setFixedWidth(n * 32 - 8);
    UpdateTitle();
}

QFont UlvoWindowHeader::TitleFont() const
{
    QFont font = m_pTitleLabel->font();
    font.setBold(true);
    // Depends on the Standalone property, so the title has to be measured again after that
    // property changes.
    font.setPixelSize(property("Standalone").toBool() ? 16 : 13);
    return font;
}

void UlvoWindowHeader::SetTitle(const QString& title)
{
    m_strTitle = title;
    UpdateTitle();
}

QString UlvoWindowHeader::GetShownTitle() const
{
    return m_pTitleLabel->text();
}

void UlvoWindowHeader::UpdateTitle()
{
    // Two side areas of n * 32 - 8 px plus the two 12 px margins make n * 64 + 8; the 14 leaves 6
    // px spare. With four buttons and a width of 600 the title gets 330 px. A narrow header gives
    // a negative room, which is raised to 0 below.
    const int room = width() - m_nButtonCount * 64 - 14;
    m_pTitleLabel->setText(QFontMetrics(TitleFont()).elidedText(m_strTitle, Qt::ElideRight, qMax(0, room)));
}

void UlvoWindowHeader::SetIcon(const QString& path)
{
    m_pIcon->setStyleSheet(QStringLiteral("QWidget{border-image:url(%1);}").arg(path));
    m_pIcon->show();
}

// The inverse of the sum in UpdateTitle, taken over the full title: a 100 px title with four
// buttons needs 370 px, and at that width exactly 100 px of room remain.
int UlvoWindowHeader::GetMinWidth() const
{
    return QFontMetrics(TitleFont()).horizontalAdvance(m_strTitle) + m_nButtonCount * 64 + 14;
}

// Changes the look only and does not move the keyboard focus.
void UlvoWindowHeader::SetFocus(bool focused)
{
    if (focused == m_blFocused)
        return;
    m_pIconEffect->setEnabled(!focused);
    setProperty("Focus", focused);
    RepolishWidget(this);
    RepolishWidget(m_pTitleLabel);
    // A style sheet does not re-evaluate property selectors by itself, and rules for the buttons
    // may depend on the header's property, so they are repolished too.
    for (UlvoFlatButton* button : findChildren<UlvoFlatButton*>())
        RepolishWidget(button);
    m_blFocused = focused;
}

void UlvoWindowHeader::SetMaximized(bool maximised)
{
    setCursor(GetAppCursor(maximised ? CURSOR_ARROW : CURSOR_MOVE));
    setProperty("Maximized", maximised);
    RepolishWidget(this);
    RepolishWidget(m_pMaxButton);
}

// Call it once: each call creates another full-screen and message button and adds them to the
// layout.
void UlvoWindowHeader::MakeStandalone()
{
    m_pTitleLabel->setContentsMargins(0, 10, 0, 0);
    setProperty("Standalone", true);
    RepolishWidget(this);
    RepolishWidget(m_pTitleLabel);
    m_pFullScreenButton = MakeButton("WinFullScreenButton");
    m_pFullScreenButton->setCheckable(true);
    m_pMessageButton = MakeButton("WinMessageButton");
    m_pMessageButton->setCheckable(true);
    m_pRightLayout->addWidget(m_pFullScreenButton);
    m_pRightLayout->addWidget(m_pMessageButton);
    // Everything is hidden first; the branch below shows the two new buttons again unless this is
    // the standalone help app. Without a host they are shown but not connected here.
    for (QWidget* b : {m_pMinButton, m_pMaxButton, m_pCloseButton, m_pMessageButton, m_pFullScreenButton})
        b->hide();
    UlvoDesktopHost* host = GetDesktopHost();
    if (!host || host->GetStandaloneAppType() != PW_HELP) {
        m_pMessageButton->setProperty("NewMessage", false);
        RepolishWidget(m_pMessageButton);
        m_pMessageButton->show();
        m_pFullScreenButton->show();
        if (host)
            host->ConnectStandaloneButtons(m_pMessageButton, m_pFullScreenButton, this);
    }
    // A double click no longer toggles maximise; the drag connection stays.
    if (m_pWindow)
        disconnect(this, &UlvoWindowHeader::SigDblClickHeader, m_pWindow, &UlvoBaseWindow::SlotToggleMaximize);
    // The title font has grown from 13 to 16 px, so the old elision no longer fits.
    UpdateTitle();
}

void UlvoWindowHeader::SlotUpdateTaskQueueIcon(int NewMsgCnt)
{
    // The button exists only after MakeStandalone; earlier counts are ignored.
    if (!m_pMessageButton)
        return;
    m_pMessageButton->setProperty("NewMessage", NewMsgCnt != 0);
    RepolishWidget(m_pMessageButton);
}

void UlvoWindowHeader::mousePressEvent(QMouseEvent* event)
{
    // Keeps the distance from the window's corner to the mouse. With the window at (100, 50) and a
    // press at (130, 60) it is (30, 10); moving to (150, 80) then requests the position (120, 70).
    if (m_pWindow)
        m_dragOffset = event->globalPos() - m_pWindow->pos();
    QWidget::mousePressEvent(event);
}

void UlvoWindowHeader::mouseMoveEvent(QMouseEvent* event)
{
    // The left button must be the only one held, and a press must have set the offset.
    if (event->buttons() == Qt::LeftButton && m_dragOffset != QPoint(-1, -1))
        emit SigDragHeader(event->globalPos() - m_dragOffset);
    QWidget::mouseMoveEvent(event);
}

void UlvoWindowHeader::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragOffset = QPoint(-1, -1);
    QWidget::mouseReleaseEvent(event);
}

void UlvoWindowHeader::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Emitted before the base handler, which passes the event on to mousePressEvent: the drag
    // offset is then taken after a directly connected toggle has run.
    emit SigDblClickHeader();
    QWidget::mouseDoubleClickEvent(event);
}

void UlvoWindowHeader::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateTitle();
}

void UlvoWindowHeader::paintEvent(QPaintEvent*)
{
    // A QWidget subclass does not paint its style sheet background by itself.
    DrawStyledBackground(this);
}
