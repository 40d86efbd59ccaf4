// The client update wizard against the test server's update service over HTTPS: which
// page it starts on, what Next asks, the download with its progress, the verified end
// that alone allows Finish, and that Finish hands the file over without running it.
#include "UlvoTestServer.h"
#include "UlvoTestWait.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Update/UpdateConnection.h"
#include "lib/Update/UpdateDownloader.h"
#include "lib/Update/Reply/UpdateInfo.h"
#include "lib/Utils/ClientSettings.h"
#include "main/desktop/Login/Update/UpdateTarnClientDialog.h"
#include "main/desktop/Login/Update/UpdateTqcPages.h"
#include "main/desktop/Login/Update/UpdateTqcWizard.h"
#include "platform/Shell/DesktopShell.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QByteArray FileBytes(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char((7 * i + 3) % 251);
    return data;
}

QString Md5Of(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

QList<UlvoMsgWidget*> OpenBoxes()
{
    QList<UlvoMsgWidget*> boxes;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w); box && box->isVisible())
            boxes.append(box);
    return boxes;
}
} // namespace

class TestUpdateWizard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void OfferSkipsTheQuery();
    void InstallerChoiceQueriesAndDownloads();
    void PortableChoicePassesTheFolderPage();
    void QueryErrorKeepsTheTargetPage();
    void UnknownSizeLeavesTheBar();
    void FailedChecksumNeverOffersFinish();
    void ClosingDuringDownloadAsks();

private:
    QString Url(const QString& path) const { return m_server.BaseUrl() + path; }
    void Rule(const QJsonObject& rule) { QVERIFY(!m_server.Control(QStringLiteral("update-rule"), rule).isNull()); }
    QJsonObject Offer(const QString& checksum) const
    {
        return QJsonObject{
            {"version", QJsonObject{{"major", "1"}, {"minor", "2"}, {"hotfix", "0"}, {"build_number", "0500"}}},
            {"installer",
             QJsonObject{{"name", "tarnclient_1.2.0.deb"}, {"url", Url("/update/file")}, {"checksum", checksum}}}};
    }
    UpdateTarnClientDialog* Open(const UpdateInfo& info);
    UpdateTqcWizard* Wizard() const { return m_dialog ? m_dialog->GetWizard() : nullptr; }

    UlvoTestServer m_server{UlvoTestServer::Scheme::Https};
    QTemporaryDir m_dir;
    QPointer<UpdateTarnClientDialog> m_dialog;
    QList<DesktopShell::Action> m_actions;
};

void TestUpdateWizard::initTestCase()
{
    QVERIFY2(m_server.Start(), m_server.ErrorText());
    UpdateConnection::SetExtraCaCertificates(QSslCertificate::fromData(m_server.CertificatePem(), QSsl::Pem));
    GlobalStore::GetTqInfo()->SetInfo(
        {{"version", QVariantMap{{"major", "9"}, {"minor", "0"}, {"small", "1"}, {"build", "6123"}}}});
    ClientSettings settings;
    settings.UpdateServerUrl = Url(QStringLiteral("/update/query"));
    SaveClientSettings(settings);
    DesktopShell::SetActionHandler([this](const DesktopShell::Action& action) {
        m_actions.append(action);
        return true;
    });
}

void TestUpdateWizard::init()
{
    QVERIFY(m_server.Reset());
    m_actions.clear();
    UpdateConnection::SetStallTimeoutMs(30000);
}

void TestUpdateWizard::cleanup()
{
    for (UlvoMsgWidget* box : OpenBoxes())
        box->close();
    delete m_dialog;
}

UpdateTarnClientDialog* TestUpdateWizard::Open(const UpdateInfo& info)
{
    m_dialog = new UpdateTarnClientDialog(nullptr, info);
    m_dialog->show();
    return m_dialog;
}

void TestUpdateWizard::OfferSkipsTheQuery()
{
    // This test program is no installed copy: the offer starts at the folder page.
    UpdateInfo info{QStringLiteral("1.2.0-0500"), QStringLiteral("tarnclient_1.2.0.deb"), Url("/update/file"),
                    Md5Of(FileBytes(100))};
    Open(info);
    QCOMPARE(Wizard()->CurrentPage(), static_cast<UlvoWizardPage*>(Wizard()->GetPathPage()));
    QCOMPARE(Wizard()->Field(UpdateTqcField::kInstallerName).toString(), info.Name);
    QCOMPARE(Wizard()->Field(UpdateTqcField::kDownloadMode).toInt(), int(UPDATE_MODE_PORTABLE));
    QTest::qWait(100);
    QCOMPARE(m_server.Requests(QString(), QString(), QStringLiteral("/update/query")).size(), 0);
}

void TestUpdateWizard::InstallerChoiceQueriesAndDownloads()
{
    const QByteArray file = FileBytes(200000);
    Rule({{"path", "/update/query"}, {"json", Offer(Md5Of(file))}});
    Rule({{"path", "/update/file"}, {"file_size", file.size()}});
    Open(UpdateInfo());
    UpdateTqcWizard* wizard = Wizard();
    QCOMPARE(wizard->CurrentPage(), static_cast<UlvoWizardPage*>(wizard->GetTargetPage()));
    wizard->GetTargetPage()->GetInstallerButton()->setChecked(true);
    wizard->SlotNext();
    // Straight to the download page, into the temporary folder.
    QVERIFY(UlvoTestWait::Until([&] { return wizard->CurrentPage() == wizard->GetDownloadPage(); }));
    QCOMPARE(wizard->Field(UpdateTqcField::kDownloadPath).toString(), QDir::toNativeSeparators(QDir::tempPath()));
    UlvoBottomBar* bar = wizard->GetBottomBar();
    QVERIFY(!bar->GetButton(BOTTOM_BAR_PREVIOUS)->isEnabled());
    QVERIFY(UlvoTestWait::Until([&] { return wizard->GetDownloadPage()->IsVerified(); }));
    QVERIFY(bar->GetButton(BOTTOM_BAR_FINISH)->isEnabled());
    QCOMPARE(wizard->GetDownloadPage()->GetProgressBar()->value(), 100);
    const QString saved = QDir(QDir::tempPath()).filePath(QStringLiteral("tarnclient_1.2.0.deb"));
    QVERIFY(QFileInfo::exists(saved));

    // Finish hands the file over and opens its folder; nothing is run, the client stays.
    QSignalSpy closeApp(m_dialog.data(), &UpdateTarnClientDialog::SigCloseApp);
    bar->GetButton(BOTTOM_BAR_FINISH)->click();
    QCOMPARE(closeApp.size(), 0);
    QCOMPARE(m_actions.size(), 1);
    QCOMPARE(m_actions[0].target.toLocalFile(), QDir::tempPath());
    QVERIFY(!(QFileInfo(saved).permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther)));
    QVERIFY(UlvoTestWait::Until([&] { return m_dialog.isNull(); }));
    QFile::remove(saved);
}

void TestUpdateWizard::PortableChoicePassesTheFolderPage()
{
    const QByteArray file = FileBytes(5000);
    Rule({{"path", "/update/query"}, {"json", Offer(Md5Of(file))}});
    Rule({{"path", "/update/file"}, {"file_size", file.size()}});
    Open(UpdateInfo());
    UpdateTqcWizard* wizard = Wizard();
    wizard->GetTargetPage()->GetPortableButton()->setChecked(true);
    wizard->SlotNext();
    QVERIFY(UlvoTestWait::Until([&] { return wizard->CurrentPage() == wizard->GetPathPage(); }));
    wizard->GetPathPage()->SlotUpdateLocatText(m_dir.path());
    wizard->SlotNext();
    QCOMPARE(wizard->CurrentPage(), static_cast<UlvoWizardPage*>(wizard->GetDownloadPage()));
    QVERIFY(!wizard->GetDownloadPage()->GetOpenFolderBox()->isHidden());
    QVERIFY(UlvoTestWait::Until([&] { return wizard->GetDownloadPage()->IsVerified(); }));
    QVERIFY(QFileInfo::exists(m_dir.filePath(QStringLiteral("tarnclient_1.2.0.deb"))));
    // The box cleared: Finish only closes.
    wizard->GetDownloadPage()->GetOpenFolderBox()->setChecked(false);
    wizard->SlotFinish();
    QVERIFY(m_actions.isEmpty());
    QVERIFY(UlvoTestWait::Until([&] { return m_dialog.isNull(); }));
}

void TestUpdateWizard::QueryErrorKeepsTheTargetPage()
{
    Rule({{"path", "/update/query"}, {"body", "not json"}});
    Open(UpdateInfo());
    UpdateTqcWizard* wizard = Wizard();
    wizard->SlotNext();
    QVERIFY(UlvoTestWait::Until([] { return !OpenBoxes().isEmpty(); }));
    QCOMPARE(wizard->CurrentPage(), static_cast<UlvoWizardPage*>(wizard->GetTargetPage()));
    QVERIFY(!wizard->IsMasked());
}

void TestUpdateWizard::UnknownSizeLeavesTheBar()
{
    UpdateTqcDownloadPage page;
    page.SlotUpdateDownloadProgress(50, 200);
    QCOMPARE(page.GetProgressBar()->value(), 25);
    page.SlotUpdateDownloadProgress(120, 0);
    page.SlotUpdateDownloadProgress(120, -1);
    QCOMPARE(page.GetProgressBar()->value(), 25);
}

void TestUpdateWizard::FailedChecksumNeverOffersFinish()
{
    const QByteArray file = FileBytes(3000);
    UpdateInfo info{QStringLiteral("1.2.0-0500"), QStringLiteral("bad.deb"), Url("/update/file"),
                    Md5Of(QByteArrayLiteral("something else"))};
    Rule({{"path", "/update/file"}, {"file_size", file.size()}});
    Open(info);
    UpdateTqcWizard* wizard = Wizard();
    wizard->GetPathPage()->SlotUpdateLocatText(m_dir.path());
    wizard->SlotNext();
    QVERIFY(UlvoTestWait::Until([] { return !OpenBoxes().isEmpty(); }));
    QVERIFY(!wizard->GetDownloadPage()->IsVerified());
    QVERIFY(!wizard->GetBottomBar()->GetButton(BOTTOM_BAR_FINISH)->isEnabled());
    wizard->SlotFinish();
    QVERIFY(m_actions.isEmpty());
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("bad.deb"))));
    // OK on the error closes the wizard.
    OpenBoxes().first()->GetButton(MSG_BTN_OK)->click();
    QVERIFY(UlvoTestWait::Until([&] { return m_dialog.isNull(); }));
}

void TestUpdateWizard::ClosingDuringDownloadAsks()
{
    const QByteArray file = FileBytes(50000);
    Rule({{"path", "/update/file"}, {"file_size", file.size()}, {"stall_after", 1000}, {"stall_ms", 20000}});
    UpdateInfo info{QStringLiteral("1.2.0-0500"), QStringLiteral("slow.deb"), Url("/update/file"), Md5Of(file)};
    Open(info);
    UpdateTqcWizard* wizard = Wizard();
    wizard->GetPathPage()->SlotUpdateLocatText(m_dir.path());
    wizard->SlotNext();
    QVERIFY(wizard->GetDownloadPage()->IsDownloading());
    QVERIFY(QFileInfo::exists(m_dir.filePath(QStringLiteral("slow.deb.download"))));
    QTest::qWait(300);
    QSignalSpy cancelled(m_dialog.data(), &UpdateTarnClientDialog::SigCancelLogin);
    m_dialog->close();
    QVERIFY(m_dialog->isVisible());
    QVERIFY(m_dialog->GetConfirmBox());
    // No keeps the download.
    emit m_dialog->GetConfirmBox()->SigNoClicked();
    m_dialog->GetConfirmBox()->close();
    QVERIFY(wizard->GetDownloadPage()->IsDownloading());
    m_dialog->close();
    QVERIFY(UlvoTestWait::Until([&] { return m_dialog->GetConfirmBox() != nullptr; }));
    m_dialog->SlotConfirmClose();
    QVERIFY(UlvoTestWait::Until([&] { return m_dialog.isNull(); }));
    QCOMPARE(cancelled.size(), 1);
    // The partial file goes with the wizard.
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("slow.deb.download"))));
}

QObject* NewTestUpdateWizard()
{
    return new TestUpdateWizard;
}

#include "TestUpdateWizard.moc"
