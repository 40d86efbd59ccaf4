// One executable for the request road; each test class covers one behaviour.
#include "NetworkTestSupport.h"

#include <QApplication>
#include <QtTest>

// Runs the network test classes one after the other in a single process and adds up their
// failures. Each class lives in its own source file behind a Run function declared here, so a new
// class needs a declaration and a call in main.
int RunRequestBuildingTests(int argc, char** argv);
int RunReplyDeliveryTests(int argc, char** argv);
int RunNetworkMgrTests(int argc, char** argv);
int RunReplyReadingApartTests(int argc, char** argv);
int RunReplyTextTests(int argc, char** argv);
int RunCertificateChangeTests(int argc, char** argv);
int RunErrorTextTests(int argc, char** argv);
int RunWebApiGroupTests(int argc, char** argv);
int RunCallbackThreadTests(int argc, char** argv);
int RunErrorBoxTests(int argc, char** argv);
int RunIpAddressTextTests(int argc, char** argv);
int RunWanHttpRequestSenderTests(int argc, char** argv);
int RunJsonRpcTests(int argc, char** argv);
int RunRequestEndTests(int argc, char** argv);
int RunWebApiUrlHelperTests(int argc, char** argv);
int RunAbortAndExitChild(int argc, char** argv);

// The child check comes first, so the child process neither creates this QApplication nor runs the
// tests again, which would start further children.
int main(int argc, char** argv)
{
    // Run by TestRequestEnds as its child process.
    if (qEnvironmentVariableIsSet("ULVO_NETWORK_CHILD_PORT"))
        return RunAbortAndExitChild(argc, argv);
    // A widget application: the error box is a window.
    QApplication app(argc, argv);
    // A failing class does not stop the ones after it; its result is just added.
    int failed = 0;
    failed += RunRequestBuildingTests(argc, argv);
    failed += RunReplyDeliveryTests(argc, argv);
    failed += RunNetworkMgrTests(argc, argv);
    failed += RunReplyReadingApartTests(argc, argv);
    failed += RunReplyTextTests(argc, argv);
    failed += RunCertificateChangeTests(argc, argv);
    failed += RunErrorTextTests(argc, argv);
    failed += RunWebApiGroupTests(argc, argv);
    failed += RunCallbackThreadTests(argc, argv);
    failed += RunErrorBoxTests(argc, argv);
    failed += RunIpAddressTextTests(argc, argv);
    failed += RunWanHttpRequestSenderTests(argc, argv);
    failed += RunJsonRpcTests(argc, argv);
    failed += RunRequestEndTests(argc, argv);
    failed += RunWebApiUrlHelperTests(argc, argv);
    // Objects waiting for deletion are destroyed while the application object still exists.
    NetworkTestSupport::FlushDeferredDeletes();
    // The sum itself is not returned, because many systems keep only eight bits of an exit code
    // and 256 failures would read as success.
    return failed == 0 ? 0 : 1;
}
