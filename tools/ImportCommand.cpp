/*
 * Imports a bank statement into the books from the command line, either into a local data file or
 * into books on a PostgreSQL server. Both ways prepare access to the books and then share one
 * path, which loads the user's presets and goes on to a real import or a dry run. The real import
 * plans the whole statement, enters it and commits once, so a refusal or an error leaves nothing
 * entered. The dry run uses the same planning and the same options on parts of the statement and
 * never commits. The class at the end registers the options and turns the parsed arguments into
 * one of the two calls.
 */
#include "ImportCommand.h"

#include "PasswordInput.h"

#include "books/Accounts.h"
#include "books/Purses.h"
#include "books/statements/BankValues.h"
#include "books/statements/Fingerprints.h"
#include "books/statements/ImportPlan.h"
#include "books/statements/StatementReader.h"
#include "books/statements/UserPresets.h"
#include "data/DataFile.h"
#include "data/DataFileCheck.h"
#include "data/KeyDerivation.h"
#include "data/Opening.h"
#include "data/ServerBooks.h"
#include "data/Sqlite.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QTextStream>

namespace saldiro::tools {
namespace {

using statements::Fate;
using statements::PlannedRow;

// Pads with zeros on the left and never cuts: 5 at width 2 gives "05", and a longer number is
// appended whole.
void appendDigits(QString& line, qint64 number, int width)
{
    const QString digits = QString::number(number);
    for (qsizetype i = digits.size(); i < width; ++i)
        line += u'0';
    line += digits;
}

// The words of the row lines in the user's language and the locale's decimal point, looked up
// once for the whole statement.
struct RowWords {
    QString line = QCoreApplication::translate("ImportCommand", "строка ");
    QString skipped = QCoreApplication::translate("ImportCommand", "пропущена: ");
    QString deposit = QCoreApplication::translate("ImportCommand", "поступление в банк");
    QString withdrawal = QCoreApplication::translate("ImportCommand", "снятие из банка");
    QString expense = QCoreApplication::translate("ImportCommand", "расход по счету %1 из кошелька %2");
    // Only the first character of the locale's separator is used; under a Russian locale it is a
    // comma.
    QChar point = QLocale().decimalPoint().front();
};

// "строка 12: 01.03.2006 -250,00 «Продукты» ..." built by appending: a statement of half a
// million rows spent a seventh of the dry run formatting these with QDate::toString and arg().
QString rowLine(const PlannedRow& planned, std::optional<qint64> purse, const RowWords& words)
{
    const statements::StatementRow& row = planned.row;
    QString line;
    // The 64 characters leave room for the date, the amount and the fixed words beside the
    // description, so the appends below seldom have to reallocate.
    line.reserve(64 + row.description.size());
    line += words.line;
    line += QString::number(row.line);
    line += QLatin1String(": ");
    // A row whose date is not valid is still printed, with its line number but without a date.
    if (row.date.isValid()) {
        appendDigits(line, row.date.day(), 2);
        line += u'.';
        appendDigits(line, row.date.month(), 2);
        line += u'.';
        appendDigits(line, row.date.year(), 4);
        line += u' ';
    }
    // The amount is printed for these two states only; a row in any other state goes straight to
    // its description.
    if (row.state == statements::RowState::Ready || row.state == statements::RowState::NotCompleted) {
        const qint64 signedKopecks = row.amount.kopecks();
        // The sign is removed in unsigned arithmetic, because negating the smallest qint64 would
        // overflow. -25000 becomes 25000.
        const quint64 kopecks = signedKopecks < 0 ? 0 - quint64(signedKopecks) : quint64(signedKopecks);
        // The minus is written apart from the number since the whole roubles can be zero: -50
        // kopecks must read "-0,50", and 0 alone would carry no sign.
        if (signedKopecks < 0)
            line += u'-';
        line += QString::number(kopecks / 100);
        line += words.point;
        // Padded to two digits, so 25005 kopecks end in "05" and not in "5".
        appendDigits(line, qint64(kopecks % 100), 2);
        line += u' ';
    }
    line += u'«';
    line += row.description;
    line += QStringLiteral("» ");
    // A row that was not chosen ends with its reason and never gets as far as the question of what
    // it would become.
    if (!planned.chosen)
        return line + words.skipped + statements::leftOutReason(planned);
    switch (statements::fateOf(planned, purse)) {
    case Fate::Deposit:
        return line + words.deposit;
    case Fate::Withdrawal:
        return line + words.withdrawal;
    case Fate::Expense:
        // Relies on fateOf answering Expense only when both the account and the purse are there,
        // as neither is checked here.
        return line + words.expense.arg(*planned.account).arg(*purse);
    }
    return line;
}

// What importPlan would do with the plan: the rows it would enter, refused as it would be
// when an expense's account is not in the register. The purse's balance row is checked before.
data::Result<statements::ImportDone, statements::ImportRefusal> dryRunOf(const data::Opening& db,
                                                                         const statements::ImportPlan& plan,
                                                                         std::optional<qint64> purse)
{
    statements::ImportDone done;
    // Remembers the accounts already found, so that a statement with thousands of expenses on one
    // account asks the books once.
    QSet<qint64> accountsChecked;
    for (const PlannedRow& planned : plan.rows) {
        // A row that is not chosen or has no fingerprint is not counted as imported, and its
        // account is not looked up.
        if (!planned.chosen || planned.fingerprint.isEmpty())
            continue;
        if (statements::fateOf(planned, purse) == Fate::Expense && !accountsChecked.contains(*planned.account)) {
            // One missing account refuses the whole result, whatever number of rows had been
            // counted before it.
            if (!books::accountExists(db, *planned.account))
                return data::refused(statements::ImportRefusal::AccountGone);
            accountsChecked.insert(*planned.account);
        }
        ++done.imported;
    }
    return done;
}

// The purse and the account the options name, before any row is planned.
bool codesExist(const data::Opening& db, const ImportCommandOptions& options, QTextStream& err)
{
    // The dry run depends on this check, as its own pass over the rows looks only at accounts.
    if (options.purse && !books::purseBalance(db, *options.purse)) {
        err << QStringLiteral("saldiro-datafile: ") + QCoreApplication::translate("ImportCommand", "у кошелька %1 нет записи об остатке (или нет такого кошелька)").arg(*options.purse) << u'\n';
        return false;
    }
    if (options.account && !books::accountExists(db, *options.account)) {
        err << QStringLiteral("saldiro-datafile: ") + QCoreApplication::translate("ImportCommand", "счета %1 нет в справочнике").arg(*options.account) << u'\n';
        return false;
    }
    return true;
}

// What the options add to the plan: the account of money out that no rule maps, and the
// probable duplicates when they are to be kept.
void applyOptions(statements::ImportPlan& plan, const ImportCommandOptions& options)
{
    for (PlannedRow& planned : plan.rows) {
        // Only money going out is touched, and only where the plan has no account yet, so an
        // account chosen by a rule wins over the option.
        if (planned.row.amount.isNegative() && !planned.account && options.account)
            planned.account = options.account;
        // The state is checked too, so that keeping probable duplicates does not bring in rows
        // that are not completed or could not be read.
        if (options.keepProbable && planned.probableDuplicate() && planned.row.state == statements::RowState::Ready)
            planned.chosen = true;
    }
}

// Any refusal other than a missing purse balance is worded as a missing account, so a new kind of
// refusal needs its own text here.
void reportRefusal(statements::ImportRefusal refusal, QTextStream& err)
{
    err << QStringLiteral("saldiro-datafile: ")
        << (refusal == statements::ImportRefusal::NoPurseBalance
                ? QCoreApplication::translate("ImportCommand", "у кошелька нет записи об остатке; ничего не импортировано")
                : QCoreApplication::translate("ImportCommand", "счета одной из операций больше нет в справочнике; ничего не импортировано"))
        << u'\n';
}

// The real import. One opening covers the check of the codes, the planning, the entering and the
// commit, and each early return leaves it uncommitted.
int importWhole(const QString& statementPath, const statements::ReadOptions& read, const ImportCommandOptions& options,
                QTextStream& out, QTextStream& err)
{
    const statements::Statement statement = statements::readStatementFile(statementPath, read);
    // A statement that cannot be read is reported before the books are opened.
    if (!statement.reading) {
        err << QStringLiteral("saldiro-datafile: %1\n").arg(statement.reading.text());
        return 1;
    }
    data::Opening db;
    if (!codesExist(db, options, err))
        return 1;
    statements::ImportPlan plan = statements::planImport(db, statement);
    // Has to stand between planning and entering: it changes which rows are chosen and which
    // account they go to.
    applyOptions(plan, options);
    const auto result = statements::importPlan(db, plan, options.purse);
    if (!result) {
        reportRefusal(result.kind(), err);
        return 1;
    }
    const statements::ImportDone& done = *result;
    const RowWords words;
    // The rows are printed from the plan before the commit, while the summary comes after it, so
    // the summary is the sign that the import was stored.
    for (const PlannedRow& planned : plan.rows)
        out << rowLine(planned, options.purse, words) << u'\n';
    db.commit();
    // Skipped is whatever was planned and not entered: 120 rows with 115 imported give 5.
    out << QCoreApplication::translate("ImportCommand", "импортировано %1, пропущено %2").arg(done.imported).arg(plan.rows.size() - done.imported) << u'\n';
    return 0;
}

// Rows planned and printed at a time by the dry run.
constexpr qsizetype kPartRows = 4096;

// The dry run plans as the window's reading does and enters nothing (entering every row only to
// roll it back cost twenty times the reading). It goes through the statement a part at a time,
// each part planned as the window plans the whole, with the fingerprints counted over all of it,
// printed and let go: half a million rows are never all held.
int dryRun(const QString& statementPath, const statements::ReadOptions& read, const ImportCommandOptions& options,
           QTextStream& out, QTextStream& err)
{
    // The text is held whole, unlike the rows, because it may have to be read a second time below.
    const auto text = statements::readStatementText(statementPath, read.encoding);
    if (!text) {
        err << QStringLiteral("saldiro-datafile: %1\n").arg(text.text());
        return 1;
    }
    data::Opening db;
    if (!codesExist(db, options, err))
        return 1;
    // Lives through the whole statement while the parts come and go, so that equal rows in
    // different parts are still told apart.
    statements::FingerprintCounter counter;
    bool completedCounted = false;
    statements::Statement part;
    // Runs parallel to the rows of `part`, one fingerprint for each row at the same index; the two
    // are filled and emptied together.
    QStringList fingerprints;
    qsizetype rows = 0;
    qsizetype imported = 0;
    // Once set, no further row is collected, planned or printed, and the run ends with the
    // refusal.
    std::optional<statements::ImportRefusal> refused;
    const RowWords words;
    // Plans, prints and empties the part collected so far. It does nothing for an empty part, so
    // the closing call after the reading needs no test of its own.
    const auto planPart = [&] {
        if (part.rows.isEmpty() || refused)
            return;
        // The fingerprints are passed in and not left to the planning, which sees one part only.
        // Of two equal rows, the 10th and the 5000th of the statement, the second falls into
        // another part.
        statements::ImportPlan plan = statements::planImport(db, part, fingerprints);
        applyOptions(plan, options);
        const auto result = dryRunOf(db, plan, options.purse);
        if (!result) {
            // The part that is refused prints none of its rows, though parts before it may already
            // have been printed.
            refused = result.kind();
            return;
        }
        for (const PlannedRow& planned : plan.rows)
            out << rowLine(planned, options.purse, words) << u'\n';
        imported += result->imported;
        rows += plan.rows.size();
        // Emptied only after the lines are printed and counted; the next part starts from nothing.
        part.rows.clear();
        fingerprints.clear();
    };
    const statements::Statement statement = statements::readStatementRows(*text, read, [&](statements::StatementRow&& row) {
        // The reader goes on delivering rows after a refusal, so they are dropped here.
        if (refused)
            return;
        // A not-completed row is numbered after every completed row equal to it: they are
        // counted once, through the whole statement, when the first such row comes.
        if (row.state == statements::RowState::NotCompleted && !completedCounted) {
            // A second reading of the same text inside the first, which only counts. A statement
            // where every row is completed never pays for it.
            statements::readStatementRows(*text, read, [&](statements::StatementRow&& any) { counter.countCompleted(any); });
            completedCounted = true;
        }
        // Taken before the row is moved into the part, as the moved-from row can no longer be
        // relied on. The calls must follow the order of the statement.
        fingerprints.append(counter.next(row));
        part.rows.append(std::move(row));
        // With 10000 rows this plans 4096 twice, and the remaining 1808 wait for the call after
        // the reading.
        if (part.rows.size() >= kPartRows)
            planPart();
    });
    // Looked at before the last part is planned, so a statement that fails in reading gets no
    // summary, even if earlier parts were printed.
    if (!statement.reading) {
        err << QStringLiteral("saldiro-datafile: %1\n").arg(statement.reading.text());
        return 1;
    }
    planPart();
    if (refused) {
        reportRefusal(*refused, err);
        return 1;
    }
    // Both numbers are summed over the parts, and the skipped rows are the difference between
    // them.
    out << QCoreApplication::translate("ImportCommand", "пробный прогон, ничего не записано: импортировано %1, пропущено %2").arg(imported).arg(rows - imported)
        << u'\n';
    return 0;
}

// The import on the books of the run, once `check` (which may throw) has passed.
int importInto(const QString& statementPath, const ImportCommandOptions& options, QTextStream& out, QTextStream& err,
               const std::function<void()>& check)
{
    try {
        // Called inside the try, so that whatever error it throws is reported in the same words as
        // one from the import itself.
        check();
        QList<statements::ColumnMap> presets;
        {
            // The presets are read in an opening of their own, closed before the import or the dry
            // run makes its own.
            data::Opening db;
            presets = statements::userPresets(db);
        }
        statements::ReadOptions read;
        read.presetName = options.preset;
        read.userPresets = presets;
        // The result of either one becomes the result of the command; the lines after the handlers
        // serve only for exceptions.
        return options.dryRun ? dryRun(statementPath, read, options, out, err)
                              : importWhole(statementPath, read, options, out, err);
    } catch (const data::ActionAborted&) {
        // True for the real import because its single commit is the last thing done to the books.
        err << QStringLiteral("saldiro-datafile: ") + QCoreApplication::translate("ImportCommand", "запись не удалась; ничего не импортировано") << u'\n';
    } catch (const data::FatalError& e) {
        err << QStringLiteral("saldiro-datafile: ") + QCoreApplication::translate("ImportCommand", "ошибка номер %1: %2").arg(e.code).arg(e.description) << u'\n';
    }
    return 1;
}

}  // namespace

// Brings a local data file to the point where it can be opened: the folder is set, the file is
// known to exist and, where needed, its key is registered. Each failure on the way is reported and
// returns 1 before the statement is touched.
int importStatement(const QString& dataFile, const QString& statementPath, const ImportCommandOptions& options,
                    QTextStream& out, QTextStream& err)
{
    // The program keeps its books as sr.mdb in its data folder: either may be named.
    const QFileInfo target(dataFile);
    const QString folder = target.isDir() ? target.absoluteFilePath() : target.absolutePath();
    // Any other file name is refused, because only the folder is handed on and a different file in
    // it would be ignored without a word.
    if (!target.isDir() && target.fileName() != QStringLiteral("sr.mdb")) {
        err << QStringLiteral("saldiro-datafile: ") + QCoreApplication::translate("ImportCommand", "файл данных должен называться sr.mdb (или укажите его папку): %1").arg(dataFile) << u'\n';
        return 1;
    }
    // Comes before dataFilePath() is first asked, as the existence check and the key below both
    // use that path.
    data::setProgramDirectory(folder);
    if (!QFileInfo::exists(data::dataFilePath())) {
        err << QStringLiteral("saldiro-datafile: ") + QCoreApplication::translate("ImportCommand", "файла %1 нет").arg(data::dataFilePath()) << u'\n';
        return 1;
    }
    // Books locked by a login password open with the key derived from it, as at start-up.
    if (lockedByLoginPassword(data::dataFilePath())) {
        auto login = loginKeyOf(data::dataFilePath(), options.loginPassword);
        if (!login) {
            err << QStringLiteral("saldiro-datafile: %1\n").arg(login.text());
            return 1;
        }
        // Neither secret is kept longer than needed: the password goes once the key is derived,
        // the key once it has been registered for the file.
        data::wipeSecret(login->password);
        data::useDataFileKey(data::dataFilePath(), login->key);
        data::wipeSecret(login->key);
    }
    // The check of the file is passed on and not run here, because importInto has the handlers for
    // what it may throw.
    return importInto(statementPath, options, out, err, [] { data::VerifyDataFile(); });
}

// The counterpart for books on a server: it selects the server, connects once, and then joins the
// same path as the local file.
int importStatementOnServer(const QString& conninfo, const QString& statementPath, const ImportCommandOptions& options,
                            QTextStream& out, QTextStream& err)
{
    data::useServer(conninfo);
    // Connected and checked once first: an empty database gets the schema, a foreign one is
    // refused, before anything of the statement is read.
    bool needsPassword = false;
    try {
        // Sets the flag when the failure is for want of a password, which decides between the two
        // messages below.
        data::connectToBooksServer(&needsPassword);
    } catch (const data::FatalError& e) {
        err << QStringLiteral("saldiro-datafile: ")
            << (needsPassword ? QCoreApplication::translate("ImportCommand", "сервер книг %1 требует пароль, а его нет ни в строке подключения, "
                                                                             "ни в PGPASSWORD, ни в ~/.pgpass; ничего не импортировано")
                                    .arg(data::serverLinkName())
                              : QCoreApplication::translate("ImportCommand", "книги на сервере %1 не открыты: %2; ничего не импортировано")
                                    .arg(data::serverLinkName(), e.description))
            << u'\n';
        return 1;
    }
    // The check is empty because the connection above has already been made and tested.
    return importInto(statementPath, options, out, err, [] {});
}

namespace {

// Gives nothing for an option that was not set. `ok` is only ever lowered, never raised, so
// several options can share one flag and an earlier mistake is not forgotten.
std::optional<qint64> codeOption(const QCommandLineParser& parser, const QCommandLineOption& option, bool* ok)
{
    if (!parser.isSet(option))
        return std::nullopt;
    bool isNumber = false;
    // "12a" is not accepted as 12: the conversion fails as a whole and the flag tells it.
    const qint64 code = parser.value(option).toLongLong(&isNumber);
    if (!isNumber)
        *ok = false;
    return code;
}

}  // namespace

// Has to be constructed before the parser processes the arguments, since it registers the options.
// The same option objects are kept as members and used again in `run` to ask for the values.
ImportCommandLine::ImportCommandLine(QCommandLineParser& parser)
    : preset_(QStringLiteral("preset"),
              QCoreApplication::translate("ImportCommand", "import: читать выписку по раскладке NAME (встроенной или сохранённой в окне импорта)."),
              QStringLiteral("NAME")),
      purse_(QStringLiteral("purse"), QCoreApplication::translate("ImportCommand", "import: расходы оплачивает кошелек CODE."), QStringLiteral("CODE")),
      account_(QStringLiteral("account"), QCoreApplication::translate("ImportCommand", "import: списания, которых не отнесло ни одно правило, — на счет CODE."),
               QStringLiteral("CODE")),
      dryRun_(QStringLiteral("dry-run"), QCoreApplication::translate("ImportCommand", "import: показать, что было бы импортировано, ничего не записывая.")),
      keepProbable_(QStringLiteral("keep-probable"),
                    QCoreApplication::translate("ImportCommand", "import: импортировать и строки, которые, возможно, повторяют операцию книг.")),
      server_(QStringLiteral("server"),
              QCoreApplication::translate("ImportCommand", "import: книги на сервере PostgreSQL CONNINFO (строка подключения libpq) вместо DATAFILE."),
              QStringLiteral("CONNINFO"))
{
    parser.addOptions({preset_, purse_, account_, dryRun_, keepProbable_, server_});
}

// Returns 2 for a wrong command line and otherwise what the import returns, 0 or 1.
int ImportCommandLine::run(const QCommandLineParser& parser, const QStringList& positional) const
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    bool ok = true;
    ImportCommandOptions options;
    // Empty when the option was not given.
    options.preset = parser.value(preset_);
    options.purse = codeOption(parser, purse_, &ok);
    options.account = codeOption(parser, account_, &ok);
    options.dryRun = parser.isSet(dryRun_);
    options.keepProbable = parser.isSet(keepProbable_);
    // Handed on as a function and not called here, so the password is asked for only when the
    // books turn out to be locked by one.
    options.loginPassword = readLoginPassword;
    const bool onServer = parser.isSet(server_);
    // The first positional argument is the command word itself: a local import has three, with
    // DATAFILE and STATEMENT, and with a server there are two. A server option holding only spaces
    // counts as a mistake.
    if (positional.size() != (onServer ? 2 : 3) || !ok || (onServer && parser.value(server_).trimmed().isEmpty())) {
        err << QCoreApplication::translate("ImportCommand", "использование: saldiro-datafile import DATAFILE STATEMENT [--preset NAME] [--purse CODE] "
                                          "[--account CODE] [--dry-run] [--keep-probable]")
            << u'\n'
            << QCoreApplication::translate("ImportCommand", "               saldiro-datafile import --server CONNINFO STATEMENT [...]") << u'\n';
        return 2;
    }
    // The count checked above is what makes these indexes valid: the statement is at 1 with a
    // server and at 2 after a data file.
    if (onServer)
        return importStatementOnServer(parser.value(server_), positional[1], options, out, err);
    return importStatement(positional[1], positional[2], options, out, err);
}

}  // namespace saldiro::tools
