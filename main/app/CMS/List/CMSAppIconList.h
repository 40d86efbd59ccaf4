#pragma once
#include "lib/Json/JsonValue.h"
#include "main/desktop/TaskBar/Module/AppIcon.h"

#include <QMap>
#include <QPair>
#include <QPersistentModelIndex>
#include <QWidget>

class QGraphicsOpacityEffect;
class UlvoFlowLayout;
class UlvoLoadingWidget;

// One app of a recording server's applications strip.
class CMSAppIcon : public AppIconBase
{
    Q_OBJECT
public:
    CMSAppIcon(QWidget* parent, int appType);
    void ApplyStringId(int textId) override;

    static constexpr int kWidth = 100;
    static constexpr int kHeight = 88;
    // Narrows (or widens back) the icon to a cell of the strip: the picture stays centred and
    // the title is wrapped anew for the width.
    void SetCellWidth(int width);
    // The narrowest cell whose title still shows whole: its longest word with a little room.
    int NarrowestCellWidth() const;
};

// The strip's apps a server offers: the base apps, and door access and video-wall
// decoders when its add-on list reports them enabled.
QList<int> ReadAddOnAppTypes(bool blSuccess, const Json::Value& data, const QList<int>& stripTypes);

// The apps that can be opened on the one selected recording server (or, for a failed-over
// row, on its pair server). Door access and video-wall decoders show only when the server
// reports their add-on as enabled; a busy or abnormal server shows its apps dimmed and
// not clickable. Only the reply for the server shown now is applied.
class CMSAppIconListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CMSAppIconListWidget(QWidget* parent);
    ~CMSAppIconListWidget() override;

    void UpdateForSelection(const QModelIndexList& indexes, bool force);
    void UpdateLoadingGeometry();
    void LoadCallBack(bool blSuccess, const Json::Value& data);

    int GetServerId() const { return m_nServerId; }
    CMSAppIcon* GetIcon(int appType) const { return m_icons.value(appType).first; }
    QGraphicsOpacityEffect* GetEffect(int appType) const { return m_icons.value(appType).second; }
    UlvoLoadingWidget* GetLoadingWidget() const { return m_pLoading; }

    // The rows the shown icons take at the strip's width, and the height that shows them whole.
    int GetRowCount() const { return m_nRows; }
    int GetNeededHeight() const;

signals:
    void SigShowEmptyStyle(bool blShow);
    // The shown icons now take another number of rows: the strip's panel makes room for them.
    void SigRowsChanged(int rows);

public slots:
    void SlotLaunchApp(PINNABLE_WINDOW Type);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LoadAddOns();
    // The icons share one row where the titles allow it, each narrowed down to the width its
    // own title needs; past that they wrap in full cells.
    void FitIcons();

    UlvoLoadingWidget* m_pLoading = nullptr;
    QMap<int, QPair<CMSAppIcon*, QGraphicsOpacityEffect*>> m_icons;
    int m_nServerId = 0;
    int m_nReqId = 0;
    QPersistentModelIndex m_row;
    UlvoFlowLayout* m_pLayout = nullptr;
    int m_nRows = 1;
};
