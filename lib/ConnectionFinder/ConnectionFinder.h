#pragma once
#include "lib/ConnectionFinder/AutoConnect.h"
#include "lib/ConnectionFinder/ConnectionTypes.h"

#include <QObject>

#include <memory>
#include <string>

struct FinderContext;

// Turns what the user typed in the server field (an address or host name with an
// optional port, or a Hopwire ID or alias) into an address that answers, through six
// stages in a fixed order; stops at the first that finds one.
// Runs on the caller's thread (the GUI thread), whose events keep flowing in local
// event loops while it waits, so Abort can be called from an event handler.
class ConnectionFinder : public QObject
{
    Q_OBJECT
public:
    class StageBase;
    class StageTryAsIpOrDomainName;
    class StageGetHopwireInfo;
    class StageTestIpAndDomainNameFromHopwire;
    class StageTestHolePunching;
    class StageTestRelay;
    class StageTryLocalResolve;

    explicit ConnectionFinder(QObject* parent = nullptr);
    ~ConnectionFinder() override;

    // True when an address answered; out then holds it (after every completed search
    // out holds the result, empty when nothing answered). Refused while a search runs.
    bool FindConnection(const std::string& address, bool https, FoundConnection& out);
    void Abort();
    bool IsRunning() const { return m_running; }
    // The error code of the last search: 300 aborted; 100, 101, 200 to 212 failed.
    int GetError() const { return m_error; }
    void SetError(int code);
    // A relay-service errno as an error code; 0 changes nothing.
    void SetHopwireError(unsigned int hopwireErrno);

    // Error codes.
    enum {
        ERR_NONE = 0,
        ERR_NOT_REACHABLE = 100,
        ERR_RELAY_REQUEST = 101,
        ERR_RELAY_UNKNOWN = 200,
        ERR_RELAY_MALFORMED = 211,
        ERR_ABORTED = 300,
    };

private:
    bool RunStages();

    bool m_running = false;
    int m_error = 0;
    AutoConnAborter m_aborter;
    std::unique_ptr<FinderContext> m_context;
};
