// Feeds arbitrary input to the help's readers: as the contents file, as the data of an index
// document, as an online contents reply into the contents panel and as a search reply into
// the result panel. Whatever arrives, nothing may crash, throw or hang.
#include "lib/Json/JsonQtModel.h"
#include "lib/Json/JsonReader.h"
#include "main/app/Help/HelpIndexPanel.h"
#include "main/app/Help/Search/HelpSearch.h"
#include "main/app/Help/HelpSearchPanel.h"
#include "main/app/Help/Search/HelpToc.h"

#include <QApplication>
#include <QLineEdit>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_help_contents";
    static char* argv[] = {name, nullptr};
    static const bool headless = qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: tearing the application down at exit trips over Qt's own
    // per-thread GL state on the offscreen platform.
    static QApplication* app = new QApplication(argc, argv);
    (void)headless;
    (void)app;
    static HelpIndexPanel* panel = new HelpIndexPanel(nullptr);
    static QLineEdit* anchor = new QLineEdit;
    static HelpSearchPanel* results = new HelpSearchPanel(anchor, nullptr);

    const QByteArray text(reinterpret_cast<const char*>(data), int(size));
    QVariantList tree;
    for (bool nvr : {false, true}) {
        if (ParseHelpToc(text, nvr, tree))
            panel->SetTree(tree, false);
    }
    (void)DocumentDataToJson(std::string(text.constData(), size_t(text.size())));

    Json::Value reply;
    Json::Reader reader;
    if (!reader.parse(text.constData(), text.constData() + text.size(), reply, false))
        return 0;
    const QVariantMap online = ToQVariant(reply).toMap();
    panel->SetTree(online.value(QStringLiteral("tree")).toList(), true);
    panel->FocusTopic(QStringLiteral("camera.html"));
    (void)panel->GetItemData(QStringLiteral("ULVO.TQ.App.Camera.Instance"));
    results->ShowResults(true, reply);
    Json::Value more = reply.isObject() ? reply["items"] : Json::Value();
    Json::Value merged(Json::arrayValue);
    MergeResultsById(merged, more);
    MergeResultsById(merged, more);
    return 0;
}
