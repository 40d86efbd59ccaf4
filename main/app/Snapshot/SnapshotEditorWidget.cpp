#include "main/app/Snapshot/SnapshotEditorWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoDialogKeys.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/AppSignaler.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/UlvoPlayerBackground.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/Snapshot/Rules/SnapshotRules.h"
#include "main/app/Snapshot/SnapshotSetting.h"
#include "main/desktop/Download/DownloadTaskInfo.h"
#include "main/desktop/Download/FileDownloadMgr.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"
#include "lib/Tools/UlvoServerImage.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
QString& SnapshotFolder()
{
    static QString folder = QStringLiteral("/var/services/tarnwatch/@Snapshot");
    return folder;
}

QList<QPointer<SnapshotEditorWidget>>& Editors()
{
    static QList<QPointer<SnapshotEditorWidget>> editors;
    return editors;
}

QString EditorText(const char* key)
{
    return TranslateTextKey(key);
}

QPushButton* NewEditorButton(QWidget* parent, const char* name, int w, int h)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(w, h);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void ShowFailed(QWidget* parent)
{
    UlvoMsgWidget::ShowMsgBox(parent, EditorText("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
} // namespace

SnapshotImgWidget::SnapshotImgWidget(QWidget* parent, const QImage* image) : QWidget(parent), m_pImage(image)
{
    setObjectName(QStringLiteral("DrawWidget"));
}

void SnapshotImgWidget::paintEvent(QPaintEvent*)
{
    if (!m_pImage || m_pImage->isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), *m_pImage);
}

void SnapshotEditorWidget::SetSnapshotFolder(const QString& folder)
{
    SnapshotFolder() = folder;
}

QString SnapshotEditorWidget::GetSnapshotFolder()
{
    return SnapshotFolder();
}

QList<SnapshotEditorWidget*> OpenSnapshotEditors()
{
    QList<SnapshotEditorWidget*> open;
    for (const QPointer<SnapshotEditorWidget>& editor : Editors())
        if (editor)
            open.append(editor.data());
    return open;
}

SnapshotEditorWidget* OpenSnapshotEditor(QObject* owner, const QModelIndex& item, const Json::Value& launchParams)
{
    const bool noNavigate = GetJsonBool(launchParams, "blNoNavigate", false);
    const int snapshotId = GetJsonIntInRange(launchParams, "SnapshotId", 0);
    const int hbId = GetJsonIntInRange(launchParams, "HbId", 0);
    const QList<SnapshotEditorWidget*> open = OpenSnapshotEditors();
    for (SnapshotEditorWidget* editor : open) {
        if (editor->GetLaunchSnapshotId() == snapshotId && editor->GetHbId() == hbId) {
            RaiseHostDesktopWin(editor);
            return nullptr;
        }
    }
    auto* ownerWidget = qobject_cast<QWidget*>(owner);
    if (open.size() >= SnapshotEditorWidget::kMaxEditors) {
        QWidget* main = GetHostMainWidget();
        UlvoMsgWidget::ShowMsgBox(main ? main : ownerWidget, EditorText("desktop_app_cnt_limit"), MSG_ICON_NONE,
                                  MSG_BUTTONS_OK, true);
        return nullptr;
    }
    auto* editor = new SnapshotEditorWidget(launchParams);
    editor->SetStickToWin(ownerWidget ? ownerWidget->window() : nullptr);
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(editor);
    else
        editor->show();
    editor->UlvoBaseWindow::SlotMask(true);
    editor->SetFilterRule(launchParams["FilterRule"]);
    editor->TakeItemValues(item);
    editor->SetNoNavigate(noNavigate);
    if (editor->GetCurrentId() >= 0)
        editor->SetImage(editor->GetCurrentId());
    return editor;
}

SnapshotEditorWidget::SnapshotEditorWidget(const Json::Value& launchParam) : UlvoBaseWindow(launchParam)
{
    setAttribute(Qt::WA_DeleteOnClose);
    hide();
    m_nLaunchSnapshotId = GetJsonIntInRange(launchParam, "SnapshotId", -1);
    Editors().append(this);
    SetAppType(0);
    AddWindowFlags(0x0E);
    SetTaskBarInfo(GetAppIconPath(2, QStringLiteral("Snapshot"), QStringLiteral("SnapshotEditor")),
                   EditorText("snapshot_snapshot_editor"), false);
    SetIcon(GetAppIconPath(1, QStringLiteral("Snapshot"), QStringLiteral("SnapshotEditor")));
    setMinimumSize(640, 520);
    BuildLayout();
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &SnapshotEditorWidget::SlotClose);
    // The editor's tools are picture buttons without a Cancel: Escape closes as the header does.
    UlvoDialogKeys::Of(this)->SetCancelButton(GetHeader()->GetCloseButton());
    connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigUpdateSnapShotSetting, this,
            &SnapshotEditorWidget::SlotUpdateInfoBarText);
    connect(AppSignaler::Instance(), &AppSignaler::SigSnapshotChanged, this, &SnapshotEditorWidget::SlotUpdate);
    ResetViewState();
    UpdateTexts();
    for (QPushButton* button : {m_pRotateLeft, m_pRotateRight, m_pBlur, m_pMask, m_pSave, m_pDownload, m_pDelete})
        button->setEnabled(false);
}

SnapshotEditorWidget::~SnapshotEditorWidget()
{
    Editors().removeAll(QPointer<SnapshotEditorWidget>(this));
    Editors().removeAll(QPointer<SnapshotEditorWidget>());
}

void SnapshotEditorWidget::BuildLayout()
{
    m_pInfoBar = new QWidget(this);
    m_pInfoBar->setObjectName(QStringLiteral("WidgetInfoBar"));
    m_pInfoBar->setMinimumSize(636, 21);
    m_pCamLabel = new QLabel(m_pInfoBar);
    m_pCamLabel->setObjectName(QStringLiteral("LabelCameraName"));
    m_pCamLabel->setAlignment(Qt::AlignCenter);
    m_pTimeLabel = new QLabel(m_pInfoBar);
    m_pTimeLabel->setObjectName(QStringLiteral("LabelTime"));
    m_pTimeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = this->font();
    font.setPointSize(13);
    font.setBold(true);
    m_pCamLabel->setFont(font);
    m_pTimeLabel->setFont(font);

    m_pStack = new QStackedWidget(this);
    m_pView = new QWidget(m_pStack);
    m_pView->setObjectName(QStringLiteral("WidgetView"));
    m_pView->setMinimumSize(636, 415);
    m_pView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pView->setMouseTracking(true);
    m_pImgWidget = new SnapshotImgWidget(m_pView, &m_workingImage);
    m_pImgWidget->hide();
    m_pImgWidget->setCursor(GetAppCursor(0));
    m_pImgWidget->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pHint = new UlvoHintPanel(m_pStack);
    m_pStack->addWidget(m_pView);
    m_pStack->addWidget(m_pHint);
    for (QWidget* w : {static_cast<QWidget*>(m_pView), m_pInfoBar, static_cast<QWidget*>(m_pCamLabel),
                       static_cast<QWidget*>(m_pTimeLabel)})
        BindPlayerBackgroundColor(w);

    m_pButtonBar = new QWidget(this);
    m_pButtonBar->setObjectName(QStringLiteral("WidgetButtons"));
    m_pButtonBar->setMinimumWidth(636);
    m_pButtonBar->setFixedHeight(48);
    auto* buttons = new QHBoxLayout(m_pButtonBar);
    buttons->setSpacing(12);
    buttons->addStretch(1);
    m_pPrevious = NewEditorButton(m_pButtonBar, "BtnPrevious", 32, 32);
    m_pNext = NewEditorButton(m_pButtonBar, "BtnNext", 32, 32);
    m_pRotateLeft = NewEditorButton(m_pButtonBar, "BtnRotateLeft", 32, 32);
    m_pRotateRight = NewEditorButton(m_pButtonBar, "BtnRotateRight", 32, 32);
    m_pBlur = NewEditorButton(m_pButtonBar, "BtnBlur", 32, 32);
    m_pMask = NewEditorButton(m_pButtonBar, "BtnMask", 32, 32);
    m_pBlur->setCheckable(true);
    m_pMask->setCheckable(true);
    m_pSave = NewEditorButton(m_pButtonBar, "BtnSave", 33, 32);
    m_pDownload = NewEditorButton(m_pButtonBar, "BtnDownload", 32, 32);
    m_pDelete = NewEditorButton(m_pButtonBar, "BtnDelete", 32, 32);
    for (QPushButton* b : {m_pPrevious, m_pNext, m_pRotateLeft, m_pRotateRight, m_pBlur, m_pMask, m_pSave})
        buttons->addWidget(b);
    buttons->addSpacing(-1);
    buttons->addWidget(m_pDownload);
    buttons->addWidget(m_pDelete);
    buttons->addStretch(1);
    // The style sheet has no pictures for these buttons yet: plain glyphs keep them usable.
    const QList<QPair<QPushButton*, QString>> glyphs = {
        {m_pPrevious, QStringLiteral("\u25C0")},   {m_pNext, QStringLiteral("\u25B6")},
        {m_pRotateLeft, QStringLiteral("\u21BA")}, {m_pRotateRight, QStringLiteral("\u21BB")},
        {m_pBlur, QStringLiteral("\u25A6")},       {m_pMask, QStringLiteral("\u25A0")},
        {m_pSave, QStringLiteral("\u2714")},       {m_pDownload, QStringLiteral("\u2B07")},
        {m_pDelete, QStringLiteral("\u2716")}};
    for (const auto& glyph : glyphs)
        glyph.first->setText(glyph.second);
    m_pRevert = NewEditorButton(m_pView, "BtnRevert", 48, 48);
    m_pRevert->setText(QStringLiteral("\u21B6"));
    m_pRevert->move(17, 16);
    m_pRevert->hide();

    m_pSaveMenu = new QWidget(this);
    m_pSaveMenu->setObjectName(QStringLiteral("SaveMenu"));
    auto* menuLayout = new QVBoxLayout(m_pSaveMenu);
    m_pSaveEntry = new QPushButton(m_pSaveMenu);
    m_pSaveAsEntry = new QPushButton(m_pSaveMenu);
    for (QPushButton* entry : {m_pSaveEntry, m_pSaveAsEntry}) {
        entry->setMinimumSize(90, 28);
        entry->setCursor(GetAppCursor(3));
        menuLayout->addWidget(entry);
    }
    m_pSaveMenu->hide();

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(0);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->addWidget(m_pInfoBar);
    layout->addWidget(m_pStack, 1);
    layout->addWidget(m_pButtonBar);
    AddContentWidget(content);

    connect(m_pPrevious, &QPushButton::clicked, this, &SnapshotEditorWidget::SlotNavigate);
    connect(m_pNext, &QPushButton::clicked, this, &SnapshotEditorWidget::SlotNavigate);
    connect(m_pRotateLeft, &QPushButton::clicked, this, &SnapshotEditorWidget::SlotRotateLeft);
    connect(m_pRotateRight, &QPushButton::clicked, this, &SnapshotEditorWidget::SlotRotateRight);
    connect(m_pBlur, &QPushButton::clicked, this, &SnapshotEditorWidget::SlotBlur);
    connect(m_pMask, &QPushButton::clicked, this, &SnapshotEditorWidget::SlotMask);
    connect(m_pRevert, &QPushButton::clicked, this, &SnapshotEditorWidget::SlotReset);
    connect(m_pSave, &QPushButton::clicked, this, &SnapshotEditorWidget::SlotSavePress);
    connect(m_pSaveEntry, &QPushButton::clicked, this, &SnapshotEditorWidget::SlotSave);
    connect(m_pSaveAsEntry, &QPushButton::clicked, this, &SnapshotEditorWidget::SlotSaveAs);
    connect(m_pDelete, &QPushButton::clicked, this, &SnapshotEditorWidget::SlotDelete);
    connect(m_pDownload, &QPushButton::clicked, this, [this] { SlotDownload(false); });
}

QPushButton* SnapshotEditorWidget::GetButton(const QString& objectName) const
{
    return findChild<QPushButton*>(objectName);
}

QString SnapshotEditorWidget::GetHelpPage()
{
    return QString::fromStdString(MakeAppApplicationClassName(0, "SnapshotEditor"));
}

void SnapshotEditorWidget::UpdateTexts()
{
    SetTitle(GetWindowTitleWithServer(GetTextIdByKey(QStringLiteral("snapshot_snapshot_editor")), GetLaunchParams()));
    m_pSaveEntry->setText(EditorText("snapshot_save"));
    m_pSaveEntry->setToolTip(EditorText("snapshot_save"));
    m_pSaveAsEntry->setText(EditorText("snapshot_save_as"));
    m_pSaveAsEntry->setToolTip(EditorText("snapshot_save_as"));
    m_pPrevious->setToolTip(EditorText("event_previous_event"));
    m_pNext->setToolTip(EditorText("event_next_event"));
    m_pRotateLeft->setToolTip(EditorText("snapshot_rotate_left"));
    m_pRotateRight->setToolTip(EditorText("snapshot_rotate_right"));
    m_pBlur->setToolTip(EditorText("snapshot_blur"));
    m_pMask->setToolTip(EditorText("snapshot_mask"));
    m_pSave->setToolTip(EditorText("tq_common_common_save"));
    m_pDownload->setToolTip(EditorText("event_event_export"));
    m_pDelete->setToolTip(EditorText("tq_common_common_delete"));
    m_pRevert->setToolTip(EditorText("tq_common_common_reset"));
}

void SnapshotEditorWidget::UpdateLayout()
{
    m_pRevert->hide();
    CenterImage();
    m_pCamLabel->setGeometry(QRect(QPoint(0, 0), m_pInfoBar->size()));
    m_pTimeLabel->setGeometry(QRect(QPoint(0, 0), m_pInfoBar->size()));
    UpdateButtons();
}

QString SnapshotEditorWidget::MakeTimeText(uint created, uint video) const
{
    const bool bySnapshot = SnapshotSetting::Instance()->GetSortKey() == QLatin1String("snapshot_time");
    return GlobalStore::GetTimeInfo()->FormatTime(bySnapshot ? created : video, QStringLiteral("yyyy/MM/dd hh:mm:ss"));
}

void SnapshotEditorWidget::TakeItemValues(const QModelIndex& item)
{
    m_nCreatedTm = item.data(SNAPSHOT_ROLE_CREATED_TM).toUInt();
    m_nVideoTm = item.data(SNAPSHOT_ROLE_VIDEO_TM).toUInt();
    if (item.data(SNAPSHOT_ROLE_CREATED_TM).isValid())
        m_strTimeText = MakeTimeText(m_nCreatedTm, m_nVideoTm);
    m_nCurrentId = item.data(SNAPSHOT_ROLE_ID).isValid() ? item.data(SNAPSHOT_ROLE_ID).toInt() : m_nLaunchSnapshotId;
    m_strDownloadName = item.data(SNAPSHOT_ROLE_DOWNLOAD_NAME).toString();
    m_strCamName = item.data(SNAPSHOT_ROLE_CAM_NAME).toString();
    m_nByteSize = item.data(SNAPSHOT_ROLE_BYTE_SIZE).toInt();
}

void SnapshotEditorWidget::TakeRecord(const Json::Value& record)
{
    m_nCreatedTm = SnapshotTimeOf(record, "createdTm");
    m_nVideoTm = SnapshotTimeOf(record, "videoTm");
    m_strCamName = SnapshotCameraName(record);
    m_strTimeText = MakeTimeText(m_nCreatedTm, m_nVideoTm);
    const bool byVideo = SnapshotSetting::Instance()->GetNamingRule() != 0;
    m_strDownloadName = MakeSnapshotDownloadName(QString::fromStdString(GetJsonString(record, "fileName", "")),
                                                 m_strCamName, byVideo ? m_nVideoTm : m_nCreatedTm);
    m_nByteSize = GetJsonIntInRange(record, "byteSize", 0);
    const Json::Value& locked = record["locked"];
    m_blLocked = locked.isBool() ? locked.asBool() : (locked.isInt() && locked.asInt64() != 0);
}

QByteArray SnapshotEditorWidget::ReadLocalImage() const
{
    const QString folder = SnapshotFolder();
    // The name comes from the server: only a plain file name inside the folder is read.
    if (folder.isEmpty() || m_strDownloadName.isEmpty() || m_strDownloadName.contains(QLatin1Char('/')) ||
        m_strDownloadName.contains(QLatin1Char('\\')) || m_strDownloadName.contains(QLatin1String("..")))
        return QByteArray();
    QFile file(QDir(folder).filePath(m_strDownloadName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void SnapshotEditorWidget::SetImage(int id)
{
    SetSnapshotId(id);
    if (m_nav.IsEmpty()) {
        if (m_strDownloadName.isEmpty() || m_strCamName.isEmpty() || m_strTimeText.isEmpty()) {
            LoadImage(id);
            return;
        }
    } else {
        const int at = m_nav.IndexOf(id);
        if (at < 0) {
            LoadImage(id);
            return;
        }
        TakeRecord(m_nav.records.value(at));
    }
    // The downloaded copy of the snapshot, a file the server sent, is decoded on the pool; the
    // server is asked again when it is missing or does not decode.
    const QByteArray local = ReadLocalImage();
    if (local.isEmpty()) {
        ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_DEBUG, "Load local image error.");
        LoadImage(id);
        return;
    }
    DecodeServerImageLater(
        this, ServerImageUse::Snapshot, local, QSize(),
        [this, id](const QImage& image) {
            if (id != m_nCurrentId)
                return;
            if (image.isNull()) {
                ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_DEBUG, "Load local image error.");
                LoadImage(id);
                return;
            }
            ShowImage(image);
            UpdateButtons();
            SlotUnmask();
        },
        Qt::IgnoreAspectRatio, "JPG");
}

void SnapshotEditorWidget::LoadImage(int id)
{
    UlvoBaseWindow::SlotMask(true);
    Json::Value params(Json::objectValue);
    params["imgSize"] = 2;
    params["idList"] = id;
    SendWebApi(QLatin1String(kSnapshotApi), QStringLiteral("List"), 1, GetHbId(), params,
               MakeCustomCallback(this, &SnapshotEditorWidget::LoadCallback));
}

void SnapshotEditorWidget::LoadCallback(bool ok, const Json::Value& data, DestructiblePtr)
{
    const Json::Value& records = data["data"];
    if (!ok) {
        ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_DEBUG, "WebAPI error.");
        ShowFailed(this);
    } else if (records.isArray() && !records.empty()) {
        const Json::Value& record = records[0];
        TakeRecord(record);
        // Decoded on the pool; the editor stays masked until the picture is shown.
        const int id = m_nCurrentId;
        DecodeServerImageLater(
            this, ServerImageUse::Snapshot,
            QByteArray::fromBase64(QByteArray::fromStdString(GetJsonString(record, "imageData", ""))), QSize(),
            [this, id](const QImage& image) {
                if (id != m_nCurrentId)
                    return;
                if (image.isNull())
                    ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_DEBUG, "Load image error.");
                else
                    ShowImage(image);
                UpdateButtons();
                SlotUnmask();
            },
            Qt::IgnoreAspectRatio, "JPG");
        return;
    } else {
        const int gone = m_nCurrentId;
        const int neighbour = m_nav.PickNeighbour(gone, m_nav.lastDirection == 1 ? 1 : 2, true);
        m_nav.Remove(gone);
        if (neighbour >= 0) {
            UpdateButtons();
            SlotUnmask();
            SetImage(neighbour);
            return;
        }
        m_nCurrentId = -1;
        ShowNoSnapshot();
    }
    UpdateButtons();
    SlotUnmask();
}

void SnapshotEditorWidget::ShowImage(const QImage& image)
{
    m_pImgWidget->show();
    m_pInfoBar->show();
    m_pStack->setCurrentWidget(m_pView);
    ResetViewState();
    m_pCamLabel->setText(m_strCamName);
    m_pTimeLabel->setText(m_strTimeText);
    const QString title = EditorText("snapshot_snapshot_editor");
    SetToolTipText(!m_strCamName.isEmpty() && !m_strTimeText.isEmpty()
                       ? title + QStringLiteral(" - ") + m_strCamName + QStringLiteral(" - ") + m_strTimeText
                       : title);
    m_savedImage = image.convertToFormat(QImage::Format_ARGB32);
    m_workingImage = m_savedImage.copy();
    FitImage();
    CenterImage();
}

void SnapshotEditorWidget::ShowNoSnapshot()
{
    m_pImgWidget->hide();
    m_nToolMode = TOOL_NONE;
    m_pBlur->setChecked(false);
    m_pMask->setChecked(false);
    m_pRevert->hide();
    for (QPushButton* b :
         {m_pPrevious, m_pNext, m_pRotateLeft, m_pRotateRight, m_pBlur, m_pMask, m_pSave, m_pDownload, m_pDelete})
        b->setEnabled(false);
    m_strCamName.clear();
    m_strTimeText.clear();
    SetToolTipText(EditorText("snapshot_snapshot_editor"));
    QString hint;
    if (!HasAdvancedPriv(kSnapshotPrivView))
        hint = EditorText("tq_privilege_no_authorized_snapshots");
    else if (m_blNoNavigate)
        hint = EditorText("tq_common_object_not_exist");
    else
        hint = EditorText("snapshot_no_snapshot_tip");
    m_pHint->SetHint(hint, 1);
    m_pInfoBar->hide();
    m_pStack->setCurrentWidget(m_pHint);
}

bool SnapshotEditorWidget::IsNoSnapshotShown() const
{
    return m_pStack->currentWidget() == m_pHint;
}

QString SnapshotEditorWidget::GetHintText() const
{
    return m_pHint->GetTextLabel()->text();
}

void SnapshotEditorWidget::UpdateButtons()
{
    if (m_nCurrentId < 0) {
        for (QPushButton* b : {m_pRotateLeft, m_pRotateRight, m_pBlur, m_pMask, m_pSave, m_pDownload, m_pDelete})
            b->setEnabled(false);
        m_pRevert->hide();
        return;
    }
    const bool mayEdit = HasAdvancedPriv(kSnapshotPrivEdit);
    for (QPushButton* b : {m_pRotateLeft, m_pRotateRight, m_pBlur, m_pMask})
        b->setEnabled(mayEdit);
    m_pDownload->setEnabled(HasAdvancedPriv(kSnapshotPrivDownload));
    if (HasPendingEdits()) {
        m_pSave->setEnabled(mayEdit);
        m_pRevert->show();
        m_pRevert->raise();
    } else {
        m_pSave->setEnabled(false);
        m_pRevert->hide();
    }
    m_pDelete->setEnabled(m_blIdValid && m_nCurrentId != -1 && !m_blLocked && HasAdvancedPriv(kSnapshotPrivDelete));
}

void SnapshotEditorWidget::CloseSaveMenu()
{
    m_pSaveMenu->hide();
}

void SnapshotEditorWidget::SlotSavePress()
{
    if (m_pSaveMenu->isVisible()) {
        CloseSaveMenu();
        return;
    }
    m_pSaveMenu->adjustSize();
    const QPoint saveAt = m_pSave->mapTo(this, QPoint(0, 0));
    const int bottom = m_pButtonBar->mapTo(this, QPoint(0, m_pButtonBar->height())).y() - 40;
    m_pSaveMenu->move(saveAt.x(), bottom - m_pSaveMenu->height());
    m_pSaveMenu->show();
    m_pSaveMenu->raise();
}

void SnapshotEditorWidget::SlotSave()
{
    if (!HasAdvancedPriv(kSnapshotPrivEdit))
        return;
    CloseSaveMenu();
    m_pRevert->hide();
    SendEdit(false, false);
}

void SnapshotEditorWidget::SlotSaveAs()
{
    if (!HasAdvancedPriv(kSnapshotPrivEdit))
        return;
    CloseSaveMenu();
    m_pRevert->hide();
    SendEdit(true, false);
}

void SnapshotEditorWidget::SendEdit(bool createCopy, bool downloadAfter)
{
    if (!m_blIdValid)
        return;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    m_workingImage.save(&buffer, "JPG");
    Json::Value params(Json::objectValue);
    params["id"] = m_nCurrentId;
    params["width"] = m_workingImage.width();
    params["height"] = m_workingImage.height();
    params["createCopy"] = createCopy;
    params["byteSize"] = int(jpeg.size());
    params["imageData"] = jpeg.toBase64().toStdString();
    UlvoBaseWindow::SlotMask(true);
    SendWebApi(QLatin1String(kSnapshotApi), QStringLiteral("Edit"), 1, GetHbId(), params,
               DestructiblePtr(new SnapshotEditEvent(downloadAfter)),
               MakeCustomCallback(this, &SnapshotEditorWidget::SaveAndEditCallback));
}

void SnapshotEditorWidget::SaveAndEditCallback(bool ok, const Json::Value& data, DestructiblePtr context)
{
    SlotUnmask();
    if (!ok) {
        // The edits were not stored: they stay pending on the shown snapshot so the operator
        // can try again or revert.
        ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_DEBUG, "Save or edit error.");
        ShowFailed(this);
        UpdateButtons();
        return;
    }
    m_blIdValid = true;
    m_nCurrentId = GetJsonIntInRange(data, "snapshotId", m_nCurrentId);
    CloseSaveMenu();
    m_pRevert->hide();
    m_blListChanged = true;
    m_nEditFlags = 0;
    m_savedImage = m_workingImage.copy();
    UpdateButtons();
    auto* event = dynamic_cast<SnapshotEditEvent*>(context.data());
    if (event && event->DownloadAfterSave)
        SlotDownload(false);
}

void SnapshotEditorWidget::SlotDelete()
{
    CloseSaveMenu();
    if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, EditorText("snapshot_del_warning"), MSG_ICON_QUESTION,
                                                       MSG_BUTTONS_YES_NO, true)
                                 ->SetConfirmsRisk())
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &SnapshotEditorWidget::SlotConfirmDelete);
}

void SnapshotEditorWidget::SlotConfirmDelete()
{
    if (!m_blIdValid)
        return;
    Json::Value params(Json::objectValue);
    params["objList"] = MakeSnapshotObjList(0, {m_nCurrentId});
    SendWebApi(QLatin1String(kSnapshotApi), QStringLiteral("Delete"), 1, GetHbId(), params,
               MakeCustomCallback(this, &SnapshotEditorWidget::DeleteCallback));
}

void SnapshotEditorWidget::DeleteCallback(bool ok, const Json::Value&, DestructiblePtr)
{
    if (!ok) {
        ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_DEBUG, "Delete error.");
        ShowFailed(this);
        return;
    }
    m_blDeleted = true;
    m_blListChanged = true;
    m_nEditFlags = 0;
    const int neighbour = m_nav.PickNeighbour(m_nCurrentId, 0, false);
    if (neighbour < 0) {
        ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_DEBUG, "No next image");
        m_nCurrentId = -1;
        ShowNoSnapshot();
        return;
    }
    ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_DEBUG, "Next image: %d", neighbour);
    SetImage(neighbour);
}

void SnapshotEditorWidget::SlotDownload(bool blDirectDownload)
{
    if (!HasAdvancedPriv(kSnapshotPrivDownload))
        return;
    CloseSaveMenu();
    if (blDirectDownload || !HasPendingEdits()) {
        const uint t = SnapshotSetting::Instance()->GetNamingRule() != 0 ? m_nVideoTm : m_nCreatedTm;
        DownloadTaskInfo task;
        task.FileType = 1;
        task.FileName = LocalizeSnapshotDownloadName(m_strDownloadName, m_strCamName, t);
        task.FileSizeByte = m_nByteSize;
        task.HbId = GetHbId();
        task.JsonParams["id"] = m_nCurrentId;
        FileDownloadMgr::Instance()->InsertTask(task);
        return;
    }
    if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, EditorText("tq_common_common_confirm_save"),
                                                       MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)) {
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &SnapshotEditorWidget::SlotEditDownload);
        connect(box, &UlvoMsgWidget::SigNoClicked, this, &SnapshotEditorWidget::SlotDirectDownload);
    }
}

void SnapshotEditorWidget::SlotEditDownload()
{
    if (HasAdvancedPriv(kSnapshotPrivDownload))
        SendEdit(false, true);
}

void SnapshotEditorWidget::SlotDirectDownload()
{
    SlotDownload(true);
}

void SnapshotEditorWidget::SlotClose()
{
    CloseSaveMenu();
    if (!HasPendingEdits()) {
        SlotCloseWidget();
        return;
    }
    if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, EditorText("tq_common_confirm_lostchange"),
                                                       MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)
                                 ->SetConfirmsRisk())
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &SnapshotEditorWidget::SlotCloseWidget);
}

void SnapshotEditorWidget::SlotCloseWidget()
{
    if (m_blListChanged)
        emit SigReLoad(m_blDeleted);
    m_blListChanged = false;
    ResetViewState();
    m_nToolMode = TOOL_NONE;
    m_pPrevious->setEnabled(true);
    m_pNext->setEnabled(true);
    m_pBlur->setChecked(false);
    m_pMask->setChecked(false);
    m_nCurrentId = -1;
    m_nav.Clear();
    m_pStack->setCurrentWidget(m_pView);
    close();
    deleteLater();
}

void SnapshotEditorWidget::SlotQEvent(QObject*, QEvent* event)
{
    if (event && event->type() == QEvent::MouseButtonPress && m_pSaveMenu->isVisible()) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (!m_pSaveMenu->rect().contains(m_pSaveMenu->mapFromGlobal(press->globalPos())) &&
            !m_pSave->rect().contains(m_pSave->mapFromGlobal(press->globalPos())))
            CloseSaveMenu();
    }
}

void SnapshotEditorWidget::SlotUpdateInfoBarText()
{
    m_strTimeText = MakeTimeText(m_nCreatedTm, m_nVideoTm);
    m_pTimeLabel->setText(m_strTimeText);
}

void SnapshotEditorWidget::showEvent(QShowEvent* event)
{
    m_eventConnection.Connect(this, &SnapshotEditorWidget::SlotQEvent);
    UlvoBaseWindow::showEvent(event);
}

void SnapshotEditorWidget::hideEvent(QHideEvent* event)
{
    m_eventConnection.Disconnect();
    UlvoBaseWindow::hideEvent(event);
}
