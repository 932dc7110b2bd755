#pragma once
// A file the user saves (an exported table, a report as PDF) that lands whole or not at all
// and is readable and writable by its owner only (0600), like the books it is taken from: it
// is created with that mode beside the target, written, flushed to the disk, and renamed over
// the target. An abandoned or failed one removes what it wrote and leaves the target as it was.

#include <QString>
#include <QTemporaryFile>

class QIODevice;

namespace saldiro::ui {

class PrivateSaveFile {
public:
    explicit PrivateSaveFile(const QString& path);
    ~PrivateSaveFile();
    PrivateSaveFile(const PrivateSaveFile&) = delete;
    PrivateSaveFile& operator=(const PrivateSaveFile&) = delete;

    // Creates the file beside the target; false (see errorString) when it cannot be made.
    bool open();
    // What to write to, once open.
    QIODevice* device() { return &staged_; }
    // Puts the written file in the target's place; false (see errorString) when it is not there.
    bool commit();
    QString errorString() const { return error_; }

private:
    QString target_;
    QTemporaryFile staged_;
    QString error_;
    bool committed_ = false;
};

}  // namespace saldiro::ui
