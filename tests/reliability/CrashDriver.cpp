/*
 * Plays a seeded series of random actions by typing and clicking in the real windows, and leaves a
 * log that still tells what was going on when the process is killed. For each index the driver
 * reads the rows that exist now, draws a kind and its values, queues the dialog answers, writes
 * the B line and then clicks. The recorded dialogs decide the outcome: E follows a confirmed
 * action, X an unconfirmed one, which also ends the run. A B line with neither after it marks an
 * action that was cut short and may or may not have reached the data file.
 */
#include "CrashDriver.h"

#include "data/Clock.h"
#include "data/DataFile.h"
#include "data/Opening.h"
#include "data/Values.h"
#include "support/WindowDriving.h"
#include "operations/OperationsWindow.h"
#include "service/ServiceWindow.h"
#include "../service/WindowLink.h"
#include "support/ScriptedDialogService.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace saldiro::testing {
namespace {

// The driver's log: one line per event, on the disk before the driver goes on.
class Log {
public:
    // Appending keeps the lines of an earlier run when a driver is started again with the same
    // log. A failed open leaves -1 in fd_, and the first write then aborts.
    explicit Log(const QString& path)
        : fd_(::open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_APPEND, 0600))
    {
    }
    ~Log() { ::close(fd_); }
    void write(const QString& line)
    {
        const QByteArray bytes = line.toUtf8() + '\n';
        // fsync is reached only after the whole line was taken. A short write or a failed flush
        // aborts, because no action may start while its B line could be missing from the disk.
        if (::write(fd_, bytes.constData(), size_t(bytes.size())) != bytes.size() || ::fsync(fd_) != 0)
            std::abort();
    }

private:
    int fd_;
};

struct Row {
    qint64 number;
    QString date;  // ISO
    QString tag;
};

// What the driver chooses from, read from the data file as it is now.
struct Choices {
    QList<qint64> purses;    // with a balance row
    QList<qint64> accounts;
    QList<Row> bank;
    QList<Row> bills;
};

// Read anew for each action, so what the previous one added or removed counts at once. The
// ordering by F0 matters: choices are made by list position, and the same seed must meet the same
// list.
Choices readChoices()
{
    Choices c;
    data::Opening db;
    auto purses = db.select("SELECT d.F0 FROM Purse_Dict d JOIN Purse p ON p.F0 = d.F0 ORDER BY d.F0");
    while (purses.next())
        c.purses << purses.value(0).toLongLong();
    auto accounts = db.select("SELECT F0 FROM Bills_Dict ORDER BY F0");
    while (accounts.next())
        c.accounts << accounts.value(0).toLongLong();
    auto bank = db.select("SELECT F0, F1, F3 FROM Bank ORDER BY F0");
    while (bank.next())
        c.bank << Row{bank.value(0).toLongLong(), bank.value(1).toString(), bank.value(2).toString()};
    auto bills = db.select("SELECT F0, F1, F4 FROM Bills ORDER BY F0");
    while (bills.next())
        c.bills << Row{bills.value(0).toLongLong(), bills.value(1).toString(), bills.value(2).toString()};
    return c;
}

enum class Kind { NewPurse, NewAccount, Bank, Expense, PurseOperation, DeletePurse, DeleteBank, DeleteExpense, Clear, Backup, Restore };

// The share of each kind, in percent; a kind whose rows are missing gives way to the
// action that makes them.
Kind kindFor(int roll, const Choices& c)
{
    // Cumulative limits for a roll of 0 to 99; a share is the distance from the limit before it.
    // Bank takes 11 to 34, which is 24 percent, and Restore takes the last four, 96 to 99.
    Kind kind = roll < 6    ? Kind::NewPurse
                : roll < 11 ? Kind::NewAccount
                : roll < 35 ? Kind::Bank
                : roll < 60 ? Kind::Expense
                : roll < 72 ? Kind::PurseOperation
                : roll < 75 ? Kind::DeletePurse
                : roll < 81 ? Kind::DeleteBank
                : roll < 87 ? Kind::DeleteExpense
                : roll < 89 ? Kind::Clear
                : roll < 96 ? Kind::Backup
                            : Kind::Restore;
    if (kind == Kind::Restore && !QFile::exists(data::backupFilePath()))
        kind = Kind::Backup;
    if (kind == Kind::DeleteBank && c.bank.isEmpty())
        kind = Kind::Bank;
    // The order of these checks matters, since one replacement may need the next. Without any rows
    // a roll of 85 gives DeleteExpense, which becomes Expense here and NewPurse below; with a
    // purse but no account it ends as NewAccount.
    if (kind == Kind::DeleteExpense && c.bills.isEmpty())
        kind = Kind::Expense;
    if ((kind == Kind::Expense || kind == Kind::PurseOperation || kind == Kind::DeletePurse) && c.purses.isEmpty())
        kind = Kind::NewPurse;
    if (kind == Kind::Expense && c.accounts.isEmpty())
        kind = Kind::NewAccount;
    return kind;
}

class Driver {
public:
    Driver(const QString& logPath) : log_(logPath)
    {
        operations_ = std::make_unique<operations::OperationsWindow>();
        service_ = std::make_unique<service::ServiceWindow>(testing::linkTo(operations_.get()));
        // Only sets a flag: runCrashDriver() looks at it after the action was judged and its E
        // line written, so a restore is still logged as confirmed.
        QObject::connect(service_.get(), &service::ServiceWindow::programEndRequested, [this] { ended_ = true; });
        operations_->show();
        service_->show();
    }

    bool ended() const { return ended_; }

    // Runs action `index`; false when it did not do what it was asked.
    bool run(int index, quint64 seed)
    {
        // A generator of its own for each index makes an action independent of how many numbers
        // the earlier ones drew: given the same rows, index 7 plays the same whether the run began
        // at 0 or at 7. Adding or reordering draws below changes what a seed plays.
        QRandomGenerator random(seed * 1000003u + quint64(index));
        const Choices c = readChoices();
        dialogs_.clear();
        prepareOperations();

        // Names and comments carry the index, so a row in the data file can be traced to the
        // action that made it.
        const QString tag = QString::number(index);
        const QString date = QDate(2006, 1, 1).addDays(random.bounded(365)).toString(Qt::ISODate);
        const QString amount = amountText(random);
        const Kind kind = kindFor(int(random.bounded(100)), c);
        // Needs a list that is not empty; kindFor() has seen to that for the kind being run.
        const auto any = [&random](const auto& list) { return list[int(random.bounded(qsizetype(list.size())))]; };
        switch (kind) {
        case Kind::NewPurse:
            begin(index, {QStringLiteral("newpurse"), QStringLiteral("p") + tag});
            // The answer is queued before the click because the prompt is put during it; the same
            // holds for the questions in the other cases.
            dialogs_.answerPrompt(QStringLiteral("p") + tag);
            clickIn(operations_.get(), "VC4");
            break;
        case Kind::NewAccount:
            begin(index, {QStringLiteral("newaccount"), QStringLiteral("a") + tag});
            dialogs_.answerPrompt(QStringLiteral("a") + tag);
            clickIn(service_.get(), "VC4A");
            break;
        case Kind::Bank: {
            // Draws 0, 1 or 2, so a deposit is twice as likely as a withdrawal.
            const bool deposit = random.bounded(3) != 0;
            begin(index, {QStringLiteral("bank"), deposit ? QStringLiteral("+") : QStringLiteral("-"), amount,
                          QStringLiteral("b") + tag, date});
            typeIn(operations_.get(), "T12", data::dateText(QDate::fromString(date, Qt::ISODate)));
            operations_->findChild<QRadioButton*>(deposit ? QStringLiteral("O1") : QStringLiteral("O2"))->setChecked(true);
            typeIn(operations_.get(), "T9", amount);
            dialogs_.answerPrompt(QStringLiteral("b") + tag);
            clickIn(operations_.get(), "Command1");
            break;
        }
        case Kind::Expense: {
            const qint64 purse = any(c.purses);
            const qint64 account = any(c.accounts);
            begin(index, {QStringLiteral("expense"), QString::number(purse), QString::number(account), amount,
                          QStringLiteral("e") + tag, date});
            chooseIn(operations_.get(), "Combo1", QString::number(purse));
            clickIn(operations_.get(), "VC1");
            typeIn(operations_.get(), "T12", data::dateText(QDate::fromString(date, Qt::ISODate)));
            typeIn(operations_.get(), "R1", amount);
            chooseIn(operations_.get(), "R2", QString::number(account));
            typeIn(operations_.get(), "R3", QStringLiteral("e") + tag);
            typeIn(operations_.get(), "R4", QStringLiteral("n") + tag);
            clickIn(operations_.get(), "B3");
            break;
        }
        case Kind::PurseOperation: {
            const qint64 purse = any(c.purses);
            const bool put = random.bounded(2) != 0;
            begin(index, {QStringLiteral("purse"), QString::number(purse), put ? QStringLiteral("+") : QStringLiteral("-"),
                          amount});
            chooseIn(operations_.get(), "Combo1", QString::number(purse));
            clickIn(operations_.get(), "VC1");
            operations_->findChild<QRadioButton*>(put ? QStringLiteral("O3") : QStringLiteral("O4"))->setChecked(true);
            typeIn(operations_.get(), "T14", amount);
            clickIn(operations_.get(), "Command2");
            break;
        }
        case Kind::DeletePurse: {
            const qint64 purse = any(c.purses);
            begin(index, {QStringLiteral("delpurse"), QString::number(purse)});
            chooseIn(operations_.get(), "Combo1", QString::number(purse));
            clickIn(operations_.get(), "VC1");
            dialogs_.answerQuestion(true);
            clickIn(operations_.get(), "VC3");
            break;
        }
        case Kind::DeleteBank: {
            const Row row = any(c.bank);
            begin(index, {QStringLiteral("delbank"), row.tag});
            deleteOperation(row, "Combo1", "C14");
            break;
        }
        case Kind::DeleteExpense: {
            const Row row = any(c.bills);
            begin(index, {QStringLiteral("delexpense"), row.tag});
            deleteOperation(row, "Combo2", "C15");
            break;
        }
        case Kind::Clear:
            begin(index, {QStringLiteral("clear")});
            service_->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
            dialogs_.answerQuestion(true);
            clickIn(service_.get(), "C16");
            // The service window lives through the whole run, so the box is cleared for the
            // actions that follow.
            service_->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(false);
            break;
        case Kind::Backup:
            begin(index, {QStringLiteral("backup")});
            dialogs_.answerQuestion(true);
            clickIn(service_.get(), "C1");
            break;
        case Kind::Restore:
            begin(index, {QStringLiteral("restore")});
            dialogs_.answerQuestion(true);
            clickIn(service_.get(), "C2");
            break;
        }
        return succeeded(index);
    }

    // Called after run() returned true. A kill between the confirmation and this line leaves a B
    // without an E for an action that was already confirmed.
    void end(int index) { log_.write(QStringLiteral("E\t%1").arg(index)); }

private:
    static QString amountText(QRandomGenerator& random)
    {
        // 1 to 500000 cents, that is 0,01 to 5000,00 and never zero. The cents are padded to two
        // digits: 12305 gives 123,05, which would read 123,5 without the padding.
        const qint64 cents = 1 + qint64(random.bounded(500000));
        return QString::number(cents / 100) + QStringLiteral(",") + QStringLiteral("%1").arg(cents % 100, 2, 10, QChar(u'0'));
    }

    // Also told on standard output, after the log holds it: the test times its kill from here.
    void begin(int index, const QStringList& fields)
    {
        // The log line must be on the disk first: whoever reads "begin" may kill this process at
        // once and still finds the B line.
        log_.write(QStringLiteral("B\t%1\t").arg(index) + fields.join(u'\t'));
        std::printf("begin %d\n", index);
        std::fflush(stdout);
    }

    // A fresh operations window state: lists re-read, no purse loaded.
    void prepareOperations()
    {
        operations_->RefreshRegisters();
        operations_->findChild<QComboBox*>(QStringLiteral("Combo1"))->setEnabled(true);
    }

    void deleteOperation(const Row& row, const char* list, const char* button)
    {
        typeIn(service_.get(), "T12", data::dateText(QDate::fromString(row.date, Qt::ISODate)));
        clickIn(service_.get(), "С12");
        QComboBox* numbers = service_->findChild<QComboBox*>(QString::fromLatin1(list));
        // Picks the row by its number, while the log names it by its tag. A number that is not
        // listed gives index -1, which clears the selection.
        numbers->setCurrentIndex(numbers->findText(QString::number(row.number)));
        dialogs_.answerQuestion(true);
        clickIn(service_.get(), button);
    }

    bool succeeded(int index)
    {
        // An action passes only on positive evidence: no unexpected dialog, no queued answer left
        // over, no error shown and at least one information dialog. A click that silently did
        // nothing therefore fails as well.
        QStringList problems = dialogs_.unexpected();
        if (dialogs_.pendingAnswers() != 0)
            problems << QStringLiteral("answers left");
        bool confirmed = false;
        for (const ui::RecordedDialog& d : dialogs_.shown()) {
            if (d.kind == ui::DialogKind::DatabaseError || d.kind == ui::DialogKind::FatalError
                || d.title == u"Ошибка")
                problems << d.text;
            if (d.kind == ui::DialogKind::Information && d.title == u"Информация")
                confirmed = true;
        }
        if (!confirmed)
            problems << QStringLiteral("no confirmation");
        if (problems.isEmpty())
            return true;
        // Line breaks in the dialog texts become spaces, because the log holds one event per line.
        log_.write(QStringLiteral("X\t%1\t").arg(index) + problems.join(u'|').replace(u'\n', u' ').replace(u'\r', u' '));
        return false;
    }

    // The members are destroyed in reverse order: the service window goes before the operations
    // window it is linked to, and both go before the dialog service.
    Log log_;
    ui::ScriptedDialogService dialogs_;
    std::unique_ptr<operations::OperationsWindow> operations_;
    std::unique_ptr<service::ServiceWindow> service_;
    bool ended_ = false;
};

}  // namespace

int runCrashDriver(const QString& directory, quint64 seed, int first, int last, const QString& logPath)
{
    // Directory and date are set before the driver builds the windows, so that these do not start
    // with another data file or day.
    data::setProgramDirectory(directory);
    data::setToday(QDate(2006, 3, 15));
    Driver driver(logPath);
    std::printf("ready\n");
    std::fflush(stdout);
    for (int index = first; index < last; ++index) {
        if (!driver.run(index, seed))
            return 3;
        driver.end(index);
        if (driver.ended())
            return 0;  // a restore ends the program
    }
    return 0;
}

}  // namespace saldiro::testing
