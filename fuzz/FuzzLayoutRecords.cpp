// Reads each input as layout lists of the servers: a live-view or timeline list (an array
// of layouts, for the live view and for the timeline), a decoder's Enum reply, and, when
// the input is an array of two, as the two layouts the timeline compares after a reload.
// Every record read is turned back into save parameters of both formats. Nothing may
// crash, throw or hang.
#include "dupfromtq/src/jsonutils.h"
#include "main/misc/LayoutEditor/Records/LayoutData.h"
#include "main/misc/LayoutEditor/Records/LayoutSaveParams.h"

#include <QCoreApplication>
#include <cstdint>
#include <string>

namespace {
void SaveBack(const QList<LayoutData>& layouts)
{
    LayoutFormValues values;
    for (const LayoutData& layout : layouts) {
        for (int appType = 0; appType <= 2; ++appType) {
            Json::Value params(Json::objectValue);
            FillLayoutSaveParams(params, appType, appType == 2 ? 1 : 0, layout, values);
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_layout_records";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
    Json::Value input;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), input, false) != 0)
        return 0;
    // No stores behind the fuzzer: every lookup finds nothing.
    const LayoutLookups lookups;
    SaveBack(ReadLiveLayoutList(input, 0, lookups));
    SaveBack(ReadLiveLayoutList(input, 1, lookups));
    SaveBack(ReadDecoderLayoutList(input, lookups));
    if (input.isArray() && input.size() == 2)
        (void)IsLayoutJsonChanged(input[0], input[1]);
    return 0;
}
