#include "ImportCommandFigure.h"

#include "Measure.h"

#include "books/statements/ImportPlan.h"
#include "books/statements/StatementReader.h"
#include "books/statements/UserPresets.h"
#include "data/DataFile.h"
#include "data/Opening.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace saldiro::bench {
namespace {

constexpr int kRows = 500'000;

// Short rows, so that half a million stay under the readers' limit of 10 MB: money out in every
// second row, dates of 30 rows a day.
QByteArray statementText()
{
    QByteArray text = "Дата;Сумма;Описание\n";
    text.reserve(kRows * 22);
    const QDate first(2006, 1, 1);
    for (int i = 0; i < kRows; ++i) {
        const QDate day = first.addDays(i / 30);
        const bool out = i % 2 == 0;
        text += day.toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
        text += out ? ";-" : ";";
        text += QByteArray::number(10 + i % 90) + ',' + QByteArray::number(i % 10) + ';';
        text += (out && i % 3 == 0 ? "M" : "O") + QByteArray::number(out && i % 3 == 0 ? i % 1000 : i % 100) + '\n';
    }
    return text;
}

// Starts `argv` with its standard input and output on /dev/null; the child's pid.
pid_t spawnQuietly(std::vector<std::string>& strings)
{
    std::vector<char*> argv;
    for (std::string& s : strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + strings[0]);
    return pid;
}

std::vector<std::string> commandLine(const QString& program, const QStringList& args)
{
    std::vector<std::string> strings{program.toStdString()};
    for (const QString& a : args)
        strings.push_back(a.toStdString());
    return strings;
}

// The command as a process of its own, its output to /dev/null: the milliseconds until it has ended.
double runCommand(const QString& tool, const QStringList& args)
{
    std::vector<std::string> strings = commandLine(tool, args);
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = spawnQuietly(strings);
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the import command failed: " + strings[0]);
    return double(timer.nsecsElapsed()) / 1e6;
}

// The command's peak resident memory in kB. A child's peak as the kernel counts it starts from
// its parent's memory at the moment it is started (the bench holds hundreds of megabytes), so
// it is started by a small process of its own: this program with --peak-of.
double peakOfCommand(const QString& tool, const QStringList& args, const QString& work)
{
    const QString answer = QDir(work).filePath(QStringLiteral("peak-kb.txt"));
    QFile::remove(answer);
    std::vector<std::string> strings =
        commandLine(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--peak-of"), answer, tool} + args);
    const pid_t pid = spawnQuietly(strings);
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the import command failed under --peak-of");
    QFile file(answer);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("no peak memory was written");
    return file.readAll().trimmed().toDouble();
}

}  // namespace

int peakOf(int argc, char** argv)
{
    // argv: this program, --peak-of, FILE, the command and its arguments.
    std::vector<std::string> strings(argv + 3, argv + argc);
    const pid_t pid = spawnQuietly(strings);
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status))
        return 1;
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(qint64(usage.ru_maxrss))) < 0)
        return 1;
    return WEXITSTATUS(status);
}

namespace {

QString freshCopy(const QString& work, const QString& pristine)
{
    const QString dir = QDir(work).filePath(QStringLiteral("import-command"));
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    if (!QFile::copy(pristine, QDir(dir).filePath(QStringLiteral("sr.mdb"))))
        throw std::runtime_error("cannot copy the pristine file");
    return dir;
}

// What the import window does when a file is chosen: the user's maps, the reading, the plan.
void windowReading(const QString& path)
{
    statements::ReadOptions read;
    {
        data::Opening db;
        read.userPresets = statements::userPresets(db);
    }
    const statements::Statement statement = statements::readStatementFile(path, read);
    if (!statement.reading || statement.rows.size() != kRows)
        throw std::runtime_error("the statement was not read");
    data::Opening db;
    const statements::ImportPlan plan = statements::planImport(db, statement);
    if (plan.rows.size() != kRows)
        throw std::runtime_error("the statement was not planned");
}

}  // namespace

void importCommandFigure(Table& table, const QString& tool, const QString& pristine, const QString& work, int runs)
{
    const QString dir = freshCopy(work, pristine);
    const QString statementPath = QDir(dir).filePath(QStringLiteral("statement-500000.csv"));
    {
        QFile file(statementPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(statementText()) < 0)
            throw std::runtime_error("cannot write the statement");
    }
    const double statementMb = double(QFileInfo(statementPath).size()) / (1024.0 * 1024.0);
    data::setProgramDirectory(dir);
    const QStringList args{QStringLiteral("import"), dir, statementPath, QStringLiteral("--dry-run")};
    // Half a million rows take seconds a run: at most five runs of each.
    const auto [command, window] = medianPair(
        std::min(runs, 5), [&] { runCommand(tool, args); }, [&] { windowReading(statementPath); });
    table.ratio(QStringLiteral("saldiro-datafile import --dry-run of a 500,000-row CSV (a process) / the import window's reading of it"),
                command, window, 1.2);
    const double peakMb = peakOfCommand(tool, args, dir) / 1024.0;
    const double limit = 2.0 * statementMb + 50.0;
    table.value(QStringLiteral("peak resident memory of that dry run (limit: twice the %1 MB statement plus 50 MB)")
                    .arg(statementMb, 0, 'f', 1),
                peakMb, QStringLiteral("MB"), limit);
    std::fprintf(stderr, "  import command: %.0f ms, the window's reading: %.0f ms, peak %.0f MB\n", command, window, peakMb);
}

}  // namespace saldiro::bench
