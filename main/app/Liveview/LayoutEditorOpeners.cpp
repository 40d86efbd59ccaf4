#include "main/app/Liveview/LayoutEditorOpeners.h"

#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Liveview/ShellHooks/LiveviewShellHooks.h"
#include "main/misc/LayoutEditor/Editor/LayoutEditor.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

namespace {
const char kEditorProperty[] = "ulvoLayoutEditor";

// Passes the application's events inside the owner's window to the editor while it shows,
// and the owner's language changes as a retranslation. Lives as long as the editor.
class EditorEventRelay : public QObject
{
public:
    EditorEventRelay(LayoutEditorBase* editor, QWidget* owner) : QObject(editor), m_pEditor(editor), m_pOwner(owner)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // While the editor is being destroyed its widget part still sends events; it is
        // no editor any more then, which the cast tells.
        auto* editor = qobject_cast<LayoutEditorBase*>(m_pEditor.data());
        if (!editor || !m_pOwner)
            return false;
        if (watched == m_pOwner && event->type() == QEvent::LanguageChange) {
            editor->Retranslate();
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (editor->isVisible() && widget && (widget == m_pOwner || m_pOwner->isAncestorOf(widget)))
            editor->OnAppEvent(watched, event);
        return false;
    }

private:
    QPointer<QObject> m_pEditor;
    QPointer<QWidget> m_pOwner;
};

void OpenOnDesktop(UlvoBaseWindow* window)
{
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(window);
    else
        window->show();
}
} // namespace

void OpenLiveviewLayoutEditor(QWidget* owner, int layoutId, bool fixedRatio)
{
    if (!owner)
        return;
    // One editor per live view: a second press brings the open one to the front.
    if (auto* open = qobject_cast<UlvoBaseWindow*>(owner->property(kEditorProperty).value<QObject*>())) {
        RaiseHostDesktopWin(open);
        return;
    }
    auto* editor = new LayoutEditorLT(0, 0);
    editor->SetTitle(GetTextByKey(QStringLiteral("liveview_liveview_layout_win_title")));
    // The live view's own slots, reached by name: this file may not include its window.
    QObject::connect(editor, SIGNAL(SigClose(UlvoBaseWindow*)), owner, SLOT(SlotReleaseChildWin(UlvoBaseWindow*)));
    QObject::connect(editor, SIGNAL(SigSortInfoChanged()), owner, SLOT(SlotReloadLayoutCmbSortInfo()));
    QPointer<QWidget> guard = owner;
    QObject::connect(editor, &UlvoBaseWindow::SigClose, owner, [guard] {
        if (guard)
            guard->setProperty(kEditorProperty, QVariant());
    });
    owner->setProperty(kEditorProperty, QVariant::fromValue<QObject*>(editor));
    new EditorEventRelay(editor, owner);
    if (UlvoBaseWindow* app = GetParentBaseWin(owner)) {
        editor->SetParentAppWin(app);
        editor->SetParentModalWin(app);
    }
    OpenOnDesktop(editor);
    editor->SetFocusLayoutId(layoutId);
    editor->LoadLayouts(fixedRatio);
}

TimelineLayoutEditor OpenTimelineLayoutEditor(const TimelineLayoutEditorRequest& request)
{
    auto* editor = new LayoutEditorLT(1, request.archId);
    if (request.archId > 0)
        editor->SetArchLayoutInfo(request.archLayouts);
    if (request.sortInfoChanged)
        QObject::connect(editor, &LayoutEditorBase::SigSortInfoChanged, editor, request.sortInfoChanged);
    editor->SetFocusLayoutId(request.layoutId);
    editor->LoadLayouts(request.fixedRatio);
    QPointer<LayoutEditorBase> guard = editor;
    TimelineLayoutEditor result;
    result.window = editor;
    result.onEvent = [guard](QObject* target, QEvent* event) {
        if (guard && guard->isVisible())
            guard->OnAppEvent(target, event);
    };
    return result;
}

void InstallLayoutEditorOpeners()
{
    LiveviewShellHooks liveview = GetLiveviewShellHooks();
    liveview.openLayoutEditor = &OpenLiveviewLayoutEditor;
    SetLiveviewShellHooks(liveview);
    TimelineOpeners timeline = GetTimelineOpeners();
    timeline.layoutEditor = &OpenTimelineLayoutEditor;
    SetTimelineOpeners(timeline);
}

void RemoveLayoutEditorOpeners()
{
    LiveviewShellHooks liveview = GetLiveviewShellHooks();
    liveview.openLayoutEditor = nullptr;
    SetLiveviewShellHooks(liveview);
    TimelineOpeners timeline = GetTimelineOpeners();
    timeline.layoutEditor = nullptr;
    SetTimelineOpeners(timeline);
}
