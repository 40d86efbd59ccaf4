#pragma once
#include "lib/Network/UlvoNetworkTypes.h"

#include <QList>
#include <QStandardItem>

// Model rows a reply reader built on the network thread (items belong to no model there),
// carried to the GUI thread as the request's context object, so that thread only inserts
// them. Rows nobody takes go with the carrier, on whichever thread lets go of it last.
class UlvoBuiltRows : public Destructible
{
public:
    ~UlvoBuiltRows() override { qDeleteAll(m_rows); }

    // Network thread, once per reply.
    void Set(QList<QStandardItem*> rows)
    {
        qDeleteAll(m_rows);
        m_rows = std::move(rows);
        m_built = true;
    }
    // GUI thread, after the reply was handed over: true when the reader built the rows.
    bool IsBuilt() const { return m_built; }
    QList<QStandardItem*> Take()
    {
        m_built = false;
        QList<QStandardItem*> rows;
        rows.swap(m_rows);
        return rows;
    }

private:
    QList<QStandardItem*> m_rows;
    bool m_built = false;
};
