// The door log list delegate (texts, thumbnails, photo, alarm mark, tooltip area) and the
// door log window (one per server and door, counts and pages from the test server, the
// loading mask until both have answered, playing a row) and the panel's log button.
#include "main/app/Door/Texts/DoorLogPlay.h"
#include "main/app/Door/Texts/DoorTexts.h"
#include "gui/Widget/Photo/UserPhotoManager.h"
#include "main/misc/View/DoorView/DoorViewLogInfoBar.h"
#include "main/misc/View/DoorView/DoorViewLogListDelegate.h"
#include "main/misc/View/DoorView/DoorViewLogPanel.h"
#include "main/misc/View/DoorView/DoorViewLogWin.h"
#include "main/misc/View/DoorView/DoorViewLogWinListWidget.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/Json/JsonValue.h"
#include "lib/Language/UlvoLanguage.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextKeyTable.h"
#include "resources/translations/TranslationResources.h"
#include "../../../gui/UlvoTestDesktopHost.h"
#include "../../../lib/Network/NetworkTestSupport.h"
#include "UlvoTestServer.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QImage>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

namespace {
// Checks the door log's list delegate and window by their texts, painted pixels, requests and
// loading mask, with a local test server answering. Row turns a JSON record into a model item and
// Paint has a delegate draw it for the pixel helpers to read. The window tests that load pages
// register the server's replies first, open the window under a TestDesktopHost, and wait for the
// busy flags to reach 0 before judging rows or mask. All tests share one server, which is reset
// before each test, while cleanup stops what a test left running.
const QString kDoorLogApi = QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler");
const QString kPhotoApi = QStringLiteral("ULVO.Tarnwatch.PersonalSettings.Photo");

// A door log row from a JSON record text.
QStandardItem* Row(const char* json)
{
    // The item has no owner until a model takes it, so each call goes straight into appendRow.
    return ToDoorLogItem(NetworkTestSupport::ParseJson(QByteArray(json)));
}

// The item painted by the delegate at 400 x 68 on a white card.
QImage Paint(DoorViewLogListDelegate& delegate, const QModelIndex& index, int width = 400)
{
    QImage image(width, UlvoListDelegate::ITEM_HEIGHT, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    // Painting is more than drawing: the compact delegate also stores the thumbnail's rectangle in
    // the index under kThumbRectRole and may start a photo download. Tests that read either must
    // paint first.
    delegate.paint(&painter, option, index);
    return image;
}

// Pixels of a warm orange (red high, blue low, green about half of red) in the rectangle.
int OrangePixels(const QImage& image, const QRect& rect)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Green is bounded relative to red: (255, 140, 0) counts because 140 lies between 76.5
            // and 178.5, while pure red (green 0) and yellow (green 255) do not.
            if (c.red() > 180 && c.blue() < 90 && c.green() > c.red() * 0.3 && c.green() < c.red() * 0.7)
                ++count;
        }
    }
    return count;
}

// The event texts as the door log shows them in English, for the keys whose bundled
// translation is shorter: the lookup by text id must land on these keys.
class EventTextTranslator : public QTranslator
{
public:
    QString translate(const char*, const char* key, const char*, int) const override
    {
        static const QHash<QByteArray, QString> texts{
            {"axis_access_controller_door_alarm", "Door Alarm"},
            {"axis_access_controller_logger_dropped_event", "Logger Dropped {0} Events"},
            {"axis_access_controller_logger_dropped_alarm", "Logger Dropped {0} Alarms"},
            {"axis_access_controller_acspoint_disable", "Access Point Disabled"},
            {"axis_access_controller_access_granted", "Access Granted"},
            {"tq_common_status_unknown", "Unknown"}};
        // An unknown key yields a null string, which makes Qt ask the next installed translator,
        // so other texts still come from the bundled English ones.
        return texts.value(QByteArray(key));
    }
    // A QTranslator that loaded no file reports itself as empty, and installTranslator then
    // returns false and sends no LanguageChange event. The texts here live in code, so this must
    // say otherwise.
    bool isEmpty() const override { return false; }
};

bool Near(const QColor& a, const QColor& b, int tolerance = 12)
{
    // Compares channel by channel and leaves alpha out; the tolerance absorbs small differences
    // from scaling and blending.
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

QJsonObject LogParams(const QJsonValue& call)
{
    // A recorded request keeps its arguments under "params"; without that key the result is an
    // empty object.
    return call.toObject()["params"].toObject();
}
} // namespace

class TestDoorLog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InitTextKeyTable();
        // The English texts, for this class only: the other classes read bare keys.
        InitTranslationResources();
        m_pEnglish = std::make_unique<LanguageTranslator>(QStringLiteral("enu"));
        QCoreApplication::installTranslator(m_pEnglish.get());
        // Qt searches the translator installed last first, so these texts must be installed after
        // the bundled ones to win over them.
        QCoreApplication::installTranslator(&m_EventTexts);
        // A failure here makes Qt Test skip all test functions of the class.
        QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    }
    void cleanupTestCase()
    {
        // Both translators come out again, or the test classes that run later in this process
        // would see English texts where they expect bare keys.
        QCoreApplication::removeTranslator(&m_EventTexts);
        QCoreApplication::removeTranslator(m_pEnglish.get());
        m_pEnglish.reset();
    }
    void init()
    {
        // The tests compare exact request counts, so each must start from a server without the
        // requests and replies of the one before.
        QVERIFY(m_Server.Reset());
        NetworkTestSupport::LoginTo(m_Server);
    }
    void cleanup()
    {
        // playRow installs a player that holds a reference to a local list. Clearing it here, and
        // not at the end of that test, also covers a check that fails and returns early.
        SetDoorLogPlayer(nullptr);
        // Requests are aborted before the deferred deletes run, so that neither a late answer nor
        // an object waiting for deleteLater reaches the next test.
        AbortAllReq();
        NetworkTestSupport::FlushDeferredDeletes();
    }
    void eventText_data();
    void eventText();
    void ownerAndSourceText_data();
    void ownerAndSourceText();
    void thumbnailName_data();
    void thumbnailName();
    void fullRowDrawsAlarmOnlyAtAlarmLevel();
    void compactTooltipOnlyOverThumbnail();
    void photoDrawnOnceLoaded();
    void sameDoorRaisesOpenWindow();
    void windowLoadsCountsAndPages();
    void failedPageReleasesMask();
    void playRow_data();
    void playRow();
    void panelLogButtonOpensWindow();

private:
    UlvoTestServer m_Server;
    // Created in initTestCase and not with the object, because the translation resources must be
    // registered first.
    std::unique_ptr<LanguageTranslator> m_pEnglish;
    EventTextTranslator m_EventTexts;
};

void TestDoorLog::eventText_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("text");
    QTest::newRow("door alarm with its status") << R"({"evt_type": 30, "owner_info": {"status": 4096}})"
                                                << "Door Alarm (Forced Open)";
    // The count from log_num replaces the {0} in the translated text: "Logger Dropped {0} Events"
    // with 12 becomes "Logger Dropped 12 Events".
    QTest::newRow("logger dropped 12 events") << R"({"evt_type": 36, "owner_info": {"log_num": 12}})"
                                              << "Logger Dropped 12 Events";
    QTest::newRow("logger dropped alarms") << R"({"evt_type": 37, "owner_info": {"log_num": 3}})"
                                           << "Logger Dropped 3 Alarms";
    QTest::newRow("access point disabled") << R"({"evt_type": 7})"
                                           << "Access Point Disabled";
    // Types without a text of their own give the unknown text and not an empty string, so a row
    // still shows something.
    QTest::newRow("type 0 is unknown") << R"({"evt_type": 0})"
                                       << "Unknown";
    QTest::newRow("type 59 is unknown") << R"({"evt_type": 59})"
                                        << "Unknown";
    // The record does carry a status, so this shows that the event type, and not the presence of a
    // status, decides on the suffix in brackets.
    QTest::newRow("no status suffix outside 30 to 34") << R"({"evt_type": 1, "owner_info": {"status": 8}})"
                                                       << "Access Granted";
}

void TestDoorLog::eventText()
{
    QFETCH(QString, record);
    QStandardItemModel model;
    // The temporary UTF-8 bytes live until the end of this statement, long enough for Row, which
    // copies the text before parsing it.
    model.appendRow(Row(record.toUtf8().constData()));
    QTEST(DoorViewLogListDelegate::EventText(model.index(0, 0)), "text");
}

void TestDoorLog::ownerAndSourceText_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("person");
    // Only the owner text carries the direction (owner_direct 1 is Exit, 0 is Enter); the person
    // name is the bare owner name.
    QTest::newRow("door owner leaving") << R"({"owner_name": "Front", "owner_type": 7, "owner_direct": 1,
        "src_name": "Main", "src_type": 5})"
                                        << "Front - Exit"
                                        << "Main"
                                        << "Front";
    // Without a name the text falls back to one chosen by type, and the direction is left out, so
    // it reads "Unknown Door" and not "Unknown Door - Exit". The person name falls back to
    // Anonymous whatever the owner's type.
    QTest::newRow("empty name: no direction") << R"({"owner_type": 7, "owner_direct": 1, "src_type": 3})"
                                              << "Unknown Door"
                                              << "Unknown Schedule"
                                              << "Anonymous";
    // For type 8 the source text gets the suffix too. The record has no separate direction for the
    // source, yet both sides read "Enter REX".
    QTest::newRow("identification point") << R"({"owner_name": "R1", "owner_type": 8, "owner_direct": 0,
        "owner_idpt_type": 1, "src_name": "Reader 2", "src_type": 8})"
                                          << "R1 - Enter REX"
                                          << "Reader 2 - Enter REX"
                                          << "R1";
    QTest::newRow("person without name") << R"({"owner_type": 1, "src_type": 0})"
                                         << "Anonymous"
                                         << "Unknown"
                                         << "Anonymous";
    // A type with no fallback text of its own leaves owner and source empty, while the person name
    // still reads Anonymous.
    QTest::newRow("other type without name is empty") << R"({"owner_type": 9, "src_type": 9})"
                                                      << ""
                                                      << ""
                                                      << "Anonymous";
}

void TestDoorLog::ownerAndSourceText()
{
    QFETCH(QString, record);
    QStandardItemModel model;
    model.appendRow(Row(record.toUtf8().constData()));
    const QModelIndex index = model.index(0, 0);
    QTEST(DoorViewLogListDelegate::OwnerText(index), "owner");
    QTEST(DoorViewLogListDelegate::SourceText(index), "source");
    QTEST(DoorViewLogListDelegate::PersonName(index), "person");
}

void TestDoorLog::thumbnailName_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("compact");
    QTest::addColumn<QString>("full");
    // The two layouts differ only for a controller: the compact one shows the door icon in its
    // place. A record without an owner type is treated the same way.
    QTest::newRow("controller") << R"({"owner_type": 5})"
                                << "icon_thumb_door"
                                << "icon_thumb_access_controller";
    QTest::newRow("no owner type") << R"({})"
                                   << "icon_thumb_door"
                                   << "icon_thumb_access_controller";
    QTest::newRow("door") << R"({"owner_type": 7})"
                          << "icon_thumb_door"
                          << "icon_thumb_door";
    QTest::newRow("person without photo") << R"({"owner_type": 1})"
                                          << "icon_thumb_default_photo"
                                          << "icon_thumb_default_photo";
    QTest::newRow("anonymous") << R"({"owner_type": 2, "photo_name": "Anonymous"})"
                               << "icon_thumb_default_anonymous"
                               << "icon_thumb_default_anonymous";
    // An empty name means that no stock icon applies and the picture has to come from the photo
    // itself. Under type 1 the lower-case "anonymous" is an ordinary photo name.
    QTest::newRow("a photo called anonymous is a photo") << R"({"owner_type": 1, "photo_name": "anonymous"})"
                                                         << ""
                                                         << "";
}

void TestDoorLog::thumbnailName()
{
    QFETCH(QString, record);
    QFETCH(QString, compact);
    QFETCH(QString, full);
    QStandardItemModel model;
    model.appendRow(Row(record.toUtf8().constData()));
    DoorViewLogListDelegate compactDelegate(nullptr, true), fullDelegate(nullptr, false);
    QCOMPARE(compactDelegate.ThumbnailName(model.index(0, 0)), compact);
    QCOMPARE(fullDelegate.ThumbnailName(model.index(0, 0)), full);
    // An icon name alone proves little, so each one must also lead to an image that loads; a wrong
    // path would give a null pixmap. Photo rows have no icon to load.
    if (!compact.isEmpty()) {
        QVERIFY(!LoadScaledPixmap(compactDelegate.ThumbnailPath(compact), QSize()).isNull());
        QVERIFY(!LoadScaledPixmap(fullDelegate.ThumbnailPath(full), QSize()).isNull());
    }
}

void TestDoorLog::fullRowDrawsAlarmOnlyAtAlarmLevel()
{
    QStandardItemModel model;
    // In Fatal mode the tester aborts the run on a broken model signal or index. It is attached
    // before the rows are added so that the insertions are checked as well.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.appendRow(Row(R"({"evt_type": 30, "log_level": 2, "owner_type": 7, "owner_name": "Front",
                            "owner_info": {"status": 4096}, "src_name": "Main", "src_type": 6})"));
    // Same event type as the row above but level 1 and not 2, so a difference in the alarm mark
    // can only come from the level or the details, not from the type.
    model.appendRow(Row(R"({"evt_type": 30, "log_level": 1, "owner_type": 7, "owner_name": "Front"})"));
    DoorViewLogListDelegate full(nullptr, false), compact(nullptr, true);
    // The width must equal the one Paint uses by default, or the area searched would not be where
    // the mark is drawn.
    const QRect alarmArea = full.RightBottomRect(400);
    QVERIFY(OrangePixels(Paint(full, model.index(0, 0)), alarmArea) > 5);
    QCOMPARE(OrangePixels(Paint(full, model.index(1, 0)), alarmArea), 0);
    // The whole row is searched here, since the compact layout must show no mark anywhere, even
    // for the row at alarm level.
    QCOMPARE(OrangePixels(Paint(compact, model.index(0, 0)), QRect(0, 0, 400, 68)), 0);
    // The full delegate's thumbnail of a door's row is the wide door image.
    const QImage image = Paint(full, model.index(0, 0));
    const QImage door = LoadScaledPixmap(full.ThumbnailPath("icon_thumb_door"), QSize(64, 48)).toImage();
    // The thumbnail starts at (10, 10), so pixel (12, 12) of the row is pixel (2, 2) of the scaled
    // door image.
    QVERIFY(Near(image.pixelColor(12, 12), door.pixelColor(2, 2)));
}

void TestDoorLog::compactTooltipOnlyOverThumbnail()
{
    UlvoListView view(nullptr);
    auto* model = new QStandardItemModel(&view);
    view.setModel(model);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    DoorViewLogListDelegate compact(&view, true), full(&view, false);
    compact.SetListView(&view);
    full.SetListView(&view);
    model->appendRow(Row(R"({"evt_type": 30, "tmstmp": 1700000000, "owner_type": 7, "owner_info": {"status": 8}})"));
    const QModelIndex index = model->index(0, 0);

    // The full delegate goes first, while the role is still unset; after the compact one has
    // painted, the index would hold a rectangle and the check would prove nothing.
    Paint(full, index);
    QVERIFY(!index.data(DoorViewLogListDelegate::kThumbRectRole).isValid());
    QVERIFY(!full.HasToolTipAt(index, QPoint(20, 20)));

    Paint(compact, index);
    // 48 pixels plus a margin of 10 above and below fill the 68-pixel row. The rectangle covers x
    // 10 to 57, so (20, 20) is inside and (100, 20) is outside.
    QCOMPARE(index.data(DoorViewLogListDelegate::kThumbRectRole).toRect(), QRect(10, 10, 48, 48));
    QVERIFY(compact.HasToolTipAt(index, QPoint(20, 20)));
    QVERIFY(!compact.HasToolTipAt(index, QPoint(100, 20)));
    const QString tip = compact.GetToolTipText(index, QPoint(20, 20));
    QVERIFY2(tip.startsWith(QStringLiteral("<b>Type</b>: Door Alarm<br><b>Time</b>: ")), qPrintable(tip));
    // Only the shape of the time is checked, not its value, so the result does not hang on the
    // machine's time zone.
    QVERIFY2(QRegularExpression(QStringLiteral("<b>Time</b>: \\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d<br>"))
                 .match(tip)
                 .hasMatch(),
             qPrintable(tip));
    QVERIFY2(tip.endsWith(QStringLiteral("<br><b>User</b>: Anonymous")), qPrintable(tip));
}

void TestDoorLog::photoDrawnOnceLoaded()
{
    // The reply has to be registered before the first paint, because that paint already starts the
    // download.
    QVERIFY(m_Server.AddFixture({{"api", kPhotoApi}, {"method", "Load"}, {"handler", "user_photo"}}));
    UlvoListView view(nullptr);
    auto* model = new QStandardItemModel(&view);
    view.setModel(model);
    DoorViewLogListDelegate delegate(&view, true);
    delegate.SetListView(&view);
    model->appendRow(Row(R"({"owner_type": 1, "owner_name": "Ann", "photo_name": "ann.png", "photo_tmstmp": 77})"));
    const QModelIndex index = model->index(0, 0);
    // Connected before painting, so the signal cannot be missed however quickly the photo arrives.
    QSignalSpy done(delegate.GetPhotoManager(), &UserPhotoManager::SigDoneDownloading);

    // Not cached yet: the default photo, and the download starts.
    const QImage before = Paint(delegate, index);
    const QImage fallback =
        LoadScaledPixmap(delegate.ThumbnailPath("icon_thumb_default_photo"), QSize(48, 48)).toImage();
    QVERIFY(Near(before.pixelColor(12, 12), fallback.pixelColor(2, 2)));
    QVERIFY(done.wait(10000));
    const QJsonArray calls = m_Server.Requests(kPhotoApi, "Load");
    QCOMPARE(calls.size(), 1);
    QCOMPARE(LogParams(calls[0])["filename"].toString(), QStringLiteral("ann.png"));
    // Going through QVariant accepts the time stamp whether it was sent as a number or as text.
    QCOMPARE(LogParams(calls[0])["t"].toVariant().toLongLong(), 77);

    // Loaded: the 40 x 30 photo fits 48 x 36, centred in the 48 x 48 thumbnail.
    const QImage after = Paint(delegate, index);
    // Scaling by 1.2 turns 40 x 30 into 48 x 36, which leaves 12 spare rows, 6 of them above: the
    // top moves from 10 to 16. The stored rectangle is that of the photo and not of the whole
    // square.
    QCOMPARE(index.data(DoorViewLogListDelegate::kThumbRectRole).toRect(), QRect(10, 16, 48, 36));
    // (34, 34) is the centre of the photo, 10 + 24 across and 16 + 18 down. (34, 12) lies above
    // its top edge at 16 and must not show the photo's green.
    QVERIFY(Near(after.pixelColor(34, 34), QColor(0, 200, 0)));
    QVERIFY(!Near(after.pixelColor(34, 12), QColor(0, 200, 0)));
    // Asking again takes the cache: no second download.
    Paint(delegate, index);
    // Gives an unwanted second request time to reach the server before the count is read.
    QTest::qWait(100);
    QCOMPARE(m_Server.Requests(kPhotoApi, "Load").size(), 1);
}

void TestDoorLog::sameDoorRaisesOpenWindow()
{
    // The host must exist before a window opens; it records which windows were opened and which
    // were only raised.
    TestDesktopHost host;
    DoorViewLogWin* first = OpenDoorLogWindow(nullptr, QStringLiteral("Front"), 0, 7);
    QVERIFY(first);
    QCOMPARE(first->GetHeader()->GetTitle(), QStringLiteral("Log - Front"));
    QCOMPARE(first->minimumSize(), QSize(940, 515));
    // Server 0 and door 7 together are the key. The second call finds the open window, so the host
    // sees one opening and one raise.
    QCOMPARE(OpenDoorLogWindow(nullptr, QStringLiteral("Front"), 0, 7), first);
    QCOMPARE(host.m_opened.size(), 1);
    QCOMPARE(host.m_raised.size(), 1);
    QCOMPARE(host.m_raised[0].data(), first);

    // The same door id on another recording server is another door.
    DoorViewLogWin* other = OpenDoorLogWindow(nullptr, QString(), 3, 7);
    QVERIFY(other && other != first);
    QCOMPARE(other->GetHeader()->GetTitle(), QStringLiteral("Log - "));
    QCOMPARE(FindDoorLogWindow(3, 7), other);
    QCOMPARE(other->GetListWidget()->GetDoorId(), 7);

    // Closing deletes the window; the next open builds a new one.
    QPointer<DoorViewLogWin> closed(first);
    emit first->SigCloseClicked();
    // The window is deleted later through the event loop and not inside the signal, so the test
    // has to wait for the QPointer to clear.
    QTRY_VERIFY(closed.isNull());
    QVERIFY(!FindDoorLogWindow(0, 7));
    delete other;
    // A plain delete must drop the window from the lookup as well, or the next open would return a
    // dangling pointer.
    QVERIFY(!FindDoorLogWindow(3, 7));
}

void TestDoorLog::windowLoadsCountsAndPages()
{
    // The key "-1" holds the count over the whole category, next to the entries for single values.
    const QJsonObject counts{{"date", QJsonObject{{"-1", 120}, {"2026/12/17", 120}}},
                             {"log_level", QJsonObject{{"-1", 120}}},
                             {"total", 120}};
    QVERIFY(m_Server.AddFixture({{"api", kDoorLogApi},
                                 {"method", "CountByCategoryLog"},
                                 {"reply", QJsonObject{{"success", true}, {"data", counts}}}}));
    // Only two records come back although the total is 120. The row count follows the records,
    // while the page bar follows the total, which leaves further pages of 50 for the next button.
    const QJsonArray records{QJsonObject{{"id", 1}, {"evt_type", 1}, {"tmstmp", 1000}, {"playback", true}},
                             QJsonObject{{"id", 2}, {"evt_type", 30}, {"tmstmp", 900}, {"log_level", 2}}};
    QVERIFY(m_Server.AddFixture(
        {{"api", kDoorLogApi},
         {"method", "ListLog"},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"data", records}, {"total", 120}}}}}}));
    TestDesktopHost host;
    DoorViewLogWin* window = OpenDoorLogWindow(nullptr, QStringLiteral("Front"), 0, 7);
    DoorViewLogWinListWidget* list = window->GetListWidget();
    // Attached while the model is still waiting for its first page, so the filling and every later
    // page change are checked too.
    QAbstractItemModelTester tester(list->GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Showing loads the counts; the mask is up until counts and page have both answered.
    QVERIFY(window->IsMasked());
    QVERIFY(list->GetBusyFlags() & DoorViewLogWinListWidget::BUSY_COUNT);
    QTRY_VERIFY_WITH_TIMEOUT(m_Server.Requests(kDoorLogApi, "ListLog").size() == 1, 10000);
    QTRY_COMPARE(list->GetModel()->rowCount(), 2);
    QTRY_COMPARE(list->GetBusyFlags(), 0);
    QVERIFY(!window->IsMasked());
    QCOMPARE(m_Server.Requests(kDoorLogApi, "CountByCategoryLog").size(), 1);
    QJsonObject params = LogParams(m_Server.Requests(kDoorLogApi, "ListLog")[0]);
    QCOMPARE(params["doorIds"].toString(), QStringLiteral("7"));
    QCOMPARE(params["start"].toInt(), 0);
    QCOMPARE(params["limit"].toInt(), 50);
    // Role kDoorLogFirstRole + 2 holds evt_type, which is 30 in the second record.
    QCOMPARE(list->GetModel()->index(1, 0).data(kDoorLogFirstRole + 2).toInt(), 30);
    UlvoCategoryPageBar* bar = list->GetPage()->GetPageBar();
    QCOMPARE(bar->GetTotal(), 120);

    // The next page asks from row 50.
    bar->GetButton(PAGEBAR_NEXT)->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_Server.Requests(kDoorLogApi, "ListLog").size() == 2, 10000);
    params = LogParams(m_Server.Requests(kDoorLogApi, "ListLog")[1]);
    QCOMPARE(params["start"].toInt(), 50);
    QCOMPARE(params["limit"].toInt(), 50);
    QTRY_COMPARE(list->GetBusyFlags(), 0);

    // Refresh returns to the first page: the counts and the first page again.
    bar->GetButton(PAGEBAR_REFRESH)->click();
    // Read straight after the click: the page number returns to 0 at once and does not wait for
    // the server.
    QCOMPARE(list->GetPage()->GetCurrentPage(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_Server.Requests(kDoorLogApi, "ListLog").size() >= 3, 10000);
    QTRY_COMPARE(list->GetBusyFlags(), 0);
    // The side panel may start the page twice while it rebuilds its tree (the first load
    // is then aborted): every page asked for after the refresh is the first.
    const QJsonArray pages = m_Server.Requests(kDoorLogApi, "ListLog");
    // Entries 0 and 1 are the first load and the next page, so those caused by the refresh start
    // at 2.
    for (int i = 2; i < pages.size(); ++i)
        QCOMPARE(LogParams(pages[i])["start"].toInt(), 0);
    // One count request came from opening and one from the refresh; turning the page asked for
    // none.
    QCOMPARE(m_Server.Requests(kDoorLogApi, "CountByCategoryLog").size(), 2);
    QVERIFY(!window->IsMasked());
    delete window;
}

void TestDoorLog::failedPageReleasesMask()
{
    const QJsonObject counts{{"date", QJsonObject{{"-1", 3}}}, {"log_level", QJsonObject{{"-1", 3}}}, {"total", 3}};
    QVERIFY(m_Server.AddFixture({{"api", kDoorLogApi},
                                 {"method", "CountByCategoryLog"},
                                 {"reply", QJsonObject{{"success", true}, {"data", counts}}}}));
    QVERIFY(
        m_Server.AddFixture({{"api", kDoorLogApi}, {"method", "ListLog"}, {"reply", QJsonObject{{"success", true}}}}));
    // The scripted error is limited to one call, so the first page request fails while the counts
    // still succeed.
    QVERIFY(m_Server.Script({{"api", kDoorLogApi}, {"method", "ListLog"}, {"error_code", 117}, {"count", 1}}));
    TestDesktopHost host;
    DoorViewLogWin* window = OpenDoorLogWindow(nullptr, QStringLiteral("Front"), 0, 8);
    QVERIFY(window->IsMasked());
    QTRY_VERIFY_WITH_TIMEOUT(m_Server.Requests(kDoorLogApi, "ListLog").size() == 1, 10000);
    // A failed page must clear its busy flag just as a good one does; otherwise the mask would
    // stay up and block the window.
    QTRY_COMPARE(window->GetListWidget()->GetBusyFlags(), 0);
    QVERIFY(!window->IsMasked());
    QCOMPARE(window->GetListWidget()->GetModel()->rowCount(), 0);
    delete window;
}

void TestDoorLog::playRow_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("played");
    // -1 stands for "the player must not be called"; other values are the row it must receive.
    QTest::newRow("nothing selected") << QList<int>{} << -1;
    QTest::newRow("no recording") << QList<int>{1} << -1;
    QTest::newRow("with recording") << QList<int>{0} << 0;
    // Rows 0 and 2 both have a recording, so it is the double selection alone that prevents
    // playing.
    QTest::newRow("two rows") << QList<int>{0, 2} << -1;
}

void TestDoorLog::playRow()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, played);
    QList<QPair<int, int>> calls;
    SetDoorLogPlayer([&calls](QWidget*, int serverId, const QModelIndex& row) { calls.append({serverId, row.row()}); });
    // Server id 4 is passed on to the player, which is why the expected call below is (4, row).
    DoorViewLogWinListWidget list(4, nullptr);
    list.SetDoorId(2);
    for (const char* record :
         {R"({"id": 1, "playback": true})", R"({"id": 2, "playback": false})", R"({"id": 3, "playback": true})"})
        list.GetModel()->appendRow(Row(record));
    // Select adds to the selection and leaves earlier rows in it, so {0, 2} really ends with two
    // rows selected. Going through the selection model also bypasses the view's selection mode.
    for (int row : selected)
        list.GetListView()->selectionModel()->select(list.GetModel()->index(row, 0), QItemSelectionModel::Select);
    list.SlotPlayRec();
    if (played < 0) {
        QVERIFY(calls.isEmpty());
    } else {
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0], qMakePair(4, played));
    }
    // The store's filter does not depend on the selected entry.
    const Json::Value filter = list.MakeFilterParam(Json::Value());
    QCOMPARE(QString::fromStdString(filter["doorIds"].asString()), QStringLiteral("2"));
}

void TestDoorLog::panelLogButtonOpensWindow()
{
    TestDesktopHost host;
    DoorViewLogPanel panel(nullptr, 0);
    panel.SetExpanded(true);
    panel.show();
    panel.SetDoor(0, 5);
    // The server holds the door's answer back until it is released, so the request must have
    // arrived before the release is sent.
    QVERIFY(NetworkTestSupport::WaitForRequests(m_Server, kDoorLogApi, 1));
    QVERIFY(!m_Server.Control("door-monitor", QJsonObject{{"name", "Back door"}, {"release", true}}).isNull());
    // GetText gives the full title and text() the one on display, which may be shortened;
    // comparing both shows that nothing was cut.
    QTRY_COMPARE(panel.GetInfoBar()->GetText(), QStringLiteral("Back door"));
    // Expanded, the title has the room between the expand button and the light: not elided.
    QCOMPARE(panel.GetInfoBar()->text(), QStringLiteral("Back door"));
    QVERIFY(panel.GetLogButton()->isVisible() && panel.GetLogButton()->isEnabled());
    panel.GetLogButton()->click();
    DoorViewLogWin* window = FindDoorLogWindow(0, 5);
    QVERIFY(window);
    // The window takes its title from the name the server delivered, so the click has to come
    // after the panel has received it.
    QCOMPARE(window->GetHeader()->GetTitle(), QStringLiteral("Log - Back door"));
    // A second click must lead to the same window, so the host still counts one opening.
    panel.GetLogButton()->click();
    QCOMPARE(FindDoorLogWindow(0, 5), window);
    QCOMPARE(host.m_opened.size(), 1);
    delete window;
}

QObject* NewTestDoorLog()
{
    // The object has no parent, so the caller becomes its owner.
    return new TestDoorLog;
}

#include "TestDoorLog.moc"
