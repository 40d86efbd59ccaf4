/*
 * Builds the wallpaper picker: a category list beside two pages, one for the user's uploaded
 * images and one for the default wallpapers. The constructor asks for both sets at once. Image
 * requests carry their index in an IdxHolder, the replies are decoded in the background, and a
 * grid is filled when the count of decoded images is complete. A choice by button, double click or
 * finished upload leaves through SigSelectImage with name, path, pixmap and type, and then the
 * window closes.
 */
#include "main/desktop/Options/ImageSelectorWidget.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/Grid/UlvoAddDelListView.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Network/IdHolder.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoSimpleCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Utils/WebApiUrl.h"
#include "main/desktop/Options/ImageGridView.h"
#include "main/desktop/Options/OptionsFields.h"
#include "main/misc/Debug/DebugLogger.h"
#include "lib/Tools/UlvoServerImage.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHttpMultiPart>
#include <QLabel>
#include <QMimeDatabase>
#include <QNetworkReply>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <memory>

namespace {
const QString kImageApi = QStringLiteral("ULVO.Tarnwatch.PersonalSettings.Image");
// The arg calls fill %1 to %4 with scheme, host, port and the two-digit image number. They leave
// %x alone, as it is no place marker for them, so it is still there when ScalePath gets the text.
const QString kDefaultUrl =
    QStringLiteral("%1://%2:%3/webman/3rdparty/Tarnwatch/resources/images/%x/default_wallpaper/%4.jpg");
const QString kDefaultSavePath =
    QStringLiteral("/var/packages/Tarnwatch/target/ui/resources/images/%x/default_wallpaper/%1.jpg");
const int kHandCursor = 3;
const int kWarningMs = 5000;

// Retranslate finds these labels by their object name and reads the text key from the TextKey
// property, which the caller has to set on the label returned.
QLabel* DashLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("DashLabel"));
    label->setFixedHeight(28);
    label->setContentsMargins(4, 0, 0, 0);
    return label;
}
} // namespace

ImageSelectorWidget::ImageSelectorWidget() : UlvoBaseWindow(Json::Value())
{
    setFixedSize(860, 545);
    // Closing also leads to the window's deletion, so the methods that choose an image emit their
    // signal first and close last.
    setAttribute(Qt::WA_DeleteOnClose);

    m_pCategModel = new QStandardItemModel(this);
    // The rows get their texts in Retranslate. Their order must match the pages of m_pPageStack,
    // since SlotUpdateCurWidget uses the clicked row as the page index.
    for (int row = 0; row < 2; ++row) {
        auto* item = new QStandardItem;
        item->setSizeHint(QSize(176, 28));
        m_pCategModel->appendRow(item);
    }
    m_pCategList = new UlvoAddDelListView(this, false);
    m_pCategList->setFixedSize(176, 461);
    m_pCategList->SetShowTopBorder(false);
    m_pCategList->setCursor(GetAppCursor(kHandCursor));
    m_pCategList->setItemDelegate(new ImageCategListDelegate(m_pCategList));
    m_pCategList->setModel(m_pCategModel);
    // The picker opens on row 1, the default wallpapers. Setting the row from code emits no
    // clicked signal, so the page stack is set to 1 separately below.
    m_pCategList->setCurrentIndex(m_pCategModel->index(1, 0));

    // My Images: upload, then the images uploaded before.
    auto* myImages = new QWidget(this);
    auto* myLayout = new QVBoxLayout(myImages);
    myLayout->setContentsMargins(0, 0, 0, 0);
    myLayout->setSpacing(0);
    QLabel* uploadTitle = DashLabel(myImages);
    uploadTitle->setProperty("TextKey", QStringLiteral("image_selector_title_upload_local"));
    m_pUploadButton = new UlvoFileButton(QString(), myImages);
    m_pUploadButton->SetFilter(QStringLiteral("Images (*.png *.jpg *.jpeg *.gif *.bmp)"));
    QLabel* historyTitle = DashLabel(myImages);
    historyTitle->setProperty("TextKey", QStringLiteral("image_selector_history"));
    m_pClearAll = new UlvoButton(QString(), myImages);
    // ShowHistoryEmpty enables it once the list has come back with something to clear.
    m_pClearAll->setEnabled(false);
    m_pHint = new UlvoHintPanel(myImages);
    m_pHistoryModel = new QStandardItemModel(this);
    m_pHistoryGrid = new ImageGridView(myImages);
    m_pHistoryGrid->setFixedWidth(611);
    // This grid does not scroll by itself: ShowHistoryImages makes it as tall as its rows, and the
    // scroll area around the page moves it together with the upload part.
    m_pHistoryGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pHistoryGrid->setModel(m_pHistoryModel);
    m_pHistoryStack = new QStackedWidget(myImages);
    m_pHistoryStack->addWidget(m_pHint);
    m_pHistoryStack->addWidget(m_pHistoryGrid);
    m_pHistoryStack->setCurrentWidget(m_pHint);
    auto* uploadRow = new QHBoxLayout;
    uploadRow->addWidget(m_pUploadButton);
    uploadRow->addStretch();
    auto* clearRow = new QHBoxLayout;
    clearRow->addWidget(m_pClearAll);
    clearRow->addStretch();
    myLayout->addWidget(uploadTitle);
    myLayout->addSpacing(9);
    myLayout->addLayout(uploadRow);
    myLayout->addSpacing(16);
    myLayout->addWidget(historyTitle);
    myLayout->addSpacing(9);
    myLayout->addLayout(clearRow);
    myLayout->addWidget(m_pHistoryStack);
    myLayout->addStretch();
    auto* scroll = new UlvoScrollArea(this);
    scroll->setWidget(myImages);
    scroll->setWidgetResizable(true);

    m_pDefaultModel = new QStandardItemModel(this);
    m_pDefaultGrid = new ImageGridView(this);
    // Four columns of 146 take 584, which leaves 27 for the vertical scroll bar.
    m_pDefaultGrid->setFixedWidth(611);
    m_pDefaultGrid->setModel(m_pDefaultModel);

    m_pPageStack = new QStackedWidget(this);
    m_pPageStack->setFixedWidth(611);
    m_pPageStack->addWidget(scroll);
    m_pPageStack->addWidget(m_pDefaultGrid);
    m_pPageStack->setCurrentIndex(1);

    auto* divider = new QWidget(this);
    divider->setObjectName(QStringLiteral("DividerShadowLeft"));
    divider->setFixedWidth(4);
    auto* row = new QHBoxLayout;
    // With these margins the widths add up to the window's 860: 20 + 176 + 13 + 4 + 16 + 611 + 20.
    row->setContentsMargins(20, 0, 20, 0);
    row->setSpacing(0);
    row->addWidget(m_pCategList);
    row->addSpacing(13);
    row->addWidget(divider);
    row->addSpacing(16);
    row->addWidget(m_pPageStack);
    AddContentLayout(row);

    m_pBottomBar = new UlvoBottomBar(this);
    m_pBottomBar->setFixedHeight(48);
    m_pBottomBar->AddRight(BOTTOM_BAR_CHOOSE);
    m_pBottomBar->AddRight(BOTTOM_BAR_CANCEL);
    AddContentWidget(m_pBottomBar);

    // SlotSelect has two forms, one without an index for the button and one for a double-clicked
    // cell, so the connections have to name the overload.
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_CHOOSE), &QAbstractButton::clicked, this,
            qOverload<>(&ImageSelectorWidget::SlotSelect));
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_CANCEL), &QAbstractButton::clicked, this, &QWidget::close);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
    connect(m_pCategList, &QAbstractItemView::clicked, this, &ImageSelectorWidget::SlotUpdateCurWidget);
    connect(m_pUploadButton, &UlvoFileButton::SigPathSelected, this, &ImageSelectorWidget::SlotUploadImage);
    connect(m_pClearAll, &QAbstractButton::clicked, this, &ImageSelectorWidget::SlotConfirmClearAll);
    connect(m_pDefaultGrid, &QAbstractItemView::doubleClicked, this,
            qOverload<const QModelIndex&>(&ImageSelectorWidget::SlotSelect));
    connect(m_pHistoryGrid, &QAbstractItemView::doubleClicked, this,
            qOverload<const QModelIndex&>(&ImageSelectorWidget::SlotSelect));

    // Needs the widgets and both category rows in place, as it writes its texts into them.
    Retranslate();
    LoadDefaultWallpapers();
    LoadHistoryList();
}

ImageSelectorWidget::~ImageSelectorWidget() = default;

void ImageSelectorWidget::Retranslate()
{
    SetTitle(GetTextByKey(QStringLiteral("options_select_image")));
    m_pCategModel->item(0)->setText(GetTextByKey(QStringLiteral("image_selector_my_image")));
    m_pCategModel->item(1)->setText(GetTextByKey(QStringLiteral("image_selector_default_wallpaper")));
    for (QLabel* label : findChildren<QLabel*>(QStringLiteral("DashLabel")))
        label->setText(GetTextByKey(label->property("TextKey").toString()));
    m_pUploadButton->setText(GetTextByKey(QStringLiteral("image_selector_source_upload")));
    m_pClearAll->setText(GetTextByKey(QStringLiteral("taskqueue_clear_all")));
    m_pHint->SetHint(GetTextByKey(QStringLiteral("image_selector_folder_empty")), 0);
}

// Gives the hex digits of the path's Latin-1 bytes, the form in which LoadHistoryImage sends a
// path: "/a.jpg" becomes "2f612e6a7067". The paths in m_historyPaths and in the grid items stay
// plain.
QString ImageSelectorWidget::EncodePath(const QString& path)
{
    return QString::fromLatin1(path.toLatin1().toHex());
}

// The position counts cells from left to right and then down: with four columns, 5 goes to row 1,
// column 1. The delegate paints from the display and decoration roles, while SlotSelect also reads
// the path and the type back, so an item needs all four. The model grows as items are set, so a
// cleared one needs no size beforehand.
void ImageSelectorWidget::AddGridItem(QStandardItemModel* model, int position, const QString& name, const QString& path,
                                      int type, const QPixmap& pixmap)
{
    auto* item = new QStandardItem(name);
    item->setToolTip(name);
    item->setData(path, Qt::UserRole);
    item->setData(type, kTypeRole);
    item->setData(pixmap, Qt::DecorationRole);
    model->setItem(position / ImageGridView::kColumns, position % ImageGridView::kColumns, item);
}

// ---- Default wallpapers ----

void ImageSelectorWidget::LoadDefaultWallpapers()
{
    bool ok = false;
    const int count = GlobalStore::GetTqInfo()->GetValue(QStringLiteral("defaultWallpaperCount"), 0).toInt(&ok);
    // A value that is no number, or a negative one, counts as no wallpapers; the vector below
    // could not take a negative size.
    m_nDefaultCount = ok ? qMax(0, count) : 0;
    m_defaultPixmaps = QVector<QPixmap>(m_nDefaultCount);
    m_nDefaultLoaded = 0;
    for (int i = 1; i <= m_nDefaultCount; ++i) {
        const QString url = ScalePath(kDefaultUrl.arg(GetServerScheme(0), UrlHostText(GetLoginHost()))
                                          .arg(GetLoginPort())
                                          .arg(i, 2, 10, QLatin1Char('0')));
        // The files are numbered from 1 and the vector from 0, so 03.jpg travels with index 2.
        SendGet(MakeNetworkRequest(QUrl(url), QString(), true), DestructiblePtr(new IdxHolder(i - 1)),
                MakeSimpleCallback(this, &ImageSelectorWidget::LoadDefaultWallpaperCallback));
    }
}

void ImageSelectorWidget::LoadDefaultWallpaperCallback(QNetworkReply* reply, DestructiblePtr custom)
{
    // The cast gives null for a missing holder as well as for one of another type; the index is
    // used only after the range check.
    auto* holder = dynamic_cast<IdxHolder*>(custom.get());
    if (!holder || holder->Idx < 0 || holder->Idx >= m_nDefaultCount) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "LoadDefaultWallpaperCallback, pIdxHolder %p",
                 static_cast<void*>(holder));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Load default wallpaper request error: %s",
                 qUtf8Printable(reply->errorString()));
        return;
    }
    // Decoded on the pool; the wallpapers are shown once the last has come back.
    const int idx = holder->Idx;
    DecodeServerImageLater(this, ServerImageUse::Wallpaper, reply->readAll(), QSize(),
                           [this, idx](const QImage& image) {
                               // The list may have been asked for again meanwhile.
                               if (idx >= m_defaultPixmaps.size())
                                   return;
                               // Stored by index, as the decodes may end in any order. A null
                               // image leaves a null pixmap, which ShowDefaultWallpapers passes
                               // over, but it still counts.
                               m_defaultPixmaps[idx] = QPixmap::fromImage(image);
                               if (++m_nDefaultLoaded == m_nDefaultCount) {
                                   m_nDefaultLoaded = 0;
                                   ShowDefaultWallpapers();
                               }
                           });
}

void ImageSelectorWidget::ShowDefaultWallpapers()
{
    m_pDefaultModel->clear();
    int shown = 0;
    for (int i = 0; i < m_defaultPixmaps.size(); ++i) {
        if (m_defaultPixmaps[i].isNull())
            continue;
        // The path keeps the file's own number, while the shown name is counted without gaps. If
        // the second of three is null, the grid has Wallpaper1 with 01.jpg and Wallpaper2 with
        // 03.jpg.
        const QString path = ScalePath(kDefaultSavePath).arg(i + 1, 2, 10, QLatin1Char('0'));
        AddGridItem(m_pDefaultModel, shown, QStringLiteral("Wallpaper%1").arg(shown + 1), path,
                    DESKTOP_WALLPAPER_TYPE_DEFAULT, m_defaultPixmaps[i]);
        ++shown;
    }
}

// ---- Images uploaded before ----

void ImageSelectorWidget::LoadHistoryList()
{
    Json::Value params(Json::objectValue);
    params["type"] = "background";
    SendWebApi(kImageApi, QStringLiteral("List"), 1, 0, params,
               MakeCustomCallback(this, &ImageSelectorWidget::LoadHistoryListCallback));
}

void ImageSelectorWidget::LoadHistoryListCallback(bool blSuccess, const Json::Value& data)
{
    if (!blSuccess) {
        ShowErrorMsgBox(this, data);
        return;
    }
    // The object check comes first, because looking up a name in a JSON array or string is an
    // error in jsoncpp. A reply without a list is treated as an empty list.
    const Json::Value list = data.isObject() && data["list"].isArray() ? data["list"] : Json::Value(Json::arrayValue);
    m_historyPaths.clear();
    m_historyPixmaps.clear();
    m_pHistoryModel->clear();
    // Set before the first request goes out, since the decoded images count it down to 0.
    m_nHistoryToCome = int(list.size());
    for (int i = 0; i < int(list.size()); ++i) {
        // Has to be appended before the request is made, as LoadHistoryImage reads the path from
        // here by index.
        m_historyPaths.append(JsonText(list[i], "path"));
        LoadHistoryImage(i);
    }
    // Goes by the number of entries, not of pictures: the grid replaces the hint at once and is
    // filled later by ShowHistoryImages.
    ShowHistoryEmpty(list.size() == 0);
}

void ImageSelectorWidget::ShowHistoryEmpty(bool empty)
{
    m_pClearAll->setEnabled(!empty);
    // The two branches have different pointer types, so one is cast to the common base that the
    // conditional needs.
    m_pHistoryStack->setCurrentWidget(empty ? static_cast<QWidget*>(m_pHint) : m_pHistoryGrid);
}

void ImageSelectorWidget::LoadHistoryImage(int index)
{
    Json::Value params(Json::objectValue);
    params["retina"] = GetImageScale() > 1;
    params["path"] = EncodePath(m_historyPaths.value(index)).toStdString();
    SendWebApi(kImageApi, QStringLiteral("GetWallpaper"), 1, 0, params, DestructiblePtr(new IdxHolder(index)),
               MakeSimpleCallback(this, &ImageSelectorWidget::LoadHistoryImageCallback));
}

void ImageSelectorWidget::LoadHistoryImageCallback(QNetworkReply* reply, DestructiblePtr custom)
{
    auto* holder = dynamic_cast<IdxHolder*>(custom.get());
    if (!holder || holder->Idx < 0 || holder->Idx >= m_historyPaths.size()) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "LoadHistoryImageCallback, pIdxHolder %p",
                 static_cast<void*>(holder));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Load history image request error: %s",
                 qUtf8Printable(reply->errorString()));
        return;
    }
    // Decoded on the pool; the pictures are shown once the last has come back.
    const int idx = holder->Idx;
    DecodeServerImageLater(this, ServerImageUse::Wallpaper, reply->readAll(), QSize(),
                           [this, idx](const QImage& image) {
                               // Keyed by the place in the server's list, by which
                               // ShowHistoryImages finds the path that belongs to the picture.
                               m_historyPixmaps.insert(idx, QPixmap::fromImage(image));
                               if (--m_nHistoryToCome == 0)
                                   ShowHistoryImages();
                           });
}

void ImageSelectorWidget::ShowHistoryImages()
{
    m_pHistoryModel->clear();
    int shown = 0;
    for (auto it = m_historyPixmaps.cbegin(); it != m_historyPixmaps.cend(); ++it) {
        if (it.value().isNull())
            continue;
        const QString path = m_historyPaths.value(it.key());
        // The name is made up from the running number and the path's suffix, so the first picture
        // shown, if it is a png, is called background1.png. The server's path goes along
        // unchanged.
        AddGridItem(m_pHistoryModel, shown,
                    QStringLiteral("background%1.%2").arg(shown + 1).arg(QFileInfo(path).suffix()), path,
                    DESKTOP_WALLPAPER_TYPE_HISTORY, it.value());
        ++shown;
    }
    // Rounds up to whole rows: 5 images give (5 + 3) / 4 = 2 rows and a height of 340, while 0
    // images give 0.
    const int rows = (shown + ImageGridView::kColumns - 1) / ImageGridView::kColumns;
    m_pHistoryGrid->setFixedHeight(ImageGridView::kRowHeight * rows);
}

// ---- Choosing ----

void ImageSelectorWidget::SlotUpdateCurWidget(const QModelIndex& Index)
{
    if (Index.isValid())
        m_pPageStack->setCurrentIndex(Index.row());
}

void ImageSelectorWidget::SlotSelect()
{
    // Page 0 holds the uploaded images and page 1 the default wallpapers. Only the visible page
    // counts, so a selection left on the other one is ignored.
    ImageGridView* grid = m_pPageStack->currentIndex() == 0 ? m_pHistoryGrid : m_pDefaultGrid;
    const QModelIndexList selected = grid->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        m_pBottomBar->ShowWarningStatus(GetTextByKey(QStringLiteral("image_selector_error_not_an_image")), kWarningMs);
        return;
    }
    // The grids allow a single selected cell, so the first index is the whole selection.
    SlotSelect(selected.first());
}

void ImageSelectorWidget::SlotSelect(const QModelIndex& Index)
{
    if (!Index.isValid())
        return;
    emit SigSelectImage(Index.data(Qt::DisplayRole).toString(), Index.data(Qt::UserRole).toString(),
                        Index.data(Qt::DecorationRole).value<QPixmap>(),
                        DESKTOP_WALLPAPER_TYPE(Index.data(kTypeRole).toInt()));
    close();
}

// ---- Upload and clearing ----

void ImageSelectorWidget::SlotUploadImage(const QString& strPath)
{
    if (!QFileInfo(strPath).isFile()) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "wrong path, strPath %s", qUtf8Printable(strPath));
        return;
    }
    // One upload at a time: m_strUploadPath has room for a single path, which UploadImageCallback
    // reads for the preview. A file picked while one is under way is dropped.
    if (m_pUpload)
        return;
    auto* file = new QFile(strPath);
    if (!file->open(QIODevice::ReadOnly)) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "upload image fail.");
        // Nothing owns the file yet at this point, so it is freed by hand.
        delete file;
        return;
    }
    // Sent through the web-API road like every other call (its certificate check, no
    // nested event loop). The body lives until the road has let go of the request.
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // The image part only refers to the file and reads it while sending, so the file has to live
    // as long as the body and is deleted with it.
    file->setParent(multiPart);
    QHttpPart typePart;
    typePart.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"type\""));
    // The same type that LoadHistoryList asks for.
    typePart.setBody(QByteArrayLiteral("background"));
    multiPart->append(typePart);
    QHttpPart imagePart;
    QString fileName = QFileInfo(strPath).fileName();
    // A quote would end the quoted file name in the header early; my"pic.png is sent as
    // my_pic.png.
    fileName.replace(QLatin1Char('"'), QLatin1Char('_'));
    imagePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                        QStringLiteral("form-data; name=\"upload_image\"; filename=\"%1\"").arg(fileName));
    imagePart.setHeader(QNetworkRequest::ContentTypeHeader, QMimeDatabase().mimeTypeForFile(strPath).name());
    imagePart.setBodyDevice(file);
    multiPart->append(imagePart);

    m_pUpload = multiPart;
    m_strUploadPath = strPath;
    SendWebApiMultipartOwned(kImageApi, QStringLiteral("Upload"), 1, 0, multiPart,
                             MakeCustomCallback(this, &ImageSelectorWidget::UploadImageCallback));
}

void ImageSelectorWidget::UploadImageCallback(bool blSuccess, const Json::Value& data)
{
    // Cleared before the result is looked at, so that a new upload can start after a failed one
    // too.
    m_pUpload = nullptr;
    if (!blSuccess || !data.isObject()) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "upload image fail.");
        return;
    }
    // The preview is read from the local file, so the picture need not be fetched back, while name
    // and path are taken from the server's answer. If LoadScaledPixmap gives a null pixmap, the
    // file is loaded plainly instead.
    const QPixmap pixmap = LoadScaledPixmap(m_strUploadPath, QSize());
    emit SigSelectImage(JsonText(data, "filename"), JsonText(data, "path"),
                        pixmap.isNull() ? QPixmap(m_strUploadPath) : pixmap, DESKTOP_WALLPAPER_TYPE_HISTORY);
    close();
}

// Nothing is cleared here: the request goes out from SlotClearAll, which runs only on the box's
// Yes.
void ImageSelectorWidget::SlotConfirmClearAll()
{
    UlvoMsgWidget* box = ShowMsgBox(this, GetTextByKey(QStringLiteral("options_reset_desktop_status_warn")),
                                    MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)
                             ->SetConfirmsRisk();
    if (box)
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &ImageSelectorWidget::SlotClearAll);
}

void ImageSelectorWidget::SlotClearAll()
{
    SendWebApi(kImageApi, QStringLiteral("ClearAll"), 1, 0, Json::Value(Json::objectValue),
               MakeCustomCallback(this, &ImageSelectorWidget::ClearAllCallback));
}

void ImageSelectorWidget::ClearAllCallback(bool blSuccess, const Json::Value& data)
{
    if (!blSuccess) {
        ShowErrorMsgBox(this, data);
        return;
    }
    // Takes back the height that ShowHistoryImages had set for its rows. The page is emptied here
    // directly, without asking the server for the list again.
    m_pHistoryGrid->setFixedHeight(0);
    m_pHistoryModel->clear();
    ShowHistoryEmpty(true);
}
