#pragma once
#include "lib/ConnectionFinder/ConnCandidates.h"
#include "lib/ConnectionFinder/ConnectionFinder.h"
#include "lib/Json/JsonValue.h"

#include <memory>
#include <string>
#include <vector>

// What the stages of one search share.
struct FinderContext
{
    bool serverInfoValid = false;
    Json::Value serverInfo;
    FoundConnection found;
    std::string clientIp; // the client's public address as the relay service saw it
    ConnectionFinder* finder = nullptr;
    AutoConnAborter* aborter = nullptr;
    std::vector<std::unique_ptr<ConnectionFinder::StageBase>> stages;

    void Reset();
};

class ConnectionFinder::StageBase
{
public:
    StageBase(bool https, const std::string& address, FinderContext* context);
    virtual ~StageBase() = default;
    virtual void Go() = 0;

protected:
    unsigned int DefaultPort() const { return m_https ? 5001 : 5000; }
    // 0 when a candidate answered (result filled), -1 otherwise.
    int TestConnectionList(const ConnCandidateList& candidates, FoundConnection& result);
    void SetError(int code) { m_context->finder->SetError(code); }
    void SetHopwireError(unsigned int hopwireErrno) { m_context->finder->SetHopwireError(hopwireErrno); }

    const bool m_https;
    const std::string m_address;
    FinderContext* const m_context;
    AutoConnAborter* const m_aborter;
};

class ConnectionFinder::StageTryAsIpOrDomainName : public StageBase
{
public:
    using StageBase::StageBase;
    void Go() override;

private:
    int TryDomainName(const std::string& text, ConnCandidateList& list);
};

class ConnectionFinder::StageGetHopwireInfo : public StageBase
{
public:
    using StageBase::StageBase;
    void Go() override;

private:
    int HopwireGetServerInfo(const std::string& id, Json::Value& serverInfo, std::string& clientIp);
};

class ConnectionFinder::StageTestIpAndDomainNameFromHopwire : public StageBase
{
public:
    using StageBase::StageBase;
    void Go() override;
};

class ConnectionFinder::StageTestHolePunching : public StageBase
{
public:
    using StageBase::StageBase;
    void Go() override;

private:
    int TestHolePunching(const std::string& serverId, const std::string& externalIp, int udpPunchPort,
                         FoundConnection& result);
};

class ConnectionFinder::StageTestRelay : public StageBase
{
public:
    using StageBase::StageBase;
    void Go() override;

private:
    int HopwireRequestTunnel(const std::string& serverId, const std::string& controlHost, Json::Value& reply);
};

class ConnectionFinder::StageTryLocalResolve : public StageBase
{
public:
    using StageBase::StageBase;
    void Go() override;

private:
    int TryResolvableName(const std::string& text, ConnCandidateList& list);
};
