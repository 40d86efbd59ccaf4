// Builds the help search database of one language from a folder of help pages:
//   help_index_tool <pages folder> <database folder> [stemmer]
#include "main/app/Help/Index/HelpIndexBuilder.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: help_index_tool <pages folder> <database folder> [stemmer]\n");
        return 2;
    }
    QString error;
    const int count = WriteHelpIndexOfFolder(args.at(1), args.at(2),
                                             args.size() > 3 ? args.at(3) : QStringLiteral("english"), &error);
    if (count < 0) {
        std::fprintf(stderr, "help_index_tool: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("help_index_tool: %d pages indexed into %s\n", count, qPrintable(args.at(2)));
    return 0;
}
