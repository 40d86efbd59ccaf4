// The device tab: its widgets by editor index and their rows, validity and the one-shot lock
// after a failed refresh, the state snapshots and the password kept out of the log, the foot
// note, the snapshot frame, the search hand-over, and the edit commands filling the real tab.
#include "../CameraRequestsTestSupport.h"
#include "tests/gui/UlvoButtonFit.h"
#include "tests/gui/UlvoTestAppStyle.h"
#include "../CameraTestSupport.h"
#include "../Command/CmdTestSupport.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "gui/ComboBox/UlvoEditableComboBox.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "main/app/Camera/Model/CameraVendorInfo.h"
#include "main/app/Camera/Pages/DeviceEdit.h"
#include "main/app/Camera/Editor/FullCameraEdit.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QLabel>
#include <QtTest>

using Edit = AbstractCameraEdit;

namespace {
// A fake editor whose device fields are the tab's own, as the full editor routes them.
class DeviceHostEdit : public FakeCameraEdit
{
public:
    // The tab gets this editor as its host but no parent widget. It is a plain member and is
    // destroyed with the host, so a parent must not delete it as well.
    DeviceHostEdit() : tab(this, nullptr) {}
    QWidget* GetEditor(int index, const QVariantList& options = QVariantList()) override
    {
        // The indexes from EDITOR_NAME to EDITOR_TEST_CONNECTION go to the tab and the rest to the
        // fake editor. SetEditorVisible has to use the same range, or a command would fill one
        // widget and show or hide another.
        if (index >= Edit::EDITOR_NAME && index <= Edit::EDITOR_TEST_CONNECTION)
            return tab.GetEditor(index, options);
        return FakeCameraEdit::GetEditor(index, options);
    }
    void SetEditorVisible(int index, bool visible, const QVariantList& options = QVariantList()) override
    {
        if (index >= Edit::EDITOR_NAME && index <= Edit::EDITOR_TEST_CONNECTION)
            tab.SetEditorVisible(index, visible, options);
        else
            FakeCameraEdit::SetEditorVisible(index, visible, options);
    }
    UlvoLineEdit* Line(int index) { return qobject_cast<UlvoLineEdit*>(tab.GetEditor(index)); }
    UlvoComboBox* Combo(int index) { return qobject_cast<UlvoComboBox*>(tab.GetEditor(index)); }
    // A camera whose fields all validate.
    void FillLegal()
    {
        // Needs a built tab, since the editors are null before InitUI. The first item added to an
        // empty combo box becomes the current one, so vendor and model need no selection. User and
        // password stay empty because a camera is legal without them.
        Line(Edit::EDITOR_NAME)->setText("Gate");
        Line(Edit::EDITOR_HOST)->setText("10.1.2.3");
        Line(Edit::EDITOR_PORT)->setText("80");
        Combo(Edit::EDITOR_VENDOR)->addItem("Axan", "Axan");
        Combo(Edit::EDITOR_MODEL)->addItem("Q1", "Q1");
    }

    DeviceEdit tab;
};
} // namespace

// Most tests drive the tab inside DeviceHostEdit, which stands in for the full editor and lets the
// edit commands run against real widgets. Those that need replies from the test server reset it
// first. A tab has to be built, by InitUI or by being shown, before its fields can be used.
class TestDeviceEdit : public QObject
{
    Q_OBJECT
private slots:
    void editorsByIndex();
    void visibilityMovesTheWholeRow();
    void legality_data();
    void legality();
    void failedRefreshLocksOnce();
    void dirtyNamesThePasswordWithoutItsValue();
    void revertTakesTheCurrentState();
    void footnote_data();
    void footnote();
    void snapshotFitsTheFrameUntilTheNextShow();
    void searchResultFillsTheFields();
    void commandsFillTheTab();
    void buttonsAskForTheirRequests();
    void editorShowsTheServersCamera();
    void testButtonTestsThroughTheServer();
    void testButtonShowsWhole();
};

void TestDeviceEdit::editorsByIndex()
{
    DeviceHostEdit host;
    QVERIFY(!host.tab.GetEditor(Edit::EDITOR_NAME)); // nothing before the first show
    // InitUI may be called again without harm: the second call builds nothing and raises no second
    // SigUIInited. The spy has to be there before the first call.
    QSignalSpy built(&host.tab, &CamEditTab::SigUIInited);
    host.tab.InitUI();
    host.tab.InitUI();
    QCOMPARE(built.count(), 1);
    QVERIFY(qobject_cast<UlvoTestConnWidget*>(host.tab.GetEditor(Edit::EDITOR_TEST_CONNECTION)));
    QVERIFY(qobject_cast<UlvoEditableComboBox*>(host.tab.GetEditor(Edit::EDITOR_VENDOR)));
    QVERIFY(qobject_cast<UlvoComboBox*>(host.tab.GetEditor(Edit::EDITOR_TV_STANDARD)));
    QVERIFY(qobject_cast<UlvoLineEdit*>(host.tab.GetEditor(Edit::EDITOR_HOST)));
    QCOMPARE(host.Line(Edit::EDITOR_PASSWORD)->echoMode(), QLineEdit::Password);
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    // An index the tab does not handle gives null and an error line with the number, so a wrong
    // index shows up in the log.
    QVERIFY(!host.tab.GetEditor(15));
    QVERIFY(capture.Text().contains("unhandled eidtor element get '15'"));
}

void TestDeviceEdit::visibilityMovesTheWholeRow()
{
    DeviceHostEdit host;
    host.tab.InitUI();
    // Optional rows start hidden, the others shown.
    QVERIFY(host.tab.GetEditor(Edit::EDITOR_CHANNEL)->isHidden());
    QVERIFY(!host.tab.GetEditor(Edit::EDITOR_PORT)->isHidden());
    host.tab.SetEditorVisible(Edit::EDITOR_CHANNEL, true);
    host.tab.SetEditorVisible(Edit::EDITOR_MOUNT_TYPE, true);
    host.tab.SetEditorVisible(Edit::EDITOR_TV_STANDARD, true);
    host.tab.SetEditorVisible(Edit::EDITOR_TEST_CONNECTION, false);
    // The call above to hide the test button has no effect; that row stays visible whatever is
    // asked.
    QVERIFY(!host.tab.GetEditor(Edit::EDITOR_TEST_CONNECTION)->isHidden());
    // Finds a field's place in the grid and takes the widget in column 0 of that row as its label.
    // The TV standard's field sits in a container together with an icon, so there the container is
    // what the grid holds. This works just for fields that stand in a grid row with a label.
    auto labelOf = [&](int index) {
        QWidget* field = host.tab.GetEditor(index);
        if (index == Edit::EDITOR_TV_STANDARD)
            field = field->parentWidget();
        auto* grid = qobject_cast<QGridLayout*>(field->parentWidget()->layout());
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(field), &row, &column, &rowSpan, &columnSpan);
        return std::make_pair(row, grid->itemAtPosition(row, 0)->widget());
    };
    // Row and label are fetched while the rows are shown and kept, so the same label can be
    // checked after its field is hidden.
    const auto channel = labelOf(Edit::EDITOR_CHANNEL);
    const auto mount = labelOf(Edit::EDITOR_MOUNT_TYPE);
    // Mount type and channel are neighbours, in rows 7 and 8. Hiding row 8 must take its own label
    // along and leave the one in row 7 alone.
    QCOMPARE(channel.first, 8);
    QCOMPARE(mount.first, 7);
    host.tab.SetEditorVisible(Edit::EDITOR_CHANNEL, false);
    QVERIFY(channel.second->isHidden());
    QVERIFY(!mount.second->isHidden());
    // The TV row hides its container with the information icon.
    host.tab.SetEditorVisible(Edit::EDITOR_TV_STANDARD, false);
    QVERIFY(host.tab.GetEditor(Edit::EDITOR_TV_STANDARD)->parentWidget()->isHidden());
    QVERIFY(labelOf(Edit::EDITOR_TV_STANDARD).second->isHidden());
}

// Index and text describe one change to the camera that FillLegal sets up, followed by the two
// verdicts expected. Legal covers the whole page, testable what a connection test needs, so the
// two can differ. The port rows mark the limits: 0 and 65536 are refused and 65535 is accepted.
void TestDeviceEdit::legality_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<bool>("legal");
    QTest::addColumn<bool>("testable");
    QTest::newRow("all fields set") << int(Edit::EDITOR_USER) << ""
                                    << "Axan" << true << true;
    QTest::newRow("port 0") << int(Edit::EDITOR_PORT) << "0"
                            << "Axan" << false << false;
    QTest::newRow("port 65536") << int(Edit::EDITOR_PORT) << "65536"
                                << "Axan" << false << false;
    QTest::newRow("port 65535") << int(Edit::EDITOR_PORT) << "65535"
                                << "Axan" << true << true;
    QTest::newRow("empty address") << int(Edit::EDITOR_HOST) << ""
                                   << "Axan" << false << false;
    // The one row where the verdicts differ: a camera without a name can be tested for its
    // connection, but the page is not legal.
    QTest::newRow("empty name") << int(Edit::EDITOR_NAME) << ""
                                << "Axan" << false << true;
    QTest::newRow("empty password") << int(Edit::EDITOR_PASSWORD) << ""
                                    << "Axan" << true << true;
    // An empty path counts against the camera just when the vendor is "User"; the last row leaves
    // the same field empty under Axan and stays legal.
    QTest::newRow("hand-made camera without a path") << int(Edit::EDITOR_SOURCE_PATH) << ""
                                                     << "User" << false << false;
    QTest::newRow("hand-made camera with a path") << int(Edit::EDITOR_SOURCE_PATH) << "/live"
                                                  << "User" << true << true;
    QTest::newRow("other vendor ignores the path") << int(Edit::EDITOR_SOURCE_PATH) << ""
                                                   << "Axan" << true << true;
}

void TestDeviceEdit::legality()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, vendor);
    DeviceHostEdit host;
    host.tab.InitUI();
    host.FillLegal();
    // FillLegal has already put Axan in the list. Clearing it first makes the row's vendor the
    // sole item and so the current one.
    host.Combo(Edit::EDITOR_VENDOR)->clear();
    host.Combo(Edit::EDITOR_VENDOR)->addItem(vendor, vendor);
    host.Line(index)->setText(text);
    // The path row shows for a hand-made camera only, as its show command decides.
    host.tab.SetEditorVisible(Edit::EDITOR_SOURCE_PATH, vendor == "User");
    // QTEST compares with the named column of the current row, so these two columns need no
    // QFETCH.
    QTEST(host.tab.IsAllLegal(), "legal");
    QTEST(host.tab.CanTestConnection(), "testable");
}

void TestDeviceEdit::failedRefreshLocksOnce()
{
    DeviceHostEdit host;
    QVERIFY(host.tab.IsLocked()); // not built: not legal
    host.tab.InitUI();
    host.FillLegal();
    QVERIFY(!host.tab.IsLocked());
    // Marks the last refresh as failed while all fields are legal, so the lock seen next can come
    // from nothing else.
    host.tab.SetLastRefreshResult(false);
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_INFO);
    // Asking is what uses the failure up: this call answers true and the next one false. An extra
    // IsLocked call, even for a check, would swallow the one lock the user is meant to meet.
    QVERIFY(host.tab.IsLocked());
    QVERIFY(capture.Text().contains("Last refresh is failed, page locked"));
    QVERIFY(!host.tab.IsLocked());
}

void TestDeviceEdit::dirtyNamesThePasswordWithoutItsValue()
{
    DeviceHostEdit host;
    // With no widgets built there is nothing to compare, so the tab is not dirty.
    QVERIFY(!host.tab.IsDirty());
    host.tab.InitUI();
    host.FillLegal();
    host.Line(Edit::EDITOR_PASSWORD)->setText("old-secret-3");
    // Sets the baseline that IsDirty compares with; it has to follow the filling, or the filled
    // fields would count as changes.
    host.tab.SaveOriginalState();
    QVERIFY(!host.tab.IsDirty());
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    host.Line(Edit::EDITOR_PASSWORD)->setText("new-secret-4");
    QVERIFY(host.tab.IsDirty());
    const QString text = capture.Text();
    QVERIFY(text.contains("state 'camPassWord' is different"));
    // The log names the password's key but must hold neither the old nor the new value, while the
    // port below is logged with both.
    QVERIFY(!text.contains("old-secret-3") && !text.contains("new-secret-4"));
    // Putting the old password back leaves the port, 80 against 81, as the one difference, so the
    // next log line must be about it.
    host.Line(Edit::EDITOR_PASSWORD)->setText("old-secret-3");
    host.Line(Edit::EDITOR_PORT)->setText("81");
    QVERIFY(host.tab.IsDirty());
    QVERIFY(capture.Text().contains("state 'camPort' is different, (ori, cur) = ('80', '81')"));
    QCOMPARE(host.tab.ExportState().value("camPort").toString(), QStringLiteral("81"));
    QCOMPARE(host.tab.ExportState().value("camVendor").toString(), QStringLiteral("Axan"));
}

void TestDeviceEdit::revertTakesTheCurrentState()
{
    DeviceHostEdit host;
    host.tab.InitUI();
    UlvoComboBox* channel = host.Combo(Edit::EDITOR_CHANNEL);
    channel->addItems({"1", "2", "3"});
    channel->setCurrentIndex(1);
    // Saves "2" as the current state, so that moving on to "3" and reverting brings "2" back. The
    // original state is not saved in this test and plays no part in the revert.
    host.tab.SaveCurrentState();
    channel->setCurrentIndex(2);
    host.tab.RevertEditor(Edit::EDITOR_CHANNEL);
    QCOMPARE(channel->currentText(), QStringLiteral("2"));
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    // The port has no revert. The call changes nothing here but the log, which gets an error with
    // the index, 2 for EDITOR_PORT.
    host.tab.RevertEditor(Edit::EDITOR_PORT);
    QVERIFY(capture.Text().contains("Unhandled index in revert '2'"));
}

void TestDeviceEdit::footnote_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("log");
    // Read from the text table, so the expected notes follow whatever language the tests run in.
    const QString tip = GetTextByKey("camera_no_camera_item_tip");
    // A token names a section and a key, which are joined to "camera_no_camera_item_tip". What
    // follows the token is split at commas and fills the placeholders: "a" replaces {0} and "b"
    // replaces {1}.
    QTest::newRow("token and two arguments")
        << "_T(camera,no_camera_item_tip),a,b" << QString(tip).replace("{0}", "a").replace("{1}", "b") << "";
    // The words before the token are dropped from the result, and the blank before the first
    // argument is trimmed: {0} becomes "<b>" and {1} becomes "</b>".
    QTest::newRow("text before the token still reads the arguments after it")
        << "Note: _T(camera,no_camera_item_tip) <b>,</b>" << QString(tip).replace("{0}", "<b>").replace("{1}", "</b>")
        << "";
    // A missing text is not an error for the parser; the joined key itself is shown in its place.
    QTest::newRow("unknown key shows the key") << "_T(camera,zz_unknown_hint)"
                                               << "camera_zz_unknown_hint"
                                               << "";
    QTest::newRow("no token") << "plain words"
                              << ""
                              << "Parse footnote failed, footnote = 'plain words'";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestDeviceEdit::footnote()
{
    QFETCH(QString, note);
    QFETCH(QString, text);
    QFETCH(QString, log);
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    QCOMPARE(DeviceEdit::ParseFootnote(note), text);
    // An empty log column means that the log is not checked, not that it must be silent.
    if (!log.isEmpty())
        QVERIFY(capture.Text().contains(log));

    // The tab shows it with a star, or hides the label.
    DeviceHostEdit host;
    // The note is pasted into the JSON text without escaping, so a row must not contain double
    // quotes or backslashes.
    host.LoadCap(CmdTest::CapWith("h264-three-streams", QString(R"({"informationHint": "%1"})").arg(note)));
    host.tab.SlotUpdateFootnote(host.GetCapInfo());
    // Found by object name and read through its "Text" property, so the test depends on those two
    // names and not on the label's class.
    auto* label = host.tab.findChild<QWidget*>("CameraEditFootNote");
    QVERIFY(label);
    QCOMPARE(label->isHidden(), text.isEmpty());
    if (!text.isEmpty())
        QCOMPARE(label->property("Text").toString(), "*" + text);
}

void TestDeviceEdit::snapshotFitsTheFrameUntilTheNextShow()
{
    DeviceHostEdit host;
    host.tab.resize(900, 500);
    // The picture is fitted to its frame, so the tab needs a size and a finished layout; hence the
    // resize, the show and the wait until the window is exposed.
    host.tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.tab));
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    // The first argument is the error text; an empty one means that the image was loaded.
    host.tab.SlotSnapshotLoaded(QString(), image);
    QLabel* shown = nullptr;
    // The picture's label has no name to search by, so it is recognised by its pixmap. The width
    // limit of 100 pixels passes over the small icons.
    for (QLabel* label : host.tab.findChildren<QLabel*>())
        if (!label->pixmap(Qt::ReturnByValue).isNull() && label->pixmap(Qt::ReturnByValue).width() > 100)
            shown = label;
    QVERIFY(shown);
    QVERIFY(!shown->isHidden());
    // The frame allows a width of 272, and the extra 1 leaves room for rounding.
    QVERIFY(shown->width() <= 272 + 1 && shown->height() <= shown->parentWidget()->height());
    // The sides keep the image's proportion in whole numbers: a width of 272 gives 272 * 1080 /
    // 1920 = 153.
    QCOMPARE(shown->width() * 1080 / 1920, shown->height());
    // A failed load changes nothing.
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_WARN);
    // The error text goes with an empty image. The picture already on screen must stay, and just a
    // warning is logged.
    host.tab.SlotSnapshotLoaded(QStringLiteral("timeout"), QImage());
    QVERIFY(capture.Text().contains("Load snapshot failed"));
    QVERIFY(!shown->isHidden());
    // Showing the tab again starts without a picture, so one taken earlier cannot be mistaken for
    // that of the camera now being edited.
    host.tab.hide();
    host.tab.show();
    QVERIFY(shown->isHidden());
}

void TestDeviceEdit::searchResultFillsTheFields()
{
    DeviceHostEdit host;
    host.tab.InitUI();
    host.LoadVendorInfo(CmdTest::VendorReply({"Axan/Q1", "Axan/Q2", "AXIS/P1", "AXIS/Generic_AXIS"}));
    // The vendor list has to be filled first, because the search result is matched against the
    // vendors and models on offer.
    CmdTest::Run(host, {"CmdVendorClear", "CmdVendorLoad", "CmdVendorSelect:0"}, CmdTest::Params(2, 0));
    QSignalSpy applied(&host.tab, &DeviceEdit::SigCamSearchApplied);
    // Made after the commands, whose own selection would otherwise be counted. The explicit
    // overload is needed where currentIndexChanged exists for both a number and a text.
    QSignalSpy vendorChanged(host.Combo(Edit::EDITOR_VENDOR), qOverload<int>(&QComboBox::currentIndexChanged));
    host.tab.OnCameraSearchSelected("10.0.0.9", "00:11:22:33:44:55", "AXIS", "P9", "8080");
    QCOMPARE(host.Line(Edit::EDITOR_HOST)->text(), QStringLiteral("10.0.0.9"));
    QCOMPARE(host.Line(Edit::EDITOR_PORT)->text(), QStringLiteral("8080"));
    QCOMPARE(host.Combo(Edit::EDITOR_VENDOR)->currentText(), QStringLiteral("AXIS"));
    // P9 is not offered: the first model.
    QCOMPARE(host.Combo(Edit::EDITOR_MODEL)->currentText(), QStringLiteral("[Generic_AXIS]"));
    // The vendor changes without its usual signal. Listeners get the single SigCamSearchApplied
    // instead, after the fields are set, and must use that to react to a search result.
    QCOMPARE(vendorChanged.count(), 0);
    QCOMPARE(applied.count(), 1);
    // The signal carries the model as it was found, P9, although the field fell back to another.
    // It also has the hardware address, for which this test checks no field, and leaves out the
    // port.
    QCOMPARE(applied.first(), (QVariantList{"10.0.0.9", "00:11:22:33:44:55", "AXIS", "P9"}));
    // An empty hardware address is accepted, and a model that is on offer is selected itself
    // instead of the first in the list.
    host.tab.OnCameraSearchSelected("10.0.0.9", "", "AXIS", "P1", "80");
    QCOMPARE(host.Combo(Edit::EDITOR_MODEL)->currentText(), QStringLiteral("P1"));
}

void TestDeviceEdit::commandsFillTheTab()
{
    DeviceHostEdit host;
    host.tab.InitUI();
    // Vendors, capabilities and the stored camera are loaded before the commands run, since these
    // fill the fields from them.
    host.LoadVendorInfo(CmdTest::VendorReply({"Vivex/VX-3200", "ONVIF/Generic_ONVIF"}));
    host.LoadCap(CmdTest::CapWith("h264-three-streams", R"({"hasTvStd": true})"));
    host.LoadCamInfo(QStringLiteral("edit-vivex"));
    // Run in this order: a field is cleared, then filled, then selected. The vendor comes before
    // the model because the models on offer are those of the selected vendor.
    CmdTest::Run(host, {"CmdNameClear",        "CmdNameSelect",    "CmdIpClear",      "CmdIpSelect",
                        "CmdPortClear",        "CmdPortSelect",    "CmdVendorClear",  "CmdVendorLoad",
                        "CmdVendorSelect:1",   "CmdModelClear",    "CmdModelLoad",    "CmdModelSelect:1",
                        "CmdModelShow",        "CmdFirmwareClear", "CmdFirmwareLoad", "CmdFirmwareSelect",
                        "CmdFirmwareShow",     "CmdTvClear",       "CmdTvLoad",       "CmdTvSelect",
                        "CmdTvShow",           "CmdUserClear",     "CmdUserSelect:1", "CmdPasswordClear",
                        "CmdPasswordSelect:1", "CmdSourcePathShow"},
                 CmdTest::Params(1, 1));
    // Saved after the commands have run, so that the loaded values are the baseline and do not
    // count as the user's changes.
    host.tab.SaveOriginalState();
    QVERIFY(!host.tab.IsDirty());
    const QVariantHash state = host.tab.ExportState();
    QCOMPARE(state.value("camName").toString(), QStringLiteral("Gate"));
    QCOMPARE(state.value("camModel").toString(), QStringLiteral("VX-3200"));
    QCOMPARE(state.value("camFirmware").toString(), QStringLiteral("2.4.3"));
    QCOMPARE(state.value("camTvStandard").toString(), QStringLiteral("NTSC"));
    // The row is shown because the capabilities above set hasTvStd. The source path below stays
    // hidden because Vivex is not the hand-made vendor "User".
    QVERIFY(!host.tab.GetEditor(Edit::EDITOR_TV_STANDARD)->parentWidget()->isHidden());
    QVERIFY(host.tab.GetEditor(Edit::EDITOR_SOURCE_PATH)->isHidden());
    QVERIFY(!host.tab.IsLocked());

    // The reset empties every field through the clear commands and hides the optional rows.
    host.tab.ResetToDefault();
    QVERIFY(host.Line(Edit::EDITOR_NAME)->text().isEmpty());
    QCOMPARE(host.Combo(Edit::EDITOR_VENDOR)->count(), 0);
    QVERIFY(host.tab.GetEditor(Edit::EDITOR_TV_STANDARD)->parentWidget()->isHidden());
}

void TestDeviceEdit::buttonsAskForTheirRequests()
{
    DeviceHostEdit host;
    host.tab.InitUI();
    host.FillLegal();
    host.Line(Edit::EDITOR_PASSWORD)->setText("pw");
    QSignalSpy tested(&host.tab, &DeviceEdit::SigConnectionTested);
    auto* widget = qobject_cast<UlvoTestConnWidget*>(host.tab.GetEditor(Edit::EDITOR_TEST_CONNECTION));
    // The click is raised by hand, and so is the result below, so the states can be followed
    // without waiting for a reply. An empty result text stands for a passed test.
    emit widget->SigTestClicked();
    QCOMPARE(widget->GetState(), int(UlvoTestConnWidget::TESTING));
    host.tab.SlotConnectionTested(QString());
    QCOMPARE(widget->GetState(), int(UlvoTestConnWidget::DONE));
    QCOMPARE(tested.count(), 1);
    // Unusable fields start no test.
    host.Line(Edit::EDITOR_PORT)->setText("0");
    emit widget->SigTestClicked();
    // The state is still DONE from the test before; a started one would have put it back to
    // TESTING.
    QCOMPARE(widget->GetState(), int(UlvoTestConnWidget::DONE));
    // A virtual camera cannot be tested.
    host.Combo(Edit::EDITOR_MODEL)->addItem("Virtual Camera", "Virtual Camera");
    // Adding a second model leaves Q1 selected, so the virtual camera has to be picked. The
    // selection alone disables the test button, without any click.
    host.Combo(Edit::EDITOR_MODEL)->setCurrentIndex(1);
    QVERIFY(!widget->isEnabled());
}

void TestDeviceEdit::editorShowsTheServersCamera()
{
    QVERIFY2(CameraTest::Reset(), CameraTest::Server().ErrorText());
    InstallCameraVendorInfoHooks();
    CameraVendorInfo* vendors = GlobalStore::GetCameraVendorInfo();
    QVERIFY(vendors);
    // The vendor list is global and may still be loaded from elsewhere. Clearing it makes Preload
    // ask the server that was just reset.
    vendors->Clear();
    vendors->Preload();
    QVERIFY(CameraTest::WaitFor([&] { return vendors->IsLoaded(); }));
    // As the camera list opens it: edit mode, the device page built, then the camera loaded.
    QPointer<FullCameraEdit> edit = new FullCameraEdit(nullptr, FullCameraEdit::MODE_EDIT);
    edit->InitUI();
    QVERIFY(edit->GetDeviceEdit());
    edit->GetDeviceEdit()->InitUI();
    // Refresh loads the camera these two ids name, so they have to be set first.
    edit->SetCamId(1);
    edit->SetHbId(0);
    edit->Refresh();
    auto* name = qobject_cast<UlvoLineEdit*>(edit->GetEditor(Edit::EDITOR_NAME));
    QVERIFY(name);
    // The name starts out empty and is filled from the reply, which makes it the sign that the
    // stored camera has arrived.
    QVERIFY(CameraTest::WaitFor([&] { return !name->text().isEmpty(); }));
    QCOMPARE(name->text(), QStringLiteral("Vivex VX-3200"));
    QCOMPARE(qobject_cast<UlvoLineEdit*>(edit->GetEditor(Edit::EDITOR_HOST))->text(), QStringLiteral("127.0.0.2"));
    QCOMPARE(qobject_cast<QComboBox*>(edit->GetEditor(Edit::EDITOR_VENDOR))->currentText(), QStringLiteral("Vivex"));
    QCOMPARE(qobject_cast<QComboBox*>(edit->GetEditor(Edit::EDITOR_MODEL))->currentText(), QStringLiteral("VX-3200"));
    // The chain builds the video page, whose stream roles follow the stored allocation.
    QVERIFY(CameraTest::WaitFor([&] {
        // The editor can be null until the video page exists, so both the widget and its text are
        // checked on each pass.
        auto* record = qobject_cast<QComboBox*>(edit->GetEditor(Edit::EDITOR_REC_STREAM));
        return record && !record->currentText().isEmpty();
    }));
    QCOMPARE(qobject_cast<QComboBox*>(edit->GetEditor(Edit::EDITOR_REC_STREAM))->currentText(), MapStreamNo(1));
    QCOMPARE(qobject_cast<QComboBox*>(edit->GetEditor(Edit::EDITOR_VIDEO_TYPE))->currentText(),
             QStringLiteral("H.264"));
    // Once the data is in, no loading line stays behind.
    auto* bar = edit->findChild<UlvoBottomBar*>();
    QVERIFY(bar);
    QVERIFY(CameraTest::WaitFor([&] { return !bar->GetStatusWidget()->IsStatusShown(); }));
    // The editor goes before the global vendor list is cleared, so no open page is left looking at
    // it, and the next test starts without a loaded list.
    delete edit;
    vendors->Clear();
}

void TestDeviceEdit::testButtonTestsThroughTheServer()
{
    QVERIFY2(CameraRequestsTest::Reset(), CameraTest::Server().ErrorText());
    DeviceHostEdit host;
    host.tab.resize(900, 500);
    host.tab.InitUI();
    host.FillLegal();
    host.Line(Edit::EDITOR_PASSWORD)->setText("pw-through-9");
    // The real request is sent here, unlike in buttonsAskForTheirRequests, so the spy has to be in
    // place before the click.
    QSignalSpy tested(&host.tab, &DeviceEdit::SigConnectionTested);
    auto* widget = qobject_cast<UlvoTestConnWidget*>(host.tab.GetEditor(Edit::EDITOR_TEST_CONNECTION));
    emit widget->SigTestClicked();
    QVERIFY(CameraTest::WaitFor([&] { return !tested.isEmpty(); }));
    // An empty text in the signal means that the server's test passed.
    QCOMPARE(tested.first().at(0).toString(), QString());
    QCOMPARE(widget->GetState(), int(UlvoTestConnWidget::DONE));
    const QJsonArray tests = CameraTest::Requests("ULVO.Tarnwatch.CameraCap", "CameraTest");
    // One click must lead to exactly one test request.
    QCOMPARE(tests.size(), 1);
    // A passed test asks for the camera's picture with the same fields.
    QVERIFY(CameraTest::WaitFor(
        [&] { return !CameraTest::Requests("ULVO.Tarnwatch.CameraCap", "GetSnapshot").isEmpty(); }));
}

// Lets code outside this source file create the test class; the new object has no parent, so the
// caller has to delete it.
QObject* NewTestDeviceEdit()
{
    return new TestDeviceEdit;
}

// The Information tab's Test Connection button shows whole, with room beside its text.
void TestDeviceEdit::testButtonShowsWhole()
{
    // Made before the tab, so that the button is measured with the application's style sheet and
    // not with the plain look.
    const TestAppStyleSheet sheet;
    DeviceHostEdit host;
    host.tab.resize(800, 700);
    host.tab.show();
    // Gives the layout time to settle, because the button is judged by its real size.
    QTest::qWait(100);
    auto* row = qobject_cast<UlvoTestConnWidget*>(host.tab.GetEditor(Edit::EDITOR_TEST_CONNECTION));
    QVERIFY(row && row->isVisible());
    // The check returns an empty text when the button fits and otherwise a description, which
    // QVERIFY2 prints as the reason for the failure.
    const QString fault = ButtonFit::Fault(row->GetButton());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

#include "TestDeviceEdit.moc"
