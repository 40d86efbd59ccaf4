// Feeds arbitrary bytes, read as JSON, to the category panel's readers: the count reply
// (validated, flattened into rows, keyed and texted) and the auto update's poll reply.
// Nothing may throw or crash whatever the server sends.
#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategoryData.h"
#include "gui/Category/UlvoCategoryKeys.h"

#include <cstdint>
#include <functional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Parsed once, on the first input, and shared by the later ones. Apart from total, each member
    // is described as an object that must carry an int under "-1"; its further members may be ints
    // or nested objects.
    static const Json::Value schema = [] {
        Json::Value rule;
        Parse(R"({"type": "object", "optional": {"total": "int",
            "*": {"type": "object", "required": {"-1": "int"}, "optional": {"*": "int|object"}}}})",
              rule, false);
        return rule;
    }();
    static const Json::Value updateSchema = [] {
        Json::Value rule;
        Parse(R"({"type": "object", "required": {"timestamp": "string"}, "optional": {"*": "all"}})", rule, false);
        return rule;
    }();
    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0)
        return 0;
    for (bool validate : {true, false}) {
        const CategoryReply result = ReadCategoryReply(reply, schema, Json::Value(), validate, "date");
        // isMember throws on a value that is neither an object nor null, so data of another type
        // would end the run here. Past this test the lookup below finds an existing member.
        if (result.key.empty() || !result.data.isMember(result.key))
            continue;
        // The reply was read with "date", yet its rows are flattened and keyed under all four
        // names, so the handling of one key also meets entries meant for another.
        for (const char* key : {"date", "evt_cam", "iomodule_name", "cam_status"}) {
            const CategoryEntryList rows =
                FlattenCategoryEntries(key, result.data[result.key], std::greater<std::string>());
            for (const auto& row : rows) {
                (void)EntryCount(row.second);
                (void)ItemKey(key, row.first, row.first);
                CategoryRowData selected{row.first, ItemKey(key, row.first, row.first), QString()};
                Json::Value selection;
                AddSelectionExtras(key, selected, selection);
            }
        }
    }
    // Takes the raw reply, so it runs even when both passes above ended in continue.
    const UpdateReply update = ReadUpdateReply(reply, updateSchema);
    (void)update;
    return 0;
}
