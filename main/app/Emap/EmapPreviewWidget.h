#pragma once
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

class EmapViewWidget;
class EmapItemWidget;
class QLabel;
class QMovie;
class QStackedLayout;
class UlvoHintPanel;

// The e-map viewer: one map of one server with its devices' states, in a small desktop
// window; pressing an item opens its camera, door, POS, I/O port preview or the linked map.
// Opened only through OpenEmapViewer. Deletes itself when closed. GUI thread.
class EmapPreviewWidget : public UlvoBaseWindow
{
    Q_OBJECT
public:
    static const int MAX_VIEWERS = 5;

    explicit EmapPreviewWidget(const Json::Value& params);

    int GetEmapId() const { return m_nEmapId; }
    bool HasHelp() override { return true; }
    // The viewer's own help entry, without a page.
    QString GetHelpPage() override { return QStringLiteral("ULVO.TQ.App.EmapViewer.Instance"); }
    // Asks for the map; quiet keeps the page in front and shows no spinner.
    void LoadEmapData(bool quiet);
    void LoadDataCallback(bool ok, const Json::Value& reply, DestructiblePtr context);

    EmapViewWidget* GetView() const { return m_pView; }
    QLabel* GetInfoBar() const { return m_pInfoBar; }
    UlvoHintPanel* GetMessagePanel() const { return m_pHint; }
    QString GetMessageText() const { return m_strMessage; }
    // 0 the map page, 1 the message page.
    int GetPageIndex() const;
    bool IsSpinning() const;

public slots:
    void SlotClose();
    void SlotCamItemPress(int CamId, QString strName);
    void SlotEmapItemPress(int EmapId, QString strName);
    void SlotDoorItemPress(int DoorId, int CamId, QString strCamName);
    void SlotPosItemPress(int HbId, int PosIdOnHost, int CamIdOnHost, QString strName);
    void SlotIOModuleItemPress(int IOModuleId, int PortIdx, int CamIdOnHost, QString strCamName);

private:
    void ShowMessage(const QString& text);
    void ShowView();

    int m_nEmapId = 0;
    int m_nHbId = 0;
    int m_nPictureLoads = 0; // the replies whose picture was handed to the pool
    Json::Value m_params;
    QStackedLayout* m_pOuterStack;
    QStackedLayout* m_pInnerStack;
    QLabel* m_pInfoBar;
    EmapViewWidget* m_pView;
    QLabel* m_pSpinner;
    QMovie* m_pMovie;
    UlvoHintPanel* m_pHint;
    QString m_strMessage;
};

// Opens a viewer for the parameters ("EmapId", "EmapName", "HbId", "HbName") over the parent
// window, or raises the one that shows that map of that server; a sixth viewer is refused
// with the limit message. Returns the viewer, or null when refused.
EmapPreviewWidget* OpenEmapViewer(QWidget* parent, const Json::Value& params);
// The viewers open now, below the client's main widget.
QList<EmapPreviewWidget*> ListEmapViewers();
// Reloads every open viewer quietly (the map list changed).
void ReloadEmapViewers();
// Reads the items of a map record ("item", bounded by "itemTotal") into holders without
// parent, not editable, hidden: what the viewer and the editor load their items from.
QList<EmapItemWidget*> BuildItemHolders(const Json::Value& emap);
