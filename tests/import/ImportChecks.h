#pragma once
// What every import must keep: the remainder is the bank sum minus the expense sum, and each
// purse holds what its expenses took from it (the tests' purses start at 0).

#include "support/TestData.h"

#include <QTest>

#include <cmath>

namespace saldiro::testing {

inline void verifyBooksInvariant(TestData& data, qint64 purse)
{
    const double bank = data.scalar("SELECT COALESCE(SUM(F2), 0) FROM Bank").toDouble();
    const double expenses = data.scalar("SELECT COALESCE(SUM(F3), 0) FROM Bills").toDouble();
    QVERIFY2(std::abs(data.remainder() - (bank - expenses)) < 0.005,
             qPrintable(QStringLiteral("remainder %1, bank %2, expenses %3").arg(data.remainder()).arg(bank).arg(expenses)));
    const double paid = data.scalar("SELECT COALESCE(SUM(F3), 0) FROM Bills WHERE F6 = ?", {purse}).toDouble();
    const double balance = data.scalar("SELECT F1 FROM Purse WHERE F0 = ?", {purse}).toDouble();
    QVERIFY2(std::abs(balance + paid) < 0.005, qPrintable(QStringLiteral("purse %1, paid %2").arg(balance).arg(paid)));
}

}  // namespace saldiro::testing
