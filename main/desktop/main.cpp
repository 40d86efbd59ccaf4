#include "main/desktop/TarnClient.h"

int main(int argc, char** argv)
{
    TarnClient client;
    return client.Exec(argc, argv);
}
