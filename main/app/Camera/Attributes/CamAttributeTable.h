#pragma once
#include "gui/Grid/UlvoGroupTable.h"
#include "lib/Json/JsonValue.h"

#include <QIcon>
#include <QPointer>

class CamInfo;
class CameraCapInfo;
class QStandardItem;
class QStandardItemModel;
class CapRefreshParams;

// Item-data roles of an attribute row (column 0).
enum CAM_ATTRIBUTE_ROLE {
    CAM_ATTR_ROLE_LABEL = 256, // the label without the asterisk (sort value)
    CAM_ATTR_ROLE_KEY = 257,   // the setting's key, for example "blCamUserName"
    CAM_ATTR_ROLE_VALUE = 258, // the gold camera's value as text; empty for a disabled row
};

// Draws a row's label followed by " - <value>" in a lighter grey, and sizes the two
// together. Shared by the tables that list settings beside their values.
class CamAttributeTableDelegate : public UlvoGroupTableDelegate
{
    Q_OBJECT
public:
    explicit CamAttributeTableDelegate(QObject* parent);

    void DrawText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                  QRect& rect) const override;
    QSize TextSize(const QModelIndex& index, bool* hasText) const override;
};

// The settings of the gold camera a batch edit can copy: 42 settings under five groups, each
// with its label, the camera's value and an apply box; a setting the camera's model cannot
// have is greyed without value and cannot be checked. Loads the camera, then its model's
// capabilities, then adds the rows. Edit mode shows every row, preview mode the checked ones.
class CamAttributeTable : public UlvoGroupTable
{
    Q_OBJECT
public:
    CamAttributeTable(QWidget* parent, int mode, const int& goldCamId);

    void Refresh();
    // "AttrConditionMask" (every setting's key with its check state) and the gold camera's
    // own settings at the top level.
    void FillAttrParams(Json::Value& params);
    bool NoneChecked() const;
    CamInfo* GetCamInfo();
    CameraCapInfo* GetCapInfo();
    CapRefreshParams GetCapRefreshParams();
    QStandardItemModel* GetModel() const { return m_sourceModel; }

    QAbstractItemModel* GetSourceModel() const override;
    void UpdateMode() override;

    static QString GetAttributeLabel(const QString& label, bool asterisk);
    // "--" when the camera never restarts, else "<days> <day text> [hh:mm]" in the display zone.
    static QString FormatRestartPeriod(int restartDay, const QString& lastRestartTime);

signals:
    void SigBeforeRefresh();
    void SigRefreshed();

public slots:
    void SlotCamInfoRefreshed();
    void SlotAddAttributes();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void AddAttribute(const QModelIndex& group, const QString& label, bool asterisk, bool enabled, const char* key,
                      const QString& value);
    void AddDeviceSetting();
    void AddRecordingSetting();
    void AddLiveviewSetting();
    void AddIntercomSetting();
    void AddOptimizationSetting();
    bool IsRtspStream();

    bool m_blFirstShow = true;
    int m_goldCamId;
    QStandardItemModel* m_sourceModel;
    QIcon m_editIcon;
    QIcon m_previewIcon;
    CamInfo* m_camInfo = nullptr;
    QPointer<CameraCapInfo> m_capInfo;
};
