#pragma once
// Every copy the program makes of the books (a restore, a re-key, "Спасти", a dated copy, the
// first start) is staged as <target>.part-XXXXXX beside its target and renamed over it. A copy
// cut off by a crash leaves its part behind, which may hold the books, even under another key.

namespace saldiro::data {

// Removes the parts left beside the data file and in the dated copies' folder. Only the one
// copy of the program that holds the locks of the books may call it: another copy's part may
// be in the making.
void removeStaleParts();

}  // namespace saldiro::data
