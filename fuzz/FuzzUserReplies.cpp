// Feeds arbitrary input to the users app as a list reply (through the same reading the
// controller does, then through the user list's category model) and as a section's objects
// (through the privilege form's content in and out, with every cell clicked once, and the
// request text a section is sent as), and as a photo upload's reply. Whatever arrives, nothing may crash, throw or hang.
#include "FuzzInputCleanup.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonQtModel.h"
#include "main/app/User/Privilege/PrivilegeEditForm.h"
#include "main/app/User/List/UserCategorySortProxyModel.h"
#include "main/app/User/UserController.h"
#include "main/app/User/UserEnumReply.h"
#include "main/app/User/UserRecords.h"

#include <QApplication>
#include <QStandardItemModel>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInputCleanup cleanup;
    static int argc = 1;
    static char name[] = "fuzz_user_replies";
    static char* argv[] = {name, nullptr};
    static const bool headless = qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: tearing the application down at exit trips over Qt's own
    // per-thread GL state on the offscreen platform.
    static QApplication* app = new QApplication(argc, argv);
    (void)headless;
    (void)app;

    (void)UserController::ReadUploadReply(QByteArray(reinterpret_cast<const char*>(data), int(size)));

    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0)
        return 0;
    QStandardItemModel users;
    QStandardItemModel profiles;
    const EnumReplyState state = ApplyEnumReply(reply, &users, &profiles);
    (void)state;
    UserCategorySortProxyModel category(nullptr);
    category.setSourceModel(&users);
    for (int type = 0; type < 2; ++type)
        for (int entry = 0; entry < 3; ++entry) {
            category.SetCategoryType(type);
            category.SetCategoryEntry(entry);
            category.SetSortKey(entry);
            (void)category.rowCount();
        }

    // A section list: the reply's "data" array, else the reply itself.
    const Json::Value list = reply.isObject() && reply["data"].isArray() ? reply["data"] : reply;
    if (!list.isArray() || list.size() > 300)
        return 0;
    const QVariantList objects = ToQVariant(list).toList();
    const int section = int(size % 7);
    for (int privilege = 1; privilege <= 2; ++privilege) {
        PrivilegeEditForm form(section, 0, nullptr);
        form.SetContent(objects, section, privilege);
        QStandardItemModel* model = form.GetItemModel();
        for (int row = 0; row < model->rowCount() && row < 64; ++row)
            for (int column = 1; column < model->columnCount(); ++column)
                form.ToggleCell(row, column);
        form.SlotUpdateOnHeaderManuallyToggled(1);
        ProfileData profile;
        profile.SetSection(section, form.GetContent(true));
        (void)ParseSectionParamText(SectionParamText(profile, section));
        form.ChangePrivilegeType(3 - privilege);
    }
    return 0;
}
