/*
 * Turns an unwritable, damaged or foreign data file into a FatalError with a text for the user.
 * The write check tries the file first and its folder second, leaving the data as it is. The
 * content check uses one opening for tables and columns, then the schema comparison, then the
 * reserved rows; it stops at the first problem, because the later queries need the tables and
 * columns to exist. Engine errors met during these steps get a likely cause appended.
 */
#include "DataFileCheck.h"

#include "Opening.h"
#include "Schema.h"
#include "SchemaCheck.h"

#include <sqlite3.h>

#include "DataFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>

#include <optional>
#include <string>

namespace saldiro::data {
namespace {

QString kDamaged()
{
    return QCoreApplication::translate("DataFileCheck", " (файл данных повреждён или это не файл данных Сальдиро)");
}

QString nameOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A damaged page or a wrong key shows up as the engine's error on the first page read; the
// description then names the likely causes.
FatalError explained(const FatalError& e)
{
    // Extended result codes keep the primary code in the low byte: SQLITE_IOERR_READ is 266, and
    // 266 & 0xff is 10, SQLITE_IOERR. The full code is still passed on.
    switch (e.code & 0xff) {
    case SQLITE_NOTADB:
        return FatalError{e.code, e.description + QCoreApplication::translate("DataFileCheck", " (неверный пароль базы данных или файл данных повреждён)")};
    case SQLITE_CORRUPT:
    case SQLITE_IOERR:
        return FatalError{e.code, e.description + kDamaged()};
    default:
        return e;
    }
}

// What the file lacks, said in one sentence.
QString lacking(const QString& what)
{
    return QCoreApplication::translate("DataFileCheck", "В файле данных нет %1: файл данных повреждён или это не файл данных Сальдиро.").arg(what);
}

std::optional<FatalError> missingTableOrColumn(const Opening& db)
{
    for (const SchemaTable& shape : kSchemaTables) {
        // A table name cannot be a bound parameter, so it is joined into the text; it comes from
        // the fixed schema list. Field 1 of each row is the column's name.
        Statement info = db.select("PRAGMA table_info(" + std::string(shape.name) + ")");
        QStringList columns;
        while (info.next())
            columns << info.value(1).toString();
        if (columns.isEmpty())
            return FatalError{SQLITE_ERROR, lacking(QCoreApplication::translate("DataFileCheck", "таблицы ") + nameOf(shape.name))};
        // A table of 3 columns must have F0, F1 and F2; further columns are not reported here.
        for (int i = 0; i < shape.columns; ++i) {
            const QString column = QStringLiteral("F") + QString::number(i);
            if (!columns.contains(column))
                return FatalError{SQLITE_ERROR,
                                  lacking(QCoreApplication::translate("DataFileCheck", "столбца %1.%2").arg(nameOf(shape.name), column))};
        }
    }
    return std::nullopt;
}

std::optional<FatalError> missingReservedRow(const Opening& db)
{
    for (const ReservedRow& row : kReservedRows) {
        Statement st = db.select("SELECT count(*) FROM " + std::string(row.table) + " WHERE F0 = ?");
        const QString key = nameOf(row.key);
        // The list holds each key as text; a numeric one is bound as an integer, so that it is
        // compared as a number.
        st.bind(1, row.numericKey ? QVariant(key.toLongLong()) : QVariant(key));
        if (!st.next() || st.value(0).toLongLong() == 0)
            return FatalError{SQLITE_CORRUPT,
                              lacking(QCoreApplication::translate("DataFileCheck", "служебной записи %1 %2").arg(nameOf(row.table), key))};
    }
    return std::nullopt;
}

}  // namespace

void VerifyDataFileWritable()
{
    const QString path = dataFilePath();
    const QFileInfo file(path);
    // This must come before the open below, since ReadWrite would create a missing file and leave
    // an empty one in its place.
    if (!file.isFile())
        return;  // the opening reports a missing file, or a folder in its place
    QFile data(path);
    if (!data.open(QIODevice::ReadWrite)) {
        throw FatalError{SQLITE_READONLY,
                         QCoreApplication::translate("DataFileCheck", "Файл данных %1 открыт только для чтения: программа не сможет сохранить "
                                        "ни одной операции. Разрешите запись в файл и запустите программу снова.")
                             .arg(QDir::toNativeSeparators(path))};
    }
    data.close();
    // A journal needs a new file in the folder, so creating one is tried for real. The X's become
    // a unique name, and the file is removed when probe goes out of scope.
    QTemporaryFile probe(file.absolutePath() + QStringLiteral("/.saldiro-write-check-XXXXXX"));
    if (!probe.open()) {
        throw FatalError{SQLITE_CANTOPEN,
                         QCoreApplication::translate("DataFileCheck", "Папка данных %1 закрыта для записи: программе негде вести журнал изменений "
                                        "рядом с файлом данных, и ни одна операция не сохранится. Разрешите запись "
                                        "в папку и запустите программу снова.")
                             .arg(QDir::toNativeSeparators(file.absolutePath()))};
    }
}

void VerifyDataFile()
{
    Opening db;
    std::optional<FatalError> problem;
    try {
        problem = missingTableOrColumn(db);
        if (!problem) {
            if (const QString difference = schemaDifference(db.connection()); !difference.isEmpty())
                problem = FatalError{SQLITE_ERROR, QCoreApplication::translate("DataFileCheck", "Файл данных изменён другой программой: ") + difference
                                                       + QCoreApplication::translate("DataFileCheck", ". Работать с ним нельзя.")};
        }
        if (!problem)
            problem = missingReservedRow(db);
    } catch (const FatalError& e) {
        throw explained(e);
    }
    // Thrown outside the try, so it does not pass through explained(): a missing reserved row
    // carries SQLITE_CORRUPT and its text already names the cause, which would otherwise appear
    // twice.
    if (problem)
        throw *problem;
}

}  // namespace saldiro::data
