/*
 * Shows a snapshot that was just taken on top of the video and saves it on the server. SetImage
 * keeps the picture and sends the save; Popup then plays a white flash, shrinks the panel into the
 * overlay's top right corner and starts the close timer. The save reply and the animation finish
 * in either order, so both end in UpdateButtons, which shows the actions only once m_blSaved is
 * set. The panel does not close itself for good: it emits SigCloseClicked and leaves the rest to
 * its owner. Settings, download and edit come in through g_Hooks.
 */
#include "gui/OsdPanel/UlvoOsdSnapshotPanel.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/IdHolder.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/AppSignaler.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QBuffer>
#include <QDateTime>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace {
// Shared by all snapshot panels. Any hook may be empty, so each call tests it first.
OsdSnapshotHooks g_Hooks;

const QString kSnapshotApi = QStringLiteral("ULVO.Tarnwatch.SnapShot");
// Advanced rights the thumbnail's actions need.
constexpr int RIGHT_EDIT = 11;
constexpr int RIGHT_DOWNLOAD = 12;
constexpr int RIGHT_DELETE = 14;
// The first 0.4 of the animation is the flash, the remaining 0.6 the shrinking.
constexpr double FLASH_END = 0.4;

int Now()
{
    return static_cast<int>(QDateTime::currentSecsSinceEpoch());
}

bool DispSnapshot()
{
    return g_Hooks.dispSnapshot ? g_Hooks.dispSnapshot() : true;
}

// Without a hook the setting is 3, which DisplayTimeMs turns into 15 seconds.
int DispDuration()
{
    return g_Hooks.dispDuration ? g_Hooks.dispDuration() : 3;
}

// Qt matches style sheet rules against dynamic properties when a widget is polished, so a changed
// OsdBtnSize or OsdBtnType shows only after this.
void RepolishSnapshotButton(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}
} // namespace

// The lambdas read g_Hooks when they run, so they report what has been set by then.
ULVO_REGISTER_HOOK("SetOsdSnapshotHooks.dispSnapshot", [] { return bool(g_Hooks.dispSnapshot); });
ULVO_REGISTER_HOOK("SetOsdSnapshotHooks.dispDuration", [] { return bool(g_Hooks.dispDuration); });
ULVO_REGISTER_HOOK("SetOsdSnapshotHooks.download", [] { return bool(g_Hooks.download); });
ULVO_REGISTER_HOOK("SetOsdSnapshotHooks.edit", [] { return bool(g_Hooks.edit); });
ULVO_REGISTER_HOOK("SetOsdSnapshotHooks.listChanged", [] { return bool(g_Hooks.listChanged); });
ULVO_HOOK_SET_SIZE(OsdSnapshotHooks, 5);

void SetOsdSnapshotHooks(const OsdSnapshotHooks& hooks)
{
    g_Hooks = hooks;
}

const OsdSnapshotHooks& GetOsdSnapshotHooks()
{
    return g_Hooks;
}

// Picks class, width, height and margin of the thumbnail. Both sides of the overlay must exceed
// the limits: 160 x 200 misses the large class by one pixel of width and gets 78 x 56. Class 0 has
// no thumbnail area, either because the overlay is too small or because the display time is zero.
UlvoOsdSnapshotPanel::SizeClass UlvoOsdSnapshotPanel::GetSizeClass(const QSize& overlay, int dispDuration)
{
    if (dispDuration == 0)
        return {0, 0, 0, 4};
    if (overlay.width() > 160 && overlay.height() > 152)
        return {2, 145, 109, 8};
    if (overlay.width() > 85 && overlay.height() > 91)
        return {1, 78, 56, 4};
    return {0, 0, 0, 4};
}

// Returns 0 for no thumbnail and -1 for one that stays until it is closed. Setting 3 and unknown
// values share the 15 second default.
int UlvoOsdSnapshotPanel::DisplayTimeMs(int dispDuration)
{
    switch (dispDuration) {
    case 0:
        return 0;
    case 1:
        return 5000;
    case 2:
        return 10000;
    case 4:
        return 20000;
    case 5:
        return -1;
    default:
        return 15000;
    }
}

UlvoOsdSnapshotPanel::UlvoOsdSnapshotPanel(QWidget* overlay) : QWidget(overlay)
{
    new UlvoWidgetShadow(this);
    m_CloseTimer.setSingleShot(true);
    // Running out of time takes the same way as a click on the close button.
    connect(&m_CloseTimer, &QTimer::timeout, this, &UlvoOsdSnapshotPanel::SigCloseClicked);
    m_Animation.setEasingCurve(QEasingCurve::Linear);
    m_Animation.setUpdateInterval(40);
    connect(&m_Animation, &QTimeLine::valueChanged, this, &UlvoOsdSnapshotPanel::SlotProcessAnimation);
    connect(&m_Animation, &QTimeLine::finished, this, &UlvoOsdSnapshotPanel::SlotFinishAnimation);

    m_pImage = new QLabel(this);
    m_pImage->setObjectName(QStringLiteral("SnapshotImg"));
    m_pImage->setStyleSheet(QStringLiteral("#SnapshotImg{border: 2px solid #28A2F7;}"));
    m_pImage->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_pImage->setScaledContents(true);

    // The bar, the close button and the failure label are children of the picture label, so
    // LayoutChildren places them in its coordinates.
    m_pBtnBar = new UlvoButtonBar(m_pImage);
    m_pBtnBar->setObjectName(QStringLiteral("OsdBtnPanel"));
    m_pBtnBar->setProperty("OsdBtnSize", 0);
    m_pBtnBar->setFixedHeight(28);
    const QList<QPair<int, QString>> actions = {{BTN_DOWNLOAD, QStringLiteral("Download")},
                                                {BTN_EDIT, QStringLiteral("Edit")},
                                                {BTN_DELETE, QStringLiteral("Delete")}};
    for (const auto& action : actions) {
        auto* button = new QPushButton(m_pBtnBar);
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTip(action.second);
        button->setProperty("OsdBtnType", action.first);
        m_BtnTypes.insert(button, action.first);
        m_pBtnBar->AddLeft(button);
    }
    // GetButton searches m_BtnTypes, so these connections must come after the loop that fills it.
    connect(GetButton(BTN_DOWNLOAD), &QPushButton::clicked, this, &UlvoOsdSnapshotPanel::SlotCheckDownloadFile);
    connect(GetButton(BTN_EDIT), &QPushButton::clicked, this, &UlvoOsdSnapshotPanel::SlotEdit);
    connect(GetButton(BTN_DELETE), &QPushButton::clicked, this, &UlvoOsdSnapshotPanel::SlotDelete);
    m_pBtnBar->hide();

    m_pCloseBtn = new QPushButton(m_pImage);
    m_pCloseBtn->setFocusPolicy(Qt::NoFocus);
    m_pCloseBtn->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0.7);"));
    m_pCloseBtn->setProperty("OsdBtnSize", 0);
    m_pCloseBtn->setProperty("OsdBtnType", BTN_CLOSE);
    m_pCloseBtn->setFixedSize(16, 16);
    m_pCloseBtn->setToolTip(QStringLiteral("Close"));
    m_pCloseBtn->hide();
    connect(m_pCloseBtn, &QPushButton::clicked, this, &UlvoOsdSnapshotPanel::SigCloseClicked);

    // A save the server refused is not shown as a snapshot that exists.
    m_pNotSaved = new QLabel(m_pImage);
    m_pNotSaved->setObjectName(QStringLiteral("SnapshotNotSaved"));
    m_pNotSaved->setAlignment(Qt::AlignCenter);
    m_pNotSaved->setWordWrap(true);
    // Once raised, the label lies over the close button, so mouse events have to pass through it.
    m_pNotSaved->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pNotSaved->setStyleSheet(
        QStringLiteral("#SnapshotNotSaved{background-color: rgba(0, 0, 0, 0.7); color: white;}"));
    m_pNotSaved->hide();
    hide();
}

QPushButton* UlvoOsdSnapshotPanel::GetButton(int type) const
{
    if (type == BTN_CLOSE)
        return m_pCloseBtn;
    return m_BtnTypes.key(type, nullptr);
}

QSize UlvoOsdSnapshotPanel::OverlaySize() const
{
    return parentWidget() ? parentWidget()->size() : size();
}

UlvoOsdSnapshotPanel::SizeClass UlvoOsdSnapshotPanel::GetSizeClass() const
{
    return GetSizeClass(OverlaySize(), DispDuration());
}

// Starts a new snapshot and drops the state of the previous one. A time of zero or less means the
// picture is from now. The camera name goes out with the save, so it has to be set before this
// call.
void UlvoOsdSnapshotPanel::SetImage(const QImage& image, int time)
{
    m_Image = image;
    m_blSaved = false;
    m_blSaveFailed = false;
    m_nSnapshotId = -1;
    m_pNotSaved->hide();
    m_nSaveTime = Now();
    m_nChosenTime = time > 0 ? time : m_nSaveTime;
    m_nCreatedTime = m_nChosenTime;

    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    // The size is that of the JPEG data itself, before base64 makes it about a third longer.
    m_nByteSize = jpeg.size();

    Json::Value params(Json::objectValue);
    params["width"] = image.width();
    params["height"] = image.height();
    params["camName"] = m_strCamName.toStdString();
    params["createdTm"] = m_nCreatedTime;
    params["byteSize"] = m_nByteSize;
    params["imageData"] = jpeg.toBase64().toStdString();
    // The reply is matched to the save it answers: a reused panel starts over with a new save.
    QSharedPointer<IdHolder> tag(new IdHolder);
    m_nSaveReqId = SendWebApi(kSnapshotApi, QStringLiteral("Save"), 1, 0, params, tag,
                              MakeCustomCallback(this, &UlvoOsdSnapshotPanel::SaveCallback));
    // The request id is known only after the call returns, so the tag is shared with the request
    // and filled in here.
    tag->Id = m_nSaveReqId;
}

void UlvoOsdSnapshotPanel::SaveCallback(bool success, const Json::Value& data, DestructiblePtr custom)
{
    // If a second SetImage came before the first reply, m_nSaveReqId already holds the second id,
    // so the first reply ends here and cannot mark the new picture as saved.
    const auto* tag = dynamic_cast<const IdHolder*>(custom.data());
    if (!tag || tag->Id != m_nSaveReqId)
        return;
    m_nSaveReqId = 0;
    if (!success) {
        ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_ERROR, "WebAPI ERROR.");
        MarkNotSaved();
        return;
    }
    // A missing or unusable id becomes -1 and counts as a failed save, since download, edit and
    // delete all need it.
    m_nSnapshotId = GetJsonIntInRange(data, "snapshotId", -1);
    if (m_nSnapshotId < 0) {
        ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_ERROR, "Snapshot webapi response SnapshotId invalid.");
        MarkNotSaved();
        return;
    }
    // A reply without the flag counts as storage being available, so no question is asked.
    const bool shareAvail = data["blShareAvail"].isBool() ? data["blShareAvail"].asBool() : true;
    if (!shareAvail && HasAdvancedPriv(RIGHT_DOWNLOAD)) {
        UlvoMsgWidget* box = ShowMsgBox(this,
                                        QStringLiteral("No available snapshot storage. Are you sure you still want to "
                                                       "take the snapshot and download it to your computer?"),
                                        MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true);
        m_blQuestionOpen = true;
        // A running countdown is paused with its remaining time. If the animation is still playing
        // there is no countdown yet; StartCloseTimer then sees m_blQuestionOpen and sets the full
        // time aside.
        if (m_CloseTimer.isActive()) {
            m_nPausedRemaining = m_CloseTimer.remainingTime();
            m_CloseTimer.stop();
        }
        if (box) {
            connect(box, &UlvoMsgWidget::SigYesClicked, this, [this] {
                // The flag must be cleared before SlotRestartTimer, or StartCloseTimer would set
                // the time aside again instead of counting it down.
                m_blQuestionOpen = false;
                SlotCheckDownloadFile();
                SlotRestartTimer();
            });
            connect(box, &UlvoMsgWidget::SigNoClicked, this, [this] {
                m_blQuestionOpen = false;
                SlotRestartTimer();
            });
        } else {
            m_blQuestionOpen = false;
        }
    }
    m_blSaved = true;
    UpdateButtons();
    if (g_Hooks.listChanged)
        g_Hooks.listChanged();
}

void UlvoOsdSnapshotPanel::MarkNotSaved()
{
    // m_blSaved is still false here, so the UpdateButtons call below hides all three actions.
    m_blSaveFailed = true;
    m_pNotSaved->setText(GetTextByKey(QStringLiteral("joystick_msg_snapshot_fail")));
    m_pNotSaved->show();
    m_pNotSaved->raise();
    LayoutChildren();
    UpdateButtons();
}

void UlvoOsdSnapshotPanel::UpdateButtons()
{
    const QList<QPair<int, int>> rights = {
        {BTN_DOWNLOAD, RIGHT_DOWNLOAD}, {BTN_DELETE, RIGHT_DELETE}, {BTN_EDIT, RIGHT_EDIT}};
    for (const auto& right : rights) {
        QPushButton* button = GetButton(right.first);
        const bool on = m_blSaved && HasAdvancedPriv(right.second);
        button->setVisible(on);
        button->setEnabled(on);
    }
}

// Starts the panel at nearly the full size of the overlay: in one of 640 x 360 the margin is 8 and
// the panel 624 x 344. SetImage must have run, since the picture is scaled here once and reused
// for every flash frame.
void UlvoOsdSnapshotPanel::Popup()
{
    const SizeClass size = GetSizeClass();
    const int k = size.sizeClass == 2 ? 8 : 4;
    const QSize overlay = OverlaySize();
    setGeometry(k, k, overlay.width() - 2 * k, overlay.height() - 2 * k);
    m_FullImage = m_Image.scaled(this->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    SetActionsVisible(false);
    // A reused panel may still be animating, so the time line is put back to its start.
    m_Animation.stop();
    m_Animation.setCurrentTime(0);
    m_Animation.start();
    raise();
    show();
}

void UlvoOsdSnapshotPanel::SlotProcessAnimation(qreal x)
{
    if (x < FLASH_END) {
        // The white added fades to nothing: v is 255 at x = 0, 127 at 0.2 and close to 0 just
        // before 0.4.
        const int v = static_cast<int>((1 - x / FLASH_END) * 255);
        // Each frame starts from the plain picture, so the brightness of earlier frames does not
        // add up. The frame is kept because resizeEvent may need it again.
        m_FlashFrame = m_FullImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&m_FlashFrame);
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        painter.fillRect(m_FlashFrame.rect(), QColor(v, v, v));
        painter.end();
        m_pImage->setPixmap(QPixmap::fromImage(m_FlashFrame.scaled(size())));
        return;
    }
    const SizeClass size = GetSizeClass();
    const QSize overlay = OverlaySize();
    // e runs from 1 at the end of the flash to 0 at the end. In a 640 x 360 overlay with the 145 x
    // 109 thumbnail, x = 0.7 gives e = 0.5, w = 384 and h = 226.
    const double e = (1 - x) / (1 - FLASH_END);
    const int w = static_cast<int>((overlay.width() - 2 * size.margin - size.width) * e + size.width);
    const int h = static_cast<int>((overlay.height() - 2 * size.margin - size.height) * e + size.height);
    // The top and right edges stay at the margin while the left and bottom edges move in. A QRect
    // built from two points includes both, so the panel is one pixel wider and higher than w and
    // h.
    setGeometry(QRect(QPoint(overlay.width() - w - size.margin, size.margin),
                      QPoint(overlay.width() - size.margin, size.margin + h)));
}

void UlvoOsdSnapshotPanel::SlotFinishAnimation()
{
    m_Animation.stop();
    StartCloseTimer(-1);
    ShowPicture();
    // The buttons take their look and size from the thumbnail's size class, known only now
    // that it has shrunk into its corner: until the overlay is next resized they would be
    // drawn with no picture, as empty boxes.
    ApplyBtnSize();
    UpdateButtons();
    // A pointer that came in during the animation got no buttons from enterEvent, so they are
    // shown now.
    if (underMouse())
        SetActionsVisible(true);
}

// Shows the thumbnail for timeMs milliseconds, or for the configured time when given -1. It hides
// the panel if snapshots are not to be displayed or the time is 0.
void UlvoOsdSnapshotPanel::StartCloseTimer(int timeMs)
{
    if (!DispSnapshot()) {
        hide();
        return;
    }
    // After this line -1 has its other meaning, no time limit: the timer is not started and the
    // panel is just shown.
    if (timeMs == -1)
        timeMs = DisplayTimeMs(DispDuration());
    if (timeMs == 0) {
        hide();
        return;
    }
    // The thumbnail waits for the answer to the storage question before its time runs.
    if (m_blQuestionOpen && timeMs > 0) {
        m_nPausedRemaining = timeMs;
        show();
        return;
    }
    if (timeMs > 0)
        m_CloseTimer.start(timeMs);
    show();
}

void UlvoOsdSnapshotPanel::SlotRestartTimer()
{
    // Nothing is set aside if the question is answered during the animation; SlotFinishAnimation
    // then starts the countdown as usual.
    if (m_nPausedRemaining > 0) {
        StartCloseTimer(m_nPausedRemaining);
        m_nPausedRemaining = -1;
    }
}

void UlvoOsdSnapshotPanel::ShowPicture()
{
    // Scaling always starts from the original picture, so repeated resizing does not blur it.
    if (!m_Image.isNull())
        m_pImage->setPixmap(
            QPixmap::fromImage(m_Image.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void UlvoOsdSnapshotPanel::SetActionsVisible(bool visible)
{
    m_pCloseBtn->setVisible(visible);
    m_pBtnBar->setVisible(visible);
}

void UlvoOsdSnapshotPanel::LayoutChildren()
{
    m_pImage->setGeometry(rect());
    const int w = m_pImage->width();
    const int h = m_pImage->height();
    // A panel of 146 x 110 puts the 16 pixel close button at x = 128 and the 28 pixel bar at y =
    // 80, each 2 pixels from the edge.
    m_pCloseBtn->move(w - m_pCloseBtn->width() - 2, 2);
    m_pBtnBar->setGeometry(2, h - m_pBtnBar->height() - 2, w - 4, m_pBtnBar->height());
    m_pNotSaved->setGeometry(2, 2, w - 4, h - 4);
}

void UlvoOsdSnapshotPanel::ApplyBtnSize()
{
    const int sizeClass = GetSizeClass().sizeClass;
    for (auto it = m_BtnTypes.cbegin(); it != m_BtnTypes.cend(); ++it) {
        QPushButton* button = it.key();
        button->setProperty("OsdBtnSize", sizeClass == 1 ? 0 : 1);
        button->setProperty("OsdBtnType", it.value());
        RepolishSnapshotButton(button);
        const int side = sizeClass == 1 ? 20 : 24;
        button->setFixedSize(side, side);
    }
    SetLayoutLeftMargin(m_pBtnBar, sizeClass == 1 ? 4 : 8);
}

// Asks the server for the file first; the download hook runs only after a successful reply and
// receives its data.
void UlvoOsdSnapshotPanel::SlotCheckDownloadFile()
{
    Json::Value params(Json::objectValue);
    params["id"] = m_nSnapshotId;
    SendWebApi(kSnapshotApi, QStringLiteral("ChkFileExist"), 1, 0, params,
               MakeCustomCallback(this, &UlvoOsdSnapshotPanel::CheckDownloadFileCallback));
}

void UlvoOsdSnapshotPanel::CheckDownloadFileCallback(bool success, const Json::Value& data)
{
    if (!success) {
        ShowErrorMsgBox(this, data);
        ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_WARN, "WebAPI ERROR.");
        return;
    }
    if (g_Hooks.download)
        g_Hooks.download(data, m_nSnapshotId, m_nByteSize, m_nChosenTime, m_nSaveTime);
}

void UlvoOsdSnapshotPanel::SlotDelete()
{
    // A picture that was not saved has nothing to delete on the server, so it is only closed.
    if (!m_blSaved || m_nSnapshotId < 0) {
        emit SigCloseClicked();
        return;
    }
    // The panel disappears at once, but SigCloseClicked waits for the reply in DeleteCallback.
    hide();
    Json::Value item(Json::objectValue);
    // The id is sent as a pair with a leading zero: snapshot 17 becomes "0:17".
    item["id"] = QStringLiteral("%1:%2").arg(0).arg(m_nSnapshotId).toStdString();
    Json::Value params(Json::objectValue);
    params["objList"] = Json::Value(Json::arrayValue);
    params["objList"].append(item);
    SendWebApi(kSnapshotApi, QStringLiteral("Delete"), 1, 0, params,
               MakeCustomCallback(this, &UlvoOsdSnapshotPanel::DeleteCallback));
    // This goes out along with the request, without waiting for the server's answer.
    emit AppSignaler::Instance()->SigSnapshotChanged(SLW_CMD_DELETE, params);
}

void UlvoOsdSnapshotPanel::DeleteCallback(bool success, const Json::Value&)
{
    if (!success)
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "WebAPI ERROR.");
    // The panel closes and the list is refreshed even if the delete failed.
    emit SigCloseClicked();
    if (g_Hooks.listChanged)
        g_Hooks.listChanged();
}

void UlvoOsdSnapshotPanel::SlotEdit()
{
    // A double click also gets here, when the edit button may be hidden, so the saved state is
    // tested again.
    if (g_Hooks.edit && m_blSaved)
        g_Hooks.edit(m_nSnapshotId, GetParentBaseWin(this));
}

void UlvoOsdSnapshotPanel::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    if (!IsAnimating())
        SetActionsVisible(true);
}

void UlvoOsdSnapshotPanel::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    SetActionsVisible(false);
}

void UlvoOsdSnapshotPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !IsAnimating())
        SlotEdit();
    // Mouse events are accepted in all three handlers so that Qt does not pass them on to the
    // overlay below, which would take them as input on the video.
    event->accept();
}

void UlvoOsdSnapshotPanel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void UlvoOsdSnapshotPanel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void UlvoOsdSnapshotPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutChildren();
    // The animation resizes the panel at each shrinking step. Rescaling the original picture every
    // time is skipped; the label stretches the pixmap it already has.
    if (IsAnimating()) {
        if (!m_FlashFrame.isNull() && m_Animation.currentValue() < FLASH_END)
            m_pImage->setPixmap(QPixmap::fromImage(m_FlashFrame.scaled(size())));
        return;
    }
    ShowPicture();
    UpdateButtons();
}
