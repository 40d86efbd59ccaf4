// The login's readers on arbitrary input: the typed server text, the authentication
// reply and the encryption information with the direct envelope built from it. The
// first byte picks the reader.
#include "lib/Json/UlvoJson.h"
#include "lib/Network/WebApiReply.h"
#include "main/desktop/Login/LoginEnvelope.h"
#include "main/desktop/Login/LoginRequest.h"
#include "main/desktop/Login/ServerText.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<int>(size - 1));
    switch (data[0] % 3) {
    case 0: {
        const ServerText text = ParseServerText(QString::fromUtf8(bytes));
        if (text.Port < 0 || text.Port > 65535 || (text.Port > 0 && !text.Address.endsWith(QString::number(text.Port))))
            std::abort();
        break;
    }
    case 1: {
        const AuthReply reply = ReadAuthReply(bytes);
        if (reply.Success && (reply.Sid.isEmpty() || reply.Code != 0))
            std::abort();
        break;
    }
    default: {
        Json::Value root;
        if (ParseWebApiBody(bytes, root) != 0 || root.type() != Json::objectValue)
            break;
        EncryptionInfo info;
        if (!ReadEncryptionInfo(root["data"], info))
            break;
        if (info.PublicKey.isEmpty() || info.CipherKey.isEmpty() || info.CipherToken.isEmpty())
            std::abort();
        // Keys beyond 4096 bits only cost time here.
        if (info.PublicKey.size() <= 1024) {
            QString error;
            BuildDirectEnvelopeQuery(root["params"], root["names"], info, &error);
        }
        break;
    }
    }
    return 0;
}
