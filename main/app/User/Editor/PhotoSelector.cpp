#include "main/app/User/Editor/PhotoSelector.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/Widget/UlvoDragItems.h"
#include "gui/Widget/UlvoDragLabels.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/User/UserController.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace {
const QString kDefaultPhoto = QStringLiteral(":/User/images/%x/Thumb/icon_thumb_user_l.png");
}

PhotoSelector::PhotoSelector(UserController* controller, const QSize& pictureSize, QWidget* parent)
    : QWidget(parent), m_pController(controller), m_pictureSize(pictureSize)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(5);
    m_pDelete = new UlvoButton(this);
    m_pUpload = new UlvoFileButton(QString(), this);
    m_pUpload->SetFilter(QStringLiteral("Images (*.png *.jpg *.jpeg *.gif *.bmp)"));
    buttons->addWidget(m_pDelete);
    buttons->addWidget(m_pUpload);
    buttons->addStretch();
    layout->addLayout(buttons);

    auto* pictureRow = new QHBoxLayout;
    m_pFrame = new QWidget(this);
    m_pFrame->setFixedSize(pictureSize);
    m_pPicture = new UlvoLabel(m_pFrame);
    pictureRow->addWidget(m_pFrame);
    pictureRow->addStretch();
    layout->addLayout(pictureRow);
    layout->addStretch();
    Retranslate();

    connect(m_pUpload, &UlvoFileButton::SigPathSelected, this, &PhotoSelector::SlotLoadLocalPhoto);
    connect(m_pDelete, &QAbstractButton::clicked, this, [this] { SlotDeleteSelection(); });
    SetupDropTarget();
    UpdatePhoto();
}

void PhotoSelector::Retranslate()
{
    m_pDelete->setText(GetTextByKey(QStringLiteral("tq_common_common_delete")));
    m_pUpload->setText(GetTextByKey(QStringLiteral("tq_common_common_upload")));
}

void PhotoSelector::SetupDropTarget()
{
    setAcceptDrops(true);
    m_pDragMask = new DragTargetMask(m_pFrame);
    m_pDragMask->setGeometry(QRect(QPoint(0, 0), m_pictureSize));
    SetDragHighlightBorder(m_pDragMask, 2);
    m_pDragMask->hide();
    if (QObject* notifier = GetDragLabels()->GetExternDragNotifier()) {
        connect(notifier, SIGNAL(SigExternDragStarted()), m_pDragMask, SLOT(show()));
        connect(notifier, SIGNAL(SigExternDragStarted()), m_pDragMask, SLOT(raise()));
        connect(notifier, SIGNAL(SigExternDragEnded()), m_pDragMask, SLOT(hide()));
    }
}

QSize PhotoSelector::sizeHint() const
{
    const int buttonsWidth = m_pUpload->sizeHint().width() + m_pDelete->sizeHint().width() + 5;
    const int buttonsHeight = qMax(m_pUpload->sizeHint().height(), m_pDelete->sizeHint().height());
    return QSize(qMax(m_pictureSize.width(), buttonsWidth), m_pictureSize.height() + buttonsHeight + 10);
}

void PhotoSelector::SetUser(const UserData& user, int formMode)
{
    m_user = user;
    const QString name = user.GetPhotoName();
    // The add wizard keeps the chosen local file's path in the record.
    const int source = name.isEmpty() ? 0 : (formMode == 0 ? 2 : 1);
    m_current = PhotoState(source, name, 0);
    m_blHasFuture = false;
    UpdatePhoto();
    Commit();
}

void PhotoSelector::UpdatePhoto()
{
    m_pDelete->setEnabled(m_current.kind != 0);
    if (m_current.kind == 0) {
        m_pixmap = LoadScaledPixmap(kDefaultPhoto, QSize(120, 90));
    } else if (m_current.kind == 2) {
        SlotLoadLocalPhoto(m_current.text);
        return;
    } else {
        const bool hasResult = m_blHasFuture && m_future.isFinished() && m_future.resultCount() > 0;
        if (!hasResult) {
            if (m_blHasFuture && m_future.isRunning())
                return;
            if (!m_pController)
                return;
            m_future = m_pController->LoadPhoto(m_user);
            m_blHasFuture = true;
            if (!m_blWatcherConnected) {
                connect(&m_watcher, &QFutureWatcher<QPixmap>::finished, this, &PhotoSelector::SlotShowFuturePhoto);
                m_blWatcherConnected = true;
            }
            m_watcher.setFuture(m_future);
            return;
        }
        m_pixmap = m_future.result();
    }
    RenderPhoto();
}

void PhotoSelector::RenderPhoto()
{
    if (m_pixmap.isNull())
        return;
    QPixmap photo = m_pixmap;
    const qreal ratio = m_pPicture->devicePixelRatioF();
    photo.setDevicePixelRatio(ratio);
    const QSize target(qRound(m_pictureSize.width() * ratio), qRound(m_pictureSize.height() * ratio));
    QSize canvas = photo.size();
    if (!(canvas.width() < target.width() && canvas.height() < target.height()))
        canvas = canvas.scaled(target, Qt::KeepAspectRatio);
    if (canvas.isEmpty())
        return;
    QPixmap shown(canvas);
    shown.setDevicePixelRatio(ratio);
    shown.fill(QColor(QStringLiteral("#CACED3")));
    {
        QPainter painter(&shown);
        const QRectF whole(QPointF(0, 0), QSizeF(canvas) / ratio);
        painter.drawPixmap(whole, photo, QRectF(QPointF(0, 0), QSizeF(photo.size())));
        painter.setPen(QColor(QStringLiteral("#B1BFC1")));
        painter.drawRect(whole.adjusted(0, 0, -1, -1));
    }
    m_pPicture->setPixmap(shown);
    m_pPicture->setFixedSize(qRound(canvas.width() / ratio), qRound(canvas.height() / ratio));
}

void PhotoSelector::SlotLoadLocalPhoto(QString strFile)
{
    // The file's header is read first, so that a huge or hostile picture is refused before
    // it is decoded; the same limits hold when it is uploaded.
    QImage image;
    if (UserController::IsPhotoFileAcceptable(strFile))
        image.load(strFile);
    if (image.isNull()) {
        ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_WARN, "The chosen photo cannot be read [%s]",
                 qUtf8Printable(QFileInfo(strFile).fileName()));
        UlvoMsgWidget::ShowMsgBox(this, GetTextByKey(QStringLiteral("emap_failed_read_image_attr")), MSG_ICON_NONE,
                                  MSG_BUTTONS_OK, true);
        return;
    }
    m_current = PhotoState(2, strFile, 0);
    m_pixmap = QPixmap::fromImage(image);
    RenderPhoto();
    m_pDelete->setEnabled(true);
}

void PhotoSelector::SlotDeleteSelection()
{
    m_current = UlvoPhotoWidget::kDefaultState;
    UpdatePhoto();
    m_pDelete->setEnabled(false);
}

void PhotoSelector::SlotShowFuturePhoto()
{
    if (m_current.kind == 1)
        UpdatePhoto();
}

void PhotoSelector::ResetToDefault()
{
    m_current = UlvoPhotoWidget::kDefaultState;
    UpdatePhoto();
}

void PhotoSelector::Revert()
{
    m_current = m_revertPoint;
    UpdatePhoto();
}

bool PhotoSelector::IsDirty()
{
    return m_current != m_revertPoint;
}

bool PhotoSelector::IsDefault()
{
    return m_current == UlvoPhotoWidget::kDefaultState;
}

void PhotoSelector::Commit()
{
    m_revertPoint = m_current;
}

void PhotoSelector::dragEnterEvent(QDragEnterEvent* event)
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

void PhotoSelector::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_pFrame->geometry().contains(event->pos()))
        event->accept();
    else
        event->ignore();
}

void PhotoSelector::dropEvent(QDropEvent* event)
{
    if (QObject* notifier = GetDragLabels()->GetExternDragNotifier())
        QMetaObject::invokeMethod(notifier, "SlotSetExternDragEnded");
    if (!IsExternalFileDrop(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    SlotLoadLocalPhoto(event->mimeData()->urls().first().toLocalFile());
}
