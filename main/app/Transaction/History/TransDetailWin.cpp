/*
 * Shows the text of one transaction of a list and lets the user step to its neighbours or ask for
 * playback. ShowTransaction takes the row, keeps its ids beside the index and replays its messages
 * into the text widget. When the model changes, ScheduleFind waits for the change to finish and
 * FindAgain uses the ids to find the row again or mark it as gone. The buttons follow from the
 * index and that mark.
 */
#include "main/app/Transaction/History/TransDetailWin.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Transaction/TransHelpers.h"
#include "lib/GlobalStore/TransactionOsd/TransOsdMsgInfo.h"
#include "main/app/Transaction/Live/TransOsdMsgWidget.h"
#include "main/app/Transaction/TransRecord.h"

#include <QAbstractItemModel>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QString DetailText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

void SetIconButtonStyle(UlvoButton* button, const QString& icon)
{
    const QString style = QStringLiteral(
        "UlvoButton{background: transparent; border-image: url(:/Transaction/images/%x/buttons/%1_normal.png);}"
        "UlvoButton:hover:!pressed{border-image: url(:/Transaction/images/%x/buttons/%1_hover.png);}"
        "UlvoButton:pressed{border-image: url(:/Transaction/images/%x/buttons/%1_pressed.png);}"
        "UlvoButton:disabled{border-image: url(:/Transaction/images/%x/buttons/%1_disabled.png);}");
    // arg() puts the icon name in place of each %1 and does not touch %x, which is left to
    // ScalePath.
    button->setStyleSheet(ScalePath(style).arg(icon));
    button->setFixedSize(24, 24);
}

QString RedNote(const char* key)
{
    // The text goes into markup, so a "<" or "&" in a translation has to be escaped to show as
    // itself.
    return QStringLiteral("<font color=#FA4B4B>%1</font>").arg(DetailText(key).toHtmlEscaped());
}
} // namespace

TransDetailWin::TransDetailWin() : UlvoBaseWindow(Json::Value())
{
    setAttribute(Qt::WA_DeleteOnClose);
    SetTitle(DetailText("transactions_transactions_detail"));
    setFixedSize(544, 390);

    auto* body = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(12, 0, 12, 0);
    bodyLayout->setSpacing(0);

    auto* header = new QWidget(body);
    header->setObjectName(QStringLiteral("HeaderWidget"));
    header->setStyleSheet(QStringLiteral("QWidget#HeaderWidget{background-color: #D9DBDB;}"));
    header->setAttribute(Qt::WA_StyledBackground);
    header->setFixedHeight(28);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(8, 0, 8, 0);
    headerLayout->setSpacing(0);
    m_pDevice = new UlvoElideLabel(header);
    m_pTime = new UlvoElideLabel(header);
    headerLayout->addWidget(m_pDevice);
    headerLayout->addStretch();
    headerLayout->addWidget(m_pTime);

    m_pScroll = new QScrollArea(body);
    m_pScroll->setObjectName(QStringLiteral("ScrollArea"));
    // Selected by object name so that the widgets inside, which inherit the style sheet, do not
    // get the border as well.
    m_pScroll->setStyleSheet(
        QStringLiteral("QScrollArea#ScrollArea{background-color: #FFFFFF; border: 1px solid #BFBFBF;}"));
    m_pScroll->viewport()->setStyleSheet(QStringLiteral("QWidget{background: transparent;}"));
    // The text widget takes the width of the view, while its height is fixed in ShowTransaction.
    m_pScroll->setWidgetResizable(true);
    m_pText = new TransOsdMsgWidget(m_pScroll);
    TransOsdMsgInfo look;
    look.bgColor = QStringLiteral("#FFFFFF");
    look.fontColor = QStringLiteral("#000000");
    look.fontSize = 12;
    m_pText->SlotSetOsdInfo(look);
    m_pText->SlotSetEnabled(true);
    m_pScroll->setWidget(m_pText);

    auto* buttons = new QWidget(body);
    buttons->setFixedHeight(36);
    auto* buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->setSpacing(0);
    m_pPrevious = new UlvoButton(buttons);
    m_pNext = new UlvoButton(buttons);
    m_pPlay = new UlvoButton(buttons);
    SetIconButtonStyle(m_pPrevious, QStringLiteral("icon_btn_previous"));
    SetIconButtonStyle(m_pNext, QStringLiteral("icon_btn_next"));
    SetIconButtonStyle(m_pPlay, QStringLiteral("icon_btn_play"));
    // Has to follow SetIconButtonStyle, which gives the button 24 by 24.
    m_pPlay->setFixedSize(32, 32);
    m_pStatus = new UlvoElideLabel(buttons);
    m_pStatus->hide();
    buttonLayout->addSpacing(5);
    buttonLayout->addWidget(m_pPrevious, 0, Qt::AlignVCenter);
    buttonLayout->addSpacing(10);
    buttonLayout->addWidget(m_pNext, 0, Qt::AlignVCenter);
    buttonLayout->addSpacing(10);
    buttonLayout->addWidget(m_pStatus, 0, Qt::AlignVCenter);
    buttonLayout->addStretch();
    buttonLayout->addWidget(m_pPlay, 0, Qt::AlignVCenter);
    buttonLayout->addSpacing(6);

    bodyLayout->addWidget(header);
    bodyLayout->addWidget(m_pScroll, 1);
    bodyLayout->addSpacing(10);
    bodyLayout->addWidget(buttons);
    bodyLayout->addSpacing(10);
    AddContentWidget(body);

    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
    connect(m_pPrevious, &QPushButton::clicked, this, &TransDetailWin::SlotPrevious);
    connect(m_pNext, &QPushButton::clicked, this, &TransDetailWin::SlotNext);
    connect(m_pPlay, &QPushButton::clicked, this, &TransDetailWin::SlotPlay);
    // No row is set yet, so this disables all three buttons until ShowTransaction is called.
    UpdateNavButtons();
}

QModelIndex TransDetailWin::GetShownRow() const
{
    return m_blGone ? QModelIndex() : QModelIndex(m_row);
}

void TransDetailWin::ShowTransaction(const QModelIndex& row)
{
    m_row = row;
    m_blGone = false;
    // Copied out of the row, because the index turns invalid once its row is removed and the ids
    // are then the one way to find the transaction again.
    m_nHbId = row.data(TRANS_ROLE_HB_ID).toInt();
    m_nPosId = row.data(TRANS_ROLE_POS_ID).toInt();
    m_nTransId = row.data(TRANS_ROLE_TRANSACTION_ID).toInt();
    m_nRecordId = row.data(TRANS_ROLE_ID).toInt();
    WatchModel(row.model());

    m_pDevice->setText(row.data(TRANS_ROLE_DEVICE_NAME).toString());
    m_pTime->setText(GetTransTimeText(row));
    // The messages below are appended, so the text of the transaction shown before has to go
    // first.
    m_pText->SlotClearText();
    const Json::Value content = row.data(TRANS_ROLE_CONTENT).value<Json::Value>();
    if (content.isArray())
        for (const Json::Value& message : content)
            m_pText->SlotWebSocketUpdate(message);
    // Replayed text stays: the live overlay's clear timer has no say here.
    m_pText->SetKeepText(true);
    // Measured after the last message, since the height depends on the text; anything taller than
    // the view is scrolled.
    m_pText->setFixedHeight(m_pText->GetContentHeight());

    // The label is shared by all transactions stepped through, so the default case must hide a
    // note left by the one before, including the one set by FindAgain.
    switch (row.data(TRANS_ROLE_STATUS).toInt()) {
    case 2:
    case 5:
        m_pStatus->setText(RedNote("transactions_transactions_canceled_desc"));
        m_pStatus->show();
        break;
    case 3:
        m_pStatus->setText(RedNote("transactions_transactions_incomplete_desc"));
        m_pStatus->show();
        break;
    default:
        m_pStatus->hide();
        break;
    }
    UpdateNavButtons();
}

void TransDetailWin::WatchModel(const QAbstractItemModel* model)
{
    // Stepping to a neighbour comes through here with the same model. Without this check each step
    // would add another set of connections.
    if (model == m_pModel)
        return;
    // Drops all connections from the old list to this window, so its changes no longer start a
    // search.
    if (m_pModel)
        disconnect(m_pModel, nullptr, this, nullptr);
    m_pModel = model;
    if (!model)
        return;
    connect(model, &QAbstractItemModel::modelReset, this, &TransDetailWin::ScheduleFind);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TransDetailWin::ScheduleFind);
    connect(model, &QAbstractItemModel::rowsInserted, this, &TransDetailWin::ScheduleFind);
    connect(model, &QAbstractItemModel::layoutChanged, this, &TransDetailWin::ScheduleFind);
}

void TransDetailWin::ScheduleFind()
{
    // Many signals lead to one search: a reload that adds 100 rows emits rowsInserted 100 times,
    // but the timer is started once.
    if (m_blFindPending)
        return;
    m_blFindPending = true;
    // A reload removes every row and adds the new ones one by one: look when it is done.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the search, so that a change arriving from then on can schedule the next
        // one.
        m_blFindPending = false;
        FindAgain();
    });
}

void TransDetailWin::FindAgain()
{
    // With both ids 0 there is nothing to search for.
    if (!m_pModel || (m_nTransId == 0 && m_nRecordId == 0))
        return;
    // The persistent index moves along with its row. If a new transaction is inserted above row 0,
    // it now says 1 and still matches the ids, so just the buttons need an update: "next" becomes
    // available. The ids are compared in case the row now holds another transaction.
    if (m_row.isValid() && m_row.data(TRANS_ROLE_TRANSACTION_ID).toInt() == m_nTransId &&
        m_row.data(TRANS_ROLE_POS_ID).toInt() == m_nPosId && m_row.data(TRANS_ROLE_HB_ID).toInt() == m_nHbId) {
        UpdateNavButtons();
        return;
    }
    // The index no longer fits, as after a reload, so the rows are searched from the top for the
    // first one matching all three ids. The text is left as it is.
    for (int r = 0; r < m_pModel->rowCount(); ++r) {
        const QModelIndex row = m_pModel->index(r, 0);
        if (row.data(TRANS_ROLE_TRANSACTION_ID).toInt() == m_nTransId &&
            row.data(TRANS_ROLE_POS_ID).toInt() == m_nPosId && row.data(TRANS_ROLE_HB_ID).toInt() == m_nHbId) {
            m_row = row;
            m_blGone = false;
            UpdateNavButtons();
            return;
        }
    }
    // The text stays for reading; what the list no longer has cannot be stepped from or played.
    m_blGone = true;
    // The ids are kept and the model is still watched, so a later change that brings the
    // transaction back is found by the search above.
    m_row = QPersistentModelIndex();
    m_pStatus->setText(RedNote("tq_common_object_not_exist"));
    m_pStatus->show();
    UpdateNavButtons();
}

void TransDetailWin::UpdateNavButtons()
{
    const bool valid = m_row.isValid() && !m_blGone;
    // With three rows, row 0 can go to "previous" only, row 1 both ways and row 2 to "next" only.
    // Without a valid row, r is -1 and n is 0, and all three buttons are off.
    const int r = valid ? m_row.row() : -1;
    const int n = valid && m_row.model() ? m_row.model()->rowCount() : 0;
    // The list is newest first: "previous" goes down, "next" goes up.
    m_pPrevious->setEnabled(valid && r < n - 1);
    m_pNext->setEnabled(valid && r > 0);
    m_pPlay->setEnabled(valid);
}

void TransDetailWin::SlotNext()
{
    // Checked again here because the buttons are updated with a delay after a model change, and a
    // click may come in between.
    if (m_row.isValid() && !m_blGone && m_row.row() > 0)
        ShowTransaction(m_row.sibling(m_row.row() - 1, m_row.column()));
}

void TransDetailWin::SlotPrevious()
{
    // Stops at the last row, the oldest, and does not wrap round to the newest.
    if (m_row.isValid() && !m_blGone && m_row.model() && m_row.row() < m_row.model()->rowCount() - 1)
        ShowTransaction(m_row.sibling(m_row.row() + 1, m_row.column()));
}

void TransDetailWin::SlotPlay()
{
    // The window plays nothing itself; it hands the row to whoever is connected to SigPlay.
    if (m_row.isValid() && !m_blGone)
        emit SigPlay(m_row);
}
