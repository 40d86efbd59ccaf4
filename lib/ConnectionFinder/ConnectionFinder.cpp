#include "lib/ConnectionFinder/ConnectionFinder.h"

#include "lib/ConnectionFinder/ConnectionFinderStages.h"
#include "main/misc/Debug/DebugLogger.h"

#define FINDER_LOG(level, ...) ULVO_LOG(DebugLogger::LOGIN, DebugLogger::level, __VA_ARGS__)

namespace {
struct HopwireErrno
{
    unsigned int hopwireErrno;
    int code;
};

const HopwireErrno kHopwireErrors[] = {
    {2, 201}, {3, 202}, {4, 203}, {5, 204}, {6, 205}, {7, 207}, {8, 208}, {9, 206}, {11, 210}, {12, 209}, {19, 212},
};
}

void FinderContext::Reset()
{
    serverInfoValid = false;
    serverInfo = Json::Value();
    found.Clear();
    clientIp.clear();
    stages.clear();
}

ConnectionFinder::ConnectionFinder(QObject* parent) : QObject(parent), m_context(std::make_unique<FinderContext>())
{
    m_context->finder = this;
    m_context->aborter = &m_aborter;
}

ConnectionFinder::~ConnectionFinder() = default;

bool ConnectionFinder::FindConnection(const std::string& address, bool https, FoundConnection& out)
{
    if (m_running) {
        FINDER_LOG(LOG_ERROR, "Previous find conn is still running! cancel it.");
        return false;
    }
    m_running = true;
    m_error = ERR_NONE;
    m_aborter.SetAbort(false);
    m_context->Reset();
    FinderContext* context = m_context.get();
    m_context->stages.emplace_back(std::make_unique<StageTryAsIpOrDomainName>(https, address, context));
    m_context->stages.emplace_back(std::make_unique<StageGetHopwireInfo>(https, address, context));
    m_context->stages.emplace_back(
        std::make_unique<StageTestIpAndDomainNameFromHopwire>(https, std::string(), context));
    m_context->stages.emplace_back(std::make_unique<StageTestHolePunching>(https, std::string(), context));
    m_context->stages.emplace_back(std::make_unique<StageTestRelay>(https, std::string(), context));
    m_context->stages.emplace_back(std::make_unique<StageTryLocalResolve>(https, address, context));
    const bool success = RunStages();
    out = m_context->found;
    FINDER_LOG(LOG_DEBUG, "FindConnection finished! blSuccess=[%d] blAbort=[%d] ip=[%s] port=[%d] method=[%d]", success,
               m_aborter.IsAborted(), out.ip.c_str(), out.port, out.method);
    m_running = false;
    return success;
}

bool ConnectionFinder::RunStages()
{
    for (const std::unique_ptr<StageBase>& stage : m_context->stages) {
        FINDER_LOG(LOG_DEBUG, "------------ Start new stage -----------------");
        stage->Go();
        if (m_aborter.IsAborted()) {
            FINDER_LOG(LOG_INFO, "Connection finder is aborted");
            SetError(ERR_ABORTED);
            return false;
        }
        if (!m_context->found.ip.empty()) {
            FINDER_LOG(LOG_DEBUG, "A stage is succeeded, early-stopping");
            return true;
        }
    }
    return false;
}

void ConnectionFinder::Abort()
{
    if (m_running)
        m_aborter.SetAbort(true);
}

void ConnectionFinder::SetError(int code)
{
    FINDER_LOG(LOG_DEBUG, "Set error: [%d]", code);
    m_error = code;
}

void ConnectionFinder::SetHopwireError(unsigned int hopwireErrno)
{
    FINDER_LOG(LOG_DEBUG, "Set hopwire error: [%d]", int(hopwireErrno));
    if (hopwireErrno == 0)
        return;
    for (const HopwireErrno& entry : kHopwireErrors) {
        if (entry.hopwireErrno == hopwireErrno) {
            SetError(entry.code);
            return;
        }
    }
    SetError(ERR_RELAY_UNKNOWN);
}
