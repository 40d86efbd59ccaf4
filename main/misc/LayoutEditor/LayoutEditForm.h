#pragma once
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/Json/JsonValue.h"
#include "main/misc/LayoutEditor/Records/LayoutData.h"
#include "main/misc/LayoutEditor/LayoutDisplayWidget.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

class CamGroupLayoutDisplayWidget;
class CustomizeLayoutDisplayWidget;
class DragDropLayoutDisplayWidget;
class LayoutDisplayWidget;
class LayoutEditStatusInfo;
class QDropEvent;
class QLabel;
class QRadioButton;
class QStackedLayout;
class SequenceLayoutDisplayWidget;

class UlvoBottomBar;
class UlvoButton;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoHintPanel;
class UlvoLineEdit;
class UlvoSrcListWidget;

// The editing side of the layout editor (and the layout page of the decoder add wizard):
// name, type, e-map, rotation interval, default and fixed-ratio flags, the source list and
// the display of the layout's cells. It loads what its widgets need (source tree and, for
// the live view and video wall, the e-map list), fills its part of a save and tells the
// host whether anything changed; the host decides when to load, save, reset and delete.
// App type 0 live view, 1 timeline, 2 video wall. GUI thread.
class LayoutEditForm : public QWidget
{
    Q_OBJECT
public:
    LayoutEditForm(QWidget* parent, int appType, int serverId, int archId);

    // The type buttons in the order they are shown.
    static const QList<int>& AllLayoutTypes();

    void SetBottomBarVisible(bool visible);
    void ShowLayoutTypes(const QList<int>& types);
    void LoadData();
    void ResetForm(bool asDefault);
    void SetEditedLayout(const LayoutData& layout);
    UlvoSrcListWidget* GetSrcList() const { return m_pSrcList; }
    void UpdateSrcListFilter();
    void LoadRecordIntoUi();
    void UpdateChannelStatus();
    void UpdateUi();
    void ShowNotSupportedHint();
    bool IsPreviewOn() const;
    void RefreshPreview();
    bool IsModified(const LayoutData& saved) const;
    bool IsChangedFromNew() const;
    bool ValidateName();
    // The other layouts' names: the name field refuses them, ignoring case.
    void SetExistingNames(const QStringList& names);
    void FillSaveParams(Json::Value& params, int mode) const;
    // 0 loading, 1 saving, 2 applied, 3 nothing changed, 4 invalid, 5 cleared, 6 the
    // text given (a warning; failures of the host's requests).
    void ShowStatus(int kind, const QString& text = QString());
    int GetLayoutType() const;
    UlvoLineEdit* GetNameEdit() const { return m_pNameEdit; }
    bool IsFixAspectRatio() const;
    int GetServerId() const { return m_nServerId; }
    int GetArchId() const { return m_nArchId; }
    int GetAppType() const { return m_nAppType; }
    int GetSrcItemStatus(const ChnElement& element) const;
    QString GetSrcItemName(int serverId, int itemId) const;
    void Retranslate();
    // The user may change the layout (the Customize rule without the type part).
    bool MayEditLayout() const;
    bool IsCustomizeAllowed() const;
    void SetLayoutType(int type);
    // The layout of the host's list with the id (a sequence's cells name them); a default
    // record when there is none or the form has no host.
    LayoutData GetLayoutById(int id) const;
    void SetLayoutLookup(std::function<LayoutData(int)> lookup) { m_layoutLookup = std::move(lookup); }

    LayoutEditStatusInfo* GetStatusInfo() const { return m_pStatus; }
    LayoutDisplayWidget* GetCurrentDisplay() const { return m_pCurrentDisplay; }
    DragDropLayoutDisplayWidget* GetGridDisplay() const { return m_pGridDisplay; }
    CamGroupLayoutDisplayWidget* GetCamGroupDisplay() const { return m_pCamGroupDisplay; }
    SequenceLayoutDisplayWidget* GetSequenceDisplay() const { return m_pSequenceDisplay; }
    CustomizeLayoutDisplayWidget* GetCustomDisplay() const { return m_pCustomDisplay; }
    UlvoBaseWindow* GetCustomWindow() const { return m_pCustomWin; }
    QRadioButton* GetTypeButton(int type) const { return m_typeButtons.value(type); }
    UlvoComboBox* GetEmapCombo() const { return m_pEmapCombo; }
    UlvoComboBox* GetIntervalCombo() const { return m_pIntervalCombo; }
    QLabel* GetIntervalLabel() const { return m_pIntervalLabel; }
    UlvoCheckBox* GetDefaultBox() const { return m_pDefaultBox; }
    UlvoCheckBox* GetFixRatioBox() const { return m_pFixRatioBox; }
    UlvoButton* GetCustomizeButton() const { return m_pCustomizeButton; }
    UlvoButton* GetPreviewButton() const { return m_pPreviewButton; }
    UlvoBottomBar* GetBottomBar() const { return m_pBottomBar; }
    UlvoHintPanel* GetHintPanel() const { return m_pHint; }
    QWidget* GetEditPanel() const { return m_pEditPanel; }
    int GetPendingMask() const { return m_nPendingMask; }
    QByteArray GetDragScopeId() const { return m_dragScopeId; }

    void LoadEmapCallback(bool success, const Json::Value& data);

signals:
    void SigDataLoadDone();
    void SigSave();
    void SigReset();

public slots:
    void SlotUpdateUi();
    void SlotScreenMaskDropped(QDropEvent* pEvent);
    void SlotLayoutTypeChanged();
    void SlotSrcTreeLoadDone();
    void SlotFilterSrcList();
    void SlotIntervalChanged(QString strText);
    void SlotShowCustomLayout();
    void SlotHideCustomLayout();
    void SlotConfirmHideCustomLayout();
    void SlotResizeCustomWin();
    void SlotPreviewOnOff();
    void SlotFixAspectRatioModeChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitNamePanel();
    QWidget* BuildTypePanel(QWidget* parent);
    QWidget* BuildEditButtonBar(QWidget* parent);
    void BuildEditPanel();
    void ShowHint(const QString& text, const QString& background);
    bool HasPrivilegeToEdit() const;

    int m_nAppType;
    int m_nServerId;
    int m_nArchId;
    int m_nPendingMask = 0;
    QByteArray m_dragScopeId;
    LayoutEditStatusInfo* m_pStatus;
    QWidget* m_pNamePanel = nullptr;
    QLabel* m_pNameLabel = nullptr;
    UlvoLineEdit* m_pNameEdit = nullptr;
    QLabel* m_pEmapLabel = nullptr;
    UlvoComboBox* m_pEmapCombo = nullptr;
    UlvoCheckBox* m_pDefaultBox = nullptr;
    UlvoCheckBox* m_pFixRatioBox = nullptr;
    QWidget* m_pTypePanel = nullptr;
    QMap<int, QRadioButton*> m_typeButtons;
    QWidget* m_pEditPanel = nullptr;
    UlvoSrcListWidget* m_pSrcList = nullptr;
    QStackedLayout* m_pDisplayStack = nullptr;
    DragDropLayoutDisplayWidget* m_pGridDisplay = nullptr;
    CamGroupLayoutDisplayWidget* m_pCamGroupDisplay = nullptr;
    SequenceLayoutDisplayWidget* m_pSequenceDisplay = nullptr;
    LayoutDisplayWidget* m_pCurrentDisplay = nullptr;
    QLabel* m_pIntervalLabel = nullptr;
    UlvoComboBox* m_pIntervalCombo = nullptr;
    UlvoButton* m_pCustomizeButton = nullptr;
    UlvoButton* m_pPreviewButton = nullptr;
    UlvoBottomBar* m_pBottomBar = nullptr;
    UlvoHintPanel* m_pHint = nullptr;
    QPointer<UlvoBaseWindow> m_pCustomWin;
    QPointer<CustomizeLayoutDisplayWidget> m_pCustomDisplay;
    UlvoBottomBar* m_pCustomBottomBar = nullptr;
    std::function<LayoutData(int)> m_layoutLookup;
    QStringList m_existingNames;
};
