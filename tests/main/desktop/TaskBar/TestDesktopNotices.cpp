// The desktop's notice bar (one or two lines, close button centred on it, the CMS link)
// and its mask (the lower reason decides the text; the last reason gone hides it).
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/TaskBar/InfoBottomWidget.h"
#include "main/desktop/TaskBar/InfoMaskWidget.h"
#include "gui/Button/UlvoBaseButton.h"

#include <QLabel>
#include <QtTest>

class TestDesktopNotices : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void BarHeightFollowsText_data();
    void BarHeightFollowsText();
    void BarLinkOpensCms();
    void MaskReasons();
    void MaskWithoutReasonStillReportsHidden();
    void NonAdminSeesNoCmsLink();
    void StripsTags_data();
    void StripsTags();
};

// QtTest calls this after each test and each data row. The info is global, so a userPriv set by
// one test would otherwise decide the mask's text in the next.
void TestDesktopNotices::cleanup()
{
    GlobalStore::GetTqInfo()->SetInfo({});
}

void TestDesktopNotices::BarHeightFollowsText_data()
{
    QTest::addColumn<int>("repeat");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("buttonY");
    // The close button is centred on the bar: a button 16 high sits at (28 - 16) / 2 = 6 on one
    // line and at (56 - 16) / 2 = 20 on two.
    QTest::newRow("fits on one line") << 1 << 28 << 6;
    // Sixty repeats would need more than two lines; the height still stops at 56, twice one line.
    QTest::newRow("longer than the bar") << 60 << 56 << 20;
}

void TestDesktopNotices::BarHeightFollowsText()
{
    QFETCH(int, repeat);
    QFETCH(int, height);
    QFETCH(int, buttonY);
    QWidget parent;
    parent.resize(800, 200);
    InfoBottomWidget bar(&parent);
    bar.resize(800, 28);
    bar.SetCloseBtnVisible(true);
    bar.show();
    bar.GetLabel()->resize(800, 27);
    // Height and button position are settled within this call: both are compared without the event
    // loop turning.
    bar.SetText(QStringLiteral("<b>Failover</b> ").repeated(repeat));
    QCOMPARE(bar.height(), height);
    QCOMPARE(bar.GetCloseButton()->pos(), QPoint(800 - 20, buttonY));
}

void TestDesktopNotices::BarLinkOpensCms()
{
    InfoBottomWidget bar(nullptr);
    QSignalSpy opened(&bar, &InfoBottomWidget::SigCreateApp);
    // A link with another target is ignored, so only the second call below may count.
    bar.SlotLinkActivated(QStringLiteral("other"));
    bar.SlotLinkActivated(QStringLiteral("CMS"));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.at(0).at(0).value<PINNABLE_WINDOW>(), PW_CMS);
}

void TestDesktopNotices::MaskReasons()
{
    // With userPriv 1 the mask's text offers the CMS link; NonAdminSeesNoCmsLink sets 2 and gets
    // the text without it.
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 1}});
    QWidget parent;
    InfoMaskWidget mask(&parent);
    QSignalSpy hidden(&mask, &InfoMaskWidget::SigMaskHidden);
    mask.SetReason(InfoMaskWidget::REASON_FAILOVER, true);
    const QString failoverText = mask.GetContentLabel()->text();
    // Set second, yet it takes over the text: the choice goes by the reason's rank, not by the
    // order of the calls.
    mask.SetReason(InfoMaskWidget::REASON_REC_SERVER, true);
    const QString recServerText = mask.GetContentLabel()->text();
    QVERIFY(recServerText != failoverText);
    // The translated sentence has a {0} where the link goes, so only the part before it can be
    // compared as it stands.
    QVERIFY(recServerText.startsWith(
        GetTextByKey(QStringLiteral("tq_centralized_service_locked")).section(QStringLiteral("{0}"), 0, 0)));
    QVERIFY(recServerText.contains(QStringLiteral("<a href=\"CMS\"")));
    QVERIFY(!mask.isHidden());
    // One reason is left, so the mask falls back to its text, stays up and reports nothing.
    mask.SetReason(InfoMaskWidget::REASON_REC_SERVER, false);
    QCOMPARE(mask.GetContentLabel()->text(), failoverText);
    QVERIFY(!mask.isHidden());
    QCOMPARE(hidden.size(), 0);
    mask.SetReason(InfoMaskWidget::REASON_FAILOVER, false);
    QVERIFY(mask.isHidden());
    QCOMPARE(hidden.size(), 1);
    QVERIFY(mask.GetLogoutLabel()->text().contains(QLatin1String("href=\"LOGOUT\"")));
    QSignalSpy logout(&mask, &InfoMaskWidget::SigLogoutClicked);
    QSignalSpy cms(&mask, &InfoMaskWidget::SigCMSClicked);
    // Both links arrive in the same slot, and their target decides which signal goes out; each
    // signal must come exactly once.
    mask.SlotLinkActivated(QStringLiteral("LOGOUT"));
    mask.SlotLinkActivated(QStringLiteral("CMS"));
    QCOMPARE(logout.size(), 1);
    QCOMPARE(cms.size(), 1);
}

void TestDesktopNotices::MaskWithoutReasonStillReportsHidden()
{
    InfoMaskWidget mask(nullptr);
    QSignalSpy hidden(&mask, &InfoMaskWidget::SigMaskHidden);
    // Clearing a reason that was never set still emits the signal, so a receiver must not take it
    // as proof that the mask was up before.
    mask.SetReason(InfoMaskWidget::REASON_REC_SERVER, false);
    QCOMPARE(hidden.size(), 1);
}

void TestDesktopNotices::NonAdminSeesNoCmsLink()
{
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 2}});
    QWidget parent;
    InfoMaskWidget mask(&parent);
    mask.SetReason(InfoMaskWidget::REASON_REC_SERVER, true);
    // Compared as a whole, so a link added to the text would fail here.
    QCOMPARE(mask.GetContentLabel()->text(), GetTextByKey(QStringLiteral("tq_centralized_recording_server_info_desc")));
    mask.SetReason(InfoMaskWidget::REASON_REC_SERVER, false);
}

void TestDesktopNotices::StripsTags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    QTest::newRow("link") << "Go to <a href=\"CMS\" style=\"color: #FFFFFF\">CMS</a> now"
                          << "Go to CMS now";
    // A "<" without a ">" after it is no tag and stays, so ordinary text with a less-than sign is
    // not cut off.
    QTest::newRow("unclosed tag stays") << "a < b"
                                        << "a < b";
    QTest::newRow("empty") << ""
                           << "";
}

void TestDesktopNotices::StripsTags()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QCOMPARE(StripHtmlTags(text), plain);
}

// Hands out the test, whose class is declared only in this .cpp; without a parent it belongs to
// the caller.
QObject* CreateDesktopNoticesTests()
{
    return new TestDesktopNotices;
}

#include "TestDesktopNotices.moc"
