// Cost of reading a 1,000-camera list reply: parsing it and converting every member
// through the client's JSON layer, against a raw parse with the library in the same
// run. Prints milliseconds per reply (best of several rounds) and the ratios.
#include "bench/lib/Json/BenchRawParse.h"
#include "bench/support/BenchTiming.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/UlvoJson.h"
#include <algorithm>
#include <cstdio>
#include <string>

namespace {
constexpr int kCameras = 1000;
constexpr int kRounds = 7;
constexpr int kRepeats = 10;

// Shaped like the server's camera list: some numbers arrive as texts.
std::string MakeReply()
{
    // The total is a literal 1000, separate from kCameras, so a changed count has to be changed in
    // both places.
    std::string text = "{\"success\": true, \"data\": {\"total\": 1000, \"cameras\": [";
    for (int i = 0; i < kCameras; ++i) {
        if (i)
            text += ",";
        const std::string n = std::to_string(i);
        text += "{\"id\": " + n + ", \"name\": \"Camera " + n + "\", \"vendor\": \"Vendor" + std::to_string(i % 17) +
                "\", \"model\": \"Model-" + std::to_string(i % 53) + "\", \"ip\": \"10.0." + std::to_string(i / 250) +
                "." + std::to_string(i % 250) + "\", \"port\": \"" + std::to_string(554 + i % 3) +
                "\", \"status\": " + std::to_string(i % 4) + ", \"enabled\": " + (i % 5 ? "true" : "false") +
                ", \"recording\": " + (i % 2 ? "true" : "false") + ", \"fps\": 25.0, \"resolution\": \"1920x1080\"" +
                ", \"bitrate\": \"4096\", \"ds_id\": 0, \"volume_path\": \"/volume1/surveillance\"" +
                ", \"create_time\": 1700000" + n + "000, \"channel\": " + std::to_string(i % 8) +
                ", \"detail\": {\"audio\": false, \"ptz\": " + (i % 3 ? "true" : "false") + ", \"stream\": [1, 2, 3]}}";
    }
    text += "]}}";
    return text;
}

template <typename F>
double BestMsPerReply(F&& run)
{
    return BestNsPerCall(kRounds, kRepeats, run) / 1e6;
}

// Takes a value from each measured run and is printed at the end, so the compiler cannot drop the
// parsing or the conversions as unused.
long long g_sink = 0;

void ConvertCameras(const Json::Value& reply)
{
    const Json::Value& cameras = reply["data"]["cameras"];
    for (const Json::Value& cam : cameras) {
        // port and bitrate are quoted in the reply, so asInt has to turn text such as "554" into a
        // number here, while id and status are already numbers.
        g_sink += cam["id"].asInt() + cam["port"].asInt() + cam["status"].asInt() + cam["bitrate"].asInt();
        // Only the lowest bit is added, which keeps the sum small; the full 64-bit conversion
        // still runs.
        g_sink += static_cast<long long>(cam["create_time"].asUInt64() & 1) + cam["channel"].asInt();
        g_sink += cam["name"].asString().size() + cam["vendor"].asString().size() + cam["model"].asString().size();
        g_sink += cam["ip"].asString().size() + cam["resolution"].asString().size();
        g_sink += cam["enabled"].asBool() + cam["recording"].asBool() + static_cast<long long>(cam["fps"].asDouble());
        g_sink += GetJsonBool(cam["detail"], "ptz", false) + cam["detail"]["stream"].size();
    }
}
} // namespace

int main()
{
    const std::string reply = MakeReply();

    const double raw = BestMsPerReply([&] { g_sink += RawParse(reply); });

    // The root is created and destroyed inside the timed call, as in RawParse, so both figures
    // include freeing the tree.
    const double parseOnly = BestMsPerReply([&] {
        Json::Value root;
        Parse(reply, root, false);
        g_sink += root.size();
    });

    // Parses again before converting, so the cost of the conversions alone is this figure minus
    // parseOnly.
    const double parseAndConvert = BestMsPerReply([&] {
        Json::Value root;
        Parse(reply, root, false);
        ConvertCameras(root);
    });

    std::printf("1,000-camera list reply (%zu bytes), best of %d rounds x %d\n", reply.size(), kRounds, kRepeats);
    std::printf("  raw jsoncpp parse (reference):   %8.3f ms\n", raw);
    std::printf("  client parse:                    %8.3f ms  ratio %.2f\n", parseOnly, parseOnly / raw);
    std::printf("  client parse + convert all:      %8.3f ms  ratio %.2f\n", parseAndConvert, parseAndConvert / raw);
    std::printf("(sink %lld)\n", g_sink % 10);
    return 0;
}
