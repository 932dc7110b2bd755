/*
 * Reads the books into text and numbers that tests can compare. booksContent turns the rows of a
 * fixed list of tables into lines, with cell marking the type of each value; booksContentOf does
 * the same for another file by copying it aside and pointing the program directory at the copy.
 * That directory is shared state, so it is put back after the reading. The other two functions
 * pass on SQLite's own check and work out the remainder anew from the operations.
 */
#include "Books.h"

#include "data/Action.h"
#include "data/DataFile.h"
#include "data/Opening.h"
#include "data/Values.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace saldiro::testing {
namespace {

// The letter keeps the integer 1, the real 1.0 and the text '1' apart, and 17 digits are enough to
// tell two different doubles apart.
QString cell(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return QStringLiteral("NULL");
    switch (value.typeId()) {
    case QMetaType::LongLong:
        return QStringLiteral("i:") + QString::number(value.toLongLong());
    case QMetaType::Double:
        return QStringLiteral("r:") + QString::number(value.toDouble(), 'g', 17);
    default:
        return QStringLiteral("t:") + value.toString();
    }
}

}  // namespace

QStringList booksContent()
{
    static const char* const tables[] = {"Bank", "Bills", "Bills_Dict", "Purse", "Purse_Dict",
                                         "Tech", "Cur",  "Mon",        "sqlite_sequence"};
    QStringList lines;
    data::Opening db;
    for (const char* table : tables) {
        // The counters of the books' tables; the history's counter moves with every action.
        const std::string where = std::string(table) == "sqlite_sequence" ? " WHERE name IN ('Bank', 'Bills')" : "";
        data::Statement st = db.select(std::string("SELECT * FROM ") + table + where + " ORDER BY rowid");
        while (st.next()) {
            QStringList cells;
            for (int i = 0; i < st.columnCount(); ++i)
                cells << cell(st.value(i));
            lines << QString::fromLatin1(table) + u'|' + cells.join(u'|');
        }
    }
    return lines;
}

QStringList booksContentOf(const QString& file)
{
    QTemporaryDir elsewhere;
    // A copy that fails ends here with an empty list, before the program directory is touched.
    if (!QFile::copy(file, elsewhere.filePath(QStringLiteral("sr.mdb"))))
        return {};
    const QString home = data::programDirectory();
    data::setProgramDirectory(elsewhere.path());
    QStringList books;
    data::runAction([&] { books = booksContent(); });
    data::setProgramDirectory(home);
    return books;
}

QString integrityCheck()
{
    data::Opening db;
    data::Statement st = db.select("PRAGMA integrity_check");
    QStringList result;
    while (st.next())
        result << st.value(0).toString();
    // A single "ok" when SQLite finds nothing wrong, otherwise a line for each problem.
    return result.join(u'\n');
}

double remainderDrift()
{
    data::Opening db;
    data::Statement bank = db.select("SELECT F2 FROM Bank ORDER BY F0");
    double expected = 0;
    while (bank.next())
        expected = data::roundAmount(expected + bank.value(0).toDouble());
    data::Statement bills = db.select("SELECT F3 FROM Bills ORDER BY F0");
    while (bills.next())
        expected = data::roundAmount(expected - bills.value(0).toDouble());
    data::Statement remainder = db.select("SELECT F2 FROM Tech WHERE F0 = 'OSTATOK'");
    // Without a stored remainder the result is NaN, which equals no number, not even 0. Otherwise
    // it is how far the stored figure lies above the one worked out.
    const double stored = remainder.next() ? remainder.value(0).toDouble() : std::nan("");
    return stored - expected;
}

}  // namespace saldiro::testing
