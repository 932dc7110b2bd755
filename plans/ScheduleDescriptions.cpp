#include "ScheduleDescriptions.h"

#include "PlansTexts.h"

#include "data/Values.h"

namespace saldiro::plans {
namespace {

// The Russian plural of a count: 1 неделя, 2 недели, 5 недель.
QString counted(int n, const QString& one, const QString& few, const QString& many)
{
    const int tens = n % 100;
    const int last = n % 10;
    if (tens >= 11 && tens <= 14)
        return many;
    if (last == 1)
        return one;
    if (last >= 2 && last <= 4)
        return few;
    return many;
}

QString stepText(const books::RepeatRule& rule)
{
    const int n = rule.every;
    using books::RepeatUnit;
    if (rule.unit == RepeatUnit::MonthEnd)
        return n == 1 ? QStringLiteral("в последний день месяца")
                      : QStringLiteral("в последний день каждого %1-го месяца").arg(n);
    if (n == 1) {
        switch (rule.unit) {
        case RepeatUnit::Days: return QStringLiteral("каждый день");
        case RepeatUnit::Weeks: return QStringLiteral("каждую неделю");
        case RepeatUnit::Months: return QStringLiteral("каждый месяц");
        case RepeatUnit::Years: return QStringLiteral("каждый год");
        case RepeatUnit::MonthEnd: break;
        }
    }
    const QString every = counted(n, QStringLiteral("каждый"), QStringLiteral("каждые"), QStringLiteral("каждые"));
    switch (rule.unit) {
    case RepeatUnit::Days: return QStringLiteral("%1 %2 %3").arg(every).arg(n).arg(counted(n, QStringLiteral("день"), QStringLiteral("дня"), QStringLiteral("дней")));
    case RepeatUnit::Weeks:
        return QStringLiteral("%1 %2 %3")
            .arg(counted(n, QStringLiteral("каждую"), QStringLiteral("каждые"), QStringLiteral("каждые")))
            .arg(n)
            .arg(counted(n, QStringLiteral("неделю"), QStringLiteral("недели"), QStringLiteral("недель")));
    case RepeatUnit::Months: return QStringLiteral("%1 %2 %3").arg(every).arg(n).arg(counted(n, QStringLiteral("месяц"), QStringLiteral("месяца"), QStringLiteral("месяцев")));
    case RepeatUnit::Years: return QStringLiteral("%1 %2 %3").arg(every).arg(n).arg(counted(n, QStringLiteral("год"), QStringLiteral("года"), QStringLiteral("лет")));
    case RepeatUnit::MonthEnd: break;
    }
    return {};
}

}  // namespace

const QStringList& kindNames()
{
    static const QStringList names{QStringLiteral("Поступление в банк"), QStringLiteral("Снятие из банка"),
                                   QStringLiteral("Расход"), QStringLiteral("В кошелек"), QStringLiteral("Из кошелька")};
    return names;
}

QString kindName(books::ScheduleKind kind)
{
    const int index = static_cast<int>(kind) - 1;
    return index >= 0 && index < kindNames().size() ? kindNames()[index] : QString();
}

QString repeatText(const books::RepeatRule& rule)
{
    QString text = stepText(rule) + QStringLiteral(" с ") + data::dateText(rule.first);
    if (rule.weekend == books::WeekendRule::Before)
        text += QStringLiteral(", выходной — на пятницу");
    else if (rule.weekend == books::WeekendRule::After)
        text += QStringLiteral(", выходной — на понедельник");
    if (rule.endCount > 0)
        text += QStringLiteral(", %1 раз").arg(rule.endCount);
    if (rule.endDate.isValid())
        text += QStringLiteral(", до ") + data::dateText(rule.endDate);
    return text;
}

QString amountText(const books::ScheduleFields& fields)
{
    return fields.amount ? fields.amount->groupedText() : texts::kAsk;
}

QString refusalText(const books::ScheduleCheck& check)
{
    using books::ScheduleRefusal;
    switch (check.refusal) {
    case ScheduleRefusal::NoName: return texts::kNoName;
    case ScheduleRefusal::AmountNotPositive: return texts::kAmountNotPositive;
    case ScheduleRefusal::NoAccount: return texts::kNoAccount;
    case ScheduleRefusal::NoPurse: return texts::kNoPurse;
    case ScheduleRefusal::Gone: return texts::kGone;
    case ScheduleRefusal::Rule: break;
    }
    switch (check.rule.value_or(books::RuleRefusal::NoFirstDate)) {
    case books::RuleRefusal::NoFirstDate: return texts::kBadFirstDate;
    case books::RuleRefusal::EveryBelowOne: return texts::kEveryBelowOne;
    case books::RuleRefusal::StepOverHundredYears: return texts::kOverHundredYears;
    case books::RuleRefusal::EndBeforeStart: return texts::kEndBeforeStart;
    case books::RuleRefusal::EndCountBelowOne: return texts::kEndCountBelowOne;
    }
    return {};
}

QString refusalText(books::PostRefusal refusal, const books::DueOccurrence& occurrence)
{
    using books::PostRefusal;
    switch (refusal) {
    case PostRefusal::Gone: return texts::kGone;
    case PostRefusal::NotOpen: return texts::kNotOpen.arg(occurrence.fields.name, data::dateText(occurrence.date));
    case PostRefusal::AmountNeeded: return texts::kNoAmount;
    case PostRefusal::AmountNotPositive: return texts::kAmountNotPositive;
    case PostRefusal::NoAccount: return texts::kNoAccount;
    case PostRefusal::NoPurse: return texts::kNoPurse;
    case PostRefusal::NoPurseBalance: return texts::kNoPurseBalance;
    }
    return {};
}

}  // namespace saldiro::plans
