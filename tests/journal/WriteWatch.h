#pragma once
// Every action of a test watched for writes without their history: a row of a table that undo
// covers which the action changed (its tables' rows compared before and after, on either
// engine) must be noted in an entry the action wrote (the one it opened, or the one it undid or
// did again). The login password's row and the backup date are written without a record on
// purpose. A write without its record fails the action's commit with UnrecordedWrite.

#include "data/Opening.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVariant>


namespace saldiro::testing {

struct UnrecordedWrite {
    QString rows;  // "Cur 2, Bills 7"
};

class WriteWatch : public data::ActionWatch {
public:
    WriteWatch();  // watches from now on
    ~WriteWatch() override;
    WriteWatch(const WriteWatch&) = delete;
    WriteWatch& operator=(const WriteWatch&) = delete;

    void begun(const data::Opening& db) override;
    void committing(const data::Opening& db) override;
    void ended() override;

    int actionsChecked() const { return checked_; }

private:
    QMap<QString, QHash<qint64, QVariantList>> rowsBefore_;
    QHash<qint64, QVariantList> historyBefore_;
    QSet<qint64> unrecordedTech_;
    int checked_ = 0;
};

}  // namespace saldiro::testing
