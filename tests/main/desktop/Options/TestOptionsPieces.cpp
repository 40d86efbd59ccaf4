// The options pages and the wallpaper picker on their own: how stored values map to
// the controls, what counts as a change, and what the picker asks the test server.
#include "UlvoTestServer.h"
#include "UlvoTestWait.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/GlobalStore/UlvoUserInfo.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/Options/AccountTab.h"
#include "main/desktop/Options/AdvancedTab.h"
#include "main/desktop/Options/DesktopTab.h"
#include "main/desktop/Options/ImageGridView.h"
#include "main/desktop/Options/ImageSelectorWidget.h"
#include "main/desktop/Options/OthersTab.h"
#include "main/desktop/Options/ThumbnailWidget.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QLabel>
#include <QToolTip>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// Fixtures and request queries both use this name, so the two cannot drift apart.
const QString kImageApi = QStringLiteral("ULVO.Tarnwatch.PersonalSettings.Image");
} // namespace

// Each test builds its page or picker afresh and looks at it through its getters. The server and
// the GlobalStore objects are shared, so init() sets them up again before each test.
class TestOptionsPieces : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void StoredAppShowsItsItem_data();
    void StoredAppShowsItsItem();
    void RefusedIdleDurationNamesTheRange_data();
    void RefusedIdleDurationNamesTheRange();
    void DurationAndIdleFieldFollowTheStore_data();
    void DurationAndIdleFieldFollowTheStore();
    void ThumbnailFitsItsBox_data();
    void ThumbnailFitsItsBox();
    void DirectoryAccountGetsPasswordLink();
    void HistoryImagesFillRowsInOrder();
    void NoDefaultWallpapersAsksNothing();
    void DefaultWallpapersSkipFailedOnes();
    void ChoosingWithoutSelectionWarns();
    void UploadPicksTheImageAtOnce();
    void PickedImagePreviewsOnTheDesktopPage();

private:
    // Started once and kept for all tests; init() resets it, and the exact request counts below
    // depend on that.
    UlvoTestServer Server;
    std::unique_ptr<TestDesktopHost> Host;
};

void TestOptionsPieces::initTestCase()
{
    QVERIFY2(Server.Start(), Server.ErrorText());
    // The picker's signal carries these enums. They must be registered before a QSignalSpy can
    // record them and value<>() can read them back.
    qRegisterMetaType<DESKTOP_WALLPAPER_TYPE>();
    qRegisterMetaType<DESKTOP_WALLPAPER_POS>();
}

void TestOptionsPieces::init()
{
    QVERIFY(Server.Reset());
    // Points the login at the local test server, so requests made by the pages and the picker
    // arrive there. The port is known only once the server has started.
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), Server.Port(), QStringLiteral("tester"),
                                              QString(), false);
    GlobalStore::GetLoginInfo()->SetSessionId(QStringLiteral("test-sid"));
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 1}});
    Host = std::make_unique<TestDesktopHost>();
}

void TestOptionsPieces::cleanup()
{
    // The host goes first, then requests still under way are aborted, and the short wait lets the
    // event loop deal with what both have posted before the next test starts.
    Host.reset();
    AbortAllReq();
    QTest::qWait(20);
}

void TestOptionsPieces::StoredAppShowsItsItem_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("readType");
    // Type 1 has two items, index 0 in a window and index 1 in full screen, so the flag decides
    // between them.
    QTest::newRow("live view full screen") << 1 << true << 1 << 1;
    QTest::newRow("camera list") << 5 << false << 4 << 5;
    // Type 4 is not in the list given below, so the page falls back to the first item and reads
    // back as type 1.
    QTest::newRow("type without an item") << 4 << false << 0 << 1;
}

void TestOptionsPieces::StoredAppShowsItsItem()
{
    QFETCH(int, type);
    QFETCH(bool, fullScreen);
    QFETCH(int, index);
    QFETCH(int, readType);
    OthersTab page(nullptr, nullptr);
    // The list must be there before InitSettings, which can only select an item that exists. Type
    // 1 takes two of the five items, so not every id in the list has one.
    SetDefAppList(&page, {1, 2, 3, 5, 9});
    QCOMPARE(page.GetAppBox()->count(), 5);
    page.InitSettings(false, false, true, type, fullScreen, true);
    QCOMPARE(page.GetAppBox()->currentIndex(), index);
    QCOMPARE(page.GetDefaultApp(), readType);
    QCOMPARE(page.IsDefaultAppFullScreen(), index == 1);
    // The page is never shown, so isVisible() would be false in any case. isVisibleTo() tells
    // whether the icon would show along with its page.
    QVERIFY(page.GetTimeInfoIcon()->isVisibleTo(&page));
    page.GetTimeBox()->setCurrentIndex(1);
    QVERIFY(!page.GetTimeInfoIcon()->isVisibleTo(&page));
}

void TestOptionsPieces::DurationAndIdleFieldFollowTheStore_data()
{
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("index");
    // Stored durations count from 1 and items from 0, so 5 selects item 4 and 2 selects item 1.
    // Zero would give -1, which is no selection.
    QTest::newRow("forever") << 5 << 4;
    QTest::newRow("ten seconds") << 2 << 1;
    QTest::newRow("zero selects nothing") << 0 << -1;
}

void TestOptionsPieces::DurationAndIdleFieldFollowTheStore()
{
    QFETCH(int, duration);
    QFETCH(int, index);
    AdvancedTab page(nullptr);
    // The false is the automatic logout, followed by its minutes, and the duration comes last.
    // 65535 is the largest value the field allows.
    page.InitSettings(2, true, true, false, 65535, true, true, duration);
    // Makes the values just loaded the ones IsDirty() compares with.
    page.Commit();
    QCOMPARE(page.GetDurationBox()->currentIndex(), index);
    // No item for colour 2; the second scaler.
    QCOMPARE(page.GetVideoBgBox()->currentIndex(), -1);
    QVERIFY(page.IsUseFFmpegScale());
    // Auto logout off: the field is disabled and does not count.
    QVERIFY(!page.GetIdleDurationEdit()->isEnabled());
    // setText() does not go through the checks made on typing, so a number out of range can get
    // in.
    page.GetIdleDurationEdit()->setText(QStringLiteral("70000"));
    QVERIFY(!page.IsDirty());
    QVERIFY(page.IsInputLegal());
    // With the logout switched on the field counts again, so the same text now makes the page both
    // changed and not legal.
    page.GetAutoLogoutBox()->setChecked(true);
    QVERIFY(page.IsDirty());
    QVERIFY(!page.IsInputLegal());
    // Puts back the last stored number, 65535, and leaves the tick alone.
    page.RevertIllegalIdleDuration();
    QCOMPARE(page.GetIdleMinutes(), 65535);
    QVERIFY(page.IsInputLegal());
}

void TestOptionsPieces::RefusedIdleDurationNamesTheRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // An empty kept text means the key press itself was refused. 70000 can be typed digit by digit
    // and is only found too large when the whole number is checked.
    QTest::newRow("a leading zero is refused as it is typed") << QStringLiteral("0") << QString();
    QTest::newRow("a letter is refused as it is typed") << QStringLiteral("x") << QString();
    QTest::newRow("above the range, refused at save") << QStringLiteral("70000") << QStringLiteral("70000");
}

void TestOptionsPieces::RefusedIdleDurationNamesTheRange()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    AdvancedTab page(nullptr);
    page.InitSettings(0, true, true, true, 30, true, true, 1);
    page.Commit();
    page.show();
    // Key presses and tooltips need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // A tip left from an earlier row could pass for the one expected here.
    QToolTip::hideText();
    UlvoLineEdit* field = page.GetIdleDurationEdit();
    // The field starts with 30. Without clearing it, a typed 0 would make 300, which is within the
    // range.
    field->clear();
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), kept);
    // A refused key has already brought up the tip while typing. Only a text that was kept needs
    // the check at saving to show it.
    if (!kept.isEmpty()) {
        QVERIFY(!page.IsInputLegal());
        page.ShowInputError();
    }
    // Built from the same text key with the limits filled in, so the test does not depend on the
    // language.
    const QString range = GetTextByKey(QStringLiteral("event_detection_enter_value_between"))
                              .replace(QLatin1String("{0}"), QStringLiteral("1"))
                              .replace(QLatin1String("{1}"), QStringLiteral("65535"));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), range);
    QToolTip::hideText();
}

void TestOptionsPieces::ThumbnailFitsItsBox_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("shown");
    // The box is 160 by 120. The width decides here: 320 to 160 halves the image, so 100 becomes
    // 50.
    QTest::newRow("wide image scaled") << QSize(320, 100) << QSize(160, 50);
    // An image that fits is not enlarged.
    QTest::newRow("small image unscaled") << QSize(100, 100) << QSize(100, 100);
    // Here the height decides: 240 to 120 is a half, so 60 becomes 30.
    QTest::newRow("tall image scaled") << QSize(60, 240) << QSize(30, 120);
}

void TestOptionsPieces::ThumbnailFitsItsBox()
{
    QFETCH(QSize, image);
    QFETCH(QSize, shown);
    ThumbnailWidget thumbnail(nullptr);
    QPixmap pixmap(image);
    pixmap.fill(Qt::red);
    thumbnail.SetPixmap(pixmap);
    QCOMPARE(thumbnail.GetShownPixmap().size(), shown);
    // Only the shown picture is scaled; the widget keeps the original at full size.
    QCOMPARE(thumbnail.GetPixmap().size(), image);
    thumbnail.Commit();
    QVERIFY(!thumbnail.IsDirty());
    // The same picture again is a new pick.
    thumbnail.SetPixmap(QPixmap(pixmap));
    // A QPixmap made from another shares its data, so this is still the committed picture. The
    // copy() below has data of its own and counts as a change, although its pixels are the same.
    QVERIFY(!thumbnail.IsDirty());
    QPixmap copy = pixmap.copy();
    thumbnail.SetPixmap(copy);
    QVERIFY(thumbnail.IsDirty());
    thumbnail.Revert();
    QVERIFY(!thumbnail.IsDirty());
}

void TestOptionsPieces::DirectoryAccountGetsPasswordLink()
{
    // The name in this reply, with its part after the @, is what makes the user a directory
    // account once the information is loaded.
    Server.AddFixture({{"api", "ULVO.Tarnwatch.UserPrivilege"},
                       {"method", "LoadOptions"},
                       {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"username", "ann@corp"}}}}}});
    QSignalSpy loaded(GlobalStore::GetUserInfo(), &UlvoUserInfo::SigLoadUserInfoDone);
    GlobalStore::GetUserInfo()->SlotLoadUserInfo();
    // The account type is known only after the reply has come in, and it has to be there before
    // the page is filled.
    QVERIFY(UlvoTestWait::Until([&] { return loaded.size() == 1; }));
    QCOMPARE(GlobalStore::GetUserInfo()->GetUserType(), int(USER_TYPE_LDAP));

    Json::Value data(Json::objectValue);
    data["username"] = "ann@corp";
    data["fullname"] = "Ann";
    data["editable"] = false;
    // The placeholder stands twice on purpose: both places must be filled with serverAddr, as the
    // link checked below shows.
    data["pageUrl"] = "https://{0}/pwd?from={0}";
    data["serverAddr"] = "dir.example";
    AccountTab page(nullptr);
    // Shown before it is filled, because isVisible() is false for any child of a hidden page.
    page.show();
    page.ShowUserInfo(data);
    QVERIFY(page.GetLinkLabel()->isVisible());
    QVERIFY(!page.GetPasswordEdit()->isVisible());
    QVERIFY(page.GetLinkLabel()->text().contains(QStringLiteral("href=\"https://dir.example/pwd?from=dir.example\"")));
    // Not editable: nothing but the name can change.
    QVERIFY(!page.GetPasswordEdit()->isEnabled());
    QVERIFY(!page.GetDescriptionEdit()->isVisible());

    // Without a page the same account keeps its password rows.
    AccountTab plain(nullptr);
    plain.show();
    // The type of the account alone does not hide the password rows; a page address is needed as
    // well.
    data.removeMember("pageUrl");
    plain.ShowUserInfo(data);
    QVERIFY(!plain.GetLinkLabel()->isVisible());
    QVERIFY(plain.GetPasswordEdit()->isVisible());
    // The user information is global, so without this later tests would still find a directory
    // account.
    GlobalStore::GetUserInfo()->Clear();
}

void TestOptionsPieces::HistoryImagesFillRowsInOrder()
{
    QJsonArray list;
    for (const char* path : {"a.png", "/w/b.jpg", "/w/c.png", "/w/d.png", "/w/e.bmp"})
        list.append(QJsonObject{{"path", QString::fromLatin1(path)}});
    Server.AddFixture({{"api", kImageApi},
                       {"method", "List"},
                       {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"list", list}}}}}});
    // The picker can delete itself, as after a choice, so the tests hold it in a QPointer, which
    // then turns null.
    QPointer<ImageSelectorWidget> picker = new ImageSelectorWidget;
    // A row holds four images, so the fifth starts a second row at (1, 0).
    QVERIFY(UlvoTestWait::Until([&] { return picker->GetHistoryModel()->rowCount() == 2; }));
    // The grid grows with its rows, 170 for each, and goes down to 0 when it is empty.
    QCOMPARE(picker->GetHistoryGrid()->height(), 340);
    QVERIFY(picker->GetClearAllButton()->isEnabled());
    // The name is made from the position in the list and the extension of the path: the fifth
    // image, /w/e.bmp, becomes background5.bmp.
    QCOMPARE(picker->GetHistoryModel()->item(1, 0)->text(), QStringLiteral("background5.bmp"));
    QCOMPARE(picker->GetHistoryModel()->item(0, 1)->data(Qt::UserRole).toString(), QStringLiteral("/w/b.jpg"));
    // Type 1 marks a history image; the default wallpapers below carry 0.
    QCOMPARE(picker->GetHistoryModel()->item(0, 1)->data(ImageSelectorWidget::kTypeRole).toInt(), 1);
    // Paths travel as lower-case hex, two digits per byte.
    const QJsonArray gets = Server.Requests(kImageApi, QStringLiteral("GetWallpaper"));
    QCOMPARE(gets.size(), 5);
    QStringList sent;
    for (const QJsonValue& get : gets)
        sent.append(get.toObject()["params"].toObject()["path"].toString());
    // The bytes of a.png are 61 2e 70 6e 67.
    QVERIFY(sent.contains(QStringLiteral("612e706e67")));
    QCOMPARE(ImageSelectorWidget::EncodePath(QStringLiteral("a.png")), QStringLiteral("612e706e67"));
    QCOMPARE(Server.Requests(kImageApi, QStringLiteral("List"))[0].toObject()["params"].toObject()["type"].toString(),
             QStringLiteral("background"));

    // Clearing empties the grid and shows the hint.
    picker->SlotClearAll();
    // The grid changes only after the server has answered, so the test waits for the button to be
    // disabled.
    QVERIFY(UlvoTestWait::Until([&] { return !picker->GetClearAllButton()->isEnabled(); }));
    QCOMPARE(picker->GetHistoryGrid()->height(), 0);
    QCOMPARE(Server.Requests(kImageApi, QStringLiteral("ClearAll")).size(), 1);
    delete picker;
}

void TestOptionsPieces::NoDefaultWallpapersAsksNothing()
{
    // A count that is not a number is taken as zero and not as an error.
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("defaultWallpaperCount"), QStringLiteral("many")}});
    QPointer<ImageSelectorWidget> picker = new ImageSelectorWidget;
    // The history request shows that the picker has begun to load. Only then does it mean
    // something that no wallpaper was asked for.
    QVERIFY(UlvoTestWait::Until([&] { return !Server.Requests(kImageApi, QStringLiteral("List")).isEmpty(); }));
    // A request that must not happen cannot be waited for, so this leaves time for one to turn up.
    QTest::qWait(200);
    QCOMPARE(Server
                 .Requests(QString(), QString(),
                           QStringLiteral("/webman/3rdparty/Tarnwatch/resources/images/1x/default_wallpaper/01.jpg"))
                 .size(),
             0);
    QCOMPARE(picker->GetDefaultModel()->rowCount(), 0);
    // The default page is current; an empty history shows its hint.
    QCOMPARE(picker->GetPageStack()->currentIndex(), 1);
    QVERIFY(!picker->GetClearAllButton()->isEnabled());
    delete picker;
}

void TestOptionsPieces::DefaultWallpapersSkipFailedOnes()
{
    // 01 and 03 exist, 02 is a broken image: two items, numbered without a gap.
    Server.AddFixture({{"path", "/webman/3rdparty/Tarnwatch/resources/images/1x/default_wallpaper/02.jpg"},
                       {"http_method", "GET"},
                       {"body", "not an image"},
                       {"content_type", "image/jpeg"}});
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("defaultWallpaperCount"), 3}});
    QPointer<ImageSelectorWidget> picker = new ImageSelectorWidget;
    // Waits for the second column, which is there only once both good images have arrived.
    QVERIFY(UlvoTestWait::Until([&] { return picker->GetDefaultModel()->columnCount() == 2; }));
    QStandardItem* second = picker->GetDefaultModel()->item(0, 1);
    // The number follows the place in the grid and not the file: the second item is 03.jpg.
    QCOMPARE(second->text(), QStringLiteral("Wallpaper2"));
    // The item holds the path in the server's file system, not the web path the image is fetched
    // from.
    QCOMPARE(second->data(Qt::UserRole).toString(),
             QStringLiteral("/var/packages/Tarnwatch/target/ui/resources/images/1x/default_wallpaper/03.jpg"));
    QCOMPARE(second->data(ImageSelectorWidget::kTypeRole).toInt(), 0);

    QSignalSpy picked(picker.data(), &ImageSelectorWidget::SigSelectImage);
    // Selects through the model, as a click would, because SlotSelect() goes by the selection.
    picker->GetDefaultGrid()->selectionModel()->select(second->index(), QItemSelectionModel::Select);
    picker->SlotSelect();
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picked.at(0).at(2).value<QPixmap>().size(), QSize(30, 20));
    // After a choice the picker closes and deletes itself, so this test does not delete it.
    QVERIFY(UlvoTestWait::Until([&] { return picker.isNull(); }));
}

void TestOptionsPieces::ChoosingWithoutSelectionWarns()
{
    QPointer<ImageSelectorWidget> picker = new ImageSelectorWidget;
    QSignalSpy picked(picker.data(), &ImageSelectorWidget::SigSelectImage);
    // Nothing is selected, so the picker sends no signal, names the problem in its bottom bar and
    // stays open.
    picker->SlotSelect();
    QCOMPARE(picked.size(), 0);
    QCOMPARE(picker->GetBottomBar()->GetStatusWidget()->GetText(),
             GetTextByKey(QStringLiteral("image_selector_error_not_an_image")));
    QVERIFY(!picker.isNull());
    delete picker;
}

void TestOptionsPieces::UploadPicksTheImageAtOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("beach.png"));
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(path));
    QPointer<ImageSelectorWidget> picker = new ImageSelectorWidget;
    QSignalSpy picked(picker.data(), &ImageSelectorWidget::SigSelectImage);
    // A file that cannot be read must not reach the server: only one upload is counted below, and
    // the next call still works.
    picker->SlotUploadImage(dir.filePath(QStringLiteral("missing.png")));
    picker->SlotUploadImage(path);
    QVERIFY(UlvoTestWait::Until([&] { return picked.size() == 1; }));
    QCOMPARE(picked.at(0).at(0).toString(), QStringLiteral("beach.png"));
    // The path is the one on the server and not the local file in the temporary folder.
    QCOMPARE(picked.at(0).at(1).toString(), QStringLiteral("/volume1/@tarn/wallpaper/beach.png"));
    QCOMPARE(picked.at(0).at(2).value<QPixmap>().size(), QSize(24, 16));
    QCOMPARE(picked.at(0).at(3).value<DESKTOP_WALLPAPER_TYPE>(), DESKTOP_WALLPAPER_TYPE_HISTORY);
    const QJsonArray uploads = Server.Requests(kImageApi, QStringLiteral("Upload"));
    QCOMPARE(uploads.size(), 1);
    // The type comes before the file, and the file's content type fits its PNG format.
    const QJsonArray parts = uploads[0].toObject()["multipart"].toArray();
    QCOMPARE(parts.size(), 2);
    QCOMPARE(parts[0].toObject()["name"].toString(), QStringLiteral("type"));
    QCOMPARE(parts[1].toObject()["content_type"].toString(), QStringLiteral("image/png"));
    QVERIFY(UlvoTestWait::Until([&] { return picker.isNull(); }));
}

void TestOptionsPieces::PickedImagePreviewsOnTheDesktopPage()
{
    // The page gets the desktop area of the test host, which also keeps the list of windows opened
    // from it.
    DesktopTab page(Host->GetDesktopArea());
    page.Commit();
    // Watches from after the commit, so that ticking the box gives exactly one preview. The
    // argument at index 1 tells whether a wallpaper is shown.
    QSignalSpy preview(&page, &DesktopTab::SigSetWallpaper);
    // Ticked without an image: no wallpaper is previewed.
    page.GetCustomWallpaperBox()->setChecked(true);
    QCOMPARE(preview.size(), 1);
    QCOMPARE(preview.last().at(1).toBool(), false);
    page.SlotOpenSelectImageWin();
    QPointer<ImageSelectorWidget> picker;
    // The page does not hand out its picker, so it is looked up among the windows the host has
    // recorded.
    for (UlvoBaseWindow* w : Host->m_opened)
        if (auto* p = qobject_cast<ImageSelectorWidget*>(w))
            picker = p;
    QVERIFY(picker);
    QPixmap image(320, 100);
    image.fill(Qt::green);
    // Emitted by hand, so the page is tested without loading or selecting anything in the picker.
    emit picker->SigSelectImage(QStringLiteral("Wallpaper3"), QStringLiteral("/w/03.jpg"), image,
                                DESKTOP_WALLPAPER_TYPE_DEFAULT);
    QCOMPARE(page.GetImageNameLabel()->text(), QStringLiteral("Wallpaper3"));
    // The thumbnail is halved to fit its box, while the preview for the desktop keeps the full 320
    // by 100.
    QCOMPARE(page.GetThumbnail()->GetShownPixmap().size(), QSize(160, 50));
    QCOMPARE(preview.last().at(1).toBool(), true);
    QCOMPARE(preview.last().at(4).value<QImage>().size(), QSize(320, 100));
    QVERIFY(page.IsDirty());
    const WallpaperSetting setting = page.GetWallpaperSetting();
    QCOMPARE(setting.path, QStringLiteral("/w/03.jpg"));
    QCOMPARE(setting.type, int(DESKTOP_WALLPAPER_TYPE_DEFAULT));
    // Reverting puts the stored look back on the desktop.
    page.Revert();
    QVERIFY(!page.IsDirty());
    QCOMPARE(preview.last().at(1).toBool(), false);
    // A signal sent by hand does not close the picker, so it is deleted here.
    delete picker;
}

// The caller takes ownership.
QObject* CreateOptionsPiecesTests()
{
    return new TestOptionsPieces;
}

#include "TestOptionsPieces.moc"
