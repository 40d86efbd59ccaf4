#include "main/desktop/FreedMemory.h"
#include "main/desktop/TarnClient.h"

int main(int argc, char** argv)
{
    // Before any thread starts: glibc fixes its arena limit when it first needs a second arena.
    KeepFewArenas();
    KeepLargeBlocksOutOfTheArenas();
    TarnClient client;
    return client.Exec(argc, argv);
}
