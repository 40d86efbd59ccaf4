#pragma once
#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "lib/Json/JsonValue.h"

#include <QVariant>

// The layouts of the live view (app type 0) or the timeline (1) in the user's sort order:
// the owner hands over its layout list, the box asks the server only for the sort order
// and lists the layouts (id 0 first, the default one marked; in the timeline the
// timeline's own layouts before a group of live-view layouts). Only the newest request
// rebuilds the list. GUI thread.
class LayoutItemComboBox : public UlvoTreeComboBox
{
    Q_OBJECT
public:
    LayoutItemComboBox(QWidget* parent, QWidget* popupParent, int appType);
    ~LayoutItemComboBox() override;

    void SetLayoutList(const Json::Value& layouts, const QVariant& selected);
    void SetSelectedValue(const QVariant& selected) { m_selectedValue = selected; }
    void SetArchId(int archId) { m_nArchId = archId; }
    void LoadSortInfo();
    void SortInfoCallback(bool ok, const Json::Value& data);
    int GetFirstTimelineLayoutIndex() const;
    QString GetSortKey() const { return m_strSortKey; }
    QString GetSortOrder() const { return m_strSortOrder; }

signals:
    void SigUpdateArchLayoutListDone();

private:
    int m_nReqId = 0;
    int m_nArchId = 0;
    int m_nAppType;
    Json::Value m_layoutList;
    QVariant m_selectedValue;
    QString m_strSortKey;
    QString m_strSortOrder;
};
