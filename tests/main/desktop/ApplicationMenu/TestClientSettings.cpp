// The client settings window: what each control stores, that nothing is written
// without a change, the language codes the list spells differently from the store,
// the restart questions and the GPU page without hardware decoding.
#include "UlvoTestWait.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/ComboBox/UlvoLangComboBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "lib/Utils/ClientSettingsStore.h"
#include "lib/Utils/PasswordCrypt.h"
#include "main/desktop/ApplicationMenu/ClientSettingsDialog.h"
#include "main/desktop/ApplicationMenu/ClientSettingsHooks.h"
#include "main/desktop/ApplicationMenu/ClientSettingsTabs.h"
#include "main/desktop/ApplicationMenu/GeneralTab.h"
#include "platform/D3d9Device.h"
#include "platform/PasswordKeyring.h"
#include "tests/gui/UlvoTestDesktopShell.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <memory>

namespace {
// A store holding the defaults with a few values of the test's own.
void ResetStore(const QString& language = QStringLiteral("enu"))
{
    ClearAllClientSettings();
    // Written first because constructing a ClientSettings reads the store: the record below starts
    // from the defaults plus this language.
    ClientSettingsStore().setValue(QStringLiteral("LoginLang"), language);
    ClientSettings record;
    record.LoginLang = language;
    // No control of the dialog edits the login history, so a test can use it to see that a save
    // carries foreign values along.
    record.LoginHistory = QStringLiteral("[{\"host\":\"nvr\"}]");
    // An address the proxy page shows as an empty field, and which a later save replaces with an
    // empty string.
    record.ProxyIP = QStringLiteral("0.0.0.0");
    SaveClientSettings(record);
}

QString StoredLanguage()
{
    // Read straight from the store, so that tests compare the code exactly as it was written and
    // not as a record or the list presents it.
    return ClientSettingsStore().value(QStringLiteral("LoginLang")).toString();
}

QList<UlvoDialogMsgBox*> OpenQuestions(QWidget* dialog)
{
    QList<UlvoDialogMsgBox*> boxes;
    for (UlvoDialogMsgBox* box : dialog->findChildren<UlvoDialogMsgBox*>()) {
        // An answered box can remain a child of the dialog for a while, hidden; counting it would
        // make a finished question look open.
        if (box->isVisible())
            boxes << box;
    }
    return boxes;
}

void CloseQuestions(QWidget* dialog)
{
    // Deletes hidden boxes as well. findChildren() returns a list of its own, so it stays intact
    // while its boxes are deleted.
    for (UlvoDialogMsgBox* box : dialog->findChildren<UlvoDialogMsgBox*>())
        delete box;
}

// The running language, and the shell that counts the restarts asked.
struct Hooks
{
    TestDesktopShell shell;
    explicit Hooks(const QString& running = QStringLiteral("enu"))
    {
        ClientSettingsHooks hooks;
        // The lambda holds its own copy of the language, as the constructor's argument may be gone
        // when the dialog asks.
        hooks.effectiveLanguage = [running] { return running; };
        SetClientSettingsHooks(hooks);
    }
    // Puts default hooks back so the next test does not inherit this language. The tests declare
    // Hooks before the dialog, so the dialog is destroyed while the hooks are still set.
    ~Hooks() { SetClientSettingsHooks(ClientSettingsHooks()); }
};

std::unique_ptr<ClientSettingsDialog> OpenDialog()
{
    std::unique_ptr<ClientSettingsDialog> dialog(new ClientSettingsDialog(nullptr));
    // The unique_ptr owns the dialog; if close() deleted it as well, it would be deleted twice.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->show();
    return dialog;
}

// A keyring that answers only once it is let, as a slow desktop keyring does, and notes
// whether it was ever asked on the application's thread.
struct SlowKeyring : PasswordKeyring
{
    Result Read(QByteArray* key) override
    {
        // Noted before the wait, so the flag can already be checked while the answer is being held
        // back.
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            AskedOnGuiThread = true;
        // Each release lets one Read through. After 10 seconds Read goes on without one, so a
        // forgotten release cannot block its thread for good.
        Answer.tryAcquire(1, 10000);
        *key = Key;
        return Key.isEmpty() ? Result::NotFound : Result::Found;
    }
    bool Write(const QByteArray& key) override
    {
        Key = key;
        return true;
    }
    QByteArray Key;
    QSemaphore Answer;
    // Set on whichever thread calls Read and read by the test on its own thread, hence atomic.
    std::atomic<bool> AskedOnGuiThread{false};
};

// A keyring that answers at once from memory.
struct MemoryKeyring : PasswordKeyring
{
    Result Read(QByteArray* key) override
    {
        *key = Key;
        return Key.isEmpty() ? Result::NotFound : Result::Found;
    }
    bool Write(const QByteArray& key) override
    {
        Key = key;
        return true;
    }
    QByteArray Key;
};

// The control a data row operates. The rows store it as an int, so the type need not be registered
// with Qt's meta-type system.
enum Action {
    ClearDownloadBox,
    AskLocationBox,
    FolderChosen,
    AutoDetectProxy,
    ManualPort,
    EmptyPort,
    ProxyAuth,
    AutoLoginBox,
    GpuLabelBox,
    ResolutionItem
};
} // namespace

// The tests share one settings store, so each of them resets it before opening a dialog. Qt Test
// runs the slots in the order declared, which matters here: IllegalChannelCountIsNotStored needs
// the process to have no hardware device yet.
class TestClientSettings : public QObject
{
    Q_OBJECT
private slots:
    void OpeningAndClosingWritesNothing();
    void ControlsStoreTheirKeys_data();
    void ControlsStoreTheirKeys();
    void SavesCarryValuesStoredMeanwhile();
    void ShowsSettingsSavedElsewhere();
    void RememberPasswordCascadesToAutoLogin();
    void ProxyFieldsFollowTheChoice();
    void ProxyPasswordWaitsForTheKeyringOffTheGuiThread();
    void StoredLanguageCodesMatchTheList_data();
    void StoredLanguageCodesMatchTheList();
    void AnotherLanguageAsksToRestart();
    void ZoomAsksOnlyWhenItDiffers_data();
    void ZoomAsksOnlyWhenItDiffers();
    void IllegalChannelCountIsNotStored();
    void OwnerKeepsOneWindow();
    // Last: it creates the process-wide hardware device, which reports no hardware.
    void GpuPageWithoutHardwareIsDisabled();
};

void TestClientSettings::OpeningAndClosingWritesNothing()
{
    ResetStore();
    ClientSettingsStore().remove(QStringLiteral("ClearDownload")); // any save writes it back
    Hooks hooks;
    {
        auto dialog = OpenDialog();
        QCOMPARE(dialog->GetProxyTab()->GetAddress()->text(), QString());
        QCOMPARE(dialog->GetProxyTab()->GetPort()->text(), QString());
        QCOMPARE(dialog->GetGeneralTab()->GetLanguageCombo()->CurrentLanguage(), QStringLiteral("enu"));
        dialog->close();
    }
    // Any save would have written this key again, so its absence shows that neither opening nor
    // closing the dialog saved.
    QVERIFY(!ClientSettingsStore().contains(QStringLiteral("ClearDownload")));
    QCOMPARE(hooks.shell.m_restarts.size(), 0);
}

void TestClientSettings::ControlsStoreTheirKeys_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("clear list") << int(ClearDownloadBox) << "ClearDownload" << QVariant(true);
    QTest::newRow("ask where") << int(AskLocationBox) << "AlwaysAskDownloadLocation" << QVariant(true);
    QTest::newRow("folder") << int(FolderChosen) << "DownloadLocation" << QVariant(QStringLiteral("/srv/downloads"));
    QTest::newRow("auto-detect") << int(AutoDetectProxy) << "ProxyType" << QVariant(1);
    QTest::newRow("manual port") << int(ManualPort) << "ProxyPort" << QVariant(8080);
    QTest::newRow("manual type") << int(ManualPort) << "ProxyType" << QVariant(2);
    QTest::newRow("0.0.0.0 saved empty") << int(ManualPort) << "ProxyIP" << QVariant(QString());
    QTest::newRow("empty port") << int(EmptyPort) << "ProxyPort" << QVariant(0);
    QTest::newRow("proxy login") << int(ProxyAuth) << "ProxyAuthEnabled" << QVariant(true);
    QTest::newRow("auto login") << int(AutoLoginBox) << "AutoLogin" << QVariant(true);
    QTest::newRow("gpu label") << int(GpuLabelBox) << "ShowHwLabel" << QVariant(true);
    QTest::newRow("resolution") << int(ResolutionItem) << "LowestResolution" << QVariant(786432);
}

void TestClientSettings::ControlsStoreTheirKeys()
{
    QFETCH(int, action);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    ResetStore();
    // Gives the "empty port" row something to clear: the field starts at 3128, so the expected 0
    // has to come from the edit.
    ClientSettingsStore().setValue(QStringLiteral("ProxyPort"), 3128);
    Hooks hooks;
    auto dialog = OpenDialog();
    DownloadTab* download = dialog->GetDownloadTab();
    ProxyTab* proxy = dialog->GetProxyTab();
    HwAccTab* gpu = dialog->GetHwAccTab();
    switch (action) {
    case ClearDownloadBox:
        download->GetClearDownload()->click();
        break;
    case AskLocationBox:
        download->GetAskLocation()->click();
        break;
    case FolderChosen:
        // Emits the button's signal in place of a folder dialog, which would block the test.
        emit download->GetChangeButton()->SigPathSelected(QStringLiteral("/srv/downloads"));
        break;
    case AutoDetectProxy:
        proxy->GetAutoDetect()->click();
        break;
    case ManualPort:
        proxy->GetManual()->click();
        proxy->GetPort()->setText(QStringLiteral("8080"));
        break;
    case EmptyPort:
        proxy->GetPort()->clear();
        break;
    case ProxyAuth:
        // Without a proxy the login box is disabled and click() would do nothing; choosing
        // auto-detect first enables it.
        proxy->GetAutoDetect()->click();
        proxy->GetAuthEnabled()->click();
        break;
    case AutoLoginBox:
        dialog->GetGeneralTab()->GetAutoLogin()->click();
        break;
    case GpuLabelBox:
        // setChecked() changes the box whether or not it is enabled, which click() would not.
        gpu->GetShowLabel()->setChecked(true);
        break;
    case ResolutionItem:
        gpu->GetResolution()->setCurrentIndex(3);
        break;
    }
    const ClientSettingsStore store;
    // A newly read record has to equal the dialog's own copy, so what it holds and what is stored
    // have not drifted apart.
    QCOMPARE(ClientSettings() == dialog->GetSnapshot(), true);
    // Compared as text, because a value from the store may come back as a string: true and "true"
    // both give "true", 8080 and "8080" both give "8080".
    QCOMPARE(store.value(key).toString(), expected.toString());
    QCOMPARE(store.value(QStringLiteral("LoginHistory")).toString(), QStringLiteral("[{\"host\":\"nvr\"}]"));
    // None of these settings needs a restart, so there may be neither a restart nor an open
    // question.
    QCOMPARE(hooks.shell.m_restarts.size(), 0);
    QVERIFY(OpenQuestions(dialog.get()).isEmpty());
}

void TestClientSettings::SavesCarryValuesStoredMeanwhile()
{
    ResetStore();
    Hooks hooks;
    auto dialog = OpenDialog();
    // Saved after the dialog has read its values. If the dialog then wrote back the copy it opened
    // with, DebugConfig would be lost.
    ClientSettings other;
    other.DebugConfig = QStringLiteral("{\"level\":3}");
    SaveClientSettings(other);
    dialog->GetDownloadTab()->GetClearDownload()->click();
    const ClientSettings stored;
    QCOMPARE(stored.ClearDownload, true);
    QCOMPARE(stored.DebugConfig, QStringLiteral("{\"level\":3}"));
}

// A setting saved by another part of the program while the dialog is open shows in it, and
// its next save keeps it.
void TestClientSettings::ShowsSettingsSavedElsewhere()
{
    ResetStore();
    Hooks hooks;
    auto dialog = OpenDialog();
    ClientSettings other;
    other.ProxyType = 2;
    other.ProxyIP = QStringLiteral("10.1.2.3");
    other.ProxyPort = 3128;
    SaveClientSettings(other);
    // No event loop runs between the save and this check, so the dialog has to take the new values
    // over during the save itself.
    QCOMPARE(dialog->GetProxyTab()->GetAddress()->text(), QStringLiteral("10.1.2.3"));
    QCOMPARE(dialog->GetProxyTab()->GetPort()->text(), QStringLiteral("3128"));
    dialog->GetDownloadTab()->GetClearDownload()->click();
    const ClientSettings stored;
    QCOMPARE(stored.ClearDownload, true);
    QCOMPARE(stored.ProxyIP, QStringLiteral("10.1.2.3"));
    QCOMPARE(stored.ProxyType, 2);
}

void TestClientSettings::RememberPasswordCascadesToAutoLogin()
{
    ResetStore();
    ClientSettings start;
    start.AutoLogin = true;
    SaveClientSettings(start);
    Hooks hooks;
    auto dialog = OpenDialog();
    GeneralTab* general = dialog->GetGeneralTab();
    QVERIFY(general->GetAutoLogin()->isEnabled());
    QVERIFY(general->GetAutoLogin()->isChecked());

    // Remember password starts on, so this click turns it off. Auto login has to be cleared and
    // disabled with it, and both values stored by the one click.
    general->GetRememberPassword()->click();
    QVERIFY(!general->GetAutoLogin()->isEnabled());
    QVERIFY(!general->GetAutoLogin()->isChecked());
    ClientSettings stored;
    QCOMPARE(stored.RememberPassword, false);
    QCOMPARE(stored.AutoLogin, false);

    general->GetRememberPassword()->click();
    QVERIFY(general->GetAutoLogin()->isEnabled());
    // Turning Remember password on again makes auto login available but does not bring back its
    // earlier tick.
    QVERIFY(!general->GetAutoLogin()->isChecked());
    QCOMPARE(ClientSettings().RememberPassword, true);

    // A record stored without Remember password opens with auto login off and disabled.
    dialog.reset();
    // Stores a contradictory pair that the dialog itself would not produce. The old dialog is
    // destroyed first, so it cannot react to this save.
    start.RememberPassword = false;
    start.AutoLogin = true;
    SaveClientSettings(start);
    dialog = OpenDialog();
    QVERIFY(!dialog->GetGeneralTab()->GetAutoLogin()->isEnabled());
    QVERIFY(!dialog->GetGeneralTab()->GetAutoLogin()->isChecked());
}

void TestClientSettings::ProxyFieldsFollowTheChoice()
{
    ResetStore();
    ClientSettings start;
    start.ProxyAuthEnabled = true;
    SaveClientSettings(start);
    Hooks hooks;
    auto dialog = OpenDialog();
    ProxyTab* proxy = dialog->GetProxyTab();
    // The order is address, port, login box, user name, password; the expected lists below follow
    // it.
    auto states = [proxy] {
        return QVector<bool>{proxy->GetAddress()->isEnabled(), proxy->GetPort()->isEnabled(),
                             proxy->GetAuthEnabled()->isEnabled(), proxy->GetUserName()->isEnabled(),
                             proxy->GetPassword()->isEnabled()};
    };
    // No proxy is chosen, so everything is off even though the stored record has the proxy login
    // enabled.
    QCOMPARE(states(), (QVector<bool>{false, false, false, false, false}));
    proxy->GetAutoDetect()->click();
    // Auto-detect needs no address or port but can need a login, so the last three are on.
    QCOMPARE(states(), (QVector<bool>{false, false, true, true, true}));
    proxy->GetManual()->click();
    QCOMPARE(states(), (QVector<bool>{true, true, true, true, true}));
    // The login was stored as enabled, so this click turns it off and takes the user name and
    // password fields with it.
    proxy->GetAuthEnabled()->click();
    QCOMPARE(states(), (QVector<bool>{true, true, true, false, false}));
    QCOMPARE(proxy->GetPassword()->echoMode(), QLineEdit::Password);
}

// The stored proxy password opens with the key the keyring holds. With a slow keyring the
// window opens at once, asks the keyring on its own thread and shows the password when the
// answer comes; until then the field is off, and a save of another setting keeps the password.
void TestClientSettings::ProxyPasswordWaitsForTheKeyringOffTheGuiThread()
{
    ResetStore();
    auto memory = std::make_shared<MemoryKeyring>();
    SetPasswordKeyring(memory);
    // A failing check returns from the test at once; the guard puts the default keyring back in
    // that case too.
    const auto restore = qScopeGuard([] { SetPasswordKeyring(nullptr); });
    // Encrypting leaves the key in the memory keyring, from where it is handed to the slow one
    // below.
    const QString stored = EncryptPassword(QStringLiteral("proxy-secret"));
    QVERIFY(!stored.isEmpty());
    // The file as a run before left it, read afresh as at a start.
    {
        // Written past the settings classes, so the file holds just these lines. With auto-detect
        // and the proxy login on, the password field would normally be enabled; a field that is
        // off can therefore be put down to the pending keyring.
        QFile file(ClientSettingsFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[General]\nLoginLang=enu\nProxyType=1\nProxyAuthEnabled=true\nProxyAuthPasswd=" +
                   stored.toLatin1() + "\n");
    }
    // Drops the copy held in memory; otherwise the next read would not see the file written above.
    ForgetClientSettings();
    auto slow = std::make_shared<SlowKeyring>();
    // The same key as the one that encrypted the stored text; with another one the password could
    // not be opened.
    slow->Key = memory->Key;
    SetPasswordKeyring(slow);
    // If a check fails before the release below, this one frees a Read that is still waiting, so
    // it does not sit out its 10 seconds.
    const auto answer = qScopeGuard([slow] { slow->Answer.release(); });

    Hooks hooks;
    auto dialog = OpenDialog();
    ProxyTab* proxy = dialog->GetProxyTab();
    QVERIFY(!slow->AskedOnGuiThread);
    QVERIFY(proxy->IsPasswordPending());
    QCOMPARE(proxy->GetPassword()->text(), QString());
    QVERIFY(!proxy->GetPassword()->isEnabled());
    QVERIFY(proxy->GetUserName()->isEnabled());
    // Another setting saved meanwhile leaves the password as it is stored.
    proxy->GetUserName()->setText(QStringLiteral("operator"));
    QCOMPARE(ClientSettingsStore().value(QStringLiteral("ProxyAuthUserName")).toString(), QStringLiteral("operator"));
    // Exactly the same encrypted text: the save has neither emptied it because the field was blank
    // nor encrypted it anew.
    QCOMPARE(ClientSettingsStore().value(QStringLiteral("ProxyAuthPasswd")).toString(), stored);
    QVERIFY(!slow->AskedOnGuiThread);

    slow->Answer.release();
    // The retry runs the event loop, through which the answer from the other thread can reach the
    // field.
    QTRY_COMPARE(proxy->GetPassword()->text(), QStringLiteral("proxy-secret"));
    QVERIFY(!proxy->IsPasswordPending());
    QVERIFY(proxy->GetPassword()->isEnabled());
    QVERIFY(!slow->AskedOnGuiThread);
    QCOMPARE(ClientSettings().ProxyAuthPasswd.Plain(), QStringLiteral("proxy-secret"));
}

void TestClientSettings::StoredLanguageCodesMatchTheList_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // The first three rows are codes the list spells differently: deu shows as ger, fra as fre,
    // esn as spn. The ger and jpn rows are the same in both.
    QTest::newRow("deu") << "deu"
                         << "ger";
    QTest::newRow("fra") << "fra"
                         << "fre";
    QTest::newRow("esn") << "esn"
                         << "spn";
    QTest::newRow("ger") << "ger"
                         << "ger";
    QTest::newRow("jpn") << "jpn"
                         << "jpn";
    // Not in the list: the first item shows, and the stored code must survive a save.
    QTest::newRow("def") << "def"
                         << "dan";
    QTest::newRow("unknown") << "xyz"
                             << "dan";
}

void TestClientSettings::StoredLanguageCodesMatchTheList()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    ResetStore(stored);
    // The running language equals the stored one, so any question that opens would come from the
    // difference in spelling alone.
    Hooks hooks(stored);
    auto dialog = OpenDialog();
    QCOMPARE(dialog->GetGeneralTab()->GetLanguageCombo()->CurrentLanguage(), shown);
    dialog->GetDownloadTab()->GetClearDownload()->click();
    QCOMPARE(ClientSettings().ClearDownload, true);
    // Saving another setting must not replace the code with the list's spelling: "deu" stays "deu"
    // although the list shows "ger".
    QCOMPARE(StoredLanguage(), stored);
    QVERIFY(OpenQuestions(dialog.get()).isEmpty());
}

void TestClientSettings::AnotherLanguageAsksToRestart()
{
    ResetStore(QStringLiteral("def"));
    // The store and the running language differ on purpose, which shows that the question depends
    // on the running one.
    Hooks hooks(QStringLiteral("enu"));
    auto dialog = OpenDialog();
    UlvoLangComboBox* combo = dialog->GetGeneralTab()->GetLanguageCombo();
    combo->setCurrentIndex(combo->findData(QStringLiteral("ger")));
    // Stored while the question is still open.
    QCOMPARE(StoredLanguage(), QStringLiteral("ger"));
    QList<UlvoDialogMsgBox*> boxes = OpenQuestions(dialog.get());
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes[0]->GetMsgWidget()->GetTextLabel()->text().contains(GetText(3298)));
    // No declines the restart, not the choice: the new language stays stored and counts from the
    // next start.
    boxes[0]->GetMsgWidget()->GetButton(MSG_BTN_NO)->click();
    QCOMPARE(hooks.shell.m_restarts.size(), 0);
    QCOMPARE(StoredLanguage(), QStringLiteral("ger"));

    // Back to the running language asks nothing; another one again, and Yes restarts.
    combo->setCurrentIndex(combo->findData(QStringLiteral("enu")));
    // The store held "ger" until now, so this is a change, yet it needs no restart because "enu"
    // is what already runs.
    QVERIFY(OpenQuestions(dialog.get()).isEmpty());
    combo->setCurrentIndex(combo->findData(QStringLiteral("fre")));
    boxes = OpenQuestions(dialog.get());
    QCOMPARE(boxes.size(), 1);
    boxes[0]->GetMsgWidget()->GetButton(MSG_BTN_YES)->click();
    QCOMPARE(hooks.shell.m_restarts.size(), 1);
    QCOMPARE(StoredLanguage(), QStringLiteral("fre"));
    CloseQuestions(dialog.get());
}

void TestClientSettings::ZoomAsksOnlyWhenItDiffers_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<float>("stored");
    QTest::addColumn<bool>("asks");
    // With a scale factor of 1, item 1 stores 1.0 and changes nothing, so it does not ask; item 3
    // stores 1.5 and asks. The system default is stored as 0 and asks as well.
    QTest::newRow("system default") << 0 << 0.0f << true;
    QTest::newRow("equal to the scale") << 1 << 1.0f << false;
    QTest::newRow("150%") << 3 << 1.5f << true;
}

void TestClientSettings::ZoomAsksOnlyWhenItDiffers()
{
    QFETCH(int, index);
    QFETCH(float, stored);
    QFETCH(bool, asks);
    if (GetScaleFactor() != 1.0)
        QSKIP("the rows assume a scale factor of 1");
    ResetStore();
    ClientSettings start;
    // Starts at 2.0, item 5, which no row selects; choosing the current item again would emit no
    // change, and nothing would be stored.
    start.DisplayZoom = 2.0f;
    SaveClientSettings(start);
    Hooks hooks;
    auto dialog = OpenDialog();
    UlvoComboBox* zoom = dialog->GetGeneralTab()->GetZoomCombo();
    QCOMPARE(zoom->currentIndex(), 5);
    QCOMPARE(zoom->itemText(0), GetText(3689));
    QCOMPARE(zoom->itemText(2), QStringLiteral("125%"));
    zoom->setCurrentIndex(index);
    // The value is stored while the question is still open, so it does not depend on the answer.
    QCOMPARE(ClientSettings().DisplayZoom, stored);
    const QList<UlvoDialogMsgBox*> boxes = OpenQuestions(dialog.get());
    QCOMPARE(boxes.size(), asks ? 1 : 0);
    if (asks)
        QVERIFY(boxes[0]->GetMsgWidget()->GetTextLabel()->text().contains(GetText(3299)));
    CloseQuestions(dialog.get());
}

void TestClientSettings::IllegalChannelCountIsNotStored()
{
    // The controls used here are disabled once a device without hardware exists, so this test has
    // to run before the one that creates it.
    QVERIFY2(!D3d9Device::GetInstance(), "runs while no hardware device exists");
    ResetStore();
    Hooks hooks;
    auto dialog = OpenDialog();
    HwAccTab* gpu = dialog->GetHwAccTab();
    gpu->GetEnable()->setChecked(true);
    gpu->GetManual()->setChecked(true);
    QVERIFY(gpu->GetCount()->isEnabled());
    gpu->GetCount()->setText(QStringLiteral("501"));
    // 501 is out of range and setText() alone does not count as an edit; this change triggers the
    // save. It has to store the resolution and leave the count at its earlier 16.
    gpu->GetResolution()->setCurrentIndex(2);
    ClientSettings stored;
    QCOMPARE(stored.MaxGpuDecoderNum, 16);
    QCOMPARE(stored.LowestResolution, 480000);
    QCOMPARE(stored.AutoBalance, false);
    gpu->GetCount()->setText(QStringLiteral("500"));
    // setText() does not emit textEdited, which Qt sends for typing only, so the test emits it.
    // 500 is still accepted, one below the refused 501.
    emit gpu->GetCount()->textEdited(QStringLiteral("500"));
    QCOMPARE(ClientSettings().MaxGpuDecoderNum, 500);
    // Intelligent adjustment disables the count and the resolution.
    gpu->GetIntelligent()->setChecked(true);
    QVERIFY(!gpu->GetCount()->isEnabled());
    QVERIFY(!gpu->GetResolution()->isEnabled());
    QCOMPARE(ClientSettings().AutoBalance, true);
}

void TestClientSettings::OwnerKeepsOneWindow()
{
    ResetStore();
    QWidget owner;
    QPointer<ClientSettingsDialog> first = GetClientSettingsDialog(&owner);
    QCOMPARE(first->parentWidget(), &owner);
    QCOMPARE(GetClientSettingsDialog(&owner), first.data());
    first->show();
    first->close();
    // close() only schedules the deletion and no event loop runs here, so the deferred delete is
    // carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    // With the first window gone, the owner has to get a new one and not the old pointer.
    ClientSettingsDialog* second = GetClientSettingsDialog(&owner);
    QVERIFY(second);
    delete second;
}

void TestClientSettings::GpuPageWithoutHardwareIsDisabled()
{
    ResetStore();
    // Set before the dialog opens, because the hint's link is checked against this address.
    ClientSettingsStore().setValue(QStringLiteral("GpuTutorialUrl"), QStringLiteral("https://help.example/gpu"));
    ClientSettings start;
    // Hardware decoding is stored as on, so the disabled controls below follow from the missing
    // hardware and not from the setting.
    start.EnableGpuDecoder = true;
    SaveClientSettings(start);
    // The device stays for the rest of the process, which is why no test that needs it absent may
    // follow.
    D3d9Device::Create();
    Hooks hooks;
    auto dialog = OpenDialog();
    HwAccTab* gpu = dialog->GetHwAccTab();
    // The casts give the list one element type; the getters return pointers to different widget
    // classes.
    for (QWidget* widget : {static_cast<QWidget*>(gpu->GetEnable()), static_cast<QWidget*>(gpu->GetIntelligent()),
                            static_cast<QWidget*>(gpu->GetManual()), static_cast<QWidget*>(gpu->GetCount()),
                            static_cast<QWidget*>(gpu->GetResolution()), static_cast<QWidget*>(gpu->GetShowLabel())})
        QVERIFY2(!widget->isEnabled(), qPrintable(widget->metaObject()->className()));
    QVERIFY(gpu->GetHint()->styleSheet().contains(QStringLiteral("#FA4B4B")));
    const QString hint = gpu->GetHint()->text();
    QVERIFY2(hint.startsWith(QStringLiteral("*")), qPrintable(hint));
    QVERIFY2(hint.contains(QStringLiteral("<a href=\"https://help.example/gpu\" style=\"color:#0079BC\">")),
             qPrintable(hint));
    // The text's {0} has to be gone, replaced by the opening link tag, and the link has to be
    // closed again.
    QVERIFY(!hint.contains(QStringLiteral("{0}")) && hint.contains(QStringLiteral("</a>")));
    QVERIFY(gpu->GetDescription()->text().contains(GetText(1846)));
    // Takes the test's own address out again, so it does not stay in the store after the run.
    ClientSettingsStore().remove(QStringLiteral("GpuTutorialUrl"));
}

QObject* NewTestClientSettings()
{
    return new TestClientSettings;
}

#include "TestClientSettings.moc"
