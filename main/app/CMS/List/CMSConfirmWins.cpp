/*
 * Builds two confirmation windows and holds back their consent button until a box is ticked. In
 * the first, the tick alone opens Yes, and a click on it emits the confirm signal and closes the
 * window. In the second, the tick starts a countdown kept in one counter and one timer, and OK
 * opens when the counter reaches zero. That window only reports its OK, so the receiver has to
 * close it. Both delete themselves on close, so a pointer to either must not be kept past that.
 */
#include "main/app/CMS/List/CMSConfirmWins.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "gui/Window/UlvoDialogKeys.h"
#include "lib/Text/TextLookup.h"

#include <QGridLayout>
#include <QPushButton>

SingleChkMsgBox::SingleChkMsgBox(const QString& title, const QString& text, const QString& checkText)
    : UlvoWindow(Json::Value())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(560, 180);
    SetTitle(title);
    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    grid->setVerticalSpacing(8);
    grid->setHorizontalSpacing(5);
    grid->setContentsMargins(8, 6, 0, 0);
    grid->setColumnMinimumWidth(0, 24);
    grid->setColumnMinimumWidth(1, 300);
    // Row 2 and column 2 hold nothing and take all spare room, which keeps the text and the box
    // together at the top left when the window grows.
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(2, 1);
    auto* label = new UlvoWordWrapLabel(text, content);
    label->SetLineHeight(20);
    grid->addWidget(label, 0, 0, 1, -1);
    m_pCheck = new UlvoWordWrapCheckBox(checkText, content);
    m_pCheck->SetLineHeight(20);
    m_pCheck->setStyleSheet(QStringLiteral("color: #FA4B4B;"));
    grid->addWidget(m_pCheck, 1, 0, 1, -1);
    AddContentWidget(content);

    AddRight(BOTTOM_BAR_NO);
    AddRight(BOTTOM_BAR_YES);
    QPushButton* yes = GetButton(BOTTOM_BAR_YES);
    yes->setEnabled(false);
    // The box's state is passed straight to the button, so clearing the tick disables Yes again.
    connect(m_pCheck, &UlvoWordWrapCheckBox::SigToggled, yes, &QPushButton::setEnabled);
    // The signal goes out before close(), so directly connected receivers run while the window
    // still exists. They need not close it themselves.
    connect(yes, &QPushButton::clicked, this, [this] {
        emit SigConfirm();
        SlotMask(false);
        GetBottomBar()->ShowStatusByCode(STATUS_SAVING);
        close();
    });
    connect(GetButton(BOTTOM_BAR_NO), &QPushButton::clicked, this, &QWidget::close);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
    // Yes clears data on the server: even once acknowledged, Return refuses.
    UlvoDialogKeys::Of(this)->SetDefaultButton(GetButton(BOTTOM_BAR_NO));
}

DoubleConfirmWin::DoubleConfirmWin() : UlvoWindow(Json::Value())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(595, 205);
    SetTitle(TranslateTextKey("failover_switch_failover_mode"));
    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    grid->setVerticalSpacing(8);
    grid->setContentsMargins(8, 6, 0, 0);
    grid->setColumnMinimumWidth(0, 30);
    grid->setColumnMinimumWidth(1, 500);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(2, 1);
    auto* warning = new UlvoWordWrapLabel(TranslateTextKey("failover_switch_failover_mode_warning"), content);
    warning->SetLineHeight(20);
    grid->addWidget(warning, 0, 0, 1, -1);
    m_pCheck = new UlvoCheckBox(content);
    grid->addWidget(m_pCheck, 1, 0, Qt::AlignTop);
    auto* confirm = new UlvoWordWrapLabel(TranslateTextKey("failover_switch_failover_mode_confirm"), content);
    confirm->SetLineHeight(20);
    confirm->setStyleSheet(QStringLiteral("UlvoWordWrapLabel {color: #D94141;}"));
    grid->addWidget(confirm, 1, 1);
    AddContentWidget(content);

    AddRight(BOTTOM_BAR_CANCEL);
    AddRight(BOTTOM_BAR_OK);
    GetButton(BOTTOM_BAR_OK)->setEnabled(false);
    connect(GetButton(BOTTOM_BAR_CANCEL), &QPushButton::clicked, this, &QWidget::close);
    // The click is only forwarded: unlike Cancel, OK neither closes the window nor stops anything
    // here.
    connect(GetButton(BOTTOM_BAR_OK), &QPushButton::clicked, this, &DoubleConfirmWin::SigOkClicked);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
    // One timeout per second makes the counter shown on the button a count of seconds.
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &DoubleConfirmWin::SlotUpdateOkBtn);
    connect(m_pCheck, &QCheckBox::toggled, this, &DoubleConfirmWin::SlotStartTimer);
}

// Puts the remaining seconds behind the label, such as "(5)", and drops the suffix at zero.
void DoubleConfirmWin::SetOkText()
{
    QString text = TranslateTextKey("tq_common_common_ok");
    if (m_nCountdown > 0)
        text += QStringLiteral(" (%1)").arg(m_nCountdown);
    GetButton(BOTTOM_BAR_OK)->setText(text);
}

// Receives the box's new state. Both directions disable OK first, so clearing the tick after three
// seconds and setting it again costs the full five seconds once more.
void DoubleConfirmWin::SlotStartTimer(bool blStart)
{
    GetButton(BOTTOM_BAR_OK)->setEnabled(false);
    if (blStart) {
        m_nCountdown = 5;
        m_timer.start();
    } else {
        m_nCountdown = 0;
        m_timer.stop();
    }
    SetOkText();
}

// Runs once per timeout. From 5 the label shows 4, 3, 2 and 1, and the fifth timeout reaches 0,
// removes the number, enables OK and stops the timer.
void DoubleConfirmWin::SlotUpdateOkBtn()
{
    --m_nCountdown;
    SetOkText();
    if (m_nCountdown <= 0) {
        m_nCountdown = 0;
        GetButton(BOTTOM_BAR_OK)->setEnabled(true);
        m_timer.stop();
    }
}
