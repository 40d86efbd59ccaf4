#pragma once
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/WebApiStore/WebApiListReader.h"
#include "lib/WebApiStore/WebApiRecord.h"
#include <QPointer>
#include <memory>

class QObject;

// Carries the callback object of one store load through the request. If the reply
// never reaches the store (aborted, or the store is gone), the holder still frees the
// object when it is dropped, on whatever thread that happens (through the object's
// own event loop).
class StoreCallbackHolder : public Destructible
{
public:
    explicit StoreCallbackHolder(QObject* object);
    ~StoreCallbackHolder() override;

    // Hands the object out; the holder no longer deletes it.
    QObject* Take();

    // How the store's reply reader reads this load's reply: a copy of the store's
    // configuration as the load was sent, so the network thread shares nothing with it.
    struct Plan
    {
        WebApiListShape shape;
        Json::Value rule;
        Json::ArrayIndex maxRecords = 0; // 0: no bound
        ReplyReader check;               // the page's own; may be empty
        bool keepExtra = false;
        const UlvoWebApiStore* store = nullptr; // not owning, only copied into the records
        std::string what;
    };
    void SetPlan(std::unique_ptr<const Plan> plan) { m_plan = std::move(plan); }
    const Plan* GetPlan() const { return m_plan.get(); }

    // What the store's reply reader built from the reply on the network thread; the
    // callback's thread reads it only once the reply has been handed over.
    struct Built
    {
        bool loaded = false;
        RecordPtrList records;
        int total = 0;
        Json::Value extraData;
    };
    void SetBuilt(Built built) { m_built = std::make_unique<Built>(std::move(built)); }
    // The built records, or null when the reply was not read on the network thread.
    std::unique_ptr<Built> TakeBuilt() { return std::move(m_built); }

private:
    std::unique_ptr<const Plan> m_plan;
    std::unique_ptr<Built> m_built;
    // Weak: the object's creator may delete it first.
    QPointer<QObject> m_object;
};
