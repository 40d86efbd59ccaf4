// Feeds arbitrary replies to the small camera requests: the snapshot, the LAN search, the
// privilege profile, the space estimate, the SD-card check and format, the audio patterns and
// the camera group list of the group editor; and arbitrary texts to the profile-setting list of the save parameters. Whatever
// arrives, each answers with its signal or a default, and never crashes, throws or hangs.
#include "dupfromtq/src/jsonutils.h"
#include "gui/Grid/UlvoAddDelGridPanel.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "main/app/Camera/Groups/CamGroupWidget.h"
#include "main/app/Camera/Cgi/CamSearcher.h"
#include "main/app/Camera/Cgi/EdgeStorageRequests.h"
#include "main/app/Camera/Cgi/SpaceEstimater.h"
#include "main/app/Camera/Loader/SaveParamValues.h"
#include "main/app/Camera/WebApi/AudioPatternLister.h"
#include "main/app/Camera/WebApi/ProfileLoader.h"
#include "main/app/Camera/WebApi/SnapshotLoader.h"

#include <QApplication>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_camera_requests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    // The stores are made before the first input: the login record reads Qt's TLS state, whose
    // once-per-process allocations would otherwise count as the leak of whichever input came first.
    static UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    (void)login;

    const std::string text(reinterpret_cast<const char*>(data), size);
    // The stored list as any text: twelve ints or nothing.
    Json::Value target(Json::objectValue);
    target["profileSettingList"] = text;
    const QVector<int> list = SaveParamValues::BaseProfileList(target, nullptr);
    if (!list.isEmpty() && list.size() != 12)
        __builtin_trap();

    Json::Value reply;
    if (Parse(text, reply, false) != 0)
        return 0;
    static CamGroupWidget* groups = new CamGroupWidget;
    groups->FillGroups(reply, 1);
    (void)groups->IsChanged();
    // Each group shown in turn, its cameras in the picker and compared with the list's.
    UlvoAddDelGridPanel* groupRows = groups->GetGroupPanel();
    for (int row = 0; row < groupRows->GetRowCount(); ++row) {
        groupRows->SelectRow(row);
        if (groups->IsChanged())
            __builtin_trap();
    }
    for (bool success : {true, false}) {
        SnapshotLoader snapshot(nullptr, 0);
        snapshot.LoadSnapshotBack(success, reply, Json::Value(), DestructiblePtr());

        CamSearcher searcher(nullptr);
        searcher.StartCallback(success, reply);
        searcher.InfogetCallback(success, reply);
        searcher.Abort();

        QList<CamProfileData> profiles;
        ProfileLoader::ParseProfileData(reply, profiles);

        SpaceEstimater estimater(nullptr);
        estimater.CamVolEstimateCallback(success, reply);
        (void)estimater.GetSpaceUsageText();

        CheckStorage check(nullptr);
        check.CheckBack(success, reply, Json::Value(), DestructiblePtr());
        FormatStorage format(nullptr);
        format.FormatBack(success, reply, Json::Value(), DestructiblePtr());

        AudioPatternLister lister(nullptr, 0);
        lister.ListBack(success, reply, Json::Value(), DestructiblePtr());
    }
    return 0;
}
