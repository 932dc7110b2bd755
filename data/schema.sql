-- The data file of Сальдиро: eight tables of the books, since version 2 two of their
-- history, since version 3 three of statement import, since version 4 the order of entry,
-- since version 5 the regular operations, since version 6 the budgets, since version 7 the parts
-- of receipts, since version 8 who made each action;
-- columns are named by position.
-- Dates are ISO texts (YYYY-MM-DD), amounts REAL, codes INTEGER.
-- The program never runs this file; tools/make-data-file builds the shipped sr.mdb from it.

PRAGMA application_id = 1396788292;   -- 'SALD'
PRAGMA user_version = 8;

CREATE TABLE Bank (
  F0 INTEGER PRIMARY KEY AUTOINCREMENT,
  F1 TEXT CHECK (F1 IS NULL OR (length(F1) = 10 AND F1 GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]')),
  F2 REAL,
  F3 TEXT CHECK (length(F3) <= 255)
);

CREATE TABLE Bills (
  F0 INTEGER PRIMARY KEY AUTOINCREMENT,
  F1 TEXT CHECK (F1 IS NULL OR (length(F1) = 10 AND F1 GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]')),
  F2 INTEGER,
  F3 REAL,
  F4 TEXT CHECK (length(F4) <= 255),
  F5 TEXT CHECK (length(F5) <= 255),
  F6 INTEGER
);

CREATE TABLE Bills_Dict (
  F0 INTEGER,
  F1 TEXT CHECK (length(F1) <= 50)
);

CREATE TABLE Purse_Dict (
  F0 INTEGER,
  F1 TEXT CHECK (length(F1) <= 50),
  F2 TEXT,
  F3 TEXT CHECK (length(F3) <= 255)
);

CREATE TABLE Purse (
  F0 INTEGER,
  F1 REAL
);

CREATE TABLE Tech (
  F0 TEXT CHECK (length(F0) <= 50),
  F1 TEXT CHECK (length(F1) <= 255),
  F2 REAL,
  F3 TEXT CHECK (F3 IS NULL OR (length(F3) = 10 AND F3 GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]'))
);

CREATE TABLE Cur (
  F0 INTEGER,
  F1 REAL
);

CREATE TABLE Mon (
  F0 INTEGER,
  F1 TEXT CHECK (length(F1) <= 50)
);

-- Covering indexes: month and year sums read only the index, never the encrypted rows.
CREATE INDEX Bank_Date ON Bank (F1, F2);
CREATE INDEX Bills_Date ON Bills (F1, F2, F3);
CREATE INDEX Bills_Account_Date ON Bills (F2, F1, F3, F6);
CREATE INDEX Bills_Purse ON Bills (F6);
CREATE INDEX Bills_Dict_Code ON Bills_Dict (F0);
CREATE INDEX Purse_Dict_Code ON Purse_Dict (F0);
CREATE INDEX Purse_Code ON Purse (F0);

-- Version 3: statement import (docs/import.md). The rules that propose an expense account:
-- F1 a description pattern or NULL, F2 an MCC code or NULL, F3 the account.
CREATE TABLE ImportRule (
  F0 INTEGER PRIMARY KEY AUTOINCREMENT,
  F1 TEXT CHECK (length(F1) <= 255),
  F2 TEXT CHECK (length(F2) <= 4),
  F3 INTEGER
);

-- The fingerprints of imported rows (F0, a SHA-1 in hex) with the operation's date (F1) and
-- the row it became (F2 1 Bank, 2 Bills; F3 its F0): a fingerprint counts while that row is
-- there, so an undone import can be imported again.
CREATE TABLE ImportSeen (
  F0 TEXT CHECK (length(F0) = 40),
  F1 TEXT CHECK (F1 IS NULL OR (length(F1) = 10 AND F1 GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]')),
  F2 INTEGER,
  F3 INTEGER
);
CREATE UNIQUE INDEX ImportSeen_Key ON ImportSeen (F0);

-- The column maps the user saved: F0 the name, F1 the map (JSON).
CREATE TABLE ImportPreset (
  F0 TEXT CHECK (length(F0) <= 50),
  F1 TEXT CHECK (length(F1) <= 4000)
);

-- Version 2: the history of the actions, for undo, redo and the recycle bin (docs/journal.md).
-- One entry per action: F1 what it did, F2 when (ISO date and time), F3 0 done, 1 undone,
-- 2 beyond the undo list (kept only for the recycle bin); since version 8 F4 who (below).
CREATE TABLE History (
  F0 INTEGER PRIMARY KEY AUTOINCREMENT,
  F1 TEXT CHECK (length(F1) <= 255),
  F2 TEXT,
  F3 INTEGER
);

-- The rows an entry changed: F0 the entry, F1 the table, F2 the row's rowid, F3 what it is
-- (0 the row before, 1 the row after, 2 a row the action added, 3 an operation it deleted,
-- as it was), F4..F9 the row's columns (of Bank and Bills without F0, which is the rowid).
CREATE TABLE History_Rows (
  F0 INTEGER,
  F1 TEXT,
  F2 INTEGER,
  F3 INTEGER,
  F4, F5, F6, F7, F8, F9
);
CREATE INDEX History_Rows_Entry ON History_Rows (F0, F1, F2);

-- Version 4: the order in which the bank operations and expenses were entered, one sequence
-- for both (docs/journal.md): F0 the place of entry, F1 the table (1 Bank, 2 Bills), F2 the
-- operation's F0. A row stays when its operation is deleted, so a restored one keeps its place.
CREATE TABLE EntryOrder (
  F0 INTEGER PRIMARY KEY AUTOINCREMENT,
  F1 INTEGER,
  F2 INTEGER
);
CREATE UNIQUE INDEX EntryOrder_Operation ON EntryOrder (F1, F2);

-- Version 5: the regular operations (docs/schedule.md). One row each: F1 the kind (1 bank
-- deposit, 2 bank withdrawal, 3 expense, 4 put into a purse, 5 taken from a purse), F2 the
-- name, F3 the amount (NULL: asked when posted), F4 the expense account, F5 the purse, F6 1 when
-- it posts by itself, plus 2 while it is paused.
CREATE TABLE Schedule (
  F0 INTEGER PRIMARY KEY AUTOINCREMENT,
  F1 INTEGER,
  F2 TEXT CHECK (length(F2) <= 255),
  F3 REAL,
  F4 INTEGER,
  F5 INTEGER,
  F6 INTEGER
);

-- Its repeat, under the same F0: F1 the first date, F2 the unit (1 days, 2 weeks, 3 months,
-- 4 years, 5 the last day of the month), F3 every how many, F4 on a weekend (0 keep, 1 the
-- Friday before, 2 the Monday after), F5 after how many times (NULL: no such end), F6 the last
-- date (NULL: no such end).
CREATE TABLE ScheduleRule (
  F0 INTEGER PRIMARY KEY,
  F1 TEXT CHECK (F1 IS NULL OR (length(F1) = 10 AND F1 GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]')),
  F2 INTEGER,
  F3 INTEGER,
  F4 INTEGER,
  F5 INTEGER,
  F6 TEXT CHECK (F6 IS NULL OR (length(F6) = 10 AND F6 GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]'))
);

-- The occurrences dealt with: F0 the regular operation, F1 the occurrence's own date, F2 1
-- posted, 2 skipped, 3 postponed, F3 the date it is postponed to, F4 the operation it became
-- (1 Bank, 2 Bills, 3 a purse), F5 that operation's F0 (the purse's code). One row per
-- occurrence: the unique index is what keeps one from being posted twice.
CREATE TABLE ScheduleDone (
  F0 INTEGER,
  F1 TEXT CHECK (length(F1) = 10 AND F1 GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]'),
  F2 INTEGER,
  F3 TEXT CHECK (F3 IS NULL OR (length(F3) = 10 AND F3 GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]')),
  F4 INTEGER,
  F5 INTEGER
);
CREATE UNIQUE INDEX ScheduleDone_Occurrence ON ScheduleDone (F0, F1);

-- Version 6: the budgets by expense account (docs/budgets.md): F0 the account, F1 the month
-- it holds for (year * 100 + month) or 0 for every month, F2 the figure, F3 1 when what is not
-- spent of the month before is carried over. A month's own row overrides the every-month one.
CREATE TABLE Budget (
  F0 INTEGER,
  F1 INTEGER,
  F2 REAL CHECK (F2 >= 0),
  F3 INTEGER
);
CREATE UNIQUE INDEX Budget_Key ON Budget (F0, F1);

-- Version 7: receipts paid at once and charged to several accounts (docs/receipts.md). Each
-- part is an ordinary expense; F0 its number (Bills F0), F1 the receipt: the number of its
-- first part. A row stays when its expense is deleted, so a part restored from the bin is
-- part of its receipt again.
CREATE TABLE ReceiptPart (
  F0 INTEGER PRIMARY KEY,
  F1 INTEGER
);
CREATE INDEX ReceiptPart_Receipt ON ReceiptPart (F1);

-- Version 8: who made each action, History F4: the server's user name; empty on the file,
-- which one person keeps. Added as an older file gets it, so that both have one definition.
-- Each column added to an older table is one line "ALTER TABLE ... ADD COLUMN ...".
ALTER TABLE History ADD COLUMN F4 TEXT NOT NULL DEFAULT '' CHECK (length(F4) <= 63);
-- And who entered each bank operation and expense, EntryOrder F3, kept as long as its place:
-- the journal's "Кто" (the history keeps only its newest actions).
ALTER TABLE EntryOrder ADD COLUMN F3 TEXT NOT NULL DEFAULT '' CHECK (length(F3) <= 63);

-- Reserved rows.
INSERT INTO Tech (F0, F2) VALUES ('OSTATOK', 0);
INSERT INTO Tech (F0, F3) VALUES ('BACKUP', NULL);
INSERT INTO Cur (F0, F1) VALUES (2, 30.0);
INSERT INTO Cur (F0, F1) VALUES (3, 36.0);
INSERT INTO Mon (F0, F1) VALUES
  (1, 'Январь'), (2, 'Февраль'), (3, 'Март'), (4, 'Апрель'), (5, 'Май'), (6, 'Июнь'),
  (7, 'Июль'), (8, 'Август'), (9, 'Сентябрь'), (10, 'Октябрь'), (11, 'Ноябрь'), (12, 'Декабрь');
