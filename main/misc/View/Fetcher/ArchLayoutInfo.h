#pragma once
#include "lib/Json/JsonValue.h"

#include <QObject>

class ViewLayoutFetcher;

// The timeline layouts of one archive task: fetched at construction and on Refresh,
// handed out as a copy. GUI thread.
class ArchLayoutInfo : public QObject
{
    Q_OBJECT
public:
    ArchLayoutInfo(QObject* parent, int archId);

    void Refresh();
    Json::Value GetLayoutList() const { return m_LayoutList; }
    int GetArchId() const { return m_nArchId; }

signals:
    void SigLoadArchLayoutDone();

public slots:
    void SlotFetchLayoutListDone(bool blSuccess, const Json::Value& jsonLayoutList);

private:
    int m_nArchId = 0;
    ViewLayoutFetcher* m_pFetcher = nullptr;
    Json::Value m_LayoutList;
};
