// Time per List reply of 101 messages and 100 event tasks: the plain parse of the
// reply text beside the parse followed by the Messages column's update (validation,
// message texts, panels newest first, removal of the previous reply's panels), both
// in the same run, best of five rounds.
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/Text/TextKeyTable.h"
#include "main/desktop/TaskQueue/TaskQueue.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <string>

namespace {
constexpr int kReplies = 50;
constexpr int kRounds = 5;

// Builds the text of one List reply. Ids are round * 1000 + i with i at most 100, so no two
// replies share one: round 2 has messages 2000 to 2100 and tasks 2000 to 2099. Message times rise
// in the same way, each reply being newer than the one before.
std::string ReplyText(int round)
{
    Json::Value data(Json::objectValue);
    data["blCMSLosthost"] = false;
    data["localCamCnt"] = 3;
    data["nonRecMode"] = false;
    data["recServerMask"] = false;
    for (int i = 0; i < 101; ++i) {
        Json::Value message(Json::objectValue);
        message["hbId"] = 0;
        message["id"] = round * 1000 + i;
        message["logKey"] = "cam_disconnected";
        message["time"] = 1700000000 + round * 1000 + i;
        // Every third message is read: 34 of the 101.
        message["hasRead"] = (i % 3) == 0;
        message["grpType"] = 2;
        message["param1"] = "Camera " + std::to_string(i);
        data["msgqueue"].append(message);
    }
    for (int i = 0; i < 100; ++i) {
        Json::Value task(Json::objectValue);
        task["id"] = round * 1000 + i;
        // Types run from 1 to 28 and start over, so 1 to 16 come four times and 17 to 28 three
        // times.
        task["type"] = 1 + i % 28;
        task["requestFrom"] = "client";
        task["param1"] = std::to_string(i);
        data["taskqueue"].append(task);
    }
    Json::Value reply(Json::objectValue);
    reply["success"] = true;
    reply["data"] = data;
    return JsonToString(reply, true);
}

double ParseOnly(const std::vector<std::string>& texts)
{
    QElapsedTimer timer;
    timer.start();
    for (const std::string& text : texts) {
        Json::Value root;
        Parse(text, root, false);
    }
    // Nanoseconds to microseconds, then per reply: 5 ms for 50 replies gives 100 us.
    return timer.nsecsElapsed() / 1e3 / texts.size();
}

// Parses just as ParseOnly does and hands the data to the column, so the difference between the
// two figures is the column's own work.
double ParseAndShow(const std::vector<std::string>& texts)
{
    TaskQueue* window = TaskQueue::Instance();
    QElapsedTimer timer;
    timer.start();
    for (const std::string& text : texts) {
        Json::Value root;
        Parse(text, root, false);
        window->SlotCheckUpdateDone(JsonValuePtr::create(root["data"]), JsonValuePtr::create());
    }
    // Read before the deferred deletes run, which keeps them out of the figure.
    const double perReply = timer.nsecsElapsed() / 1e3 / texts.size();
    // No event loop runs in this program, so objects waiting for deletion would pile up from pass
    // to pass unless flushed here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return perReply;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitTextKeyTable();
    std::vector<std::string> texts;
    for (int i = 0; i < kReplies; ++i)
        texts.push_back(ReplyText(i));
    // Also leaves the last reply's messages in the column, so every timed pass starts from a
    // filled one.
    ParseAndShow(texts); // warm-up
    double showBest = 1e18;
    double parseBest = 1e18;
    for (int round = 0; round < kRounds; ++round) {
        // The two are timed in turn within each round, so a slow spell of the machine is likelier
        // to touch both, and the minimum drops it.
        showBest = std::min(showBest, ParseAndShow(texts));
        parseBest = std::min(parseBest, ParseOnly(texts));
    }
    std::printf("List reply of 101 messages and 100 event tasks (%zu bytes), %d replies, best of %d rounds\n",
                texts.front().size(), kReplies, kRounds);
    std::printf("  parse and Messages column:  %10.1f us per reply\n", showBest);
    std::printf("  plain parse:                %10.1f us per reply\n", parseBest);
    std::printf("  ratio column / parse:       %10.2f\n", showBest / parseBest);
    return 0;
}
