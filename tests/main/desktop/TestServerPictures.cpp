// Every window that shows a picture of the server, fed a small file of huge pixels and a normal
// picture by the test server: the huge one is refused at its header with a log line and the
// window shows its failure look (or none), the normal one is shown at its size, and neither
// is decoded on the GUI thread.
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Tools/UlvoServerImage.h"
#include "main/app/Camera/Intercom/IntercomListDelegate.h"
#include "main/app/Camera/Intercom/IntercomLogItem.h"
#include "main/app/Camera/Snapshot/CamListRoles.h"
#include "main/app/Camera/Model/CapRefreshParams.h"
#include "main/app/Camera/Snapshot/CameraController.h"
#include "main/app/Camera/WebApi/SnapshotLoader.h"
#include "main/app/Emap/EmapPreviewWidget.h"
#include "main/app/Emap/EmapViewWidget.h"
#include "main/app/Emap/List/EmapEditorWidget.h"
#include "main/app/Emap/List/EmapListWidget.h"
#include "main/app/IOModule/IOModuleHistoryRules.h"
#include "main/app/IOModule/IOModuleHistoryWidget.h"
#include "main/app/Liveview/AlertPanel/AlertPanel.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertHistoryWidget.h"
#include "main/app/Snapshot/SnapshotAppWidget.h"
#include "main/app/Snapshot/SnapshotEditorWidget.h"
#include "main/app/Snapshot/SnapshotListWidget.h"
#include "main/app/Transaction/History/TransHistoryPage.h"
#include "main/app/Recording/RecordingRow.h"
#include "main/desktop/Options/ImageSelectorWidget.h"
#include "main/desktop/TaskBar/Desktop.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/TaskBar.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/PreviewImage/PreviewImageFetcher.h"
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QPointer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QThreadPool>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// Decoded at 4 bytes a pixel this would take 400,000,000 x 4 bytes, or 1.6 GB. Both sides still
// fit the 16-bit fields of a JPEG header, whose limit is 65,535, so one size serves both formats.
const QSize kHuge(20000, 20000);

// QBuffer writes straight into bytes, so the array is complete once save returns. If no encoder
// exists for the format it stays empty, which the test checks before using it.
QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// One flat colour compresses to very little, so the file's length says nothing about its
// dimensions.
QByteArray Picture(const QSize& size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 160, 90));
    return Encoded(image, format);
}

// The CRC-32 a PNG chunk carries, worked out bit by bit: start from all ones, shift right,
// complement at the end.
quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        // The cast to quint8 keeps a negative char such as 0xff from being sign-extended into the
        // upper 24 bits.
        crc ^= quint8(c);
        // The subtraction builds a mask without a branch: a low bit of 1 gives 0xffffffff and
        // mixes in the polynomial, a low bit of 0 gives 0 and leaves a plain shift.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Overwrites width bytes in place, most significant first; the bytes from at onward must already
// exist. With 20000, which is 0x4e20, a width of 2 writes 4e 20 and a width of 4 writes 00 00 4e
// 20.
void PutBigEndian(QByteArray& bytes, int at, quint32 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[at + i] = char((value >> (8 * (width - 1 - i))) & 0xff);
}

// A few hundred bytes of a small picture whose header declares `declared`.
QByteArray Declaring(const QSize& declared, const char* format)
{
    // Starting from a valid 16 x 16 file keeps everything but the declared size well formed, so a
    // reader gets as far as the dimensions.
    QByteArray bytes = Picture(QSize(16, 16), format);
    if (qstrcmp(format, "PNG") == 0) {
        // IHDR follows the signature: length, "IHDR", width, height, five bytes, CRC.
        PutBigEndian(bytes, 16, quint32(declared.width()), 4);
        PutBigEndian(bytes, 20, quint32(declared.height()), 4);
        // Written last, since it must cover the new dimensions: 17 bytes from offset 12 are the
        // type (4) and the chunk's data (13), and the CRC follows at 29. With a stale CRC the file
        // would be rejected as corrupt instead of for its size.
        PutBigEndian(bytes, 29, Crc32(bytes.mid(12, 17)), 4);
        return bytes;
    }
    // JPEG: the frame header (FFC0) holds its length, the precision, then height and width.
    const int frame = bytes.indexOf(QByteArray("\xff\xc0", 2));
    // Without that marker there is nothing to patch; the empty result fails the test's isEmpty
    // check rather than passing an unpatched picture off as the huge one.
    if (frame < 0)
        return QByteArray();
    // Counted from the marker: 2 bytes of marker, 2 of length and 1 of precision put the height at
    // +5 and the width at +7, each 2 bytes wide. Height comes first here, unlike in PNG.
    PutBigEndian(bytes, frame + 5, quint32(declared.height()), 2);
    PutBigEndian(bytes, frame + 7, quint32(declared.width()), 2);
    return bytes;
}

QString Base64(const QByteArray& bytes)
{
    // Base64 is pure ASCII, so the Latin-1 conversion loses nothing.
    return QString::fromLatin1(bytes.toBase64());
}

// A null pixmap reports 0 x 0, while QSize() is -1 x -1 and the two are not equal. Mapping one to
// the other lets "no picture" be compared with QSize() for every kind of window. A variant holding
// no pixmap ends up here as null too.
QSize SizeOf(const QVariant& picture)
{
    const QPixmap pixmap = picture.value<QPixmap>();
    return pixmap.isNull() ? QSize() : pixmap.size();
}

// One map with id 1, the id the editor, viewer and preview rows ask for. Its own width and height
// of 600 x 400 differ from the picture's 64 x 48, so a window reporting the map's size instead of
// the picture's would fail.
QJsonObject EmapStore(const QByteArray& picture)
{
    const QJsonObject map{{"id", 1},
                          {"name", "Lobby"},
                          {"privilege", 1},
                          {"width", 600},
                          {"height", 400},
                          {"items", QJsonArray{}},
                          {"imageData", Base64(picture)}};
    return QJsonObject{{"api", "ULVO.Tarnwatch.Emap"}, {"handler", "emap_store"}, {"maps", QJsonArray{map}}};
}

// One snapshot, so the rows that use it can wait for a model of exactly one row and read index 0.
QJsonObject SnapshotStore(const QByteArray& picture)
{
    const QJsonObject snapshot{
        {"id", 1}, {"camName", "Gate"}, {"createdTm", 1709280000}, {"imageData", Base64(picture)}};
    return QJsonObject{{"api", "ULVO.Tarnwatch.SnapShot"},
                       {"handler", "snapshot_store"},
                       {"snapshots", QJsonArray{snapshot}},
                       {"setting", QJsonObject{{"storagePath", "/volume1/snap"}}}};
}

// One window that shows a picture of the server: `open` serves the picture and opens the
// window, `shown` reads the size of the picture it shows (invalid for none).
struct Caller
{
    // Names the encoder for Picture and also picks the header layout in Declaring, where anything
    // but "PNG" is patched as a JPEG.
    const char* format;
    std::function<bool(const QByteArray&, bool)> open; // the picture, and whether it is the huge one
    // Called again and again while the test waits, so it has to cope with a window that has no
    // picture yet. Reading a model's decoration role here may also be what asks for the picture.
    std::function<QSize()> shown;
};
} // namespace

class TestServerPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void PictureDecodedOffTheGuiThread_data();
    void PictureDecodedOffTheGuiThread();
    void PictureLongerThanTheTextCutShown_data();
    void PictureLongerThanTheTextCutShown();

private:
    // Builds the pair of functions for one window name without opening anything. They capture this
    // and keep their window in the members below, so a Caller is used within the row it was made
    // for.
    Caller Make(const QString& name);

    std::unique_ptr<TestDesktopHost> m_host;
    std::unique_ptr<QObject> m_window;          // the window of the row, or the holder of its parts
    // Watched, not owned: if the window deletes itself or goes with its parent, this becomes null
    // and the delete in cleanup() does nothing.
    QPointer<QWidget> m_viewer;                 // a window that deletes itself when closed
    std::unique_ptr<QStandardItemModel> m_rows; // the rows a delegate or controller is given
    QImage m_loaded;                            // what a loader signalled last
};

void TestServerPictures::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

void TestServerPictures::init()
{
    // Set again for every row, because cleanup() empties the info and the wallpaper row puts in
    // its own.
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 1}});
    QVERIFY(StoreTest::Server().Reset());
    // Made anew for each row and before any window, since the viewer, alert panel and desktop rows
    // build on its areas.
    m_host = std::make_unique<TestDesktopHost>(QSize(1280, 800));
}

void TestServerPictures::cleanup()
{
    // The window first: the e-map list's watch on its editors' destruction reads the editor
    // half destroyed.
    m_window.reset();
    delete m_viewer.data();
    // Released after the delegate or controller in m_window, which was given indexes into these
    // rows.
    m_rows.reset();
    m_loaded = QImage();
    m_host.reset();
    // Decodes still on the pool must end within this row, or they would raise the next row's read
    // counters.
    QThreadPool::globalInstance()->waitForDone();
    // Results the pool posted are delivered first, then the deletions, which are asked for by type
    // because a plain flush can leave them queued.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobalStore::GetTqInfo()->SetInfo({});
}

Caller TestServerPictures::Make(const QString& name)
{
    UlvoTestServer& server = StoreTest::Server();
    if (name == QLatin1String("e-map list row")) {
        // In this and the following branches, open returns false when a fixture is refused or the
        // window never gets its expected row, so a setup failure is told apart from a picture that
        // is not shown.
        return {"PNG",
                [this, &server](const QByteArray& picture, bool) {
                    if (!server.AddFixture(EmapStore(picture)))
                        return false;
                    auto* list = new EmapListWidget(Json::Value(Json::objectValue));
                    // Handed to m_window at once, so cleanup() frees the list even if a later step
                    // returns false.
                    m_window.reset(list);
                    list->resize(800, 600);
                    list->show();
                    list->Activate();
                    // The picture can be asked for only through a row, so the list's reply has to
                    // have arrived first.
                    if (!StoreTest::WaitFor([list] { return list->GetModel()->rowCount() == 1; }))
                        return false;
                    // The row is asked for its picture, as the list asks the rows it shows.
                    list->GetModel()->index(0, 0).data(Qt::DecorationRole);
                    return true;
                },
                [this] {
                    // The static_cast relies on m_window holding what this branch's own open put
                    // there; the two functions of a Caller belong together.
                    auto* list = static_cast<EmapListWidget*>(m_window.get());
                    return SizeOf(list->GetModel()->index(0, 0).data(Qt::DecorationRole));
                }};
    }
    if (name == QLatin1String("e-map editor")) {
        return {"PNG",
                [this, &server](const QByteArray& picture, bool) {
                    if (!server.AddFixture(EmapStore(picture)))
                        return false;
                    auto* list = new EmapListWidget(Json::Value(Json::objectValue));
                    m_window.reset(list);
                    list->resize(800, 600);
                    list->show();
                    list->Activate();
                    if (!StoreTest::WaitFor([list] { return list->GetModel()->rowCount() == 1; }))
                        return false;
                    // SlotEdit takes no argument, so the row to edit is made current first.
                    list->GetListView()->setCurrentIndex(list->GetModel()->index(0, 0));
                    list->SlotEdit();
                    // The editor is found by the map id from EmapStore. It goes into m_viewer
                    // because it is a window of its own, apart from the list that m_window owns.
                    m_viewer = list->GetOpenEditor(1);
                    return m_viewer != nullptr;
                },
                [this] {
                    // qobject_cast passes a null through, so an editor that has closed reads as
                    // showing no picture.
                    auto* editor = qobject_cast<EmapEditorWidget*>(m_viewer.data());
                    const QImage image = editor ? editor->GetView()->GetImage() : QImage();
                    return image.isNull() ? QSize() : image.size();
                }};
    }
    if (name == QLatin1String("alert history row")) {
        return {"JPG",
                [this, &server](const QByteArray& picture, bool) {
                    // The event's cameraId 1 and hbId 0 match the idOnHost and hbId of the channel
                    // in the layout below, tying the event to a camera the page covers.
                    const QJsonObject event{
                        {"id", 1},           {"hbId", 0},        {"cameraId", 1}, {"devType", 1},
                        {"startTime", 1001}, {"stopTime", 1011}, {"reason", 1},   {"snapshot_medium", Base64(picture)}};
                    // Control answers with an object when it took the records; anything else means
                    // the handler has no event to serve.
                    if (!server
                             .Control(QStringLiteral("alert-events"),
                                      QJsonObject{{"records", QJsonArray{event}}, {"timestamp", 5}})
                             .isObject())
                        return false;
                    auto* page = new LiveviewAlertHistoryWidget(nullptr);
                    m_window.reset(page);
                    page->resize(600, 500);
                    page->show();
                    Json::Value layout;
                    Parse(R"({"id": 3, "name": "Lobby", "Channels": [{"itemType": 0, "idOnHost": 1, "hbId": 0,
                        "name": "Door", "enableInstPlay": true}]})",
                          layout, false);
                    // The layout is given once the page is up, and the wait then runs until the
                    // event has become a row.
                    page->SetLayout(layout);
                    return StoreTest::WaitFor([page] { return page->GetModel()->rowCount() == 1; });
                },
                [this] {
                    auto* page = static_cast<LiveviewAlertHistoryWidget*>(m_window.get());
                    return SizeOf(page->GetModel()->index(0, 0).data(Qt::DecorationRole));
                }};
    }
    if (name == QLatin1String("e-map viewer")) {
        return {"PNG",
                [this, &server](const QByteArray& picture, bool) {
                    if (!server.AddFixture(EmapStore(picture)))
                        return false;
                    // The map id and host id are those the viewer asks the server with; id 1 is
                    // the map in EmapStore.
                    Json::Value params(Json::objectValue);
                    params["EmapId"] = 1;
                    params["EmapName"] = "Lobby";
                    params["HbId"] = 0;
                    // The viewer is parented into the host's area and may delete itself, hence
                    // m_viewer rather than m_window.
                    m_viewer = OpenEmapViewer(m_host->m_pArea, params);
                    return m_viewer != nullptr;
                },
                [this] {
                    auto* viewer = qobject_cast<EmapPreviewWidget*>(m_viewer.data());
                    const QImage image = viewer ? viewer->GetView()->GetImage() : QImage();
                    return image.isNull() ? QSize() : image.size();
                }};
    }
    if (name == QLatin1String("layout cell camera preview")) {
        return {"PNG",
                [this, &server](const QByteArray&, bool huge) {
                    // The picture argument goes unused, since the handler draws its own. An
                    // invalid size means nothing is declared and the plain 64 x 48 picture is
                    // served.
                    const QSize declared = huge ? kHuge : QSize();
                    QJsonObject fixture{{"api", "ULVO.Tarnwatch.Camera"},
                                        {"method", "GetSnapshot"},
                                        {"handler", "solid_png"},
                                        {"width", 64},
                                        {"height", 48}};
                    // For the huge case the pixels really drawn shrink to 16 x 16 and the header
                    // alone claims 20000 x 20000, the same trick as Declaring plays.
                    if (declared.isValid()) {
                        fixture["width"] = 16;
                        fixture["height"] = 16;
                        fixture["declare_width"] = declared.width();
                        fixture["declare_height"] = declared.height();
                    }
                    if (!server.AddFixture(fixture))
                        return false;
                    auto* fetcher = new PreviewImageFetcher;
                    m_window.reset(fetcher);
                    // The pair 0 and 12 is the key the picture is read back by in shown, so the
                    // two calls must agree.
                    fetcher->LoadCamPreview(0, 12);
                    return true;
                },
                [this] {
                    const QImage& image = static_cast<PreviewImageFetcher*>(m_window.get())->GetCamPreviewImage(0, 12);
                    return image.isNull() ? QSize() : image.size();
                }};
    }
    if (name == QLatin1String("layout cell e-map preview")) {
        return {"PNG",
                [this, &server](const QByteArray& picture, bool) {
                    if (!server.AddFixture(EmapStore(picture)))
                        return false;
                    auto* fetcher = new PreviewImageFetcher;
                    m_window.reset(fetcher);
                    // Map 1 on host 0, read back below under the same pair.
                    fetcher->LoadEmapPreview(0, 1);
                    return true;
                },
                [this] {
                    const QImage& image = static_cast<PreviewImageFetcher*>(m_window.get())->GetEmapPreviewImage(0, 1);
                    return image.isNull() ? QSize() : image.size();
                }};
    }
    if (name == QLatin1String("I/O module history row")) {
        return {"JPG",
                [this, &server](const QByteArray& picture, bool) {
                    const char* api = "ULVO.Tarnwatch.IOModule";
                    // The count and the log are separate requests, so both are answered, and both
                    // speak of one entry.
                    const QJsonObject counts{
                        {"date", QJsonObject{{"-1", 1}}}, {"iomodule_name", QJsonObject{{"-1", 1}}}, {"total", 1}};
                    const QJsonObject entry{{"id", 1},
                                            {"iomodule_id", 5},
                                            {"iomodule_name", "Door contacts"},
                                            {"port_idx", 0},
                                            {"port_name", "Gate"},
                                            {"port_type", 3},
                                            {"type", 3},
                                            {"timestamp", 1766000000},
                                            {"HbId", 0},
                                            {"snapshot_medium", Base64(picture)}};
                    // If the first fixture is refused the second is not tried, and the row fails
                    // before the widget is built.
                    if (!server.AddFixture({{"api", api},
                                            {"method", "LogCountByCategory"},
                                            {"reply", QJsonObject{{"success", true}, {"data", counts}}}}) ||
                        !server.AddFixture(
                            {{"api", api},
                             {"method", "EnumLog"},
                             {"reply",
                              QJsonObject{{"success", true}, {"data", QJsonObject{{"logs", QJsonArray{entry}}}}}}}))
                        return false;
                    auto* history = new IOModuleHistoryWidget(nullptr);
                    m_window.reset(history);
                    history->resize(900, 600);
                    history->show();
                    return StoreTest::WaitFor([history] { return history->GetModel()->rowCount() == 1; });
                },
                [this] {
                    auto* history = static_cast<IOModuleHistoryWidget*>(m_window.get());
                    // This model hands out its snapshot under a role of its own, not under the
                    // decoration role as the other lists do.
                    return SizeOf(history->GetModel()->index(0, 0).data(IOMH_ROLE_SNAPSHOT));
                }};
    }
    if (name == QLatin1String("POS transaction history row")) {
        return {"JPG",
                [this, &server](const QByteArray& picture, bool) {
                    const char* api = "ULVO.Tarnwatch.Transactions.Transaction";
                    // Each method has its own handler; both serve the transactions passed through
                    // Control further down.
                    const char* routes[][2] = {{"Enum", "pos_tr_enum"}, {"CountByCategory", "pos_tr_count"}};
                    for (const auto& route : routes)
                        if (!server.AddFixture(QJsonObject{{"api", api}, {"method", route[0]}, {"handler", route[1]}}))
                            return false;
                    // Its pos_id of 1 refers to the device "Till 1" with id 1, given to the same
                    // handlers.
                    const QJsonObject transaction{{"id", 1},
                                                  {"transaction_id", 101},
                                                  {"pos_id", 1},
                                                  {"begin_tmstmp", 1773129660},
                                                  {"end_tmstmp", 1773129690},
                                                  {"snapshot_medium", Base64(picture)}};
                    if (server
                            .Control(QStringLiteral("pos-site"),
                                     QJsonObject{{"devices", QJsonArray{QJsonObject{{"id", 1}, {"name", "Till 1"}}}},
                                                 {"transactions", QJsonArray{transaction}}})
                            .isNull())
                        return false;
                    auto* page = new TransHistoryPage(nullptr);
                    m_window.reset(page);
                    page->resize(900, 600);
                    page->show();
                    return StoreTest::WaitFor([page] { return page->GetModel()->rowCount() == 1; });
                },
                [this] {
                    auto* page = static_cast<TransHistoryPage*>(m_window.get());
                    return SizeOf(page->GetModel()->index(0, 0).data(Qt::DecorationRole));
                }};
    }
    if (name == QLatin1String("snapshot list row") || name == QLatin1String("snapshot editor")) {
        // The list row and the editor share the whole setup up to the loaded list. The flag is
        // captured by value, because both functions run after Make has returned and its locals are
        // gone.
        const bool editor = name == QLatin1String("snapshot editor");
        return {"JPG",
                [this, &server, editor](const QByteArray& picture, bool) {
                    if (!server.AddFixture(SnapshotStore(picture)))
                        return false;
                    // The folder is set through a static function and so belongs to no single
                    // editor; setting it before the app is built gives every run of this row the
                    // same start.
                    SnapshotEditorWidget::SetSnapshotFolder(QString());
                    auto* app = new SnapshotAppWidget(Json::Value(Json::objectValue));
                    m_window.reset(app);
                    app->resize(1000, 600);
                    app->show();
                    app->Activate();
                    SnapshotListWidget* list = app->GetListPage();
                    if (!StoreTest::WaitFor([list] { return list->GetModel()->rowCount() == 1; }))
                        return false;
                    if (editor) {
                        list->SlotEditor(list->GetModel()->index(0, 0));
                        // The opened editor is not returned by SlotEditor, so the last entry of
                        // the list of open editors is taken as this one.
                        const QList<SnapshotEditorWidget*> editors = OpenSnapshotEditors();
                        m_viewer = editors.isEmpty() ? nullptr : editors.last();
                    }
                    // The list row needs nothing more than its loaded row; the editor row also
                    // fails if no editor opened.
                    return !editor || m_viewer;
                },
                [this, editor] {
                    if (editor) {
                        auto* shown = qobject_cast<SnapshotEditorWidget*>(m_viewer.data());
                        // A closed editor yields a temporary null image, which the const reference
                        // keeps alive to the end of the block.
                        const QImage& image = shown ? shown->GetSavedImage() : QImage();
                        return image.isNull() ? QSize() : image.size();
                    }
                    SnapshotListWidget* list = static_cast<SnapshotAppWidget*>(m_window.get())->GetListPage();
                    return SizeOf(list->GetModel()->index(0, 0).data(Qt::DecorationRole));
                }};
    }
    if (name == QLatin1String("alert panel card")) {
        return {"JPG",
                [this, &server](const QByteArray& picture, bool) {
                    // cameraId 5 on hbId 0 is the channel the layout below names, so the panel has
                    // reason to show this event.
                    const QJsonObject event{{"id", 1},
                                            {"hbId", 0},
                                            {"startTime", 100},
                                            {"stopTime", 110},
                                            {"devType", 1},
                                            {"cameraId", 5},
                                            {"reason", 1},
                                            {"camera_name", "Gate"},
                                            {"snapshot_medium", Base64(picture)}};
                    if (!server.Control(QStringLiteral("alert-events"), QJsonObject{{"records", QJsonArray{event}}})
                             .isObject())
                        return false;
                    auto* panel = new AlertPanel(m_host->m_pArea);
                    m_window.reset(panel);
                    // The spy watches the controller, not the panel: its signal tells that events
                    // were loaded, after which the card can be counted.
                    QSignalSpy loads(panel->GetController(), &AlertController::SigEventLoad);
                    panel->SetPanelGeometry(QRect(0, 3, 200, 700));
                    Json::Value layout;
                    Parse(R"({"id": 4, "type": 4, "Channels": [{"itemType": 0, "idOnHost": 5, "hbId": 0,
                        "name": "Gate", "enableInstPlay": true}]})",
                          layout, false);
                    panel->SetLayout(layout);
                    panel->show();
                    // The wait runs the event loop for up to 20 seconds; a load that brings no
                    // card is still a failure, since exactly one row is required.
                    return loads.wait(20000) && panel->GetModel()->rowCount() == 1;
                },
                [this] {
                    auto* panel = static_cast<AlertPanel*>(m_window.get());
                    return SizeOf(panel->GetModel()->index(0, 0).data(Qt::DecorationRole));
                }};
    }
    if (name == QLatin1String("camera list snapshot")) {
        return {"PNG",
                [this, &server](const QByteArray&, bool huge) {
                    // As in the layout cell preview, the server draws the picture, 64 x 48
                    // normally or 16 x 16 with the huge size declared.
                    QJsonObject fixture{{"api", "ULVO.Tarnwatch.Camera"},
                                        {"method", "GetSnapshot"},
                                        {"handler", "solid_png"},
                                        {"width", 64},
                                        {"height", 48}};
                    if (huge) {
                        fixture["width"] = 16;
                        fixture["height"] = 16;
                        fixture["declare_width"] = kHuge.width();
                        fixture["declare_height"] = kHuge.height();
                    }
                    if (!server.AddFixture(fixture))
                        return false;
                    m_rows = std::make_unique<QStandardItemModel>();
                    auto* row = new QStandardItem;
                    // The two roles identify the camera to the controller: id 7 on host 0. A bare
                    // model stands in for the camera list.
                    row->setData(7, CAM_ROLE_ID);
                    row->setData(0, CAM_ROLE_OWNER_HB_ID);
                    m_rows->appendRow(row);
                    auto* controller = new CameraController;
                    m_window.reset(controller);
                    controller->RequestSnapshot(m_rows->index(0, 0));
                    return true;
                },
                [this] {
                    auto* controller = static_cast<CameraController*>(m_window.get());
                    const QModelIndex row = m_rows->index(0, 0);
                    // HasSnapshot is asked first, so a refused or still missing picture reads as
                    // none whatever GetSnapshot would return for it.
                    return controller->HasSnapshot(row) ? controller->GetSnapshot(row).size() : QSize();
                }};
    }
    if (name == QLatin1String("camera snapshot loader")) {
        return {"PNG",
                [this, &server](const QByteArray& picture, bool) {
                    // The picture comes inside a JSON reply as base64 text with its type beside
                    // it, not as the body of the response.
                    const QJsonObject data{{"img", Base64(picture)}, {"contentType", "image/png"}};
                    if (!server.AddFixture({{"api", "ULVO.Tarnwatch.CameraCap"},
                                            {"method", "GetSnapshot"},
                                            {"reply", QJsonObject{{"success", true}, {"data", data}}}}))
                        return false;
                    auto* loader = new SnapshotLoader(nullptr, 0);
                    m_window.reset(loader);
                    // The loader keeps nothing the test can read later, so the image is caught
                    // from its signal. Connecting before LoadSnapshot makes sure it is not missed.
                    connect(loader, &SnapshotLoader::SigLoaded, this,
                            [this](const QString&, const QImage& image) { m_loaded = image; });
                    CapRefreshParams params;
                    params.camId = 7;
                    loader->LoadSnapshot(params);
                    return true;
                },
                [this] { return m_loaded.isNull() ? QSize() : m_loaded.size(); }};
    }
    if (name == QLatin1String("intercom log row")) {
        // The row as the intercom log's reply fills it; its snapshot is drawn by the delegate.
        return {"JPG",
                [this](const QByteArray& picture, bool) {
                    Json::Value entry(Json::objectValue);
                    entry["id"] = 1;
                    entry["camera_id"] = 5;
                    entry["timestamp"] = 1766000000;
                    entry["type"] = 4;
                    entry["snapshot_medium"] = Base64(picture).toStdString();
                    m_rows = std::make_unique<QStandardItemModel>();
                    auto* row = new QStandardItem;
                    // The row is filled by the same function the log uses, so the picture sits in
                    // the item in the form the delegate expects.
                    FillIntercomLogItem(row, entry);
                    m_rows->appendRow(row);
                    auto* delegate = new IntercomListDelegate(nullptr, 0);
                    m_window.reset(delegate);
                    // Drawn once, as the list draws its rows.
                    (void)delegate->GetThumbnailPixmap(m_rows->index(0, 0));
                    return true;
                },
                [this] {
                    auto* delegate = static_cast<IntercomListDelegate*>(m_window.get());
                    // The picture is read back through the delegate's own drawing call, so this
                    // sees what a row would be painted with.
                    const QPixmap drawn = delegate->GetThumbnailPixmap(m_rows->index(0, 0));
                    const QPixmap icon(delegate->GetTypeIconPath(4));
                    // The type icon stands in for a snapshot that is not (yet) shown.
                    return drawn.toImage() == icon.toImage() ? QSize() : drawn.size();
                }};
    }
    if (name == QLatin1String("wallpaper picker")) {
        return {"PNG",
                [this, &server](const QByteArray&, bool huge) {
                    const QString path = ScalePath(
                        QStringLiteral("/webman/3rdparty/Tarnwatch/resources/images/%x/default_wallpaper/01.jpg"));
                    // Keyed by path instead of api and method, because the wallpaper is fetched as
                    // a plain file. The path goes through ScalePath so that it holds the name for
                    // the current scale.
                    QJsonObject fixture{{"path", path}, {"handler", "solid_png"}, {"width", 64}, {"height", 48}};
                    if (huge) {
                        fixture["width"] = 16;
                        fixture["height"] = 16;
                        fixture["declare_width"] = kHuge.width();
                        fixture["declare_height"] = kHuge.height();
                    }
                    if (!server.AddFixture(fixture))
                        return false;
                    // The count has to be in place before the picker is constructed, and 1 matches
                    // the single file served. userPriv is passed along so that it holds whether or
                    // not the call replaces the earlier info.
                    GlobalStore::GetTqInfo()->SetInfo(
                        {{QStringLiteral("userPriv"), 1}, {QStringLiteral("defaultWallpaperCount"), 1}});
                    m_viewer = new ImageSelectorWidget;
                    return true;
                },
                [this] {
                    auto* picker = qobject_cast<ImageSelectorWidget*>(m_viewer.data());
                    // The item is null until the picker has filled its model, which reads as no
                    // picture and keeps the test waiting.
                    QStandardItem* first = picker ? picker->GetDefaultModel()->item(0, 0) : nullptr;
                    return first ? SizeOf(first->data(Qt::DecorationRole)) : QSize();
                }};
    }
    if (name == QLatin1String("recording player playlist") ||
        name == QLatin1String("recording player playlist copied")) {
        // The events as the recording list's reply carries them; the door log's range play
        // hands the player a list of its own to copy.
        const bool copied = name == QLatin1String("recording player playlist copied");
        return {"JPG",
                [this, copied](const QByteArray& picture, bool) {
                    Json::Value event(Json::objectValue);
                    event["id"] = 1;
                    event["startTime"] = 1766000000;
                    event["stopTime"] = 1766000060;
                    event["snapshot_medium"] = Base64(picture).toStdString();
                    auto* window = new RecPlayerMainWin(0, false);
                    m_window.reset(window);
                    if (!copied) {
                        Json::Value reply(Json::objectValue);
                        reply["events"].append(event);
                        // The first way in: the player turns the server's reply into playlist rows
                        // itself.
                        window->FillPlaylist(reply);
                        return true;
                    }
                    m_rows = std::make_unique<QStandardItemModel>();
                    auto* row = new QStandardItem;
                    // The second way in: the row is made outside the player, then copied, so the
                    // picture must also reach the player's own model.
                    FillRecordingRow(row, event, true, true);
                    m_rows->appendRow(row);
                    // The list is only lent to the player; m_rows keeps it and is released after
                    // the window in cleanup().
                    window->CopyPlaylist(m_rows.get());
                    return true;
                },
                [this] {
                    auto* window = static_cast<RecPlayerMainWin*>(m_window.get());
                    // Null for an empty playlist, which then reads as showing no picture.
                    QStandardItem* first = window->GetPlaylistModel()->item(0);
                    return first ? SizeOf(first->data(Qt::DecorationRole)) : QSize();
                }};
    }
    if (name == QLatin1String("desktop logo")) {
        return {"PNG",
                [this, &server](const QByteArray&, bool huge) {
                    const QString path = ScalePath(
                        QStringLiteral("/webman/3rdparty/Tarnwatch/resources/images/%x/desktop/watermark_logo.png"));
                    // A plain file again, so the fixture is keyed by the scaled path.
                    QJsonObject fixture{{"path", path}, {"handler", "solid_png"}, {"width", 64}, {"height", 48}};
                    if (huge) {
                        fixture["width"] = 16;
                        fixture["height"] = 16;
                        fixture["declare_width"] = kHuge.width();
                        fixture["declare_height"] = kHuge.height();
                    }
                    if (!server.AddFixture(fixture))
                        return false;
                    // The task bar comes first because the window manager takes it. Both are built
                    // on the host's m_pMain, which cleanup() releases after the manager.
                    auto* bar = new TaskBar(m_host->m_pMain);
                    auto* manager = new DesktopWinMgr(m_host->m_pMain, bar);
                    m_window.reset(manager);
                    // Called directly, so the logo is requested after its fixture is in place.
                    manager->GetDesktop()->LoadLogo();
                    return true;
                },
                [this] {
                    const QImage logo = static_cast<DesktopWinMgr*>(m_window.get())->GetDesktop()->GetLogo();
                    return logo.isNull() ? QSize() : logo.size();
                }};
    }
    // An unknown name gives empty functions, which the tests catch with QVERIFY(window.open), so a
    // misspelt row fails instead of passing unchecked.
    return {};
}

// Each caller twice: a picture whose header declares 20,000 x 20,000 pixels in a few hundred
// bytes, then a normal picture. The camera preview and the logo are answered by the test
// server's solid PNG, which declares the huge size itself.
void TestServerPictures::PictureDecodedOffTheGuiThread_data()
{
    // The caller goes by name and is turned into functions by Make inside the test, since the
    // windows need what init() sets up for each row.
    QTest::addColumn<QString>("caller");
    QTest::addColumn<bool>("huge");
    QTest::addColumn<QSize>("expected"); // of the normal picture
    QTest::addColumn<int>("category");   // where the refusal is logged
    QTest::addColumn<QString>("refusal");
    // Searched for as part of the log text. The e-map line is matched up to its full stop, while
    // the general one leaves open what follows "refused".
    const QString emap = QStringLiteral("Map picture of 20000 x 20000 refused.");
    const QString any = QStringLiteral("Picture of 20000 x 20000 refused");
    const struct
    {
        const char* caller;
        // Where a window scales the 64 x 48 picture, its 4:3 shape is kept: 400 / 64 = 6.25 and 48
        // x 6.25 = 300, while 160 x 120 is 2.5 times each side.
        QSize expected;
        int category;
        QString refusal;
    } callers[] = {
        {"e-map list row", QSize(64, 48), DebugLogger::EMAP, emap},
        {"e-map editor", QSize(64, 48), DebugLogger::EMAP, emap},
        {"e-map viewer", QSize(64, 48), DebugLogger::EMAP, emap},
        // Fitted into 400 x 400.
        {"layout cell e-map preview", QSize(400, 300), DebugLogger::UI, any},
        {"layout cell camera preview", QSize(64, 48), DebugLogger::UI, any},
        {"I/O module history row", QSize(64, 48), DebugLogger::UI, any},
        {"POS transaction history row", QSize(64, 48), DebugLogger::UI, any},
        {"snapshot list row", QSize(64, 48), DebugLogger::UI, any},
        {"snapshot editor", QSize(64, 48), DebugLogger::UI, any},
        // At the thumbnail's size, with the thumbnails' bound on the source.
        {"alert panel card", QSize(160, 120), DebugLogger::UI,
         QStringLiteral("Thumbnail source of 20000 x 20000 refused.")},
        {"alert history row", QSize(160, 120), DebugLogger::UI,
         QStringLiteral("Thumbnail source of 20000 x 20000 refused.")},
        {"camera list snapshot", QSize(160, 120), DebugLogger::UI,
         QStringLiteral("Thumbnail source of 20000 x 20000 refused.")},
        {"camera snapshot loader", QSize(64, 48), DebugLogger::UI, any},
        // Past the intercom snapshots' own bound of 4,096 pixels a side, refused without a line.
        {"intercom log row", QSize(64, 48), DebugLogger::UI, QString()},
        {"wallpaper picker", QSize(64, 48), DebugLogger::UI, any},
        {"recording player playlist", QSize(64, 48), DebugLogger::UI, any},
        {"recording player playlist copied", QSize(64, 48), DebugLogger::UI, any},
        {"desktop logo", QSize(64, 48), DebugLogger::UI, any},
    };
    // Both rows carry the same expected size and refusal text; the huge flag decides which of them
    // the test looks at.
    for (const auto& row : callers) {
        QTest::addRow("%s: declares 20000 x 20000", row.caller)
            << QString::fromLatin1(row.caller) << true << row.expected << row.category << row.refusal;
        QTest::addRow("%s: normal picture", row.caller)
            << QString::fromLatin1(row.caller) << false << row.expected << row.category << row.refusal;
    }
}

void TestServerPictures::PictureDecodedOffTheGuiThread()
{
    QFETCH(QString, caller);
    QFETCH(bool, huge);
    QFETCH(QSize, expected);
    QFETCH(int, category);
    QFETCH(QString, refusal);
    const Caller window = Make(caller);
    QVERIFY(window.open);
    // For windows served by the solid PNG handler this picture is built but not sent; they go by
    // the huge flag alone.
    const QByteArray picture = huge ? Declaring(kHuge, window.format) : Picture(QSize(64, 48), window.format);
    QVERIFY(!picture.isEmpty());
    // The capture starts before the window opens, so a refusal logged during opening is not lost.
    // It is bound to one category, which is how a line logged under the wrong one would be
    // noticed.
    UlvoTestLog log(category, DebugLogger::LOG_WARN);
    // Both counters run on across rows, so they are noted here and only their change is judged.
    const int onGui = ServerImageReadsOnGuiThread();
    const int offGui = ServerImageReadsOffGuiThread();
    QVERIFY(window.open(picture, huge));
    if (huge) {
        QTRY_VERIFY2_WITH_TIMEOUT(log.Text().contains(refusal), qPrintable(log.Text()), 20000);
        // Read on the pool: the line may be a late one of the row before, written by the
        // logger's thread after this capture began.
        QTRY_VERIFY_WITH_TIMEOUT(ServerImageReadsOffGuiThread() > offGui, 20000);
        // The refusal handed back and handled: the window shows no picture of it.
        QThreadPool::globalInstance()->waitForDone();
        // The pool has finished by now, but its answers may still sit in the event queue. Without
        // this flush, a window that had not yet handled its answer would also show nothing, and
        // the next check would prove little.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(window.shown(), QSize());
        // Tells a refusal by size from a picture that was tried and failed to decode, which would
        // also leave the window empty.
        QVERIFY(!log.Text().contains(QStringLiteral("not decoded")));
    } else {
        // Polled, because the picture arrives by way of the server and the pool. For the rows that
        // scale, the size checked is the scaled one.
        QTRY_COMPARE_WITH_TIMEOUT(window.shown(), expected, 20000);
    }
    // Read through the shared decode, on the pool only.
    QCOMPARE(ServerImageReadsOnGuiThread(), onGui);
    // The first check alone would also hold if nothing had been read; a higher count off the GUI
    // thread shows the picture did pass through the counted reader.
    QVERIFY(ServerImageReadsOffGuiThread() > offGui);
}

void TestServerPictures::PictureLongerThanTheTextCutShown_data()
{
    // There is no huge flag here: every row opens a normal picture whose file is long but whose
    // pixels are few.
    QTest::addColumn<QString>("caller");
    QTest::addColumn<QSize>("expected");
    // The windows whose pictures come as base64 texts of a reply read from the server.
    const struct
    {
        const char* caller;
        QSize expected;
    } callers[] = {
        {"e-map list row", QSize(64, 48)},         {"e-map editor", QSize(64, 48)},
        {"e-map viewer", QSize(64, 48)},           {"layout cell e-map preview", QSize(400, 300)},
        {"I/O module history row", QSize(64, 48)}, {"POS transaction history row", QSize(64, 48)},
        {"snapshot list row", QSize(64, 48)},      {"snapshot editor", QSize(64, 48)},
        {"alert panel card", QSize(160, 120)},     {"alert history row", QSize(160, 120)},
        {"camera snapshot loader", QSize(64, 48)},
    };
    for (const auto& row : callers)
        QTest::addRow("%s", row.caller) << QString::fromLatin1(row.caller) << row.expected;
}

// A picture's base64 text is longer than the cut every other text of a reply is held to: its
// call declares it long, and the window shows it whole.
void TestServerPictures::PictureLongerThanTheTextCutShown()
{
    QFETCH(QString, caller);
    QFETCH(QSize, expected);
    // The same Caller as in the other test, so the windows are opened and read in the same way and
    // only the picture's bytes differ.
    const Caller window = Make(caller);
    QVERIFY(window.open);
    // A text of the picture's own before its pixels makes it long: cut, it would not decode.
    QImage image(QSize(64, 48), QImage::Format_RGB32);
    // Same size and colour as the normal picture of the other test, so the expected sizes are the
    // same too.
    image.fill(QColor(40, 160, 90));
    // Letters drawn at random, which no compression of the text shortens much.
    QRandomGenerator letters(115);
    QString note;
    // A random letter out of 26 carries about 4.7 bits, so 60,000 of them need roughly 35,000
    // bytes even when well compressed, or some 47,000 characters of base64. A repeated letter
    // would shrink to almost nothing.
    for (int i = 0; i < 60000; ++i)
        note += QChar(QLatin1Char(char('a' + letters.bounded(26))));
    QByteArray picture;
    QBuffer buffer(&picture);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, window.format);
    // Set before write, which puts the text into the file together with the image.
    writer.setText(QStringLiteral("Description"), note);
    QVERIFY(writer.write(image));
    // Guards the premise of the test: if the cut were raised or the text came out shorter, the
    // picture could fit under it and the row would pass without testing anything.
    QVERIFY(picture.toBase64().size() > 2 * int(kDefaultReplyTextCut));
    QVERIFY(window.open(picture, false));
    // The picture can reach its expected size only if the text came through whole, from the
    // server's reply to the decode.
    QTRY_COMPARE_WITH_TIMEOUT(window.shown(), expected, 20000);
}

QObject* NewServerPicturesTest()
{
    return new TestServerPictures;
}

#include "TestServerPictures.moc"
