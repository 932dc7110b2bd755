#pragma once
// A fresh program directory for one test: a copy of the pristine data file, a fixed "today",
// and direct access to the file's rows through the data layer. Under SALDIRO_TEST_SERVER (the
// connection string of a throwaway server, tests/support/with-test-server.sh) the books are a
// fresh schema on that server instead, and every opening works there.

#include <QDate>
#include <QList>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <optional>

namespace saldiro::testing {

class TestData {
public:
    // Copies the pristine data file into a new temporary program directory and fixes today.
    explicit TestData(const QDate& today = QDate(2006, 3, 15));
    ~TestData();
    TestData(const TestData&) = delete;
    TestData& operator=(const TestData&) = delete;

    QString directory() const;
    QString dataFile() const;   // <directory>/sr.mdb
    QString backupFile() const; // <directory>/sr_backup.mdb
    static QString pristineDataFile();
    static QString binaryDirectory();
    // The test server's connection string; empty when the books are the file.
    static QString testServer();

    // On the server: from now on the books are worked on as the server user `name` (made when
    // missing, with `password`), who may read and write every row of the books but change none
    // of their tables. The books' schema must be made already (any fixture call makes it).
    static void asServerUser(const QString& name, const QByteArray& password = "общий ключ",
                             const char* rights = "SELECT, INSERT, UPDATE, DELETE");

    // Runs `fill` (calls of the fixtures below) as one committed action: books of many rows
    // cost one write of the file, not one write and sync for every row.
    void inOneAction(const std::function<void()>& fill);

    // One committed action each (a part of the action of inOneAction() when inside it).
    void exec(const char* sql, std::initializer_list<QVariant> params = {});
    // Makes the file one that the program of schema `version` made: the tables and columns
    // added after it are dropped and user_version set. On the server the books are made anew
    // as that version made them (version 4 or later).
    void asVersion(int version);
    // Makes every later insert into `table` and update of it fail in the engine (a CHECK
    // constraint that no row passes), as a full disk would; the rows stay as they are.
    void refuseChanges(const char* table);
    QVariant scalar(const char* sql, std::initializer_list<QVariant> params = {});
    QList<QVariantList> rows(const char* sql, std::initializer_list<QVariant> params = {});
    qint64 count(const char* table);

    // Common fixtures.
    void setRemainder(double remainder);
    double remainder();
    void addAccount(qint64 code, const QString& name);
    void addPurse(qint64 code, const QString& name, std::optional<double> balance = 0.0);
    void addBank(const QDate& date, double amount, const QString& comment = {});
    void addExpense(const QDate& date, qint64 account, double amount, const QString& name = {},
                    const QString& note = {}, qint64 purse = 1);
    void setLoginPassword(const QVariant& stored);  // null removes the row

    QByteArray fileBytes() const;  // the data file as it lies on disk

private:
    QTemporaryDir dir_;
};

}  // namespace saldiro::testing
