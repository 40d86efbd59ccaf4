#pragma once

// Recognises IP address literals in what a user typed, with or without a port.
// Plain functions over NUL-terminated text: no state, nothing kept. A port of -1
// means the text named none.

// "a.b.c.d" or "a.b.c.d:port". 0 with the outputs filled, or -1 with them untouched.
int ParseIPv4Text(const char* text, unsigned int octets[4], int* port);

// "x:...:x" (with "::" and a dotted IPv4 tail), "[x:...:x]" or "[x:...:x]:port".
// Texts of 128 characters or more are refused. 0 with the outputs filled, or -1.
int ParseIPv6Text(const char* text, unsigned int groups[8], int* port);

bool IsIPv6Text(const char* text);

// 10/8, 172.16/12 and 192.168/16.
bool IsPrivateIPv4(const unsigned int octets[4]);

// fc00::/7.
bool IsUniqueLocalIPv6(const unsigned int groups[8]);
