// The client as one program against the demo site, with what the program installs at start-up
// and nothing installed by the test. Every app window through its whole life: opened by the
// window manager of a logged-in main window (whose application-wide event filter feeds the
// desktop's event relay), each of its tabs and left-hand pages shown, closed with its header's
// close button and deleted; then the client itself, ended by SIGTERM with every app open. In the
// sanitizer tree a call into a widget that is being destroyed fails the run. And the camera
// window's batch edit wizard, whose group table checks a whole column from its header.
#include "DesktopLogin.h"
#include "ProgramTestSupport.h"
#include "TextFit.h"
#include "UlvoTestPaths.h"
#include "UlvoTestRunner.h"
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoEditableComboBox.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Tab/UlvoLeftTabWidget.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoWindow.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Text/TextKeyList.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/ClientSettings.h"
#include "main/app/Help/Search/HelpPageInfo.h"
#include "main/app/Help/Search/HelpToc.h"
#include "main/app/Camera/Batch/CamAttributeSelectPage.h"
#include "main/app/Camera/Attributes/CamAttributeTable.h"
#include "main/app/Camera/Batch/CamBatchEditWizard.h"
#include "main/app/Camera/Attributes/CamBatchSearchHeaderView.h"
#include "main/app/Camera/ListWindow/CamListWidget.h"
#include "main/app/Door/CardholderTab/DoorCardholderEditor.h"
#include "main/app/Door/CardholderTab/DoorCardholderListTab.h"
#include "main/app/Door/ControllerTab/DoorControllerEditor.h"
#include "main/app/Door/ControllerTab/DoorControllerListTab.h"
#include "main/app/Door/DoorAppWidget.h"
#include "main/app/IOModule/IOModuleApp.h"
#include "main/app/IOModule/IOModuleListWidget.h"
#include "main/app/IOModule/IOModuleAddWizard.h"
#include "main/app/IOModule/IOModuleAddWizardPages.h"
#include "main/app/IOModule/IOModuleDeviceInfo.h"
#include "main/app/Transaction/DeviceWindows/TransDeviceWindows.h"
#include "main/app/Transaction/TransListPage.h"
#include "main/app/Transaction/TransactionWidget.h"
#include "main/app/Transaction/DeviceWindows/TransAddWizard.h"
#include "main/app/Transaction/DeviceWindows/TransAddWizardPages.h"
#include "main/app/Transaction/Wizard/TextFilterTable.h"
#include "main/app/Transaction/Device/TransRuleTableRows.h"
#include "main/app/Transaction/Wizard/TransWizardDefinitionPage.h"
#include "main/app/Transaction/Wizard/TransWizardInfoPage.h"
#include "main/misc/Wizard/ServerTable.h"
#include "main/misc/Wizard/UlvoWizard.h"
#include "main/misc/Wizard/UlvoWizardPage.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "main/app/Liveview/AlertPanel/AlertPanel.h"
#include "main/app/Liveview/Window/LiveviewWidget.h"
#include "main/desktop/ApplicationMenu/DailyUpdateQuery.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/ProgramHooks.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "lib/Tools/PinnableWindow.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/desktop/UlvoApplication.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <functional>
#include <memory>

namespace {

// The app types of the window manager, by the name of their row. Help opens in a process of
// its own and the Recording app is a player without a window of the desktop's.
struct AppRow
{
    const char* name;
    int type;
};
const AppRow kApps[] = {
    {"live view", PW_LIVEVIEW},
    {"timeline", PW_TIMELINE},
    {"camera", PW_CAMERA},
    {"e-map", PW_EMAP},
    {"snapshot", PW_SNAPSHOT},
    {"user", PW_USER},
    {"system", PW_SYSTEM},
    {"viewdeck", PW_VIEWDECK},
    {"i/o module", PW_IOMODULE},
    {"notification", PW_NOTIFICATION},
    {"door access", PW_DOOR},
    {"add-ons", PW_ADDONS},
    {"cms", PW_CMS},
    {"smart search", PW_SMART_SEARCH},
    {"client", PW_CLIENT},
    {"archiving", PW_ARCHIVING},
    {"video analytics", PW_VIDEO_ANALYTICS},
    {"home mode", PW_HOME_MODE},
    {"transactions", PW_TRANSACTION},
    {"log", PW_LOG},
};

// The demo administrator's desktop document with its remembered windows replaced: none, or
// one of each given app type, maximised or not. No default app opens either.
QJsonObject DesktopDocument(UlvoTestServer& server, const QList<int>& restored, bool maximized = false)
{
    QJsonObject document = server.Control(QStringLiteral("personal-settings-state")).toObject()["document"].toObject();
    QJsonObject desktop = document["Desktop"].toObject();
    QJsonArray windows;
    int offset = 0;
    for (int type : restored) {
        const QJsonObject state{{"maximized", maximized}, {"minimized", false}, {"pageX", 20 + offset},
                                {"pageY", 20 + offset},   {"width", 900},       {"height", 600}};
        windows.append(QJsonObject{{"className", QString::fromStdString(AppTypeToInstanceClassName(type))},
                                   {"params", QJsonObject{{"windowState", state}}}});
        offset += 10;
    }
    desktop["restoreParams"] = windows;
    desktop["rememberWindowState"] = !restored.isEmpty();
    desktop["enableDefApp"] = false;
    document["Desktop"] = desktop;
    return document;
}

// The page ids of the help contents, at every level, on any kind of server.
QSet<QString> HelpContentIds()
{
    InitHelpResources();
    QFile file(QStringLiteral(":/Help/helptoc.conf"));
    QSet<QString> ids;
    if (!file.open(QIODevice::ReadOnly))
        return ids;
    const QByteArray text = file.readAll();
    std::function<void(const QVariantList&)> collect = [&](const QVariantList& items) {
        for (const QVariant& item : items) {
            const QVariantMap node = item.toMap();
            ids.insert(node.value(QStringLiteral("id")).toString());
            collect(node.value(QStringLiteral("children")).toList());
        }
    };
    for (bool nvr : {false, true}) {
        QVariantList tree;
        if (ParseHelpToc(text, nvr, tree))
            collect(tree);
    }
    return ids;
}

// What each English text of the table was made from: true when some key of that text has a
// text written for it (quoted, hand-written or reworded for Linux), false when every key of it
// got one made from the words of the key by the text generator.
QHash<QString, bool> WrittenTexts(QSet<QString>* keys)
{
    QSet<QString> written;
    for (const char* name : {"english_quoted.json", "english_edits.json", "english_linux.json"}) {
        QFile file(UlvoTestPaths::SourceDir() + QStringLiteral("/tools/texts/") + QLatin1String(name));
        if (file.open(QIODevice::ReadOnly))
            for (const QString& key : QJsonDocument::fromJson(file.readAll()).object().keys())
                written.insert(key);
    }
    QHash<QString, bool> texts;
    for (int id = 0; id < kTextKeyCount; ++id) {
        const QString key = QString::fromLatin1(g_textKeyList[id]);
        if (key.isEmpty())
            continue;
        keys->insert(key);
        const QString text = GetTextByKey(key).trimmed();
        texts[text] = texts.value(text, false) || written.contains(key);
    }
    return texts;
}

// The texts a window shows in labels, buttons, group boxes, tab bars and combo boxes: plain
// text, a button's whole text where it shows an elided one.
QStringList ShownTexts(QWidget* window)
{
    QStringList texts;
    const auto add = [&texts](const QString& text) {
        const QString plain = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
        if (!plain.trimmed().isEmpty())
            texts << plain;
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            add(label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            add(button->text().contains(QChar(0x2026)) && !button->toolTip().isEmpty() ? button->toolTip()
                                                                                       : button->text());
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            add(box->title());
        } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < bar->count(); ++i)
                add(bar->tabText(i));
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                add(combo->itemText(i));
        }
    }
    return texts;
}

// The pieces of a shown text that are a key or English made from a key's words: the whole
// text and what it is built of (a label's colon, a unit in brackets, one line of several).
QStringList KeyMadePieces(const QString& shown, const QHash<QString, bool>& written, const QSet<QString>& keys)
{
    static const QRegularExpression keyLike(QStringLiteral("^[a-z][a-z0-9]*(_[a-z0-9]+){2,}$"));
    static const QRegularExpression joints(QStringLiteral("\\n|: | \\(|\\)"));
    QStringList pieces{shown};
    pieces << shown.split(joints, Qt::SkipEmptyParts);
    QStringList found;
    for (QString piece : pieces) {
        piece = piece.trimmed();
        if (piece.endsWith(QLatin1Char(':')))
            piece.chop(1);
        if (piece.isEmpty())
            continue;
        if (keys.contains(piece) || keyLike.match(piece).hasMatch() ||
            (written.contains(piece) && !written.value(piece)))
            found << piece;
    }
    found.removeDuplicates();
    return found;
}

// Shows every tab of every tab widget and every page of every left-hand tab column of the
// window, again for those that the pages shown bring along, waiting a little on each, and
// calls visit with the window as it stands first and after each one.
void ShowEveryTabAndPage(QPointer<UlvoBaseWindow> window, const std::function<void()>& visit = {})
{
    if (visit)
        visit();
    QSet<QObject*> walked;
    for (int round = 0; round < 4 && window; ++round) {
        QList<QPointer<QTabWidget>> tabs;
        for (QTabWidget* widget : window->findChildren<QTabWidget*>())
            if (!walked.contains(widget))
                tabs.append(widget);
        QList<QPointer<UlvoLeftTabWidget>> columns;
        for (UlvoLeftTabWidget* widget : window->findChildren<UlvoLeftTabWidget*>())
            if (!walked.contains(widget))
                columns.append(widget);
        if (tabs.isEmpty() && columns.isEmpty())
            return;
        for (const QPointer<QTabWidget>& widget : tabs) {
            walked.insert(widget.data());
            for (int i = 0; widget && window && i < widget->count(); ++i) {
                if (!widget->isTabEnabled(i) || !widget->isVisible())
                    continue;
                widget->setCurrentIndex(i);
                QTest::qWait(150);
                if (visit && window)
                    visit();
            }
        }
        for (const QPointer<UlvoLeftTabWidget>& column : columns) {
            walked.insert(column.data());
            for (int i = 0; column && window && i < column->GetStack()->count(); ++i) {
                QWidget* page = column->GetStack()->widget(i);
                QWidget* button = column->GetTabBtn(page);
                if (!button || !button->isVisible() || !button->isEnabled())
                    continue;
                column->ClickPageTab(page);
                QTest::qWait(150);
                if (visit && window)
                    visit();
            }
        }
    }
}

// The page's text fields, their texts and whether they pass their checks.
QString FieldStates(QWidget* page)
{
    QStringList states;
    for (UlvoLineEdit* edit : page->findChildren<UlvoLineEdit*>())
        if (edit->isVisible())
            states << QStringLiteral("'%1' %2").arg(edit->text()).arg(edit->Validate());
    return states.join(QStringLiteral(", "));
}

// Fills an empty text field as the user would type into it.
void TypeIfEmpty(QLineEdit* edit, const QString& text)
{
    if (edit && edit->isVisible() && edit->isEnabled() && edit->text().isEmpty()) {
        edit->setFocus();
        edit->setText(text);
        emit edit->editingFinished();
    }
}

// Picks the first entry of a box that has none picked.
void PickFirstIfNone(QComboBox* box)
{
    if (box && box->isEnabled() && box->currentIndex() < 0 && box->count() > 0)
        box->setCurrentIndex(0);
}

// Fills what a wizard page needs before its Next step is taken: the devices' names and
// addresses (the test server's own, the demo's brands and models), the rest as the page
// offers it.
void FillWizardPage(UlvoWizardPage* page)
{
    // The central host itself, else the first server that can be chosen.
    if (auto* servers = page->findChild<ServerTable*>(); servers && servers->GetSelectedServerId() < 0) {
        const QAbstractItemModel* rows = servers->model();
        QModelIndex chosen;
        for (int row = 0; rows && row < rows->rowCount(); ++row) {
            const QModelIndex index = rows->index(row, 0);
            if (index.data(ServerTable::UnselectableRole).toBool())
                continue;
            if (!chosen.isValid() || index.data(ServerTable::ServerIdRole).toInt() == 0)
                chosen = index;
        }
        if (chosen.isValid())
            servers->SlotRowSelected(chosen);
    }
    if (auto* device = qobject_cast<IOModuleDeviceInfoPage*>(page)) {
        IOModuleDeviceInfo* info = device->GetDeviceInfo();
        PickFirstIfNone(info->GetVendorCombo());
        PickFirstIfNone(info->GetModelCombo());
        TypeIfEmpty(info->GetNameEdit(), QStringLiteral("Loading dock IO"));
        TypeIfEmpty(info->GetIpEdit(), QStringLiteral("127.0.0.1"));
        TypeIfEmpty(info->GetPortEdit(), QStringLiteral("80"));
        TypeIfEmpty(info->GetUserEdit(), QStringLiteral("root"));
        TypeIfEmpty(info->GetPasswordEdit(), QStringLiteral("pw"));
    } else if (auto* pos = qobject_cast<DeviceInfoPage*>(page)) {
        TransWizardInfoPage* info = pos->GetContent();
        TypeIfEmpty(info->GetNameEdit(), QStringLiteral("Front till"));
        // Only the server connects to a POS device and the form refuses loopback addresses:
        // a documentation address that nothing is ever sent to.
        TypeIfEmpty(info->GetHostEdit(), QStringLiteral("192.0.2.10"));
        TypeIfEmpty(info->GetPortEdit(), QStringLiteral("6001"));
    } else if (auto* define = qobject_cast<DefinePage*>(page)) {
        // The rule rows the page starts with get the text that marks a transaction's end.
        QStandardItemModel* rules = define->GetContent()->GetRuleTable()->GetModel();
        for (int row = 0; row < rules->rowCount(); ++row)
            if (QStandardItem* item = rules->item(row, 0);
                item && item->data(TransRuleTableRows::ROLE_VALUE).toString().isEmpty())
                item->setData(QStringLiteral("TOTAL"), TransRuleTableRows::ROLE_VALUE);
    }
}

// Every cell of the column under the item, down the whole tree, that can be checked.
QList<QStandardItem*> CheckableCells(QStandardItem* parent, int column)
{
    QList<QStandardItem*> cells;
    for (int row = 0; row < parent->rowCount(); ++row) {
        if (QStandardItem* cell = parent->child(row, column); cell && cell->isEditable() && cell->isCheckable())
            cells << cell;
        if (QStandardItem* first = parent->child(row, 0))
            cells << CheckableCells(first, column);
    }
    return cells;
}

} // namespace

class TestProgram : public QObject
{
    Q_OBJECT
    UlvoTestServer m_server;
    QPointer<MainDialog> m_dialog;

    MainDialog* LoggedInDialog(const QSize& size = QSize())
    {
        // As the program builds it: the application's events pass its filter, which feeds
        // the relay.
        m_dialog = new MainDialog(false);
        if (size.isValid())
            m_dialog->resize(size);
        qApp->installEventFilter(m_dialog.data());
        InstallDailyUpdateQuery(m_dialog.data());
        if (!LogInThroughLoginWindow(m_dialog, m_server))
            return nullptr;
        return m_dialog;
    }

private slots:
    void initTestCase()
    {
        m_server.SetExtraArguments(
            {"--demo", "--demo-no-clips", "--demo-push-seconds", "0", "--demo-password", kProgramDemoPassword});
        QVERIFY2(m_server.Start(), m_server.ErrorText());
        ClientSettings settings;
        settings.UseTestUpdateServer = false;
        settings.UpdateServerUrl = QStringLiteral("https://127.0.0.1:1/update");
        settings.AutoLogin = false;
        settings.RememberPassword = false;
        SaveClientSettings(settings);
        InstallProgramHooks();
        GlobalStore::ConnectSignals();
    }

    void init()
    {
        GlobalStore::GetLoginInfo()->Reset();
        QVERIFY(m_server.Reset());
        QVERIFY(
            !m_server
                 .Control(QStringLiteral("personal-settings"), QJsonObject{{"document", DesktopDocument(m_server, {})}})
                 .isNull());
    }

    void cleanup()
    {
        if (m_dialog) {
            if (m_dialog->IsUserLoggedIn())
                m_dialog->SlotUserLogout();
            delete m_dialog.data();
        }
        RemoveDailyUpdateQuery();
        FlushDeletes();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<UlvoBaseWindow*>(window))
                delete window;
        FlushDeletes();
    }

    // The table names every app the window manager can open.
    void TableHoldsEveryApp()
    {
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        QList<int> listed;
        for (const AppRow& row : kApps)
            listed << row.type;
        for (int type = 0; type < 64; ++type)
            if (type != PW_HELP && dialog->GetWinMgr()->HasAppFactory(type))
                QVERIFY2(listed.contains(type), qPrintable(QString::number(type)));
    }

    void OpenShowEveryPageCloseAndDelete_data()
    {
        QTest::addColumn<int>("type");
        for (const AppRow& row : kApps)
            QTest::newRow(row.name) << row.type;
    }

    void OpenShowEveryPageCloseAndDelete()
    {
        QFETCH(int, type);
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        QPointer<UlvoBaseWindow> window(dialog->GetWinMgr()->CreateApp(type, Json::Value()));
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), kDesktopFrozenMs);
        // Its first load is answered (or the window is gone: an app that closes itself is
        // no failure here).
        (void)QTest::qWaitFor([&window] { return !window || !window->IsMasked(); }, kDesktopFrozenMs);
        QTest::qWait(300);
        // On every page: the help button opens a page of the help contents, and no text shown
        // is a key or English made from a key's words.
        const QSet<QString> helpIds = HelpContentIds();
        QSet<QString> keys;
        const QHash<QString, bool> written = WrittenTexts(&keys);
        QStringList missingHelp;
        QStringList keyMade;
        QStringList unfit;
        ShowEveryTabAndPage(window, [&] {
            if (window->HasHelp() && !helpIds.contains(window->GetHelpPage()))
                missingHelp << window->GetHelpPage();
            for (const QString& text : ShownTexts(window))
                keyMade << KeyMadePieces(text, written, keys);
            unfit << UnfitTexts(window);
        });
        missingHelp.removeDuplicates();
        keyMade.removeDuplicates();
        unfit.removeDuplicates();
        QVERIFY(window);
        QTest::mouseClick(window->GetHeader()->GetCloseButton(), Qt::LeftButton);
        FlushDeletes();
        QTRY_VERIFY_WITH_TIMEOUT(!window || !window->isVisible(), kDesktopFrozenMs);
        // A window the factory keeps for the next opening goes with the main window.
        if (m_dialog->IsUserLoggedIn())
            m_dialog->SlotUserLogout();
        delete m_dialog.data();
        FlushDeletes();
        QVERIFY(!window);
        QVERIFY2(missingHelp.isEmpty(), qPrintable(QStringLiteral("help pages not in the contents: ") +
                                                   missingHelp.join(QStringLiteral(" | "))));
        QVERIFY2(keyMade.isEmpty(), qPrintable(QStringLiteral("texts shown as keys or made from them: ") +
                                               keyMade.join(QStringLiteral(" | "))));
        QVERIFY2(unfit.isEmpty(), qPrintable(QStringLiteral("texts that do not fit their widgets:\n") +
                                             unfit.join(QStringLiteral("\n"))));
    }

    void MaskedWindowClosesByItsCloseButton_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("method");
        QTest::newRow("camera, its counts held") << int(PW_CAMERA) << "ULVO.Tarnwatch.Camera"
                                                 << "CountByCategory";
        QTest::newRow("user, its accounts held") << int(PW_USER) << "ULVO.Tarnwatch.UserPrivilege" << QString();
        QTest::newRow("transactions, its devices held")
            << int(PW_TRANSACTION) << "ULVO.Tarnwatch.Transactions.Device" << QString();
    }

    // A window whose first load the server holds stays masked, and its header's close button,
    // clicked where a user's click lands (on the mask), closes and deletes it at once; the
    // held reply that comes later reaches nothing (the sanitizer tree fails a call into a
    // window that is gone).
    void MaskedWindowClosesByItsCloseButton()
    {
        QFETCH(int, type);
        QFETCH(QString, api);
        QFETCH(QString, method);
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        const QString onlyMethod = method.isEmpty() ? QString() : method;
        // The login's own calls of the same service were answered before the hold.
        const int callsBefore = m_server.Requests(api, onlyMethod).size();
        QJsonObject hold{{"api", api}, {"hold", "first-load"}};
        if (!method.isEmpty())
            hold["method"] = method;
        QVERIFY(m_server.Script(hold));
        QPointer<UlvoBaseWindow> window(dialog->GetWinMgr()->CreateApp(type, Json::Value()));
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible() && window->IsMasked(), kDesktopFrozenMs);
        QTest::qWait(500);
        QVERIFY(window && window->IsMasked());
        QWidget* close = window->GetHeader()->GetCloseButton();
        const QPoint pos = close->mapTo(window.data(), close->rect().center());
        QWidget* hit = window->childAt(pos);
        QVERIFY(hit && hit != close);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window.data(), pos));
        QTRY_VERIFY_WITH_TIMEOUT(!window, kDesktopFrozenMs);
        const QJsonArray windowCalls = m_server.Requests(api, onlyMethod);
        QVERIFY(windowCalls.size() > callsBefore);
        for (int i = callsBefore; i < windowCalls.size(); ++i)
            QVERIFY2(!windowCalls.at(i).toObject().value("answered").toBool(),
                     "the window closed only when its reply came");
        // The held replies come while the desktop goes on.
        QVERIFY(m_server.Release(QStringLiteral("first-load")));
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const QJsonValue call : m_server.Requests(api, onlyMethod))
                    if (!call.toObject().value("answered").toBool())
                        return false;
                return true;
            }(),
            kDesktopFrozenMs);
        QTest::qWait(300);
        FlushDeletes();
        QVERIFY(m_dialog && m_dialog->IsUserLoggedIn());
    }

    void EscapeClosesEveryAppWindow_data()
    {
        QTest::addColumn<int>("type");
        for (const AppRow& row : kApps)
            QTest::newRow(row.name) << row.type;
    }

    // An app window opened and loaded, clicked where the operator gives it the keys (its
    // first field, or its title where it has none) and left as it was: Escape closes it as
    // its close button does, asking nothing.
    void EscapeClosesEveryAppWindow()
    {
        QFETCH(int, type);
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        QPointer<UlvoBaseWindow> window(dialog->GetWinMgr()->CreateApp(type, Json::Value()));
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!window || !window->IsMasked(), 15000);
        QVERIFY(window);
        QWidget* title = window->GetHeader();
        if (FirstField(window.data()))
            ClickFirstField(window.data(), title);
        else
            QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(title->width() / 2, title->height() / 2));
        QVERIFY(QApplication::focusWidget());
        const QString focus = QString::fromLatin1(QApplication::focusWidget()->metaObject()->className());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY2(
            QTest::qWaitFor([&] { return !window || !window->isVisible(); }, 5000),
            qPrintable(
                QStringLiteral("Escape left the window open (focus on %1; boxes: %2)").arg(focus, ShownBoxTexts())));
        QVERIFY2(UlvoTestMsgBoxes::ShownBoxes().isEmpty(), qPrintable(ShownBoxTexts()));
    }

    // The add wizards as their apps open them, walked to their last page with their forms
    // filled as a user would, each page with the wizard's error text shown in its bottom bar
    // beside Previous and Next, at the wizard's default size, at 1920x1080 and at the
    // smallest size it allows: every button and label keeps its whole text.
    void WizardPagesKeepTheirTextsWhole_data()
    {
        QTest::addColumn<int>("type");
        // An invalid size keeps the wizard's own; an empty one asks for its smallest.
        QTest::addColumn<QSize>("size");
        const struct
        {
            const char* name;
            int type;
        } wizards[] = {{"i/o module", PW_IOMODULE}, {"transactions", PW_TRANSACTION}};
        for (const auto& wizard : wizards) {
            QTest::addRow("%s, default size", wizard.name) << wizard.type << QSize();
            QTest::addRow("%s, 1920x1080", wizard.name) << wizard.type << QSize(1920, 1080);
            QTest::addRow("%s, smallest", wizard.name) << wizard.type << QSize(0, 0);
        }
    }

    void WizardPagesKeepTheirTextsWhole()
    {
        QFETCH(int, type);
        QFETCH(QSize, size);
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        QPointer<UlvoBaseWindow> app(dialog->GetWinMgr()->CreateApp(type, Json::Value()));
        QVERIFY(app);
        QTRY_VERIFY_WITH_TIMEOUT(app->isVisible() && !app->IsMasked(), kDesktopFrozenMs);
        QTest::qWait(300);
        if (auto* io = qobject_cast<IOModuleApp*>(app.data()))
            io->GetList()->SlotAdd();
        else if (auto* pos = qobject_cast<TransactionWidget*>(app.data()))
            OpenTransAddWizard(pos->GetListPage());
        QPointer<UlvoWizard> wizard;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&wizard] {
                for (QWidget* widget : QApplication::allWidgets())
                    if (auto* found = qobject_cast<UlvoWizard*>(widget); found && found->isVisible())
                        wizard = found;
                return !wizard.isNull();
            }(),
            kDesktopFrozenMs);
        if (size.isValid())
            wizard->resize(size.isEmpty() ? wizard->minimumSize() : size);
        const QString shownSize = QStringLiteral("%1x%2").arg(wizard->width()).arg(wizard->height());
        QStringList unfit;
        QStringList walked;
        for (int step = 0; step < 8 && wizard; ++step) {
            QTRY_VERIFY_WITH_TIMEOUT(!wizard->IsMasked(), kDesktopFrozenMs);
            QTest::qWait(300);
            const QPointer<UlvoWizardPage> page = wizard->CurrentPage();
            QVERIFY(page);
            walked << page->metaObject()->className();
            FillWizardPage(page);
            ShowEveryTabAndPage(QPointer<UlvoBaseWindow>(wizard.data()), [&] {
                wizard->ShowStatusByCode(STATUS_FORM_INVALID);
                QTest::qWait(100);
                UlvoStatusWidget* status = wizard->GetBottomBar()->GetStatusWidget();
                if (!status->isVisible() || status->GetText().isEmpty())
                    unfit << QStringLiteral("the error text is not shown");
                for (const QString& found : UnfitTexts(wizard))
                    unfit << QStringLiteral("%1 (%2, at %3)").arg(found, walked.last(), shownSize);
            });
            wizard->ClearStatusAfter(0);
            if (page->NextId() < 0)
                break;
            wizard->SlotNext();
            // A page that checks its form with the server moves on when the answer comes.
            QVERIFY2(QTest::qWaitFor([&] { return !wizard || wizard->CurrentPage() != page.data(); }, kDesktopFrozenMs),
                     qPrintable(QStringLiteral("the walk stays on %1 (walked: %2; shown: %3; fields: %4)")
                                    .arg(walked.last(), walked.join(QStringLiteral(", ")), ShownBoxTexts(),
                                         page ? FieldStates(page) : QString())));
        }
        QVERIFY(wizard);
        QVERIFY2(wizard->CurrentPage()->NextId() < 0,
                 qPrintable(QStringLiteral("the walk ends before the last page (walked: %1)")
                                .arg(walked.join(QStringLiteral(", ")))));
        unfit.removeDuplicates();
        QVERIFY2(unfit.isEmpty(), qPrintable(QStringLiteral("texts that do not fit their widgets:\n") +
                                             unfit.join(QStringLiteral("\n"))));
        wizard->close();
    }

    // The door app's editors opened on the demo's first controller and first cardholder,
    // every tab shown: every button and label keeps its whole text.
    void DoorEditorsKeepTheirTextsWhole_data()
    {
        QTest::addColumn<bool>("controller");
        QTest::newRow("controller editor") << true;
        QTest::newRow("cardholder editor") << false;
    }

    void DoorEditorsKeepTheirTextsWhole()
    {
        QFETCH(bool, controller);
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        QPointer<UlvoBaseWindow> app(dialog->GetWinMgr()->CreateApp(PW_DOOR, Json::Value()));
        auto* door = qobject_cast<DoorAppWidget*>(app.data());
        QVERIFY(door);
        QTRY_VERIFY_WITH_TIMEOUT(app->isVisible() && !app->IsMasked(), kDesktopFrozenMs);
        QWidget* tab = controller ? static_cast<QWidget*>(door->GetControllerTab())
                                  : static_cast<QWidget*>(door->GetCardholderTab());
        UlvoMultiSelectListView* list =
            controller ? door->GetControllerTab()->GetListView() : door->GetCardholderTab()->GetListView();
        for (QWidget* w = tab; w; w = w->parentWidget())
            if (const int index = door->GetTabs()->indexOf(w); index >= 0) {
                door->GetTabs()->setCurrentIndex(index);
                break;
            }
        QTRY_VERIFY_WITH_TIMEOUT(list->model() && list->model()->rowCount() > 0, kDesktopFrozenMs);
        list->selectionModel()->select(list->model()->index(0, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        if (controller)
            door->GetControllerTab()->SlotEdit();
        else
            door->GetCardholderTab()->SlotEdit();
        QPointer<UlvoBaseWindow> editor;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (QWidget* widget : QApplication::allWidgets())
                    if ((qobject_cast<DoorControllerEditor*>(widget) || qobject_cast<DoorCardholderEditor*>(widget)) &&
                        widget->isVisible())
                        editor = static_cast<UlvoBaseWindow*>(widget);
                return !editor.isNull();
            }(),
            kDesktopFrozenMs);
        QTRY_VERIFY_WITH_TIMEOUT(!editor->IsMasked(), kDesktopFrozenMs);
        QTest::qWait(300);
        QStringList unfit;
        ShowEveryTabAndPage(editor, [&] { unfit << UnfitTexts(editor); });
        unfit.removeDuplicates();
        QVERIFY2(unfit.isEmpty(), qPrintable(QStringLiteral("texts that do not fit their widgets:\n") +
                                             unfit.join(QStringLiteral("\n"))));
        editor->close();
    }

    // The demo's limited account, a viewer of the "Front desk" profile: the management apps
    // and the apps its profile does not grant are offered nowhere, the viewer's apps are.
    void LimitedAccountIsOfferedOnlyItsApps()
    {
        m_dialog = new MainDialog(false);
        qApp->installEventFilter(m_dialog.data());
        QVERIFY(
            LogInThroughLoginWindow(m_dialog, m_server, QStringLiteral("guard"), QStringLiteral("tarnwatch-guard")));
        QCOMPARE(GlobalStore::GetTqInfo()->GetInt(QStringLiteral("userPriv"), 0), 4);
        UserSettingMgr* apps = m_dialog->GetWinMgr()->GetUserSettingMgr();
        for (int type : {PW_USER, PW_SYSTEM, PW_VIEWDECK, PW_NOTIFICATION, PW_ADDONS, PW_CMS, PW_ARCHIVING,
                         PW_HOME_MODE, PW_DOOR, PW_TRANSACTION})
            QVERIFY2(!apps->IsAppAllowed(type), qPrintable(QString::number(type)));
        for (int type : {PW_LIVEVIEW, PW_TIMELINE, PW_SNAPSHOT})
            QVERIFY2(apps->IsAppAllowed(type), qPrintable(QString::number(type)));
    }

    // The live view's alert panel lists the demo site's alert events of the layout's cameras:
    // its alert list waits for the server's e-map list, which must come back with the maps'
    // items for the wait to end.
    void AlertPanelListsTheSitesEvents()
    {
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        QPointer<LiveviewWidget> live =
            qobject_cast<LiveviewWidget*>(dialog->GetWinMgr()->CreateApp(PW_LIVEVIEW, Json::Value()));
        QVERIFY(live);
        QTRY_VERIFY_WITH_TIMEOUT(live->isVisible() && live->GetAlertPanelToggle()->isEnabled(), kDesktopFrozenMs);
        live->GetAlertPanelToggle()->click();
        AlertPanel* panel = live->GetAlertPanel();
        QVERIFY(panel->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(panel->GetController()->IsEmapReady(), kDesktopFrozenMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_server.Requests(QStringLiteral("ULVO.Tarnwatch.Alert"), QStringLiteral("Enum")).isEmpty(),
            kDesktopFrozenMs);
        const QJsonObject asked = m_server.Requests(QStringLiteral("ULVO.Tarnwatch.Alert"), QStringLiteral("Enum"))
                                      .last()
                                      .toObject()["params"]
                                      .toObject();
        QVERIFY2(!asked["camIdList"].toVariant().toString().remove(QLatin1Char('"')).isEmpty(),
                 "the alert list asked for no camera");
        QTRY_VERIFY_WITH_TIMEOUT(panel->GetModel()->rowCount() > 0, kDesktopFrozenMs);
    }

    // What another client changes on the demo reaches this one's stores without a new login:
    // the site tells of a camera group added and a recording server renamed through the task
    // queue, which the stores reload from.
    void ChangesOfAnotherClientReachTheStores()
    {
        QVERIFY(LoggedInDialog());
        UlvoSrcList* sources = GlobalStore::GetSrcList();
        QTRY_VERIFY_WITH_TIMEOUT(sources->IsGrpMntLoaded(), kDesktopFrozenMs);
        const auto groupNames = [sources] {
            QStringList names;
            for (int i = 0; i < sources->GetGroupCount(); ++i)
                names << sources->GetGroupAt(i).name;
            return names;
        };
        QVERIFY(!groupNames().contains(QStringLiteral("Night round")));
        QCOMPARE(GetRecServerName(2), QStringLiteral("Recorder 02"));
        Json::Value group(Json::objectValue);
        group["id"] = -1;
        group["name"] = "Night round";
        group["desc"] = "";
        group["camList"] = Json::Value(Json::arrayValue);
        Json::Value groups(Json::objectValue);
        groups["groupList"].append(group);
        SendWebApi(QStringLiteral("ULVO.Tarnwatch.Camera.Group"), QStringLiteral("Save"), 1, 0, groups,
                   UlvoNetworkCallbackPtr());
        // The second recording server, at the address the demo gives it.
        const auto renameServer = [this](const char* name) {
            Json::Value server(Json::objectValue);
            server["slavehbId"] = 2;
            server["slavehbName"] = name;
            server["slavehbIP"] = "127.0.0.3";
            server["slavehbPort"] = int(m_server.Port());
            SendWebApi(QStringLiteral("ULVO.Tarnwatch.CMS.SlavehbWizard"), QStringLiteral("Save"), 1, 0, server,
                       UlvoNetworkCallbackPtr());
        };
        renameServer("Recorder 02 east");
        // The task queue asks every ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(groupNames().contains(QStringLiteral("Night round")), kDesktopFrozenMs);
        QTRY_COMPARE_WITH_TIMEOUT(GetRecServerName(2), QStringLiteral("Recorder 02 east"), kDesktopFrozenMs);
        // The site as the other tests know it: the server named back, the group gone.
        renameServer("Recorder 02");
        for (int i = 0; i < sources->GetGroupCount(); ++i) {
            if (sources->GetGroupAt(i).name == QStringLiteral("Night round")) {
                Json::Value gone(Json::objectValue);
                gone["id"] = std::to_string(sources->GetGroupAt(i).id);
                SendWebApi(QStringLiteral("ULVO.Tarnwatch.Camera.Group"), QStringLiteral("Delete"), 1, 0, gone,
                           UlvoNetworkCallbackPtr());
            }
        }
        QTRY_COMPARE_WITH_TIMEOUT(GetRecServerName(2), QStringLiteral("Recorder 02"), kDesktopFrozenMs);
        QTRY_VERIFY_WITH_TIMEOUT(!groupNames().contains(QStringLiteral("Night round")), kDesktopFrozenMs);
    }

    // Logging out and in again in the same program brings the desktop back as it was left: the
    // remembered live view opens maximised again, and the next logout stores it so.
    void ReloginRestoresTheDesktopAsLeft_data()
    {
        QTest::addColumn<bool>("geometryRemembered");
        QTest::newRow("maximised in the first session") << false;
        QTest::newRow("app geometry remembered maximised too") << true;
    }

    void ReloginRestoresTheDesktopAsLeft()
    {
        QFETCH(bool, geometryRemembered);
        QJsonObject document = DesktopDocument(m_server, {PW_LIVEVIEW}, true);
        const QString liveClass = QString::fromStdString(AppTypeToInstanceClassName(PW_LIVEVIEW));
        if (geometryRemembered)
            document[liveClass] = QJsonObject{{"restoreSizePos", QJsonObject{{"maximized", true},
                                                                             {"fromRestore", true},
                                                                             {"pageX", 20},
                                                                             {"pageY", 20},
                                                                             {"width", 900},
                                                                             {"height", 600}}}};
        else
            document.remove(liveClass);
        QVERIFY(!m_server.Control(QStringLiteral("personal-settings"), QJsonObject{{"document", document}}).isNull());
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        DesktopWinMgr* winMgr = dialog->GetWinMgr();
        const auto liveView = [winMgr]() -> UlvoAppWindow* {
            for (UlvoAppWindow* app : winMgr->GetAppWindows())
                if (app->GetAppType() == PW_LIVEVIEW && app->isVisible())
                    return app;
            return nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(liveView() && liveView()->IsMaximized(), kDesktopFrozenMs);
        const QSize maximized = liveView()->size();
        QVERIFY(dialog->SlotUserLogout());
        QVERIFY(LogInThroughLoginWindow(dialog, m_server));
        QTRY_VERIFY_WITH_TIMEOUT(liveView(), kDesktopFrozenMs);
        QTest::qWait(500);
        QVERIFY(liveView()->IsMaximized());
        QCOMPARE(liveView()->size(), maximized);
        QVERIFY(dialog->SlotUserLogout());
        const QJsonObject desktop = m_server.Control(QStringLiteral("personal-settings-state"), QJsonObject())
                                        .toObject()["document"]
                                        .toObject()["Desktop"]
                                        .toObject();
        const QJsonArray stored = desktop["restoreParams"].toArray();
        QVERIFY2(stored.size() == 1, QJsonDocument(desktop).toJson(QJsonDocument::Compact).constData());
        QCOMPARE(stored.at(0).toObject()["params"].toObject()["windowState"].toObject()["maximized"].toBool(), true);
    }

    // A window comes back where it was when the desktop was saved. One left where it first
    // opened has no remembered geometry of its app and must not take the cascade's place of
    // the new session; one moved by hand comes back where its app remembers it.
    void RestoredWindowComesBackWhereItWas_data()
    {
        QTest::addColumn<bool>("movedByHand");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("left where it opened") << false << QPoint(20, 20);
        QTest::newRow("moved by hand") << true << QPoint(220, 130);
    }

    void RestoredWindowComesBackWhereItWas()
    {
        QFETCH(bool, movedByHand);
        QFETCH(QPoint, expected);
        // Saved at (20, 20), a place the cascade never gives.
        QJsonObject document = DesktopDocument(m_server, {PW_TIMELINE});
        const QString timelineClass = QString::fromStdString(AppTypeToInstanceClassName(PW_TIMELINE));
        if (movedByHand)
            document[timelineClass] = QJsonObject{{"restoreSizePos", QJsonObject{{"maximized", false},
                                                                                 {"fromRestore", true},
                                                                                 {"pageX", expected.x()},
                                                                                 {"pageY", expected.y()},
                                                                                 {"width", 900},
                                                                                 {"height", 600}}}};
        else
            document.remove(timelineClass);
        QVERIFY(!m_server.Control(QStringLiteral("personal-settings"), QJsonObject{{"document", document}}).isNull());
        // A desktop with room for the saved place.
        MainDialog* dialog = LoggedInDialog(QSize(1920, 1080));
        QVERIFY(dialog);
        DesktopWinMgr* winMgr = dialog->GetWinMgr();
        const auto timeline = [winMgr]() -> UlvoAppWindow* {
            for (UlvoAppWindow* app : winMgr->GetAppWindows())
                if (app->GetAppType() == PW_TIMELINE && app->isVisible())
                    return app;
            return nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(timeline(), kDesktopFrozenMs);
        QTest::qWait(300);
        QCOMPARE(timeline()->pos(), expected);
        // The next logout stores it there again.
        QVERIFY(dialog->SlotUserLogout());
        const QJsonArray stored = m_server.Control(QStringLiteral("personal-settings-state"), QJsonObject())
                                      .toObject()["document"]
                                      .toObject()["Desktop"]
                                      .toObject()["restoreParams"]
                                      .toArray();
        QVERIFY2(stored.size() == 1, QJsonDocument(stored).toJson(QJsonDocument::Compact).constData());
        const QJsonObject state = stored.at(0).toObject()["params"].toObject()["windowState"].toObject();
        QCOMPARE(QPoint(state["pageX"].toInt(), state["pageY"].toInt()), expected);
    }

    // The live view's layout editor opens from its Management button and closes: nothing
    // reads the editor as an editor while it is destroyed.
    void LiveviewLayoutEditorOpensAndCloses()
    {
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        QPointer<LiveviewWidget> live =
            qobject_cast<LiveviewWidget*>(dialog->GetWinMgr()->CreateApp(PW_LIVEVIEW, Json::Value()));
        QVERIFY(live);
        QTRY_VERIFY_WITH_TIMEOUT(live->isVisible() && live->GetLayoutEditorButton()->isEnabled(), kDesktopFrozenMs);
        const auto editor = [dialog]() -> UlvoBaseWindow* {
            for (UlvoBaseWindow* window : dialog->GetWinMgr()->GetAllWindows())
                if (window->inherits("LayoutEditorBase") && window->isVisible())
                    return window;
            return nullptr;
        };
        live->GetLayoutEditorButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(editor(), kDesktopFrozenMs);
        QPointer<UlvoBaseWindow> opened = editor();
        // Closed as the editor closes itself once nothing is left to save.
        QVERIFY(QMetaObject::invokeMethod(opened, "SlotClose"));
        QTRY_VERIFY(!opened || !opened->isVisible());
        FlushDeletes();
        QVERIFY(!opened);
        QVERIFY(live);
    }

    // The batch edit wizard as the camera window opens it: a press on the header's box of the
    // apply column checks every setting, a second one clears them again.
    void BatchEditHeaderChecksTheWholeColumn()
    {
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        auto* list = qobject_cast<CamListWidget*>(dialog->GetWinMgr()->CreateApp(PW_CAMERA, Json::Value()));
        QVERIFY(list);
        QTRY_VERIFY_WITH_TIMEOUT(list->GetModel()->rowCount() > 0 && list->GetLoadingFlags() == 0, kDesktopFrozenMs);
        QAbstractItemView* view = list->CurrentView();
        view->setCurrentIndex(view->model()->index(0, 0));
        list->SlotSelected();
        list->SlotEditCamBatch();
        CamBatchEditWizard* wizard = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&wizard] {
                for (QWidget* widget : QApplication::allWidgets())
                    if (auto* found = qobject_cast<CamBatchEditWizard*>(widget); found && found->isVisible())
                        wizard = found;
                return wizard != nullptr;
            }(),
            kDesktopFrozenMs);
        CamAttributeTable* table = wizard->GetAttributePage()->GetTable();
        QTRY_VERIFY_WITH_TIMEOUT(table->GetModel()->rowCount() > 0, kDesktopFrozenMs);
        const QList<QStandardItem*> cells = CheckableCells(table->GetModel()->invisibleRootItem(), 1);
        QVERIFY(cells.size() > 5);
        for (QStandardItem* cell : cells)
            QCOMPARE(cell->checkState(), Qt::Unchecked);
        QHeaderView* header = table->header();
        // Painted once, the header knows where its box is.
        header->grab();
        const QRect box = header->model()->headerData(1, Qt::Horizontal, HEADER_ROLE_ICON_RECT).toRect();
        QVERIFY2(!box.isNull(), "the apply column's header has no box");
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
        for (QStandardItem* cell : cells)
            QCOMPARE(cell->checkState(), Qt::Checked);
        QCOMPARE(header->model()->headerData(1, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Checked));
        header->grab();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
        for (QStandardItem* cell : cells)
            QCOMPARE(cell->checkState(), Qt::Unchecked);
        wizard->close();
    }

    // The program itself, every app open (restored from the desktop settings), ended by
    // SIGTERM: it logs out and ends with 0, which a sanitizer's report would not let it do.
    void SigtermWithEveryAppOpen()
    {
        QList<int> types;
        for (const AppRow& row : kApps)
            types << row.type;
        QVERIFY(!m_server
                     .Control(QStringLiteral("personal-settings"),
                              QJsonObject{{"document", DesktopDocument(m_server, types)}})
                     .isNull());
        QTemporaryDir home;
        const QString settingsFile = home.path() + QStringLiteral("/config/Ulvomark/Tarnwatch Client.conf");
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("config/Ulvomark")));
        QSettings(settingsFile, QSettings::IniFormat)
            .setValue(QStringLiteral("UpdateServerUrl"), QStringLiteral("https://127.0.0.1:1/query"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        const QString password = SealedPassword(environment, kProgramDemoPassword);
        QVERIFY(!password.isEmpty());

        QProcess client;
        client.setProcessEnvironment(environment);
        client.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        client.start(UlvoTestPaths::BinaryDir() + QStringLiteral("/main/desktop/tarnclient"),
                     {QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                      QString::number(m_server.Port()), QStringLiteral("--username"), QStringLiteral("admin"),
                      QStringLiteral("--password"), password, QStringLiteral("--auto-login")});
        QVERIFY(client.waitForStarted());
        // The desktop restores the windows one after the other and then asks for updates; the
        // last window's first request is there too by then.
        const bool restored = QTest::qWaitFor(
            [this, &client] {
                return client.state() != QProcess::Running ||
                       (!m_server.Requests(QStringLiteral("ULVO.Tarnwatch.System"), QStringLiteral("GetFirmwareInfo"))
                             .isEmpty() &&
                        !m_server.Requests(QStringLiteral("ULVO.Tarnwatch.Log")).isEmpty());
            },
            300000);
        QVERIFY2(restored && client.state() == QProcess::Running, client.readAllStandardError().right(3000));
        QTest::qWait(2000);
        QVERIFY2(client.state() == QProcess::Running, client.readAllStandardError().right(3000));
        QCOMPARE(::kill(pid_t(client.processId()), SIGTERM), 0);
        QVERIFY(client.waitForFinished(120000));
        const QByteArray errors = client.readAllStandardError();
        // A sanitizer's report from its first line on, else the end of what the client said.
        const int report = errors.indexOf("==ERROR");
        const QByteArray shown = report >= 0 ? errors.mid(report, 8000) : errors.right(4000);
        QVERIFY2(client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0, shown.constData());
        QVERIFY2(!errors.contains("Sanitizer"), shown.constData());
        QVERIFY(!m_server.Requests(QStringLiteral("ULVO.API.Auth"), QStringLiteral("Logout")).isEmpty());
    }
};

QObject* NewPicturePathsTest();
QObject* NewHelpProcessEndTest();
QObject* NewLimitedRightsTest();
QObject* NewSettingsPagesTest();
QObject* NewDemoPagesTest();
QObject* CreateEditorKeysTests();

int main(int argc, char** argv)
{
    UlvoApplication app(argc, argv);
    InitGuiTest();
    TestProgram lifetime;
    std::unique_ptr<QObject> pictures(NewPicturePathsTest());
    std::unique_ptr<QObject> rights(NewLimitedRightsTest());
    std::unique_ptr<QObject> settings(NewSettingsPagesTest());
    std::unique_ptr<QObject> demoPages(NewDemoPagesTest());
    std::unique_ptr<QObject> keys(CreateEditorKeysTests());
    std::unique_ptr<QObject> helpEnd(NewHelpProcessEndTest());
    return RunTestObjects(argc, argv,
                          {&lifetime, pictures.get(), rights.get(), settings.get(), demoPages.get(), keys.get(),
                           helpEnd.get()}) == 0
               ? 0
               : 1;
}

#include "TestProgram.moc"
