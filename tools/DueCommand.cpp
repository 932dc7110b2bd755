/*
 * Lists the occurrences of regular operations that are due today and, when asked, posts them into
 * the books. The data file is located and, if a login password locks it, unlocked before anything
 * is opened; it is then verified, and the due list is read in one short opening. Each posting then
 * runs in an opening of its own with its own commit, so a later failure leaves the earlier
 * postings in place. Refusals are reported among the results on the output stream, while errors
 * that stop the run go to the error stream and give the result 1.
 */
#include "DueCommand.h"

#include "PasswordInput.h"

#include "books/DueOperations.h"
#include "data/Action.h"
#include "data/Clock.h"
#include "data/DataFile.h"
#include "data/DataFileCheck.h"
#include "data/KeyDerivation.h"
#include "data/Opening.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace saldiro::tools {
namespace {

// A kind without a case here gives an empty text, so a new kind needs a line in this switch to be
// named in the output.
QString kindText(books::ScheduleKind kind)
{
    switch (kind) {
    case books::ScheduleKind::Deposit: return QCoreApplication::translate("DueCommand", "поступление в банк");
    case books::ScheduleKind::Withdrawal: return QCoreApplication::translate("DueCommand", "снятие из банка");
    case books::ScheduleKind::Expense: return QCoreApplication::translate("DueCommand", "расход");
    case books::ScheduleKind::PursePut: return QCoreApplication::translate("DueCommand", "в кошелек");
    case books::ScheduleKind::PurseTake: return QCoreApplication::translate("DueCommand", "из кошелька");
    }
    return {};
}

// Worded to follow "не проведена: " in the line of an occurrence that was not posted.
QString refusalText(books::PostRefusal refusal)
{
    switch (refusal) {
    case books::PostRefusal::Gone: return QCoreApplication::translate("DueCommand", "регулярной операции уже нет");
    case books::PostRefusal::NotOpen: return QCoreApplication::translate("DueCommand", "уже проведена или пропущена");
    case books::PostRefusal::AmountNeeded: return QCoreApplication::translate("DueCommand", "ее сумма спрашивается при проведении");
    case books::PostRefusal::AmountNotPositive: return QCoreApplication::translate("DueCommand", "сумма не больше нуля");
    case books::PostRefusal::NoAccount: return QCoreApplication::translate("DueCommand", "ее счета больше нет в справочнике");
    case books::PostRefusal::NoPurse: return QCoreApplication::translate("DueCommand", "ее кошелька больше нет в справочнике");
    case books::PostRefusal::NoPurseBalance: return QCoreApplication::translate("DueCommand", "у ее кошелька нет записи об остатке");
    }
    return {};
}

QString lineOf(const books::DueOccurrence& one)
{
    // The amount is missing when it is asked for at posting. Otherwise kopecks become roubles with
    // two decimals: 12550 gives "125.50".
    const QString amount = one.fields.amount ? QString::number(one.fields.amount->kopecks() / 100.0, 'f', 2)
                                             : QCoreApplication::translate("DueCommand", "(сумма спрашивается)");
    // The name goes in with the last three values in a single replacement, so a name that itself
    // contains something like %5 is printed as it is and not filled in.
    return QStringLiteral("%1 #%2 «%3» %4 %5").arg(one.due.toString(Qt::ISODate)).arg(one.schedule).arg(one.fields.name,
                                                                                                       kindText(one.fields.kind), amount);
}

}  // namespace

// The order of the steps is fixed: the folder, then the key if the books are locked, then the
// check of the file, and only then the first opening.
int dueCommand(const QString& dataFile, const DueCommandOptions& options, QTextStream& out, QTextStream& err)
{
    const QFileInfo target(dataFile);
    const QString folder = target.isDir() ? target.absoluteFilePath() : target.absolutePath();
    // A folder is accepted as it is; a file is accepted only under this name, since only its
    // folder is passed on.
    if (!target.isDir() && target.fileName() != QStringLiteral("sr.mdb")) {
        err << QCoreApplication::translate("DueCommand", "saldiro-datafile: файл данных должен называться sr.mdb (или укажите его папку): %1\n").arg(dataFile);
        return 1;
    }
    // Set before the first use of dataFilePath(), so that the path asked for below belongs to the
    // folder that was named.
    data::setProgramDirectory(folder);
    if (!QFileInfo::exists(data::dataFilePath())) {
        err << QCoreApplication::translate("DueCommand", "saldiro-datafile: %1 не существует\n").arg(data::dataFilePath());
        return 1;
    }
    if (lockedByLoginPassword(data::dataFilePath())) {
        auto login = loginKeyOf(data::dataFilePath(), options.loginPassword);
        if (!login) {
            err << QStringLiteral("saldiro-datafile: %1\n").arg(login.text());
            return 1;
        }
        // The password is wiped as soon as the key has been derived, and the key only after it has
        // been registered for the file.
        data::wipeSecret(login->password);
        data::useDataFileKey(data::dataFilePath(), login->key);
        data::wipeSecret(login->key);
    }
    try {
        data::VerifyDataFile();
        QList<books::DueOccurrence> due;
        {
            // The inner block closes this opening before the loop makes its own; the list of what
            // is due outlives it.
            data::Opening db;
            due = books::dueOccurrences(db, data::today());
        }
        int posted = 0;
        for (const books::DueOccurrence& one : due) {
            if (!options.post) {
                out << lineOf(one) << QCoreApplication::translate("DueCommand", ": к проведению\n");
                continue;
            }
            // A fresh opening for each occurrence makes each commit cover one posting only.
            data::Opening db;
            const auto result = books::postOccurrence(db, one.schedule, one.date);
            // A refusal leaves this opening uncommitted and the loop goes on; it does not change
            // the result of the command.
            if (!result) {
                out << lineOf(one) << QCoreApplication::translate("DueCommand", ": не проведена: ") << refusalText(result.kind()) << u'\n';
                continue;
            }
            // Committed before it is counted and printed, so "проведена" appears only for a
            // posting that has been stored.
            db.commit();
            ++posted;
            out << lineOf(one) << QCoreApplication::translate("DueCommand", ": проведена\n");
        }
        // With three due and one refused this says 3 and 2; without posting the second number is
        // 0.
        out << QCoreApplication::translate("DueCommand", "к проведению %1, проведено %2\n").arg(due.size()).arg(posted);
        return 0;
    } catch (const data::ActionAborted&) {
        err << QCoreApplication::translate("DueCommand", "saldiro-datafile: запрос не выполнен; проведенное до него остается проведенным\n");
    } catch (const data::FatalError& e) {
        err << QCoreApplication::translate("DueCommand", "saldiro-datafile: ошибка номер %1: %2\n").arg(e.code).arg(e.description);
    }
    // Reached only from the two handlers above, as a run without errors has already returned 0.
    return 1;
}

}  // namespace saldiro::tools
