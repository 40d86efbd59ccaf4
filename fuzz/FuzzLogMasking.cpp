// The masking of logged bodies and addresses on arbitrary text: JSON with secrets in
// strings that hold JSON texts of their own (escaped any number of times), percent-encoded
// form values, cut strings and escapes. The shown body stays within the log's bound.
#include "lib/Utils/LogMasking.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), int(size));
    const QByteArray shown = MaskBodyForLog(text);
    if (shown.size() > kLogBodyBytes + 32)
        std::abort();
    (void)MaskUrlSecrets(QString::fromUtf8(text));
    return 0;
}
