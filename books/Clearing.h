#pragma once
// Clearing the database: every operation, account and purse goes, the remainder is 0 and no
// backup is named. The currency rates, the months and the login password stay.

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

void clearBooks(const data::Opening& db);

}  // namespace saldiro::books
