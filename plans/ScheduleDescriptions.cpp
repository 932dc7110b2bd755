/*
 * Turns the parts of a schedule into Russian wording for the grid and the message boxes.
 * repeatText puts the phrase from stepText in front of the first date and adds the weekend rule
 * and the end; stepText in turn leans on counted for the noun forms. The two refusalText overloads
 * translate the refusals of storing and of posting into the messages of PlansTexts. Nothing is
 * kept between calls, so the wording follows the translator installed at the time.
 */
#include "ScheduleDescriptions.h"

#include "PlansTexts.h"

#include "data/Values.h"

#include <QCoreApplication>

namespace saldiro::plans {
namespace {

// The Russian plural of a count: 1 неделя, 2 недели, 5 недель.
QString counted(int n, const QString& one, const QString& few, const QString& many)
{
    // The last two digits are checked before the last one, because 11 to 14 take the "many" form
    // whatever they end in. So 11 gives "недель", while 21 goes on to the last digit and gives
    // "неделя", 22 "недели" and 25 "недель".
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
    // The month end is settled first, since its phrase has no counted noun: every = 3 gives "в
    // последний день каждого 3-го месяца". The MonthEnd cases in the switches below are there just
    // to name each unit.
    if (rule.unit == RepeatUnit::MonthEnd)
        return n == 1 ? QCoreApplication::translate("ScheduleDescriptions", "в последний день месяца")
                      : QCoreApplication::translate("ScheduleDescriptions", "в последний день каждого %1-го месяца").arg(n);
    // A step of 1 is said without the number: "каждый месяц", not "каждый 1 месяц".
    if (n == 1) {
        switch (rule.unit) {
        case RepeatUnit::Days: return QCoreApplication::translate("ScheduleDescriptions", "каждый день");
        case RepeatUnit::Weeks: return QCoreApplication::translate("ScheduleDescriptions", "каждую неделю");
        case RepeatUnit::Months: return QCoreApplication::translate("ScheduleDescriptions", "каждый месяц");
        case RepeatUnit::Years: return QCoreApplication::translate("ScheduleDescriptions", "каждый год");
        case RepeatUnit::MonthEnd: break;
        }
    }
    // The masculine word for days, months and years; it follows the count as the noun does, so 21
    // gives "каждый 21 день" and 2 gives "каждые 2 дня". Weeks are feminine and choose their own
    // word below.
    const QString every = counted(n, QCoreApplication::translate("ScheduleDescriptions", "каждый"), QCoreApplication::translate("ScheduleDescriptions", "каждые"), QCoreApplication::translate("ScheduleDescriptions", "каждые"));
    switch (rule.unit) {
    case RepeatUnit::Days: return QStringLiteral("%1 %2 %3").arg(every).arg(n).arg(counted(n, QCoreApplication::translate("ScheduleDescriptions", "день"), QCoreApplication::translate("ScheduleDescriptions", "дня"), QCoreApplication::translate("ScheduleDescriptions", "дней")));
    case RepeatUnit::Weeks:
        return QStringLiteral("%1 %2 %3")
            .arg(counted(n, QCoreApplication::translate("ScheduleDescriptions", "каждую"), QCoreApplication::translate("ScheduleDescriptions", "каждые"), QCoreApplication::translate("ScheduleDescriptions", "каждые")))
            .arg(n)
            .arg(counted(n, QCoreApplication::translate("ScheduleDescriptions", "неделю"), QCoreApplication::translate("ScheduleDescriptions", "недели"), QCoreApplication::translate("ScheduleDescriptions", "недель")));
    case RepeatUnit::Months: return QStringLiteral("%1 %2 %3").arg(every).arg(n).arg(counted(n, QCoreApplication::translate("ScheduleDescriptions", "месяц"), QCoreApplication::translate("ScheduleDescriptions", "месяца"), QCoreApplication::translate("ScheduleDescriptions", "месяцев")));
    case RepeatUnit::Years: return QStringLiteral("%1 %2 %3").arg(every).arg(n).arg(counted(n, QCoreApplication::translate("ScheduleDescriptions", "год"), QCoreApplication::translate("ScheduleDescriptions", "года"), QCoreApplication::translate("ScheduleDescriptions", "лет")));
    case RepeatUnit::MonthEnd: break;
    }
    return {};
}

}  // namespace

QStringList kindNames()
{
    // The position in this list is the ScheduleKind value minus 1. The window fills its kind box
    // from it and casts the index back, so a reordered list would store the wrong kind.
    const QStringList names{QCoreApplication::translate("ScheduleDescriptions", "Поступление в банк"), QCoreApplication::translate("ScheduleDescriptions", "Снятие из банка"),
                                   QCoreApplication::translate("ScheduleDescriptions", "Расход"), QCoreApplication::translate("ScheduleDescriptions", "В кошелек"), QCoreApplication::translate("ScheduleDescriptions", "Из кошелька")};
    return names;
}

QString kindName(books::ScheduleKind kind)
{
    // Kinds count from 1 and the list from 0. A value outside the list, such as 0 with its index
    // of -1, gives an empty string instead of a read out of bounds.
    const int index = static_cast<int>(kind) - 1;
    const QStringList names = kindNames();
    return index >= 0 && index < names.size() ? names[index] : QString();
}

QString repeatText(const books::RepeatRule& rule)
{
    // Each part brings its own leading separator, so absent parts leave no trace: a step of 2
    // weeks with the Before rule and 10 times reads "каждые 2 недели с …, выходной — на пятницу,
    // 10 раз".
    QString text = stepText(rule) + QCoreApplication::translate("ScheduleDescriptions", " с ") + data::dateText(rule.first);
    if (rule.weekend == books::WeekendRule::Before)
        text += QCoreApplication::translate("ScheduleDescriptions", ", выходной — на пятницу");
    else if (rule.weekend == books::WeekendRule::After)
        text += QCoreApplication::translate("ScheduleDescriptions", ", выходной — на понедельник");
    // A count of 0 means there is no limit by number; an invalid end date likewise means no limit
    // by date.
    if (rule.endCount > 0)
        text += QCoreApplication::translate("ScheduleDescriptions", ", %1 раз").arg(rule.endCount);
    if (rule.endDate.isValid())
        text += QCoreApplication::translate("ScheduleDescriptions", ", до ") + data::dateText(rule.endDate);
    return text;
}

QString amountText(const books::ScheduleFields& fields)
{
    // No amount means that it is asked for when the operation is posted, so the text says that
    // instead of showing a zero.
    return fields.amount ? fields.amount->groupedText() : texts::kAsk();
}

QString refusalText(const books::ScheduleCheck& check)
{
    using books::ScheduleRefusal;
    // Rule is the one listed refusal that doesn't return here: its reason lies in check.rule and
    // is worded by the second switch.
    switch (check.refusal) {
    case ScheduleRefusal::NoName: return texts::kNoName();
    case ScheduleRefusal::AmountNotPositive: return texts::kAmountNotPositive();
    case ScheduleRefusal::NoAccount: return texts::kNoAccount();
    case ScheduleRefusal::NoPurse: return texts::kNoPurse();
    case ScheduleRefusal::Gone: return texts::kGone();
    case ScheduleRefusal::Rule: break;
    }
    // A Rule refusal that carries no reason is worded as a bad first date.
    switch (check.rule.value_or(books::RuleRefusal::NoFirstDate)) {
    case books::RuleRefusal::NoFirstDate: return texts::kBadFirstDate();
    case books::RuleRefusal::EveryBelowOne: return texts::kEveryBelowOne();
    case books::RuleRefusal::StepOverHundredYears: return texts::kOverHundredYears();
    case books::RuleRefusal::EndBeforeStart: return texts::kEndBeforeStart();
    case books::RuleRefusal::EndCountBelowOne: return texts::kEndCountBelowOne();
    }
    return {};
}

QString refusalText(books::PostRefusal refusal, const books::DueOccurrence& occurrence)
{
    using books::PostRefusal;
    switch (refusal) {
    case PostRefusal::Gone: return texts::kGone();
    // The two-argument arg() replaces both places in one pass, so a "%2" in the operation's name
    // stays as it is.
    case PostRefusal::NotOpen: return texts::kNotOpen().arg(occurrence.fields.name, data::dateText(occurrence.date));
    case PostRefusal::AmountNeeded: return texts::kNoAmount();
    case PostRefusal::AmountNotPositive: return texts::kAmountNotPositive();
    case PostRefusal::NoAccount: return texts::kNoAccount();
    case PostRefusal::NoPurse: return texts::kNoPurse();
    case PostRefusal::NoPurseBalance: return texts::kNoPurseBalance();
    }
    return {};
}

}  // namespace saldiro::plans
