// Feeds arbitrary input to the cardholder tab's readers: as a cardholder record into a list
// row and every text its card shows, as the access-rule list and the controllers' readers of
// the editor's pages, and as rule id and name texts. Whatever arrives, nothing may crash,
// throw or hang.
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonQtModel.h"
#include "main/app/Door/CardholderTab/DoorCardholderEditCredential.h"
#include "main/app/Door/CardholderTab/DoorCardholderEditRule.h"
#include "main/app/Door/CardholderTab/DoorCardholderListItem.h"
#include "main/app/Door/DoorRecords.h"

#include <QApplication>
#include <QStandardItemModel>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_cardholder_replies";
    static char* argv[] = {name, nullptr};
    static const bool headless = qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: tearing the application down at exit trips over Qt's own
    // per-thread GL state on the offscreen platform.
    static QApplication* app = new QApplication(argc, argv);
    static DoorCardholderListSpec* spec = new DoorCardholderListSpec(nullptr);
    static DoorCardholderEditRule* rules = new DoorCardholderEditRule(nullptr);
    static DoorCardholderEditCredential* credentials = new DoorCardholderEditCredential(nullptr);
    (void)headless;
    (void)app;

    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)DoorCardholderEditRule::ParseIds(QString::fromUtf8(text.data(), int(text.size())));
    Json::Value reply;
    if (Parse(text, reply, false) != 0)
        return 0;

    QStandardItemModel model;
    model.appendRow(DoorCardholder::CreateItem(reply));
    const QModelIndex index = model.index(0, 0);
    (void)spec->GetKey(index);
    (void)spec->GetTitle(index);
    (void)spec->GetTitleSuffix(index);
    (void)spec->GetDescription(index);
    (void)spec->GetRightTop(index);
    (void)spec->GetRightBottom(index);
    for (int row = 0; row < spec->GetExpandRowCount(); ++row)
        (void)spec->GetExpandRowValue(index, row);
    (void)DoorCardholder::ToRoleMap(reply);

    rules->EnumAccessRuleBack(true, reply);
    (void)rules->GetValues();
    credentials->LoadIdPointsBack(true, reply);
    return 0;
}
