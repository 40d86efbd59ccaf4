// The full camera editor against the demo site: what the Optimization and Intercom tabs save
// is what the editor shows when it is opened again, and its pages' buttons and drop-down
// fields show as the client's own under its style sheets.
#include "../CameraTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoWidgetCombo.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Editor/CamEditCmdLists.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Editor/FullCameraEdit.h"
#include "main/app/Camera/Fields/OsdFormatMenu.h"
#include "main/app/Camera/Pages/IntercomEdit.h"
#include "main/app/Camera/Model/CameraVendorInfo.h"
#include "main/app/Camera/Pages/OptimizationGeneral.h"
#include "tests/gui/UlvoTestAppStyle.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/lib/Network/NetworkTestSupport.h"

#include <QColor>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>
#include <memory>

using namespace CamEditCmdLists;

namespace {
const char kByCameraSettings[] = "camera_by_camera_settings";
// More entries than any of the tab's lists holds.
const int kMaxEntries = 32;

// The demo's cameras as its camera window lists them.
QJsonArray DemoCameras(const UlvoTestServer& server)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("api"), QStringLiteral("\"ULVO.Tarnwatch.Camera\""));
    query.addQueryItem(QStringLiteral("method"), QStringLiteral("\"List\""));
    query.addQueryItem(QStringLiteral("version"), QStringLiteral("9"));
    QUrl url(server.BaseUrl() + QStringLiteral("/webapi/entry.cgi"));
    url.setQuery(query);
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    loop.exec();
    return QJsonDocument::fromJson(reply->readAll()).object().value("data").toObject().value("cameras").toArray();
}

int FindCamera(const QJsonArray& cameras, const std::function<bool(const QJsonObject&)>& wanted)
{
    for (const QJsonValue& value : cameras) {
        const QJsonObject cam = value.toObject();
        if (!cam.value("deleted").toBool() && wanted(cam))
            return cam.value("id").toInt();
    }
    return -1;
}

// The editor on the demo's camera, with the page's widgets built and loaded.
FullCameraEdit* OpenEditor(int camId, int page)
{
    auto* edit = new FullCameraEdit(nullptr, FullCameraEdit::MODE_EDIT);
    edit->InitUI();
    edit->GetDeviceEdit()->InitUI();
    edit->SetCamId(camId);
    edit->Refresh();
    auto* name = qobject_cast<UlvoLineEdit*>(edit->GetEditor(AbstractCameraEdit::EDITOR_NAME));
    if (!name || !CameraTest::WaitFor([&] { return !name->text().isEmpty(); })) {
        delete edit;
        return nullptr;
    }
    CameraTest::Settle(500);
    if (CamEditTab* tab = edit->GetPage(PAGE(page)))
        tab->InitUI();
    CameraTest::Settle(500);
    return edit;
}

// Picks another entry than the shown one, and than the camera's own setting, as a click in the
// list does: a change that must reach the camera.
bool ChooseAnother(UlvoWidgetCombo* combo)
{
    if (!combo)
        return false;
    for (int i = 0; i < kMaxEntries; ++i) {
        const QString text = combo->GetText(i);
        if (combo->GetEntry(i) && i != combo->GetCurrentIndex() && !text.isEmpty() &&
            text != TranslateTextKey(kByCameraSettings)) {
            combo->SlotWidgetClicked(i);
            return combo->GetCurrentIndex() == i;
        }
    }
    return false;
}

QString Shown(const UlvoWidgetCombo* combo)
{
    return combo->GetText(combo->GetCurrentIndex());
}

// Makes the page the one every stack above it shows, as a click on its tab does.
void ShowPage(FullCameraEdit* edit, int page)
{
    for (QWidget *child = edit->GetPage(PAGE(page)), *parent = child ? child->parentWidget() : nullptr; parent;
         child = parent, parent = parent->parentWidget()) {
        if (auto* stack = qobject_cast<QStackedWidget*>(parent))
            stack->setCurrentWidget(child);
    }
    CameraTest::Settle(300);
}

// The text of a drop-down field as painted: the first column of ink left of the arrow, and the
// darkest ink (grey level); -1 and 255 for a field without text.
struct Ink
{
    int left = -1;
    int darkest = 255;
};

// The face of a drop-down field, in the middle of its width just above its bottom frame.
QColor FaceOf(QWidget* field)
{
    const QImage image = field->grab().toImage();
    return QColor(image.pixel(image.width() / 2, image.height() - 3));
}

Ink InkOf(QWidget* field)
{
    const QImage image = field->grab().toImage();
    const int arrow = 26;
    Ink ink;
    for (int x = 3; x < image.width() - arrow; ++x) {
        for (int y = 4; y < image.height() - 3; ++y) {
            const int grey = qGray(image.pixel(x, y));
            if (grey < 180) {
                if (ink.left < 0)
                    ink.left = x;
                ink.darkest = qMin(ink.darkest, grey);
            }
        }
    }
    return ink;
}

// Save, and the reload that follows it.
bool Saved(FullCameraEdit* edit)
{
    QSignalSpy saved(edit, &FullCameraEdit::SigSave);
    edit->SlotSave();
    return CameraTest::WaitFor([&] { return saved.count() > 0; });
}
} // namespace

class TestCameraEditDemo : public QObject
{
    Q_OBJECT

    UlvoTestServer m_demo;
    QJsonArray m_cameras;

    // An online camera of the logged-in server whose model sets the time stamp and the clock.
    int VivexCamera() const
    {
        return FindCamera(m_cameras, [](const QJsonObject& cam) {
            return cam.value("ownerHbId").toInt() == 0 && cam.value("vendor").toString() == QLatin1String("Vivex") &&
                   cam.value("camStatus").toInt() == 1;
        });
    }

private slots:
    void initTestCase()
    {
        m_demo.SetExtraArguments({"--demo", "--demo-no-clips", "--demo-push-seconds", "0"});
        QVERIFY2(m_demo.Start(), m_demo.ErrorText());
        NetworkTestSupport::LoginTo(m_demo);
        InstallCameraVendorInfoHooks();
        CameraVendorInfo* vendors = GlobalStore::GetCameraVendorInfo();
        vendors->Clear();
        vendors->Preload();
        QVERIFY(CameraTest::WaitFor([&] { return vendors->IsLoaded(); }));
        m_cameras = DemoCameras(m_demo);
        QVERIFY(!m_cameras.isEmpty());
    }

    // The framed buttons of the editor's pages are the client's 28 px buttons, whole in their
    // rows, under the client's style sheet and the editor's own.
    void framedButtonsShowWhole_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("editor");
        QTest::newRow("test connection") << int(PAGE_DEVICE) << int(AbstractCameraEdit::EDITOR_TEST_CONNECTION);
        QTest::newRow("sync now") << int(PAGE_OPTIMIZATION) << int(OptimizationGeneral::INDEX_SYNC_NOW);
    }

    void framedButtonsShowWhole()
    {
        QFETCH(int, page);
        QFETCH(int, editor);
        const TestAppStyleSheet sheet;
        TestDesktopHost host;
        QPointer<FullCameraEdit> edit = OpenEditor(VivexCamera(), page);
        QVERIFY(edit);
        edit->show();
        ShowPage(edit, page);
        QWidget* widget = edit->GetEditor(editor);
        auto* row = qobject_cast<UlvoTestConnWidget*>(widget);
        auto* button = row ? row->GetButton() : qobject_cast<QAbstractButton*>(widget);
        QVERIFY(button && button->isVisible());
        QCOMPARE(button->height(), 28);
        // Whole in each widget it lies in, the scroll area's view too (the button is at its top).
        for (QWidget* outer = button->parentWidget(); outer != edit->GetPage(PAGE(page));
             outer = outer->parentWidget()) {
            const QRect shown(button->mapTo(outer, QPoint(0, 0)), button->size());
            QVERIFY2(outer->rect().contains(shown),
                     qPrintable(QStringLiteral("cut by its %1").arg(outer->metaObject()->className())));
        }
        delete edit;
    }

    // The On-Screen Display row's time stamp, format and position are drop-down fields alike:
    // each as high as the others, its text on the left, dark while the time stamp is on and
    // grey once it is off, when the format and the position no longer apply.
    void osdRowReadsAlike()
    {
        const TestAppStyleSheet sheet;
        TestDesktopHost host;
        QPointer<FullCameraEdit> edit = OpenEditor(VivexCamera(), PAGE_OPTIMIZATION);
        QVERIFY(edit);
        edit->show();
        ShowPage(edit, PAGE_OPTIMIZATION);
        auto* stamp = qobject_cast<UlvoWidgetCombo*>(edit->GetEditor(OptimizationGeneral::INDEX_STAMP));
        auto* position = qobject_cast<UlvoComboBox*>(edit->GetEditor(OptimizationGeneral::INDEX_OSD_POSITION));
        QVERIFY(stamp && position);
        auto* formats = qobject_cast<OsdFormatMenu*>(edit->GetEditor(OptimizationGeneral::INDEX_OSD_FORMAT));
        QWidget* format = formats ? formats->GetTriggerButton() : nullptr;
        QVERIFY(format);
        const QList<QPair<QString, QWidget*>> row = {{"time stamp", stamp}, {"format", format}, {"position", position}};

        stamp->SelectByText(GetText(701), -1); // "Enable"
        CameraTest::Settle(300);
        for (const auto& field : row) {
            QVERIFY2(field.second->isEnabled(), qPrintable(field.first));
            QCOMPARE(field.second->height(), position->height());
            const Ink ink = InkOf(field.second);
            QVERIFY2(ink.left >= 0 && ink.left < 20,
                     qPrintable(QStringLiteral("%1: text starts at %2").arg(field.first).arg(ink.left)));
            QVERIFY2(ink.darkest < 120,
                     qPrintable(QStringLiteral("%1: reads as disabled (%2)").arg(field.first).arg(ink.darkest)));
            // The face below the text, clear of the frame: the combo box's own.
            const QColor face = FaceOf(field.second);
            QVERIFY2(face == FaceOf(position), qPrintable(QStringLiteral("%1: face %2, the combo box's %3")
                                                              .arg(field.first, face.name(), FaceOf(position).name())));
        }
        stamp->SelectByText(GetText(700), -1); // "Disable"
        CameraTest::Settle(300);
        for (const auto& field : row.mid(1)) {
            QVERIFY2(!field.second->isEnabled(), qPrintable(field.first));
            QVERIFY2(InkOf(field.second).darkest > 140, qPrintable(field.first));
        }
        delete edit;
    }

    // The time stamp, exposure control, mirror and rotation the Optimization tab saves.
    void optimizationReadsBackAfterReopening_data()
    {
        QTest::addColumn<int>("editor");
        QTest::newRow("time stamp") << int(OptimizationGeneral::INDEX_STAMP);
        QTest::newRow("exposure control") << int(OptimizationGeneral::INDEX_EXPO_CTRL);
        QTest::newRow("mirror") << int(OptimizationGeneral::INDEX_MIRROR);
        QTest::newRow("rotation") << int(OptimizationGeneral::INDEX_ROTATION);
    }

    void optimizationReadsBackAfterReopening()
    {
        QFETCH(int, editor);
        const int camId = VivexCamera();
        QVERIFY(camId > 0);
        QPointer<FullCameraEdit> edit = OpenEditor(camId, PAGE_OPTIMIZATION);
        QVERIFY(edit);
        auto* combo = qobject_cast<UlvoWidgetCombo*>(edit->GetEditor(editor));
        QVERIFY(ChooseAnother(combo));
        const QString chosen = Shown(combo);
        QVERIFY(Saved(edit));
        delete edit;

        QPointer<FullCameraEdit> reopened = OpenEditor(camId, PAGE_OPTIMIZATION);
        QVERIFY(reopened);
        auto* shown = qobject_cast<UlvoWidgetCombo*>(reopened->GetEditor(editor));
        QVERIFY(shown);
        QCOMPARE(Shown(shown), chosen);
        delete reopened;
    }

    // The door's unlock time the Intercom tab saves.
    void intercomUnlockTimeReadsBackAfterReopening()
    {
        const int camId =
            FindCamera(m_cameras, [](const QJsonObject& cam) { return (cam.value("deviceType").toInt() & 0x80) != 0; });
        QVERIFY(camId > 0);
        QPointer<FullCameraEdit> edit = OpenEditor(camId, PAGE_INTERCOM);
        QVERIFY(edit);
        auto* unlock = qobject_cast<QLineEdit*>(edit->GetEditor(IntercomEdit::INDEX_UNLOCK_TIME));
        QVERIFY(unlock);
        const QString chosen = unlock->text() == QLatin1String("12") ? QStringLiteral("13") : QStringLiteral("12");
        unlock->setText(chosen);
        QVERIFY(Saved(edit));
        delete edit;

        QPointer<FullCameraEdit> reopened = OpenEditor(camId, PAGE_INTERCOM);
        QVERIFY(reopened);
        auto* shown = qobject_cast<QLineEdit*>(reopened->GetEditor(IntercomEdit::INDEX_UNLOCK_TIME));
        QVERIFY(shown);
        QCOMPARE(shown->text(), chosen);
        delete reopened;
    }
};

QObject* NewTestCameraEditDemo()
{
    return new TestCameraEditDemo;
}
#include "TestCameraEditDemo.moc"
