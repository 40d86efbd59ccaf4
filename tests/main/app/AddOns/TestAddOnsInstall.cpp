/*
 * Drives the manual install wizard from the chosen file through upload and confirmation to the
 * signal that starts the update, and checks the helpers that word errors, read replies and build
 * the upload header. The wizard tests select a file on the upload page and call SlotNext, which
 * waits for the server before it returns, so page and boxes can be checked right after it. The
 * recorded calls show what reached the server. A test ends by deleting the wizard or by waiting
 * until it has deleted itself.
 */
#include "AddOnsTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "main/app/AddOns/AddOnsReplies.h"
#include "main/app/AddOns/ConfirmPage.h"
#include "main/app/AddOns/ManualInstWizard.h"
#include "main/app/AddOns/UploadPage.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

using namespace AddOnsTest;

namespace {
// Returns an empty path if the file cannot be opened. The content is the same 4096 bytes each
// time, so only the file name can lead the server to a different answer.
QString WritePackage(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(QByteArray(4096, 'q'));
    // The QFile closes as it leaves scope, which flushes its buffer, so the bytes are in the file
    // before the caller uses the path.
    return path;
}

// Compares as plain text, so the expected messages need no markup. With no box or several it
// returns a text such as "0 boxes", which then shows in the failed comparison.
QString OnlyBoxText()
{
    const QList<UlvoMsgWidget*> boxes = Boxes();
    return boxes.size() == 1 ? QTextDocumentFragment::fromHtml(boxes[0]->GetTextLabel()->text()).toPlainText()
                             : QStringLiteral("%1 boxes").arg(boxes.size());
}
} // namespace

class TestAddOnsInstall : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(StoreTest::Start()); }
    void init() { QVERIFY(ResetSite()); }
    void cleanup() { CloseBoxes(); }

    void contentDisposition_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("plain") << "pack.qvk" << QByteArray("form-data; name=\"addonsQvkFile\"; filename=\"pack.qvk\"");
        // Without the C++ escapes: the name a"b.qvk goes out as a\"b.qvk, with one backslash
        // before the quote.
        QTest::newRow("quote escaped") << "a\"b.qvk"
                                       << QByteArray("form-data; name=\"addonsQvkFile\"; filename=\"a\\\"b.qvk\"");
        // A single backslash in the name is doubled, or the reader of the header would take it as
        // the start of an escape.
        QTest::newRow("backslash escaped")
            << "a\\b.qvk" << QByteArray("form-data; name=\"addonsQvkFile\"; filename=\"a\\\\b.qvk\"");
        // The name is sent as raw UTF-8, here the two bytes C3 BC for the ü, and not
        // percent-encoded.
        QTest::newRow("utf-8 name") << QString::fromUtf8("paket-ü.qvk")
                                    << QByteArray("form-data; name=\"addonsQvkFile\"; filename=\"paket-\xc3\xbc.qvk\"");
        // A line break would end the header line and turn the rest of the name into a header of
        // its own. Such a name gives an empty result; the break is not just dropped.
        QTest::newRow("carriage return refused") << "a\rb.qvk" << QByteArray();
        QTest::newRow("line feed refused") << "a\nContent-Type: text/html.qvk" << QByteArray();
    }
    void contentDisposition()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, header);
        QCOMPARE(MakeQvkContentDisposition(name), header);
    }

    void errinfoMessages_data()
    {
        QTest::addColumn<bool>("hasKey");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<QString>("message");
        QTest::newRow("no key") << false << "" << QStringList{} << "Please select a file.";
        QTest::newRow("empty file path") << true << "empty_file_path" << QStringList{} << "Please select a file.";
        QTest::newRow("invalid file") << true << "invalid_file" << QStringList{} << "Invalid file format.";
        // The values fill the text in order: the package name, the lowest version accepted, then
        // the version that was refused.
        QTest::newRow("downgrade")
            << true << "forbid_downgrade" << QStringList{"Rigbook", "8.0.0-100", "7.0.0-90"}
            << "Please install Rigbook version 8.0.0-100 or onward. You cannot downgrade it to the "
               "older version 7.0.0-90.";
        QTest::newRow("platform") << true << "plat_not_support" << QStringList{"TW-1600", "", ""}
                                  << "This Rigbook is not supported on the platform of TW-1600.";
        QTest::newRow("too old") << true << "tq_ver_too_old" << QStringList{"9.3.0", "", ""}
                                 << "This Rigbook requires Tarnwatch version 9.3.0 or onward.";
        // The first value is itself "{1}" and the second is "x". The text must keep "{1}", so
        // inserted values are not searched for placeholders again.
        QTest::newRow("placeholder in a value stays") << true << "tq_ver_too_old" << QStringList{"{1}", "x", ""}
                                                      << "This Rigbook requires Tarnwatch version {1} or onward.";
        // The message is shown as rich text, so a value is escaped when it is inserted and its
        // tags appear as typed.
        QTest::newRow("markup in a value is text")
            << true << "tq_ver_too_old" << QStringList{"<b>9</b>", "", ""}
            << "This Rigbook requires Tarnwatch version &lt;b&gt;9&lt;/b&gt; or onward.";
        // Differs from the known key only in case and gets the same general message as an unknown
        // one.
        QTest::newRow("keys are case-sensitive") << true << "Invalid_File" << QStringList{} << "Operation invalid.";
        QTest::newRow("other key") << true << "disk_full" << QStringList{} << "Operation invalid.";
    }
    void errinfoMessages()
    {
        QFETCH(bool, hasKey);
        QFETCH(QString, key);
        QFETCH(QStringList, params);
        QFETCH(QString, message);
        // Rows may list fewer than three values; the padding keeps params[1] and params[2] in
        // range.
        while (params.size() < 3)
            params << QString();
        QCOMPARE(PkgErrorMessage(hasKey, key, params[0], params[1], params[2]), message);
    }

    void pkgInfoReplies()
    {
        const AddOnsPkgInfo ok =
            ReadPkgInfo(true, StoreTest::J(R"({"version":"1.2","maintainer":"M","filePath":"/tmp/p","service":"6"})"));
        QCOMPARE(ok.version, QStringLiteral("1.2"));
        QCOMPARE(ok.filePath, QStringLiteral("/tmp/p"));
        // The reply holds the string "6", not a number. It is not converted, and the service stays
        // 0.
        QCOMPARE(ok.service, 0);
        const AddOnsPkgInfo refused = ReadPkgInfo(
            false, StoreTest::J(R"({"error":{"code":400,"errors":{"errinfo":{"key":"invalid_file","param1":5}}}})"));
        QVERIFY(refused.hasErrInfo);
        QCOMPARE(refused.key, QStringLiteral("invalid_file"));
        // The same strictness the other way round: the number 5 is not taken as text, so the
        // parameter stays empty while the key beside it is still read.
        QCOMPARE(refused.param1, QString());
        // An "errors" array, or a reply that is only a string, has to read as "no error info"
        // without failing on the unexpected type.
        QVERIFY(!ReadPkgInfo(false, StoreTest::J(R"({"error":{"code":400,"errors":[1]}})")).hasErrInfo);
        QVERIFY(!ReadPkgInfo(false, StoreTest::J(R"("text")")).hasErrInfo);
    }

    void nextWithoutFileAsksForOne()
    {
        QPointer<ManualInstWizard> wizard = new ManualInstWizard(nullptr, 0);
        wizard->show();
        QCOMPARE(wizard->size(), QSize(620, 360));
        wizard->SlotNext();
        QCOMPARE(OnlyBoxText(), QStringLiteral("Please select a file."));
        QCOMPARE(wizard->CurrentPage(), static_cast<UlvoWizardPage*>(wizard->GetUploadPage()));
        // A call that must not happen cannot be awaited, so a stray upload gets 100 ms to show up
        // before the list is checked.
        StoreTest::Settle(100);
        QVERIFY(Calls("Upload").isEmpty());
        delete wizard;
    }

    // The file goes to the logged-in server as the one part "addonsQvkFile"; the server's
    // answer is asked about, the package shown, and Finish hands it to the Add-ons window.
    void uploadConfirmAndFinish()
    {
        // The directory and its files are removed when this leaves scope, so it has to live as
        // long as the wizard may read the package.
        QTemporaryDir dir;
        const QString path = WritePackage(dir, QStringLiteral("pack.qvk"));
        QPointer<ManualInstWizard> wizard = new ManualInstWizard(nullptr, 0);
        wizard->show();
        QSignalSpy start(wizard.data(), &ManualInstWizard::SigStartUpdate);
        wizard->GetUploadPage()->SlotFileSelected(path);
        QCOMPARE(wizard->GetUploadPage()->GetNameEdit()->text(), QStringLiteral("pack.qvk"));
        // By the time this returns, both the upload and the package query are answered, so the
        // checks below need no QTRY.
        wizard->SlotNext();
        QVERIFY(Boxes().isEmpty());
        QCOMPARE(wizard->CurrentPage(), static_cast<UlvoWizardPage*>(wizard->GetConfirmPage()));
        QVERIFY(!wizard->IsMasked());
        const QJsonArray uploads = Calls("Upload");
        QCOMPARE(uploads.size(), 1);
        // A single part means that no request parameter travels as a form field beside the file.
        const QJsonArray parts = uploads[0].toObject()["multipart"].toArray();
        QCOMPARE(parts.size(), 1);
        QCOMPARE(parts[0].toObject()["name"].toString(), QStringLiteral("addonsQvkFile"));
        QCOMPARE(parts[0].toObject()["filename"].toString(), QStringLiteral("pack.qvk"));
        QCOMPARE(parts[0].toObject()["content_type"].toString(), QStringLiteral("application/octet-stream"));
        QCOMPARE(parts[0].toObject()["size"].toInt(), 4096);
        const QJsonArray infos = Calls("GetPkgInfo");
        QCOMPARE(infos.size(), 1);
        // The query names the path the server gave for the stored upload, not the local path in
        // the temporary directory.
        QCOMPARE(infos[0].toObject()["params"].toObject()["path"].toString(),
                 QStringLiteral("/volume1/@tmp/addons/pack.qvk"));
        ConfirmPage* confirm = wizard->GetConfirmPage();
        QCOMPARE(confirm->GetDescription()->FullText(),
                 QStringLiteral("This wizard will apply the following settings and start updating Rigbook."));
        // The values are in column 1: the version in row 0 and the maintainer in row 1.
        QCOMPARE(confirm->GetModel()->rowCount(), 2);
        QCOMPARE(confirm->GetModel()->item(0, 1)->text(), QStringLiteral("8.3.0-1310"));
        QCOMPARE(confirm->GetModel()->item(1, 1)->text(), QStringLiteral("Ulvomark Inc."));
        wizard->SlotFinish();
        QTRY_COMPARE(Boxes().size(), 1);
        // The answer is given by emitting the box's signal, with no click. After No the wizard
        // must still exist and have sent nothing, so that Finish can ask again.
        emit Boxes()[0]->SigNoClicked();
        Boxes()[0]->close();
        QVERIFY(wizard);
        QCOMPARE(start.size(), 0);
        wizard->SlotFinish();
        QTRY_COMPARE(Boxes().size(), 1);
        // Yes is handled within the emit: the spy holds the signal on the next line, with service
        // 1 and the server's path.
        emit Boxes()[0]->SigYesClicked();
        QCOMPARE(start.size(), 1);
        QCOMPARE(start[0][0].toInt(), 1);
        QCOMPARE(start[0][1].toString(), QStringLiteral("/volume1/@tmp/addons/pack.qvk"));
        // The wizard removes itself after Yes, perhaps only once the event loop runs, so this test
        // has no delete.
        QTRY_VERIFY(wizard.isNull());
    }

    void refusedPackage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("downgrade")
            << "rigbook-downgrade.qvk"
            << "Please install Rigbook version 8.0.0-100 or onward. You cannot downgrade it to the "
               "older version 7.0.0-90.";
        QTest::newRow("invalid") << "invalid.qvk"
                                 << "Invalid file format.";
    }
    void refusedPackage()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QPointer<ManualInstWizard> wizard = new ManualInstWizard(nullptr, 0);
        wizard->show();
        wizard->GetUploadPage()->SlotFileSelected(WritePackage(dir, file));
        wizard->SlotNext();
        QCOMPARE(OnlyBoxText(), message);
        // The wizard stays on the upload page after a refusal, so another file can be chosen.
        QCOMPARE(wizard->CurrentPage(), static_cast<UlvoWizardPage*>(wizard->GetUploadPage()));
        delete wizard;
    }

    // A failed upload after a good one does not pass with the earlier package.
    void failedUploadForgetsTheEarlierPackage()
    {
        QTemporaryDir dir;
        QPointer<ManualInstWizard> wizard = new ManualInstWizard(nullptr, 0);
        wizard->show();
        wizard->GetUploadPage()->SlotFileSelected(WritePackage(dir, QStringLiteral("pack.qvk")));
        wizard->SlotNext();
        QCOMPARE(wizard->CurrentPage(), static_cast<UlvoWizardPage*>(wizard->GetConfirmPage()));
        // Going back keeps the chosen file, so the next SlotNext uploads it again without a new
        // selection.
        wizard->SlotPrevious();
        QVERIFY(SetSite(QJsonObject{{"fail", QJsonObject{{"Upload", 1}}}}));
        wizard->SlotNext();
        QCOMPARE(OnlyBoxText(), QStringLiteral("Please select a file."));
        QCOMPARE(wizard->CurrentPage(), static_cast<UlvoWizardPage*>(wizard->GetUploadPage()));
        QVERIFY(!wizard->IsMasked());
        // Still only the call from the good upload: after the failed one there is no path to ask
        // about, and the old one must not be used.
        QCOMPARE(Calls("GetPkgInfo").size(), 1);
        // OnlyBoxText accepts exactly one open box, so the first message has to go before the next
        // is read.
        CloseBoxes();
        // This file was never written, so the upload fails before anything is sent. The count
        // stays at 2, the good upload and the failed one.
        wizard->GetUploadPage()->SlotFileSelected(dir.filePath(QStringLiteral("gone.qvk")));
        wizard->SlotNext();
        QCOMPARE(OnlyBoxText(), QStringLiteral("Please select a file."));
        QCOMPARE(Calls("Upload").size(), 2);
        delete wizard;
    }

    // Closing the wizard while Next waits for the upload ends the wait; the wizard then goes
    // without a message, and the late answer touches nothing.
    void closeDuringTheUpload()
    {
        QTemporaryDir dir;
        QPointer<ManualInstWizard> wizard = new ManualInstWizard(nullptr, 0);
        wizard->show();
        wizard->GetUploadPage()->SlotFileSelected(WritePackage(dir, QStringLiteral("pack.qvk")));
        // The zero timer fires only when an event loop runs, which here is the wait inside
        // SlotNext. With the wizard as context, the call is dropped if the wizard is already gone.
        QTimer::singleShot(0, wizard.data(), [&wizard] {
            QVERIFY(wizard->GetUploadPage()->IsUploading());
            wizard->close();
        });
        wizard->SlotNext();
        // The wizard must still exist here: destroyed during its own SlotNext, it would go on
        // running on a dead object. It may go only after that call has returned.
        QVERIFY(wizard);
        QVERIFY(Boxes().isEmpty());
        QTRY_VERIFY(wizard.isNull());
        // Leaves the late answer 300 ms to arrive with the wizard gone; a message it caused would
        // be open by the next check.
        StoreTest::Settle(300);
        QVERIFY(Boxes().isEmpty());
    }
};

// Hands a new, parentless object to the caller, which has to delete it.
QObject* NewTestAddOnsInstall()
{
    return new TestAddOnsInstall;
}

#include "TestAddOnsInstall.moc"
