#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QImage>
#include <QItemSelection>
#include <QMap>
#include <QPointer>

class EmapCreateDesktopShortcutDelegate;
class EmapEditorWidget;
class EmapItemWidget;
class EmapLaunchDesktopShortcutDelegate;
class EmapListDelegate;
class QStackedWidget;
class QStandardItem;
class QStandardItemModel;
class UlvoButton;
class UlvoCategoryPageBar;
class UlvoHintPanel;
class UlvoListView;

// The context of a map's Load request: the map whose editor waits for the reply.
class EmapAPIHolder : public Destructible
{
public:
    explicit EmapAPIHolder(int id) : m_nEmapId(id) {}
    int GetEmapId() const { return m_nEmapId; }

private:
    int m_nEmapId;
};

// The rows of a "List" reply, one per map in reply order ("total" bounded by "emap"), with
// the roles of EmapListRole; each row decodes its picture the first time it is asked for.
QList<QStandardItem*> BuildEmapListRows(const Json::Value& listReply);

// The E-map app (app type 6): the maps of one server with a thumbnail and four facts each;
// adds, edits, deletes and previews maps, puts one on the desktop, and reloads on the
// server's e-map and camera change messages and after every change made here. GUI thread.
class EmapListWidget : public UlvoAppWindow
{
    Q_OBJECT
public:
    static const int APP_TYPE = 6;

    explicit EmapListWidget(const Json::Value& launchParam);

    // UlvoAppWindow
    bool HasHelp() override { return true; }
    QString GetHelpPage() override;
    void HandleLaunchParam(const Json::Value& param) override;
    void Activate() override;
    void Deactivate() override {}
    void Retranslate() override;
    void OnEvent(QObject*, QEvent*) override {}
    // "emapId" (int): the map to select (SelectEmap), for a window opened at a map.
    void SetInitParam(const Json::Value& param) override;
    // UlvoAbortable: the list's requests end in their callbacks; the window only unmasks.
    void Abort() override;

    // Makes the map's row current and scrolls it to the top; before the list holds maps the
    // id waits for the next load.
    void SelectEmap(int id);
    void LoadList();
    void LoadEmapData(int id);
    void LoadListCallback(bool ok, const Json::Value& data, DestructiblePtr context);
    void LoadDataCallback(bool ok, const Json::Value& data, DestructiblePtr context);
    void DeleteCallback(bool ok, const Json::Value& data, DestructiblePtr context);
    void UpdateEditor(int id, const QImage& image, const QList<EmapItemWidget*>& holders);
    // Whether the user may edit the map of the row.
    bool MayEdit(const QModelIndex& index) const;

    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoListView* GetListView() const { return m_pListView; }
    UlvoButton* GetAddButton() const { return m_pAdd; }
    UlvoButton* GetDeleteButton() const { return m_pDelete; }
    UlvoButton* GetEditButton() const { return m_pEdit; }
    bool IsHintShown() const;
    int GetTotal() const { return m_nTotal; }
    int GetActionTime() const { return m_nActionTime; }
    int GetPendingSelection() const { return m_nPendingSelection; }
    EmapEditorWidget* GetOpenEditor(int id) const;
    EmapLaunchDesktopShortcutDelegate* GetLaunchDelegate() const { return m_pLaunchDelegate; }
    EmapCreateDesktopShortcutDelegate* GetCreateDelegate() const { return m_pCreateDelegate; }

public slots:
    void SlotAdd();
    void SlotEdit();
    void SlotDelete();
    void SlotConfirmDelete();
    void SlotRefresh(int ActionTime = 0);
    void SlotAutoRefresh(QString, int ActionTime = 0);
    void SlotUpdateSelectionButtonStatus(const QItemSelection& Selected, const QItemSelection& Deselected);
    void SlotPreview();
    void SlotRemoveFromMap(UlvoBaseWindow* pWin);

private:
    QStringList RowNames() const;
    Json::Value WindowParams() const;
    // The open editor of the map, or null.
    EmapEditorWidget* OpenEditor(int id) const;

    QStandardItemModel* m_pModel;
    UlvoListView* m_pListView;
    EmapListDelegate* m_pDelegate;
    UlvoButton* m_pAdd;
    UlvoButton* m_pDelete;
    UlvoButton* m_pEdit;
    UlvoHintPanel* m_pHint;
    UlvoCategoryPageBar* m_pPageBar;
    QStackedWidget* m_pStack;
    QWidget* m_pListPage;
    int m_nTotal = 0;
    int m_nActionTime = 0;
    int m_nPendingSelection = -1;
    // The open editors by map id, kept as widgets (see OpenEditor).
    QMap<int, QPointer<QWidget>> m_openEditors;
    bool m_blActivated = false;
    EmapCreateDesktopShortcutDelegate* m_pCreateDelegate;
    EmapLaunchDesktopShortcutDelegate* m_pLaunchDelegate;
};
