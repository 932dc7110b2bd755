/*
 * Keeps the installed notices as a linked stack, its top held in one static pointer, and passes
 * stored changes to that top. The free functions find the notice, which turns each call into a
 * signal for its followers.
 */
#include "BooksChange.h"

namespace saldiro::data {
namespace {

ChangeNotice*& current()
{
    static ChangeNotice* notice = nullptr;
    return notice;
}

}  // namespace

bool BooksChange::touchesMoney() const
{
    // A table not listed here counts as money, so a new one refreshes the money windows by
    // default. An empty change gives false.
    static const QSet<QString> aside{QStringLiteral("History"), QStringLiteral("History_Rows"),
                                     QStringLiteral("ImportRule"), QStringLiteral("ImportSeen"),
                                     QStringLiteral("ImportPreset"), QStringLiteral("Tech")};
    for (const QString& table : tables) {
        if (!aside.contains(table))
            return true;
    }
    return false;
}

ChangeNotice::ChangeNotice(QObject* parent) : QObject(parent), previous_(current())
{
    current() = this;
}

ChangeNotice::~ChangeNotice()
{
    // One made later may still be installed: this one leaves the chain wherever it is.
    if (current() == this) {
        current() = previous_;
        return;
    }
    // With A, B and C made in that order and B destroyed first, C is relinked to A; otherwise C's
    // destructor would reinstall the dead B.
    for (ChangeNotice* later = current(); later; later = later->previous_) {
        if (later->previous_ == this) {
            later->previous_ = previous_;
            return;
        }
    }
}

ChangeNotice* ChangeNotice::installed()
{
    return current();
}

void ChangeNotice::announce(const BooksChange& change)
{
    if (!change.tables.isEmpty())
        emit changed(change);
}

void ChangeNotice::settle()
{
    emit settling();
}

void announceChange(const BooksChange& change)
{
    if (ChangeNotice* notice = current())
        notice->announce(change);
}

void settleChanges()
{
    if (ChangeNotice* notice = current())
        notice->settle();
}

}  // namespace saldiro::data
