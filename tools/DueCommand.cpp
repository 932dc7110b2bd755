#include "DueCommand.h"

#include "PasswordInput.h"

#include "books/DueOperations.h"
#include "data/Action.h"
#include "data/Clock.h"
#include "data/DataFile.h"
#include "data/DataFileCheck.h"
#include "data/KeyDerivation.h"
#include "data/Opening.h"

#include <QFileInfo>
#include <QTextStream>

namespace saldiro::tools {
namespace {

QString kindText(books::ScheduleKind kind)
{
    switch (kind) {
    case books::ScheduleKind::Deposit: return QStringLiteral("bank deposit");
    case books::ScheduleKind::Withdrawal: return QStringLiteral("bank withdrawal");
    case books::ScheduleKind::Expense: return QStringLiteral("expense");
    case books::ScheduleKind::PursePut: return QStringLiteral("put into purse");
    case books::ScheduleKind::PurseTake: return QStringLiteral("taken from purse");
    }
    return {};
}

QString refusalText(books::PostRefusal refusal)
{
    switch (refusal) {
    case books::PostRefusal::Gone: return QStringLiteral("the regular operation is gone");
    case books::PostRefusal::NotOpen: return QStringLiteral("posted or skipped already");
    case books::PostRefusal::AmountNeeded: return QStringLiteral("its amount is asked when posting");
    case books::PostRefusal::AmountNotPositive: return QStringLiteral("the amount is not above zero");
    case books::PostRefusal::NoAccount: return QStringLiteral("its account is no longer in the register");
    case books::PostRefusal::NoPurse: return QStringLiteral("its purse is no longer in the register");
    case books::PostRefusal::NoPurseBalance: return QStringLiteral("its purse has no balance row");
    }
    return {};
}

QString lineOf(const books::DueOccurrence& one)
{
    const QString amount = one.fields.amount ? QString::number(one.fields.amount->kopecks() / 100.0, 'f', 2)
                                             : QStringLiteral("(amount asked)");
    return QStringLiteral("%1 #%2 «%3» %4 %5").arg(one.due.toString(Qt::ISODate)).arg(one.schedule).arg(one.fields.name,
                                                                                                       kindText(one.fields.kind), amount);
}

}  // namespace

int dueCommand(const QString& dataFile, const DueCommandOptions& options, QTextStream& out, QTextStream& err)
{
    const QFileInfo target(dataFile);
    const QString folder = target.isDir() ? target.absoluteFilePath() : target.absolutePath();
    if (!target.isDir() && target.fileName() != QStringLiteral("sr.mdb")) {
        err << QStringLiteral("saldiro-datafile: the data file must be sr.mdb (or name its folder): %1\n").arg(dataFile);
        return 1;
    }
    data::setProgramDirectory(folder);
    if (!QFileInfo::exists(data::dataFilePath())) {
        err << QStringLiteral("saldiro-datafile: %1 does not exist\n").arg(data::dataFilePath());
        return 1;
    }
    if (lockedByLoginPassword(data::dataFilePath())) {
        auto login = loginKeyOf(data::dataFilePath(), options.loginPassword);
        if (!login) {
            err << QStringLiteral("saldiro-datafile: %1\n").arg(login.text());
            return 1;
        }
        data::wipeSecret(login->password);
        data::useDataFileKey(data::dataFilePath(), login->key);
        data::wipeSecret(login->key);
    }
    try {
        data::VerifyDataFile();
        QList<books::DueOccurrence> due;
        {
            data::Opening db;
            due = books::dueOccurrences(db, data::today());
        }
        int posted = 0;
        for (const books::DueOccurrence& one : due) {
            if (!options.post) {
                out << lineOf(one) << QStringLiteral(": due\n");
                continue;
            }
            data::Opening db;
            const auto result = books::postOccurrence(db, one.schedule, one.date);
            if (const auto* refused = std::get_if<books::PostRefusal>(&result)) {
                out << lineOf(one) << QStringLiteral(": not posted: ") << refusalText(*refused) << u'\n';
                continue;
            }
            db.commit();
            ++posted;
            out << lineOf(one) << QStringLiteral(": posted\n");
        }
        out << QStringLiteral("due %1, posted %2\n").arg(due.size()).arg(posted);
        return 0;
    } catch (const data::ActionAborted&) {
        err << QStringLiteral("saldiro-datafile: a statement failed; what was posted before it stays posted\n");
    } catch (const data::FatalError& e) {
        err << QStringLiteral("saldiro-datafile: error number %1: %2\n").arg(e.code).arg(e.description);
    }
    return 1;
}

}  // namespace saldiro::tools
