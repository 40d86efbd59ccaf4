// Every page of the settings page table (SettingsPageRows*.cpp) opened on the demo site as the
// demo answers it by itself, nothing scripted: the page must read what the demo serves (no
// "cannot read", its first field filled) and its Save must send it back and be taken, as on a
// real server. A demo answer that leaves out a member the page needs fails its row here.
#include "DesktopLogin.h"
#include "ProgramTestSupport.h"
#include "SettingsPageRows.h"
#include "UlvoTestServer.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Widget/ScrollAreaButtonPanel.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "main/app/CMS/List/CMSListShared.h"
#include "main/app/CMS/List/CMSServerDelegate.h"
#include "main/app/CMS/List/CMSServerWidget.h"
#include "main/app/CMS/Settings/CMSFailoverSettingWidget.h"
#include "main/app/Camera/ScheduleFields/DigitalInputMenu.h"
#include "main/app/Camera/Analytics/AnalyticsApp.h"
#include "main/app/HomeMode/HomeModeProfileGeneral.h"
#include "main/app/HomeMode/HomeModeProfileNotify.h"
#include "main/app/HomeMode/HomeModeProfileRec.h"
#include "main/app/HomeMode/HomeModeScheduleWidget.h"
#include "main/app/Liveview/AlertAdvanced/LiveviewAlertAdvancedWidget.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertSettingsWidget.h"
#include "main/app/Log/LogAdvancedWidget.h"
#include "main/app/Log/LogSendWidget.h"
#include "main/app/Notification/NotifyPushWidget.h"
#include "main/app/Snapshot/SnapshotAdvancedWidget.h"
#include "main/app/System/NetInterfaceInfo.h"
#include "main/app/System/NetworkEditWindow.h"
#include "main/app/System/SysNetworkWidget.h"
#include "lib/Tools/PinnableWindow.h"
#include "main/desktop/MainDialog.h"
#include "tests/gui/UlvoTestMsgBoxes.h"
#include "tests/gui/UlvoTextRecorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QPointer>
#include <QStandardItemModel>
#include <QStringList>
#include <QStyleOptionViewItem>
#include <QTextDocumentFragment>
#include <QtTest>
#include <functional>

namespace DemoPagesTest {
using SettingsPagesTest::PageOf;
using SettingsPagesTest::PageRow;
using SettingsPagesTest::PageRun;

const PageRow* DemoRow(const QString& name)
{
    static const QList<PageRow> rows = SettingsPagesTest::Rows();
    for (const PageRow& row : rows)
        if (QLatin1String(row.name) == name)
            return &row;
    return nullptr;
}

// A row whose own way in names a record only its scripted answer holds: here it opens the
// demo's record of that kind instead.
std::function<bool(PageRun&)> DemoOpener(const QString& name)
{
    static const QMap<QString, std::function<bool(PageRun&)>> openers{
        // The demo's server has a bond beside its ports: the editor opens on its first port.
        {QStringLiteral("system network interface editor"),
         [](PageRun& run) {
             if (!SettingsPagesTest::OpenAppPage<SysNetworkWidget>(run, PW_SYSTEM))
                 return false;
             auto* tab = PageOf<SysNetworkWidget>(run);
             if (!QTest::qWaitFor([tab] { return tab->GetHelper() && tab->GetModel()->rowCount() > 0; },
                                  kDesktopFrozenMs))
                 return false;
             for (int row = 0; row < tab->GetModel()->rowCount(); ++row) {
                 const QModelIndex index = tab->GetModel()->index(row, 0);
                 if (index.data(NET_ROLE_IFNAME).toString() != QLatin1String("eth0"))
                     continue;
                 tab->GetListView()->setCurrentIndex(index);
                 tab->SlotUpdateBtnStatus();
                 tab->SlotEditNetwork();
                 return SettingsPagesTest::TakeTopLevel<NetworkEditWindow>(run);
             }
             return false;
         }},
        {QStringLiteral("camera analytics"), [](PageRun& run) {
             // A camera the demo analyses.
             const QJsonObject state =
                 run.server->Control(QStringLiteral("global-stores-state"), QJsonObject()).toObject();
             for (const QJsonValue& value : state["cameras"].toObject()["cameras"].toArray()) {
                 const QJsonObject camera = value.toObject();
                 if (!camera["deleted"].toBool() && camera["analyticsType"].toInt() > 0) {
                     run.page = AnalyticsApp::Launch(run.dialog, camera["id"].toInt(), camera["name"].toString());
                     return run.page != nullptr;
                 }
             }
             return false;
         }}};
    return openers.value(name);
}

void Toggle(QAbstractButton* box)
{
    box->setChecked(!box->isChecked());
}

void ToggleCell(QStandardItemModel* model, int row, int column)
{
    const QModelIndex cell = model->index(row, column);
    model->setData(cell, !cell.data(Qt::DisplayRole).toBool(), Qt::DisplayRole);
}

// A row whose own edit sets what the demo already holds: here it changes the demo's value.
std::function<void(PageRun&)> DemoEdit(const QString& name)
{
    static const QMap<QString, std::function<void(PageRun&)>> edits{
        {QStringLiteral("live view alert advanced settings"),
         [](PageRun& run) { Toggle(PageOf<LiveviewAlertAdvancedWidget>(run)->GetBeepCheck()); }},
        // The first camera's first event.
        {QStringLiteral("live view alert settings list"),
         [](PageRun& run) { ToggleCell(PageOf<LiveviewAlertSettingsWidget>(run)->GetModel(), 1, 1); }},
        {QStringLiteral("log type settings"),
         [](PageRun& run) {
             auto* page = PageOf<LogAdvancedWidget>(run);
             if (page->GetStored().empty())
                 return;
             const QModelIndex cell = page->GetModel()->index(page->FindKeyRow(page->GetStored().begin()->first), 1);
             page->GetModel()->setData(cell, !cell.data().toBool());
             page->SlotChkBoxToggled(cell);
         }},
        // The demo sends no log away: it is sent to a syslog server from now on.
        {QStringLiteral("log sending"),
         [](PageRun& run) {
             auto* page = PageOf<LogSendWidget>(run);
             page->GetEnableBox()->setChecked(true);
             page->GetDestinationEdit()->setText(QStringLiteral("10.0.0.9"));
             page->GetPortEdit()->setText(QStringLiteral("515"));
         }},
        {QStringLiteral("cms failover settings"),
         [](PageRun& run) { Toggle(PageOf<CMSFailoverSettingWidget>(run)->GetFailbackCheck()); }},
        {QStringLiteral("notification push"),
         [](PageRun& run) { Toggle(PageOf<NotifyPushWidget>(run)->GetMobileBox()); }},
        {QStringLiteral("snapshot settings"),
         [](PageRun& run) { Toggle(PageOf<SnapshotAdvancedWidget>(run)->GetTimestampCheck()); }},
        {QStringLiteral("home mode schedule"),
         [](PageRun& run) { Toggle(PageOf<HomeModeScheduleWidget>(run)->GetCheckBox()->GetCheckBox()); }},
        {QStringLiteral("home mode general settings"),
         [](PageRun& run) {
             Toggle(PageOf<HomeModeProfileGeneral>(run)->GetSwitch(HomeModeProfileGeneral::SWITCH_STREAM));
         }},
        {QStringLiteral("home mode recording"),
         [](PageRun& run) {
             DigitalInputMenu* inputs = PageOf<HomeModeProfileRec>(run)->GetInputMenu(1);
             inputs->Import(inputs->Export() ^ 1);
         }},
        // The first event's mail box.
        {QStringLiteral("home mode notifications"),
         [](PageRun& run) { ToggleCell(PageOf<HomeModeProfileNotify>(run)->GetModel(), 1, 1); }},
        // No video plays here, so no zone can be drawn: the camera is set to a kind of analysis
        // that needs none.
        {QStringLiteral("camera analytics"),
         [](PageRun& run) {
             UlvoComboBox* type = PageOf<AnalyticsApp>(run)->GetTypeBox();
             type->SetCurrentByData(type->CurrentDataToInt() == 4 ? 5 : 4, -1);
         }},
    };
    return edits.value(name);
}

// The parameters of a request as its call was made: a forwarded call's own are inside.
QJsonObject ParamsOf(const QJsonObject& request)
{
    return request["inner"].isObject() ? request["inner"].toObject()["params"].toObject()
                                       : request["params"].toObject();
}

bool IsLoadOf(const PageRow& row, const QJsonObject& request)
{
    const QJsonObject params = ParamsOf(request);
    for (auto it = row.loadWhere.begin(); it != row.loadWhere.end(); ++it)
        if (params.value(it.key()) != it.value())
            return false;
    return true;
}

// What the windows' status lines say, for a row that stopped.
QString StatusTexts()
{
    QStringList texts;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (UlvoStatusWidget* status : top->findChildren<UlvoStatusWidget*>())
            if (status->isVisible() && status->IsStatusShown())
                texts << status->GetText();
    return texts.isEmpty() ? QStringLiteral("no status") : texts.join(QStringLiteral(" | "));
}

// The texts of the boxes shown that tell of a failure: every box but one that says the
// setting was applied.
QStringList FailureBoxes()
{
    const QString applied = TranslateTextKey("tq_common_setting_applied");
    QStringList texts;
    for (UlvoMsgWidget* box : UlvoTestMsgBoxes::ShownBoxes()) {
        const QString text = QTextDocumentFragment::fromHtml(box->GetTextLabel()->text()).toPlainText();
        if (!text.contains(applied))
            texts << text;
    }
    return texts;
}
} // namespace DemoPagesTest

class TestDemoPages : public QObject
{
    Q_OBJECT
    UlvoTestServer m_server;
    QPointer<MainDialog> m_dialog;

    QJsonArray Answered(const char* api, const char* method, const std::function<bool(const QJsonObject&)>& which)
    {
        QJsonArray found;
        for (const QJsonValue& value : m_server.Requests(QLatin1String(api), QLatin1String(method))) {
            const QJsonObject request = value.toObject();
            if (request["answered"].toBool() && which(request))
                found.append(request);
        }
        return found;
    }

    // What the page says when its settings cannot be read, if it says it.
    static QString SaysCannotRead(const SettingsPagesTest::PageRow& row)
    {
        for (const QString& text :
             {SettingsPagesTest::FailureText(), row.failure ? row.failure() : SettingsPagesTest::FailureText()})
            if (SettingsPagesTest::SaysCannotRead(text))
                return text;
        return QString();
    }

private slots:
    void initTestCase() { QVERIFY2(SettingsPagesTest::StartDemoClient(m_server), m_server.ErrorText()); }
    void init() { QVERIFY(SettingsPagesTest::ResetDemo(m_server)); }
    void cleanup() { SettingsPagesTest::CloseAll(m_dialog); }

    void PageReadsAndSavesTheDemo_data()
    {
        QTest::addColumn<QString>("page");
        for (const SettingsPagesTest::PageRow& row : SettingsPagesTest::Rows())
            QTest::newRow(row.name) << QString::fromLatin1(row.name);
    }

    void PageReadsAndSavesTheDemo()
    {
        QFETCH(QString, page);
        const SettingsPagesTest::PageRow* row = DemoPagesTest::DemoRow(page);
        QVERIFY(row);
        m_dialog = new MainDialog(false);
        qApp->installEventFilter(m_dialog.data());
        QVERIFY(LogInThroughLoginWindow(m_dialog, m_server, QStringLiteral("admin"),
                                        QString::fromLatin1(SettingsPagesTest::kDemoPassword)));
        SettingsPagesTest::PageRun run;
        run.dialog = m_dialog;
        run.server = &m_server;
        const auto open = DemoPagesTest::DemoOpener(page);
        QVERIFY2(open ? open(run) : row->open(run), "the page did not open on the demo");
        const auto isLoad = [row](const QJsonObject& request) { return DemoPagesTest::IsLoadOf(*row, request); };
        QVERIFY2(QTest::qWaitFor([&] { return !Answered(row->loadApi, row->loadMethod, isLoad).isEmpty(); },
                                 kDesktopFrozenMs),
                 "the demo did not answer the page's load");
        // The reply read, and what the page asks for after it.
        QTest::qWait(1500);
        QVERIFY(run.page);
        const QString unread = SaysCannotRead(*row);
        QVERIFY2(unread.isEmpty(),
                 qPrintable(QStringLiteral("the page cannot read the demo's answer: \"%1\"").arg(unread)));
        if (QLineEdit* field = FirstField(run.page.data()))
            QVERIFY2(!field->text().isEmpty(), "the page's first field stayed empty");

        // The page in view again: an app of several pages saves the one shown.
        SettingsPagesTest::ShowPage(run.page);
        const auto edit = DemoPagesTest::DemoEdit(page);
        edit ? edit(run) : row->edit(run);
        row->save(run);
        const QString saying = DemoPagesTest::StatusTexts();
        const auto any = [](const QJsonObject&) { return true; };
        QVERIFY2(
            QTest::qWaitFor([&] { return !Answered(row->saveApi, row->saveMethod, any).isEmpty(); }, kDesktopFrozenMs),
            qPrintable(QStringLiteral("Save sent nothing (boxes: %1; status: %2)").arg(ShownBoxTexts(), saying)));
        QTest::qWait(1000);
        const QString refused = SaysCannotRead(*row);
        QVERIFY2(refused.isEmpty(), qPrintable(QStringLiteral("the demo refused the save: \"%1\"").arg(refused)));
        const QStringList failures = DemoPagesTest::FailureBoxes();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral(" | "))));
    }

    // The demo's recording servers report their serial numbers and versions as a real server's
    // do: each expanded row of the CMS list writes them, not the dashes of a value not known.
    void CmsExpandedRowsShowTheServersDetails()
    {
        m_dialog = new MainDialog(false);
        qApp->installEventFilter(m_dialog.data());
        QVERIFY(LogInThroughLoginWindow(m_dialog, m_server, QStringLiteral("admin"),
                                        QString::fromLatin1(SettingsPagesTest::kDemoPassword)));
        SettingsPagesTest::PageRun run;
        run.dialog = m_dialog;
        run.server = &m_server;
        QVERIFY(SettingsPagesTest::OpenAppPage<CMSServerWidget>(run, PW_CMS));
        auto* list = SettingsPagesTest::PageOf<CMSServerWidget>(run);
        QVERIFY(QTest::qWaitFor([list] { return list->GetModel()->rowCount() > 0; }, kDesktopFrozenMs));
        for (int row = 0; row < list->GetModel()->rowCount(); ++row) {
            const QModelIndex index = list->GetModel()->index(row, 0);
            ToggleCmsRowExpanded(list->GetModel(), list->GetListView(), index);
            QVERIFY(list->GetDelegate()->IsExpanded(index));
            QStyleOptionViewItem option;
            option.rect = QRect(0, 0, 900, list->GetDelegate()->sizeHint(option, index).height());
            UlvoTextRecorder device;
            {
                QPainter painter(&device);
                list->GetDelegate()->paint(&painter, option, index);
            }
            const QStringList written = device.Texts();
            for (int role : {CMS_ROLE_SERIAL, CMS_ROLE_VERSION, CMS_ROLE_RB_VERSION, CMS_ROLE_HOLLEX_VERSION}) {
                const QString value = index.data(role).toString();
                QVERIFY2(!value.isEmpty(),
                         qPrintable(QStringLiteral("row %1 has no value of role %2").arg(row).arg(role)));
                QVERIFY2(written.contains(value), qPrintable(written.join(QStringLiteral(" | "))));
            }
        }
    }
};

QObject* NewDemoPagesTest()
{
    return new TestDemoPages;
}

#include "TestDemoPages.moc"
