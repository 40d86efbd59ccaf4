#pragma once
#include "main/desktop/TaskBar/Shortcuts/CreateDesktopShortcutDelegate.h"
#include "main/misc/LayoutEditor/Records/LayoutData.h"

#include <QObject>

// The layout being edited in the edit form, whether its displays show preview pictures,
// and the editor's app type (0 live view, 1 timeline, 2 video wall). The form and every
// display change the record in place and announce it with SigUpdateUi. GUI thread.
class LayoutEditStatusInfo : public QObject
{
    Q_OBJECT
public:
    LayoutEditStatusInfo(QObject* parent, int appType);

    // A new layout of the app type: the app's default type, nothing placed; the
    // administrator's own layouts carry privilege 1.
    void ResetLayout();
    LayoutData& GetLayout() { return m_Layout; }
    const LayoutData& GetLayout() const { return m_Layout; }
    void SetLayoutData(const LayoutData& layout) { m_Layout = layout; }
    bool IsPreviewOn() const { return m_blPreview; }
    void SetPreviewOn(bool on) { m_blPreview = on; }
    int GetAppType() const { return m_nAppType; }

    // Whether the cells or rectangles differ from the edited layout's.
    bool IsLayoutChanged(const QList<ChnElement>& channels, const QList<QRect>& rects) const;

signals:
    void SigUpdateUi();

private:
    bool m_blPreview = false;
    LayoutData m_Layout;
    int m_nAppType;
};

// Two cells are the same when they show the same item (server, ids, archive, mount,
// fisheye region, device type) at the same place; names and states do not count.
bool IsSameChnElement(const ChnElement& a, const ChnElement& b);

// Puts a layout of the editor's list on the desktop: its name and id.
class LayoutCreateDesktopShortcutDelegate : public CreateDesktopShortcutDelegate
{
    Q_OBJECT
public:
    explicit LayoutCreateDesktopShortcutDelegate(QWidget* owner) : CreateDesktopShortcutDelegate(owner) {}
    // Exposed for the tests; the base calls it for the selected row.
    void FillListItemShortcut(Json::Value& shortcut, const QModelIndex& item) override;

protected:
    void FillCategItemShortcut(Json::Value&) override {}
};
