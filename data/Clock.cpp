/*
 * One process-wide date, unset at first, overrides the system clock while it is valid.
 */
#include "Clock.h"

namespace saldiro::data {
namespace {
QDate fixedToday;
}

QDate today()
{
    return fixedToday.isValid() ? fixedToday : QDate::currentDate();
}

void setToday(const QDate& date)
{
    fixedToday = date;
}

}  // namespace saldiro::data
