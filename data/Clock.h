#pragma once

#include <QDate>

namespace saldiro::data {

// Today's date by the system clock, or the date a test has fixed.
QDate today();

// Fixes "today" for tests; an invalid date returns to the system clock.
void setToday(const QDate& date);

}  // namespace saldiro::data
