#pragma once
// The crash test's driver: seeded random actions through the real operations and service
// windows, each logged (and on the disk) before it starts and after it ends:
//   B <index> <kind> <what the action is given>    before the click
//   E <index>                                       after it was confirmed
//   X <index> <what went wrong>                     an action that was not confirmed
// Standard output: "ready" once the windows are shown, "begin <index>" once B is on the disk.
// Kinds: newpurse NAME, newaccount NAME, bank +|- AMOUNT COMMENT DATE,
// expense PURSE ACCOUNT AMOUNT NAME DATE (note n<index>), purse PURSE +|- AMOUNT,
// delpurse PURSE, delbank COMMENT, delexpense NAME, clear, backup, restore.

#include <QString>

namespace saldiro::testing {

// Runs the actions first .. last-1 on the data file of `directory`; returns 0 when they all
// ran (or a restore ended the program), 3 when one was not confirmed.
int runCrashDriver(const QString& directory, quint64 seed, int first, int last, const QString& logPath);

}  // namespace saldiro::testing
