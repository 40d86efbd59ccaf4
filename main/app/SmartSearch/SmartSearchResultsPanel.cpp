/*
 * Shows the hits in a list over a button bar, or a picture and a text while there are none. Items
 * enter at the top through AddItem and belong to the model, whose insert signal refreshes the
 * count. A click on a row decides which buttons are usable. Lock and unlock go out as a request
 * that carries its own event ids, and the reply marks the matching rows. Clearing deletes the
 * items and tells the listener afterwards.
 */
#include "main/app/SmartSearch/SmartSearchResultsPanel.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Grid/AlertListView.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/SmartSearch/Day/SmartSearchHit.h"
#include "main/desktop/Download/FileDownloadMgr.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOption>

namespace {
constexpr int kHeaderHeight = 20;
constexpr int kBarHeight = 30;
constexpr int kEmptyTextWidth = 168;
constexpr int kPrivDownload = 3;
constexpr int kPrivLock = 4;

// What a Lock or UnLock request was about, carried with it to its reply.
struct LockRequest : public Destructible
{
    bool lock = true;
    QList<int> ids;
};

UlvoBaseButton* PanelButton(QWidget* parent, const char* name, const char* tipKey)
{
    auto* button = new UlvoBaseButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(20, 20);
    // Each button starts disabled: SlotSelected enables the ones that act on a hit,
    // SlotUpdatePanelStatus the one that clears the list.
    button->setEnabled(false);
    button->setToolTip(GetTextByKey(QLatin1String(tipKey)));
    return button;
}

QWidget* PanelSplit(QWidget* parent)
{
    auto* split = new QWidget(parent);
    split->setObjectName(QStringLiteral("TqBtnSplit"));
    split->setFixedSize(1, 12);
    return split;
}
} // namespace

void TqAlertListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The card is painted first, because the label goes on top of it.
    AlertListDelegate::paint(painter, option, index);
    const QString label = index.data(HIT_ROLE_LABEL).toString();
    if (label.isEmpty())
        return;
    // The view uses one painter for many items, so the font and pen changed here must be put back
    // before the next card.
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(12);
    font.setBold(false);
    painter->setFont(font);
    painter->setPen(QColor(QStringLiteral("#575D61")));
    // The place is relative to the card: a card whose corner is at (0, 200) gets its label at (19,
    // 352).
    const QRect rect(option.rect.left() + 19, option.rect.top() + 152, 160, 16);
    const QFontMetrics metrics(font);
    // A label narrower than 160 pixels is centred. A wider one starts at the left and ends in an
    // ellipsis, so its beginning stays readable.
    if (metrics.horizontalAdvance(label) < 160)
        painter->drawText(rect, Qt::AlignCenter, label);
    else
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(label, Qt::ElideRight, rect.width()));
    painter->restore();
}

SmartSearchResultsPanel::SmartSearchResultsPanel(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    m_pHeader =
        new QLabel(QStringLiteral("     ") + GetTextByKey(QStringLiteral("smartsearch_result_list_title")), this);
    m_pHeader->setObjectName(QStringLiteral("ViewInfoBar"));
    m_pModel = new QStandardItemModel(this);
    m_pList = new AlertListView(this);
    m_pDelegate = new TqAlertListDelegate(m_pList);
    m_pList->SetAlertDelegate(m_pDelegate);
    m_pList->setModel(m_pModel);
    m_pList->hide();
    m_pDivider = new QWidget(this);
    m_pDivider->setObjectName(QStringLiteral("TqPanelVerticalDivider"));
    m_pDivider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pEmptyText = new QLabel(GetTextByKey(QStringLiteral("smartsearch_no_item_list")), this);
    m_pEmptyText->setObjectName(QStringLiteral("ListEmptyPanelText"));
    m_pEmptyText->setFixedWidth(kEmptyTextWidth);
    m_pEmptyText->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    m_pEmptyText->setAlignment(Qt::AlignHCenter);
    m_pEmptyText->setWordWrap(true);
    m_EmptyPicture = QPixmap(ScalePath(QStringLiteral(":/gui/images/%x/List/icon_default_no_data_l.png")));

    m_pBottomBar = new QWidget(this);
    m_pBottomBar->setObjectName(QStringLiteral("TqPanelBottomBar"));
    m_pDownload = PanelButton(m_pBottomBar, "TqPanelBtnDownload", "tq_common_common_download");
    m_pLock = PanelButton(m_pBottomBar, "TqPanelBtnLock", "tq_common_common_lock");
    m_pUnlock = PanelButton(m_pBottomBar, "TqPanelBtnUnlock", "tq_common_common_unlock");
    // Lock and unlock stand for the two states of one hit, so just one of them is shown at a time;
    // a hit starts out as not locked.
    m_pUnlock->hide();
    m_pClearAll = PanelButton(m_pBottomBar, "TqPanelBtnClearAll", "smartsearch_clear_all");
    // Plain glyphs until the style sheet gives these buttons pictures.
    m_pDownload->setText(QStringLiteral("\u2B07"));
    m_pLock->setText(QStringLiteral("\u25A3"));
    m_pUnlock->setText(QStringLiteral("\u25A1"));
    m_pClearAll->setText(QStringLiteral("\u2716"));
    m_pCount = new QLabel(QStringLiteral("0"), m_pBottomBar);
    m_pCount->setObjectName(QStringLiteral("TqPanelItemNum"));
    m_pUnit = new QLabel(GetTextByKey(QStringLiteral("tq_common_items")), m_pBottomBar);
    auto* bar = new QHBoxLayout(m_pBottomBar);
    bar->setContentsMargins(6, 0, 6, 0);
    bar->setSpacing(2);
    bar->addWidget(m_pDownload);
    bar->addWidget(PanelSplit(m_pBottomBar));
    bar->addWidget(m_pLock);
    bar->addWidget(m_pUnlock);
    bar->addWidget(PanelSplit(m_pBottomBar));
    bar->addWidget(m_pClearAll);
    bar->addStretch(1);
    bar->addWidget(m_pCount);
    bar->addWidget(m_pUnit);

    connect(m_pDownload, &QAbstractButton::clicked, this, &SmartSearchResultsPanel::SlotDownload);
    connect(m_pClearAll, &QAbstractButton::clicked, this, &SmartSearchResultsPanel::SlotClearAll);
    connect(m_pLock, &QAbstractButton::clicked, this, &SmartSearchResultsPanel::SlotLock);
    connect(m_pUnlock, &QAbstractButton::clicked, this, &SmartSearchResultsPanel::SlotUnlock);
    connect(m_pList, &QAbstractItemView::clicked, this, &SmartSearchResultsPanel::SlotSelected);
    // This signal covers added rows only. Clearing the model inserts nothing, which is why
    // SlotClearAll calls SlotUpdatePanelStatus itself.
    connect(m_pModel, &QAbstractItemModel::rowsInserted, this, &SmartSearchResultsPanel::SlotUpdatePanelStatus);
    m_pList->ConnectPlay(this, SLOT(SlotPlay()));
    connect(m_pDelegate, &AlertListDelegate::SigCursorStyle, m_pList, &AlertListView::SlotCursorStyle);
    hide();
}

void SmartSearchResultsPanel::AddItem(QStandardItem* item)
{
    if (!item)
        return;
    // The model takes ownership of the item. Row 0 keeps the newest hit on top and moves the older
    // ones down, so a row number is no lasting way to name a hit.
    m_pModel->insertRow(0, item);
    m_pList->show();
    m_pEmptyText->hide();
}

int SmartSearchResultsPanel::GetItemCount() const
{
    return m_pModel->rowCount();
}

void SmartSearchResultsPanel::SetPanelGeometry(const QRect& rect)
{
    setGeometry(rect);
    // The children have no common layout. A plain setGeometry from outside would resize the panel
    // but leave them where they were.
    PlaceChildren();
}

void SmartSearchResultsPanel::PlaceChildren()
{
    const int w = width();
    const int h = height();
    m_pHeader->setGeometry(0, 1, w - 1, kHeaderHeight);
    // QRect::bottom() is the last row inside the rectangle, so one is added: a header at y 1 with
    // height 20 ends at 20 and the list starts at 21.
    const int listTop = m_pHeader->geometry().bottom() + 1;
    // The max keeps the height from going negative when the panel is lower than the header and the
    // bar together, 50 pixels.
    const int listHeight = std::max(0, h - kHeaderHeight - kBarHeight);
    m_pList->setGeometry(0, listTop, w, listHeight);
    m_pDivider->setGeometry(0, listTop, 4, std::max(0, h - kHeaderHeight));
    m_pEmptyText->adjustSize();
    // The text is centred together with 116 pixels above it, where paintEvent draws the picture.
    // With a list of 350 and a text of 34 pixels, it sits (350 - 34 - 116) / 2 + 116 = 216 below
    // the top of the list.
    m_pEmptyText->move((w - kEmptyTextWidth) / 2, listTop + (listHeight - m_pEmptyText->height() - 116) / 2 + 116);
    m_pBottomBar->setGeometry(0, listTop + listHeight, w, kBarHeight);
}

void SmartSearchResultsPanel::SlotSelected()
{
    const QModelIndex current = m_pList->currentIndex();
    const int selected = m_pList->selectionModel() ? m_pList->selectionModel()->selectedRows().size() : 0;
    // With several rows selected the buttons go off, since a single locked state could not speak
    // for all of them.
    if (current.isValid() && selected <= 1) {
        const bool locked = current.data(HIT_ROLE_LOCKED).toBool();
        m_pLock->setVisible(!locked);
        m_pUnlock->setVisible(locked);
        // The user's rights are asked for at each selection, so the buttons follow the rights that
        // hold at that moment.
        const bool canLock = HasAdvancedPriv(kPrivLock);
        m_pLock->setEnabled(canLock);
        m_pUnlock->setEnabled(canLock);
        m_pDownload->setEnabled(HasAdvancedPriv(kPrivDownload));
        return;
    }
    m_pLock->setEnabled(false);
    m_pUnlock->setEnabled(false);
    m_pDownload->setEnabled(false);
}

void SmartSearchResultsPanel::SlotUpdatePanelStatus()
{
    m_pClearAll->setEnabled(m_pModel->rowCount() > 0);
    m_pCount->setText(QString::number(m_pModel->rowCount()));
}

void SmartSearchResultsPanel::SlotClearAll()
{
    // This deletes the items as well as the rows; a pointer to a hit kept elsewhere is dangling
    // from here on.
    m_pModel->clear();
    SlotUpdatePanelStatus();
    m_pList->hide();
    m_pEmptyText->show();
    m_pLock->setEnabled(false);
    m_pLock->show();
    m_pUnlock->setEnabled(false);
    m_pUnlock->hide();
    m_pDownload->setEnabled(false);
    update();
    // Sent in the same call as the deletion, so that a listener can drop its pointers to the hits
    // before it uses them again.
    emit SigClearAllAlarms();
}

void SmartSearchResultsPanel::SlotPlay()
{
    const QModelIndex current = m_pList->currentIndex();
    if (!current.isValid())
        return;
    const int eventId = current.data(HIT_ROLE_EVENT_ID).toInt();
    m_pModel->setData(current, false, HIT_ROLE_PLAYING);
    OpenRecPlayerWin(this, GetParentAppWin(this), m_pModel, 1, eventId, current);
}

void SmartSearchResultsPanel::SlotLock()
{
    const QModelIndex current = m_pList->currentIndex();
    // A mount id above 0 ends in a message and no request. A hit without that value reads as 0 and
    // goes on.
    if (current.isValid() && current.data(HIT_ROLE_MOUNT_ID).toInt() > 0) {
        UlvoMsgWidget::ShowMsgBox(this, GetTextByKey(QStringLiteral("smartsearch_mount_cannot_lock")), MSG_ICON_NONE,
                                  MSG_BUTTONS_OK, true);
        return;
    }
    SendLock(true);
}

void SmartSearchResultsPanel::SlotUnlock()
{
    SendLock(false);
}

void SmartSearchResultsPanel::SendLock(bool lock)
{
    QList<int> ids;
    const QModelIndexList selected =
        m_pList->selectionModel() ? m_pList->selectionModel()->selectedRows() : QModelIndexList();
    Json::Value params(Json::objectValue);
    // Fills both the request's list and ids, the copy that is kept for the reply.
    params["idList"] = BuildHitIdList(selected, &ids);
    // With nothing to lock, the method leaves before the counter goes up, because no reply would
    // come to take it down.
    if (ids.isEmpty())
        return;
    ++m_nPending;
    // The ids travel with their own request: a refused request leaves nothing behind that
    // a later reply could mark.
    auto request = QSharedPointer<LockRequest>::create();
    request->lock = lock;
    request->ids = ids;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Recording"), lock ? QStringLiteral("Lock") : QStringLiteral("UnLock"), 4,
               0, params, request, MakeCustomCallback(this, &SmartSearchResultsPanel::LockReply));
}

void SmartSearchResultsPanel::LockReply(bool ok, const Json::Value& data, DestructiblePtr custom)
{
    // Counted down before any check, so a refused request or a reply without its data does not
    // stay pending.
    --m_nPending;
    // The cast gives null both for a missing object and for one of another type, and the reply
    // then changes nothing.
    const auto* request = dynamic_cast<const LockRequest*>(custom.data());
    if (!request)
        return;
    const bool lock = request->lock;
    const QList<int>& ids = request->ids;
    if (!ok) {
        ShowErrorMsgBox(this, data);
        return;
    }
    // Rows are found by event id because the list may have changed since the request: a hit sent
    // from row 0 is in row 2 after two new ones, and after a clear it is not found at all.
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QModelIndex index = m_pModel->index(row, 0);
        if (ids.contains(index.data(HIT_ROLE_EVENT_ID).toInt()))
            m_pModel->setData(index, lock, HIT_ROLE_LOCKED);
    }
    // The current row may be one of those just marked, so the buttons are set again and lock gives
    // way to unlock, or the reverse.
    SlotSelected();
}

void SmartSearchResultsPanel::SlotDownload()
{
    const QModelIndex current = m_pList->currentIndex();
    if (!current.isValid())
        return;
    // The clip of a hit is known only once the hit has ended.
    if (!IsSmartSearchHitEnded(current)) {
        ULVO_LOG(DebugLogger::SMART_SEARCH, DebugLogger::LOG_NOTICE, "Download: the hit has not ended yet");
        return;
    }
    DownloadTaskInfo task;
    task.FileType = 4;
    task.FileName = MakeHitClipName(current.data(HIT_ROLE_FILE_PREFIX).toString(), current.data(HIT_ROLE_START).toInt(),
                                    current.data(HIT_ROLE_END).toInt());
    task.HbId = current.data(HIT_ROLE_SERVER_ID).toInt();
    task.JsonParams = BuildHitClipParams(current);
    FileDownloadMgr::Instance()->InsertTask(task);
}

void SmartSearchResultsPanel::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A QWidget subclass with its own paintEvent gets its style sheet background only if it draws
    // this primitive itself.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    if (m_pList->isHidden() && !m_pEmptyText->isHidden() && !m_EmptyPicture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Converts to logical pixels: a picture 216 pixels high with a ratio of 2 takes up 108.
        const QSizeF size = QSizeF(m_EmptyPicture.size()) / std::max(1.0, m_EmptyPicture.devicePixelRatio());
        // The picture, a gap of 8 and the text are centred as one block. For a height of 108 this
        // matches PlaceChildren, as 108 + 8 gives the 116 it leaves above the text.
        const int top = m_pList->y() + (m_pList->height() - int(size.height()) - m_pEmptyText->height() - 8) / 2;
        painter.drawPixmap(QRectF((width() - size.width()) / 2, top, size.width(), size.height()), m_EmptyPicture,
                           QRectF(m_EmptyPicture.rect()));
    }
}
