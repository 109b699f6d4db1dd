// A station in a process of its own, for the tests that kill a saving program
// or let two programs save at once:
//   records_save_child DATABASE READINGS GROUPS MARK
// opens DATABASE (as --database takes it), prints "open", waits for a line on
// stdin, then saves GROUPS groups, the g-th (from 0) holding READINGS + g
// readings, all MARK, and prints "saved GID" after each. Exit 1 on a failure.

#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"

#include <QCoreApplication>
#include <cstdio>
#include <vector>

using namespace quorvel;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: records_save_child DATABASE READINGS GROUPS MARK\n");
        return 2;
    }
    QString why;
    const auto config = databaseFromUrl(args[1], &why);
    RecordsStore store(config.value_or(DatabaseConfig()));
    if (!config || !openStore(store, &why)) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return 1;
    }
    std::printf("open\n");
    std::fflush(stdout);
    char go[16];
    if (!std::fgets(go, sizeof go, stdin))
        return 1;
    const int readings = args[2].toInt();
    const int groups = args[3].toInt();
    const float mark = args[4].toFloat();
    for (int g = 0; g < groups; ++g) {
        const std::vector<float> values(size_t(readings + g), mark);
        const StoreResult<int> gid = store.saveGroup({values, QDateTime::currentDateTime(), 1, QString()});
        if (!gid) {
            std::fprintf(stderr, "%s\n", qPrintable(debugText(gid.error())));
            return 1;
        }
        std::printf("saved %d\n", *gid);
        std::fflush(stdout);
    }
    return 0;
}
