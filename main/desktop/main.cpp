/*
 * Makes two memory set-up calls before constructing the client, then returns Exec's result.
 */
#include "main/desktop/FreedMemory/FreedMemory.h"
#include "main/desktop/TarnClient.h"

int main(int argc, char** argv)
{
    KeepLargeBlocksOutOfTheArenas();
    FreeSmallBlocksAsTheyGo();
    TarnClient client;
    return client.Exec(argc, argv);
}
