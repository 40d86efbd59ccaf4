// Every page that loads settings from the server and saves them back, driven in a logged-in
// main window on the demo site, with its load answered by the test: once with members of the
// wrong kinds (a flag as text, a number as text, a number past the int range, a member
// missing), when the page must say that its settings could not be read and Save must send
// nothing; once well formed, when an edit must send what was read plus the edit. Over the same
// rows the keys: a value typed into the page's first field and Return sends it; Escape in a
// page left as it was closes its window without a question and sends nothing. The test
// server's request log is the witness of what each page sent. The rows are in
// SettingsPageRows*.cpp.
#include "DesktopLogin.h"
#include "ProgramTestSupport.h"
#include "SettingsPageRows.h"
#include "UlvoTestServer.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Utils/ClientSettings.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/ProgramHooks.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QValidator>
#include <QtTest>

namespace SettingsPagesTest {
QList<PageRow> Rows()
{
    return ServerSettingRows() + NotificationAndSnapshotRows() + HomeModeRows() + CameraWindowRows() +
           RecordEditorRows();
}

// The pages whose settings hold no single-line field to type into (lists of ticks, choices,
// schedules and sliders): Return in a field does not concern them.
bool HasLineField(const char* name)
{
    static const QSet<QString> without{QStringLiteral("system gateway order"),
                                       QStringLiteral("live view alert settings list"),
                                       QStringLiteral("log type settings"),
                                       QStringLiteral("door log settings"),
                                       QStringLiteral("task queue message settings"),
                                       QStringLiteral("home mode schedule"),
                                       QStringLiteral("home mode general settings"),
                                       QStringLiteral("home mode recording"),
                                       QStringLiteral("home mode stream profiles"),
                                       QStringLiteral("home mode notifications"),
                                       QStringLiteral("camera two-way audio"),
                                       QStringLiteral("camera ptz advanced"),
                                       QStringLiteral("camera analytics")};
    return !without.contains(QLatin1String(name));
}

const PageRow* FindRow(const QString& name)
{
    static const QList<PageRow> rows = Rows();
    for (const PageRow& row : rows)
        if (QLatin1String(row.name) == name)
            return &row;
    return nullptr;
}

// Another value of the field as an operator types it, in the shape of the one shown: a number
// one up (one down where the field takes no more), a text that ends in a digit (an address)
// with that digit changed, another text with a digit put in front (a mail address, a host
// name and a name stay well formed so).
QString OtherValue(const QLineEdit* field)
{
    const QString text = field->text();
    bool number = false;
    const qlonglong n = text.toLongLong(&number);
    QStringList candidates;
    if (number)
        candidates << QString::number(n + 1) << QString::number(n - 1);
    if (!text.isEmpty() && text.back().isDigit())
        candidates << text.chopped(1) + QChar(text.back() == QLatin1Char('9') ? '8' : text.back().unicode() + 1);
    candidates << QLatin1Char('2') + text << text + QLatin1Char('2') << QStringLiteral("2");
    for (QString candidate : candidates) {
        int at = candidate.size();
        if (!field->validator() || field->validator()->validate(candidate, at) == QValidator::Acceptable)
            return candidate;
    }
    return candidates.first();
}

// The value is somewhere in what was sent: a member at any depth, numbers as their digits, and
// inside a member that carries JSON as text.
bool Carries(const QJsonValue& value, const QString& wanted)
{
    switch (value.type()) {
    case QJsonValue::String: {
        if (value.toString() == wanted)
            return true;
        const QJsonDocument inner = QJsonDocument::fromJson(value.toString().toUtf8());
        return (inner.isObject() && Carries(inner.object(), wanted)) ||
               (inner.isArray() && Carries(inner.array(), wanted));
    }
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', 17) == wanted;
    case QJsonValue::Array:
        for (const QJsonValue& item : value.toArray())
            if (Carries(item, wanted))
                return true;
        return false;
    case QJsonValue::Object:
        for (const QJsonValue& item : value.toObject())
            if (Carries(item, wanted))
                return true;
        return false;
    default:
        return false;
    }
}

// The window the page lives in, which Escape closes: the editor, or the app window.
UlvoBaseWindow* WindowOf(QWidget* page)
{
    for (QWidget* w = page; w; w = w->parentWidget())
        if (auto* window = qobject_cast<UlvoBaseWindow*>(w))
            return window;
    return nullptr;
}
} // namespace SettingsPagesTest

class TestSettingsPages : public QObject
{
    Q_OBJECT
    UlvoTestServer m_server;
    QPointer<MainDialog> m_dialog;

    MainDialog* LoggedInDialog()
    {
        m_dialog = new MainDialog(false);
        qApp->installEventFilter(m_dialog.data());
        if (!LogInThroughLoginWindow(m_dialog, m_server))
            return nullptr;
        return m_dialog;
    }

    // The load answered with the data, the save and the row's further calls answered too.
    bool Answer(const SettingsPagesTest::PageRow& row, const char* loadData)
    {
        const QByteArray data = QByteArray(loadData)
                                    .replace("%SCHEDULE%", QByteArray(336, '4'))
                                    .replace("%SCHEDULE1%", QByteArray(336, '1'));
        QJsonObject load{{"api", row.loadApi},
                         {"method", row.loadMethod},
                         {"reply", QJsonObject{{"success", true}, {"data", SettingsPagesTest::JsonOf(data)}}}};
        if (!row.loadWhere.isEmpty())
            load["where"] = row.loadWhere;
        bool ok = m_server.Script(load) &&
                  m_server.Script(QJsonObject{
                      {"api", row.saveApi},
                      {"method", row.saveMethod},
                      {"reply", QJsonObject{{"success", true}, {"data", SettingsPagesTest::JsonOf(row.saveData)}}}});
        for (const auto& extra : row.extra)
            ok = ok && m_server.Script(QJsonObject{
                           {"api", extra[0]},
                           {"method", extra[1]},
                           {"reply", QJsonObject{{"success", true}, {"data", SettingsPagesTest::JsonOf(extra[2])}}}});
        return ok;
    }

    // Every save sent, called off or not.
    QJsonArray SavesSent(const SettingsPagesTest::PageRow& row)
    {
        return m_server.RequestsBegun(QLatin1String(row.saveApi), QLatin1String(row.saveMethod));
    }

    // The saves the server took in: a save the page called off (a second Save sent over the
    // first) is left out, as nothing of its body came.
    QJsonArray Saves(const SettingsPagesTest::PageRow& row)
    {
        return m_server.Requests(QLatin1String(row.saveApi), QLatin1String(row.saveMethod));
    }

    // A call to a recording server goes through the central one: its own parameters are inside.
    static QJsonObject ParamsOf(const QJsonObject& request)
    {
        return request["inner"].isObject() ? request["inner"].toObject()["params"].toObject()
                                           : request["params"].toObject();
    }

    // Logged in, the row's page opened on its well-formed answer and read.
    bool OpenLoaded(const SettingsPagesTest::PageRow& row, SettingsPagesTest::PageRun& run)
    {
        if (!Answer(row, row.goodData))
            return false;
        run.dialog = LoggedInDialog();
        run.server = &m_server;
        // Read, and every load of the window in: a key pressed while a later load still masks
        // the window is not taken, as a user's would not be.
        return run.dialog && row.open(run) &&
               QTest::qWaitFor([&] { return run.page && row.loaded(run) && !(run.app && run.app->IsMasked()); },
                               kDesktopFrozenMs);
    }

private slots:
    void initTestCase() { QVERIFY2(SettingsPagesTest::StartDemoClient(m_server), m_server.ErrorText()); }
    void init() { QVERIFY(SettingsPagesTest::ResetDemo(m_server)); }
    void cleanup() { SettingsPagesTest::CloseAll(m_dialog); }

    void Pages_data()
    {
        QTest::addColumn<QString>("page");
        for (const SettingsPagesTest::PageRow& row : SettingsPagesTest::Rows())
            QTest::newRow(row.name) << QString::fromLatin1(row.name);
    }

    // Answered with members of the wrong kinds, the page says so and Save sends nothing, even
    // with an edit made.
    void PageSaysSoAndSavesNothing_data() { Pages_data(); }
    void PageSaysSoAndSavesNothing()
    {
        QFETCH(QString, page);
        const SettingsPagesTest::PageRow* row = SettingsPagesTest::FindRow(page);
        QVERIFY(row);
        QVERIFY(Answer(*row, row->badData));
        SettingsPagesTest::PageRun run;
        run.dialog = LoggedInDialog();
        run.server = &m_server;
        QVERIFY(run.dialog);
        QVERIFY2(row->open(run), "the page did not open");
        const QString failure = row->failure ? row->failure() : SettingsPagesTest::FailureText();
        QVERIFY2(QTest::qWaitFor([&] { return SettingsPagesTest::SaysCannotRead(failure); }, kDesktopFrozenMs),
                 "the page did not say that its settings could not be read");
        QVERIFY(run.page);
        row->edit(run);
        row->save(run);
        SettingsPagesTest::CloseBoxes();
        QTest::qWait(500);
        QCOMPARE(SavesSent(*row).size(), 0);
    }

    // Answered well, an edit sends what was read plus the edit.
    void PageSavesWhatItReadPlusTheEdit_data() { Pages_data(); }
    void PageSavesWhatItReadPlusTheEdit()
    {
        QFETCH(QString, page);
        const SettingsPagesTest::PageRow* row = SettingsPagesTest::FindRow(page);
        QVERIFY(row);
        QVERIFY(Answer(*row, row->goodData));
        SettingsPagesTest::PageRun run;
        run.dialog = LoggedInDialog();
        run.server = &m_server;
        QVERIFY(run.dialog);
        QVERIFY2(row->open(run), "the page did not open");
        QVERIFY2(QTest::qWaitFor([&] { return run.page && row->loaded(run); }, kDesktopFrozenMs),
                 "the page did not load");
        QVERIFY(!SettingsPagesTest::SaysCannotRead(SettingsPagesTest::FailureText()));
        row->edit(run);
        row->save(run);
        QVERIFY2(QTest::qWaitFor([&] { return !Saves(*row).isEmpty(); }, kDesktopFrozenMs), "nothing was saved");
        const QString fault = row->check(ParamsOf(Saves(*row).last().toObject()));
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("the save lacks ") + fault));
    }

    // A value typed into the page's first single-line field, Return presses the page's save
    // (the editor's OK), which sends the value typed.
    void ReturnInTheFirstFieldSavesIt_data()
    {
        QTest::addColumn<QString>("page");
        for (const SettingsPagesTest::PageRow& row : SettingsPagesTest::Rows())
            if (SettingsPagesTest::HasLineField(row.name))
                QTest::newRow(row.name) << QString::fromLatin1(row.name);
    }
    void ReturnInTheFirstFieldSavesIt()
    {
        QFETCH(QString, page);
        const SettingsPagesTest::PageRow* row = SettingsPagesTest::FindRow(page);
        QVERIFY(row);
        SettingsPagesTest::PageRun run;
        QVERIFY2(OpenLoaded(*row, run), "the page did not open and load");
        QTest::qWait(300);
        QLineEdit* field = FirstField(run.page.data());
        QVERIFY2(field, "the page shows no single-line field (a page that has none is listed in HasLineField)");
        ClickFirstField(run.page.data(), run.page.data());
        // The field, or the box it edits for (an editable drop-down list), has the keys.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && (focus == field || focus->isAncestorOf(field)));
        const QString typed = SettingsPagesTest::OtherValue(field);
        field->selectAll();
        QTest::keyClicks(focus, typed);
        QCOMPARE(field->text(), typed);
        QTest::keyClick(focus, Qt::Key_Return);
        QVERIFY2(
            QTest::qWaitFor([&] { return !Saves(*row).isEmpty(); }, kDesktopFrozenMs),
            qPrintable(QStringLiteral("Return sent no save of \"%1\" (focus on %2; boxes: %3)")
                           .arg(typed)
                           .arg(QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                            : "nothing")
                           .arg(ShownBoxTexts())));
        const QJsonObject params = ParamsOf(Saves(*row).last().toObject());
        const QString sent = row->sentAs ? row->sentAs(typed) : typed;
        QVERIFY2(SettingsPagesTest::Carries(params, sent),
                 qPrintable(QStringLiteral("the save lacks \"%1\" typed: %2")
                                .arg(sent, QString::fromUtf8(QJsonDocument(params).toJson(QJsonDocument::Compact)))));
    }

    // Escape in the page's first field, nothing changed: the page's window closes without a
    // question and nothing is saved, also where the page shows no Cancel or Close (its Save in
    // its tool bar, or beside Reset in an app window of several pages: the Log, Home Mode). A
    // window that is no dialog or app window, without a Cancel, stays as it is.
    void EscapeClosesThePageUnsaved_data() { Pages_data(); }
    void EscapeClosesThePageUnsaved()
    {
        QFETCH(QString, page);
        const SettingsPagesTest::PageRow* row = SettingsPagesTest::FindRow(page);
        QVERIFY(row);
        SettingsPagesTest::PageRun run;
        QVERIFY2(OpenLoaded(*row, run), "the page did not open and load");
        QTest::qWait(300);
        const QPointer<UlvoBaseWindow> window = SettingsPagesTest::WindowOf(run.page);
        QVERIFY(window);
        ClickFirstField(run.page.data(), run.page.data());
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        if (row->noCancel) {
            QTest::qWait(500);
            QVERIFY2(window && window->isVisible(), "Escape closed a window that is no dialog or app window");
        } else {
            QVERIFY2(
                QTest::qWaitFor([&] { return !window || !window->isVisible(); }, kDesktopFrozenMs),
                qPrintable(QStringLiteral("Escape left the page open (focus on %1; boxes: %2)")
                               .arg(QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                                : "nothing")
                               .arg(ShownBoxTexts())));
        }
        QTest::qWait(300);
        QVERIFY2(UlvoTestMsgBoxes::ShownBoxes().isEmpty(), qPrintable(ShownBoxTexts()));
        QCOMPARE(SavesSent(*row).size(), 0);
    }
};

QObject* NewSettingsPagesTest()
{
    return new TestSettingsPages;
}

#include "TestSettingsPages.moc"
