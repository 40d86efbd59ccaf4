// Feeds arbitrary capability texts (rule texts included) to the camera rule engine and runs
// the rules for a model change and a resolution change: the scripts end, with a selection or
// without one, and the getters answer either way. Rule texts outside the allowed vocabulary
// are refused, and the engine's watchdog bounds every run.
#include "FuzzLeakChecksAtExit.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Rules/RbCameraSelector.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <cstdint>
#include <cstdlib>

namespace {
class FuzzEditor : public AbstractCameraEdit
{
public:
    FuzzEditor()
    {
        Combo(EDITOR_VIDEO_TYPE, QStringLiteral("H.264"));
        Combo(EDITOR_CHANNEL, QStringLiteral("1"));
        Combo(EDITOR_TV_STANDARD, QStringLiteral("NTSC"));
        Combo(EDITOR_REC_STREAM, QStringLiteral("Stream 1"));
        Combo(EDITOR_LIVE_STREAM, QStringLiteral("Stream 2"));
        Combo(EDITOR_MOBILE_STREAM, QStringLiteral("Stream 3"));
        for (int stream = 1; stream <= 3; ++stream) {
            Combo(EDITOR_RESOLUTION, QStringLiteral("CIF"), stream);
            Combo(EDITOR_FPS, QStringLiteral("25"), stream);
            Combo(EDITOR_BITRATE_CTRL, QStringLiteral("Constant"), stream);
            Combo(EDITOR_QUALITY, QStringLiteral("3"), stream);
            Combo(EDITOR_CBR_COMBO, QStringLiteral("1024"), stream);
            m_widgets.insert({EDITOR_CBR_EDIT, stream}, new QLineEdit(QStringLiteral("1024")));
        }
    }
    ~FuzzEditor() override { qDeleteAll(m_widgets); }
    int GetCamId() const override { return 1; }
    int GetCamIdOnRecServer() const override { return 1; }
    QWidget* GetEditor(int index, const QVariantList& arguments) override
    {
        return m_widgets.value({index, arguments.isEmpty() ? 0 : arguments.first().toInt()});
    }

    void SetEditorVisible(int, bool, const QVariantList&) override {}
    CamEditCmdExecutor* GetCmdExecutor() override { return nullptr; }
    CameraVendorInfo* GetVendorInfo() override { return nullptr; }
    CameraCapInfo* GetCapInfo() override { return nullptr; }

private:
    void Combo(int index, const QString& value, int stream = 0)
    {
        auto* combo = new QComboBox;
        combo->addItem(value, value);
        m_widgets.insert({index, stream}, combo);
    }
    QHash<QPair<int, int>, QWidget*> m_widgets;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_ruled_selection";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    static FuzzEditor editor;
    // One selector (and script engine) for every input, as a camera editor keeps one for all
    // its changes: loading the rule scripts into a new engine took most of an input's time. A
    // run starts by resetting every value of the selection it works on, and a rule text
    // compiles to the same function whichever input brought it first, so what one input
    // leaves in the engine does not change what the next one gets. The engine keeps its
    // objects in memory the leak checker does not scan: while it lives, a check would take
    // what they hold for leaks, so leaks are checked for at exit only, once it is gone.
    static RbCameraSelector* selector = [] {
        auto* made = new RbCameraSelector;
        made->SetCameraEdit(&editor);
        // Gone before the leak check at exit, with what its engine holds.
        std::atexit([] { delete selector; });
        return made;
    }();

    const QString capability = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    for (int action : {RbCameraSelector::SEL_MODEL, RbCameraSelector::SEL_RESOLUTION}) {
        selector->GetRuledSelection(capability, action, action == RbCameraSelector::SEL_MODEL ? -1 : 1);
        (void)selector->GetStmList();
        (void)selector->GetVideoFormatList();
        (void)selector->GetAudioFormatList();
        for (int stream = 1; stream <= 3; ++stream) {
            (void)selector->GetResoList(stream);
            (void)selector->GetFpsList(stream);
            (void)selector->GetBitRateList(stream);
            (void)selector->GetCbrRange(stream);
            (void)selector->GetCurrentCbr(stream);
        }
    }
    return 0;
}
