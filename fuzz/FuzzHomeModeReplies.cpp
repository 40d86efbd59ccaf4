// Feeds arbitrary input to the Home Mode app's readers: as a server's home-mode record
// through the refresh of every settings page and the schedule, and through the overview's
// texts; as an action-rule list reply; and, as raw bytes, as a geocoding reply. Whatever
// arrives, nothing may crash, throw or hang.
#include "dupfromtq/src/jsonutils.h"
#include "main/app/HomeMode/HomeModeMapService.h"
#include "main/app/HomeMode/HomeModeProfileActRule.h"
#include "main/app/HomeMode/HomeModeProfileGeneral.h"
#include "main/app/HomeMode/HomeModeProfileNotify.h"
#include "main/app/HomeMode/HomeModeProfileRec.h"
#include "main/app/HomeMode/HomeModeProfileStm.h"
#include "main/app/HomeMode/HomeModeRules.h"
#include "main/app/HomeMode/HomeModeScheduleWidget.h"
#include "main/app/HomeMode/Texts/HomeModeTexts.h"

#include <QApplication>
#include <QDateTime>
#include <cstdint>

namespace {
// The pages' refresh is theirs to call; these open it to the fuzzer.
struct GeneralProbe : HomeModeProfileGeneral
{
    using HomeModeProfileGeneral::HomeModeProfileGeneral;
    using HomeModeProfileGeneral::Refresh;
    using HomeModeProfileGeneral::SaveParams;
};
struct RecProbe : HomeModeProfileRec
{
    using HomeModeProfileRec::HomeModeProfileRec;
    using HomeModeProfileRec::Refresh;
    using HomeModeProfileRec::SaveParams;
};
struct NotifyProbe : HomeModeProfileNotify
{
    using HomeModeProfileNotify::HomeModeProfileNotify;
    using HomeModeProfileNotify::Refresh;
    using HomeModeProfileNotify::SaveParams;
};
struct StmProbe : HomeModeProfileStm
{
    using HomeModeProfileStm::HomeModeProfileStm;
    using HomeModeProfileStm::Refresh;
    using HomeModeProfileStm::SaveParams;
};
struct ScheduleProbe : HomeModeScheduleWidget
{
    using HomeModeScheduleWidget::HomeModeScheduleWidget;
    using HomeModeScheduleWidget::Refresh;
    using HomeModeScheduleWidget::SaveParams;
};

QString Text(const Json::Value& record, const char* key)
{
    return IsJsonObject(record) ? QString::fromStdString(GetJsonString(record, key, "")) : QString();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_homemode_replies";
    static char* argv[] = {name, nullptr};
    static const bool headless = qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: tearing the application down at exit trips over Qt's own
    // per-thread GL state on the offscreen platform.
    static QApplication* app = new QApplication(argc, argv);
    static QWidget* parent = new QWidget;
    static GeneralProbe* general = new GeneralProbe(parent);
    static RecProbe* rec = new RecProbe(parent);
    static NotifyProbe* notify = new NotifyProbe(parent);
    static StmProbe* stm = new StmProbe(parent);
    static ScheduleProbe* schedule = new ScheduleProbe(nullptr);
    static HomeModeProfileActRule* rules = new HomeModeProfileActRule(parent);
    (void)headless;
    (void)app;

    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    (void)ParseGeocodeReply(bytes);

    Json::Value record;
    if (Parse(bytes.toStdString(), record, false) != 0)
        return 0;
    if (IsJsonObject(record)) {
        general->Refresh(record);
        (void)general->SaveParams();
        rec->Refresh(record);
        (void)rec->SaveParams();
        notify->Refresh(record);
        (void)notify->IsDirty();
        (void)notify->SaveParams();
        stm->Refresh(record);
        (void)stm->SaveParams();
        schedule->Refresh(record);
        (void)schedule->SaveParams();
        // The overview's texts of the same record.
        (void)NextSwitchTimeText(GetJsonBool(record, "mode_schedule_on", false), NextSwitchMicroseconds(record),
                                 QDateTime::currentDateTime());
        (void)GeofenceSettingsText(GetJsonInt(record, "geo_radius", 0), GetJsonInt(record, "geo_delay_time", 0));
        (void)GetSwitchReasonText(GetJsonInt(record, "reason", 0));
        const Json::Value& mobiles = record["geo_mobiles"];
        if (mobiles.type() == Json::arrayValue && mobiles.size() > 0 && IsJsonObject(mobiles[0]))
            (void)GetBindingDevLinkText(int(mobiles.size()), Text(mobiles[0], "name"));
    }
    // As the action-rule list reply: its rows and the ids the page would save.
    rules->ListCallback(true, record, Json::Value(), DestructiblePtr());
    (void)rules->GetEnabledRuleIds();
    (void)rules->IsDirty();
    return 0;
}
