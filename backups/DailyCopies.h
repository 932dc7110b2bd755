#pragma once
// The dated automatic copies of the books: on the first start of a day, before anything is
// written, backups/sr-YYYY-MM-DD.mdb beside the data file, the last 14 kept.

#include "data/Result.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QThread;

namespace saldiro::data {
class Connection;
}

namespace saldiro::backups {

inline constexpr int kDailyCopiesKept = 14;

// Why today's copy does not lie there; the refusal's text says it in the user's words.
enum class DailyCopyRefusal {
    NotMade,       // the copy could not be made (a folder, a file, the disk)
    BooksDamaged,  // the books themselves failed the copy's check
};
using DailyCopy = data::Result<void, DailyCopyRefusal>;

// Makes today's copy when there is none yet: staged beside it, checked (the books' key, the
// schema, every page), renamed into place and synced, as "Спасти" does; then removes the oldest
// copies beyond the 14 kept. A copy that fails its check is a copy of damaged books: it is not
// kept, and neither is any older one removed. No action may hold the data file open. Books on a
// server are copied from one snapshot into a new data file (books/BooksCopyFile.h).
[[nodiscard]] DailyCopy makeDailyCopy();

// Today's copy of the server's books made beside the windows rather than before them: the
// snapshot is taken at start() (the copy holds the books as they were at the start), the file is
// written on a thread of its own with its own connections. finished() comes on the thread that
// owns this; the oldest copies are removed there. Destroying it waits for a running copy, which
// lands whole or not at all.
class ServerDailyCopy : public QObject {
    Q_OBJECT
public:
    explicit ServerDailyCopy(QObject* parent = nullptr);
    ~ServerDailyCopy() override;

    // False when nothing was started: today's copy lay there already, or it could not be begun
    // (result() says why).
    bool start();
    bool running() const { return thread_ != nullptr; }
    DailyCopy result() const { return result_; }

signals:
    void finished();

private:
    void land();  // on the owner's thread, once the copy's thread is done

    QThread* thread_ = nullptr;
    QString target_;
    QByteArray password_;
    std::unique_ptr<data::Connection> snapshot_;  // the copy's thread's alone while it runs
    std::optional<DailyCopy> written_;            // set by the copy's thread
    DailyCopy result_ = data::done;
};

}  // namespace saldiro::backups
