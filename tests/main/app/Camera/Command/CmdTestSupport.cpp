/*
 * Queues commands by name on a fake editor and runs them as one batch, sets up combo revert
 * points, and builds the JSON records the command tests start from. Capability and camera records
 * are whole fixtures with single members replaced, so a test states only what matters to it.
 */
#include "CmdTestSupport.h"

#include "../CameraTestSupport.h"
#include "main/app/Camera/Model/AbstractCamEditCmd.h"
#include "main/app/Camera/Model/CamEditCmdExecutor.h"
#include "main/app/Camera/Command/CamEditCmdFactory.h"

namespace CmdTest {

void Run(FakeCameraEdit& edit, const QStringList& commands, const CamEditCmdParams& params)
{
    edit.GetCmdExecutor()->SetParams(params);
    edit.ClearCmds();
    for (const QString& command : commands) {
        const QStringList parts = command.split(QLatin1Char(':'));
        // "CmdVendorSelect:1" splits into the class name and source 1; a name without a suffix
        // gets source -1, and a suffix that is no number becomes 0.
        const int source = parts.size() > 1 ? parts.at(1).toInt() : -1;
        AbstractCamEditCmd* cmd = CreateCamEditCmd(parts.first().toLatin1(), source);
        if (cmd)
            edit.AddCmd(cmd);
        else
            qWarning("no command class %s", qPrintable(parts.first()));
    }
    edit.ExecuteCmds();
}

CamEditCmdParams Params(int editorKind, int capSource)
{
    CamEditCmdParams params;
    params.editorKind = editorKind;
    params.capSource = capSource;
    params.ruleSource = capSource;
    return params;
}

void PrimeCommit(UlvoComboBox* combo)
{
    for (int i = combo->count(); i < 40; ++i)
        combo->addItem(QStringLiteral("prime %1").arg(i));
    combo->setCurrentIndex(39);
    combo->Commit();
    combo->clear();
}

bool IsCommitted(UlvoComboBox* combo)
{
    return combo && !combo->IsDirty();
}

bool IsShown(QWidget* widget)
{
    return widget && !widget->isHidden();
}

Json::Value VendorReply(const QStringList& pairs)
{
    Json::Value reply(Json::objectValue);
    reply["cameraModel"] = Json::Value(Json::arrayValue);
    reply["camCap"] = Json::Value(Json::arrayValue);
    for (const QString& pair : pairs) {
        Json::Value model(Json::objectValue);
        model["vendor"] = pair.section(QLatin1Char('/'), 0, 0).toStdString();
        // Everything after the first slash is the model, so a model may itself hold slashes.
        model["model_no"] = pair.section(QLatin1Char('/'), 1).toStdString();
        reply["cameraModel"].append(model);
    }
    return reply;
}

namespace {
void Merge(Json::Value& target, const QString& overrides)
{
    if (overrides.isEmpty())
        return;
    const Json::Value members = CameraTest::Parse(overrides.toUtf8());
    // The replacement is shallow: an object given here takes the place of the whole old object,
    // and its other members are gone.
    for (const std::string& name : members.getMemberNames())
        target[name] = members[name];
}
} // namespace

Json::Value CapWith(const QString& fixture, const QString& overrides)
{
    Json::Value cap = CameraTest::Cap(fixture);
    Merge(cap, overrides);
    return cap;
}

Json::Value CameraWith(const QString& fixture, const QString& top, const QString& detail)
{
    Json::Value camera = CameraFixture(fixture);
    Merge(camera, top);
    // Merged after the top level, so these members also land in a "detailInfo" that the first
    // merge replaced.
    Merge(camera["detailInfo"], detail);
    return camera;
}

} // namespace CmdTest
