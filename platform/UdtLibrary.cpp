#include "platform/UdtLibrary.h"
#include "main/misc/Debug/DebugLogger.h"

#include <dlfcn.h>

namespace {
// The library's symbols, by their C++ names as the Debian package (libudt0) exports them.
// Each pointer's type is taken from the header's declaration, so a signature that the
// header changes no longer compiles instead of calling with the wrong arguments.
struct UdtEntries
{
    decltype(&UDT::startup) startup = nullptr;
    decltype(&UDT::cleanup) cleanup = nullptr;
    decltype(&UDT::socket) socket = nullptr;
    decltype(&UDT::bind) bind = nullptr;
    decltype(&UDT::listen) listen = nullptr;
    decltype(&UDT::accept) accept = nullptr;
    decltype(&UDT::connect) connect = nullptr;
    decltype(&UDT::close) close = nullptr;
    decltype(&UDT::setsockopt) setsockopt = nullptr;
    decltype(&UDT::send) send = nullptr;
    decltype(&UDT::recv) recv = nullptr;
    decltype(&UDT::epoll_create) epoll_create = nullptr;
    decltype(&UDT::epoll_add_usock) epoll_add_usock = nullptr;
    decltype(&UDT::epoll_add_ssock) epoll_add_ssock = nullptr;
    decltype(&UDT::epoll_remove_usock) epoll_remove_usock = nullptr;
    decltype(&UDT::epoll_remove_ssock) epoll_remove_ssock = nullptr;
    int (*epoll_wait)(int, std::set<UDTSOCKET>*, std::set<UDTSOCKET>*, int64_t, std::set<SYSSOCKET>*,
                      std::set<SYSSOCKET>*) = nullptr;
    decltype(&UDT::epoll_release) epoll_release = nullptr;
    decltype(&UDT::getlasterror_code) getlasterror_code = nullptr;
    decltype(&UDT::getsockstate) getsockstate = nullptr;
    int asyncSend = 0;
    int asyncReceive = 0;
    int timeout = 0;
    bool complete = false;
};

template <typename Fn>
bool Find(void* library, const char* symbol, Fn* into)
{
    *into = reinterpret_cast<Fn>(dlsym(library, symbol));
    if (!*into)
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "UDT library: %s not found", symbol);
    return *into != nullptr;
}

bool FindCode(void* library, const char* symbol, int* into)
{
    const int* code = nullptr;
    if (!Find(library, symbol, &code))
        return false;
    *into = *code;
    return true;
}

UdtEntries Open()
{
    UdtEntries e;
    // Kept open for the process: UDT's threads run in it until the process ends.
    void* library = dlopen("libudt.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "UDT library not loaded: %s", dlerror());
        return e;
    }
    bool found = true;
    found &= Find(library, "_ZN3UDT7startupEv", &e.startup);
    found &= Find(library, "_ZN3UDT7cleanupEv", &e.cleanup);
    found &= Find(library, "_ZN3UDT6socketEiii", &e.socket);
    found &= Find(library, "_ZN3UDT4bindEiPK8sockaddri", &e.bind);
    found &= Find(library, "_ZN3UDT6listenEii", &e.listen);
    found &= Find(library, "_ZN3UDT6acceptEiP8sockaddrPi", &e.accept);
    found &= Find(library, "_ZN3UDT7connectEiPK8sockaddri", &e.connect);
    found &= Find(library, "_ZN3UDT5closeEi", &e.close);
    found &= Find(library, "_ZN3UDT10setsockoptEii6UDTOptPKvi", &e.setsockopt);
    found &= Find(library, "_ZN3UDT4sendEiPKcii", &e.send);
    found &= Find(library, "_ZN3UDT4recvEiPcii", &e.recv);
    found &= Find(library, "_ZN3UDT12epoll_createEv", &e.epoll_create);
    found &= Find(library, "_ZN3UDT15epoll_add_usockEiiPKi", &e.epoll_add_usock);
    found &= Find(library, "_ZN3UDT15epoll_add_ssockEiiPKi", &e.epoll_add_ssock);
    found &= Find(library, "_ZN3UDT18epoll_remove_usockEii", &e.epoll_remove_usock);
    found &= Find(library, "_ZN3UDT18epoll_remove_ssockEii", &e.epoll_remove_ssock);
    found &= Find(library, "_ZN3UDT10epoll_waitEiPSt3setIiSt4lessIiESaIiEES5_lS5_S5_", &e.epoll_wait);
    found &= Find(library, "_ZN3UDT13epoll_releaseEi", &e.epoll_release);
    found &= Find(library, "_ZN3UDT17getlasterror_codeEv", &e.getlasterror_code);
    found &= Find(library, "_ZN3UDT12getsockstateEi", &e.getsockstate);
    found &= FindCode(library, "_ZN13CUDTException9EASYNCSNDE", &e.asyncSend);
    found &= FindCode(library, "_ZN13CUDTException9EASYNCRCVE", &e.asyncReceive);
    found &= FindCode(library, "_ZN13CUDTException8ETIMEOUTE", &e.timeout);
    // A library missing any call is not used at all: a half-found one would fail midway.
    if (!found)
        return UdtEntries();
    e.complete = true;
    return e;
}

const UdtEntries& Entries()
{
    static const UdtEntries entries = Open();
    return entries;
}

// Calls the entry when the library is there, else gives the failure value.
template <typename Fn, typename Result, typename... Args>
Result Call(Fn UdtEntries::*entry, Result failure, Args... args)
{
    const UdtEntries& e = Entries();
    return e.complete ? (e.*entry)(args...) : failure;
}
} // namespace

namespace UdtApi {
int AsyncSendCode()
{
    return Entries().asyncSend;
}
int AsyncReceiveCode()
{
    return Entries().asyncReceive;
}
int TimeoutCode()
{
    return Entries().timeout;
}

int startup()
{
    return Call(&UdtEntries::startup, kError);
}
int cleanup()
{
    return Call(&UdtEntries::cleanup, kError);
}
UDTSOCKET socket(int af, int type, int protocol)
{
    return Call(&UdtEntries::socket, kInvalidSock, af, type, protocol);
}
int bind(UDTSOCKET u, const sockaddr* name, int namelen)
{
    return Call(&UdtEntries::bind, kError, u, name, namelen);
}
int listen(UDTSOCKET u, int backlog)
{
    return Call(&UdtEntries::listen, kError, u, backlog);
}
UDTSOCKET accept(UDTSOCKET u, sockaddr* addr, int* addrlen)
{
    return Call(&UdtEntries::accept, kInvalidSock, u, addr, addrlen);
}
int connect(UDTSOCKET u, const sockaddr* name, int namelen)
{
    return Call(&UdtEntries::connect, kError, u, name, namelen);
}
int close(UDTSOCKET u)
{
    return Call(&UdtEntries::close, kError, u);
}
int setsockopt(UDTSOCKET u, int level, UDT::SOCKOPT optname, const void* optval, int optlen)
{
    return Call(&UdtEntries::setsockopt, kError, u, level, optname, optval, optlen);
}
int send(UDTSOCKET u, const char* buf, int len, int flags)
{
    return Call(&UdtEntries::send, kError, u, buf, len, flags);
}
int recv(UDTSOCKET u, char* buf, int len, int flags)
{
    return Call(&UdtEntries::recv, kError, u, buf, len, flags);
}
int epoll_create()
{
    return Call(&UdtEntries::epoll_create, kError);
}
int epoll_add_usock(int eid, UDTSOCKET u, const int* events)
{
    return Call(&UdtEntries::epoll_add_usock, kError, eid, u, events);
}
int epoll_add_ssock(int eid, SYSSOCKET s, const int* events)
{
    return Call(&UdtEntries::epoll_add_ssock, kError, eid, s, events);
}
int epoll_remove_usock(int eid, UDTSOCKET u)
{
    return Call(&UdtEntries::epoll_remove_usock, kError, eid, u);
}
int epoll_remove_ssock(int eid, SYSSOCKET s)
{
    return Call(&UdtEntries::epoll_remove_ssock, kError, eid, s);
}
int epoll_wait(int eid, std::set<UDTSOCKET>* readfds, std::set<UDTSOCKET>* writefds, int64_t msTimeOut,
               std::set<SYSSOCKET>* lrfds, std::set<SYSSOCKET>* wrfds)
{
    return Call(&UdtEntries::epoll_wait, kError, eid, readfds, writefds, msTimeOut, lrfds, wrfds);
}
int epoll_release(int eid)
{
    return Call(&UdtEntries::epoll_release, kError, eid);
}
int getlasterror_code()
{
    return Call(&UdtEntries::getlasterror_code, kError);
}
UDTSTATUS getsockstate(UDTSOCKET u)
{
    return Call(&UdtEntries::getsockstate, NONEXIST, u);
}
} // namespace UdtApi
