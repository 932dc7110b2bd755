// Makes a large, realistic data file for the benchmarks through the program's own data layer:
//   make_bench_data --expenses N --years Y --pristine PRISTINE_SR_MDB --out FILE [--seed S]
// About forty expense accounts, eight purses, two salary payments a month and some
// withdrawals, Russian names and notes. The money invariant holds: the bank remainder is the
// sum of the bank operations minus the sum of the expenses. The file is written beside FILE
// under a temporary name and renamed when complete, so a half-made file never counts.

#include "data/Action.h"
#include "data/Clock.h"
#include "data/DataFile.h"
#include "data/Money.h"
#include "data/Opening.h"
#include "data/Values.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

using namespace saldiro;

namespace {

// Items must not be empty, because a random index from 0 to size - 1 is drawn from them. The upper
// price also decides how often the account is picked: above 20000 makes it rare.
struct Account {
    const char* name;
    double low;
    double high;
    std::vector<const char*> items;
};

// The order matters: the position plus one becomes the account's code in the file, and the first
// entry is given the weight of everyday food.
const std::vector<Account>& accounts()
{
    static const std::vector<Account> list = {
        {"Продукты", 80, 2500, {"Хлеб", "Молоко", "Овощи", "Фрукты", "Мясо", "Рыба", "Крупы"}},
        {"Бытовая химия", 90, 900, {"Стиральный порошок", "Мыло", "Средство для посуды"}},
        {"Коммунальные услуги", 1500, 7000, {"Квартплата", "Электричество", "Вода", "Газ"}},
        {"Телефон", 200, 900, {"Мобильная связь", "Городской телефон"}},
        {"Интернет", 400, 900, {"Абонентская плата"}},
        {"Транспорт", 40, 600, {"Проездной", "Такси", "Электричка", "Автобус"}},
        {"Бензин", 900, 3500, {"Заправка АИ-95", "Заправка АИ-92"}},
        {"Автомобиль", 500, 15000, {"Техобслуживание", "Шины", "Мойка", "Страховка ОСАГО"}},
        {"Одежда", 500, 9000, {"Куртка", "Брюки", "Рубашка", "Платье", "Свитер"}},
        {"Обувь", 1200, 8000, {"Ботинки", "Кроссовки", "Сапоги"}},
        {"Здоровье", 150, 5000, {"Лекарства", "Анализы", "Приём врача", "Витамины"}},
        {"Стоматолог", 1500, 20000, {"Пломба", "Чистка зубов", "Консультация"}},
        {"Дети", 200, 4000, {"Игрушки", "Подгузники", "Детское питание", "Кружок"}},
        {"Школа", 150, 6000, {"Учебники", "Тетради", "Форма", "Экскурсия"}},
        {"Образование", 1000, 25000, {"Курсы английского", "Книги", "Онлайн-курс"}},
        {"Кафе и рестораны", 300, 4000, {"Обед", "Ужин в ресторане", "Кофе", "Пиццерия"}},
        {"Развлечения", 300, 3000, {"Кино", "Театр", "Концерт", "Боулинг"}},
        {"Подарки", 500, 7000, {"Подарок маме", "Подарок на свадьбу", "Цветы", "Подарок другу"}},
        {"Праздники", 1000, 15000, {"Новый год", "День рождения", "Восьмое марта"}},
        {"Отпуск", 5000, 60000, {"Билеты на поезд", "Гостиница", "Авиабилеты", "Экскурсии"}},
        {"Дача", 300, 12000, {"Семена", "Удобрения", "Инструмент", "Взнос в товарищество"}},
        {"Ремонт", 500, 30000, {"Обои", "Краска", "Сантехника", "Работа мастера"}},
        {"Мебель", 3000, 40000, {"Шкаф", "Стол", "Стулья", "Диван"}},
        {"Бытовая техника", 2000, 35000, {"Чайник", "Пылесос", "Холодильник", "Утюг"}},
        {"Электроника", 1000, 40000, {"Наушники", "Телефон", "Зарядное устройство"}},
        {"Книги", 200, 1500, {"Роман", "Журнал", "Газета", "Справочник"}},
        {"Спорт", 500, 5000, {"Абонемент в бассейн", "Спортзал", "Лыжи"}},
        {"Домашние животные", 150, 3000, {"Корм для кошки", "Ветеринар", "Наполнитель"}},
        {"Парикмахерская", 300, 2500, {"Стрижка", "Окрашивание", "Маникюр"}},
        {"Косметика", 200, 3000, {"Крем", "Шампунь", "Духи"}},
        {"Кредит", 5000, 15000, {"Платёж по кредиту"}},
        {"Страхование", 1000, 12000, {"Страховка квартиры", "Медицинская страховка"}},
        {"Налоги", 500, 10000, {"Налог на имущество", "Транспортный налог", "Земельный налог"}},
        {"Благотворительность", 100, 2000, {"Пожертвование", "Помощь приюту"}},
        {"Хозяйственные товары", 100, 2000, {"Лампочки", "Батарейки", "Посуда", "Полотенца"}},
        {"Сладости", 50, 700, {"Шоколад", "Торт", "Конфеты", "Мороженое"}},
        {"Напитки", 50, 900, {"Сок", "Минеральная вода", "Чай", "Кофе в зёрнах"}},
        {"Почта и доставка", 100, 800, {"Посылка", "Доставка продуктов", "Заказное письмо"}},
        {"Подписки", 150, 800, {"Музыка", "Кинотеатр онлайн", "Облачное хранилище"}},
        {"Прочее", 50, 5000, {"Разное", "Мелочи", "Непредвиденное"}},
    };
    return list;
}

struct Purse {
    const char* name;
    const char* note;
    int weight;  // how often expenses are paid from it
};

// As with the accounts, the position plus one is the purse's code. The weights add up to 100, and
// the purse balances later divide by 100, so a change to one weight needs a matching change to
// another.
const std::vector<Purse>& purses()
{
    static const std::vector<Purse> list = {
        {"Наличные", "Кошелёк в сумке", 30},
        {"Зарплатная карта", "Основная карта", 30},
        {"Кредитная карта", "Льготный период 50 дней", 12},
        {"Кошелёк жены", "На хозяйство", 12},
        {"Карманные детям", "Выдаётся по субботам", 5},
        {"Копилка", "На крупные покупки", 3},
        {"Отпускные", "Откладываем на лето", 4},
        {"Резерв", "Неприкосновенный запас", 4},
    };
    return list;
}

const QStringList& notes()
{
    static const QStringList list = {
        QStringLiteral("по акции"), QStringLiteral("оплата картой"), QStringLiteral("на неделю"),
        QStringLiteral("для дачи"), QStringLiteral("срочно"), QStringLiteral("в рассрочку"),
        QStringLiteral("со скидкой 10%"), QStringLiteral("рынок у дома"), QStringLiteral("вернуть чек"),
        QStringLiteral("по списку"), QStringLiteral("на день рождения"), QStringLiteral("с доставкой"),
    };
    return list;
}

// Zero and empty mean "not given"; parse refuses them for everything but the seed, which has a
// usable default.
struct Options {
    qint64 expenses = 0;
    int years = 0;
    QString pristine;
    QString out;
    unsigned seed = 20061;
};

bool parse(const QStringList& args, Options& o)
{
    // Reads the arguments as pairs of name and value; an unknown name is refused, and a repeated
    // one takes its last value.
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        const QString& key = args[i];
        const QString& value = args[i + 1];
        if (key == QLatin1String("--expenses"))
            o.expenses = value.toLongLong();
        else if (key == QLatin1String("--years"))
            o.years = value.toInt();
        else if (key == QLatin1String("--pristine"))
            o.pristine = value;
        else if (key == QLatin1String("--out"))
            o.out = value;
        else if (key == QLatin1String("--seed"))
            o.seed = value.toUInt();
        else
            return false;
    }
    // Text that is not a number converts to 0, so this check also catches a mistyped count.
    return o.expenses > 0 && o.years > 0 && !o.pristine.isEmpty() && !o.out.isEmpty();
}

// Amounts look like prices: whole roubles for large ones, kopecks for small ones.
double priceBetween(std::mt19937_64& random, double low, double high)
{
    // The factor has a median of 1, so half of the raw prices lie below 1.6 times the low bound,
    // with a long tail of dear ones.
    std::lognormal_distribution<double> spread(0.0, 0.6);
    double value = low * spread(random) * 1.6;
    // A price above the bound is folded back under it by a tenth of the excess, which avoids a
    // heap of equal prices at the bound. With a bound of 2500, a raw 3000 becomes 2450.
    if (value > high)
        value = high - (value - high) * 0.1;
    // Also catches a price so far above the bound that folding took it below the low one.
    if (value < low)
        value = low;
    // Large prices go to the nearest ten: 1234 becomes 1230.
    if (value >= 1000)
        return std::round(value / 10.0) * 10.0;
    return data::Money::fromRoubles(value).roubles();
}

void generate(const Options& o)
{
    // One generator feeds all the draws, so adding or moving a draw changes everything after it.
    // The same seed repeats the choices, but the dates still depend on the current day.
    std::mt19937_64 random(o.seed);
    const QDate last = data::today();
    // Both ends count. With one year ending on 15 June 2023, the first day is 16 June 2022 and
    // days is 365.
    const QDate first = last.addYears(-o.years).addDays(1);
    const qint64 days = first.daysTo(last) + 1;

    data::Opening db;
    // A big page cache keeps the index pages of a million inserts in memory.
    db.connection().executeOrThrow("PRAGMA cache_size = -262144");

    // Codes are given explicitly from 1, so that the expenses below can refer to an account as its
    // index plus one.
    for (std::size_t i = 0; i < accounts().size(); ++i)
        db.run("INSERT INTO Bills_Dict (F0, F1) VALUES (?, ?)",
               {qint64(i + 1), QString::fromUtf8(accounts()[i].name)});
    for (std::size_t i = 0; i < purses().size(); ++i)
        db.run("INSERT INTO Purse_Dict (F0, F1, F3) VALUES (?, ?, ?)",
               {qint64(i + 1), QString::fromUtf8(purses()[i].name), QString::fromUtf8(purses()[i].note)});

    std::vector<int> purseWeights;
    for (const Purse& p : purses())
        purseWeights.push_back(p.weight);
    // Draws an index in proportion to the weights; they need not add up to anything here.
    std::discrete_distribution<int> pickPurse(purseWeights.begin(), purseWeights.end());
    // Food and everyday things are bought far more often than furniture.
    std::vector<double> accountWeights;
    // The weights total 132: food has 30 of them, about 23% of the expenses, while an account with
    // prices above 20000 has 0.5, about 0.4%.
    for (std::size_t i = 0; i < accounts().size(); ++i)
        accountWeights.push_back(i == 0 ? 30.0 : (accounts()[i].high > 20000 ? 0.5 : 3.0));
    std::discrete_distribution<int> pickAccount(accountWeights.begin(), accountWeights.end());
    // The range is three times the number of notes, and numbers beyond the list mean no note. With
    // 12 notes the draw is 0 to 35, so about one expense in three has one.
    std::uniform_int_distribution<int> pickNote(0, int(notes().size()) * 3 - 1);

    std::map<int, double> expensesByMonth;  // yyyymm -> sum
    {
        // One statement is prepared and reused for all the rows, and the block ends its life
        // before the bank operations are written.
        data::Statement insert = db.connection().prepare(
            "INSERT INTO Bills (F1, F2, F3, F4, F5, F6) VALUES (?, ?, ?, ?, ?, ?)");
        for (qint64 i = 0; i < o.expenses; ++i) {
            // Spreads the expenses evenly in date order. Multiplying before dividing keeps the
            // fraction: with 365 days and 1000 expenses, i = 999 gives 364, the last day. The
            // result stays below days, so no date falls after the end.
            const QDate date = first.addDays(i * days / o.expenses);
            const int a = pickAccount(random);
            const Account& account = accounts()[std::size_t(a)];
            std::uniform_int_distribution<std::size_t> pickItem(0, account.items.size() - 1);
            const double amount = priceBetween(random, account.low, account.high);
            const int n = pickNote(random);
            const QString note = n < int(notes().size()) ? notes()[n] : QString();
            // The values in the braces are evaluated from left to right, so the item is drawn
            // before the purse and the sequence of random numbers is fixed.
            insert.bindAll({date, qint64(a + 1), amount, QString::fromUtf8(account.items[pickItem(random)]), note,
                            qint64(pickPurse(random) + 1)});
            data::RunStatement(insert);
            insert.reset();
            // Kept for the income below, which is set as a share of what each month spent.
            expensesByMonth[date.year() * 100 + date.month()] += amount;
            // Progress goes to stderr after each full 100,000: i = 99999 reports 100000.
            if (i % 100000 == 99999)
                std::fprintf(stderr, "  %lld expenses\n", static_cast<long long>(i + 1));
        }
    }

    // The household earns a little more than it spends: a salary and an advance each month,
    // a loan payment taken out every third month and a bonus in December.
    {
        data::Statement insert = db.connection().prepare("INSERT INTO Bank (F1, F2, F3) VALUES (?, ?, ?)");
        auto add = [&](const QDate& date, double amount, const QString& comment) {
            // The loop below works with whole months, while the period may begin or end inside
            // one; payments outside it are dropped.
            if (date < first || date > last)
                return;
            insert.bindAll({date, data::Money::fromRoubles(amount).stored(), comment});
            data::RunStatement(insert);
            insert.reset();
        };
        // Stepping from the 1st keeps the day the same in each month, so the offsets below are
        // fixed dates: 4 is the 5th, 19 the 20th.
        for (QDate month(first.year(), first.month(), 1); month <= last; month = month.addMonths(1)) {
            // A month without expenses yields 0 and so has payments of 0.
            const double spent = expensesByMonth[month.year() * 100 + month.month()];
            const QString monthName = data::monthNames().value(month.month() - 1);
            // Salary and advance together make 110% of the spending: for 50000 spent they are
            // 33000 and 22000.
            add(month.addDays(4), std::round(spent * 0.66), QStringLiteral("Зарплата за ") + monthName.toLower());
            add(month.addDays(19), std::round(spent * 0.44), QStringLiteral("Аванс"));
            // Takes back 5% in March, June, September and December, which still leaves the month's
            // income above its expenses.
            if (month.month() % 3 == 0)
                add(month.addDays(9), -std::round(spent * 0.05), QStringLiteral("Снятие наличных в банкомате"));
            if (month.month() == 12)
                add(month.addDays(24), std::round(spent * 0.3), QStringLiteral("Годовая премия"));
        }
    }

    // The remainder is the bank sum minus the expense sum; a fifth of it lies in the purses.
    double remainder = 0;
    {
        // Summed from the stored rows and not from the running totals, so it agrees with what the
        // file really holds. SQLite's total() gives 0 for an empty table where sum() would give
        // NULL.
        data::Statement sums =
            db.select("SELECT (SELECT total(F2) FROM Bank) - (SELECT total(F3) FROM Bills) AS Rest");
        if (sums.next())
            remainder = sums.money(0).roubles();
    }
    db.run("UPDATE Tech SET F2 = ? WHERE F0 = 'OSTATOK'", {remainder});
    // A short period can miss its paydays and end with a negative remainder; the purses then start
    // at zero.
    const double inPurses = std::max(0.0, remainder * 0.2);
    // Shares the amount by weight: of a remainder of 100000 the purses hold 20000, and one of
    // weight 30 gets 6000.
    for (std::size_t i = 0; i < purses().size(); ++i)
        db.run("INSERT INTO Purse (F0, F1) VALUES (?, ?)",
               {qint64(i + 1), data::Money::fromRoubles(inPurses * purses()[i].weight / 100.0).stored()});
    // The one commit of the whole generation. If a step before it fails, main throws the working
    // copy away.
    db.commit();
}

}  // namespace

// Returns 2 for wrong arguments, 1 when the file could not be made and 0 on success.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Options o;
    if (!parse(QCoreApplication::arguments(), o)) {
        std::fprintf(stderr,
                     "usage: make_bench_data --expenses N --years Y --pristine PRISTINE_SR_MDB --out FILE [--seed S]\n");
        return 2;
    }
    const QFileInfo target(o.out);
    QDir().mkpath(target.absolutePath());
    // The working directory lies beside the target, so the final rename stays on the same file
    // system and does not have to copy a large file.
    const QString workDir = target.absolutePath() + QStringLiteral("/.making-") + target.fileName();
    // Clears what an interrupted run may have left; otherwise the copy below would fail, as
    // QFile::copy does not overwrite.
    QDir(workDir).removeRecursively();
    QDir().mkpath(workDir);
    const QString made = workDir + QStringLiteral("/sr.mdb");
    if (!QFile::copy(o.pristine, made)) {
        std::fprintf(stderr, "cannot copy the pristine data file %s\n", qPrintable(o.pristine));
        return 1;
    }
    // Has to precede the action: the data layer is told the directory, and the copy inside it is
    // named sr.mdb for that reason.
    data::setProgramDirectory(workDir);
    const bool done = data::runAction([&] { generate(o); });
    // On failure the half-filled copy goes, and an existing target file is left as it was.
    if (!done) {
        QDir(workDir).removeRecursively();
        return 1;
    }
    // QFile::rename does not replace an existing file, so the old one is removed first, and not
    // before the new one is complete.
    QFile::remove(target.absoluteFilePath());
    if (!QFile::rename(made, target.absoluteFilePath())) {
        std::fprintf(stderr, "cannot move the made file to %s\n", qPrintable(target.absoluteFilePath()));
        return 1;
    }
    // The data file has been moved out by now, so this removes just the directory and whatever
    // else was left in it.
    QDir(workDir).removeRecursively();
    return 0;
}
