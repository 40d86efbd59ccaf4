#pragma once
#include "lib/Punch/PunchTypes.h"

#include <netinet/in.h>

#include <string>
#include <vector>

// How a punch worker learns the server's public UDP address: the relay service lists
// echo sites, and an echo site answers a request naming the server with the address
// to connect to. Both steps run on the punch worker's thread, count against its setup
// deadline and report failures as its code.
namespace LibPunch {

struct EchoSite
{
    std::string ip; // dotted IPv4 text
    uint16_t port = 0;
};

// The relay's "get_echo_list" body, exactly as the relay service expects it.
extern const char* const kEchoListRequestBody;

// Reads the relay's reply: "errno" an integer 0, "sites" an array (absent: empty),
// "port" an integer; every string of "sites" becomes a site on that port. 0 or -1.
int ParseEchoSiteReply(const std::string& body, std::vector<EchoSite>& sites);

// POST to the relay; 0 with the list filled, or -1 with code 8, 9, 10, 11 (or 1).
int QueryEchoSites(PunchDeadline& deadline, const std::string& relayUrl, std::vector<EchoSite>& sites);

// From `localPort`, asks every site for the server's address and waits for one valid
// reply from one of the sites; `peer` (in: the known public address for the opening
// datagram; out: the address the site reported). 0, or -1 with code 2, 6, 11 (or 1).
int EchoExchange(PunchDeadline& deadline, sockaddr_in& peer, uint16_t localPort, const std::vector<EchoSite>& sites,
                 const std::string& serverId, bool sendOpening);

}
