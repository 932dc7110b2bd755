#pragma once
// The fields that name a PostgreSQL server's books: server, port, database, user. They make a
// libpq connection string, each value quoted by libpq's rules, and show one read back. There
// is no password here: libpq's own sources give it, or the password window asks for it.

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class QLineEdit;

namespace saldiro::ui {

class ServerForm : public QWidget {
    Q_OBJECT
public:
    explicit ServerForm(QWidget* parent = nullptr);

    // The connection string of the filled fields (empty ones left to libpq's defaults), with
    // whatever else the string read back named (say sslmode), never a password.
    QString connectionString() const;
    // Fills the fields from `conninfo` (keyword=value or a URI). An unreadable string changes
    // nothing and answers libpq's reason; empty: read.
    QString setConnectionString(const QString& conninfo);

    QString host() const;
    QString port() const;
    QString database() const;
    QString user() const;
    void setFields(const QString& host, const QString& port, const QString& database, const QString& user);

signals:
    void changed();

private:
    QLineEdit* ServerHostBox;
    QLineEdit* ServerPortBox;
    QLineEdit* ServerDatabaseBox;
    QLineEdit* ServerUserBox;
    // Keywords of a string read back that the form has no field for, kept as they were.
    QList<QPair<QString, QString>> m_otherFields;
};

}  // namespace saldiro::ui
