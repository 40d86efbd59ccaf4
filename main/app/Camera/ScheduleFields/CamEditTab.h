#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "main/app/Camera/Model/CameraEditPage.h"

#include <QVariantHash>
#include <QVariantList>
#include <QWidget>

// What a tab page of the full camera editor offers the editor: its widgets by editor index
// (null until they are built), building them on demand, and recording its clean state.
// Pages build their widgets lazily and emit SigUIInited once they exist; the editor then
// fills them through its commands.
class QGridLayout;
class QVBoxLayout;

class CamEditTab : public QWidget, public UlvoRevertable, public CameraEditPage
{
    Q_OBJECT
public:
    explicit CamEditTab(QWidget* parent) : QWidget(parent) {}

    virtual QWidget* GetEditor(int index, const QVariantList& options) = 0;
    virtual void SetEditorVisible(int index, bool visible, const QVariantList& options) = 0;
    // Builds the widgets once and emits SigUIInited; later calls do nothing.
    virtual void InitUI() = 0;
    virtual bool IsUIInited() const = 0;
    // The current values become the page's clean state.
    virtual void SaveOriginalState() = 0;
    // The present values become the page's current state, the point a later refusal of a
    // change returns to (the device page; other pages keep none).
    virtual void SaveCurrentState() {}
    // The current state by state key (the device page's "camModel", "camIP" and the like).
    virtual QVariantHash GetCurrentState() const { return {}; }
    // Sets one widget back to its value in the current state, signals blocked.
    virtual void RevertEditor(int index) { Q_UNUSED(index); }

    // The tabs' state maps, keyed by the camera's JSON field names. SaveState writes every
    // key of the tab from its widgets; ExportState builds the tab when needed and answers
    // its current values (the save-parameter builders read tabs this way).
    virtual void SaveState(QVariantHash& state) { Q_UNUSED(state); }
    QVariantHash ExportState();
    // True when the key's original and current values differ; a key one map lacks reads
    // as false, 0 or an empty text there.
    bool CompareStateBool(const QString& key);
    bool CompareStateInt(const QString& key);
    bool CompareStateString(const QString& key);
    // Closes the tab's drop-down menus on a mouse press elsewhere (tabs with menus).
    virtual void HandleOutsidePress(QObject* watched, QEvent* event)
    {
        Q_UNUSED(watched);
        Q_UNUSED(event);
    }

signals:
    void SigUIInited();
    void SigSetStatusWidget(int type, QString text, int mask, int interval);

protected:
    // A tab not built yet builds on its first show, the editor masked meanwhile.
    void showEvent(QShowEvent* event) override;
    // The page's scrolling content: its column (margins 0, 0, 0, 8, spacing 8) takes the
    // field sets.
    QVBoxLayout* BuildScrollContent(QWidget*& content);
    // A field set's grid: margins 4, 8, 4, 8, spacing 4, the two first columns at least the
    // given widths and the third stretching; the content at least 660 wide, fixed in height.
    // A missing layout or widget is logged and nothing is set.
    static void InitFieldStyle(QGridLayout* layout, QWidget* fieldContent, int column0, int column1);

    QVariantHash originalState;
    QVariantHash currentState;
};
