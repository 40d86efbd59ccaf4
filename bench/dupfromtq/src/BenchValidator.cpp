// What the rule validator costs on a long list: 100,000 rows checked against a list
// rule, beside a plain walk that reads and tests every member of the same rows, in
// the same run; and how long a rule that branches at every level (class a, type
// a|array, element a) takes to give up on deep data.
#include "bench/support/BenchTiming.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "lib/Json/UlvoJson.h"

#include <QElapsedTimer>
#include <cstdio>
#include <string>

namespace {
constexpr int kRows = 100000;
long long g_sink = 0;

Json::Value MakeRows()
{
    Json::Value rows(Json::arrayValue);
    for (int i = 0; i < kRows; ++i) {
        Json::Value row(Json::objectValue);
        row["id"] = i;
        row["name"] = "camera " + std::to_string(i);
        row["enabled"] = i % 2 == 0;
        row["status"] = i % 4;
        row["fps"] = 25.0;
        rows.append(row);
    }
    return rows;
}

// The same tests by hand: kinds of the listed members, the others numbers.
bool PlainWalk(const Json::Value& rows)
{
    if (!rows.isArray())
        return false;
    for (const Json::Value& row : rows) {
        if (!row.isObject() || !row["id"].isInt() || !row["name"].isString() || !row["enabled"].isBool())
            return false;
        for (auto it = row.begin(); it != row.end(); ++it) {
            const std::string name = it.name();
            if (name != "id" && name != "name" && name != "enabled" && !it->isNumeric())
                return false;
        }
    }
    return true;
}
} // namespace

int main()
{
    const Json::Value rows = MakeRows();
    const std::string rule = "{type: array, element: {type: object, required: {id: int, name: string, enabled: bool}, "
                             "optional: {*: number}}}";
    int result = -2;
    const double validatorMs = BestNsPerCall(3, 1, [&] { result = Validate(rule, rows); }) / 1e6;
    const double plainMs = BestNsPerCall(3, 1, [&] { g_sink += PlainWalk(rows); }) / 1e6;
    std::printf("%d-row list against a list rule (best of 3)\n", kRows);
    std::printf("  plain walk (reference):  %8.1f ms\n", plainMs);
    std::printf("  validator:               %8.1f ms  ratio %.2f  result %d\n", validatorMs, validatorMs / plainMs,
                result);

    // Deep data under a rule that tries two ways at every level: it must give up.
    Json::Value deep(Json::arrayValue);
    for (int item = 0; item < kRows / 50; ++item) {
        Json::Value value("x");
        for (int level = 0; level < 24; ++level) {
            Json::Value wrapped(Json::arrayValue);
            wrapped.append(value);
            value = wrapped;
        }
        deep.append(value);
    }
    QElapsedTimer timer;
    timer.start();
    const int branching = Validate("{class: a, type: a|array, element: a}", deep);
    std::printf("branching rule over %d items 24 deep: %lld ms, result %d\n", kRows / 50,
                static_cast<long long>(timer.elapsed()), branching);
    std::printf("(sink %lld)\n", g_sink % 10);
    return 0;
}
