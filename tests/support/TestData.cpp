/*
 * Builds the books a test works on and reads them back. The constructor prepares the program
 * directory and points the data layer at it, or at an emptied test server; the destructor takes
 * back the day, the server and the password. The fixtures funnel into exec(), scalar() and rows(),
 * which open the books through data::Opening, as inOneAction() does around a whole group of calls.
 * asVersion() and refuseChanges() go further and rebuild tables. A failing fixture statement ends
 * the process through qFatal.
 */
#include "TestData.h"

#include "data/Clock.h"
#include "data/DataFile.h"
#include "data/Opening.h"
#include "data/Schema.h"
#include "data/ServerBooks.h"
#include "data/ServerEngine.h"
#include "data/ServerSchema.h"
#include "data/Sqlite.h"

#include <QFile>
#include <QTest>

namespace saldiro::testing {

QString TestData::pristineDataFile()
{
    const QString fromEnvironment = qEnvironmentVariable("SALDIRO_PRISTINE_DATA_FILE");
    return fromEnvironment.isEmpty() ? QStringLiteral(SALDIRO_DEFAULT_PRISTINE) : fromEnvironment;
}

QString TestData::binaryDirectory()
{
    const QString fromEnvironment = qEnvironmentVariable("SALDIRO_BINARY_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(SALDIRO_DEFAULT_BINARY_DIR) : fromEnvironment;
}

TestData::TestData(const QDate& today)
{
    if (!dir_.isValid())
        qFatal("cannot make a temporary program directory");
    if (!QFile::copy(pristineDataFile(), dataFile()))
        qFatal("cannot copy the pristine data file %s", qPrintable(pristineDataFile()));
    // QFile::copy carries the source's permissions over, so a read-only pristine file would
    // otherwise give books that cannot be written.
    QFile::setPermissions(dataFile(), QFile::ReadOwner | QFile::WriteOwner);
    data::setProgramDirectory(dir_.path());
    data::setToday(today);
    const QString server = testServer();
    if (!server.isEmpty()) {
        // Fresh books on the test's own server: the first opening makes the schema.
        data::Connection admin(data::connectToServer(server));
        admin.executeOrThrow(R"(
DO $$
DECLARE s text;
BEGIN
  FOR s IN SELECT nspname FROM pg_namespace WHERE nspname NOT LIKE 'pg\_%' AND nspname <> 'information_schema' LOOP
    EXECUTE format('DROP SCHEMA %I CASCADE', s);
  END LOOP;
END $$;
CREATE SCHEMA public)");
        data::useServer(server);
    }
}

TestData::~TestData()
{
    // These settings live in the data layer rather than in this object, so without the reset they
    // would carry over into the next test of the process.
    data::useServerPassword({});
    data::setToday(QDate());
    data::useServer(QString());
}

QString TestData::testServer()
{
    return qEnvironmentVariable("SALDIRO_TEST_SERVER");
}

void TestData::asServerUser(const QString& name, const QByteArray& password, const char* rights)
{
    // Connects with testServer() and not with the server in use, so a second call still has the
    // owner's rights after the first has switched the books to a lesser user.
    data::Connection owner(data::connectToServer(testServer()));
    // CREATE ROLE and ALTER ROLE accept no bound parameters, so the server itself quotes the name
    // and the password for the text built below.
    data::Statement quoted = owner.prepare("SELECT quote_ident(?), quote_literal(?)");
    quoted.bindAll({name, QString::fromUtf8(password)});
    if (!quoted.next())
        qFatal("cannot quote a user's name");
    const QString role = quoted.value(0).toString();
    // Roles belong to the whole server and outlive the dropped schemas, so an existing one is
    // accepted and only gets the new password. The grants cover just the tables and sequences
    // present now. The three-argument arg() replaces in one pass, so a %3 inside a password stays
    // as it is.
    owner.executeOrThrow(QStringLiteral("DO $$ BEGIN CREATE ROLE %1 LOGIN; EXCEPTION WHEN duplicate_object THEN NULL; END $$; "
                                        "ALTER ROLE %1 PASSWORD %2; GRANT USAGE ON SCHEMA public TO %1; "
                                        "GRANT %3 ON ALL TABLES IN SCHEMA public TO %1; "
                                        "GRANT USAGE ON ALL SEQUENCES IN SCHEMA public TO %1")
                             .arg(role, quoted.value(1).toString(), QString::fromLatin1(rights))
                             .toStdString());
    // Relies on the connection string spelling its user as user=saldiro; with any other spelling
    // nothing is replaced and the books stay with the owner.
    data::useServer(testServer().replace(QStringLiteral("user=saldiro"), QStringLiteral("user=") + name));
    data::useServerPassword(password);
}

QString TestData::directory() const
{
    return dir_.path();
}

QString TestData::dataFile() const
{
    return dir_.filePath(QStringLiteral("sr.mdb"));
}

QString TestData::backupFile() const
{
    return dir_.filePath(QStringLiteral("sr_backup.mdb"));
}

void TestData::inOneAction(const std::function<void()>& fill)
{
    data::Opening db;
    fill();
    db.commit();
}

void TestData::exec(const char* sql, std::initializer_list<QVariant> params)
{
    data::Opening db;
    data::Statement st = db.select(sql, params);
    const data::EngineError e = st.execute();
    if (e.code != 0)
        qFatal("fixture statement failed: %s: %s", sql, qPrintable(e.description));
    db.commit();
}

namespace {

// The table as the program before `column` had it: the column's definition is the last of its
// CREATE TABLE (the engine appends an added column there); its indexes are made again.
void dropAddedColumn(TestData& data, const data::AddedColumn& column)
{
    const QString table = QString::fromLatin1(column.table.data(), qsizetype(column.table.size()));
    const QString create =
        data.scalar("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", {table}).toString();
    // For column 2, "CREATE TABLE T (F0 a, F1 b, F2 c)" is cut before ", F2 " and closed again
    // with a bracket. The space after the number keeps F2 from matching F20.
    const qsizetype cut = create.lastIndexOf(QStringLiteral(", F%1 ").arg(column.column));
    if (cut < 0)
        qFatal("no added column in %s", qPrintable(table));
    QStringList kept;
    for (int i = 0; i < column.column; ++i)
        kept << QStringLiteral("F%1").arg(i);
    const QString columns = kept.join(QStringLiteral(", "));
    // The rename frees the name for the shorter table, the rows are copied by column name, and
    // only then is the old table dropped.
    QStringList statements{QStringLiteral("ALTER TABLE %1 RENAME TO Newer_%1").arg(table), create.left(cut) + u')',
                           QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM Newer_%1").arg(table, columns),
                           QStringLiteral("DROP TABLE Newer_%1").arg(table)};
    // Read before anything is renamed, while tbl_name still holds the table's name. The indexes
    // are made last, since their names stay taken until the old table is dropped. Indexes without
    // SQL text are the ones SQLite makes for constraints, and they return with CREATE TABLE.
    for (const QVariantList& index :
         data.rows("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL", {table}))
        statements << index[0].toString();
    data::Opening db;
    for (const QString& sql : statements) {
        const data::EngineError e = db.connection().execute(sql.toStdString());
        if (e.code != 0)
            qFatal("fixture statement failed: %s: %s", qPrintable(sql), qPrintable(e.description));
    }
    db.commit();
}

}  // namespace

void TestData::asVersion(int version)
{
    if (!testServer().isEmpty()) {
        // The server's books as that version made them (the rows of the fixtures so far go).
        data::Connection admin(data::connectToServer(testServer()));
        // The new schema is built on this same connection, hence inside the transaction: other
        // connections see either the former books or the finished ones.
        admin.executeOrThrow("BEGIN; DROP SCHEMA public CASCADE; CREATE SCHEMA public");
        data::makeServerSchemaOfVersion(admin, version);
        admin.executeOrThrow("COMMIT");
        data::useServer(testServer());
        return;
    }
    // A column is cut out only where its table already existed in that version. For version 4, a
    // column since 5 in a table since 2 is cut, while one in a table since 5 goes with the whole
    // table in the next loop.
    for (const data::AddedColumn& column : data::kAddedColumns) {
        const data::SchemaTable* table = data::schemaTable(column.table);
        if (column.since > version && table && table->since <= version)
            dropAddedColumn(*this, column);
    }
    for (const data::SchemaTable& table : data::kSchemaTables) {
        if (table.since > version)
            exec(QByteArray("DROP TABLE ").append(table.name.data(), static_cast<qsizetype>(table.name.size())).constData());
    }
    exec(QByteArray("PRAGMA user_version = ").append(QByteArray::number(version)).constData());
}

void TestData::refuseChanges(const char* table)
{
    const QString create = scalar("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?",
                                  {QString::fromLatin1(table)})
                               .toString();
    // The last bracket closes the column list; the constraint is inserted just before it.
    const int close = static_cast<int>(create.lastIndexOf(u')'));
    if (close < 0)
        qFatal("no table %s", table);
    // The engine checks a constraint on an update only when it names a changed column.
    const data::SchemaTable* shape = data::schemaTable(table);
    if (!shape)
        qFatal("no table %s in the schema", table);
    QStringList columns;
    for (int i = 0; i < shape->columns; ++i)
        columns << QStringLiteral("F%1").arg(i);
    // With three columns this gives CHECK (coalesce(F0,F1,F2, 1) IS NULL). The closing 1 keeps
    // coalesce from ever being null, so the check is false for any row, even one of nulls only.
    const QByteArray refusing =
        (create.left(close) + QStringLiteral(", CHECK (coalesce(%1, 1) IS NULL))").arg(columns.join(u','))).toUtf8();
    const QByteArray name(table);
    data::Opening db;
    // Checks are off while the existing rows are copied, because the new constraint would refuse
    // them too. Switching them on again at the end is what makes later changes fail.
    for (const QByteArray& sql :
         {QByteArray("PRAGMA ignore_check_constraints = ON"), "ALTER TABLE " + name + " RENAME TO Refused_" + name,
          refusing, "INSERT INTO " + name + " SELECT * FROM Refused_" + name, "DROP TABLE Refused_" + name,
          QByteArray("PRAGMA ignore_check_constraints = OFF")}) {
        const data::EngineError e = db.connection().execute(sql.toStdString());
        if (e.code != 0)
            qFatal("fixture statement failed: %s: %s", sql.constData(), qPrintable(e.description));
    }
    db.commit();
}

QVariant TestData::scalar(const char* sql, std::initializer_list<QVariant> params)
{
    data::Opening db;
    data::Statement st = db.select(sql, params);
    return st.next() ? st.value(0) : QVariant();
}

QList<QVariantList> TestData::rows(const char* sql, std::initializer_list<QVariant> params)
{
    data::Opening db;
    data::Statement st = db.select(sql, params);
    QList<QVariantList> result;
    while (st.next()) {
        QVariantList row;
        for (int i = 0; i < st.columnCount(); ++i)
            row << st.value(i);
        result << row;
    }
    return result;
}

qint64 TestData::count(const char* table)
{
    const QByteArray sql = QByteArray("SELECT count(*) FROM ") + table;
    return scalar(sql.constData()).toLongLong();
}

void TestData::setRemainder(double remainder)
{
    // Changes an existing row only: where the OSTATOK row is absent nothing is stored, and
    // remainder() then reads 0.
    exec("UPDATE Tech SET F2 = ? WHERE F0 = 'OSTATOK'", {remainder});
}

double TestData::remainder()
{
    return scalar("SELECT F2 FROM Tech WHERE F0 = 'OSTATOK'").toDouble();
}

void TestData::addAccount(qint64 code, const QString& name)
{
    exec("INSERT INTO Bills_Dict (F0, F1) VALUES (?, ?)", {code, name});
}

void TestData::addPurse(qint64 code, const QString& name, std::optional<double> balance)
{
    exec("INSERT INTO Purse_Dict (F0, F1) VALUES (?, ?)", {code, name});
    // Passing nullopt leaves a purse that is in Purse_Dict but has no row in Purse; the default
    // stores a balance of 0.
    if (balance)
        exec("INSERT INTO Purse (F0, F1) VALUES (?, ?)", {code, *balance});
}

void TestData::addBank(const QDate& date, double amount, const QString& comment)
{
    exec("INSERT INTO Bank (F1, F2, F3) VALUES (?, ?, ?)", {date, amount, comment});
}

void TestData::addExpense(const QDate& date, qint64 account, double amount, const QString& name,
                          const QString& note, qint64 purse)
{
    exec("INSERT INTO Bills (F1, F2, F3, F4, F5, F6) VALUES (?, ?, ?, ?, ?, ?)",
         {date, account, amount, name, note, purse});
}

void TestData::setLoginPassword(const QVariant& stored)
{
    // The old row goes first, so repeated calls leave a single PW row. Validity decides about the
    // new one: QVariant() only removes, whereas a QVariant holding a null QString is valid and
    // still inserts a row.
    exec("DELETE FROM Tech WHERE F0 = 'PW'");
    if (stored.isValid())
        exec("INSERT INTO Tech (F0, F1) VALUES ('PW', ?)", {stored});
}

QByteArray TestData::fileBytes() const
{
    QFile file(dataFile());
    // A file that cannot be opened gives the same empty array as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

}  // namespace saldiro::testing
