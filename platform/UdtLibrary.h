#pragma once
#include <udt/udt.h>

#include <cstdint>
#include <set>

// The UDT calls the client makes, with UDT's own signatures. The library is opened on the
// first call instead of being linked: when it is loaded it times the processor's clock
// with a 100 ms sleep, which every start of the client (and of its scale-measuring child)
// would otherwise wait for, although most sessions never open a tunnel. Without the
// library every call fails as UDT reports a failure (kError, kInvalidSock).
namespace UdtApi {
constexpr int kError = -1;
constexpr UDTSOCKET kInvalidSock = -1;

// The error codes of CUDTException that the tunnel tells apart (0 without the library).
int AsyncSendCode();
int AsyncReceiveCode();
int TimeoutCode();

int startup();
int cleanup();
UDTSOCKET socket(int af, int type, int protocol);
int bind(UDTSOCKET u, const sockaddr* name, int namelen);
int listen(UDTSOCKET u, int backlog);
UDTSOCKET accept(UDTSOCKET u, sockaddr* addr, int* addrlen);
int connect(UDTSOCKET u, const sockaddr* name, int namelen);
int close(UDTSOCKET u);
int setsockopt(UDTSOCKET u, int level, UDT::SOCKOPT optname, const void* optval, int optlen);
int send(UDTSOCKET u, const char* buf, int len, int flags);
int recv(UDTSOCKET u, char* buf, int len, int flags);
int epoll_create();
int epoll_add_usock(int eid, UDTSOCKET u, const int* events = nullptr);
int epoll_add_ssock(int eid, SYSSOCKET s, const int* events = nullptr);
int epoll_remove_usock(int eid, UDTSOCKET u);
int epoll_remove_ssock(int eid, SYSSOCKET s);
int epoll_wait(int eid, std::set<UDTSOCKET>* readfds, std::set<UDTSOCKET>* writefds, int64_t msTimeOut,
               std::set<SYSSOCKET>* lrfds = nullptr, std::set<SYSSOCKET>* wrfds = nullptr);
int epoll_release(int eid);
int getlasterror_code();
UDTSTATUS getsockstate(UDTSOCKET u);
} // namespace UdtApi
