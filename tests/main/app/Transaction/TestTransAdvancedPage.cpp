// The transaction settings page: the omitted parts as bits, the keep time's range, the clear
// trigger's text, the regular-expression note and the web-API layout.
#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "main/app/Transaction/Device/PosDeviceRecord.h"
#include "main/app/Transaction/Wizard/TransWizardAdvancedPage.h"

#include <QStandardItemModel>
#include <QtTest>

namespace {
// Turns a JSON record into a device row and returns its index. The model owns the item and must
// outlive the index, which is why the tests declare the model before the page.
QModelIndex AdvancedRow(QStandardItemModel& model, const char* record)
{
    Json::Value value;
    if (Parse(record, value, false) != 0)
        qFatal("bad fixture");
    auto* item = new QStandardItem;
    FillPosDeviceItem(item, value);
    model.appendRow(item);
    return model.index(model.rowCount() - 1, 0);
}
} // namespace

class TestTransAdvancedPage : public QObject
{
    Q_OBJECT
private slots:
    void omitBitsRoundTrip_data();
    void omitBitsRoundTrip();
    void keepRange_data();
    void keepRange();
    void instructionText();
    void regexNote();
    void webApiShowsDisplayOnly();
};

// The value is a sum of bits: 1 for the start, 2 for the end and 4 for a canceled transaction. So
// 5 is 1 + 4 and shows the first and the last part.
void TestTransAdvancedPage::omitBitsRoundTrip_data()
{
    QTest::addColumn<QString>("omit");
    QTest::addColumn<QString>("shown");
    QTest::newRow("5: start and canceled") << "5"
                                           << "Start of transaction,Canceled transaction";
    QTest::newRow("0: none") << "0"
                             << "None";
    QTest::newRow("7: all three, no all-selected text")
        << "7"
        << "Start of transaction,End of transaction,Canceled transaction";
}

void TestTransAdvancedPage::omitBitsRoundTrip()
{
    QFETCH(QString, omit);
    QStandardItemModel model;
    const QString record =
        QStringLiteral(R"({"omit_segments": "%1", "osd_keep_seconds": 30, "osd_clear_trigger": 1})").arg(omit);
    TransWizardAdvancedPage page;
    page.LoadFromDevice(AdvancedRow(model, record.toUtf8().constData()));
    QTEST(page.GetOmitField()->GetFullText(), "shown");
    // Filling the fields from a device must not count as an edit.
    QVERIFY(!page.IsDirty());
    Json::Value device(Json::objectValue);
    // Saving without an edit has to give back the values that were loaded, with the omitted parts
    // as text and the other two as numbers.
    page.FillDevice(device);
    QCOMPARE(QString::fromStdString(GetJsonString(device, "omit_segments", "")), omit);
    QCOMPARE(GetJsonInt(device, "osd_keep_seconds", -1), 30);
    QCOMPARE(GetJsonInt(device, "osd_clear_trigger", -1), 1);
}

// Valid are 1 to 600, both included. The rows sit right at the limits, and an empty field is
// invalid rather than taken as 0.
void TestTransAdvancedPage::keepRange_data()
{
    QTest::addColumn<QString>("keep");
    QTest::addColumn<bool>("valid");
    QTest::newRow("0") << "0" << false;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("600") << "600" << true;
    QTest::newRow("601") << "601" << false;
    QTest::newRow("empty") << "" << false;
}

void TestTransAdvancedPage::keepRange()
{
    QFETCH(QString, keep);
    TransWizardAdvancedPage page;
    page.GetKeepEdit()->setText(keep);
    QTEST(page.Validate(), "valid");
}

// The text matters only for trigger 2. With trigger 1 its field is hidden, and its content affects
// neither validation nor the dirty flag.
void TestTransAdvancedPage::instructionText()
{
    TransWizardAdvancedPage page;
    page.Commit();
    UlvoComboBox* trigger = page.GetTriggerCombo();
    trigger->setCurrentIndex(trigger->findData(1));
    // Makes trigger 1 the committed state, so that the dirty check below sees the text change
    // alone.
    page.Commit();
    page.GetTriggerTextEdit()->setText(QString());
    QVERIFY(page.Validate());
    QVERIFY(!page.IsDirty());
    // isHidden is used because the page is never shown: isVisible would be false for the field in
    // both cases.
    QVERIFY(page.GetTriggerTextEdit()->isHidden());
    trigger->setCurrentIndex(trigger->findData(2));
    QVERIFY(!page.GetTriggerTextEdit()->isHidden());
    // The text is still empty, which is an error as soon as trigger 2 needs it.
    QVERIFY(!page.Validate());
    page.GetTriggerTextEdit()->setText(QStringLiteral("CLEAR"));
    QVERIFY(page.Validate());
}

// The note appears when an omitted part is found by a regular expression. Here the end is omitted
// (bit 2) and its rule has match_type 2, while the start has a plain pattern.
void TestTransAdvancedPage::regexNote()
{
    QStandardItemModel model;
    TransWizardAdvancedPage page;
    page.LoadFromDevice(AdvancedRow(model, R"({"omit_segments": "2", "osd_keep_seconds": 10,
        "pos_parsing_rule": {"begin": {"pattern": "B"}, "complete": {"pattern": "E$", "match_type": 2}}})"));
    QVERIFY(!page.GetNoteIcon()->isHidden());
    // Another choice is checked again with the rule last given.
    page.GetOmitField()->SetSelectedIds({1});
    emit page.GetOmitField()->SigActivated();
    QVERIFY(page.GetNoteIcon()->isHidden());
    page.GetOmitField()->SetSelectedIds({1, 2});
    emit page.GetOmitField()->SigActivated();
    // One omitted part with a regular expression is enough, even next to a plain one.
    QVERIFY(!page.GetNoteIcon()->isHidden());
}

void TestTransAdvancedPage::webApiShowsDisplayOnly()
{
    QStandardItemModel model;
    TransWizardAdvancedPage page;
    page.LoadFromDevice(AdvancedRow(model, R"({"connector": 2, "omit_segments": "0", "osd_keep_seconds": 10})"));
    QVERIFY(page.GetTransactionFieldSet()->isHidden());
    // Changing the connector alone brings the transaction settings back, without loading the
    // device again.
    page.SlotUpdateTransSetting(POS_CONNECTOR_TCP);
    QVERIFY(!page.GetTransactionFieldSet()->isHidden());
}

QObject* NewTestTransAdvancedPage()
{
    return new TestTransAdvancedPage;
}
#include "TestTransAdvancedPage.moc"
