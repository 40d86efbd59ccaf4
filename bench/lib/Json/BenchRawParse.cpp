/*
 * Parses with one static reader, built on the first call and reused, so later calls time parsing
 * alone.
 */
#include "bench/lib/Json/BenchRawParse.h"
#include <json/json.h>
#include <memory>

unsigned RawParse(const std::string& text)
{
    static const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value root;
    std::string errors;
    reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    return root.size();
}
