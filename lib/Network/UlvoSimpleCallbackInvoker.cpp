/*
 * Passes a reply on unread by storing its pointer in the parameter made at construction, then
 * posting that parameter.
 */
#include "lib/Network/UlvoSimpleCallbackInvoker.h"

#include "lib/Network/UlvoCallbackParam.h"

UlvoSimpleCallbackInvoker::UlvoSimpleCallbackInvoker(UlvoNetworkCallbackPtr callback, DestructiblePtr custom)
    : UlvoNetworkCallbackInvoker(std::move(callback), new UlvoSimpleCallbackParam(std::move(custom)))
{
}

UlvoSimpleCallbackInvoker::~UlvoSimpleCallbackInvoker() = default;

void UlvoSimpleCallbackInvoker::ProcessReply(QNetworkReply* reply)
{
    // The constructor gave the base a parameter of this type.
    static_cast<UlvoSimpleCallbackParam*>(Param)->Reply = reply;
    PostParam();
}
