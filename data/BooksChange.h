#pragma once
// What a stored action changed, told once after its outermost commit. The frame owns the one
// ChangeNotice; every window, the edit menu and the status texts follow it. A rolled-back action
// tells nothing. An engine that learns of another user's change tells the same notice.

#include <QObject>
#include <QSet>
#include <QString>

namespace saldiro::data {

struct BooksChange {
    // The tables of the books whose rows the action inserted, changed or deleted.
    QSet<QString> tables;

    bool touches(const QString& table) const { return tables.contains(table); }
    // Whether it changed what the money windows show: not only the history, the import's own
    // tables or Tech. Tech's remainder moves only with a bank or expense row (remainder = bank
    // sum − expense sum), so Tech alone is the password or the backup date.
    bool touchesMoney() const;
    bool operator==(const BooksChange&) const = default;
};

class ChangeNotice : public QObject {
    Q_OBJECT
public:
    // Installs itself for its lifetime; the one installed before comes back after it.
    explicit ChangeNotice(QObject* parent = nullptr);
    ~ChangeNotice() override;
    ChangeNotice(const ChangeNotice&) = delete;
    ChangeNotice& operator=(const ChangeNotice&) = delete;

    // The installed notice, or null (a window shown without the frame follows nothing).
    static ChangeNotice* installed();

    // Tells the followers; an empty change tells nothing.
    void announce(const BooksChange& change);
    // Asks every follower that has not shown the books since a change to show them now.
    void settle();

signals:
    void changed(const saldiro::data::BooksChange& change);
    void settling();

private:
    ChangeNotice* previous_ = nullptr;
};

// Both do nothing when no notice is installed.
void announceChange(const BooksChange& change);
void settleChanges();

}  // namespace saldiro::data
