#pragma once
#include <QString>

#include <string>
#include <utility>

// The cookie and time-stamp texts the media-source builders put into stream addresses:
// MakeTimestampCookie of the current time under the stream cookie key. The key is the
// client setting "StreamCookieKey", empty unless set; a stored value is read in the
// protected form of local secrets (a plain one as it stands). Never logged.
std::pair<std::string, std::string> GetStreamCookie();

// The key GetStreamCookie uses, read afresh from the settings store.
QString GetStreamCookieKey();
