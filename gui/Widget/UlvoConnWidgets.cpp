/*
 * Shows the progress of work that is done elsewhere: one widget switches between a spinner and a
 * saved mark, the other adds a button that starts a test. Neither runs anything itself. The test
 * row emits SigTestClicked, and its owner reports back through SetState, which stores the state
 * and has ApplyState bring button, spinner and result mark in line with it. ReplaceButton runs
 * ApplyState again so that a new button fits the current state.
 */
#include "gui/Widget/UlvoConnWidgets.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "lib/Text/TextLookup.h"

#include <QHBoxLayout>
#include <QKeyEvent>

UlvoSyncingWidget::UlvoSyncingWidget(QWidget* parent, QWidget* leading) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (leading)
        layout->addWidget(leading);
    m_pSyncing = new UlvoMovieWidget(QStringLiteral(":/gui/images/%x/Connection/icon_syncing.gif"), this);
    m_pSyncing->setMinimumSize(28, 28);
    m_pSyncing->hide();
    m_pSaved = new QWidget(this);
    m_pSaved->setObjectName(QStringLiteral("SyncingSaved"));
    m_pSaved->setMinimumSize(28, 28);
    m_pSaved->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pSaved->hide();
    layout->addWidget(m_pSyncing);
    layout->addWidget(m_pSaved);
    // Takes up the spare width, so the marks stay right beside the leading widget.
    layout->addStretch(1);
}

void UlvoSyncingWidget::ShowSyncing()
{
    m_pSyncing->Start();
    m_pSyncing->show();
    m_pSaved->hide();
}

void UlvoSyncingWidget::ShowSaved()
{
    m_pSyncing->Stop();
    m_pSyncing->hide();
    m_pSaved->show();
}

void UlvoSyncingWidget::Clear()
{
    m_pSyncing->Stop();
    m_pSyncing->hide();
    m_pSaved->hide();
}

UlvoTestConnWidget::UlvoTestConnWidget(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(28);
    // The row itself is the single Tab stop: its parts refuse focus, and keyPressEvent turns
    // Return into a click on the button.
    setFocusPolicy(Qt::TabFocus);
    auto* button = new UlvoButton(this);
    button->SetElidedText(GetTextByKey(QStringLiteral("viewdeck_test_vd")));
    button->setFocusPolicy(Qt::NoFocus);
    m_pButton = button;
    connect(m_pButton, &QAbstractButton::clicked, this, &UlvoTestConnWidget::SigTestClicked);
    m_pSpinner = new UlvoMovieWidget(QStringLiteral(":/gui/images/%x/Connection/icon_syncing.gif"), this);
    m_pSpinner->setFixedSize(24, 24);
    m_pSpinner->setFocusPolicy(Qt::NoFocus);
    m_pSpinner->hide();
    m_pResult = new QWidget(this);
    m_pResult->setObjectName(QStringLiteral("SyncingSaved"));
    m_pResult->setFixedSize(24, 24);
    m_pResult->setToolTip(GetTextByKey(QStringLiteral("camera_conn_test_ok")));
    m_pResult->setFocusPolicy(Qt::NoFocus);
    m_pResult->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(6);
    layout->addWidget(m_pButton);
    layout->addWidget(m_pSpinner);
    layout->addWidget(m_pResult);
    layout->addStretch(1);
}

void UlvoTestConnWidget::SetState(int state)
{
    // Reporting the same state twice does not start the spinner again. A new row is already laid
    // out as IDLE, so it needs no ApplyState call.
    if (state == m_nState)
        return;
    m_nState = state;
    ApplyState();
}

void UlvoTestConnWidget::ApplyState()
{
    switch (m_nState) {
    case TESTING:
        // A disabled button also ignores click(), so Return cannot start a second test while one
        // is running.
        m_pButton->setEnabled(false);
        m_pResult->hide();
        m_pSpinner->Start();
        m_pSpinner->show();
        break;
    case DONE:
        m_pButton->setEnabled(true);
        m_pSpinner->Stop();
        m_pSpinner->hide();
        m_pResult->show();
        break;
    // IDLE and any value outside the enum end up here.
    default:
        m_pButton->setEnabled(true);
        m_pResult->hide();
        m_pSpinner->Stop();
        m_pSpinner->hide();
        break;
    }
}

void UlvoTestConnWidget::SetResultToolTip(const QString& toolTip)
{
    m_pResult->setToolTip(toolTip);
}

void UlvoTestConnWidget::SetButtonText(const QString& text)
{
    // After ReplaceButton the button may be any QAbstractButton, which has only the plain setText.
    if (auto* button = qobject_cast<UlvoBaseButton*>(m_pButton))
        button->SetElidedText(text);
    else
        m_pButton->setText(text);
}

void UlvoTestConnWidget::ReplaceButton(QAbstractButton* button)
{
    // Passing the current button must stop here, or it would be deleted below while still in use.
    if (!button || button == m_pButton)
        return;
    // The old button may sit in a nested layout: search every level.
    const std::function<bool(QLayout*)> replace = [&](QLayout* layout) {
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            if (item->widget() == m_pButton) {
                // replaceWidget hands back the old layout item, which the caller must delete; the
                // old button itself lives on until the end of the method. The search is limited to
                // this level because the lambda does the descent itself.
                delete layout->replaceWidget(m_pButton, button, Qt::FindDirectChildrenOnly);
                return true;
            }
            if (item->layout() && replace(item->layout()))
                return true;
        }
        return false;
    };
    if (layout())
        replace(layout());
    connect(button, &QAbstractButton::clicked, this, &UlvoTestConnWidget::SigTestClicked);
    // Deleting the old button also ends its connection to SigTestClicked, and it must come after
    // the layout search, which looks for that pointer.
    delete m_pButton;
    m_pButton = button;
    // A button swapped in during TESTING is disabled at once.
    ApplyState();
}

void UlvoTestConnWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        m_pButton->click();
    // Other keys stop here and do not reach the parent.
    event->accept();
}
