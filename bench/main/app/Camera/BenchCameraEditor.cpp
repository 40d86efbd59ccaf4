// The full camera editor in edit mode on a three-stream camera:
// 1. opened (built, its camera and capability loaded) and run through its page chain to the
//    last chained page, every page filled by its commands, beside the same twelve pages built
//    as plain Qt widgets (the same combos with the same items, line edits, check boxes and
//    labels, in a grid per page) and filled with the same texts; goal: at most 2x;
// 2. a full capability run (the 106 commands over the built pages) and the stream profile
//    run over the video tab's four stream panels, each beside a plain function writing the
//    same widget values (items, current item, texts, checks, enabled and shown states) to
//    the same widgets with updates off; goal: at most 2x; and the repaints of the shown
//    editor per run (goal: one).
#include "BenchGuiRun.h"
#include "BenchTiming.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/app/Camera/Editor/CamEditCmdLists.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Model/AbstractCamEditCmd.h"
#include "main/app/Camera/Model/CamEditCmdExecutor.h"
#include "main/app/Camera/Command/CamEditCmdFactory.h"
#include "main/app/Camera/Editor/FullCameraEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {
Json::Value ReadJson(const char* relative)
{
    QFile file(QStringLiteral(ULVO_SOURCE_DIR "/") + QLatin1String(relative));
    Json::Value value;
    if (file.open(QIODevice::ReadOnly))
        Parse(file.readAll().toStdString(), value, false);
    return value;
}

// A capability source holding one camera cap, ready at once.
class BenchCapInfo : public CameraCapInfo
{
public:
    explicit BenchCapInfo(const Json::Value& cap) : CameraCapInfo(nullptr)
    {
        reply["result"] = 0;
        reply["camCap"].append(cap);
        ParseCapInfo();
    }
    bool IsJsonFetched() override { return true; }
    bool IsDataReady() override { return true; }
    int GetCapType() const override { return 99; }
    QString GetCapMethod() const override { return QStringLiteral("CamCap"); }
    void LoadParams() override {}
    void LoadParams(const CapRefreshParams&) override {}
    bool CheckParams() override { return true; }
    const Json::Value& GetCurrentCameraCap() override { return CameraCapOfReply(reply); }
    Json::Value& GetCapJson() override { return reply; }
    void SetCapJson(const Json::Value& value) override { reply = value; }

private:
    Json::Value reply;
};

struct Inputs
{
    Json::Value cap = ReadJson("tests/server/camcap/h264-three-streams.json");
    Json::Value camera = ReadJson("tests/main/app/Camera/fixtures/edit-vivex.json");
};

// Opens the editor on the camera and runs its page chain until no page is added any more.
std::unique_ptr<FullCameraEdit> OpenEditor(const Inputs& in, BenchCapInfo& source)
{
    auto edit = std::make_unique<FullCameraEdit>(nullptr, FullCameraEdit::MODE_EDIT);
    edit->SetCamId(1);
    edit->InitUI();
    CamInfo* camInfo = edit->GetCamInfo();
    camInfo->SetCamId(1);
    Json::Value data(Json::objectValue);
    data["cameras"].append(in.camera);
    camInfo->ParseJsonData(data);
    edit->SetCapInfo(&source);
    edit->ResetDataSource();
    edit->ApplyCapInfo();
    edit->RunSlotLater(SLOT(SlotEnsureVideoEditInited()));
    int built = -1;
    for (int still = 0, turn = 0; still < 3 && turn < 40; ++turn) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        int now = 0;
        for (int page = 0; page < CamEditCmdLists::PAGE_COUNT; ++page) {
            CamEditTab* tab = edit->GetPage(page);
            now += tab && tab->IsUIInited() ? 1 : 0;
        }
        still = now == built ? still + 1 : 0;
        built = now;
    }
    return edit;
}

int BuiltPages(FullCameraEdit& edit)
{
    int built = 0;
    for (int page = 0; page < CamEditCmdLists::PAGE_COUNT; ++page) {
        CamEditTab* tab = edit.GetPage(page);
        built += tab && tab->IsUIInited() ? 1 : 0;
    }
    return built;
}

// What one widget shows, for the plain references.
struct Shown
{
    QWidget* widget = nullptr;
    int kind = 0; // 0 label, 1 combo, 2 line, 3 check
    QStringList items;
    int current = -1;
    QString text;
    bool checked = false;
    bool enabled = true;
    bool hidden = false;
};

QList<Shown> Capture(QWidget* root)
{
    QList<Shown> shown;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        Shown s;
        s.widget = w;
        s.enabled = w->isEnabled();
        s.hidden = w->isHidden();
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            s.kind = 1;
            for (int i = 0; i < combo->count(); ++i)
                s.items.append(combo->itemText(i));
            s.current = combo->currentIndex();
        } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
            if (qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            s.kind = 2;
            s.text = line->text();
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            s.kind = 3;
            s.text = check->text();
            s.checked = check->isChecked();
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            s.kind = 0;
            s.text = label->text();
        } else {
            continue;
        }
        shown.append(s);
    }
    return shown;
}

// Writes the captured values back to the same widgets as one plain function would.
void WritePlain(QWidget* root, const QList<Shown>& shown)
{
    root->setUpdatesEnabled(false);
    for (const Shown& s : shown) {
        const bool blocked = s.widget->blockSignals(true);
        switch (s.kind) {
        case 0:
            static_cast<QLabel*>(s.widget)->setText(s.text);
            break;
        case 1: {
            auto* combo = static_cast<QComboBox*>(s.widget);
            combo->clear();
            combo->addItems(s.items);
            combo->setCurrentIndex(s.current);
            break;
        }
        case 2:
            static_cast<QLineEdit*>(s.widget)->setText(s.text);
            break;
        case 3:
            static_cast<QCheckBox*>(s.widget)->setText(s.text);
            static_cast<QCheckBox*>(s.widget)->setChecked(s.checked);
            break;
        default:
            break;
        }
        s.widget->setEnabled(s.enabled);
        s.widget->setHidden(s.hidden);
        s.widget->blockSignals(blocked);
    }
    root->setUpdatesEnabled(true);
}

// The twelve pages as plain widgets: per page a grid of the same widget kinds with the same
// texts and items.
void BuildPlainPages(const QList<QList<Shown>>& pages)
{
    QWidget window;
    window.resize(1006, 540);
    for (const QList<Shown>& page : pages) {
        auto* widget = new QWidget(&window);
        auto* grid = new QGridLayout(widget);
        int row = 0;
        for (const Shown& s : page) {
            QWidget* plain = nullptr;
            switch (s.kind) {
            case 0:
                plain = new QLabel(s.text, widget);
                break;
            case 1: {
                auto* combo = new QComboBox(widget);
                combo->addItems(s.items);
                combo->setCurrentIndex(s.current);
                plain = combo;
                break;
            }
            case 2:
                plain = new QLineEdit(s.text, widget);
                break;
            default: {
                auto* check = new QCheckBox(s.text, widget);
                check->setChecked(s.checked);
                plain = check;
                break;
            }
            }
            plain->setEnabled(s.enabled);
            plain->setHidden(s.hidden);
            grid->addWidget(plain, row / 2, row % 2);
            ++row;
        }
    }
}

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // One update request of the window is one repaint of it, however many widgets it paints.
        if (event->type() == QEvent::UpdateRequest)
            ++paints;
        return false;
    }
};

void Report(const char* what, double ours, double reference, double goal)
{
    std::printf("%s: ours %.3f ms, plain Qt %.3f ms, ratio %.2f (goal <= %.1f)\n", what, ours / 1e6, reference / 1e6,
                ours / reference, goal);
}
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    PrepareGuiBenchRun(scratch);
    QApplication app(argc, argv);
    const Inputs in;
    if (in.cap.isNull() || in.camera.isNull()) {
        std::fprintf(stderr, "bench_camera_editor: fixtures not found under %s\n", ULVO_SOURCE_DIR);
        return 1;
    }
    BenchCapInfo source(in.cap);

    // 1. Opened to the last chained page.
    int pages = 0;
    const double opened = BestNsPerCall(3, 1, [&] {
        std::unique_ptr<FullCameraEdit> edit = OpenEditor(in, source);
        pages = BuiltPages(*edit);
    });
    std::unique_ptr<FullCameraEdit> edit = OpenEditor(in, source);
    QList<QList<Shown>> pageValues;
    for (int page = 0; page < CamEditCmdLists::PAGE_COUNT; ++page) {
        CamEditTab* tab = edit->GetPage(page);
        if (tab && tab->IsUIInited())
            pageValues.append(Capture(tab));
    }
    int widgets = 0;
    for (const QList<Shown>& page : pageValues)
        widgets += page.size();
    const double plainPages = BestNsPerCall(3, 1, [&] { BuildPlainPages(pageValues); });
    std::printf("editor opened to its last chained page (%d pages, %d fields)\n", pages, widgets);
    Report("  opened and filled", opened, plainPages, 2.0);

    // 2. Command runs over the built pages, beside plain writes of the same values.
    edit->show();
    QCoreApplication::processEvents();
    const QList<Shown> all = Capture(edit.get());
    const double capRun = BestNsPerCall(5, 5, [&] { edit->ApplyCapInfo(); });
    const double capPlain = BestNsPerCall(5, 5, [&] { WritePlain(edit.get(), all); });
    std::printf("full capability run, edit mode (%d commands)\n", int(edit->GetLastCmdList().size()));
    Report("  commands", capRun, capPlain, 2.0);

    // The add mode's full list over every page built (the add chain stops after three).
    {
        FullCameraEdit add(nullptr, FullCameraEdit::MODE_ADD);
        add.InitUI();
        add.SetCapInfo(&source);
        add.ResetDataSource();
        for (int page = 0; page < CamEditCmdLists::PAGE_COUNT; ++page)
            if (CamEditTab* tab = add.GetPage(page))
                tab->InitUI();
        QCoreApplication::processEvents();
        add.ApplyCapInfo();
        const QList<Shown> addValues = Capture(&add);
        const double addRun = BestNsPerCall(5, 5, [&] { add.ApplyCapInfo(); });
        const double addPlain = BestNsPerCall(5, 5, [&] { WritePlain(&add, addValues); });
        std::printf("full capability run, add mode (%d commands)\n", int(add.GetLastCmdList().size()));
        Report("  commands", addRun, addPlain, 2.0);
    }

    CamEditTab* video = edit->GetPage(CamEditCmdLists::PAGE_VIDEO);
    const QList<Shown> videoValues = Capture(video);
    const QByteArray streamCmds[] = {"CmdStmProfileClear", "CmdStmProfileLoad", "CmdStmProfileSelect",
                                     "CmdStmProfileEnable", "CmdStmProfileShow"};
    auto streamRun = [&] {
        edit->ClearCmds();
        for (const QByteArray& name : streamCmds)
            if (AbstractCamEditCmd* cmd = CreateCamEditCmd(name, 1))
                edit->AddCmd(cmd);
        edit->ExecuteCmds();
    };
    const double stmRun = BestNsPerCall(5, 10, streamRun);
    const double stmPlain = BestNsPerCall(5, 10, [&] { WritePlain(video, videoValues); });
    Report("four-stream profile run", stmRun, stmPlain, 2.0);

    // Repaints of the shown editor caused by one run.
    PaintCounter counter;
    edit->installEventFilter(&counter);
    QCoreApplication::processEvents();
    counter.paints = 0;
    edit->ApplyCapInfo();
    QCoreApplication::processEvents();
    const int perCapRun = counter.paints;
    counter.paints = 0;
    WritePlain(edit.get(), all);
    QCoreApplication::processEvents();
    std::printf("repaints of the shown editor per capability run: ours %d, plain write %d (goal: one)\n", perCapRun,
                counter.paints);
    return 0;
}
