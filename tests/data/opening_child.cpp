// A second process for the opening tests: holds the data file open, or stops in the middle
// of an action, until it is killed.
//   opening_child hold DIR      an action that keeps its opening and waits
//   opening_child half DIR      writes the first of two statements, then waits

#include "data/DataFile.h"
#include "data/Opening.h"

#include <QCoreApplication>
#include <QDate>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 64;
    const QByteArray mode = argv[1];
    saldiro::data::setProgramDirectory(QString::fromLocal8Bit(argv[2]));
    try {
        saldiro::data::Opening db;
        if (mode == "half") {
            // A tiny page cache spills the first statement's pages into the file itself, so
            // only the journal can undo them.
            db.connection().executeOrThrow("PRAGMA cache_size = 1");
            for (int i = 0; i < 200; ++i)
                db.run("INSERT INTO Bank (F1, F2, F3) VALUES (?, ?, ?)",
                       {QDate(2006, 3, 1), 500.0, QString(200, QChar(u'ж'))});
        }
        std::printf("ready\n");
        std::fflush(stdout);
        for (;;)
            pause();
    } catch (...) {
        return 1;
    }
}
