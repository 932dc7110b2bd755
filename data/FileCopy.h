#pragma once
// A copy of a data file that lands whole or not at all: the bytes go to a new temporary file
// in the target's folder, are flushed to the disk, and only then is that file renamed over
// the target. An interrupted copy leaves the target as it was. Every staged file, and so every
// file a copy lands as, is readable and writable by its owner only (0600), whatever the umask.

#include "FileRefusal.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace saldiro::data {

class Connection;

class StagedCopy {
public:
    // Copies `source` to a temporary file beside `target`. Refused while an action holds
    // the data file open or while a journal lies beside `source` (its bytes alone would be
    // a torn copy). ok() tells whether the staged copy is complete, result() why it is not.
    StagedCopy(const QString& source, const QString& target);
    // An empty staged file beside `target`, for the caller to write the new file into.
    explicit StagedCopy(const QString& target);
    // The same for a new file that is none of the books (a dated copy of the server's books):
    // neither the books' opening nor the run's lock concern it, so it may be written on a thread
    // of its own.
    struct ApartFromTheBooks {};
    StagedCopy(const QString& target, ApartFromTheBooks);
    ~StagedCopy();  // removes the staged file unless it was committed
    StagedCopy(const StagedCopy&) = delete;
    StagedCopy& operator=(const StagedCopy&) = delete;

    bool ok() const { return !refusal_; }
    FileResult result() const;  // the first refusal met, if any
    QString stagedPath() const { return staged_; }

    // Renames the staged file over the target and flushes the folder. Refused while a
    // journal lies beside the target: it would be rolled back into the new file.
    [[nodiscard]] FileResult commit();

private:
    bool stage();  // creates the staged file (0600) beside the target
    void fail(FileRefusal kind, const QString& text);

    QString target_;
    QString staged_;
    std::optional<Refusal<FileRefusal>> refusal_;
    bool committed_ = false;
    bool apart_ = false;
};

// Copies `source` over `target` as above in one step.
[[nodiscard]] FileResult copyFileSafely(const QString& source, const QString& target);

// Gives the data file (or a copy of it) at `path` the key `newKey` in one step that a crash
// cannot cut: a staged copy beside it is opened with `oldKey`, `alsoWrite` runs on it (the
// login password's row), it is re-keyed, checked to open with `newKey` with every page whole,
// and only then renamed over `path`. A crash leaves `path` whole under the old key or the new.
// A refused re-key leaves `path` unchanged.
[[nodiscard]] FileResult rekeyFileSafely(const QString& path, const QByteArray& oldKey, const QByteArray& newKey,
                           const std::function<void(const Connection&)>& alsoWrite = {});

// Flushes the folder's entries (a rename in it) to the disk.
bool syncFolder(const QString& folder);
// Flushes a file's contents to the disk.
bool syncFile(const QString& path);

}  // namespace saldiro::data
