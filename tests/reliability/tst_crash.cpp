// Crash consistency: seeded random actions through the real windows in a child process that
// is killed (SIGKILL) at seeded moments and started again: in a chosen action, a chosen number
// of milliseconds after it began. The run goes on until enough actions ran, enough kills struck
// and enough of them cut an action off, so the counts do not depend on the machine's speed
// (a slow machine only takes more runs). After every kill the data file
// opens and passes the start-up and integrity checks, every action of the driver's log is
// stored wholly or not at all (the one cut off may be either), the books equal a model kept
// from the log, and the bank remainder equals the bank sum minus the expense sum.

#include "Books.h"

#include "support/Refusals.h"
#include "support/TestData.h"
#include "support/TestMain.h"

#include "data/Action.h"
#include "data/DataFile.h"
#include "data/DataFileCheck.h"
#include "data/FileCheck.h"
#include "data/Opening.h"
#include "data/Values.h"
#include "support/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <optional>

using namespace saldiro;
using saldiro::testing::TestData;

namespace {

constexpr quint64 kSeed = 20061;
// The run ends once all three are reached.
constexpr int kActions = 240;  // actions run
constexpr int kKills = 30;     // the driver killed
constexpr int kCuts = 12;      // of the kills, those that struck inside an action
// A run is killed in its action next + 0 .. kGap-1, under kDelayMs ms after that action began;
// the delays crowd towards the start, so that even a fast machine is often cut inside an action.
constexpr int kGap = 16;
constexpr int kDelayMs = 40;
// Bounds that a working driver never reaches.
constexpr int kRunLimit = 400;
constexpr int kActionLimit = 5000;
const QString kToday = QStringLiteral("2006-03-15");

QString number(double value)
{
    return QString::number(value, 'g', 17);
}

// What the books should hold, kept from the driver's log.
struct Model {
    struct Bank {
        QString date;
        double amount;
        QString comment;
    };
    struct Bill {
        QString date;
        qint64 account;
        double amount;
        QString name;
        QString note;
        qint64 purse;
    };
    QList<Bank> bank;
    QList<Bill> bills;
    QMap<qint64, QString> accounts;
    QMap<qint64, QString> purses;
    QMap<qint64, double> balances;
    double remainder = 0;
    QString backupDate;  // empty: none

    QStringList lines() const
    {
        QStringList result;
        for (const Bank& b : bank)
            result << QStringLiteral("bank|%1|%2|%3").arg(b.date, number(b.amount), b.comment);
        for (const Bill& b : bills)
            result << QStringLiteral("bill|%1|%2|%3|%4|%5|%6")
                          .arg(b.date, QString::number(b.account), number(b.amount), b.name, b.note, QString::number(b.purse));
        for (auto it = accounts.begin(); it != accounts.end(); ++it)
            result << QStringLiteral("account|%1|%2").arg(it.key()).arg(it.value());
        for (auto it = purses.begin(); it != purses.end(); ++it)
            result << QStringLiteral("purse|%1|%2").arg(it.key()).arg(it.value());
        for (auto it = balances.begin(); it != balances.end(); ++it)
            result << QStringLiteral("balance|%1|%2").arg(it.key()).arg(number(it.value()));
        result << QStringLiteral("remainder|") + number(remainder);
        result << QStringLiteral("backup|") + backupDate;
        result.sort();
        return result;
    }
};

double amountOf(const QString& text)
{
    const auto value = data::numberOf(text);
    if (!value)
        qFatal("the driver logged an amount that is no number: %s", qPrintable(text));
    return *value;
}

// The effect of one logged action, as the windows work it out.
Model applied(Model m, const QStringList& f, int index, const std::optional<Model>& backup)
{
    const QString& kind = f[0];
    if (kind == u"newpurse") {
        qint64 highest = 0;
        for (qint64 code : m.purses.keys() + m.balances.keys())
            highest = std::max(highest, code);
        for (const Model::Bill& b : m.bills)
            highest = std::max(highest, b.purse);
        m.purses[highest + 1] = f[1];
        m.balances[highest + 1] = 0.0;
    } else if (kind == u"newaccount") {
        qint64 highest = 0;
        for (qint64 code : m.accounts.keys())
            highest = std::max(highest, code);
        for (const Model::Bill& b : m.bills)
            highest = std::max(highest, b.account);
        m.accounts[highest + 1] = f[1];
    } else if (kind == u"bank") {
        const bool deposit = f[1] == u"+";
        const double a = amountOf(f[2]);
        m.bank << Model::Bank{f[4], data::roundAmount(deposit ? a : -a), f[3]};
        m.remainder = data::roundAmount(deposit ? m.remainder + a : m.remainder - a);
    } else if (kind == u"expense") {
        const qint64 purse = f[1].toLongLong();
        const double a = data::roundAmount(amountOf(f[3]));
        m.bills << Model::Bill{f[5], f[2].toLongLong(), a, f[4], QStringLiteral("n%1").arg(index), purse};
        m.remainder = data::roundAmount(m.remainder - a);
        const double shown = amountOf(data::numberText(m.balances[purse]));
        m.balances[purse] = data::roundAmount(amountOf(data::numberText(shown - a)));
    } else if (kind == u"purse") {
        const qint64 purse = f[1].toLongLong();
        const double a = amountOf(f[3]);
        m.balances[purse] = data::roundAmount(f[2] == u"+" ? m.balances[purse] + a : m.balances[purse] - a);
    } else if (kind == u"delpurse") {
        m.purses.remove(f[1].toLongLong());
        m.balances.remove(f[1].toLongLong());
    } else if (kind == u"delbank") {
        for (qsizetype i = 0; i < m.bank.size(); ++i) {
            if (m.bank[i].comment == f[1]) {
                m.remainder = data::roundAmount(m.remainder - m.bank[i].amount);
                m.bank.removeAt(i);
                break;
            }
        }
    } else if (kind == u"delexpense") {
        for (qsizetype i = 0; i < m.bills.size(); ++i) {
            if (m.bills[i].name == f[1]) {
                const Model::Bill b = m.bills[i];
                m.remainder = data::roundAmount(m.remainder + b.amount);
                if (m.balances.contains(b.purse))
                    m.balances[b.purse] = data::roundAmount(m.balances[b.purse] + b.amount);
                m.bills.removeAt(i);
                break;
            }
        }
    } else if (kind == u"clear") {
        m = Model{};
    } else if (kind == u"backup") {
        m.backupDate = kToday;
    } else if (kind == u"restore") {
        if (!backup)
            qFatal("a restore without a backup in the log");
        m = *backup;
    } else {
        qFatal("unknown action %s", qPrintable(kind));
    }
    return m;
}

// The books as the data file of the program directory holds them, in the model's form.
QStringList storedBooks()
{
    QStringList result;
    data::Opening db;
    auto bank = db.select("SELECT F1, F2, F3 FROM Bank");
    while (bank.next())
        result << QStringLiteral("bank|%1|%2|%3").arg(bank.value(0).toString(), number(bank.value(1).toDouble()),
                                                      bank.value(2).toString());
    auto bills = db.select("SELECT F1, F2, F3, F4, F5, F6 FROM Bills");
    while (bills.next())
        result << QStringLiteral("bill|%1|%2|%3|%4|%5|%6")
                      .arg(bills.value(0).toString(), QString::number(bills.value(1).toLongLong()),
                           number(bills.value(2).toDouble()), bills.value(3).toString(), bills.value(4).toString(),
                           QString::number(bills.value(5).toLongLong()));
    auto accounts = db.select("SELECT F0, F1 FROM Bills_Dict");
    while (accounts.next())
        result << QStringLiteral("account|%1|%2").arg(accounts.value(0).toLongLong()).arg(accounts.value(1).toString());
    auto purses = db.select("SELECT F0, F1 FROM Purse_Dict");
    while (purses.next())
        result << QStringLiteral("purse|%1|%2").arg(purses.value(0).toLongLong()).arg(purses.value(1).toString());
    auto balances = db.select("SELECT F0, F1 FROM Purse");
    while (balances.next())
        result << QStringLiteral("balance|%1|%2").arg(balances.value(0).toLongLong()).arg(number(balances.value(1).toDouble()));
    auto tech = db.select("SELECT F2 FROM Tech WHERE F0 = 'OSTATOK'");
    while (tech.next())
        result << QStringLiteral("remainder|") + number(tech.value(0).toDouble());
    auto backup = db.select("SELECT F3 FROM Tech WHERE F0 = 'BACKUP'");
    while (backup.next())
        result << QStringLiteral("backup|") + backup.value(0).toString();
    result.sort();
    return result;
}

// The books of another file (the backup copy), read from a copy of it.
QStringList booksOf(const QString& file)
{
    QTemporaryDir elsewhere;
    QFile::copy(file, elsewhere.filePath(QStringLiteral("sr.mdb")));
    const QString home = data::programDirectory();
    data::setProgramDirectory(elsewhere.path());
    QStringList books;
    data::runAction([&] { books = storedBooks(); });
    data::setProgramDirectory(home);
    return books;
}

struct Event {
    QChar kind;  // B, E or X
    int index;
    QStringList fields;
};

// The complete lines of the log that were not read before.
QList<Event> newEvents(const QString& path, qint64& consumed)
{
    QFile file(path);
    QList<Event> events;
    if (!file.open(QIODevice::ReadOnly))
        return events;
    file.seek(consumed);
    const QByteArray bytes = file.readAll();
    const qsizetype lastNewline = bytes.lastIndexOf('\n');
    if (lastNewline < 0)
        return events;
    consumed += lastNewline + 1;  // a line cut off by the kill is ignored: its action never began
    for (const QByteArray& line : bytes.left(lastNewline).split('\n')) {
        QStringList fields = QString::fromUtf8(line).split(u'\t');
        const QChar kind = fields.takeFirst().front();
        const int index = fields.takeFirst().toInt();
        events << Event{kind, index, fields};
    }
    return events;
}

// Reads the driver's output until it has begun action `index`; false when it ended (a restore
// ends the program) or stopped talking first.
bool waitForBegin(QProcess& child, int index)
{
    const QByteArray wanted = "begin " + QByteArray::number(index);
    for (;;) {
        while (child.canReadLine())
            if (child.readLine().trimmed() == wanted)
                return true;
        if (!child.waitForReadyRead(60000))
            return false;
    }
}

QString difference(const QStringList& stored, const QStringList& expected)
{
    QStringList lines;
    for (const QString& s : stored)
        if (!expected.contains(s))
            lines << QStringLiteral("+ ") + s;
    for (const QString& e : expected)
        if (!stored.contains(e))
            lines << QStringLiteral("- ") + e;
    return lines.join(u'\n');
}

}  // namespace

class CrashTest : public QObject {
    Q_OBJECT
private slots:
    void killedAtSeededMomentsLosesNothing();
};

void CrashTest::killedAtSeededMomentsLosesNothing()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    const QString log = data.directory() + QStringLiteral("/driver.log");
    QRandomGenerator killer(kSeed);

    Model model;
    std::optional<Model> backup;
    qint64 consumed = 0;
    QByteArray checkedBackup;
    QStringList checkedModel;
    int next = 0, runs = 0, kills = 0, cutStored = 0, cutLost = 0, backupDateWithoutCopy = 0;
    while (next < kActions || kills < kKills || cutStored + cutLost < kCuts) {
        QVERIFY2(++runs <= kRunLimit && next < kActionLimit - kGap,
                 qPrintable(QStringLiteral("%1 runs, %2 actions: only %3 kills, %4 inside an action")
                                .arg(runs - 1).arg(next).arg(kills).arg(cutStored + cutLost)));
        const int target = next + int(killer.bounded(kGap));
        const int root = int(killer.bounded(kDelayMs));
        const int delay = root * root / kDelayMs;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(RELIABILITY_CHILD),
                    {QStringLiteral("drive"), data.directory(), QString::number(kSeed), QString::number(next),
                     QString::number(kActionLimit), log});
        // The child ends by itself only when a restore ends the program before the target.
        const bool killed = waitForBegin(child, target) && child.state() != QProcess::NotRunning
                            && !child.waitForFinished(delay);
        if (killed) {
            child.kill();  // SIGKILL
            ++kills;
            QVERIFY(child.waitForFinished(30000));
        } else {
            QVERIFY2(child.state() == QProcess::NotRunning || child.waitForFinished(30000), "the driver hangs");
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
        }

        // What the driver did, and the one action it may have been cut off in.
        std::optional<Event> cut;
        for (const Event& e : newEvents(log, consumed)) {
            QVERIFY2(e.kind != u'X', qPrintable(QStringLiteral("action %1 failed: %2").arg(e.index).arg(e.fields.join(u' '))));
            if (e.kind == u'B') {
                QCOMPARE(e.index, next);
                cut = e;
            } else if (e.kind == u'E') {
                QVERIFY(cut && cut->index == e.index);
                model = applied(model, cut->fields, cut->index, backup);
                if (cut->fields[0] == u"backup")
                    backup = model;
                cut.reset();
                ++next;
            }
        }

        // The file opens as the program opens it at start-up, and is whole.
        bool opened = false;
        QStringList stored;
        opened = data::runAction([&] {
            data::VerifyDataFile();
            stored = storedBooks();
        });
        QVERIFY2(opened && !dialogs.fatalErrorShown(), qPrintable(dialogs.texts().join(u'\n')));
        QCOMPARE(testing::integrityCheck(), QStringLiteral("ok"));
        QCOMPARE(testing::remainderDrift(), 0.0);
        QVERIFY(!QFile::exists(data.dataFile() + QStringLiteral("-journal")));

        if (cut) {
            const Model after = applied(model, cut->fields, cut->index, backup);
            const QString where = QStringLiteral("action %1 (%2), cut off after %3 ms").arg(cut->index).arg(cut->fields.join(u' ')).arg(delay);
            if (stored == after.lines()) {
                model = after;
                ++cutStored;
            } else {
                QVERIFY2(stored == model.lines(),
                         qPrintable(where + QStringLiteral(": half stored\n") + difference(stored, model.lines())));
                ++cutLost;
            }
            if (cut->fields[0] == u"backup" && QFile::exists(data.backupFile())) {
                if (booksOf(data.backupFile()) == after.lines())
                    backup = after;
                else if (stored == after.lines())
                    ++backupDateWithoutCopy;  // the date was committed, the copy not yet made
            }
            ++next;
        } else {
            QVERIFY2(stored == model.lines(), qPrintable(QStringLiteral("after action %1\n").arg(next - 1)
                                                         + difference(stored, model.lines())));
        }
        // The backup copy is always a whole data file holding what its backup stored (read
        // again only when its bytes changed: each reading of another file derives its key).
        if (QFile::exists(data.backupFile())) {
            QVERIFY(backup);
            QFile copy(data.backupFile());
            QVERIFY(copy.open(QIODevice::ReadOnly));
            const QByteArray bytes = copy.readAll();
            if (bytes != checkedBackup) {
                QCOMPARE(testing::refusalOf(data::checkDataFile(data.backupFile())), QString());
                const QStringList books = booksOf(data.backupFile());
                QVERIFY2(books == backup->lines(), qPrintable(difference(books, backup->lines())));
                checkedBackup = bytes;
                checkedModel = backup->lines();
            } else {
                QVERIFY2(checkedModel == backup->lines(), "the backup copy did not change, but a backup was confirmed");
            }
        }
    }
    qInfo("%d actions in %d runs, %d kills; of the actions cut off %d were stored and %d not; "
          "%d times the backup date was stored before its copy was made",
          next, runs, kills, cutStored, cutLost, backupDateWithoutCopy);
}

SALDIRO_TEST_MAIN(CrashTest)
#include "tst_crash.moc"
