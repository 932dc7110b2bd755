// Reading statements: each format in its encoding with the awkward cases, and the number and
// date forms banks write, to rows or to the reason a row or a file is refused.

#include "support/Refusals.h"
#include "support/TestMain.h"

#include "books/statements/BankValues.h"
#include "books/statements/StatementReader.h"
#include "data/Clock.h"

#include <QDir>
#include <QScopeGuard>

using namespace saldiro::statements;

namespace {

QString fixture(const char* name)
{
    return QDir(QStringLiteral(SALDIRO_IMPORT_FIXTURES)).filePath(QString::fromUtf8(name));
}

// The switch has no default, so a compiler that checks enum switches can point out a state added
// later without a name. The return after it serves values outside the enum.
QString stateName(RowState state)
{
    switch (state) {
    case RowState::Ready: return QStringLiteral("ready");
    case RowState::NotCompleted: return QStringLiteral("not completed");
    case RowState::HeaderOrTotal: return QStringLiteral("header or total");
    case RowState::Unreadable: return QStringLiteral("unreadable");
    }
    return {};
}

// A row as one line: what was read, or why it is refused.
QString described(const StatementRow& row)
{
    // These two states have no values worth comparing, so the line holds the state and the reason.
    // A row that was not completed was read in full and is described below with its values.
    if (row.state == RowState::HeaderOrTotal || row.state == RowState::Unreadable)
        return stateName(row.state) + QStringLiteral(": ") + row.reason;
    // Amounts are given in whole kopecks, so -250.00 is written as -25000 and no rounding can hide
    // a difference. The description is filled in last, so a percent sign with a digit in a bank's
    // text is not taken for a placeholder.
    QString text = QStringLiteral("%1 %2 %3").arg(row.date.toString(Qt::ISODate)).arg(row.amount.kopecks()).arg(row.description);
    // The optional parts carry a label and appear only when filled. An MCC read as a note, or a
    // value that should have been empty, therefore changes the line and fails the comparison.
    if (!row.note.isEmpty())
        text += QStringLiteral(" note ") + row.note;
    if (!row.mcc.isEmpty())
        text += QStringLiteral(" mcc ") + row.mcc;
    if (!row.bankId.isEmpty())
        text += QStringLiteral(" id ") + row.bankId;
    // A row that was read but not completed gets its state and reason in brackets after the
    // values.
    if (row.state != RowState::Ready)
        text += QStringLiteral(" (") + stateName(row.state) + QStringLiteral(": ") + row.reason + u')';
    return text;
}

}  // namespace

class StatementReadingTest : public QObject {
    Q_OBJECT
private slots:
    void statements_data();
    void statements();
    void values_data();
    void values();
    void largeFileIsRefusedUnread();
    void absurdDatesAreLeftOut_data();
    void absurdDatesAreLeftOut();
    void ofxNameIsTheDescriptionAndMemoTheNote();
};

void StatementReadingTest::statements_data()
{
    // For a file that is read, the third column holds format, encoding and layout name in one
    // string; for a refused file it holds the error and the list of rows is empty.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("encoding");  // empty: detected
    QTest::addColumn<QString>("read");      // format, encoding, map; or the file's error
    QTest::addColumn<QStringList>("rows");

    // The first description has a semicolon inside quotes, which must not split the field. The two
    // equal coffee rows must both survive, since equal rows can be separate purchases.
    QTest::newRow("card layout, Windows-1251, CRLF, quoted ';', status, equal rows")
        << fixture("card-mcc-1251.csv") << QString()
        << QStringLiteral("CSV Windows-1251 Карта: статус, MCC и описание")
        << QStringList{QStringLiteral("2006-03-01 -25000 Продукты; у дома mcc 5411"),
                       QStringLiteral("2006-03-01 -12050 Кофейня mcc 5814"),
                       QStringLiteral("2006-03-01 -12050 Кофейня mcc 5814"),
                       QStringLiteral("2006-03-02 -99900 Отклонённая покупка mcc 5999 (not completed: операция не "
                                      "проведена (статус «FAILED»))"),
                       QStringLiteral("2006-03-03 1500000 Зарплата"),
                       QStringLiteral("2006-03-04 -300000 Снятие наличных mcc 6011")};
    // Amounts from the expense column come out negative: the phone bill is -25000 kopecks. The
    // repeated header and the total stay in the list as rows with a reason, so the rows after them
    // keep their positions.
    QTest::newRow("income and expense columns, UTF-16 LE with BOM, tabs, preamble, repeated header, total")
        << fixture("income-expense-utf16le.txt") << QString()
        << QStringLiteral("CSV UTF-16 LE Приход и расход в разных столбцах")
        << QStringList{QStringLiteral("2006-03-01 100000 Перевод от родственника"),
                       QStringLiteral("2006-03-02 -25000 Оплата связи"),
                       QStringLiteral("header or total: повтор строки заголовка"),
                       QStringLiteral("2006-03-03 -5000 Комиссия банка"),
                       QStringLiteral("header or total: итоговая строка")};
    // Doubled quotes inside a quoted field become single ones, and the comma in the last
    // description does not split it. This layout also gives each row the bank's own id.
    QTest::newRow("operation and posting dates, UTF-8, commas, quotes and a line break in a field")
        << fixture("posting-date-utf8.csv") << QString()
        << QStringLiteral("CSV UTF-8 Дата операции и дата проводки")
        << QStringList{QStringLiteral("2006-03-05 -31000 Аптека \"Здоровье\" id A-1001"),
                       QStringLiteral("2006-03-06 -150000 Перевод по номеру телефона id A-1002"),
                       QStringLiteral("2006-03-07 4550 Возврат, частичный id A-1003")};
    // A bad row is reported with the text that could not be read and does not stop the reading of
    // the file.
    QTest::newRow("generic map, UTF-8 with BOM, ISO dates, trailing minus, ₽, bad rows")
        << fixture("generic-utf8-bom.csv") << QString() << QStringLiteral("CSV UTF-8 Общая раскладка")
        << QStringList{QStringLiteral("2006-03-08 -9990 Книжный магазин"),
                       QStringLiteral("2006-03-09 250000 Кэшбэк за февраль"),
                       QStringLiteral("unreadable: дата не прочитана: «31.02.2006»"),
                       QStringLiteral("unreadable: сумма не прочитана: «десять»")};
    // OFX has no layout to name, so the expected string ends with a space. The first and third
    // rows differ in date and id but have the same amount, text and note.
    QTest::newRow("OFX 1.x SGML, Windows-1251") << fixture("statement-sgml-1251.ofx") << QString() << QStringLiteral("OFX Windows-1251 ")
        << QStringList{QStringLiteral("2006-03-11 -50000 Булочная note Хлеб и молоко id F-0001"),
                       QStringLiteral("2006-03-12 200000 Возврат долга id F-0002"),
                       QStringLiteral("2006-03-12 -50000 Булочная note Хлеб и молоко id F-0003")};
    // The ampersand arrives decoded in the description. The second record has a letter in its date
    // and is refused alone.
    QTest::newRow("OFX 2.x XML, UTF-8, an entity, a bad date") << fixture("statement-xml-utf8.ofx") << QString()
        << QStringLiteral("OFX UTF-8 ")
        << QStringList{QStringLiteral("2006-03-13 -7525 Кино & попкорн id X-77"),
                       QStringLiteral("unreadable: дата не прочитана: «2006031x»")};
    // Both ways of writing the date lead to 14 March; 14 cannot be a month, so the order of the
    // parts is clear. A last record without its closing "^" is reported instead of being taken as
    // complete.
    QTest::newRow("QIF, American and Russian dates, a truncated record") << fixture("statement-utf8.qif") << QString()
        << QStringLiteral("QIF UTF-8 ")
        << QStringList{QStringLiteral("2006-03-14 -123456 Мебельный салон Полка"),
                       QStringLiteral("2006-03-14 30000 Продажа велосипеда"),
                       QStringLiteral("unreadable: запись оборвана: нет строки «^»")};
    QTest::newRow("truncated OFX") << fixture("truncated.ofx") << QString()
        << QStringLiteral("Файл выписки оборван: в нём нет конца выписки (</OFX>).") << QStringList{};
    // The file can be read as text, but no header gives the needed columns, so the error tells the
    // user where to name them.
    QTest::newRow("not a statement") << fixture("not-a-statement.txt") << QString()
        << QStringLiteral("Раскладка выписки не распознана: в строке заголовка нет столбцов даты, суммы и описания. "
                          "Укажите их в окне импорта.")
        << QStringList{};
    // The same file as in the first row, with the encoding forced. The Russian header words do not
    // decode as UTF-8, so no column is recognised and the user's choice is not silently replaced
    // by detection.
    QTest::newRow("Windows-1251 read as UTF-8 by the user's choice") << fixture("card-mcc-1251.csv")
        << QStringLiteral("UTF-8")
        << QStringLiteral("Раскладка выписки не распознана: в строке заголовка нет столбцов даты, суммы и описания. "
                          "Укажите их в окне импорта.")
        << QStringList{};
    QTest::newRow("missing file") << fixture("no-such-file.csv") << QString()
        << QStringLiteral("Файл выписки не найден: ") + fixture("no-such-file.csv") << QStringList{};
}

void StatementReadingTest::statements()
{
    QFETCH(QString, file);
    QFETCH(QString, encoding);
    QFETCH(QString, read);
    QFETCH(QStringList, rows);
    ReadOptions options;
    // Without a named encoding the options keep their default, and the reader detects it.
    if (!encoding.isEmpty())
        options.encoding = encodingNamed(encoding);
    const Statement statement = readStatementFile(file, options);
    // When the reading is refused, its text is the error to compare. Format, encoding and rows
    // have no expected values then, so the test ends here.
    if (!statement.reading) {
        QCOMPARE(statement.reading.text(), read);
        QVERIFY(statement.rows.isEmpty() || rows.isEmpty());
        return;
    }
    QCOMPARE(QStringLiteral("%1 %2 %3").arg(statement.format, encodingName(statement.encoding), statement.presetName), read);
    QStringList found;
    for (const StatementRow& row : statement.rows)
        found << described(row);
    // The whole lists are compared, which checks the number and the order of the rows as well as
    // their content.
    QCOMPARE(found, rows);
}

// Amounts and dates share one table, and the flag tells values() which parser to call. The bad
// texts matter as much as the good ones, because a wrong guess would put a wrong sum or day into
// the books.
void StatementReadingTest::values_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isAmount");
    QTest::addColumn<QString>("expected");  // kopecks or ISO date; empty: not read

    // Banks also separate thousands with a no-break space. It looks like a plain space in the
    // source, so it is built from its code.
    const QString nbsp(QChar(0x00A0));
    // When both separators occur, the last one is the decimal: "1.234,56" and "1234.56" both give
    // 123456. A minus may stand before or after, or be written as brackets, but not twice.
    // "0,5000" is 50 kopecks because the extra digits are zeros, while "0,505" is refused instead
    // of rounded. Currency signs are dropped, but a sign without a number is no amount.
    for (const auto& [text, expected] : std::initializer_list<std::pair<QString, QString>>{
             {QStringLiteral("1234,56"), QStringLiteral("123456")},
             {QStringLiteral("1234.56"), QStringLiteral("123456")},
             {QStringLiteral("1 234,56"), QStringLiteral("123456")},
             {QStringLiteral("1") + nbsp + QStringLiteral("234,5"), QStringLiteral("123450")},
             {QStringLiteral("1,234,567.8"), QStringLiteral("123456780")},
             {QStringLiteral("1.234,56"), QStringLiteral("123456")},
             {QStringLiteral("-12,30"), QStringLiteral("-1230")},
             {QStringLiteral("−12,30"), QStringLiteral("-1230")},
             {QStringLiteral("12,30-"), QStringLiteral("-1230")},
             {QStringLiteral("(12,30)"), QStringLiteral("-1230")},
             {QStringLiteral("+500"), QStringLiteral("50000")},
             {QStringLiteral("1 500,00 ₽"), QStringLiteral("150000")},
             {QStringLiteral("-99.90 RUB"), QStringLiteral("-9990")},
             {QStringLiteral("250 руб."), QStringLiteral("25000")},
             {QStringLiteral("0,5000"), QStringLiteral("50")},
             {QStringLiteral("0,505"), QString()},
             {QStringLiteral("--5"), QString()},
             {QStringLiteral("-5-"), QString()},
             {QStringLiteral("12a"), QString()},
             {QStringLiteral(""), QString()},
             {QStringLiteral("₽"), QString()},
             {QStringLiteral("10000000000000"), QString()},
         })
        QTest::addRow("amount «%s»", qPrintable(text)) << text << true << expected;
    // A time after the date is dropped. A year of two digits falls in either century: 06 is read
    // as 2006 and 30 as 1930. An impossible day or a month in words gives no date.
    for (const auto& [text, expected] : std::initializer_list<std::pair<QString, QString>>{
             {QStringLiteral("15.03.2006"), QStringLiteral("2006-03-15")},
             {QStringLiteral("15.03.06"), QStringLiteral("2006-03-15")},
             {QStringLiteral("15.03.30"), QStringLiteral("1930-03-15")},
             {QStringLiteral("2006-03-15"), QStringLiteral("2006-03-15")},
             {QStringLiteral("15.03.2006 23:59:59"), QStringLiteral("2006-03-15")},
             {QStringLiteral("15.03.2006 08:05"), QStringLiteral("2006-03-15")},
             {QStringLiteral("2006-03-15T10:00:00"), QStringLiteral("2006-03-15")},
             {QStringLiteral("31.02.2006"), QString()},
             {QStringLiteral("15 марта 2006"), QString()},
             {QStringLiteral("Итого"), QString()},
         })
        QTest::addRow("date «%s»", qPrintable(text)) << text << false << expected;
}

void StatementReadingTest::values()
{
    QFETCH(QString, text);
    QFETCH(bool, isAmount);
    QFETCH(QString, expected);
    if (isAmount) {
        const std::optional<saldiro::data::Money> amount = amountOf(text);
        // A text that was not read gives a null string, which equals the empty expected value. A
        // zero amount would give "0", so the two cannot be confused.
        QCOMPARE(amount ? QString::number(amount->kopecks()) : QString(), expected);
    } else {
        const std::optional<QDate> date = dateOf(text);
        QCOMPARE(date ? date->toString(Qt::ISODate) : QString(), expected);
    }
}

void StatementReadingTest::largeFileIsRefusedUnread()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("big.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One byte over the limit is enough. Resizing gives the file its size without the test having
    // to write megabytes of content.
    QVERIFY(file.resize(kMaxStatementBytes + 1));
    file.close();
    const Statement statement = readStatementFile(file.fileName());
    QVERIFY(statement.rows.isEmpty());
    QVERIFY2(saldiro::testing::refusalOf(statement.reading).startsWith(QStringLiteral("Файл больше 10 МБ")),
             qPrintable(saldiro::testing::refusalOf(statement.reading)));
}

void StatementReadingTest::absurdDatesAreLeftOut_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("kept");
    // Today is 15.03.2006: a year ahead is the last day a statement may hold.
    for (const char* format : {"CSV", "OFX", "QIF"}) {
        // The dates stand on both sides of each bound: 31 December 1969 is refused and 1 January
        // 1970 kept, 15 March 2007 kept and the next day refused. Eight dates in three formats
        // make 24 rows, so each reader is held to the same bounds.
        for (const auto& [date, kept] : std::initializer_list<std::pair<QDate, bool>>{
                 {QDate(1, 1, 1), false},
                 {QDate(9999, 12, 31), false},
                 {QDate(1752, 9, 14), false},
                 {QDate(1969, 12, 31), false},
                 {QDate(1970, 1, 1), true},
                 {QDate(2006, 3, 15), true},
                 {QDate(2007, 3, 15), true},
                 {QDate(2007, 3, 16), false},
             })
            QTest::addRow("%s %s", format, qPrintable(date.toString(Qt::ISODate))) << QString::fromLatin1(format) << date << kept;
    }
}

void StatementReadingTest::absurdDatesAreLeftOut()
{
    QFETCH(QString, format);
    QFETCH(QDate, date);
    QFETCH(bool, kept);
    // The upper bound moves with the current day, so the day is fixed to make 15 March 2007 the
    // last one kept.
    saldiro::data::setToday(QDate(2006, 3, 15));
    // A failed QCOMPARE returns from the function at once. The guard still sets the day back to a
    // null date, so the fixed day does not leak into later tests.
    const auto restore = qScopeGuard([] { saldiro::data::setToday(QDate()); });
    // The same form serves as input for CSV and QIF and as the date in the expected reason for all
    // three formats, even for OFX, where the file writes it as yyyyMMdd.
    const QString russian = date.toString(QStringLiteral("dd.MM.yyyy"));
    QString text;
    if (format == QStringLiteral("CSV"))
        text = QStringLiteral("Дата;Сумма;Описание\n%1;-10,00;Кофе\n").arg(russian);
    else if (format == QStringLiteral("OFX"))
        text = QStringLiteral("OFXHEADER:100\n<OFX><BANKTRANLIST>\n<STMTTRN><DTPOSTED>%1<TRNAMT>-10.00<FITID>1<NAME>Кофе</STMTTRN>\n"
                              "</BANKTRANLIST></OFX>\n")
                   .arg(date.toString(QStringLiteral("yyyyMMdd")));
    else
        text = QStringLiteral("!Type:Bank\nD%1\nT-10.00\nPКофе\n^\n").arg(russian);
    // The bytes go to the reader without a file name or a hint, so the next check also proves that
    // the format is recognised from the content.
    const Statement statement = readStatement(text.toUtf8());
    QCOMPARE(statement.format, format);
    QCOMPARE(statement.rows.size(), 1);
    const StatementRow& row = statement.rows.front();
    // Checked before the branch, because a refused row must still carry the date it was read with:
    // the day is a real one, but out of bounds.
    QCOMPARE(row.date, date);
    if (kept) {
        QCOMPARE(row.state, RowState::Ready);
        QCOMPARE(row.reason, QString());
    } else {
        QCOMPARE(row.state, RowState::Unreadable);
        QCOMPARE(row.reason, QStringLiteral("невозможная дата: %1 (раньше 1970 года или больше чем через год)").arg(russian));
    }
}

// Covers the three ways a record can fill NAME and MEMO: both with different texts, MEMO alone,
// and both with the same text.
void StatementReadingTest::ofxNameIsTheDescriptionAndMemoTheNote()
{
    const Statement statement = readStatement(QStringLiteral(
        "OFXHEADER:100\n<OFX><BANKTRANLIST>\n"
        "<STMTTRN><DTPOSTED>20060301<TRNAMT>-350.00<FITID>1<NAME>Пятёрочка<MEMO>Карта *4417</STMTTRN>\n"
        "<STMTTRN><DTPOSTED>20060302<TRNAMT>-50.00<FITID>2<MEMO>Комиссия за смс</STMTTRN>\n"
        "<STMTTRN><DTPOSTED>20060303<TRNAMT>100.00<FITID>3<NAME>Возврат<MEMO>Возврат</STMTTRN>\n"
        "</BANKTRANLIST></OFX>\n").toUtf8());
    QCOMPARE(statement.rows.size(), 3);
    QStringList found;
    // Description, note and the joined text are put side by side, so that a text moved to the
    // wrong field shows up at once.
    for (const StatementRow& row : statement.rows)
        found << QStringLiteral("%1 | %2 | %3").arg(row.description, row.note, textWithNote(row));
    // MEMO becomes the description when there is no NAME, and the note is then empty. A MEMO that
    // repeats the NAME is dropped, so the joined text reads "Возврат" and not "Возврат (Возврат)".
    QCOMPARE(found, (QStringList{QStringLiteral("Пятёрочка | Карта *4417 | Пятёрочка (Карта *4417)"),
                                 QStringLiteral("Комиссия за смс |  | Комиссия за смс"),
                                 QStringLiteral("Возврат |  | Возврат")}));
}

// The test class is declared in a .cpp file with Q_OBJECT, so the generated .moc has to be
// included at the end, after the class.
SALDIRO_TEST_MAIN(StatementReadingTest)
#include "tst_statement_reading.moc"
