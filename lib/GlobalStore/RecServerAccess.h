#pragma once
#include <QString>

struct RecServerInfo;

// The facts most windows need about one recording server, by server id; id 0 is the
// logged-in server itself. An id the server list does not know answers from the
// list's fallback record: the login's host and port under the local-host name.
// GUI thread; none of them sends a request.
RecServerInfo GetServerInfo(int id);
QString GetRecServerName(int id);
QString GetRecServerModelName(int id);
int GetRecServerStatus(int id);
QString GetRecServerHost(int id);
int GetRecServerPort(int id);
bool IsRecServerHttps(int id);
