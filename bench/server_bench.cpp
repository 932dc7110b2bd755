// The figures of the books on a PostgreSQL server on this machine, over the Unix socket:
//   server_bench --server CONNINFO --file-dir DIR --startup-probe EXE [--runs N] [--markdown OUT]
// CONNINFO names an empty database of a throwaway cluster (bench/run.sh starts one); it gets the
// books' schema and 1,000,000 expenses over 30 years. DIR holds the 1,000,000-expense data
// file (sr.mdb) for the start-up on the file.
//   server_bench --writer CONNINFO
// is the other program of the notification figure: one deposit for every line it reads, and
// the steady clock's time of its commit printed back.
#include "Measure.h"

#include "analytics/AnalyticsWindow.h"
#include "books/BankOperations.h"
#include "data/Action.h"
#include "data/BooksChange.h"
#include "data/Clock.h"
#include "data/DataFile.h"
#include "data/Money.h"
#include "data/Opening.h"
#include "data/ServerBooks.h"
#include "data/ServerListener.h"
#include "data/Sqlite.h"
#include "operations/OperationsWindow.h"
#include "shell/MainFrame.h"
#include "support/ScriptedDialogService.h"

#include <libpq-fe.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>

using namespace saldiro;
using namespace saldiro::bench;

namespace {

qint64 steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The least code that runs a statement on the server: libpq, every value of every row read.
class RawServer {
public:
    explicit RawServer(const QString& conninfo) : conn_(PQconnectdb(conninfo.toUtf8().constData()))
    {
        if (PQstatus(conn_) != CONNECTION_OK)
            throw std::runtime_error(std::string("cannot connect: ") + PQerrorMessage(conn_));
        PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
    }
    ~RawServer() { PQfinish(conn_); }
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;

    // Runs `sql` with text parameters; returns the first value of the first row ("" when none).
    std::string run(const char* sql, std::initializer_list<QByteArray> params = {})
    {
        std::vector<const char*> values;
        for (const QByteArray& p : params)
            values.push_back(p.constData());
        PGresult* r = PQexecParams(conn_, sql, int(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
        const ExecStatusType status = PQresultStatus(r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            const std::string error = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error(std::string(sql).substr(0, 60) + ": " + error);
        }
        std::size_t read = 0;
        for (int row = 0; row < PQntuples(r); ++row)
            for (int column = 0; column < PQnfields(r); ++column)
                read += std::strlen(PQgetvalue(r, row, column));
        const std::string first = PQntuples(r) > 0 && PQnfields(r) > 0 ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        sink_ += read;
        return first;
    }

private:
    PGconn* conn_;
    std::size_t sink_ = 0;
};

QByteArray iso(const QDate& day)
{
    return day.toString(Qt::ISODate).toUtf8();
}

// The books of 1,000,000 expenses, made on the server itself: forty accounts, eight purses, two
// salary payments a month, the remainder the bank sum less the expense sum.
void loadBooks(RawServer& raw)
{
    raw.run("BEGIN");
    raw.run("INSERT INTO Bills_Dict (F0, F1) SELECT g, 'Счёт ' || g FROM generate_series(1, 40) g");
    raw.run("INSERT INTO Purse_Dict (F0, F1) SELECT g, 'Кошелёк ' || g FROM generate_series(1, 8) g");
    raw.run("INSERT INTO Purse (F0, F1) SELECT g, 5000 FROM generate_series(1, 8) g");
    raw.run("INSERT INTO Bank (F1, F2, F3) SELECT to_char(date '1997-01-01' + g * 15, 'YYYY-MM-DD'), "
            "(60000 + (g % 7) * 1000)::float8, 'Зарплата' FROM generate_series(0, 30 * 24 - 1) g");
    raw.run("INSERT INTO Bills (F1, F2, F3, F4, F5, F6) SELECT to_char(date '1997-01-01' + (g::bigint * 10950 / 1000000)::int, "
            "'YYYY-MM-DD'), 1 + g % 40, ((g::bigint * 7919) % 500000 + 100) / 100.0, 'Покупка ' || (g % 97), "
            "CASE WHEN g % 5 = 0 THEN 'примечание' END, 1 + g % 8 FROM generate_series(0, 999999) g");
    raw.run("INSERT INTO EntryOrder (F1, F2) SELECT kind, F0 FROM (SELECT 1 AS kind, F0, F1 FROM Bank UNION ALL "
            "SELECT 2, F0, F1 FROM Bills) AS o ORDER BY F1, kind, F0");
    raw.run("UPDATE Tech SET F2 = (SELECT sum(F2) FROM Bank) - (SELECT sum(F3) FROM Bills) WHERE F0 = 'OSTATOK'");
    raw.run("COMMIT");
    // What autovacuum does on a server in use: the visibility map lets the sums read the index only.
    raw.run("VACUUM (ANALYZE)");
}

QDate lastExpenseDate(RawServer& raw)
{
    return QDate::fromString(QString::fromStdString(raw.run("SELECT max(F1) FROM Bills")), Qt::ISODate);
}

struct MonthRange {
    QByteArray from, to;
};

MonthRange monthOf(const QDate& day)
{
    const QDate first(day.year(), day.month(), 1);
    return {iso(first), iso(first.addMonths(1))};
}

MonthRange yearOf(const QDate& day)
{
    return {iso(QDate(day.year(), 1, 1)), iso(QDate(day.year() + 1, 1, 1))};
}

// The figures the analysis window shows, by the least SQL: the year's sums by account and month,
// the month's and year's sums, and the month's bank rows.
void analyticsBaseline(RawServer& raw, const QDate& day)
{
    const MonthRange m = monthOf(day);
    const MonthRange y = yearOf(day);
    raw.run("BEGIN ISOLATION LEVEL SERIALIZABLE");
    raw.run("SELECT Bills.F2, substr(Bills.F1, 6, 2) AS M, Bills_Dict.F0 || ' - ' || Bills_Dict.F1 AS Bill, "
            "sum(Bills.F3) AS Ras1 FROM Bills JOIN Bills_Dict ON Bills.F2 = Bills_Dict.F0 "
            "WHERE Bills.F1 >= $1 AND Bills.F1 < $2 GROUP BY Bills.F2, M, Bills_Dict.F0, Bills_Dict.F1",
            {y.from, y.to});
    raw.run("SELECT sum(F3) FROM Bills WHERE F1 >= $1 AND F1 < $2", {m.from, m.to});
    raw.run("SELECT sum(F3) FROM Bills WHERE F1 >= $1 AND F1 < $2", {y.from, y.to});
    raw.run("SELECT sum(F2) FROM Bank WHERE F1 >= $1 AND F1 < $2", {m.from, m.to});
    raw.run("SELECT sum(F2) FROM Bank WHERE F1 >= $1 AND F1 < $2", {y.from, y.to});
    raw.run("SELECT F1, F2, F3, F0 FROM Bank WHERE F1 >= $1 AND F1 < $2 ORDER BY F1 DESC", {m.from, m.to});
    raw.run("COMMIT");
}

template <typename W>
W* child(QWidget* parent, const char* name)
{
    W* w = parent ? parent->findChild<W*>(QString::fromLatin1(name)) : nullptr;
    if (!w)
        throw std::runtime_error(std::string("no control ") + name);
    return w;
}

struct Options {
    QString server, fileDir, startupProbe, markdown;
    int runs = 11;
};

Options parse(const QStringList& args)
{
    Options o;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString& k = args[i];
        const QString& v = args[i + 1];
        if (k == u"--server") o.server = v;
        else if (k == u"--file-dir") o.fileDir = v;
        else if (k == u"--startup-probe") o.startupProbe = v;
        else if (k == u"--markdown") o.markdown = v;
        else if (k == u"--runs") o.runs = v.toInt();
    }
    if (o.server.isEmpty() || o.fileDir.isEmpty() || o.startupProbe.isEmpty())
        throw std::runtime_error("usage: server_bench --server CONNINFO --file-dir DIR --startup-probe EXE [--runs N]");
    return o;
}

void runProcess(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    const QByteArray answer = p.readAllStandardOutput();
    if (p.exitCode() != 0 || !answer.startsWith("Form1"))
        throw std::runtime_error(program.toStdString() + " " + args.join(' ').toStdString() + " did not show Form1: "
                                 + answer.toStdString());
}

// The other program: a deposit for every line on stdin; prints the steady time of the commit.
int writer(const QString& conninfo)
{
    data::useServer(conninfo);
    std::string line;
    while (std::getline(std::cin, line)) {
        const bool ok = data::runAction([] {
            data::Opening db;
            books::enterBankOperation(db, data::today(), books::BankDirection::Deposit, data::Money::fromKopecks(100),
                                      QStringLiteral("Поступление"));
            db.commit();
        });
        std::printf("%lld %d\n", static_cast<long long>(steadyNanoseconds()), ok ? 1 : 0);
        std::fflush(stdout);
    }
    return 0;
}

void measure(Table& table, const Options& o, ui::ScriptedDialogService& dialogs)
{
    RawServer raw(o.server);
    std::fprintf(stderr, "server_bench: making the books of 1,000,000 expenses on the server\n");
    data::useServer(o.server);
    data::connectToBooksServer();  // the schema
    // A database that has them already (a second run on the same cluster) is used as it is.
    if (std::stoll(raw.run("SELECT count(*) FROM Bills")) < 1000000) {
        const double loading = millisecondsOf([&] { loadBooks(raw); });
        std::fprintf(stderr, "server_bench: made in %.1f s\n", loading / 1000.0);
    }
    const QDate day = lastExpenseDate(raw);
    data::setToday(day);

    // The analysis window's refresh.
    {
        shell::MainFrame frame;
        frame.show();
        analytics::AnalyticsWindow* window = frame.showAnalyticsWindow();
        auto* b1 = child<QPushButton>(window, "B1");
        auto* t6 = child<QLineEdit>(window, "T6");
        t6->clear();
        QTest::mouseClick(b1, Qt::LeftButton);
        if (t6->text().isEmpty() || dialogs.fatalErrorShown())
            throw std::runtime_error("the analysis window shows nothing on the server");
        const auto [a, b] = medianPair(o.runs * 2, [&] { QTest::mouseClick(b1, Qt::LeftButton); },
                                       [&] { analyticsBaseline(raw, day); });
        table.ratio(QStringLiteral("server: analytics refresh (StatS, StatMY, StatDet), 1,000,000 expenses / least raw SQL"),
                    a, b, 2.0);
    }

    // One expense through the operations window, and another program's deposit reaching it.
    data::ChangeNotice notice;
    data::ServerListener listener;
    operations::OperationsWindow window;
    window.show();
    {
        auto* combo1 = child<QComboBox>(&window, "Combo1");
        auto* r2 = child<QComboBox>(&window, "R2");
        auto* r1 = child<QLineEdit>(&window, "R1");
        auto* r3 = child<QLineEdit>(&window, "R3");
        combo1->setCurrentIndex(0);
        QTest::mouseClick(child<QPushButton>(&window, "VC1"), Qt::LeftButton);
        r2->setCurrentIndex(0);
        int entered = 0, tried = 0;
        const auto enter = [&] {
            r1->setText(QStringLiteral("123,45"));
            r3->setText(QStringLiteral("Хлеб"));
            dialogs.clear();
            QTest::mouseClick(child<QPushButton>(&window, "B3"), Qt::LeftButton);
            ++tried;
            if (dialogs.texts().join('\n').contains(QStringLiteral("Успешно добавлен!")))
                ++entered;
        };
        const QByteArray date = iso(day);
        const auto rawExpense = [&] {
            raw.run("BEGIN ISOLATION LEVEL SERIALIZABLE");
            raw.run("INSERT INTO Bills (F1, F2, F3, F4, F5, F6) VALUES ($1, 1, 123.45, 'Хлеб', NULL, 1)", {date});
            raw.run("UPDATE Tech SET F2 = F2 - 123.45 WHERE F0 = 'OSTATOK'");
            raw.run("UPDATE Purse SET F1 = F1 - 123.45 WHERE F0 = 1");
            raw.run("COMMIT");
        };
        const auto [a, b] = medianPair(o.runs * 2, enter, rawExpense);
        if (entered != tried)
            throw std::runtime_error("an expense was not entered on the server");
        table.ratio(QStringLiteral("server: one expense entered end to end (\"Ввод\") / three raw writes in one transaction"),
                    a, b, 2.0);
    }
    {
        auto* t11 = child<QLineEdit>(&window, "T11");
        QProcess other;
        other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--writer"), o.server});
        if (!other.waitForStarted())
            throw std::runtime_error("the writing program did not start");
        std::vector<double> seen;
        for (int i = 0; i < o.runs * 3 + 1; ++i) {
            const QString before = t11->text();
            other.write("deposit\n");
            qint64 shownAt = 0;
            QElapsedTimer waited;
            waited.start();
            while (t11->text() == before && waited.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            shownAt = steadyNanoseconds();
            if (!other.canReadLine() && !other.waitForReadyRead(5000))
                throw std::runtime_error("the writing program did not answer");
            const QList<QByteArray> answer = other.readLine().trimmed().split(' ');
            if (answer.value(1) != "1" || t11->text() == before)
                throw std::runtime_error("another program's deposit did not reach the window");
            if (i > 0)  // the first one connects the writer
                seen.push_back(double(shownAt - answer.value(0).toLongLong()) / 1e6);
        }
        other.closeWriteChannel();
        other.waitForFinished();
        table.value(QStringLiteral("server: another program's deposit shown in Form1 (T11), median"), median(seen), "ms", 200);
        table.value(QStringLiteral("server: another program's deposit shown in Form1 (T11), max"),
                    *std::max_element(seen.begin(), seen.end()), "ms", 1000);
    }

    // The start-up on the server against the start-up on the file plus the connection's own time.
    const QStringList today = {QStringLiteral("--today"), day.toString(Qt::ISODate)};
    // The same program folder for both: on the server the books are not in it.
    const QStringList onServer = QStringList{QStringLiteral("--server"), o.server, QStringLiteral("--data-dir"), o.fileDir} + today;
    const QStringList onFile = QStringList{QStringLiteral("--data-dir"), o.fileDir} + today;
    const auto [server, file] = medianPair(o.runs, [&] { runProcess(o.startupProbe, onServer); },
                                           [&] { runProcess(o.startupProbe, onFile); });
    const double connecting = medianOf(o.runs, [&] { RawServer c(o.server); });
    table.ratio(QStringLiteral("server: start-up to Form1 shown / start-up on the 1,000,000 file + one connection (%1 ms)")
                    .arg(connecting, 0, 'f', 1),
                server, file + connecting, 1.5);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "--writer") {
        QCoreApplication app(argc, argv);
        return writer(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    try {
        const Options o = parse(QCoreApplication::arguments());
        QTemporaryDir programDir;
        data::setProgramDirectory(programDir.path());
        ui::ScriptedDialogService dialogs;
        Table table;
        measure(table, o, dialogs);
        table.print();
        if (!o.markdown.isEmpty()) {
            QFile out(o.markdown);
            if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                out.write(table.markdown().toUtf8());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "server_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
