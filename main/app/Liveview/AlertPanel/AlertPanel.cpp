/*
 * Fetches alert records through the controller and shows them as list rows. Showing the panel, or
 * giving it a layout while visible, ends in SlotLoad, which sets the row limit and starts a full
 * load; SlotAlertChanged instead arms a single-shot timer for an incremental update. Loaded
 * records arrive in SlotEventLoad, which syncs the model, picks list or empty text and takes the
 * loading strip away. The selection decides which menu actions are enabled, and these hand row
 * numbers grouped by server back to the controller. The row limit, the active flag and the last
 * reload time are the state these steps share.
 */
#include "main/app/Liveview/AlertPanel/AlertPanel.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Grid/AlertListDelegate.h"
#include "gui/Grid/AlertListView.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Widget/Paint/UlvoFadingMask.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoImageHelpers.h"
#include "lib/Tools/UlvoServerImageRows.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Door/Texts/DoorLogPlay.h"
#include "main/app/Liveview/AlertRows/AlertRows.h"
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"

#include <QDateTime>
#include <QImage>
#include <QPixmap>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QTimer>
#include <cmath>

namespace {
// This role is the panel's own and lies in a gap of the AlertRole numbers, so FillAlertRow leaves
// it alone; SlotPlay sets it when a single row is played.
constexpr int ROLE_VIEWED = 292;
constexpr int MORE_ROWS = 50;
constexpr int EMPTY_TEXT_WIDTH = 168;
// Height kept free above the empty text for the icon; it matches the 8 pixel gap in paintEvent
// plus an icon 108 pixels high.
constexpr int EMPTY_ICON_GAP = 116;

bool RowBool(const QModelIndex& index, int role)
{
    return index.data(role).toBool();
}

bool IsUnlockedRow(const QModelIndex& index)
{
    return !RowBool(index, AlertRole::Archived);
}

// A view without a selection model gives an empty list, which callers treat as nothing selected.
QModelIndexList SelectedRows(const AlertListView* list)
{
    return list->selectionModel() ? list->selectionModel()->selectedIndexes() : QModelIndexList();
}
} // namespace

AlertPanel::AlertPanel(QWidget* parent)
    : QWidget(parent), m_Controller(this), m_pTitle(new QLabel(this)), m_pList(new AlertListView(this)),
      m_pDelegate(new AlertListDelegate(m_pList)), m_pModel(new QStandardItemModel(this)),
      m_pEmptyText(new QLabel(this)), m_pLoadingMask(new UlvoLoadingMask(this)),
      m_pLoadingWidget(new UlvoLoadingWidget(this)), m_pDeleteEnabler(new UlvoButton), m_pLockEnabler(new UlvoButton),
      m_pUnlockEnabler(new UlvoButton), m_pReloadTimer(new QTimer(this)), m_pHighlightTimer(new QTimer(this))
{
    InitUi();
}

// Defined here, where UlvoButton is a complete type: the header only forward-declares it, and the
// unique_ptr members need the full type to delete their buttons.
AlertPanel::~AlertPanel() = default;

void AlertPanel::InitUi()
{
    setObjectName(QStringLiteral("AlertPanelBg"));
    setMouseTracking(true);
    hide();
    m_pTitle->setObjectName(QStringLiteral("AlertPanelTitle"));
    m_pTitle->move(0, 1);
    m_pList->move(m_pTitle->geometry().bottomLeft());
    m_pList->SetAlertDelegate(m_pDelegate);
    m_pList->setModel(m_pModel);

    // Each action is tied to its enabler button, so SlotSelected switches an action on or off
    // through that button.
    if (UlvoContextMenu* menu = m_pList->GetContextMenu()) {
        menu->AddAction(3390, SLOT(SlotConfirmDelete()), m_pDeleteEnabler.get(), this);
        menu->AddAction(3423, SLOT(SlotLock()), m_pLockEnabler.get(), this);
        menu->AddAction(3458, SLOT(SlotUnlock()), m_pUnlockEnabler.get(), this);
    }
    connect(m_pList, &AlertListView::SigSelected, this, &AlertPanel::SlotSelected);
    connect(m_pDelegate, &AlertListDelegate::SigPlay, this, &AlertPanel::SlotPlay);
    connect(m_pList->verticalScrollBar(), &QScrollBar::valueChanged, this, &AlertPanel::SlotScrollChanged);
    connect(m_pDelegate, &AlertListDelegate::SigCursorStyle, m_pList, &AlertListView::SlotCursorStyle);

    m_EmptyIcon = QPixmap(ScalePath(QStringLiteral(":/gui/images/%x/List/icon_default_no_data_l.png")));
    m_pEmptyText->setObjectName(QStringLiteral("ListEmptyPanelText"));
    m_pEmptyText->setFixedWidth(EMPTY_TEXT_WIDTH);
    m_pEmptyText->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    m_pEmptyText->setAlignment(Qt::AlignHCenter);
    m_pEmptyText->setWordWrap(true);
    m_pLoadingWidget->setAttribute(Qt::WA_TranslucentBackground);
    m_pLoadingWidget->hide();

    m_pReloadTimer->setObjectName(QStringLiteral("AlertPanelReloadTimer"));
    // Single shot, so one start gives one update; starting it again before it fires replaces the
    // wait instead of adding a second update.
    m_pReloadTimer->setSingleShot(true);
    connect(m_pReloadTimer, &QTimer::timeout, this, &AlertPanel::SlotLoadUpdate);
    m_pHighlightTimer->setSingleShot(true);
    m_pHighlightTimer->setInterval(3000);
    connect(m_pHighlightTimer, &QTimer::timeout, m_pDelegate, &AlertListDelegate::SlotClearHighlightIndex);

    connect(&m_Controller, &AlertController::SigEventLoad, this, &AlertPanel::SlotEventLoad);
    connect(&m_Controller, &AlertController::SigMask, this, &AlertPanel::SlotMask);
    connect(&m_Controller, &AlertController::SigUnmask, this, &AlertPanel::SlotUnmask);

    // The list floats its own scroll bar; the fading edges are the panel's.
    new UlvoFadingMask(m_pList, m_pList->verticalScrollBar());
    RetranslateUi();
}

void AlertPanel::SetPanelGeometry(const QRect& rect)
{
    setGeometry(rect);
    m_pTitle->setFixedSize(rect.width() - 1, 20);
    m_pList->setFixedSize(rect.width() - 1, rect.height() - m_pTitle->height());
    // QRect's bottom is top + height - 1, so one is added to begin right below the title: at y 1
    // and 20 high its bottom is 20, and the list starts at 21.
    m_pList->move(m_pTitle->geometry().left(), m_pTitle->geometry().bottom() + 1);
    PlaceEmptyText();
}

void AlertPanel::PlaceEmptyText()
{
    // The height of the wrapped text depends on its language and the fixed width, so it is
    // measured before being used below.
    m_pEmptyText->adjustSize();
    // Centres icon space and text as one block over the list, then steps past the icon space. With
    // the list at y 21 and 416 high and a text 20 high, (416 - 20 - 116) / 2 = 140, and adding 116
    // and 21 puts the text at 277.
    const int y = m_pList->y() + (m_pList->height() - m_pEmptyText->height() - EMPTY_ICON_GAP) / 2 + EMPTY_ICON_GAP;
    m_pEmptyText->move((width() - EMPTY_TEXT_WIDTH) / 2, y);
}

void AlertPanel::SetLayout(const Json::Value& layout)
{
    // While hidden, only the controller gets the layout; showEvent does the load later.
    if (!isVisible()) {
        m_Controller.SetLayout(layout);
        return;
    }
    m_nLimit = MORE_ROWS;
    m_pList->scrollToTop();
    // Clearing the rows keeps the old layout's events off the screen during the load, and makes
    // SlotLoad start from 0 rows and ask for 50 again.
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_Controller.AbortUpdate();
    m_Controller.SetLayout(layout);
    SlotLoad(true, false);
}

void AlertPanel::Reset()
{
    m_Controller.Reset();
}

void AlertPanel::RetranslateUi()
{
    m_pTitle->setText(GetText(2257));
    m_pEmptyText->setText(GetText(2258));
    PlaceEmptyText();
    m_pList->RetranslateContextMenu();
    m_pLoadingMask->RetranslateText();
    m_pLoadingWidget->SetText(GetText(3422));
}

bool AlertPanel::IsDeleteEnabled() const
{
    return m_pDeleteEnabler->isEnabled();
}

bool AlertPanel::IsLockEnabled() const
{
    return m_pLockEnabler->isEnabled();
}

bool AlertPanel::IsUnlockEnabled() const
{
    return m_pUnlockEnabler->isEnabled();
}

// Low priority changes share one update per 10 seconds. With the last reload at 100 and a change
// at 104, d is 4: the timer runs 6 seconds and the reload time moves on to 110, when it fires.
// Another such change at 106 finds the timer running and is covered by it. While the panel is
// hidden changes are dropped, since showing it loads anyway.
void AlertPanel::SlotAlertChanged(bool blHighPriority)
{
    if (!m_blActive)
        return;
    const qint64 now = m_Now ? m_Now() : QDateTime::currentSecsSinceEpoch();
    const qint32 d = static_cast<qint32>(now - m_nLastReloadTime);
    if (!blHighPriority && d <= 10) {
        if (m_pReloadTimer->isActive())
            return;
        m_pReloadTimer->start((10 - d) * 1000);
        m_nLastReloadTime += 10;
        return;
    }
    // A high priority change, or one more than 10 seconds after the last reload, restarts the
    // timer even if it is waiting out a longer delay; the 100 ms let a burst end in one update.
    m_pReloadTimer->start(100);
    m_nLastReloadTime = now;
}

void AlertPanel::SlotLoadUpdate()
{
    m_Controller.LoadUpdate();
}

void AlertPanel::SlotLoad(bool blMask, bool blExtend)
{
    m_pReloadTimer->stop();
    const int rows = m_pModel->rowCount();
    // A limit above the row count means the last load did not fill it, so there is room to grow.
    // 50 rows at limit 50 reload 50, or 100 when extending; 30 rows at limit 50 ask for 80.
    m_nLimit = (m_nLimit > rows || blExtend) ? rows + MORE_ROWS : rows;
    Json::Value params(Json::objectValue);
    params["limit"] = m_nLimit;
    m_Controller.Load(blMask, params);
}

void AlertPanel::SlotScrollChanged(int ScrollValue)
{
    // Loads more only at the very end of a list that filled its limit; fewer rows mean there was
    // nothing further to get. It also blocks repeats: after extending to 100 with 50 rows present,
    // more scroll events do nothing until the rows arrive.
    if (ScrollValue != m_pList->verticalScrollBar()->maximum() || m_pModel->rowCount() != m_nLimit)
        return;
    SlotLoad(false, true);
    ShowLoadMore();
}

void AlertPanel::ShowLoadMore()
{
    if (!m_pLoadingWidget->isHidden())
        return;
    // Shortens the list to free a strip at the bottom and centres the loading widget in it: a
    // panel 571 high ends the list at 500. SlotEventLoad gives the height back.
    const int bottom = height() - 71;
    m_pList->setFixedHeight(bottom - m_pList->y());
    m_pLoadingWidget->adjustSize();
    m_pLoadingWidget->move((width() - m_pLoadingWidget->width()) / 2,
                           bottom + (70 - m_pLoadingWidget->height()) / 2 + 1);
    m_pLoadingWidget->show();
}

QStandardItem* AlertPanel::CreateRowItem(const Json::Value& record)
{
    auto* item = new QStandardItem;
    FillRowItem(item, record);
    return item;
}

void AlertPanel::FillRowItem(QStandardItem* item, const Json::Value& record)
{
    FillAlertRow(item, record);
    const std::string snapshot = GetJsonString(record, "snapshot_medium", "");
    // Camera events pass even without a snapshot; events of other devices need both a paired
    // camera and a snapshot. The rest lose HasCamera, which makes SlotPlay ignore them.
    const bool camera = item->data(AlertRole::DevType).toInt() == 1;
    if (camera || (item->data(AlertRole::HasCamera).toBool() && !snapshot.empty())) {
        // Decoded at the thumbnail's size on the pool once the row is in the list.
        const QByteArray jpeg = QByteArray::fromBase64(QByteArray::fromStdString(snapshot));
        item->setData(QPixmap(), Qt::DecorationRole);
        if (!jpeg.isEmpty())
            NoteRowServerPicture(item, Qt::DecorationRole,
                                 [jpeg] { return ReadBoundedImage(jpeg, QSize(160, 120), "JPG"); });
    } else {
        // Such an event has no camera this list can play.
        item->setData(false, AlertRole::HasCamera);
    }
}

void AlertPanel::SlotEventLoad(const UlvoWebApiStore* pStore, RecordPtrList Records)
{
    Q_UNUSED(pStore)
    const int hoverRow = m_pDelegate->GetHoverIndex().isValid() ? m_pDelegate->GetHoverIndex().row() : -1;
    m_pList->setUpdatesEnabled(false);
    // The sync can remove or move rows, so the hover index is dropped first and set again by row
    // number if that row still exists.
    m_pDelegate->ClearHoverIndex();
    SyncAlertRows(m_pModel, Records, [this](const Json::Value& record) { return CreateRowItem(record); });
    // Must follow the sync, since the pictures noted by FillRowItem are decoded for rows already
    // in the model.
    DecodeNotedRowPictures(m_pModel);
    // Highlights the first recording event that started later than the last one highlighted. If
    // that was 1000 and the rows start at 1200 (not recording), 1100 (recording) and 1000, the row
    // of 1100 is lit for 3 seconds; the next load stops at it, so it is not lit twice.
    for (int i = 0; i < m_pModel->rowCount(); ++i) {
        const QModelIndex row = m_pModel->index(i, 0);
        const int start = row.data(AlertRole::StartTime).toInt();
        if (m_nLastHighlightStart >= start)
            break;
        if (row.data(AlertRole::Recording).toBool()) {
            m_nLastHighlightStart = start;
            m_pDelegate->SetHighlightIndex(row);
            m_pHighlightTimer->start();
            break;
        }
    }
    if (hoverRow >= 0 && hoverRow < m_pModel->rowCount())
        m_pDelegate->SetHoverIndex(m_pModel->index(hoverRow, 0));
    m_pList->setUpdatesEnabled(true);
    if (m_pModel->rowCount() > 0) {
        m_pList->raise();
        m_pList->show();
        m_pEmptyText->hide();
    } else {
        m_pList->hide();
        m_pEmptyText->raise();
        m_pEmptyText->show();
    }
    if (m_pLoadingWidget->isVisible()) {
        m_pList->setFixedHeight(height() - 1 - m_pList->y());
        m_pLoadingWidget->hide();
    }
}

void AlertPanel::SlotPlay()
{
    const QModelIndex current = m_pList->currentIndex();
    if (!current.isValid() || !current.data(AlertRole::HasCamera).toBool())
        return;
    if (current.data(AlertRole::FileDeleted).toBool()) {
        UlvoMsgWidget::ShowMsgBox(this, GetText(2381), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    const int devType = current.data(AlertRole::DevType).toInt();
    if (devType == 1) {
        const QModelIndexList selected = SelectedRows(m_pList);
        if (selected.size() > 1) {
            // An item can belong to one model only, so the playlist gets clones and the panel
            // keeps its rows. The playlist is a child of the panel and is deleted early only if
            // the player does not open.
            auto* playlist = new QStandardItemModel(this);
            for (const QModelIndex& index : selected) {
                if (QStandardItem* item = m_pModel->itemFromIndex(index))
                    playlist->appendRow(item->clone());
            }
            if (!OpenRecPlayerWin(this, GetParentAppWin(this), playlist, 0, -1, QModelIndex()))
                playlist->deleteLater();
            return;
        }
        // A single event is played from the panel's own model, with the current row as the
        // starting point.
        m_pModel->setData(current, true, ROLE_VIEWED);
        OpenRecPlayerWin(this, GetParentAppWin(this), m_pModel, 1, -1, current);
        return;
    }
    auto* launcher = new DoorLogPlayLauncher(0, this);
    launcher->Launch(this, current.data(AlertRole::ServerId).toInt(), current.data(AlertRole::CamIdOnRec).toInt(),
                     current.data(AlertRole::StartTime).toInt(), current.data(AlertRole::StopTime).toInt());
    launcher->deleteLater();
}

// Groups the selected row numbers by recording server: rows 0 and 2 of server 1 and row 3 of
// server 5 give {1: [0, 2], 5: [3]}. The numbers hold only until the model changes, so callers
// build the selection right when they need it.
AlertSelection AlertPanel::GetSelection(const std::function<bool(const QModelIndex&)>& test) const
{
    AlertSelection selection;
    for (const QModelIndex& index : SelectedRows(m_pList)) {
        if (test && !test(index))
            continue;
        selection[index.data(AlertRole::ServerId).toInt()].append(index.row());
    }
    return selection;
}

void AlertPanel::SlotLock()
{
    // The mask stays up until the controller's SigUnmask reaches SlotUnmask.
    m_pLoadingMask->Show(true);
    m_Controller.LockEvents(GetSelection(), true);
}

void AlertPanel::SlotUnlock()
{
    m_pLoadingMask->Show(true);
    m_Controller.LockEvents(GetSelection(), false);
}

void AlertPanel::SlotConfirmDelete()
{
    UlvoMsgWidget* box =
        UlvoMsgWidget::ShowMsgBox(this, GetText(2282), MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)->SetConfirmsRisk();
    if (box)
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &AlertPanel::SlotDelete);
}

void AlertPanel::SlotDelete()
{
    m_pLoadingMask->Show(true);
    // The selection is read when the user confirms, not when the question opened. Locked events
    // are left out: of five selected with two locked, three are passed on.
    m_Controller.DeleteSelected(GetSelection(IsUnlockedRow));
}

void AlertPanel::SlotSelected()
{
    const QModelIndexList selected = SelectedRows(m_pList);
    int locked = 0;
    bool recording = false;
    for (const QModelIndex& index : selected) {
        if (RowBool(index, AlertRole::Archived))
            ++locked;
        else if (RowBool(index, AlertRole::Recording))
            recording = true;
    }
    // One unlocked event still recording turns all three actions off. A locked row counts as
    // locked even while it records, because the loop tests the lock first.
    if (selected.isEmpty() || recording) {
        m_pDeleteEnabler->setEnabled(false);
        m_pLockEnabler->setEnabled(false);
        m_pUnlockEnabler->setEnabled(false);
        return;
    }
    if (locked == selected.size()) {
        m_pDeleteEnabler->setEnabled(false);
        m_pLockEnabler->setEnabled(false);
    } else {
        // In a mixed selection all three actions can be on, each subject to its privilege: with
        // one of three rows locked, lock and delete are offered for the others and unlock for that
        // one.
        m_pDeleteEnabler->setEnabled(HasAdvancedPriv(5));
        m_pLockEnabler->setEnabled(HasAdvancedPriv(4));
    }
    m_pUnlockEnabler->setEnabled(locked > 0 && HasAdvancedPriv(4));
}

void AlertPanel::SlotHideContextMenu(QObject* pTarget, QEvent* pEvent)
{
    Q_UNUSED(pTarget)
    if (!pEvent)
        return;
    switch (pEvent->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape)
            m_pList->HideContextMenu();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(pEvent);
        if (mouse->button() == Qt::LeftButton) {
            m_pList->HideContextMenu();
        } else if (mouse->button() == Qt::RightButton) {
            // Events can come from other widgets, so the position is compared in screen
            // coordinates. A right click inside the list leaves the menu alone, as that is where
            // it is opened.
            const QRect onScreen(m_pList->mapToGlobal(QPoint(0, 0)), m_pList->size());
            if (!onScreen.contains(mouse->globalPos()))
                m_pList->HideContextMenu();
        }
        break;
    }
    default:
        break;
    }
}

void AlertPanel::SlotMask()
{
    m_pLoadingMask->Show(true);
}

void AlertPanel::SlotUnmask()
{
    m_pLoadingMask->Hide();
}

void AlertPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // List and empty text both stay hidden until SlotEventLoad knows which one applies; paintEvent
    // draws no icon meanwhile.
    m_pList->hide();
    m_pEmptyText->hide();
    // Opened again, the list starts at the newest events, not where it was left (its end,
    // with the first row it shows cut).
    m_pList->scrollToTop();
    m_blActive = true;
    SlotLoad(true, false);
    m_eventConnection.Connect(this, &AlertPanel::SlotHideContextMenu);
}

void AlertPanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_blActive = false;
    // A pending update is dropped, as the next showEvent does a full load.
    m_pReloadTimer->stop();
    m_eventConnection.Disconnect();
}

void AlertPanel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A plain QWidget subclass gets its style sheet background only if its paintEvent draws
    // PE_Widget.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    if (!m_pList->isHidden() || m_pEmptyText->isHidden() || m_EmptyIcon.isNull())
        return;
    // The pixmap is larger by the image scale, so it is divided back to layout size: 216 pixels at
    // scale 2 are drawn as 108. The scale is at least 1, which rules out a division by zero.
    const int scale = std::max(1, GetImageScale());
    const QSize size(static_cast<int>(std::lround(double(m_EmptyIcon.width()) / scale)),
                     static_cast<int>(std::lround(double(m_EmptyIcon.height()) / scale)));
    const int x = (width() - size.width()) / 2;
    // Centres icon, 8 pixel gap and text over the list, as PlaceEmptyText does with its fixed icon
    // space. For a list at y 21 and 416 high, icon 108 and text 20, (416 - 108 - 20 - 8) / 2 + 21
    // = 161.
    const int y = (m_pList->height() - size.height() - m_pEmptyText->height() - 8) / 2 + m_pList->y();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint(x, y), size), m_EmptyIcon);
}
