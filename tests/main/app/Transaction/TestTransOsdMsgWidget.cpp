// The transaction text overlay: messages into text, wrapping, the status line, the clear
// timer, settings pushes, the channel registration by device key, and what it paints.
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/PosDeviceInfo.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/app/Transaction/Live/TransOsdMsgWidget.h"
#include "main/app/Transaction/Live/TransWebSocketNotifier.h"

#include <QImage>
#include <QtTest>

namespace {
// Parse reports failure as a non-zero result, and qFatal then ends the whole run, so a typing
// error in a fixture cannot pass as an empty value and let a check succeed by accident.
Json::Value J(const QString& text)
{
    Json::Value value;
    if (Parse(text.toStdString(), value, false) != 0)
        qFatal("bad fixture");
    return value;
}

// The linebreak member is left out altogether when no break is wanted, since its value need not be
// "1" to count: a row below sends "x" and expects a break too.
Json::Value Msg(const QString& content, bool linebreak = false)
{
    Json::Value m(Json::objectValue);
    m["content"] = content.toStdString();
    if (linebreak)
        m["linebreak"] = "1";
    return m;
}

// Plain blue for the box and plain red for the text share no colour channel, so the pixel checks
// can tell one from the other.
TransOsdMsgInfo Style(int transparency, const QString& bg = QStringLiteral("#0000FF"),
                      const QString& text = QStringLiteral("#FF0000"))
{
    TransOsdMsgInfo info;
    info.transparency = transparency;
    info.bgColor = bg;
    info.fontColor = text;
    info.fontSize = 14;
    return info;
}

// DrawChildren alone leaves out the window background that QWidget::render would paint by default.
// Whatever the overlay does not touch keeps the white fill, which the pixel checks rely on.
QImage Render(TransOsdMsgWidget& overlay)
{
    QImage image(overlay.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    overlay.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Needs one exact match on the 24 colour bits; the mask drops alpha. Blended pixels, such as
// smoothed glyph edges, do not count as a hit.
bool AnyPixel(const QImage& image, const QRect& area, QRgb colour)
{
    // Clipping keeps pixel() inside the image. QRect's right and bottom are the last pixels
    // inside, hence the <= in the loops; an empty intersection runs no round and the answer is
    // false.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
    return false;
}
} // namespace

class TestTransOsdMsgWidget : public QObject
{
    Q_OBJECT
private slots:
    void messagesBuildText_data();
    void messagesBuildText();
    void longLineWrapsAtHalfWidth();
    void statusLineReplacesText();
    void clearTimerFollowsKeepTime();
    void transparencyPixels_data();
    void transparencyPixels();
    void newestLinesAndOtherHalf();
    void disabledPaintsNothing();
    void settingsPushForThisDeviceOnly();
    void invalidKeysNeverRegister_data();
    void invalidKeysNeverRegister();
    void twoOverlaysShareOneChannel();
    void contentHeight();
};

// Each row lists the frames in the order they arrive and the text left after the last one.
void TestTransOsdMsgWidget::messagesBuildText_data()
{
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QString>("text");
    // Messages are joined with nothing between them, so one line may arrive in several pieces.
    QTest::newRow("AB + CD on one line") << QStringList({R"({"content": "AB"})", R"({"content": "CD"})"}) << "ABCD";
    QTest::newRow("line break after the first")
        << QStringList({R"({"content": "AB", "linebreak": "1"})", R"({"content": "CD"})"}) << "AB\nCD";
    QTest::newRow("CR LF becomes LF") << QStringList({R"({"content": "a\r\nb\r\n"})"}) << "a\nb\n";
    QTest::newRow("TAB becomes a space") << QStringList({R"({"content": "a\tb"})"}) << "a b";
    // The frame that clears also carries "X", which must not show up: the text is emptied and only
    // the later "C" remains.
    QTest::newRow("clear trigger empties")
        << QStringList({R"({"content": "AB"})", R"({"clearTrigger": true, "content": "X"})", R"({"content": "C"})"})
        << "C";
    // The number 1 triggers the clearing just as true does.
    QTest::newRow("clear trigger as int") << QStringList({R"({"content": "AB"})", R"({"clearTrigger": 1})"}) << "";
    // A frame without content still ends the line, and "x" does as well as "1" for the flag.
    QTest::newRow("no content, line break only")
        << QStringList({R"({"content": "AB"})", R"({"linebreak": "x"})", R"({"content": "C"})"}) << "AB\nC";
    // A number as content is not turned into the text "5".
    QTest::newRow("content of another type adds nothing") << QStringList({R"({"content": 5})"}) << "";
    // The array is passed over without harm to the frame that follows it.
    QTest::newRow("not an object") << QStringList({"[1, 2]", R"({"content": "ok"})"}) << "ok";
}

void TestTransOsdMsgWidget::messagesBuildText()
{
    QFETCH(QStringList, frames);
    TransOsdMsgWidget overlay;
    // With the limit used in the wrapping test this width allows (2000 - 12) / 2 = 994 px a line,
    // so no break in the result comes from wrapping.
    overlay.resize(2000, 300);
    for (const QString& frame : frames)
        overlay.SlotWebSocketUpdate(J(frame));
    QTEST(overlay.GetText(), "text");
}

void TestTransOsdMsgWidget::longLineWrapsAtHalfWidth()
{
    TransOsdMsgWidget overlay;
    overlay.resize(212, 300); // limit (212 - 12) / 2 = 100 px
    overlay.SlotSetOsdInfo(Style(0));
    // Sixty letters without a space: the wrapping has to cut inside a word to keep within the
    // limit.
    const QString line(60, QLatin1Char('W'));
    overlay.SlotWebSocketUpdate(Msg(line));
    const QStringList lines = overlay.GetText().split(QLatin1Char('\n'));
    QVERIFY2(lines.size() > 1, qPrintable(overlay.GetText()));
    // Measured with the overlay's own font, taken after the style was set; another font would give
    // widths that say nothing about its line breaks.
    const QFontMetrics metrics(overlay.GetOsdFont());
    for (const QString& part : lines)
        QVERIFY2(metrics.horizontalAdvance(part) <= 100, qPrintable(part));
    // Joining the pieces with nothing must give the input back, which shows that wrapping inserts
    // breaks and neither drops nor doubles a character.
    QCOMPARE(lines.join(QString()), line);
    // A later message continues the unfinished last line and wraps it too.
    overlay.SlotWebSocketUpdate(Msg(line));
    // With the breaks removed, 120 letters must remain from the two messages.
    QCOMPARE(QString(overlay.GetText()).remove(QLatin1Char('\n')), line + line);
    for (const QString& part : overlay.GetText().split(QLatin1Char('\n')))
        QVERIFY(metrics.horizontalAdvance(part) <= 100);
}

void TestTransOsdMsgWidget::statusLineReplacesText()
{
    TransOsdMsgWidget overlay;
    // The text comes before the status changes so that the check after status 0 can show that it
    // outlived them.
    overlay.SlotWebSocketUpdate(Msg(QStringLiteral("AB")));
    overlay.SetDeviceStatus(1);
    QCOMPARE(overlay.GetStatusLine(), QStringLiteral("Status : Disconnected"));
    overlay.SetDeviceStatus(0);
    QCOMPARE(overlay.GetStatusLine(), QString());
    QCOMPARE(overlay.GetText(), QStringLiteral("AB"));
    // A status without a text of its own still gives a line, whereas 0 gives none.
    overlay.SetDeviceStatus(42);
    QCOMPARE(overlay.GetStatusLine(), QStringLiteral("Status : Unknown"));
}

void TestTransOsdMsgWidget::clearTimerFollowsKeepTime()
{
    TransOsdMsgWidget overlay;
    // Ten seconds is the interval before any settings arrive.
    QCOMPARE(overlay.GetClearInterval(), 10000);
    TransOsdMsgInfo info;
    info.keepMs = 50;
    // Settings alone change the interval but do not start the timer, as there is no text to clear
    // yet; the message below starts it.
    overlay.SlotSetOsdInfo(info);
    QVERIFY(!overlay.IsClearTimerActive());
    overlay.SlotWebSocketUpdate(Msg(QStringLiteral("AB")));
    QVERIFY(overlay.IsClearTimerActive());
    // Polls until the text is empty rather than waiting a fixed 50 ms, so a slow machine has up to
    // five seconds before the test fails.
    QTRY_COMPARE_WITH_TIMEOUT(overlay.GetText(), QString(), 5000);
    overlay.SlotWebSocketUpdate(Msg(QStringLiteral("CD")));
    // Keeping the text has to stop a timer that is already running, not just prevent the next
    // start.
    overlay.SetKeepText(true);
    QVERIFY(!overlay.IsClearTimerActive());
    // Three times the 50 ms interval: a timer left running would have emptied the text by now.
    QTest::qWait(150);
    QCOMPARE(overlay.GetText(), QStringLiteral("CD"));
}

void TestTransOsdMsgWidget::transparencyPixels_data()
{
    QTest::addColumn<int>("transparency");
    QTest::addColumn<bool>("boxVisible");
    QTest::newRow("0 opaque") << 0 << true;
    QTest::newRow("100 invisible") << 100 << false;
}

void TestTransOsdMsgWidget::transparencyPixels()
{
    QFETCH(int, transparency);
    QFETCH(bool, boxVisible);
    TransOsdMsgWidget overlay;
    overlay.resize(400, 200);
    overlay.SlotSetOsdInfo(Style(transparency));
    // Painting has to be switched on first; disabledPaintsNothing shows that an overlay without
    // this call leaves the image white.
    overlay.SlotSetEnabled(true);
    overlay.SlotWebSocketUpdate(Msg(QStringLiteral("TOTAL 12.50")));
    const QImage image = Render(overlay);
    const QRect box(4, 4, 60, 10);
    // Pure blue appears when the box is painted opaque. At 100 no such pixel may be found in the
    // same area.
    QCOMPARE(AnyPixel(image, box, qRgb(0, 0, 255)), boxVisible);
    QVERIFY(AnyPixel(image, QRect(4, 4, 100, 20), qRgb(255, 0, 0))); // the text always shows
    QCOMPARE(image.pixel(300, 100) & 0xFFFFFF, QRgb(0xFFFFFF));      // the right half stays clear
}

void TestTransOsdMsgWidget::newestLinesAndOtherHalf()
{
    TransOsdMsgWidget overlay;
    overlay.resize(400, 120);
    overlay.SlotSetOsdInfo(Style(0));
    overlay.SlotSetEnabled(true);
    // Thirty lines cannot fit: by the formula in contentHeight they need more than 30 * 4 + 8 =
    // 128 px before the font's height is even added, and the overlay has 120.
    for (int i = 0; i < 30; ++i)
        overlay.SlotWebSocketUpdate(Msg(QStringLiteral("line %1").arg(i), true));
    QImage image = Render(overlay);
    QVERIFY(AnyPixel(image, QRect(4, 4, 40, 12), qRgb(0, 0, 255)));
    // The area spans x 204 to 399, the right half of 400 px less a few pixels at the middle.
    QVERIFY(!AnyPixel(image, QRect(204, 0, 196, 120), qRgb(0, 0, 255)));
    overlay.SetBothHalves(true);
    image = Render(overlay);
    QVERIFY(AnyPixel(image, QRect(204, 4, 40, 12), qRgb(0, 0, 255)));

    // Position 1 starts in the right half.
    TransOsdMsgInfo right = Style(0);
    right.position = 1;
    // Both halves must be off again, or the left half would be painted too and the first check
    // below would fail.
    overlay.SetBothHalves(false);
    overlay.SlotSetOsdInfo(right);
    image = Render(overlay);
    QVERIFY(!AnyPixel(image, QRect(0, 0, 200, 120), qRgb(0, 0, 255)));
    QVERIFY(AnyPixel(image, QRect(204, 4, 40, 12), qRgb(0, 0, 255)));
}

void TestTransOsdMsgWidget::disabledPaintsNothing()
{
    TransOsdMsgWidget overlay;
    overlay.resize(300, 100);
    overlay.SlotSetOsdInfo(Style(0));
    // The message is still taken in while painting is off, so the white image below is not due to
    // missing text.
    overlay.SlotWebSocketUpdate(Msg(QStringLiteral("AB")));
    QCOMPARE(overlay.GetText(), QStringLiteral("AB"));
    const QImage image = Render(overlay);
    QVERIFY(!AnyPixel(image, image.rect(), qRgb(0, 0, 255)));
    QVERIFY(!AnyPixel(image, image.rect(), qRgb(255, 0, 0)));
}

void TestTransOsdMsgWidget::settingsPushForThisDeviceOnly()
{
    TransOsdMsgWidget overlay;
    overlay.SetDeviceKey(-1, 5); // invalid: never registers, but the key still selects pushes
    // The first entry has id 5 but server 0, the second id 9 but id_on_rec_server 5 on server -1.
    // A result of 18 shows that server and id_on_rec_server select the entry; 16 would mean that
    // id did. The third has no updateData and is passed over.
    const QString push = R"({"POSStatus": [{"updateData": {"hb_id": 0, "id": 5, "osd_fontsize": 16}},
        {"updateData": {"hb_id": -1, "id": 9, "id_on_rec_server": 5, "osd_fontsize": 18}}, {"other": 1}]})";
    // The font size is read on the next line without running the event loop, so the overlay has to
    // receive the signal within the emit.
    emit WebSocketNotifier::Instance()->SigWebsocketUpdate(WEBSOCKET_MSG_POS_UPDATE, J(push));
    QCOMPARE(overlay.GetOsdInfo().fontSize, 18);
    // The key matches here, but the message type differs, so size 12 must not be taken.
    emit WebSocketNotifier::Instance()->SigWebsocketUpdate(WEBSOCKET_MSG_CAM_UPDATE,
                                                           J(R"({"POSStatus": [{"updateData": {"hb_id": -1,
        "id_on_rec_server": 5, "osd_fontsize": 12}}]})"));
    QCOMPARE(overlay.GetOsdInfo().fontSize, 18);
    // A number in place of the list must leave the settings as they are.
    emit WebSocketNotifier::Instance()->SigWebsocketUpdate(WEBSOCKET_MSG_POS_UPDATE, J(R"({"POSStatus": 3})"));
    QCOMPARE(overlay.GetOsdInfo().fontSize, 18);
}

void TestTransOsdMsgWidget::invalidKeysNeverRegister_data()
{
    QTest::addColumn<int>("serverId");
    QTest::addColumn<int>("deviceId");
    // Server 0 is a usable number, as twoOverlaysShareOneChannel registers with it; here the
    // device number 0 is what rules the key out.
    QTest::newRow("device 0") << 0 << 0;
    QTest::newRow("negative server") << -1 << 4;
    QTest::newRow("unbound") << -2 << 0;
}

void TestTransOsdMsgWidget::invalidKeysNeverRegister()
{
    QFETCH(int, serverId);
    QFETCH(int, deviceId);
    // The registry is shared by the whole process, so the count is compared with its earlier value
    // and not with zero.
    const int before = TransWebSocketNotifier::Instance()->GetChannelCount();
    TransOsdMsgWidget overlay;
    overlay.SetDeviceKey(serverId, deviceId);
    QCOMPARE(TransWebSocketNotifier::Instance()->GetChannelCount(), before);
}

void TestTransOsdMsgWidget::twoOverlaysShareOneChannel()
{
    TransWebSocketNotifier* registry = TransWebSocketNotifier::Instance();
    const TransDeviceKey key(0, 901);
    // Created on the heap so that one overlay can be destroyed in the middle of the test while the
    // other still listens.
    auto* first = new TransOsdMsgWidget;
    auto* second = new TransOsdMsgWidget;
    PosDeviceInfo device;
    device.hbId = 0;
    device.idOnRecServer = 901;
    first->SetPosDevice(device);
    second->SetPosDevice(device);
    QVERIFY(registry->GetHandler(key));
    // Two listeners stand behind the one handler of this key.
    QCOMPARE(registry->GetListenerCount(key), 2);
    first->SlotWebSocketUpdate(Msg(QStringLiteral("x")));
    delete first; // the destructor lets go
    QCOMPARE(registry->GetListenerCount(key), 1);
    QVERIFY(registry->GetHandler(key));
    // Clear also gives up the registration. This was the last listener, so the handler goes with
    // it.
    second->Clear();
    QVERIFY(!registry->GetHandler(key));
    QCOMPARE(second->GetText(), QString());
    delete second;
    // Unregistering twice only logs.
    TransOsdMsgWidget stray;
    // This overlay was never registered, and the call must get by without an entry for it.
    registry->UnregisterPosDevice(&stray);
}

void TestTransOsdMsgWidget::contentHeight()
{
    TransOsdMsgWidget overlay;
    overlay.resize(2000, 100);
    overlay.SlotWebSocketUpdate(Msg(QStringLiteral("a\nb\nc")));
    const QFontMetrics metrics(overlay.GetOsdFont());
    // Each line takes the font height plus 4, and 8 is added once. With a font height of 17 that
    // is 21 * 3 + 8 = 71.
    QCOMPARE(overlay.GetContentHeight(), (metrics.height() + 4) * 3 + 8);
}

// The class has no header, so code elsewhere creates it through this function. The caller owns the
// returned object.
QObject* NewTestTransOsdMsgWidget()
{
    return new TestTransOsdMsgWidget;
}
#include "TestTransOsdMsgWidget.moc"
