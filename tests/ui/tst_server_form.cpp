// The server's fields make a connection string that libpq reads back field for field, whatever
// a field holds; a string read back fills the fields.

#include "support/TestMain.h"
#include "support/Typing.h"

#include "data/ConnectionString.h"
#include "ui/ServerForm.h"

#include <QLineEdit>
#include <QTest>

using namespace saldiro;

namespace {

using Fields = QList<data::ConnectionField>;

// Fills one field of the form as a user would, finding the box by its object name. Renaming a box
// in the form therefore breaks these tests.
void type(ui::ServerForm& form, const char* name, const QString& text)
{
    auto* box = form.findChild<QLineEdit*>(QLatin1String(name));
    // The failure message is the name of the box that was not found.
    QVERIFY2(box, name);
    // Emptied first, so that the typed text is the whole value even when the box starts with
    // something in it.
    box->clear();
    testing::typeText(box, text);
}

}  // namespace

// The form is tested in both directions, from boxes to string and from string to boxes, and then
// with strings it has to refuse.
class ServerFormTest : public QObject {
    Q_OBJECT
private slots:
    void eachValueStaysItsOwnField_data();
    void eachValueStaysItsOwnField();
    void readsAStringBack_data();
    void readsAStringBack();
    void anUnreadableStringChangesNothing();
};

// The expected strings leave out the port, which the test types as 5433 in each row and removes
// again before comparing.
void ServerFormTest::eachValueStaysItsOwnField_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("expected");  // the string the fields make
    QTest::newRow("plain") << "books.home" << "books" << "anna"
                           << "host='books.home' dbname='books' user='anna'";
    // The quotes keep the space inside the value; without them libpq would read sslmode as a
    // setting of its own.
    QTest::newRow("a space naming another keyword") << "books.home sslmode=disable" << "books" << "anna"
                                                    << "host='books.home sslmode=disable' dbname='books' user='anna'";
    // Each quote inside the value gets a backslash, so b' password='x stays a database name and
    // adds no password field.
    QTest::newRow("a quote ending the value") << "h" << "b' password='x" << "anna"
                                              << R"(host='h' dbname='b\' password=\'x' user='anna')";
    // The single backslash must be doubled. Left alone it would escape the closing quote, and the
    // value would never end.
    QTest::newRow("a backslash before the closing quote") << "h" << "books" << R"(anna\)"
                                                          << R"(host='h' dbname='books' user='anna\\')";
    // Backslash and quote are escaped each on its own: the pair \' becomes \\\', two characters
    // for the first and two for the second.
    QTest::newRow("backslash and quote together") << "h" << R"(a\' sslmode='disable)" << "u"
                                                  << R"(host='h' dbname='a\\\' sslmode=\'disable' user='u')";
    QTest::newRow("an equals sign and Cyrillic") << "h" << "книги=дом" << "анна"
                                                 << "host='h' dbname='книги=дом' user='анна'";
    // An empty box leaves its keyword out altogether; it is not written as an empty value.
    QTest::newRow("empty fields are libpq's defaults") << "" << "books" << "" << "dbname='books'";
}

// Checks the string twice: its exact spelling, then its meaning, by parsing it back and comparing
// the fields with the raw text that was typed.
void ServerFormTest::eachValueStaysItsOwnField()
{
    QFETCH(QString, host);
    QFETCH(QString, database);
    QFETCH(QString, user);
    QFETCH(QString, expected);
    ui::ServerForm form;
    type(form, "ServerHostBox", host);
    type(form, "ServerPortBox", QStringLiteral("5433"));
    type(form, "ServerDatabaseBox", database);
    type(form, "ServerUserBox", user);
    const QString conninfo = form.connectionString();
    // The port stands after the host, with a space before it, or first in the string when the host
    // is empty, with a space after it. With the host empty, "port='5433' dbname='books'" becomes
    // "dbname='books'".
    QString withoutPort = conninfo;
    withoutPort.remove(QStringLiteral(" port='5433'")).remove(QStringLiteral("port='5433' "));
    QCOMPARE(withoutPort, expected);

    // Built from the unescaped values, and only from the boxes that are not empty, as the form
    // leaves the others out.
    Fields wanted;
    if (!host.isEmpty())
        wanted.append({QStringLiteral("host"), host});
    wanted.append({QStringLiteral("port"), QStringLiteral("5433")});
    if (!database.isEmpty())
        wanted.append({QStringLiteral("dbname"), database});
    if (!user.isEmpty())
        wanted.append({QStringLiteral("user"), user});
    QString error;
    Fields read = data::connectionFields(conninfo, &error);
    QCOMPARE(error, QString());
    // Sorted on both sides because only the pairs matter here; their order was already fixed by
    // the comparison of the strings.
    std::sort(read.begin(), read.end());
    std::sort(wanted.begin(), wanted.end());
    QCOMPARE(read, wanted);
}

// Whatever way a string was written, the form gives it back in one spelling: keywords in a fixed
// order with each value in quotes.
void ServerFormTest::readsAStringBack_data()
{
    QTest::addColumn<QString>("conninfo");
    QTest::addColumn<QStringList>("fields");  // host, port, database, user in the boxes
    QTest::addColumn<QString>("again");       // the string the form makes of them
    QTest::newRow("keywords") << "host=db.home port=5433 dbname=books user=anna"
                              << QStringList{"db.home", "5433", "books", "anna"}
                              << "host='db.home' port='5433' dbname='books' user='anna'";
    // The URI fills the same boxes as the keyword form and comes back as keywords, not as a URI.
    QTest::newRow("a URI") << "postgresql://anna@db.home:5433/books"
                           << QStringList{"db.home", "5433", "books", "anna"}
                           << "host='db.home' port='5433' dbname='books' user='anna'";
    // There is no box for sslmode, yet it has to survive the round trip, placed after the form's
    // own fields. The password must not come back in the string.
    QTest::newRow("other keywords kept, the password dropped")
        << "dbname=books password=secret sslmode=verify-full" << QStringList{"", "", "books", ""}
        << "dbname='books' sslmode='verify-full'";
    // The box shows the value without its escapes, it's, and the escape returns when the string is
    // made again.
    QTest::newRow("quoted values") << R"(host='my host' dbname='it\'s')" << QStringList{"my host", "", "it's", ""}
                                   << R"(host='my host' dbname='it\'s')";
}

void ServerFormTest::readsAStringBack()
{
    QFETCH(QString, conninfo);
    QFETCH(QStringList, fields);
    QFETCH(QString, again);
    ui::ServerForm form;
    // An empty result means that the string was accepted; otherwise the text of the error is
    // returned.
    QCOMPARE(form.setConnectionString(conninfo), QString());
    QStringList shown;
    // The order of the names must match the order of the values in the `fields` column.
    for (const char* name : {"ServerHostBox", "ServerPortBox", "ServerDatabaseBox", "ServerUserBox"})
        shown << form.findChild<QLineEdit*>(QLatin1String(name))->text();
    QCOMPARE(shown, fields);
    QCOMPARE(form.connectionString(), again);
}

// The form is filled first, so that a refused string which cleared or half filled the boxes would
// show in the last comparison.
void ServerFormTest::anUnreadableStringChangesNothing()
{
    ui::ServerForm form;
    form.setFields(QStringLiteral("db.home"), {}, QStringLiteral("books"), QStringLiteral("anna"));
    const QString before = form.connectionString();
    // Two kinds of refusal: a value whose quote is never closed, and a well-formed pair whose
    // keyword libpq does not know.
    QVERIFY(!form.setConnectionString(QStringLiteral("host='unterminated")).isEmpty());
    QVERIFY(!form.setConnectionString(QStringLiteral("nosuchkeyword=1")).isEmpty());
    QCOMPARE(form.connectionString(), before);
}

SALDIRO_TEST_MAIN(ServerFormTest)
#include "tst_server_form.moc"
