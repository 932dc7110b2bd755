#pragma once
// A copy of a data file that lands whole or not at all: the bytes go to a new temporary file
// in the target's folder, are flushed to the disk, and only then is that file renamed over
// the target. An interrupted copy leaves the target as it was.

#include <QString>

#include <memory>

class QFile;

namespace saldiro::data {

class StagedCopy {
public:
    // Copies `source` to a temporary file beside `target`. Refused while an action holds
    // the data file open or while a journal lies beside `source` (its bytes alone would be
    // a torn copy). ok() tells whether the staged copy is complete.
    StagedCopy(const QString& source, const QString& target);
    ~StagedCopy();  // removes the staged file unless it was committed
    StagedCopy(const StagedCopy&) = delete;
    StagedCopy& operator=(const StagedCopy&) = delete;

    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    QString stagedPath() const { return staged_; }

    // Renames the staged file over the target and flushes the folder. Refused while a
    // journal lies beside the target: it would be rolled back into the new file.
    bool commit();

private:
    void fail(const QString& error);

    QString target_;
    QString staged_;
    QString error_;
    bool committed_ = false;
};

// Copies `source` over `target` as above in one step; empty text on success, else the reason.
QString copyFileSafely(const QString& source, const QString& target);

}  // namespace saldiro::data
