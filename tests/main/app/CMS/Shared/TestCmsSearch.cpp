/*
 * Drives the CMS server search and the one-time code window, with a scripted test server standing
 * in for the real one. A search case scripts the answers to Start and GetInfo, starts a
 * CMSHbSearcher, turns the event loop until its signals arrive, and compares them with the
 * requests the server logged. The code window cases need no scripted answers: they call the
 * window's slots and play the outcome by hand. All cases share one Server, which is logged in to
 * once and reset before each case, so requests can be counted from zero.
 */
#include "UlvoTestServer.h"
#include "tests/gui/UlvoAppWindowFixture.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/misc/HbRecord/HbRecord.h"
#include "main/app/CMS/Shared/CMSHbSearcher.h"
#include "main/app/CMS/Shared/CMSOTPVerificationWidget.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QJsonArray>
#include <QLabel>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
const char* kSearchApi = "ULVO.Tarnwatch.CMS.HbSearch";

// Replies, timers and queued signals are only delivered while the event loop runs, so this turns
// the loop in slices of up to 20 ms instead of sleeping. A condition that already holds returns at
// once.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more after the loop, so a condition met by the last slice counts even if the
    // deadline has passed by then.
    return done();
}

QJsonObject FoundServer(int n)
{
    return QJsonObject{{"name", QStringLiteral("Srv-%1").arg(n)},
                       {"ip", QStringLiteral("10.0.0.%1").arg(n)},
                       {"port", 5000},
                       {"httpsPort", 5001},
                       {"mac", QStringLiteral("00:11:32:00:00:%1").arg(n, 2, 10, QLatin1Char('0'))},
                       {"hbModel", "HB-920"},
                       {"version", "9.1.0-1234"},
                       {"cmsMode", 1},
                       {"camCnt", n},
                       {"camMaxNum", 40},
                       {"sambaEnabled", true}};
}

// Builds one successful GetInfo answer with the servers from up to from + count - 1: InfoReply(3,
// 3) lists Srv-3, Srv-4 and Srv-5. A claimedCount of 0 or more makes hbCount differ from the
// length of the list; a negative one means the true count.
QJsonObject InfoReply(int from, int count, const QJsonValue& searchStatus = QJsonValue::Undefined,
                      int claimedCount = -1)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(FoundServer(from + i));
    QJsonObject data{{"hbList", list}, {"hbCount", claimedCount < 0 ? count : claimedCount}};
    // Undefined leaves the key out, which is another input than sending false: the cases below
    // expect polling to go on without the key and to end on false.
    if (!searchStatus.isUndefined())
        data.insert("searchStatus", searchStatus);
    return QJsonObject{{"success", true}, {"data", data}};
}
} // namespace

// Qt Test runs the private slots as cases in the order they are declared, with initTestCase once
// at the start and init before each case. A slot ending in _data supplies the rows for the case of
// the same name.
class TestCmsSearch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void DefaultRecordIsEmpty();
    void RecordCrossesQueuedSignal();
    void RecordFromSearchReply();
    void PollsWithRunningOffset();
    void LastReplyStillAdds();
    void CountBoundByList();
    void StartFailures_data();
    void StartFailures();
    void FailedPollKeepsFound();
    void StopAbortsOnlyWhileHeld();
    void DestroyedWhileSearchingTellsNobody();
    void OtpCodeParam_data();
    void OtpCodeParam();
    void OtpEmptyCodeNotSubmitted();
    void OtpFailureKeepsWindow();

private:
    // Replies are scripted newest first, so the list is given in the order they are to come.
    void ScriptInfoReplies(const QList<QJsonObject>& replies);
    // The offsets in the order the requests were logged; a missing or non-numeric offset reads as
    // -1, so it cannot pass for the valid offset 0.
    QList<int> SentOffsets();

    UlvoTestServer Server;
};

void TestCmsSearch::initTestCase()
{
    QVERIFY2(AppWindowTest::StartLoggedIn(Server, QStringLiteral("cms-search-session")), Server.ErrorText());
}

void TestCmsSearch::init()
{
    QVERIFY(Server.Reset());
}

void TestCmsSearch::ScriptInfoReplies(const QList<QJsonObject>& replies)
{
    // Walking backwards scripts the first wanted reply last, which puts it in front. Each entry
    // has a count of 1, so one poll uses it up and the next poll gets the following reply.
    for (int i = replies.size() - 1; i >= 0; --i)
        QVERIFY(Server.Script(
            QJsonObject{{"api", kSearchApi}, {"method", "GetInfo"}, {"count", 1}, {"reply", replies[i]}}));
}

QList<int> TestCmsSearch::SentOffsets()
{
    QList<int> offsets;
    for (const QJsonValue& call : Server.Requests(kSearchApi, "GetInfo"))
        offsets.append(call.toObject()["params"].toObject()["offset"].toInt(-1));
    return offsets;
}

void TestCmsSearch::DefaultRecordIsEmpty()
{
    const HbRecord record;
    QVERIFY(!record.checked && !record.foundBySearch && !record.cmsMasked && !record.sambaEnabled && !record.timeSync);
    // A default record holds zeros, unlike a record read from a reply that lacks the keys, where
    // the numbers are -1.
    QCOMPARE(record.verifyStatus + record.camCount + record.cmsMode + record.port + record.httpsPort +
                 record.camMaxNum + record.tableRow,
             0);
    QVERIFY(record.address.isEmpty() && record.name.isEmpty() && record.adminPassword.isEmpty());
}

// Records travel to the search tables through queued connections and as item data.
void TestCmsSearch::RecordCrossesQueuedSignal()
{
    CMSHbSearcher searcher(nullptr, 0);
    HbRecord sent;
    sent.name = QStringLiteral("Büro");
    sent.port = 5000;
    sent.checked = true;
    HbRecord received;
    // The connection is queued although both ends live in the same thread, so the record has to be
    // copied into an event by way of its meta type. It arrives only once the loop runs, and port
    // 5000 serves as the sign of arrival.
    connect(
        &searcher, &CMSHbSearcher::SigHbFound, this, [&](const HbRecord& r) { received = r; }, Qt::QueuedConnection);
    emit searcher.SigHbFound(sent);
    QVERIFY(WaitUntil([&] { return received.port == 5000; }));
    QCOMPARE(received, sent);
    QCOMPARE(QVariant::fromValue(sent).value<HbRecord>(), sent);
}

void TestCmsSearch::RecordFromSearchReply()
{
    Json::Value hb;
    Parse(R"({"name":"Lager","ip":"10.1.2.3","port":5000,"httpsPort":5001,"mac":"AA","hbModel":"HB-1",
              "version":"9.0","cmsMode":3,"camCnt":4,"camMaxNum":16,"cms_masked":true,"cms_sync_time":true,
              "sambaEnabled":true})",
          hb, false);
    // Some keys fill fields of another name: ip goes to address and cms_sync_time to timeSync,
    // while name fills both name and foundName.
    const HbRecord r = CMSHbSearcher::RecordFromJson(hb);
    QVERIFY(r.foundBySearch && r.cmsMasked && r.timeSync && r.sambaEnabled && !r.checked);
    QCOMPARE(r.name, QStringLiteral("Lager"));
    QCOMPARE(r.foundName, QStringLiteral("Lager"));
    QCOMPARE(r.address, QStringLiteral("10.1.2.3"));
    QCOMPARE(r.cmsMode, 3);
    QCOMPARE(r.httpsPort, 5001);
    QCOMPARE(r.camMaxNum, 16);

    // Missing or mistyped keys read as "unknown", not as zero.
    Parse(R"({"port":"5000"})", hb, false);
    // The port is text here and is not converted, so "5000" gives -1 just like the absent cmsMode,
    // camCnt and httpsPort. foundBySearch is set even though the reply holds hardly anything.
    const HbRecord bare = CMSHbSearcher::RecordFromJson(hb);
    QCOMPARE(bare.port, -1);
    QCOMPARE(bare.cmsMode, -1);
    QCOMPARE(bare.camCount, -1);
    QCOMPARE(bare.httpsPort, -1);
    QVERIFY(bare.foundBySearch);
}

// Start answered with pid 0 is a running search; three polls with 2, 0 and 3 servers
// carry the offsets 0, 2 and 2, the fourth 5.
void TestCmsSearch::PollsWithRunningOffset()
{
    QVERIFY(Server.Script(QJsonObject{{"api", kSearchApi},
                                      {"method", "Start"},
                                      {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"pid", 0}}}}}}));
    // The offset counts the servers received, not the polls made, so the empty second reply leaves
    // it where it was. That empty list does not end the search either; the searchStatus of false
    // in the fourth reply does.
    ScriptInfoReplies({InfoReply(1, 2), InfoReply(3, 0), InfoReply(3, 3), InfoReply(6, 0, false)});
    CMSHbSearcher searcher(nullptr, 1);
    QSignalSpy started(&searcher, &CMSHbSearcher::SigStartSearch);
    QSignalSpy finished(&searcher, &CMSHbSearcher::SigFinishSearch);
    QSignalSpy aborted(&searcher, &CMSHbSearcher::SigAbortSearch);
    QStringList names;
    connect(&searcher, &CMSHbSearcher::SigHbFound, this, [&](const HbRecord& r) { names << r.name; });
    searcher.Start();
    // No events have run since Start was called, so the start signal and the searching state must
    // come from the call itself and not from the server's answer.
    QCOMPARE(started.count(), 1);
    QVERIFY(searcher.IsSearching());
    QVERIFY(WaitUntil([&] { return finished.count() == 1; }, 15000));
    QCOMPARE(names, (QStringList{"Srv-1", "Srv-2", "Srv-3", "Srv-4", "Srv-5"}));
    QCOMPARE(SentOffsets(), (QList<int>{0, 2, 2, 5}));
    const QJsonObject first = Server.Requests(kSearchApi, "GetInfo").first().toObject()["params"].toObject();
    // The process id 0 has to be sent as it is. Reading with a default of -1 keeps a missing pid
    // from passing for 0, and slaveMode carries the second constructor argument.
    QCOMPARE(first["pid"].toInt(-1), 0);
    QCOMPARE(first["slaveMode"].toInt(-1), 1);
    QCOMPARE(aborted.count(), 0);
    QVERIFY(!searcher.IsSearching());
    // A finished search goes back to its idle values. The idle process id is -1 because 0 is an id
    // the server may hand out.
    QCOMPARE(searcher.GetOffset(), 0);
    QCOMPARE(searcher.GetProcessId(), -1);
}

void TestCmsSearch::LastReplyStillAdds()
{
    QVERIFY(Server.Script(QJsonObject{{"api", kSearchApi},
                                      {"method", "Start"},
                                      {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"pid", 7}}}}}}));
    ScriptInfoReplies({InfoReply(1, 2, false)});
    CMSHbSearcher searcher(nullptr, 0);
    QSignalSpy finished(&searcher, &CMSHbSearcher::SigFinishSearch);
    int found = 0;
    connect(&searcher, &CMSHbSearcher::SigHbFound, this, [&] {
        // Checked inside the slot, because the servers of the closing reply must be announced
        // before the finish signal; a listener that stops listening on finish would otherwise miss
        // them.
        QCOMPARE(finished.count(), 0);
        ++found;
    });
    searcher.Start();
    QVERIFY(WaitUntil([&] { return finished.count() == 1; }));
    QCOMPARE(found, 2);
    QCOMPARE(Server.Requests(kSearchApi, "GetInfo").size(), 1);
}

// A count larger than the list sent, or a list that is no array, never reads past it.
void TestCmsSearch::CountBoundByList()
{
    QVERIFY(Server.Script(QJsonObject{{"api", kSearchApi},
                                      {"method", "Start"},
                                      {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"pid", 1}}}}}}));
    ScriptInfoReplies({InfoReply(1, 2, true, 50),
                       QJsonObject{{"success", true},
                                   {"data", QJsonObject{{"hbList", "x"}, {"hbCount", 3}, {"searchStatus", false}}}}});
    CMSHbSearcher searcher(nullptr, 0);
    QSignalSpy finished(&searcher, &CMSHbSearcher::SigFinishSearch);
    int found = 0;
    connect(&searcher, &CMSHbSearcher::SigHbFound, this, [&] { ++found; });
    searcher.Start();
    QVERIFY(WaitUntil([&] { return finished.count() == 1; }));
    QCOMPARE(found, 2);
    // The second poll asks from 2, the number of servers really read, and not from the claimed 50.
    // The text in place of a list adds none of its claimed 3, so the total found stays at 2.
    QCOMPARE(SentOffsets(), (QList<int>{0, 2}));
}

// Answers to Start that yield no usable process id: the first is refused outright, the others
// succeed with an id that is negative, absent or text. The limit lies just below 0, since 0 starts
// a search.
void TestCmsSearch::StartFailures_data()
{
    QTest::addColumn<QJsonObject>("reply");
    QTest::newRow("refused") << QJsonObject{{"success", false}, {"error", QJsonObject{{"code", 105}}}};
    QTest::newRow("negative pid") << QJsonObject{{"success", true}, {"data", QJsonObject{{"pid", -3}}}};
    QTest::newRow("no pid") << QJsonObject{{"success", true}, {"data", QJsonObject{}}};
    QTest::newRow("pid as text") << QJsonObject{{"success", true}, {"data", QJsonObject{{"pid", "x"}}}};
}

void TestCmsSearch::StartFailures()
{
    QFETCH(QJsonObject, reply);
    QVERIFY(Server.Script(QJsonObject{{"api", kSearchApi}, {"method", "Start"}, {"reply", reply}}));
    CMSHbSearcher searcher(nullptr, 0);
    QSignalSpy finished(&searcher, &CMSHbSearcher::SigFinishSearch);
    QSignalSpy aborted(&searcher, &CMSHbSearcher::SigAbortSearch);
    searcher.Start();
    QVERIFY(WaitUntil([&] { return finished.count() == 1; }));
    QVERIFY(!searcher.IsSearching());
    // A failed start ends with the finish signal alone. The abort signal is kept for searches cut
    // short by Stop or by another Start.
    QCOMPARE(aborted.count(), 0);
    // The loop keeps turning for a while after the finish, so that a poll still pending would
    // reach the server and be counted.
    QTest::qWait(1200);
    QCOMPARE(Server.Requests(kSearchApi, "GetInfo").size(), 0);
}

void TestCmsSearch::FailedPollKeepsFound()
{
    QVERIFY(Server.Script(QJsonObject{{"api", kSearchApi},
                                      {"method", "Start"},
                                      {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"pid", 2}}}}}}));
    // The first poll brings one server and the second is refused. The refusal ends the search
    // through the normal finish signal, and the server already announced still counts.
    ScriptInfoReplies({InfoReply(1, 1), QJsonObject{{"success", false}, {"error", QJsonObject{{"code", 117}}}}});
    CMSHbSearcher searcher(nullptr, 0);
    QSignalSpy finished(&searcher, &CMSHbSearcher::SigFinishSearch);
    QSignalSpy found(&searcher, &CMSHbSearcher::SigHbFound);
    searcher.Start();
    QVERIFY(WaitUntil([&] { return finished.count() == 1; }));
    QCOMPARE(found.count(), 1);
    QVERIFY(!searcher.IsSearching());
}

// Between polls the last request id is still held: Stop then reports an abort; once idle it does not.
void TestCmsSearch::StopAbortsOnlyWhileHeld()
{
    QVERIFY(Server.Script(QJsonObject{{"api", kSearchApi},
                                      {"method", "Start"},
                                      {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"pid", 4}}}}}}));
    QVERIFY(Server.Script(QJsonObject{{"api", kSearchApi}, {"method", "GetInfo"}, {"reply", InfoReply(1, 1)}}));
    CMSHbSearcher searcher(nullptr, 0);
    QSignalSpy aborted(&searcher, &CMSHbSearcher::SigAbortSearch);
    QSignalSpy found(&searcher, &CMSHbSearcher::SigHbFound);
    // Stopping a searcher that was never started has to stay silent.
    searcher.Stop();
    QCOMPARE(aborted.count(), 0);
    searcher.Start();
    // The reply has no searchStatus, so once its server is announced the search is still on and
    // waiting for its next poll.
    QVERIFY(WaitUntil([&] { return found.count() == 1; }));
    searcher.Stop();
    QCOMPARE(aborted.count(), 1);
    QVERIFY(!searcher.IsSearching());
    // Leaves time for the next poll to come due; the request count staying at 1 shows that Stop
    // cancelled it.
    QTest::qWait(1300);
    QCOMPARE(Server.Requests(kSearchApi, "GetInfo").size(), 1);
    // A restart during a search aborts it first.
    searcher.Start();
    // This call aborts the search begun just above, taking the count from 1 to 2. The Stop that
    // follows comes after the comparison, so its own abort is not part of the 2.
    searcher.Start();
    QCOMPARE(aborted.count(), 2);
    searcher.Stop();
}

// Destroyed with its owner while a search runs, the searcher ends it without a word: its owner
// is half destroyed by then, and a slot of it reached through the abort would read it as what
// it no longer is.
void TestCmsSearch::DestroyedWhileSearchingTellsNobody()
{
    // The hold keeps the answer to Start back until it is released by name, so the request is
    // certain to be open when the searcher is deleted.
    QVERIFY(Server.Script(QJsonObject{{"api", kSearchApi}, {"method", "Start"}, {"hold", "search"}}));
    auto* searcher = new CMSHbSearcher(nullptr, 0);
    int told = 0;
    // The listener outlives the searcher, so the connection still stands during the delete and a
    // signal sent from the destructor would be counted.
    QObject listener;
    connect(searcher, &CMSHbSearcher::SigAbortSearch, &listener, [&told] { ++told; });
    searcher->Start();
    QVERIFY(WaitUntil([&] { return Server.Requests(kSearchApi, "Start").size() == 1; }));
    QVERIFY(searcher->IsSearching());
    delete searcher;
    QCOMPARE(told, 0);
    QVERIFY(Server.Release(QStringLiteral("search")));
}

void TestCmsSearch::OtpCodeParam_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::newRow("six digits") << "123456" << 123456;
    // The code travels as a number, so leading zeros are lost: "012345" is sent as 12345.
    QTest::newRow("leading zero sent as smaller number") << "012345" << 12345;
    QTest::newRow("eight digits") << "12345678" << 12345678;
    QTest::newRow("empty") << "" << 0;
}

void TestCmsSearch::OtpCodeParam()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QPointer<CMSOTPVerificationWidget> win = new CMSOTPVerificationWidget;
    win->GetCodeEdit()->setText(text);
    Json::Value params(Json::objectValue);
    win->FillOtpParam(params);
    // The -1 default tells a missing otpCode from the 0 expected for an empty text. FillOtpParam
    // is called directly here, so the rule against submitting short codes plays no part.
    QCOMPARE(GetJsonInt(params, "otpCode", -1), code);
    delete win;
}

void TestCmsSearch::OtpEmptyCodeNotSubmitted()
{
    QPointer<CMSOTPVerificationWidget> win = new CMSOTPVerificationWidget;
    QSignalSpy submitted(win.data(), &CMSOTPVerificationWidget::SigSubmitOtp);
    win->show();
    win->GetButton(BOTTOM_BAR_OK)->click();
    QCOMPARE(submitted.count(), 0);
    QVERIFY(!win->IsMasked());
    win->GetCodeEdit()->setText(QStringLiteral("12"));
    // Calling the slot directly bypasses the button, so refusing the two digits has to be the work
    // of the slot itself.
    win->SlotVerifyAndSave();
    QCOMPARE(submitted.count(), 0);
    win->GetCodeEdit()->setText(QStringLiteral("654321"));
    // Return in the edit submits just as the button does, and the window stays masked from then on
    // until the outcome is reported.
    QTest::keyClick(win->GetCodeEdit(), Qt::Key_Return);
    QCOMPARE(submitted.count(), 1);
    QVERIFY(win->IsMasked());
    delete win;
}

void TestCmsSearch::OtpFailureKeepsWindow()
{
    QPointer<CMSOTPVerificationWidget> win = new CMSOTPVerificationWidget;
    win->show();
    win->GetCodeEdit()->setText(QStringLiteral("654321"));
    win->SlotVerifyAndSave();
    // Plays the server's refusal by hand. The window must survive it and lose its mask, so that
    // the user can enter another code.
    win->SlotVerifyAndSaveDone(false, QStringLiteral("Wrong code"));
    QVERIFY(win);
    QVERIFY(!win->IsMasked());
    UlvoMsgWidget* box = win->findChild<UlvoMsgWidget*>();
    // The message box may be a child of the window or stand on its own, so both places are
    // searched. A widget of another type casts to null, which leaves box null if nothing matches.
    if (!box) {
        for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
            if ((box = qobject_cast<UlvoMsgWidget*>(w)))
                break;
    }
    QVERIFY(box);
    QVERIFY(box->GetTextLabel()->text().contains(QStringLiteral("Wrong code")));
    box->close();
    win->SlotVerifyAndSave();
    win->SlotVerifyAndSaveDone(true, QString());
    // After a success the window goes away through a deferred delete, which is delivered here at
    // once. That is why this case ends without deleting win itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(win.isNull());
}

// Lets the class stay private to this source: main needs only this function and takes ownership of
// the object it returns.
QObject* NewTestCmsSearch()
{
    return new TestCmsSearch;
}

#include "TestCmsSearch.moc"
