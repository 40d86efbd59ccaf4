// The quick camera editor of the add wizard: its two tabs by editor index, the capability
// source it takes for the chosen vendor, a renewal asked twice, and the video and audio
// format fields it hides for a camera whose capabilities are not probed yet.
#include "UlvoTestLog.h"
#include "main/app/Camera/Model/CameraCapSources.h"
#include "main/app/Camera/Pages/DeviceEdit.h"
#include "main/app/Camera/Editor/QuickCameraEdit.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QComboBox>
#include <QtTest>

namespace {
// Chooses a vendor entry by its key, as the vendor commands fill the combo.
void ChooseVendor(QuickCameraEdit& edit, const QString& key)
{
    // The device tab must have run InitUI first, because both combos are used without a null
    // check. Signals of both stay blocked until the function returns, so no slot reacts to the
    // half-filled lists and a test has to trigger the follow-up step itself.
    auto* vendor = qobject_cast<QComboBox*>(edit.GetEditor(AbstractCameraEdit::EDITOR_VENDOR));
    auto* model = qobject_cast<QComboBox*>(edit.GetEditor(AbstractCameraEdit::EDITOR_MODEL));
    QSignalBlocker vendorBlocker(vendor);
    QSignalBlocker modelBlocker(model);
    vendor->clear();
    // The key serves as both the visible text and the item data, so a lookup by either one finds
    // the same vendor.
    vendor->addItem(key, key);
    vendor->setCurrentIndex(0);
    model->clear();
    model->addItem(QStringLiteral("M1"), QStringLiteral("M1"));
    model->setCurrentIndex(0);
}
} // namespace

class TestQuickCameraEdit : public QObject
{
    Q_OBJECT

private slots:
    void indexesOfItsTwoTabs()
    {
        QuickCameraEdit edit(nullptr);
        edit.GetDeviceEdit()->InitUI();
        QVERIFY(qobject_cast<QComboBox*>(edit.GetEditor(AbstractCameraEdit::EDITOR_VENDOR)));
        // The video and audio formats are the device tab's in this editor.
        QVERIFY(edit.GetEditor(AbstractCameraEdit::EDITOR_VIDEO_TYPE));
        // window() climbs to the topmost ancestor, so this compares the top-level widget of the
        // field and of the tab, not their direct parents.
        QCOMPARE(edit.GetEditor(AbstractCameraEdit::EDITOR_VIDEO_TYPE)->window(), edit.GetDeviceEdit()->window());
        UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        // Two kinds of rejection are covered: 15 and 31 must be reported as unhandled, 159 as
        // invalid. All three must still return null.
        QVERIFY(!edit.GetEditor(15));
        QVERIFY(!edit.GetEditor(31));
        QVERIFY(!edit.GetEditor(159));
        QVERIFY(log.Text().contains(QStringLiteral("Unhandled editor index '15'")));
        QVERIFY(log.Text().contains(QStringLiteral("Unhandled editor index '31'")));
        QVERIFY(log.Text().contains(QStringLiteral("Invalid Index = 159")));
    }

    void sourceFollowsTheVendor_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<int>("type");
        QTest::newRow("ONVIF") << "ONVIF" << int(CAM_CAP_TYPE_PROBE);
        QTest::newRow("user defined") << "User" << int(CAM_CAP_TYPE_USER_DEFINED);
        QTest::newRow("model list") << "Axan" << int(CAM_CAP_TYPE_MODEL_LIST);
    }

    void sourceFollowsTheVendor()
    {
        QFETCH(QString, vendor);
        QuickCameraEdit edit(nullptr);
        edit.GetDeviceEdit()->InitUI();
        ChooseVendor(edit, vendor);
        // Called by hand because ChooseVendor blocked the signals of the combo change.
        edit.CheckSwitchCap();
        QTEST(edit.GetCapInfo()->GetCapType(), "type");
    }

    void aSecondRenewalFetchesNothing()
    {
        QuickCameraEdit edit(nullptr);
        edit.GetDeviceEdit()->InitUI();
        ChooseVendor(edit, QStringLiteral("ONVIF"));
        UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG);
        // The first renewal has to leave the force flag set. The second one then arrives while the
        // flag is still up and must not log another refresh, which keeps the count at 1 over both
        // calls.
        edit.SlotCapRenewed(true);
        QVERIFY(edit.IsForceCapRefetch());
        edit.SlotCapRenewed(true);
        QCOMPARE(log.Text().count(QStringLiteral("Refreshing with onvif cap info")), 1);
    }

    void formatsHiddenUntilProbed_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<bool>("forced");
        QTest::addColumn<bool>("videoShown");
        // The two ONVIF rows differ only in the force flag, so that flag alone turns the expected
        // result from hidden to shown. The model list row expects the field without it.
        QTest::newRow("ONVIF not probed") << "ONVIF" << false << false;
        QTest::newRow("ONVIF probing") << "ONVIF" << true << true;
        QTest::newRow("model list") << "Axan" << false << true;
    }

    void formatsHiddenUntilProbed()
    {
        QFETCH(QString, vendor);
        QFETCH(bool, forced);
        QuickCameraEdit edit(nullptr);
        edit.GetDeviceEdit()->InitUI();
        ChooseVendor(edit, vendor);
        edit.SetForceCapRefetch(forced);
        edit.ApplyCapInfo();
        // isHidden() is asked because the editor itself is never shown: isVisible() would be false
        // in every row, while isHidden() on a child field tells whether it was hidden explicitly.
        QTEST(!edit.GetEditor(AbstractCameraEdit::EDITOR_VIDEO_TYPE)->isHidden(), "videoShown");
        if (!forced && vendor == QLatin1String("ONVIF"))
            QVERIFY(edit.GetEditor(AbstractCameraEdit::EDITOR_AUDIO_TYPE)->isHidden());
    }
};

// The test class exists only in this source file, so a runner gets it through this function. The
// object has no parent and belongs to the caller.
QObject* NewTestQuickCameraEdit()
{
    return new TestQuickCameraEdit;
}

#include "TestQuickCameraEdit.moc"
