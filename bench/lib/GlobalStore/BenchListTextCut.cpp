// What the cut of a reply's long texts costs a reply read from its text, on the camera list of
// the largest site (100,000 cameras): the counter's pass as the body arrives, which notes where
// the texts to cut lie, and the reading of the list from its text as the login's store reads
// it. A list of no long text is read as before: the counter notes no place and the invoker
// cuts nothing. With one camera name of 63 MB, the cut moves the body once before the reading;
// beside it, in the same run, the same body read uncut, as the store read it before (the name
// parsed whole and made a text of 63 MB before a row's width of it was kept).
#include "lib/GlobalStore/CameraListMerge.h"
#include "lib/Json/JsonListSplit.h"
#include "lib/Network/ReplyTextCut.h"
#include "lib/Network/UlvoReplyListCounter.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int kCameras = 100000;
constexpr int kRounds = 3;
// Just under the 64 MB every text of a reply is refused past.
constexpr int kLongNameBytes = 63 << 20;

QByteArray CameraList(int longAt)
{
    QByteArray body = R"({"success":true,"data":{"total":)" + QByteArray::number(kCameras) + R"(,"cameras":[)";
    body.reserve(kCameras * 460 + (longAt >= 0 ? kLongNameBytes : 0));
    for (int id = 1; id <= kCameras; ++id) {
        const QByteArray n = QByteArray::number(id);
        const QByteArray name = id - 1 == longAt ? QByteArray(kLongNameBytes, 'n') : "Camera " + n;
        body += (id > 1 ? "," : "") + QByteArray(R"({"id":)") + n + R"(,"name":")" + name + R"(","ownerHbId":)" +
                QByteArray::number(id % 4) + R"(,"camIdOnRecServer":)" + n +
                R"(,"camStatus":1,"deviceType":1,"isStatusUnrecognized":false,"model":"Dome 4K \"outdoor\"",)" +
                R"("vendor":"Vendor","firmware":"1.2.3","host":"10.1.)" + QByteArray::number(id / 250 % 250) + "." +
                QByteArray::number(id % 250) + R"(","port":80,"folder":"/volume1/surveillance/Camera )" + n +
                R"(","channel_id":"1","stmFisheyeType":0,"io_list":[{"idx":0,"io_type":1,"name":"Out 1"}]})";
    }
    body += R"(],"delcam":[]}})";
    return body;
}

double Ms(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Round
{
    double count = 0;
    double cut = 0;
    double read = 0;
    int cutTexts = 0;
    int cameras = 0;
};

// The counter fed in pieces as a body arrives, the cut, then the list read from its text.
Round ReadRound(const QByteArray& arrived, bool cutTexts)
{
    Round round;
    QByteArray body = arrived;
    body.detach();
    QElapsedTimer timer;
    timer.start();
    UlvoReplyListCounter counter({{{"data", "cameras"}, kSiteListBound, "camera list"}});
    counter.SetLongTexts(LongTextsOfApi("ULVO.Tarnwatch.Camera"));
    constexpr int kPiece = 64 << 10;
    for (int at = 0; at < body.size(); at += kPiece)
        counter.Add(body.constData() + at, body.constData() + std::min(body.size(), at + kPiece));
    round.count = Ms(timer);
    timer.restart();
    if (cutTexts)
        round.cutTexts = CutLongBodyTexts(body, counter.TakeTextSpansToCut(), "bench camera list");
    round.cut = Ms(timer);
    timer.restart();
    SplitReplyText split;
    CameraLists lists;
    if (SplitReplyLists(body.constData(), body.constData() + body.size(), {"cameras", "delcam"}, split))
        ReadCameraListTexts(split.elements[0], split.elements[1], QStringLiteral(" (deleted)"), lists);
    round.read = Ms(timer);
    round.cameras = lists.cameras.size();
    return round;
}

Round Best(const QByteArray& body, bool cutTexts)
{
    Round best;
    for (int i = 0; i < kRounds; ++i) {
        const Round round = ReadRound(body, cutTexts);
        if (i == 0 || round.count + round.cut + round.read < best.count + best.cut + best.read)
            best = round;
    }
    return best;
}
} // namespace

void RunListTextCutBench()
{
    std::printf("a camera list of %d cameras read from its text (best of %d rounds)\n", kCameras, kRounds);
    {
        const QByteArray body = CameraList(-1);
        const Round plain = Best(body, true);
        std::printf("  no long text (%.1f MB): counter %.1f ms, cut %.3f ms (%d texts), read %.1f ms (%d cameras)\n",
                    body.size() / 1e6, plain.count, plain.cut, plain.cutTexts, plain.read, plain.cameras);
        std::printf("  counter / read:                    %8.2f\n", plain.count / plain.read);
    }
    const QByteArray body = CameraList(kCameras / 2);
    const Round cut = Best(body, true);
    const Round uncut = Best(body, false);
    std::printf("  a name of 63 MB (%.1f MB), cut:   counter %.1f ms, cut %.1f ms (%d texts), read %.1f ms\n",
                body.size() / 1e6, cut.count, cut.cut, cut.cutTexts, cut.read);
    std::printf("  a name of 63 MB, read uncut:       counter %.1f ms, read %.1f ms\n", uncut.count, uncut.read);
    std::printf("  (cut + read) / uncut read:         %8.2f\n", (cut.cut + cut.read) / uncut.read);
}
