/*
 * Shows one picture chosen by a small state value and lets a form ask whether that value differs
 * from the last committed one. The setters, Revert and ResetToDefault change m_Current and call
 * Refresh, which turns the state into m_Pixmap; painting just draws that pixmap. LoadFile skips
 * Refresh because it already holds the decoded picture. A server photo missing from the cache
 * arrives in two passes: Refresh asks the manager, and SigDoneDownloading runs Refresh again.
 */
#include "gui/Widget/Photo/UlvoPhotoWidget.h"

#include "gui/Widget/UlvoDragItems.h"
#include "gui/Widget/UlvoDragLabels.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoWidgetPlacement.h"
#include "gui/Widget/Photo/UserPhotoManager.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

const PhotoState UlvoPhotoWidget::kDefaultState;

UlvoPhotoWidget::UlvoPhotoWidget(QWidget* parent) : QLabel(parent)
{
    m_pPhotoManager = new UserPhotoManager(this);
    connect(m_pPhotoManager, &UserPhotoManager::SigDoneDownloading, this, &UlvoPhotoWidget::Refresh);

    setAcceptDrops(true);
    m_pDropMask = new DragTargetMask(this);
    SetDragHighlightBorder(m_pDropMask, 2);
    m_pDropMask->hide();
    // Every photo field shows its border while a file from outside is dragged over the client.
    if (QObject* notifier = GetDragLabels()->GetExternDragNotifier()) {
        connect(notifier, SIGNAL(SigExternDragStarted()), m_pDropMask, SLOT(show()));
        connect(notifier, SIGNAL(SigExternDragStarted()), m_pDropMask, SLOT(raise()));
        connect(notifier, SIGNAL(SigExternDragEnded()), m_pDropMask, SLOT(hide()));
    }
}

void UlvoPhotoWidget::SetPhotoManager(UserPhotoManager* manager)
{
    // Disconnecting comes first so that the old manager can no longer trigger Refresh. It is
    // deleted only if this widget is its parent, as with the one made in the constructor; a shared
    // manager stays alive for its owner. The picture on show does not change until the next
    // Refresh.
    if (m_pPhotoManager)
        disconnect(m_pPhotoManager, nullptr, this, nullptr);
    if (m_pPhotoManager && m_pPhotoManager->parent() == this)
        delete m_pPhotoManager.data();
    m_pPhotoManager = manager;
    if (manager)
        connect(manager, &UserPhotoManager::SigDoneDownloading, this, &UlvoPhotoWidget::Refresh);
}

void UlvoPhotoWidget::SetServerPhoto(const QString& photoName, qint64 photoTimestamp)
{
    m_Current = PhotoState(1, photoName, photoTimestamp);
    Refresh();
}

void UlvoPhotoWidget::ClearPhoto()
{
    m_Current = kDefaultState;
    Refresh();
}

void UlvoPhotoWidget::Refresh()
{
    switch (m_Current.kind) {
    case 0:
        m_Pixmap = LoadScaledPixmap(m_strDefaultImagePath, m_DefaultImageSize);
        break;
    case 1:
        // A photo still downloading leaves the picture on show until SigDoneDownloading.
        if (!m_Current.text.isEmpty() && m_pPhotoManager)
            m_pPhotoManager->GetPhoto(m_Current.text, m_Current.number, m_Pixmap);
        break;
    case 2:
        // The in-memory copy covers just the last file loaded. After loading A, Commit, loading B
        // and then Revert, the state names A while m_strLocalPath names B, so A is loaded by its
        // path again.
        m_Pixmap = m_Current.text == m_strLocalPath ? m_LocalPixmap : LoadScaledPixmap(m_Current.text, QSize());
        break;
    default:
        break;
    }
    // The widget takes its new size before the signal goes out, so listeners can lay out around
    // it. The signal tells the kind of state, so it is true even while a server photo is still
    // downloading.
    ShowPicture();
    emit SigPhotoShown(HasPhoto());
}

void UlvoPhotoWidget::ShowPicture()
{
    if (m_ShrinkFrame.isEmpty() || m_Pixmap.isNull()) {
        update();
        return;
    }
    // Sizes are compared in device pixels and set in logical ones. At ratio 1.5 a 100 x 80 frame
    // gives a 150 x 120 target; a 300 x 120 picture shrinks to 150 x 60 and the widget becomes 100
    // x 40.
    const qreal ratio = devicePixelRatioF();
    const QSize target(qRound(m_ShrinkFrame.width() * ratio), qRound(m_ShrinkFrame.height() * ratio));
    QSize canvas = m_Pixmap.size();
    if (!(canvas.width() < target.width() && canvas.height() < target.height()))
        canvas = canvas.scaled(target, Qt::KeepAspectRatio);
    // A very thin picture can lose a side to rounding: 1000 x 1 scaled into 150 x 120 becomes 150
    // x 0. The widget then keeps its former size.
    if (!canvas.isEmpty())
        setFixedSize(qRound(canvas.width() / ratio), qRound(canvas.height() / ratio));
    update();
}

QPixmap UlvoPhotoWidget::GetLocalPhotoPixmap() const
{
    // The picture read at the drop: the file may have changed or gone since.
    if (m_Current.kind != 2)
        return QPixmap();
    return m_Current.text == m_strLocalPath ? m_LocalPixmap : QPixmap();
}

bool UlvoPhotoWidget::IsPhotoRemoved() const
{
    // Clearing a committed local file does not count as a removal; the committed state must be a
    // server photo.
    return m_Committed.kind == 1 && m_Current.kind == 0;
}

bool UlvoPhotoWidget::IsNewLocalPhoto()
{
    // Commit ends the "new" status, although the same local file is still shown.
    return IsDirty() && m_Current.kind == 2;
}

void UlvoPhotoWidget::ResetToDefault()
{
    m_Current = kDefaultState;
    Refresh();
}

void UlvoPhotoWidget::Revert()
{
    m_Current = m_Committed;
    Refresh();
}

bool UlvoPhotoWidget::IsDirty()
{
    return m_Current != m_Committed;
}

bool UlvoPhotoWidget::IsDefault()
{
    return m_Current == kDefaultState;
}

void UlvoPhotoWidget::Commit()
{
    m_Committed = m_Current;
}

void UlvoPhotoWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (!IsExternalFileDrop(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (QObject* notifier = GetDragLabels()->GetExternDragNotifier())
        QMetaObject::invokeMethod(notifier, "SlotSetExternDragStarted");
}

void UlvoPhotoWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (rect().contains(event->pos()))
        event->accept();
    else
        event->ignore();
}

void UlvoPhotoWidget::dropEvent(QDropEvent* event)
{
    // The drag is ended before the type check and before LoadFile, so a refused drop ends it too,
    // and it is over when a message box appears.
    if (QObject* notifier = GetDragLabels()->GetExternDragNotifier())
        QMetaObject::invokeMethod(notifier, "SlotSetExternDragEnded");
    if (!IsExternalFileDrop(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Further files in the same drop are ignored.
    LoadFile(event->mimeData()->urls().first().toLocalFile());
}

bool UlvoPhotoWidget::LoadFile(const QString& path)
{
    QPixmap loaded;
    // The check runs before the file is opened. Loading into a local pixmap keeps the state and
    // the shown picture intact on failure.
    if ((m_fileCheck && !m_fileCheck(path)) || !loaded.load(path)) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_NOTICE, "Dropped photo is no picture: %s", qUtf8Printable(path));
        ShowMsgBox(this, GetText(1402), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return false;
    }
    m_LocalPixmap = loaded;
    m_strLocalPath = path;
    m_Pixmap = loaded;
    m_Current = PhotoState(2, path, 0);
    ShowPicture();
    emit SigPhotoShown(true);
    return true;
}

void UlvoPhotoWidget::paintEvent(QPaintEvent*)
{
    if (m_Pixmap.isNull())
        return;
    QPixmap pixmap = m_Pixmap;
    // The ratio is set on a copy, so m_Pixmap and what GetShownPixmap returns keep theirs.
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    const QSize size = pixmap.size().scaled(this->size(), Qt::KeepAspectRatio);
    const QRect target = CenterSizeInRect(rect(), size);
    QPainter painter(this);
    painter.fillRect(target, QColor(QStringLiteral("#CACED3")));
    painter.drawPixmap(target, pixmap);
    painter.setPen(QColor(QStringLiteral("#B1BFC1")));
    // The half-pixel inset keeps the one-pixel outline inside the picture: for a target 100 wide
    // it runs from 0.5 to 99.5.
    painter.drawRect(QRectF(target).adjusted(0.5, 0.5, -0.5, -0.5));
}
