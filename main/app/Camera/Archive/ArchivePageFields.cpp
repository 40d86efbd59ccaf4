/*
 * Builds field captions and ends pending requests, resetting the caller's id so that a second call
 * with it aborts nothing.
 */
#include "main/app/Camera/Archive/ArchivePageFields.h"

#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"

#include <QLabel>

QLabel* ArchiveFieldLabel(const char* key, QWidget* parent)
{
    auto* label = new QLabel(GetTextByKey(QString::fromLatin1(key)) + QLatin1Char(':'), parent);
    label->setWordWrap(true);
    return label;
}

void AbortArchiveRequest(int& reqId)
{
    if (reqId > 0)
        AbortReq(reqId);
    reqId = -1;
}
