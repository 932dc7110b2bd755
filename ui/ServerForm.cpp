/*
 * Converts between four text boxes and a libpq connection string. setConnectionString() splits a
 * string into its keywords, puts four of them in the boxes and keeps the others aside, apart from
 * the password, which it drops. connectionString() joins the boxes and the kept keywords again, so
 * settings the form cannot show survive an edit. Text changes in the boxes are reported through
 * changed().
 */
#include "ServerForm.h"

#include "Controls.h"

#include "data/ConnectionString.h"

#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace saldiro::ui {

ServerForm::ServerForm(QWidget* parent)
    : QWidget(parent)
    , ServerHostBox(named<QLineEdit>("ServerHostBox", this))
    , ServerPortBox(named<QLineEdit>("ServerPortBox", this))
    , ServerDatabaseBox(named<QLineEdit>("ServerDatabaseBox", this))
    , ServerUserBox(named<QLineEdit>("ServerUserBox", this))
{
    ServerHostBox->setPlaceholderText(tr("этот компьютер"));
    ServerPortBox->setValidator(new QIntValidator(1, 65535, ServerPortBox));
    // Only a hint: port() of an untouched box is empty, and 5432 is not written into the string.
    ServerPortBox->setPlaceholderText(QStringLiteral("5432"));
    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addRow(caption(tr("Сервер"), ServerHostBox, this), ServerHostBox);
    layout->addRow(caption(tr("Порт"), ServerPortBox, this), ServerPortBox);
    layout->addRow(caption(tr("База данных"), ServerDatabaseBox, this), ServerDatabaseBox);
    layout->addRow(caption(tr("Пользователь"), ServerUserBox, this), ServerUserBox);
    // Setting the texts from code emits changed() too, once for each box whose text differs, so
    // setFields() can emit it up to four times.
    for (QLineEdit* box : {ServerHostBox, ServerPortBox, ServerDatabaseBox, ServerUserBox})
        connect(box, &QLineEdit::textChanged, this, &ServerForm::changed);
}

QString ServerForm::connectionString() const
{
    QList<data::ConnectionField> fields{{QStringLiteral("host"), host()},
                                        {QStringLiteral("port"), port()},
                                        {QStringLiteral("dbname"), database()},
                                        {QStringLiteral("user"), user()}};
    // Goes after the form's own four; setConnectionString() keeps those keywords out of this list,
    // so none of them appears twice.
    fields += m_otherFields;
    return data::connectionString(fields);
}

// "host=db port=5433 sslmode=require password=x" fills server and port, empties database and user,
// keeps sslmode and drops the password.
QString ServerForm::setConnectionString(const QString& conninfo)
{
    QString error;
    const QList<data::ConnectionField> fields = data::connectionFields(conninfo, &error);
    // Returns before any box or m_otherFields is touched, which is what keeps the form unchanged
    // on a bad string.
    if (!error.isEmpty())
        return error;
    QString host, port, database, user;
    QList<data::ConnectionField> others;
    for (const data::ConnectionField& field : fields) {
        if (field.first == u"host")
            host = field.second;
        else if (field.first == u"port")
            port = field.second;
        else if (field.first == u"dbname")
            database = field.second;
        else if (field.first == u"user")
            user = field.second;
        else if (field.first != u"password")
            others.append(field);
    }
    setFields(host, port, database, user);
    // Replaces the kept keywords instead of adding to them, so those of a previously read string
    // do not linger.
    m_otherFields = others;
    return {};
}

// Server and port lose surrounding spaces; database and user are returned exactly as typed, as a
// space may belong to such a name.
QString ServerForm::host() const { return ServerHostBox->text().trimmed(); }
QString ServerForm::port() const { return ServerPortBox->text().trimmed(); }
QString ServerForm::database() const { return ServerDatabaseBox->text(); }
QString ServerForm::user() const { return ServerUserBox->text(); }

// Leaves m_otherFields alone: keywords kept from an earlier string still go into the next
// connectionString().
void ServerForm::setFields(const QString& host, const QString& port, const QString& database, const QString& user)
{
    ServerHostBox->setText(host);
    ServerPortBox->setText(port);
    ServerDatabaseBox->setText(database);
    ServerUserBox->setText(user);
}

}  // namespace saldiro::ui
