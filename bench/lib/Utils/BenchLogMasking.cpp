// What masking a request body for the debug log costs, beside building that body for the
// wire (the work every request does anyway), in the same run: a camera list request of
// plain members, a cardholder add whose records travel as one JSON text in a string
// member, and the same add forwarded to a recording server (the JSON text inside the
// forwarded call's JSON). The masked bodies are checked to hold no typed secret.
#include "bench/support/BenchTiming.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/WebApiRequestBuilder.h"
#include "lib/Utils/LogMasking.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <string>

namespace {
constexpr int kRounds = 5;
constexpr int kRepeats = 2000;
long long g_sink = 0;

Json::Value CameraListParams()
{
    Json::Value params(Json::objectValue);
    params["blIncludeDeletedCam"] = true;
    params["basic"] = true;
    params["optimize"] = true;
    params["camIdList"] = "1,2,3,4,5,6,7,8";
    params["additional"] = "video";
    params["streamInfo"] = true;
    params["camStm"] = 1;
    return params;
}

// Ten cardholders, each with its PIN and card, as the add and the batch edit send them.
Json::Value CardholderAddParams()
{
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < 10; ++i) {
        Json::Value holder(Json::objectValue);
        holder["first_name"] = "Ann";
        holder["last_name"] = "Lee " + std::to_string(i);
        holder["pin"] = "4711";
        holder["card_num"] = "99887766";
        holder["card_raw"] = "0a1b2c3d";
        holder["facility_code"] = "42";
        holder["acsrule_ids"] = "3,7";
        list.append(holder);
    }
    Json::Value params(Json::objectValue);
    params["arrayJson"] = JsonToString(list, true);
    return params;
}

void Measure(const char* name, const Json::Value& body)
{
    QByteArray wire;
    const double buildNs = BestNsPerCall(kRounds, kRepeats, [&] {
        wire = MakeUrlEncodedBody(body);
        g_sink += wire.size();
    });
    QByteArray masked;
    const double maskNs = BestNsPerCall(kRounds, kRepeats, [&] {
        masked = MaskBodyForLog(wire);
        g_sink += masked.size();
    });
    const bool clean = !masked.contains("4711") && !masked.contains("99887766") && !masked.contains("0a1b2c3d");
    std::printf("%s (%d bytes)\n", name, int(wire.size()));
    std::printf("  body built (reference): %9.0f ns\n", buildNs);
    std::printf("  body masked for the log: %8.0f ns  ratio %.2f  %s\n", maskNs, maskNs / buildNs,
                clean ? "no secret shown" : "A SECRET IS SHOWN");
}
} // namespace

int main()
{
    std::printf("masking a logged request body, best of %d rounds of %d\n", kRounds, kRepeats);
    Measure("camera list request",
            MakeWebApiBody(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("List"), 8, 0, CameraListParams()));
    Measure("cardholder add", MakeWebApiBody(QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler"),
                                             QStringLiteral("AddCardHolder"), 1, 0, CardholderAddParams()));
    Measure("cardholder add forwarded", MakeWebApiBody(QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler"),
                                                       QStringLiteral("AddCardHolder"), 1, 2, CardholderAddParams()));
    std::printf("(sink %lld)\n", g_sink % 10);
    return 0;
}
