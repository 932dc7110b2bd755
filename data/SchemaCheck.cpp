#include "SchemaCheck.h"

#include "Schema.h"
#include "Sqlite.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>

#include <future>
#include <stdexcept>
#include <string>

namespace saldiro::data {
namespace {

struct SchemaObject {
    QString type;
    QString name;
    QString table;
    QString sql;  // with its blanks collapsed: the same definition however it was laid out
    friend bool operator==(const SchemaObject&, const SchemaObject&) = default;
};

QList<SchemaObject> objectsOf(const Connection& connection)
{
    QList<SchemaObject> objects;
    Statement st = connection.prepare("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name");
    while (st.next()) {
        objects.append({st.value(0).toString(), st.value(1).toString(), st.value(2).toString(),
                        st.value(3).toString().simplified()});
    }
    return objects;
}

QString programSchemaText()
{
    QFile file(QStringLiteral(":/data/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the program's schema is not built in");
    return QString::fromUtf8(file.readAll());
}

// The line of the schema file that adds `column` to its older table.
bool addsColumn(const QString& line, const AddedColumn& column)
{
    const QString start = QStringLiteral("ALTER TABLE %1 ADD COLUMN F%2 ")
                              .arg(QString::fromLatin1(column.table.data(), qsizetype(column.table.size())))
                              .arg(column.column);
    return line.startsWith(start);
}

// The schema file as the program of `version` had it: without the columns added later.
QString schemaTextOf(const QString& text, int version)
{
    QStringList kept;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        bool later = false;
        for (const AddedColumn& column : kAddedColumns)
            later = later || (column.since > version && addsColumn(line, column));
        if (!later)
            kept.append(line);
    }
    return kept.join(QLatin1Char('\n'));
}

// The objects the schema file makes, read off a database made from it in memory.
QList<SchemaObject> objectsMadeBy(const QString& text)
{
    Connection memory(QStringLiteral(":memory:"), true);
    memory.executeOrThrow(text.toStdString());
    return objectsOf(memory);
}

// Read once per run. Started ahead by prepareSchemaCheck(), it costs the start-up nothing
// while the key is derived; a failure is thrown to every reader.
const std::shared_future<QList<SchemaObject>>& programObjectsOnce()
{
    static const std::shared_future<QList<SchemaObject>> objects =
        std::async(std::launch::async, [] { return objectsMadeBy(programSchemaText()); }).share();
    return objects;
}

// The version that added the table an object belongs to (1 for the engine's own tables).
int sinceOf(const SchemaObject& object)
{
    const SchemaTable* table = schemaTable(object.table.toStdString());
    return table ? table->since : 1;
}

// The program's objects of a file of `version`: those of the tables that version has, as it
// had them. Only an older file asks for an older version's.
QList<SchemaObject> objectsOfVersion(int version)
{
    const QList<SchemaObject> all =
        version >= kSchemaVersion ? programObjectsOnce().get() : objectsMadeBy(schemaTextOf(programSchemaText(), version));
    QList<SchemaObject> objects;
    for (const SchemaObject& object : all) {
        if (sinceOf(object) <= version)
            objects.append(object);
    }
    return objects;
}

int versionOf(const Connection& connection)
{
    Statement st = connection.prepare("PRAGMA user_version");
    return st.next() ? static_cast<int>(st.value(0).toLongLong()) : 0;
}

QString differenceFrom(const Connection& connection, int version);

QString described(const SchemaObject& object)
{
    return object.type + QStringLiteral(" «") + object.name + QStringLiteral("»");
}

}  // namespace

void prepareSchemaCheck()
{
    programObjectsOnce();
}

QString schemaDifference(const Connection& connection)
{
    const int version = versionOf(connection);
    if (version < 1 || version > kSchemaVersion)
        return QCoreApplication::translate("SchemaCheck", "версия схемы %1, которой нет в Сальдиро").arg(version);
    return differenceFrom(connection, version);
}

namespace {

QString differenceFrom(const Connection& connection, int version)
{
    const QList<SchemaObject> expected = objectsOfVersion(version);
    const QList<SchemaObject> found = objectsOf(connection);
    for (const SchemaObject& object : found) {
        if (!expected.contains(object))
            return QCoreApplication::translate("SchemaCheck", "в файле данных есть %1, которого нет в файлах Сальдиро").arg(described(object));
    }
    for (const SchemaObject& object : expected) {
        if (!found.contains(object))
            return QCoreApplication::translate("SchemaCheck", "в файле данных нет %1 из файлов Сальдиро").arg(described(object));
    }
    return {};
}

}  // namespace

bool upgradeSchema(const Connection& connection)
{
    const int version = versionOf(connection);
    // A file that is not exactly its version's is left for the start-up check to refuse.
    if (version < 1 || version >= kSchemaVersion || !differenceFrom(connection, version).isEmpty())
        return false;
    const QList<SchemaObject> all = objectsOfVersion(kSchemaVersion);
    // Tables before their indexes.
    for (const QString& type : {QStringLiteral("table"), QStringLiteral("index")}) {
        for (const SchemaObject& object : all) {
            if (object.type == type && sinceOf(object) > version)
                connection.executeOrThrow(object.sql.toStdString());
        }
    }
    // A table the file had gets the columns added since, by the schema file's own lines (a
    // table made just now has them already).
    for (const QString& line : programSchemaText().split(QLatin1Char('\n'))) {
        for (const AddedColumn& column : kAddedColumns) {
            const SchemaTable* table = schemaTable(column.table);
            if (column.since > version && table && table->since <= version && addsColumn(line, column))
                connection.executeOrThrow(line.toStdString());
        }
    }
    connection.executeOrThrow("PRAGMA user_version = " + std::to_string(kSchemaVersion));
    return true;
}

}  // namespace saldiro::data
