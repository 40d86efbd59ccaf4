// The photo field: its revertable states, server photos from the test server, image files
// dropped from outside (and what is refused), and where the photo is painted.
#include "UlvoTestServer.h"
#include "gui/Widget/UlvoDragItems.h"
#include "gui/Widget/UlvoDragLabels.h"
#include "gui/Widget/Photo/UlvoPhotoWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextLookup.h"
#include "gui/Widget/Photo/UserPhotoManager.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {
// The desktop's drag manager as far as photo fields use it: external drags start and end.
class ExternDragNotifier : public QObject
{
    Q_OBJECT
signals:
    void SigExternDragStarted();
    void SigExternDragEnded();

public slots:
    // Each slot just re-emits its signal, so a drag reported by one object reaches whatever is
    // connected to the notifier.
    void SlotSetExternDragStarted() { emit SigExternDragStarted(); }
    void SlotSetExternDragEnded() { emit SigExternDragEnded(); }
};

// Registers itself as the current drag labels for as long as it lives; apart from handing out the
// notifier, its overrides do nothing.
class NotifyingDragLabels : public UlvoDragLabels
{
public:
    NotifyingDragLabels() { SetDragLabels(this); }
    // Sets null instead of restoring a predecessor, so two instances must not overlap. The body
    // runs before the notifier member is destroyed.
    ~NotifyingDragLabels() override { SetDragLabels(nullptr); }
    void StartDragLabel(int) override {}
    void SetDragItemState(int) override {}
    void MoveDragItem(QWidget*, const QPoint&) override {}
    void DeleteDragItem() override {}
    QObject* GetExternDragNotifier() override { return &notifier; }
    ExternDragNotifier notifier;
};

// Writes a one-colour PNG and returns its full path. An existing file of that name is overwritten,
// and the lossless format lets tests compare colours exactly.
QString SaveImage(const QTemporaryDir& dir, const QString& name, const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path, "PNG");
    return path;
}

// Sends a drop of the URLs onto the widget as it would come from another program.
bool Drop(QWidget* widget, const QList<QUrl>& urls)
{
    QMimeData mime;
    mime.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Both events start out ignored, so isAccepted can only turn true through the handling of the
    // event.
    enter.ignore();
    // The enter must go first: QApplication passes later moves and drops to the widget that
    // accepted it.
    QApplication::sendEvent(widget, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    QApplication::sendEvent(widget, &drop);
    return enter.isAccepted() && drop.isAccepted();
}
} // namespace

// Qt Test calls initTestCase once, then init before each test function and each data row, so
// refusedDrops gets a fresh init four times.
class TestPhotoWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void revertableStates();
    void serverPhotoShownOnceLoaded();
    void droppedFileKeepsItsPicture();
    void refusedDrops_data();
    void refusedDrops();
    void externalDragHighlights();
    void widePhotoCentred();

private:
    UlvoTestServer m_server;
    // Shared by all tests and deleted with its contents at the end. Files stay between tests, so
    // each test uses its own names, and gone.png must never be created.
    QTemporaryDir m_dir;
};

void TestPhotoWidget::initTestCase()
{
    InitGuiTest();
    QVERIFY(m_dir.isValid());
    // A failure here makes Qt Test skip the test functions. The server has to be started before
    // its port goes into the login data below.
    QVERIFY2(m_server.Start(), m_server.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), m_server.Port(), QStringLiteral("tester"), QString(), false);
    login->SetSessionId(QStringLiteral("photo-session"));
}

void TestPhotoWidget::init()
{
    QVERIFY(m_server.Reset());
    // Several tests use the same photo name and number; clearing the cache keeps a pixmap cached
    // by one from serving another.
    QPixmapCache::clear();
}

void TestPhotoWidget::revertableStates()
{
    UlvoPhotoWidget photo(nullptr);
    QVERIFY(!photo.IsDirty());
    QVERIFY(photo.IsDefault());
    photo.SetServerPhoto(QStringLiteral("ann.png"), 7);
    QVERIFY(photo.IsDirty());
    QVERIFY(!photo.IsDefault());
    // Commit makes the server photo the baseline, which is why the Revert below undoes the removal
    // and does not return to the empty default.
    photo.Commit();
    QVERIFY(!photo.IsDirty());
    photo.ClearPhoto();
    QVERIFY(photo.IsPhotoRemoved());
    QVERIFY(!photo.IsNewLocalPhoto());
    QVERIFY(photo.GetLocalPhotoPixmap().isNull());
    photo.Revert();
    // States compare as a whole: kind 1 carries the name and number given to SetServerPhoto, while
    // a dropped file has kind 2, its path and 0.
    QCOMPARE(photo.GetCurrentState(), PhotoState(1, QStringLiteral("ann.png"), 7));
    photo.ResetToDefault();
    QVERIFY(photo.IsDefault());
}

void TestPhotoWidget::serverPhotoShownOnceLoaded()
{
    // The fixture is registered before SetServerPhoto, so the 80 by 60 reply is ready when the
    // photo is requested.
    QVERIFY(m_server.AddFixture({{"api", "ULVO.Tarnwatch.PersonalSettings.Photo"},
                                 {"method", "Load"},
                                 {"handler", "user_photo"},
                                 {"width", 80},
                                 {"height", 60}}));
    UlvoPhotoWidget photo(nullptr);
    // The spy must exist before the download begins, or the signal could be missed.
    QSignalSpy done(photo.GetPhotoManager(), &UserPhotoManager::SigDoneDownloading);
    photo.SetServerPhoto(QStringLiteral("ann.png"), 7);
    QVERIFY(photo.GetShownPixmap().isNull()); // still downloading
    QVERIFY(done.wait(10000));
    // Polls because the pixmap may be set slightly after the signal is seen.
    QTRY_VERIFY(!photo.GetShownPixmap().isNull());
    // 80 by 60 grows by 1.5 in both directions, which keeps the proportions.
    QCOMPARE(photo.GetShownPixmap().size(), QSize(120, 90));
}

void TestPhotoWidget::droppedFileKeepsItsPicture()
{
    const QString path = SaveImage(m_dir, QStringLiteral("new.png"), QSize(30, 20), Qt::red);
    UlvoPhotoWidget photo(nullptr);
    photo.resize(100, 100);
    photo.SetServerPhoto(QStringLiteral("ann.png"), 7);
    // With the server photo committed, the drop is a change against a known baseline.
    photo.Commit();
    QVERIFY(Drop(&photo, {QUrl::fromLocalFile(path)}));
    QVERIFY(photo.IsNewLocalPhoto());
    QCOMPARE(photo.GetCurrentState(), PhotoState(2, path, 0));
    // The file changes after the drop: the picture for upload is the one that was dropped.
    SaveImage(m_dir, QStringLiteral("new.png"), QSize(300, 200), Qt::blue);
    const QPixmap upload = photo.GetLocalPhotoPixmap();
    // Still the first picture, 30 by 20 and red, although the path now holds a blue one of 300 by
    // 200.
    QCOMPARE(upload.size(), QSize(30, 20));
    QCOMPARE(upload.toImage().pixelColor(1, 1), QColor(Qt::red));
    QFile::remove(path);
    QCOMPARE(photo.GetLocalPhotoPixmap().size(), QSize(30, 20));
    // After the commit the dropped file is itself the baseline: it no longer counts as new, and
    // Revert stays at kind 2 instead of going back to ann.png.
    photo.Commit();
    QVERIFY(!photo.IsNewLocalPhoto());
    photo.Revert();
    QCOMPARE(photo.GetCurrentState().kind, 2);
}

void TestPhotoWidget::refusedDrops_data()
{
    QTest::addColumn<QString>("what");
    // Whether a message box is expected; the other refusals are silent.
    QTest::addColumn<bool>("message");
    QTest::newRow("not an image") << "text" << true;
    QTest::newRow("a folder") << "folder" << true;
    QTest::newRow("a remote address") << "remote" << false;
    QTest::newRow("a missing file") << "missing" << false;
}

void TestPhotoWidget::refusedDrops()
{
    QFETCH(QString, what);
    QFETCH(bool, message);
    TestDesktopHost host;
    QUrl url;
    if (what == "text") {
        // The name ends in .png but the content is text, so the extension alone must not get it
        // accepted. The file is flushed and closed when this block ends, before the drop.
        QFile file(m_dir.filePath(QStringLiteral("notes.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        url = QUrl::fromLocalFile(file.fileName());
    } else if (what == "folder") {
        url = QUrl::fromLocalFile(m_dir.path());
    } else if (what == "remote") {
        url = QUrl(QStringLiteral("http://127.0.0.1:1/photo.png"));
    } else {
        url = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("gone.png")));
    }
    // The host's area is the parent and owns the field, so the test does not delete it.
    auto* photo = new UlvoPhotoWidget(host.m_pArea);
    photo->SetServerPhoto(QStringLiteral("ann.png"), 7);
    photo->Commit();
    // The result is not used; the unchanged state and the message box decide each row.
    Drop(photo, {url});
    QCOMPARE(photo->GetCurrentState(), PhotoState(1, QStringLiteral("ann.png"), 7));
    QVERIFY(!photo->IsNewLocalPhoto());
    UlvoMsgWidget* box = host.m_pMain->findChild<UlvoMsgWidget*>();
    // findChild gives null when no box was opened, so this checks both presence and absence.
    QCOMPARE(box != nullptr, message);
    if (box)
        QVERIFY2(box->GetTextLabel()->text().contains(GetText(1402)), qPrintable(box->GetTextLabel()->text()));
}

void TestPhotoWidget::externalDragHighlights()
{
    // Declared first so that it is registered before the photo fields are built and unregistered
    // after they are gone.
    NotifyingDragLabels labels;
    const QString path = SaveImage(m_dir, QStringLiteral("hl.png"), QSize(10, 10), Qt::green);
    UlvoPhotoWidget first(nullptr);
    UlvoPhotoWidget second(nullptr);
    first.resize(80, 80);
    // Both fields must be shown, because a child's isVisible is false while its parent is hidden.
    first.show();
    second.show();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Only the first field receives the enter; the second can learn of the drag only indirectly.
    QApplication::sendEvent(&first, &enter);
    // Every photo field shows its border while the drag lasts.
    QVERIFY(first.GetDropMask()->isVisible());
    QVERIFY(second.GetDropMask()->isVisible());
    QCOMPARE(first.GetDropMask()->geometry(), first.rect());
    // The field is 80 wide, so x = 90 lies beyond its right edge and the move must be refused.
    QDragMoveEvent outside(QPoint(90, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&first, &outside);
    QVERIFY(!outside.isAccepted());
    // The drop on the first field ends the drag, and the borders of both fields must go.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&first, &drop);
    QVERIFY(!first.GetDropMask()->isVisible());
    QVERIFY(!second.GetDropMask()->isVisible());
}

// The 200 by 100 photo is halved to 100 by 50 to fit the field. Centred, it starts at (100 - 50) /
// 2 = 25 and covers rows 25 to 74.
void TestPhotoWidget::widePhotoCentred()
{
    const QString path = SaveImage(m_dir, QStringLiteral("wide.png"), QSize(200, 100), Qt::red);
    UlvoPhotoWidget photo(nullptr);
    photo.resize(100, 100);
    QVERIFY(Drop(&photo, {QUrl::fromLocalFile(path)}));
    QImage shot(photo.size(), QImage::Format_ARGB32);
    // Starting transparent makes unpainted pixels read as alpha 0.
    shot.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps the window background out of the picture,
    // which would otherwise fill the space around the photo.
    photo.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(shot.pixelColor(50, 50), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(50, 10).alpha(), 0);                         // nothing above the photo
    QCOMPARE(shot.pixelColor(50, 90).alpha(), 0);                         // nor below it
    // The outline is drawn over the photo's own first and last rows, 25 and 74, not outside them.
    QCOMPARE(shot.pixelColor(50, 25), QColor(QStringLiteral("#B1BFC1"))); // its outline
    QCOMPARE(shot.pixelColor(50, 74), QColor(QStringLiteral("#B1BFC1")));
}

// The caller owns the returned object; main keeps it in a scoped pointer.
QObject* CreatePhotoWidgetTests()
{
    return new TestPhotoWidget;
}

#include "TestPhotoWidget.moc"
