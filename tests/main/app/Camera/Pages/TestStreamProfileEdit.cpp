// The stream profile tab and the commands that fill it: the widgets by index, the advanced
// fields that follow their box, the state keys and the dirty check; the profiles taken from
// the stored list or left at their defaults, and the camera being added.
#include "../FakeCameraEdit.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "lib/Text/TextLookup.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "main/app/Camera/Fields/AdvContRecModeField.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CamEditCmdExecutor.h"
#include "main/app/Camera/Command/CamEditCmdFactory.h"
#include "main/app/Camera/Pages/StreamProfileEdit.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

namespace {
// The fake editor whose indexes 57 to 68 are a built stream profile tab.
class ProfileCameraEdit : public FakeCameraEdit
{
public:
    // The tab is a member, so it exists before this body runs. Its widgets have to be built here,
    // because GetEditor returns null until InitUI has run and the helpers below use the result of
    // their casts unchecked.
    ProfileCameraEdit() { tab.InitUI(); }
    QWidget* GetEditor(int index, const QVariantList& args = QVariantList()) override
    {
        if (index >= 57 && index <= 68)
            return tab.GetEditor(index, args);
        return FakeCameraEdit::GetEditor(index, args);
    }
    // Unlike GetEditor, this does not stop after the tab. An index from 57 to 68 reaches both the
    // tab and the base class, and other indexes reach the base class alone.
    void SetEditorVisible(int index, bool visible, const QVariantList& options = QVariantList()) override
    {
        if (index >= 57 && index <= 68)
            tab.SetEditorVisible(index, visible, options);
        FakeCameraEdit::SetEditorVisible(index, visible, options);
    }
    void Run(int source)
    {
        // Empties the queue first, so a second Run in the same test executes three fresh commands
        // instead of repeating the earlier ones. The order of the names matters too: the selection
        // picks a position among items that the load step has to add first.
        ClearCmds();
        for (const char* name : {"CmdRecStreamProfileClear", "CmdRecStreamProfileLoad", "CmdRecStreamProfileSelect"})
            AddCmd(CreateCamEditCmd(name, source));
        ExecuteCmds();
    }
    UlvoComboBox* Combo(int index) { return qobject_cast<UlvoComboBox*>(tab.GetEditor(index)); }
    QAbstractButton* Box() { return qobject_cast<QAbstractButton*>(tab.GetEditor(65)); }
    AdvContRecModeField* Events() { return qobject_cast<AdvContRecModeField*>(tab.GetEditor(66)); }
    // The chosen profile of 57 to 64 and 67.
    QList<int> Profiles()
    {
        QList<int> chosen;
        // Indexes 65, 66 and 68 are left out because they are the box, the event field and the
        // duration. A combo without a chosen item contributes -1, which the rows with bad stored
        // positions rely on.
        for (int index : {57, 58, 59, 60, 61, 62, 63, 64, 67})
            chosen.append(Combo(index)->currentIndex());
        return chosen;
    }

    StreamProfileEdit tab{nullptr};
};

Json::Value ProfileCap(bool edgeStorage)
{
    Json::Value cap(Json::objectValue);
    cap["hasEdgeStg"] = edgeStorage;
    cap["TDCap"] = 1;
    cap["ADCap"] = 1;
    cap["DINum"] = 1;
    return cap;
}

Json::Value ProfileCamera(const char* profiles, bool advanced, int events, int duration)
{
    // Indexing a missing member creates it, so the first assignment also makes the detailInfo
    // object. The profiles text is copied into the value, so a caller may pass a pointer into a
    // temporary.
    Json::Value camera(Json::objectValue);
    camera["detailInfo"]["profileSettingList"] = profiles;
    camera["detailInfo"]["enableAdvCont"] = advanced;
    camera["detailInfo"]["advContTrigEvt"] = events;
    camera["detailInfo"]["advContMinDuration"] = duration;
    return camera;
}

// The eleven ids are separate bits that join to 0xE3C00F. The bits are not contiguous, so the full
// mask cannot be written as one less than a power of two.
const int kAllEventIds = 0x1 | 0x4 | 0x2 | 0x8 | 0x8000 | 0x4000 | 0x10000 | 0x200000 | 0x20000 | 0x400000 | 0x800000;
} // namespace

class TestStreamProfileEdit : public QObject
{
    Q_OBJECT

private slots:
    void widgetsByIndex()
    {
        StreamProfileEdit tab(nullptr);
        // Before InitUI there is no widget to hand out, and both state checks must answer false
        // instead of reading widgets that do not exist yet.
        QVERIFY(!tab.GetEditor(57));
        QVERIFY(!tab.IsDirty());
        QVERIFY(!tab.IsModified());
        tab.InitUI();
        QVERIFY(qobject_cast<UlvoComboBox*>(tab.GetEditor(57)));
        QVERIFY(qobject_cast<AdvContRecModeField*>(tab.GetEditor(66)));
        auto* duration = qobject_cast<UlvoComboBox*>(tab.GetEditor(68));
        QVERIFY(duration);
        QCOMPARE(duration->count(), 5);
        QCOMPARE(duration->itemData(1).toInt(), 15);
        // Created ahead of the three bad indexes, so that their messages land in it. Indexes 56
        // and 69 are the direct neighbours of the valid range 57 to 68, which checks both of its
        // ends.
        UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        QVERIFY(!tab.GetEditor(56));
        QVERIFY(!tab.GetEditor(69));
        tab.SetEditorVisible(70, false);
        QVERIFY(log.Text().contains(QStringLiteral("unhandled editor index 56")));
        QVERIFY(log.Text().contains(QStringLiteral("unhandled editor index 69")));
        QVERIFY(log.Text().contains(QStringLiteral("unhandled editor index 70")));
        tab.SetEditorVisible(68, false);
        QVERIFY(duration->isHidden());
        QVERIFY(duration->parentWidget()->findChildren<QLabel*>().size() > 0);
        // Hiding the duration has to take its caption along. The caption is found by prefix, so
        // text that follows the translated words does not matter.
        for (QLabel* label : duration->parentWidget()->findChildren<QLabel*>()) {
            if (label->text().startsWith(GetTextByKey(QStringLiteral("camera_minimum_duration"))))
                QVERIFY(label->isHidden());
        }
    }

    void advancedFieldsFollowTheirBox()
    {
        StreamProfileEdit tab(nullptr);
        tab.InitUI();
        auto* box = qobject_cast<QAbstractButton*>(tab.GetEditor(65));
        auto* duration = qobject_cast<UlvoComboBox*>(tab.GetEditor(68));
        QVERIFY(!tab.GetEditor(66)->isEnabled());
        // Chosen while the field is still disabled. Position 2 must survive both ticking and
        // unticking the box, so the box may switch the fields on and off but not reset them.
        duration->setCurrentIndex(2);
        box->setChecked(true);
        for (int index : {66, 67, 68})
            QVERIFY(tab.GetEditor(index)->isEnabled());
        box->setChecked(false);
        for (int index : {66, 67, 68})
            QVERIFY(!tab.GetEditor(index)->isEnabled());
        QCOMPARE(duration->currentIndex(), 2);
        // Changed with its signals blocked, the box leaves the fields as they were.
        box->blockSignals(true);
        box->setChecked(true);
        box->blockSignals(false);
        QVERIFY(!tab.GetEditor(67)->isEnabled());
    }

    void eventMask_data()
    {
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<int>("mask");
        QTest::newRow("motion and audio") << QList<int>{0x1, 0x2} << 3;
        // An empty list stands for all ids here; the test body swaps in kAllEventIds for it. The
        // row above is 0x1 | 0x2 = 3.
        QTest::newRow("every event") << QList<int>{} << kAllEventIds;
    }

    void eventMask()
    {
        QFETCH(QList<int>, checked);
        StreamProfileEdit tab(nullptr);
        tab.InitUI();
        auto* events = qobject_cast<AdvContRecModeField*>(tab.GetEditor(66));
        int mask = 0;
        for (int id : checked)
            mask |= id;
        events->SetSelection(checked.isEmpty() ? kAllEventIds : mask, {});
        QTEST(tab.ExportState().value(QStringLiteral("advContTrigEvt")).toInt(), "mask");
    }

    void durationChangeIsDirty()
    {
        StreamProfileEdit tab(nullptr);
        tab.InitUI();
        auto* duration = qobject_cast<UlvoComboBox*>(tab.GetEditor(68));
        // The duration is chosen by its data, not its position, and then saved as the baseline.
        // Moving to 15 afterwards is the one difference IsDirty can find.
        duration->setCurrentIndex(duration->findData(10));
        tab.SaveOriginalState();
        QVERIFY(!tab.IsDirty());
        duration->setCurrentIndex(duration->findData(15));
        // Opened after the change and directly before IsDirty, so the single "changed from" line
        // counted below comes from the comparison itself.
        UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
        QVERIFY(tab.IsDirty());
        QCOMPARE(log.Text().count(QStringLiteral("changed from")), 1);
        QVERIFY(log.Text().contains(QStringLiteral("advContMinDuration")));
        const QVariantHash state = tab.ExportState();
        // Twelve entries, as many as the indexes 57 to 68: nine profile combos, the box, the event
        // mask and the minimum duration.
        QCOMPARE(state.size(), 12);
        QCOMPARE(state.value(QStringLiteral("advContMinDuration")).toInt(), 15);
    }

    void commandsFillTheProfiles_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("profiles");
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<int>("duration");
        const QList<int> firsts{0, 0, 0, 0, 0, 0, 0, 0, 0};
        // Counting the stored numbers from 0, combos 57 to 64 match positions 2 to 9, which read
        // 2,1,0,2,1,0,2,1, and combo 67 matches position 10, which reads 2. The numbers at 0, 1
        // and 11 show up in none of the nine.
        QTest::newRow("stored twelve") << 1 << "0,1,2,1,0,2,1,0,2,1,2,0" << QList<int>{2, 1, 0, 2, 1, 0, 2, 1, 2}
                                       << true << 20;
        // One number too many makes the whole list count as absent, so all nine combos stay on
        // their first item. The box and the duration are stored apart from the list and still
        // arrive.
        QTest::newRow("stored thirteen read as none") << 1 << "0,1,2,1,0,2,1,0,2,1,2,0,1" << firsts << true << 20;
        // The 7 at position 2 exceeds the three items, so only combo 57 ends without a choice
        // (-1). The other eight keep their stored values.
        QTest::newRow("stored position outside the items")
            << 1 << "0,1,7,1,0,2,1,0,2,1,2,0" << QList<int>{-1, 1, 0, 2, 1, 0, 2, 1, 2} << true << 20;
        // With source 0 the stored camera is ignored even though one is loaded: first items, box
        // off, and a duration of 10 instead of the stored 20.
        QTest::newRow("capability side") << 0 << "0,1,2,1,0,2,1,0,2,1,2,0" << firsts << false << 10;
    }

    void commandsFillTheProfiles()
    {
        QFETCH(int, source);
        QFETCH(QString, profiles);
        ProfileCameraEdit edit;
        edit.LoadCap(ProfileCap(true));
        // The byte array made from the text lives until this statement ends, long enough for
        // ProfileCamera to copy it.
        edit.LoadCamInfo(ProfileCamera(profiles.toUtf8().constData(), true, 0x1 | 0x2, 20), 3);
        edit.Run(source);
        QTEST(edit.Profiles(), "chosen");
        QTEST(edit.Box()->isChecked(), "advanced");
        QTEST(edit.Combo(68)->currentData().toInt(), "duration");
        QCOMPARE(edit.Combo(57)->count(), 3);
        QCOMPARE(edit.Combo(57)->itemText(1), GetTextByKey(QStringLiteral("camera_profile_balanced")));
        QVERIFY(!edit.Combo(64)->isHidden());
        if (source == 1)
            QCOMPARE(edit.Events()->GetSelectedMask(), 3);
        else
            QVERIFY(edit.Events()->GetSelectedMask() != 0);
    }

    void storedEdgeCasesKeepOrClear()
    {
        ProfileCameraEdit edit;
        edit.LoadCap(ProfileCap(false));
        // Set before the commands run, so that 0x4 afterwards can only mean the field was left
        // alone by the stored mask of 0.
        edit.Events()->SetSelection(0x4, {});
        // No events stored: the field keeps what it had; a duration no item carries: no item.
        edit.LoadCamInfo(ProfileCamera("0,0,0,0,0,0,0,0,0,0,0,0", false, 0, 12), 3);
        edit.Run(1);
        QCOMPARE(edit.Events()->GetSelectedMask(), 0x4);
        QCOMPARE(edit.Combo(68)->currentIndex(), -1);
        // Without edge storage the edge recording profile is hidden.
        QVERIFY(edit.Combo(64)->isHidden());
        // Loading twice adds the profiles once.
        edit.Run(1);
        // Three and not six: running the commands again must not append a second set of items.
        QCOMPARE(edit.Combo(67)->count(), 3);
    }

    void addingACameraLeavesTheCombosEmpty()
    {
        ProfileCameraEdit edit;
        edit.LoadCap(ProfileCap(true));
        // Ticked beforehand to make the clear step visible. No camera is loaded in this test, so
        // load and select abort and leave the combos at zero items, while clear still runs and
        // unticks the box.
        edit.Box()->setChecked(true);
        UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_INFO);
        edit.Run(0);
        for (int index : {57, 58, 59, 60, 61, 62, 63, 64, 67})
            QCOMPARE(edit.Combo(index)->count(), 0);
        QVERIFY(!edit.Box()->isChecked());
        QVERIFY(log.Text().contains(QStringLiteral("Load recording stream profile command abort")));
        QVERIFY(log.Text().contains(QStringLiteral("Select recording stream profile command abort")));
        QVERIFY(!log.Text().contains(QStringLiteral("Clear recording stream profile command abort")));
    }
};

// Gives code outside this source file a way to create the test class, which is declared only here.
// The object has no parent, so the caller has to delete it.
QObject* NewTestStreamProfileEdit()
{
    return new TestStreamProfileEdit;
}

#include "TestStreamProfileEdit.moc"
