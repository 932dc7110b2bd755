#include "SchemaCheck.h"

#include "Sqlite.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <stdexcept>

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
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QList<SchemaObject> objects;
    Statement st = connection.prepare("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name");
    while (st.next()) {
        objects.append({st.value(0).toString(), st.value(1).toString(), st.value(2).toString(),
                        st.value(3).toString().replace(blanks, QStringLiteral(" ")).trimmed()});
    }
    return objects;
}

// The objects data/schema.sql makes, read off a database made from it in memory.
QList<SchemaObject> programObjects()
{
    QFile file(QStringLiteral(":/data/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the program's schema is not built in");
    Connection memory(QStringLiteral(":memory:"), true);
    memory.executeOrThrow(file.readAll().toStdString());
    return objectsOf(memory);
}

QString described(const SchemaObject& object)
{
    return object.type + QStringLiteral(" «") + object.name + QStringLiteral("»");
}

}  // namespace

QString schemaDifference(const Connection& connection)
{
    static const QList<SchemaObject> expected = programObjects();
    const QList<SchemaObject> found = objectsOf(connection);
    for (const SchemaObject& object : found) {
        if (!expected.contains(object))
            return QStringLiteral("в файле данных есть %1, которого нет в файлах Сальдиро").arg(described(object));
    }
    for (const SchemaObject& object : expected) {
        if (!found.contains(object))
            return QStringLiteral("в файле данных нет %1 из файлов Сальдиро").arg(described(object));
    }
    return {};
}

}  // namespace saldiro::data
