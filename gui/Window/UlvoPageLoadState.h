#pragma once
#include <QMap>
#include <QString>

class QWidget;
class UlvoBottomBar;

// The load state of each page of an editor whose pages fill from server replies, and the
// one answer to "may Save go now". A page counts from the moment it is registered as pending
// until its reply marks it loaded or failed; a failed page stays failed until it is loaded
// again, because its fields then hold defaults and saving them would overwrite what the
// server has. Pages are the editor's own numbers; an editor that drops a page from its save
// (a tab taken away) removes it. A plain member of the editor, used on the GUI thread only.
class UlvoPageLoadState
{
public:
    enum State { STATE_PENDING, STATE_LOADED, STATE_FAILED };

    void SetPending(int page);
    void SetLoaded(int page);
    // An empty reason reads as the common failure text, "The operation failed."
    void SetFailed(int page, const QString& reason = QString());
    // A reply's outcome: SetLoaded when ok, else SetFailed with the reason. Answers whether
    // CanSave changed, for editors that enable their Save button by it.
    bool SetDone(int page, bool ok, const QString& reason = QString());
    void Remove(int page);
    void Clear();

    bool Has(int page) const { return m_pages.contains(page); }
    // An unregistered page answers STATE_LOADED: it has nothing to wait for.
    State GetState(int page) const;
    bool IsLoaded(int page) const { return GetState(page) == STATE_LOADED; }
    bool IsPending(int page) const { return GetState(page) == STATE_PENDING; }
    bool IsFailed(int page) const { return GetState(page) == STATE_FAILED; }
    // True while any reply is still on its way (the editor's loading mask stays up).
    bool IsAnyPending() const;
    // True when every registered page has loaded.
    bool CanSave() const;
    // Why Save may not go: the reason of the first failed page in page order, else the
    // loading text while a page is pending; empty when it may.
    QString WhyNoSave() const;
    // Shows WhyNoSave as a warning on the bar (when there is a bar) and answers true when
    // Save must not go.
    bool RefuseSave(UlvoBottomBar* bar, int clearAfterMs = 5000) const;
    // The same for pages without a bar of their own: WhyNoSave in an OK message box over
    // the parent.
    bool RefuseSaveInBox(QWidget* parent) const;
    // Brings a bar in line with the state: its Save button (by its id) is enabled only while
    // Save may go, and a failed page's reason stays on the bar until the next status, so
    // every page whose settings could not be read says it the same way.
    void UpdateBar(UlvoBottomBar* bar, int saveButtonId) const;

private:
    struct Entry
    {
        State state = STATE_PENDING;
        QString reason;
    };
    QMap<int, Entry> m_pages;
};
