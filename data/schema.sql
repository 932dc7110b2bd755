-- The data file of Сальдиро: eight tables whose columns are named by position.
-- Dates are ISO texts (YYYY-MM-DD), amounts REAL, codes INTEGER.
-- The program never runs this file; tools/make-data-file builds the shipped sr.mdb from it.

PRAGMA application_id = 1396788292;   -- 'SALD'
PRAGMA user_version = 1;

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

-- Reserved rows.
INSERT INTO Tech (F0, F2) VALUES ('OSTATOK', 0);
INSERT INTO Tech (F0, F3) VALUES ('BACKUP', NULL);
INSERT INTO Cur (F0, F1) VALUES (2, 30.0);
INSERT INTO Cur (F0, F1) VALUES (3, 36.0);
INSERT INTO Mon (F0, F1) VALUES
  (1, 'Январь'), (2, 'Февраль'), (3, 'Март'), (4, 'Апрель'), (5, 'Май'), (6, 'Июнь'),
  (7, 'Июль'), (8, 'Август'), (9, 'Сентябрь'), (10, 'Октябрь'), (11, 'Ноябрь'), (12, 'Декабрь');
