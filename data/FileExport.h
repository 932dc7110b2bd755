#pragma once
// A data file written anew under another key and salt: the engine exports the books into a
// fresh file beside the target (its own salt, mode 0600), the file is synced, checked to open
// with the new key with every page whole, and only then renamed over the target. A crash
// leaves the target whole as it was, and at most a part that the next copy removes.

#include "FileRefusal.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace saldiro::data {

class Connection;

// Exports the books of `source` (opened with `sourceKey`, a raw key or passphrase) into a new
// file that replaces `target` (which may be `source`): under the raw key `newKey`, salted with
// `salt` (16 bytes). `alsoWrite` runs on the new file before its check (the login password's
// row). A refused export leaves `source` and `target` unchanged. No action may hold the data
// file open.
[[nodiscard]] FileResult exportFileSafely(const QString& source, const QByteArray& sourceKey, const QString& target,
                            const QByteArray& salt, const QByteArray& newKey,
                            const std::function<void(const Connection&)>& alsoWrite = {});

}  // namespace saldiro::data
