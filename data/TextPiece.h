#pragma once

#include <QString>

namespace saldiro::data {

// The n-th piece (from 1) of `text` cut at `separator`. Each occurrence of the separator,
// searched from the start, has only its first character replaced by a marker, so the rest
// of the separator stays in the following piece: "12 - Food" cut at " -" gives "12" and
// "- Food". A null text or separator gives empty text, as do n = 0 and n past the last piece.
QString TextPiece(const QString& text, const QString& separator, int n);

}  // namespace saldiro::data
