/*
 * Creates and upgrades the books' schema on a PostgreSQL server and checks that a database has
 * exactly the expected objects. The SQL file in the program's resources is the single source: it
 * is run whole for a new database, or cut at its version lines so that only the wanted parts run.
 * The check turns the server's catalogs into sorted text lines and compares them with a list
 * stored in the resources. The version in force is kept in the Saldiro table, in the row whose F0
 * is kApplicationId.
 */
#include "ServerSchema.h"

#include "DataFile.h"
#include "Schema.h"
#include "ServerEngine.h"
#include "Sqlite.h"

#include <QCoreApplication>
#include <QFile>
#include <QCoreApplication>
#include <QRegularExpression>

namespace saldiro::data {
namespace {

// One line per object (a definition's own line breaks written as \n); names the server makes up itself (constraints) are left out, their
// definitions kept. Objects of the server's own catalogs do not count.
constexpr const char* kCatalog = R"(
WITH ns AS (SELECT oid, nspname FROM pg_namespace
            WHERE nspname NOT IN ('pg_catalog', 'information_schema', 'pg_toast')
              AND nspname NOT LIKE 'pg\_temp\_%' AND nspname NOT LIKE 'pg\_toast\_temp\_%')
SELECT replace(line, E'\n', '\n') FROM (
  SELECT 'schema ' || nspname AS line FROM ns WHERE nspname <> 'public'
  UNION ALL
  SELECT 'relation ' || n.nspname || '.' || c.relname || ' ' || c.relkind::text
         || CASE WHEN c.relrowsecurity THEN ' row-security' ELSE '' END
         || CASE WHEN c.relpersistence <> 'p' THEN ' ' || c.relpersistence::text ELSE '' END
    FROM pg_class c JOIN ns n ON n.oid = c.relnamespace
  UNION ALL
  SELECT 'column ' || c.relname || '.' || a.attname || ' ' || format_type(a.atttypid, a.atttypmod)
         || CASE WHEN a.attnotnull THEN ' not null' ELSE '' END
         || CASE WHEN a.attidentity <> '' THEN ' identity ' || a.attidentity::text ELSE '' END
         || CASE WHEN a.attgenerated <> '' THEN ' generated' ELSE '' END
         || coalesce(' = ' || pg_get_expr(d.adbin, d.adrelid), '')
    FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid JOIN ns n ON n.oid = c.relnamespace
    LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum
   WHERE a.attnum > 0 AND NOT a.attisdropped AND c.relkind IN ('r', 'p', 'v', 'm', 'f')
  UNION ALL
  SELECT 'constraint ' || c.relname || ' ' || pg_get_constraintdef(k.oid)
    FROM pg_constraint k JOIN pg_class c ON c.oid = k.conrelid JOIN ns n ON n.oid = c.relnamespace
  UNION ALL
  SELECT 'constraint ' || k.conname || ' ' || pg_get_constraintdef(k.oid)
    FROM pg_constraint k JOIN ns n ON n.oid = k.connamespace WHERE k.conrelid = 0
  UNION ALL
  SELECT 'index ' || pg_get_indexdef(i.indexrelid)
    FROM pg_index i JOIN pg_class c ON c.oid = i.indrelid JOIN ns n ON n.oid = c.relnamespace
  UNION ALL
  SELECT 'function ' || CASE WHEN p.prokind = 'f' THEN pg_get_functiondef(p.oid)
                             ELSE p.prokind::text || ' ' || p.oid::regprocedure::text END
    FROM pg_proc p JOIN ns n ON n.oid = p.pronamespace
  UNION ALL
  SELECT 'trigger ' || t.tgrelid::regclass::text || ' ' || t.tgname FROM pg_trigger t WHERE NOT t.tgisinternal
  UNION ALL
  SELECT 'rule ' || r.ev_class::regclass::text || ' ' || r.rulename FROM pg_rewrite r
   WHERE r.rulename <> '_RETURN' AND r.oid >= 16384
  UNION ALL
  SELECT 'event trigger ' || evtname FROM pg_event_trigger
  UNION ALL
  SELECT 'policy ' || polrelid::regclass::text || ' ' || polname FROM pg_policy
  UNION ALL
  SELECT 'extension ' || extname FROM pg_extension WHERE extname <> 'plpgsql'
  UNION ALL
  SELECT 'type ' || n.nspname || '.' || t.typname FROM pg_type t JOIN ns n ON n.oid = t.typnamespace
   WHERE NOT EXISTS (SELECT 1 FROM pg_class c WHERE c.reltype = t.oid OR c.reltype = t.typelem)
  UNION ALL
  SELECT 'operator ' || n.nspname || '.' || o.oprname FROM pg_operator o JOIN ns n ON n.oid = o.oprnamespace
  UNION ALL
  SELECT 'collation ' || n.nspname || '.' || l.collname FROM pg_collation l JOIN ns n ON n.oid = l.collnamespace
  UNION ALL
  SELECT 'conversion ' || n.nspname || '.' || v.conname FROM pg_conversion v JOIN ns n ON n.oid = v.connamespace
  UNION ALL
  SELECT 'cast ' || format_type(castsource, NULL) || ' ' || format_type(casttarget, NULL) FROM pg_cast
   WHERE oid >= 16384
  UNION ALL
  SELECT 'statistics ' || stxname FROM pg_statistic_ext
  UNION ALL
  SELECT 'publication ' || pubname FROM pg_publication
) AS objects ORDER BY line COLLATE "C"
)";

QString resourceText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FatalError{1, QStringLiteral("the program's own file is missing: ") + path};
    return QString::fromUtf8(file.readAll());
}

QString serverSchemaText()
{
    return resourceText(QStringLiteral(":/data/schema-server.sql"));
}

// The schema file's parts: what stands before the first "-- Version N:" line is version 4's.
struct SchemaPart {
    // The default serves the text before the first version line, which has no number of its own to
    // read.
    int version = kOldestServerVersion;
    QString text;
};

QList<SchemaPart> schemaParts()
{
    static const QRegularExpression start(QStringLiteral("^-- Version (\\d+):"));
    // Starts with one empty part, so last() below always has something to append to.
    QList<SchemaPart> parts{{}};
    for (const QString& line : serverSchemaText().split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = start.match(line);
        // A line "-- Version 6: ..." opens part 6 and is itself kept as that part's first line,
        // which the server reads as a comment. Parts keep the order of the file.
        if (match.hasMatch())
            parts.append(SchemaPart{match.captured(1).toInt(), QString()});
        parts.last().text += line + QLatin1Char('\n');
    }
    return parts;
}

// Changes the row that is already there and adds none, so the schema's SQL must have laid it
// first.
void setVersion(const Connection& connection, int version)
{
    Statement st = connection.prepare("UPDATE Saldiro SET F1 = ? WHERE F0 = ?");
    st.bindAll({version, qint64(kApplicationId)});
    const EngineError e = st.execute();
    if (e.code != 0)
        throw FatalError{e.code, e.description};
}

}  // namespace

QStringList serverCatalog(const Connection& connection)
{
    QStringList lines;
    Statement st = connection.prepare(kCatalog);
    // The query sorts by byte order (COLLATE "C"), so the order does not depend on the database's
    // locale.
    while (st.next())
        lines.append(st.value(0).toString());
    return lines;
}

QStringList expectedServerCatalog()
{
    QStringList lines = resourceText(QStringLiteral(":/data/schema-server.catalog")).split(QLatin1Char('\n'));
    // The break at the end of the file would otherwise leave an empty line that no database could
    // match.
    lines.removeAll(QString());
    return lines;
}

bool isEmptyServerDatabase(const Connection& connection)
{
    // Any object the catalog query lists counts, even an extra schema or an extension other than
    // plpgsql, not only tables. The public schema itself is not listed, so a fresh database can
    // pass.
    return serverCatalog(connection).isEmpty();
}

void makeServerSchema(const Connection& connection)
{
    // Sends all versions' parts in one go and does not call setVersion: the version number has to
    // come from the file's own SQL.
    connection.executeOrThrow(serverSchemaText().toStdString());
}

// Builds the books as they stood at an earlier version. For version 5 it runs the parts numbered 4
// and 5, then writes 5 over whatever version number those parts left.
void makeServerSchemaOfVersion(const Connection& connection, int version)
{
    for (const SchemaPart& part : schemaParts()) {
        if (part.version <= version)
            connection.executeOrThrow(part.text.toStdString());
    }
    setVersion(connection, version);
}

// Runs the parts above `version` in file order: from 5 to a program at 7 these are 6 and 7. It
// opens no transaction itself, so undoing the parts already run when a later one fails rests with
// the caller.
void upgradeServerSchema(const Connection& connection, int version)
{
    try {
        for (const SchemaPart& part : schemaParts()) {
            if (part.version > version)
                connection.executeOrThrow(part.text.toStdString());
        }
        // Written last, so the new number appears only after every part has gone through.
        setVersion(connection, kSchemaVersion);
    } catch (const FatalError& e) {
        // Only the owner of a table may change it.
        if (e.code == kInsufficientPrivilege)
            throw FatalError{kLinkRefused, QCoreApplication::translate("ServerSchema",
                                                                       "Книги на сервере версии %1, программе нужна версия %2: "
                                                                       "обновить их может только владелец базы книг на сервере. "
                                                                       "Пусть он один раз откроет книги этой программой; "
                                                                       "до тех пор в книгах ничего не изменено.")
                                               .arg(version)
                                               .arg(kSchemaVersion)};
        // The server's code is kept and only the text is replaced, so callers can still test it
        // with isRetryable or isConnectionLost.
        throw FatalError{e.code, QCoreApplication::translate("ServerSchema", "Книги на сервере версии %1 не обновлены до версии %2: %3")
                                     .arg(version)
                                     .arg(kSchemaVersion)
                                     .arg(e.description)};
    }
}

// Empty when both sides agree. Whole lines are compared, so a changed column type shows up twice:
// the new line as extra and the old one as missing.
QString serverSchemaDifference(const Connection& connection)
{
    const QStringList found = serverCatalog(connection);
    const QStringList expected = expectedServerCatalog();
    QStringList extra;
    QStringList missing;
    // Catalog lines hold a definition's line breaks as a backslash and an n. Cutting at the first
    // of these shows a long function by its opening line only, though all of it was compared.
    for (const QString& line : found)
        if (!expected.contains(line))
            extra.append(line.section(QStringLiteral("\\n"), 0, 0));
    for (const QString& line : expected)
        if (!found.contains(line))
            missing.append(line.section(QStringLiteral("\\n"), 0, 0));
    if (extra.isEmpty() && missing.isEmpty())
        return {};
    // The first few of each name the fault; a long list would hide it.
    constexpr int kNamed = 5;
    for (QStringList* list : {&extra, &missing}) {
        if (list->size() > kNamed) {
            // Counted before the list is cut: with 8 lines, 5 stay and the added entry speaks of 3
            // more.
            const qsizetype more = list->size() - kNamed;
            list->resize(kNamed);
            list->append(QCoreApplication::translate("ServerSchema", "и ещё %1").arg(more));
        }
    }
    QString text = QCoreApplication::translate("ServerSchema", "База книг на сервере не такая, какую делает программа: ");
    if (!extra.isEmpty())
        text += QCoreApplication::translate("ServerSchema", "лишнее — ") + extra.join(QStringLiteral("; "));
    // The full stop is needed only when the list of extra objects stands before this one.
    if (!missing.isEmpty())
        text += QString(extra.isEmpty() ? "" : ". ") + QCoreApplication::translate("ServerSchema", "нет — ") + missing.join(QStringLiteral("; "));
    return text;
}

int serverSchemaVersion(const Connection& connection)
{
    Statement st = connection.prepare("SELECT F1 FROM Saldiro WHERE F0 = ?");
    st.bind(1, QVariant(qint64(kApplicationId)));
    // 0 means that the table has no row for this application.
    return st.next() ? int(st.value(0).toLongLong()) : 0;
}

}  // namespace saldiro::data
