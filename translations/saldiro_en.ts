<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>AccountActions</name>
    <message>
        <source>Необходимо задать наименование счета например - Питание</source>
        <translation>An account name is needed, for example - Food</translation>
    </message>
    <message>
        <source>Изменеия успешно внесены</source>
        <translation>Changes made successfully</translation>
    </message>
    <message>
        <source>Необходимо выбрать счет для удаления</source>
        <translation>Choose an account to delete</translation>
    </message>
    <message>
        <source>Счет успешно удален</source>
        <translation>Account deleted successfully</translation>
    </message>
    <message>
        <source>Добавление счета</source>
        <translation>New account</translation>
    </message>
    <message>
        <source>Введите имя нового счета</source>
        <translation>Type the name of the new account</translation>
    </message>
    <message>
        <source>Счет успешно добавлен</source>
        <translation>Account added successfully</translation>
    </message>
    <message>
        <source>Необходимо выбрать счета для переноса расходов!</source>
        <translation>Choose the accounts to move the expenses between!</translation>
    </message>
    <message>
        <source>Подтвердите перенос расходов<byte value="xd"/>
со счета: </source>
        <translation>Confirm moving the expenses<byte value="xd"/>
from account: </translation>
    </message>
    <message>
        <source><byte value="xd"/>
 на счет: </source>
        <translation><byte value="xd"/>
 to account: </translation>
    </message>
    <message>
        <source>Перенос расходов выполнен!</source>
        <translation>Expenses moved!</translation>
    </message>
</context>
<context>
    <name>Action</name>
    <message>
        <source>Нет связи с сервером книг %1: операция не выполнена (%2)</source>
        <translation>No link to the books&apos; server %1: the operation was not done (%2)</translation>
    </message>
    <message>
        <source>Книги в это время меняла другая программа, и после %1 попыток операция не выполнена; повторите её</source>
        <translation>Another program was changing the books at the same time, and after %1 attempts the operation was not done; repeat it</translation>
    </message>
</context>
<context>
    <name>AnalyticsTexts</name>
    <message>
        <source>Сальдиро (аналитика)</source>
        <translation>Saldiro (analytics)</translation>
    </message>
    <message>
        <source>Необходимо выбрать счет!</source>
        <translation>Choose an account!</translation>
    </message>
    <message>
        <source>Приход</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>Расход</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source> -- ИТОГО -- </source>
        <translation> -- TOTAL -- </translation>
    </message>
    <message>
        <source>Статистика поступлений за месяц</source>
        <translation>Receipts statistics for the month</translation>
    </message>
    <message>
        <source>Статистика расходов за месяц</source>
        <translation>Expenses statistics for the month</translation>
    </message>
</context>
<context>
    <name>AnalyticsWindow</name>
    <message>
        <source>Параметры (если пусто - текущие)</source>
        <translation>Period (empty: the current one)</translation>
    </message>
    <message>
        <source>Месяц</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Год</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Поступления</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>За месяц</source>
        <translation>For the month</translation>
    </message>
    <message>
        <source>За год</source>
        <translation>For the year</translation>
    </message>
    <message>
        <source>Расходы</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Статистика по счетам за год</source>
        <translation>Yearly statistics by account</translation>
    </message>
    <message>
        <source>Годовая таблица</source>
        <translation>Yearly table</translation>
    </message>
    <message>
        <source>Детали</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>По счету</source>
        <translation>By account</translation>
    </message>
    <message>
        <source>Диаграмма</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Детализация</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Отчеты</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Пересчитать</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Теги…</source>
        <translation>Tags…</translation>
    </message>
</context>
<context>
    <name>BackupActions</name>
    <message>
        <source>Сейчас будет выполнено спасение!<byte value="xd"/>
ВНИМАНИЕ!!! Предыдущее спасение будет перезаписано! </source>
        <translation>The books are about to be backed up!<byte value="xd"/>
ATTENTION!!! The previous backup will be overwritten! </translation>
    </message>
    <message>
        <source>Спасение не выполнено!<byte value="xd"/>
</source>
        <translation>Backing up failed!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Предыдущая резервная копия не изменена.</source>
        <translation><byte value="xd"/>
The previous backup is unchanged.</translation>
    </message>
    <message>
        <source>Файл данных </source>
        <translation>Data file </translation>
    </message>
    <message>
        <source>База данных Сальдиро спасена!!!<byte value="xd"/>
Резервная копия базы данных расположена в<byte value="xd"/>
</source>
        <translation>The books of Saldiro are backed up!!!<byte value="xd"/>
The backup of the books is in<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Вы действительно хотите восстановить базу данных?<byte value="xd"/>
ВНИМАНИЕ! Все введенные данные с момента последнего спасения будут утеряны!</source>
        <translation>Do you really want to restore the books?<byte value="xd"/>
ATTENTION! Everything entered since the last backup will be lost!</translation>
    </message>
    <message>
        <source>Восстановление не выполнено!<byte value="xd"/>
</source>
        <translation>Restoring failed!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
База данных не изменена.</source>
        <translation><byte value="xd"/>
The books are unchanged.</translation>
    </message>
    <message>
        <source>Резервная копия базы данных не найдена:<byte value="xd"/>
</source>
        <translation>The backup of the books was not found:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Сначала выполните спасение. База данных не изменена.</source>
        <translation><byte value="xd"/>
Back up the books first. The books are unchanged.</translation>
    </message>
    <message>
        <source>База данных Сальдиро восстановлена на дату - </source>
        <translation>The books of Saldiro are restored to the date - </translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Для корректной работы необходимо повторно войти в Сальдиро!</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Please start Saldiro again for it to work correctly!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Книги на сервере не изменены.</source>
        <translation><byte value="xd"/>
The books on the server are unchanged.</translation>
    </message>
    <message>
        <source>Книги на сервере восстановлены на дату - %1<byte value="xd"/>
(%2).</source>
        <translation>The books on the server are restored to the date %1<byte value="xd"/>
(%2).</translation>
    </message>
</context>
<context>
    <name>BackupsWindow</name>
    <message>
        <source>Сальдиро (резервные копии)</source>
        <translation>Saldiro (backups)</translation>
    </message>
    <message>
        <source>Резервные копии</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Копия делается при первом запуске за день и хранит книги такими, какими они были на начало дня.</source>
        <translation>A copy is made at the first start of each day and keeps the books as they were at the start of that day.</translation>
    </message>
    <message>
        <source>На начало дня</source>
        <translation>At the start of the day</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Восстановить</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Выберите резервную копию в списке!</source>
        <translation>Choose a backup in the list!</translation>
    </message>
    <message>
        <source>ВНИМАНИЕ!!!</source>
        <translation>ATTENTION!!!</translation>
    </message>
    <message>
        <source>Вы действительно хотите восстановить базу данных на дату - %1?<byte value="xd"/>
ВНИМАНИЕ! Все введенные после этого данные будут утеряны!</source>
        <translation>Do you really want to restore the books to the date - %1?<byte value="xd"/>
ATTENTION! Everything entered after it will be lost!</translation>
    </message>
    <message>
        <source>Восстановление не выполнено!<byte value="xd"/>
</source>
        <translation>Restoring failed!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
База данных не изменена.</source>
        <translation><byte value="xd"/>
The books are unchanged.</translation>
    </message>
    <message>
        <source>База данных Сальдиро восстановлена на дату - </source>
        <translation>The books of Saldiro are restored to the date - </translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Для корректной работы необходимо повторно войти в Сальдиро!</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Please start Saldiro again for it to work correctly!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Книги на сервере не изменены.</source>
        <translation><byte value="xd"/>
The books on the server are unchanged.</translation>
    </message>
    <message>
        <source>Книги на сервере восстановлены на дату - %1<byte value="xd"/>
(%2).</source>
        <translation>The books on the server are restored to the date %1<byte value="xd"/>
(%2).</translation>
    </message>
</context>
<context>
    <name>BankOperation</name>
    <message>
        <source>Комментарий</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Введите комментарий для суммы </source>
        <translation>Type a comment for the amount </translation>
    </message>
    <message>
        <source>Сумма в размере </source>
        <translation>The amount of </translation>
    </message>
    <message>
        <source> добавлена</source>
        <translation> was put in</translation>
    </message>
    <message>
        <source> снята</source>
        <translation> was taken out</translation>
    </message>
</context>
<context>
    <name>BinWindow</name>
    <message>
        <source>Удалено</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Расход</source>
        <translation>Expense</translation>
    </message>
    <message>
        <source>Банк</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Сальдиро (корзина)</source>
        <translation>Saldiro (waste bin)</translation>
    </message>
    <message>
        <source>Корзина</source>
        <translation>Waste bin</translation>
    </message>
    <message>
        <source>Восстановить</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Очистить корзину</source>
        <translation>Empty the waste bin</translation>
    </message>
    <message>
        <source>Необходимо выбрать операции для восстановления</source>
        <translation>Choose the operations to restore</translation>
    </message>
    <message>
        <source>Восстановлено операций: %1</source>
        <translation>Operations restored: %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Кошелька уже нет: расходы восстановлены без кошелька (%1)</source>
        <translation><byte value="xd"/>
The purse is gone: the expenses were restored without a purse (%1)</translation>
    </message>
    <message>
        <source>Очистить корзину? Операции из нее нельзя будет восстановить.</source>
        <translation>Empty the waste bin? Its operations cannot be restored afterwards.</translation>
    </message>
</context>
<context>
    <name>BooksCopy</name>
    <message>
        <source>%1: %2 в книгах, %3 в копии</source>
        <translation>%1: %2 in the books, %3 in the copy</translation>
    </message>
    <message>
        <source>строк в %1</source>
        <translation>rows in %1</translation>
    </message>
    <message>
        <source>сумма банка</source>
        <translation>bank sum</translation>
    </message>
    <message>
        <source>сумма расходов</source>
        <translation>expense sum</translation>
    </message>
    <message>
        <source>остаток</source>
        <translation>remainder</translation>
    </message>
    <message>
        <source>кошелёк %1</source>
        <translation>purse %1</translation>
    </message>
    <message>
        <source>в базе уже есть книги (таблица %1 не пуста)</source>
        <translation>the database already holds books (table %1 is not empty)</translation>
    </message>
    <message>
        <source>копия не сходится с книгами: %1</source>
        <translation>the copy does not agree with the books: %1</translation>
    </message>
    <message>
        <source>%1 строк, остаток %2</source>
        <translation>%1 rows, remainder %2</translation>
    </message>
</context>
<context>
    <name>BooksCopyFile</name>
    <message>
        <source>копия %1 не записана: %2</source>
        <translation>the copy %1 was not written: %2</translation>
    </message>
    <message>
        <source>файл не записан на диск</source>
        <translation>the file was not written to the disk</translation>
    </message>
    <message>
        <source>книги не на сервере</source>
        <translation>the books are not on a server</translation>
    </message>
    <message>
        <source>копия другой версии книг (%1, программа знает версию %2)</source>
        <translation>a copy of another version of the books (%1, the program knows version %2)</translation>
    </message>
</context>
<context>
    <name>BooksCopyMove</name>
    <message>
        <source>книги уже на сервере</source>
        <translation>the books are on a server already</translation>
    </message>
    <message>
        <source>база %1 не пуста: книги переносятся только в пустую базу</source>
        <translation>the database %1 is not empty: the books are moved into an empty database only</translation>
    </message>
</context>
<context>
    <name>BooksKey</name>
    <message>
        <source>файл не открывается ни с прежним, ни с новым ключом</source>
        <translation>the file opens neither with the old key nor with the new one</translation>
    </message>
    <message>
        <source>не удалось прочитать пароль (ошибка %1: %2)</source>
        <translation>could not read the password (error %1: %2)</translation>
    </message>
</context>
<context>
    <name>Budget</name>
    <message>
        <source>каждый месяц</source>
        <translation>every month</translation>
    </message>
    <message>
        <source>январь</source>
        <translation>January</translation>
    </message>
    <message>
        <source>февраль</source>
        <translation>February</translation>
    </message>
    <message>
        <source>март</source>
        <translation>March</translation>
    </message>
    <message>
        <source>апрель</source>
        <translation>April</translation>
    </message>
    <message>
        <source>май</source>
        <translation>May</translation>
    </message>
    <message>
        <source>июнь</source>
        <translation>June</translation>
    </message>
    <message>
        <source>июль</source>
        <translation>July</translation>
    </message>
    <message>
        <source>август</source>
        <translation>August</translation>
    </message>
    <message>
        <source>сентябрь</source>
        <translation>September</translation>
    </message>
    <message>
        <source>октябрь</source>
        <translation>October</translation>
    </message>
    <message>
        <source>ноябрь</source>
        <translation>November</translation>
    </message>
    <message>
        <source>декабрь</source>
        <translation>December</translation>
    </message>
</context>
<context>
    <name>BudgetModel</name>
    <message>
        <source>%1 и перенос %2</source>
        <translation>%1 and %2 carried over</translation>
    </message>
    <message>
        <source>Бюджет %1, осталось %2</source>
        <translation>Budget %1, %2 left</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Бюджет</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Потрачено</source>
        <translation>Spent</translation>
    </message>
    <message>
        <source>Осталось</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Доля</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Каждый месяц</source>
        <translation>Every month</translation>
    </message>
    <message>
        <source>Этот месяц</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>Перенос</source>
        <translation>Carry over</translation>
    </message>
</context>
<context>
    <name>BudgetReport</name>
    <message>
        <source> год</source>
        <translation> (whole year)</translation>
    </message>
    <message>
        <source>Сальдиро (отчет: бюджет)</source>
        <translation>Saldiro (report: budget)</translation>
    </message>
</context>
<context>
    <name>BudgetTexts</name>
    <message>
        <source>Сальдиро (бюджет)</source>
        <translation>Saldiro (budget)</translation>
    </message>
    <message>
        <source>Бюджет не может быть отрицательным!</source>
        <translation>A budget cannot be negative!</translation>
    </message>
    <message>
        <source>Этого счета больше нет в базе данных!</source>
        <translation>This account is no longer in the books!</translation>
    </message>
    <message>
        <source>За год</source>
        <translation>For the year</translation>
    </message>
    <message>
        <source>Бюджет месяца — его собственная сумма, а без нее сумма «каждый месяц». С переносом к нему добавляется то, что осталось от прошлого месяца (с января заново). Бюджет года — сумма двенадцати месяцев.</source>
        <translation>A month&apos;s budget is its own figure, or without one the &quot;every month&quot; figure. With carry-over, what was left of the month before is added to it (afresh from January). The budget of a year is the sum of its twelve months.</translation>
    </message>
</context>
<context>
    <name>BudgetWindow</name>
    <message>
        <source>Отчет</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Месяц:</source>
        <translation>Month:</translation>
    </message>
    <message>
        <source>Год:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>Итого: бюджет %1, потрачено %2, осталось %3</source>
        <translation>Total: budget %1, spent %2, left %3</translation>
    </message>
    <message>
        <source>Бюджет по счетам</source>
        <translation>Budget by account</translation>
    </message>
</context>
<context>
    <name>ChartsTexts</name>
    <message>
        <source>Сальдиро (диаграммы)</source>
        <translation>Saldiro (charts)</translation>
    </message>
    <message>
        <source>Необходимо вводить число!</source>
        <translation>A number is needed!</translation>
    </message>
    <message>
        <source>РАСХОДОВ НЕ БЫЛО!!!</source>
        <translation>THERE WERE NO EXPENSES!!!</translation>
    </message>
    <message>
        <source>Перестроить диаграммы</source>
        <translation>Rebuild the charts</translation>
    </message>
</context>
<context>
    <name>ChartsWindow</name>
    <message>
        <source>Диаграмма расходов по счетам ЗА МЕСЯЦ</source>
        <translation>Expenses by account FOR THE MONTH</translation>
    </message>
    <message>
        <source>Диаграмма расходов по счетам ЗА ГОД</source>
        <translation>Expenses by account FOR THE YEAR</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Месяц</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Год</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Исключить</source>
        <translation>Leave out</translation>
    </message>
    <message>
        <source>расходы &gt;</source>
        <translation>expenses &gt;</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>По тегам</source>
        <translation>By tags</translation>
    </message>
    <message>
        <source>Диаграмма расходов по тегам ЗА МЕСЯЦ</source>
        <translation>Expenses by tag FOR THE MONTH</translation>
    </message>
    <message>
        <source>Диаграмма расходов по тегам ЗА ГОД</source>
        <translation>Expenses by tag FOR THE YEAR</translation>
    </message>
</context>
<context>
    <name>CopyPassword</name>
    <message>
        <source>Восстановление</source>
        <translation>Restoring</translation>
    </message>
    <message>
        <source>Резервная копия защищена другим паролем. Введите ее пароль</source>
        <translation>The backup is protected by another password. Type its password</translation>
    </message>
</context>
<context>
    <name>DailyCopies</name>
    <message>
        <source>не удалось создать папку %1</source>
        <translation>could not create the folder %1</translation>
    </message>
</context>
<context>
    <name>DamagedBooks</name>
    <message>
        <source>Файл данных повреждён: работать с ним нельзя, в него ничего не записано.<byte value="xd"/>
Проверка при создании сегодняшней резервной копии: %1.</source>
        <translation>The data file is damaged: it cannot be worked with, and nothing was written to it.<byte value="xd"/>
The check while making today&apos;s backup: %1.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Исправной резервной копии нет.</source>
        <translation><byte value="xd"/>
There is no sound backup.</translation>
    </message>
    <message>
        <source>ВНИМАНИЕ!!!</source>
        <translation>ATTENTION!!!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Восстановить базу данных на дату - %1 из последней исправной резервной копии?<byte value="xd"/>
ВНИМАНИЕ! Все введенные после этого данные останутся только в повреждённом файле; он будет сохранён как %2.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Restore the books to the date - %1 from the last sound backup?<byte value="xd"/>
ATTENTION! Everything entered after it will remain only in the damaged file; it will be kept as %2.</translation>
    </message>
    <message>
        <source>База данных Сальдиро восстановлена на дату - </source>
        <translation>The books of Saldiro are restored to the date - </translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Для корректной работы необходимо повторно войти в Сальдиро!</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Please start Saldiro again for it to work correctly!</translation>
    </message>
    <message>
        <source>Восстановление не выполнено!<byte value="xd"/>
</source>
        <translation>Restoring failed!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
База данных не изменена.</source>
        <translation><byte value="xd"/>
The books are unchanged.</translation>
    </message>
</context>
<context>
    <name>DataFileCheck</name>
    <message>
        <source> (файл данных повреждён или это не файл данных Сальдиро)</source>
        <translation> (the data file is damaged or is not a data file of Saldiro)</translation>
    </message>
    <message>
        <source> (неверный пароль базы данных или файл данных повреждён)</source>
        <translation> (wrong database password or the data file is damaged)</translation>
    </message>
    <message>
        <source>В файле данных нет %1: файл данных повреждён или это не файл данных Сальдиро.</source>
        <translation>The data file has no %1: the data file is damaged or is not a data file of Saldiro.</translation>
    </message>
    <message>
        <source>таблицы </source>
        <translation>table </translation>
    </message>
    <message>
        <source>столбца %1.%2</source>
        <translation>column %1.%2</translation>
    </message>
    <message>
        <source>служебной записи %1 %2</source>
        <translation>service record %1 %2</translation>
    </message>
    <message>
        <source>Файл данных %1 открыт только для чтения: программа не сможет сохранить ни одной операции. Разрешите запись в файл и запустите программу снова.</source>
        <translation>The data file %1 is read-only: the program could not save a single operation. Allow writing to the file and start the program again.</translation>
    </message>
    <message>
        <source>Папка данных %1 закрыта для записи: программе негде вести журнал изменений рядом с файлом данных, и ни одна операция не сохранится. Разрешите запись в папку и запустите программу снова.</source>
        <translation>The data folder %1 is closed for writing: the program has nowhere to keep the journal of changes beside the data file, and no operation would be saved. Allow writing to the folder and start the program again.</translation>
    </message>
    <message>
        <source>Файл данных изменён другой программой: </source>
        <translation>The data file was changed by another program: </translation>
    </message>
    <message>
        <source>. Работать с ним нельзя.</source>
        <translation>. It cannot be worked with.</translation>
    </message>
</context>
<context>
    <name>DeletionActions</name>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
ОПЕРАЦИЯ N </source>
        <translation><byte value="xd"/>
<byte value="xd"/>
OPERATION N </translation>
    </message>
    <message>
        <source>, НА СУММУ: </source>
        <translation>, AMOUNT: </translation>
    </message>
    <message>
        <source><byte value="xd"/>
НАИМЕНОВАНИЕ: </source>
        <translation><byte value="xd"/>
NAME: </translation>
    </message>
    <message>
        <source>Операции по Банку N %1 больше нет в базе данных! Ничего не удалено.</source>
        <translation>Bank operation N %1 is no longer in the books! Nothing was deleted.</translation>
    </message>
    <message>
        <source>Вы действительно хотите удалить операцию по Банку?</source>
        <translation>Do you really want to delete the bank operation?</translation>
    </message>
    <message>
        <source>Операция N </source>
        <translation>Operation N </translation>
    </message>
    <message>
        <source> удалена!</source>
        <translation> deleted!</translation>
    </message>
    <message>
        <source>Операции по Счетам N %1 больше нет в базе данных! Ничего не удалено.</source>
        <translation>Account operation N %1 is no longer in the books! Nothing was deleted.</translation>
    </message>
    <message>
        <source>Вы действительно хотите удалить операцию по Счету?</source>
        <translation>Do you really want to delete the account operation?</translation>
    </message>
    <message>
        <source>Вы действительно хотите ОЧИСТИТЬ базу данных?<byte value="xd"/>
ВНИМАНИЕ! Все введенные данные будут УДАЛЕНЫ!</source>
        <translation>Do you really want to CLEAR the books?<byte value="xd"/>
ATTENTION! Everything entered will be DELETED!</translation>
    </message>
    <message>
        <source>База данных очищена</source>
        <translation>The books are cleared</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Это часть чека N %1 из %2 частей на сумму %3; будет удален весь чек.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
This is a part of receipt N %1 of %2 parts amounting to %3; the whole receipt will be deleted.</translation>
    </message>
    <message>
        <source>Чек N %1 удален, частей: %2!</source>
        <translation>Receipt N %1 deleted, parts: %2!</translation>
    </message>
</context>
<context>
    <name>DelimitedStatement</name>
    <message>
        <source>запись оборвана: не закрыты кавычки</source>
        <translation>record cut off: a quotation mark is not closed</translation>
    </message>
    <message>
        <source>итоговая строка</source>
        <translation>totals row</translation>
    </message>
    <message>
        <source>не хватает столбцов: %1 из %2</source>
        <translation>too few columns: %1 of %2</translation>
    </message>
    <message>
        <source>дата не прочитана: %1</source>
        <translation>date not read: %1</translation>
    </message>
    <message>
        <source>сумма не прочитана: %1</source>
        <translation>amount not read: %1</translation>
    </message>
    <message>
        <source>приход не прочитан: %1</source>
        <translation>money in not read: %1</translation>
    </message>
    <message>
        <source>расход не прочитан: %1</source>
        <translation>money out not read: %1</translation>
    </message>
    <message>
        <source>нулевая сумма</source>
        <translation>zero amount</translation>
    </message>
    <message>
        <source>операция не проведена (статус %1)</source>
        <translation>operation not completed (status %1)</translation>
    </message>
    <message>
        <source>Раскладка выписки не распознана: в строке заголовка нет столбцов даты, суммы и описания. Укажите их в окне импорта.</source>
        <translation>The statement&apos;s layout was not recognised: the header row has no columns of date, amount and description. Name them in the import window.</translation>
    </message>
    <message>
        <source>В строке заголовка нет столбцов раскладки «%1».</source>
        <translation>The header row lacks the columns of the layout «%1».</translation>
    </message>
    <message>
        <source>повтор строки заголовка</source>
        <translation>header row repeated</translation>
    </message>
</context>
<context>
    <name>DialogService</name>
    <message>
        <source>Работа программы будет завершена.</source>
        <translation>The program will now end.</translation>
    </message>
</context>
<context>
    <name>DueCommand</name>
    <message>
        <source>поступление в банк</source>
        <translation>bank deposit</translation>
    </message>
    <message>
        <source>снятие из банка</source>
        <translation>bank withdrawal</translation>
    </message>
    <message>
        <source>расход</source>
        <translation>expense</translation>
    </message>
    <message>
        <source>в кошелек</source>
        <translation>put into purse</translation>
    </message>
    <message>
        <source>из кошелька</source>
        <translation>taken from purse</translation>
    </message>
    <message>
        <source>регулярной операции уже нет</source>
        <translation>the regular operation is gone</translation>
    </message>
    <message>
        <source>уже проведена или пропущена</source>
        <translation>posted or skipped already</translation>
    </message>
    <message>
        <source>ее сумма спрашивается при проведении</source>
        <translation>its amount is asked when posting</translation>
    </message>
    <message>
        <source>сумма не больше нуля</source>
        <translation>the amount is not above zero</translation>
    </message>
    <message>
        <source>ее счета больше нет в справочнике</source>
        <translation>its account is no longer in the register</translation>
    </message>
    <message>
        <source>ее кошелька больше нет в справочнике</source>
        <translation>its purse is no longer in the register</translation>
    </message>
    <message>
        <source>у ее кошелька нет записи об остатке</source>
        <translation>its purse has no balance row</translation>
    </message>
    <message>
        <source>(сумма спрашивается)</source>
        <translation>(amount asked)</translation>
    </message>
    <message>
        <source>saldiro-datafile: файл данных должен называться sr.mdb (или укажите его папку): %1
</source>
        <translation>saldiro-datafile: the data file must be sr.mdb (or name its folder): %1
</translation>
    </message>
    <message>
        <source>saldiro-datafile: %1 не существует
</source>
        <translation>saldiro-datafile: %1 does not exist
</translation>
    </message>
    <message>
        <source>: к проведению
</source>
        <translation>: due
</translation>
    </message>
    <message>
        <source>: не проведена: </source>
        <translation>: not posted: </translation>
    </message>
    <message>
        <source>: проведена
</source>
        <translation>: posted
</translation>
    </message>
    <message>
        <source>к проведению %1, проведено %2
</source>
        <translation>due %1, posted %2
</translation>
    </message>
    <message>
        <source>saldiro-datafile: запрос не выполнен; проведенное до него остается проведенным
</source>
        <translation>saldiro-datafile: a statement failed; what was posted before it stays posted
</translation>
    </message>
    <message>
        <source>saldiro-datafile: ошибка номер %1: %2
</source>
        <translation>saldiro-datafile: error number %1: %2
</translation>
    </message>
</context>
<context>
    <name>DueWindow</name>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>К проведению</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Провести</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>Провести с другой суммой</source>
        <translation>Post with another amount</translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Отложить</source>
        <translation>Postpone</translation>
    </message>
    <message>
        <source>отложена, за %1</source>
        <translation>postponed, of %1</translation>
    </message>
    <message>
        <source>К проведению: %1</source>
        <translation>Due: %1</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Журнал операций…</source>
        <translation>Operations &amp;journal…</translation>
    </message>
    <message>
        <source>&amp;Корзина…</source>
        <translation>&amp;Waste bin…</translation>
    </message>
</context>
<context>
    <name>ExpenseChart</name>
    <message>
        <source>Бюджет</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Бюджет: </source>
        <translation>Budget: </translation>
    </message>
</context>
<context>
    <name>ExpenseEntry</name>
    <message>
        <source>Необходимо указать номер счета, сумму расхода и выбрать кошелек!</source>
        <translation>An account number and an expense amount are needed, and a purse must be chosen!</translation>
    </message>
    <message>
        <source>Расход на сумму - </source>
        <translation>Expense of - </translation>
    </message>
    <message>
        <source><byte value="xd"/>
За - </source>
        <translation><byte value="xd"/>
For - </translation>
    </message>
    <message>
        <source><byte value="xd"/>
Успешно добавлен!</source>
        <translation><byte value="xd"/>
Added successfully!</translation>
    </message>
</context>
<context>
    <name>FigureTables</name>
    <message>
        <source>Счет</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Счета</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>ИТОГО</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Комментарий</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Кошелек</source>
        <translation>Purse</translation>
    </message>
    <message>
        <source>N_операции</source>
        <translation>Operation_N</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Тег</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Операций</source>
        <translation>Operations</translation>
    </message>
    <message>
        <source>Бюджет</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Потрачено</source>
        <translation>Spent</translation>
    </message>
    <message>
        <source>Осталось</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Месяц</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Остаток</source>
        <translation>Remainder</translation>
    </message>
    <message>
        <source>В банке</source>
        <translation>In the bank</translation>
    </message>
    <message>
        <source>Меньше всего в банке</source>
        <translation>Least in the bank</translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message>
        <source>файл не найден</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>ядро базы данных не поддерживает шифрование</source>
        <translation>the database engine does not support encryption</translation>
    </message>
    <message>
        <source>это не файл данных Сальдиро</source>
        <translation>this is not a data file of Saldiro</translation>
    </message>
    <message>
        <source>файл изменён другой программой: </source>
        <translation>the file was changed by another program: </translation>
    </message>
    <message>
        <source>файл повреждён (проверка целостности: %1)</source>
        <translation>the file is damaged (integrity check: %1)</translation>
    </message>
    <message>
        <source>файл повреждён (ошибка %1: %2)</source>
        <translation>the file is damaged (error %1: %2)</translation>
    </message>
    <message>
        <source>файл не открывается с паролем базы данных: он защищён другим паролем или повреждён</source>
        <translation>the file does not open with the database password: it is protected by another password or damaged</translation>
    </message>
    <message>
        <source>файл не читается (ошибка %1: %2)</source>
        <translation>the file cannot be read (error %1: %2)</translation>
    </message>
    <message>
        <source>ошибка %1: %2</source>
        <translation>error %1: %2</translation>
    </message>
    <message>
        <source>Резервная копия </source>
        <translation>Backup </translation>
    </message>
    <message>
        <source>файл не открывается ни с паролем базы данных, ни с введённым паролем: он защищён другим паролем или повреждён</source>
        <translation>the file opens neither with the database password nor with the password typed: it is protected by another password or damaged</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>файл данных открыт другим действием программы</source>
        <translation>the data file is open in another action of the program</translation>
    </message>
    <message>
        <source>рядом с файлом %1 лежит журнал незавершённого изменения</source>
        <translation>beside the file %1 lies the journal of an unfinished change</translation>
    </message>
    <message>
        <source>не удалось прочитать файл %1: %2</source>
        <translation>could not read the file %1: %2</translation>
    </message>
    <message>
        <source>не удалось записать файл %1: %2</source>
        <translation>could not write the file %1: %2</translation>
    </message>
    <message>
        <source>не удалось записать файл %1 на диск: %2</source>
        <translation>could not write the file %1 to the disk: %2</translation>
    </message>
    <message>
        <source>не удалось создать файл рядом с %1: %2</source>
        <translation>could not create a file beside %1: %2</translation>
    </message>
    <message>
        <source>не удалось закрыть доступ к файлу %1: %2</source>
        <translation>could not restrict access to the file %1: %2</translation>
    </message>
    <message>
        <source>не удалось заменить файл %1: %2</source>
        <translation>could not replace the file %1: %2</translation>
    </message>
    <message>
        <source>файл %1 с новым ключом не прошёл проверку целостности</source>
        <translation>the file %1 with the new key failed the integrity check</translation>
    </message>
    <message>
        <source>файл %1 не удалось перешифровать (ошибка %2: %3)</source>
        <translation>the file %1 could not be re-encrypted (error %2: %3)</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>файл %1 не найден</source>
        <translation>the file %1 was not found</translation>
    </message>
    <message>
        <source>рядом с файлом %1 лежит журнал незавершённого изменения</source>
        <translation>beside the file %1 lies the journal of an unfinished change</translation>
    </message>
    <message>
        <source>файл %1: новый ключ задан не полностью</source>
        <translation>the file %1: the new key is incomplete</translation>
    </message>
    <message>
        <source>не удалось записать файл %1 на диск</source>
        <translation>could not write the file %1 to the disk</translation>
    </message>
    <message>
        <source>файл %1 не получил новую соль ключа</source>
        <translation>the file %1 did not get the new key salt</translation>
    </message>
    <message>
        <source>файл %1 с новым ключом не прошёл проверку целостности</source>
        <translation>the file %1 with the new key failed the integrity check</translation>
    </message>
    <message>
        <source>файл %1 не удалось перешифровать (ошибка %2: %3)</source>
        <translation>the file %1 could not be re-encrypted (error %2: %3)</translation>
    </message>
</context>
<context>
    <name>ForecastChart</name>
    <message>
        <source>янв</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>фев</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>мар</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>апр</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>май</source>
        <translation>May</translation>
    </message>
    <message>
        <source>июн</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>июл</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>авг</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>сен</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>окт</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>ноя</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>дек</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>График прогноза</source>
        <translation>Forecast chart</translation>
    </message>
    <message>
        <source>Остаток</source>
        <translation>Remainder</translation>
    </message>
    <message>
        <source>Свободные деньги</source>
        <translation>Free money</translation>
    </message>
</context>
<context>
    <name>ForecastWindow</name>
    <message>
        <source>январе</source>
        <translation>January</translation>
    </message>
    <message>
        <source>феврале</source>
        <translation>February</translation>
    </message>
    <message>
        <source>марте</source>
        <translation>March</translation>
    </message>
    <message>
        <source>апреле</source>
        <translation>April</translation>
    </message>
    <message>
        <source>мае</source>
        <translation>May</translation>
    </message>
    <message>
        <source>июне</source>
        <translation>June</translation>
    </message>
    <message>
        <source>июле</source>
        <translation>July</translation>
    </message>
    <message>
        <source>августе</source>
        <translation>August</translation>
    </message>
    <message>
        <source>сентябре</source>
        <translation>September</translation>
    </message>
    <message>
        <source>октябре</source>
        <translation>October</translation>
    </message>
    <message>
        <source>ноябре</source>
        <translation>November</translation>
    </message>
    <message>
        <source>декабре</source>
        <translation>December</translation>
    </message>
    <message>
        <source>%1 свободных денег не хватит: %2</source>
        <translation>%1 the free money runs short: %2</translation>
    </message>
    <message>
        <source>Остатков бюджетов в эти месяцы нет.</source>
        <translation>No budget is left to spend in these months.</translation>
    </message>
    <message>
        <source>Остаток бюджетов каждого месяца (сверх регулярных расходов по их счетам) считается расходом в начале месяца: всего %1.</source>
        <translation>What is left of each month&apos;s budgets (beyond the regular expenses of their accounts) counts as spent at the month&apos;s start: %1 in all.</translation>
    </message>
    <message>
        <source>Прогноз по месяцам</source>
        <translation>Forecast by month</translation>
    </message>
    <message>
        <source>Отчет…</source>
        <translation>Report…</translation>
    </message>
    <message>
        <source>Не учтены суммы, которые спрашиваются при проведении: </source>
        <translation>Not counted, the amounts asked when posting: </translation>
    </message>
    <message>
        <source>Прогноз на 12 месяцев</source>
        <translation>Forecast for 12 months</translation>
    </message>
    <message>
        <source>и еще месяцев без денег: %1</source>
        <translation>and more months short of money: %1</translation>
    </message>
    <message>
        <source>В %1 %2</source>
        <translation>In %1 %2</translation>
    </message>
    <message>
        <source>Остаток бюджетов</source>
        <translation>Budgets left</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Сальдиро — помощь</source>
        <translation>Saldiro — help</translation>
    </message>
    <message>
        <source>Файл помощи не найден: </source>
        <translation>Help file not found: </translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>%1: после этого %2 изменил(а) те же записи в %3 («%4»). Ничего не изменено.</source>
        <translation>%1: afterwards %2 changed the same records at %3 (“%4”). Nothing was changed.</translation>
    </message>
    <message>
        <source>«%1» не отменено</source>
        <translation>“%1” was not undone</translation>
    </message>
    <message>
        <source>«%1» не повторено</source>
        <translation>“%1” was not redone</translation>
    </message>
    <message>
        <source>%1: его записи изменены после отмены. Ничего не изменено.</source>
        <translation>%1: its records were changed after the undo. Nothing was changed.</translation>
    </message>
</context>
<context>
    <name>ImportActions</name>
    <message>
        <source>Выписки (*.csv *.txt *.ofx *.qfx *.qif *.xml);;Все файлы (*)</source>
        <translation>Statements (*.csv *.txt *.ofx *.qfx *.qif *.xml);;All files (*)</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>строка </source>
        <translation>line </translation>
    </message>
    <message>
        <source>пропущена: </source>
        <translation>skipped: </translation>
    </message>
    <message>
        <source>поступление в банк</source>
        <translation>bank deposit</translation>
    </message>
    <message>
        <source>снятие из банка</source>
        <translation>bank withdrawal</translation>
    </message>
    <message>
        <source>расход по счету %1 из кошелька %2</source>
        <translation>expense of account %1 from purse %2</translation>
    </message>
    <message>
        <source>у кошелька %1 нет записи об остатке (или нет такого кошелька)</source>
        <translation>purse %1 has no balance row (or does not exist)</translation>
    </message>
    <message>
        <source>счета %1 нет в справочнике</source>
        <translation>account %1 is not in the register</translation>
    </message>
    <message>
        <source>у кошелька нет записи об остатке; ничего не импортировано</source>
        <translation>the purse has no balance row; nothing imported</translation>
    </message>
    <message>
        <source>счета одной из операций больше нет в справочнике; ничего не импортировано</source>
        <translation>an account is no longer in the register; nothing imported</translation>
    </message>
    <message>
        <source>импортировано %1, пропущено %2</source>
        <translation>imported %1, skipped %2</translation>
    </message>
    <message>
        <source>пробный прогон, ничего не записано: импортировано %1, пропущено %2</source>
        <translation>dry run, nothing written: imported %1, skipped %2</translation>
    </message>
    <message>
        <source>файл данных должен называться sr.mdb (или укажите его папку): %1</source>
        <translation>the data file must be sr.mdb (or name its folder): %1</translation>
    </message>
    <message>
        <source>файла %1 нет</source>
        <translation>%1 does not exist</translation>
    </message>
    <message>
        <source>запись не удалась; ничего не импортировано</source>
        <translation>a statement failed; nothing imported</translation>
    </message>
    <message>
        <source>ошибка номер %1: %2</source>
        <translation>error number %1: %2</translation>
    </message>
    <message>
        <source>import: читать выписку по раскладке NAME (встроенной или сохранённой в окне импорта).</source>
        <translation>import: read the statement with the column map NAME (built in, or saved in the import window).</translation>
    </message>
    <message>
        <source>import: расходы оплачивает кошелек CODE.</source>
        <translation>import: the purse CODE pays the expenses.</translation>
    </message>
    <message>
        <source>import: списания, которых не отнесло ни одно правило, — на счет CODE.</source>
        <translation>import: charge money out that no rule maps to account CODE.</translation>
    </message>
    <message>
        <source>import: показать, что было бы импортировано, ничего не записывая.</source>
        <translation>import: say what would be imported, write nothing.</translation>
    </message>
    <message>
        <source>import: импортировать и строки, которые, возможно, повторяют операцию книг.</source>
        <translation>import: import the rows that may repeat an operation of the books too.</translation>
    </message>
    <message>
        <source>использование: saldiro-datafile import DATAFILE STATEMENT [--preset NAME] [--purse CODE] [--account CODE] [--dry-run] [--keep-probable]</source>
        <translation>usage: saldiro-datafile import DATAFILE STATEMENT [--preset NAME] [--purse CODE] [--account CODE] [--dry-run] [--keep-probable]</translation>
    </message>
    <message>
        <source>сервер книг %1 требует пароль, а его нет ни в строке подключения, ни в PGPASSWORD, ни в ~/.pgpass; ничего не импортировано</source>
        <translation>the books server %1 requires a password, and neither the connection string nor PGPASSWORD nor ~/.pgpass gives one; nothing imported</translation>
    </message>
    <message>
        <source>книги на сервере %1 не открыты: %2; ничего не импортировано</source>
        <translation>the books on the server %1 are not open: %2; nothing imported</translation>
    </message>
    <message>
        <source>import: книги на сервере PostgreSQL CONNINFO (строка подключения libpq) вместо DATAFILE.</source>
        <translation>import: the books on the PostgreSQL server CONNINFO (a libpq connection string) instead of DATAFILE.</translation>
    </message>
    <message>
        <source>               saldiro-datafile import --server CONNINFO STATEMENT [...]</source>
        <translation>               saldiro-datafile import --server CONNINFO STATEMENT [...]</translation>
    </message>
</context>
<context>
    <name>ImportPlan</name>
    <message>
        <source>повтор: уже импортирована</source>
        <translation>repeat: imported already</translation>
    </message>
    <message>
        <source>возможно, повтор: </source>
        <translation>maybe a repeat: </translation>
    </message>
    <message>
        <source>не выбрана</source>
        <translation>not chosen</translation>
    </message>
    <message>
        <source>%1 за %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>ImportRowsModel</name>
    <message>
        <source>Поступление в банк</source>
        <translation>Bank deposit</translation>
    </message>
    <message>
        <source>Расход</source>
        <translation>Expense</translation>
    </message>
    <message>
        <source>Снятие из банка</source>
        <translation>Bank withdrawal</translation>
    </message>
    <message>
        <source>Импорт</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Станет</source>
        <translation>Becomes</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Причина пропуска</source>
        <translation>Why left out</translation>
    </message>
    <message>
        <source>Регулярная операция</source>
        <translation>Regular operation</translation>
    </message>
    <message>
        <source>Чек (%1)</source>
        <translation>Receipt (%1 parts)</translation>
    </message>
</context>
<context>
    <name>ImportTexts</name>
    <message>
        <source>Сальдиро (импорт выписки)</source>
        <translation>Saldiro (statement import)</translation>
    </message>
    <message>
        <source>Импорт выписки</source>
        <translation>Statement import</translation>
    </message>
    <message>
        <source>Определить автоматически</source>
        <translation>Detect automatically</translation>
    </message>
    <message>
        <source>Определить по заголовку</source>
        <translation>Detect from the header</translation>
    </message>
    <message>
        <source>Свои столбцы</source>
        <translation>Own columns</translation>
    </message>
    <message>
        <source>(нет: расходы станут снятием из банка)</source>
        <translation>(none: expenses become bank withdrawals)</translation>
    </message>
    <message>
        <source>(снятие из банка)</source>
        <translation>(bank withdrawal)</translation>
    </message>
    <message>
        <source>Нет операций для импорта.</source>
        <translation>No operations to import.</translation>
    </message>
    <message>
        <source>Импортировано операций: %1</source>
        <translation>Operations imported: %1</translation>
    </message>
    <message>
        <source>Импортировано операций: %1. Уже импортированы тем временем и пропущены: %2.</source>
        <translation>Operations imported: %1. Already imported meanwhile and skipped: %2.</translation>
    </message>
    <message>
        <source>У выбранного кошелька нет записи об остатке: расходы из него не записать. Ничего не импортировано.</source>
        <translation>The chosen purse has no remainder record: expenses from it cannot be entered. Nothing was imported.</translation>
    </message>
    <message>
        <source>Счета одной из операций больше нет в справочнике. Ничего не импортировано.</source>
        <translation>The account of one of the operations is no longer in the register. Nothing was imported.</translation>
    </message>
    <message>
        <source>Укажите столбцы даты, суммы и описания.</source>
        <translation>Name the columns of date, amount and description.</translation>
    </message>
    <message>
        <source>Название раскладки:</source>
        <translation>Name of the layout:</translation>
    </message>
    <message>
        <source>Правило сохранено: «%1» → %2</source>
        <translation>Rule saved: «%1» → %2</translation>
    </message>
    <message>
        <source>Выберите счет расхода для операции и образец описания (или код MCC) для правила.</source>
        <translation>Choose an expense account for the operation and a description pattern (or an MCC code) for the rule.</translation>
    </message>
    <message>
        <source>Части разделенной операции не составляют ее сумму. Ничего не импортировано.</source>
        <translation>The parts of a split operation do not make its amount. Nothing was imported.</translation>
    </message>
    <message>
        <source>Разделить можно списание, которое станет расходом: выберите кошелек, из которого оплачены расходы.</source>
        <translation>Only money out that becomes an expense can be split: choose the purse the expenses were paid from.</translation>
    </message>
    <message>
        <source>Для каждой части необходимо выбрать счет и указать сумму числом!</source>
        <translation>Every part needs an account and an amount as a number!</translation>
    </message>
    <message>
        <source>Частей должно быть не меньше двух!</source>
        <translation>There must be at least two parts!</translation>
    </message>
    <message>
        <source>Часть не может быть равна 0!</source>
        <translation>A part cannot be 0!</translation>
    </message>
    <message>
        <source>Сумма частей (%1) не равна сумме операции (%2)!</source>
        <translation>The parts add up to %1, not to the operation&apos;s amount %2!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Из них проведены как регулярные операции: %1</source>
        <translation><byte value="xd"/>
Of them posted as regular operations: %1</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Выбрать файл…</source>
        <translation>Choose a file…</translation>
    </message>
    <message>
        <source>Применить столбцы</source>
        <translation>Apply the columns</translation>
    </message>
    <message>
        <source>Сохранить раскладку…</source>
        <translation>Save the layout…</translation>
    </message>
    <message>
        <source>Операции выписки</source>
        <translation>Statement operations</translation>
    </message>
    <message>
        <source>Запомнить правило</source>
        <translation>Remember the rule</translation>
    </message>
    <message>
        <source>Импортировать</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Файл:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Кодировка:</source>
        <translation>Encoding:</translation>
    </message>
    <message>
        <source>Раскладка:</source>
        <translation>Layout:</translation>
    </message>
    <message>
        <source>Дата:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Сумма:</source>
        <translation>Amount:</translation>
    </message>
    <message>
        <source>Описание:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Расходы оплачены из кошелька:</source>
        <translation>Expenses paid from the purse:</translation>
    </message>
    <message>
        <source>Счет операции:</source>
        <translation>Account of the operation:</translation>
    </message>
    <message>
        <source>Правило: описание содержит</source>
        <translation>Rule: the description contains</translation>
    </message>
    <message>
        <source>или MCC</source>
        <translation>or MCC</translation>
    </message>
    <message>
        <source>Строк: %1. К импорту: %2. Повторов пропущено: %3. Не проведено: %4. Не прочитано: %5. Заголовков и итогов: %6. Возможных повторов: %7.</source>
        <translation>Rows: %1. To import: %2. Repeats skipped: %3. Not completed: %4. Not read: %5. Headers and totals: %6. Possible repeats: %7.</translation>
    </message>
    <message>
        <source>Будут проведены как регулярные операции: %1</source>
        <translation>To be posted as regular operations: %1</translation>
    </message>
    <message>
        <source>Разделить…</source>
        <translation>Split…</translation>
    </message>
</context>
<context>
    <name>JournalEditor</name>
    <message>
        <source>Банк</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Расход</source>
        <translation>Expense</translation>
    </message>
    <message>
        <source>Изменение расхода N %1</source>
        <translation>Editing expense N %1</translation>
    </message>
    <message>
        <source>Изменение операции банка N %1</source>
        <translation>Editing bank operation N %1</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Кошелек</source>
        <translation>Purse</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Сумма (снятие со знаком минус)</source>
        <translation>Amount (a withdrawal with a minus sign)</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Комментарий</source>
        <translation>Comment</translation>
    </message>
</context>
<context>
    <name>JournalModel</name>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Кошелек</source>
        <translation>Purse</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Расход</source>
        <translation>Expense</translation>
    </message>
    <message>
        <source>Банк</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Чек (%1)</source>
        <translation>Receipt (%1)</translation>
    </message>
    <message>
        <source>Кто</source>
        <translation>Who</translation>
    </message>
</context>
<context>
    <name>JournalTexts</name>
    <message>
        <source>Необходимо указать номер счета, сумму расхода и выбрать кошелек!</source>
        <translation>An account number and an expense amount are needed, and a purse must be chosen!</translation>
    </message>
    <message>
        <source>У кошелька нет записи об остатке! Положите в него сумму (можно 0) кнопкой «Операция» в рамке «Кошельки» и повторите изменение.</source>
        <translation>The purse has no remainder record! Put an amount into it (0 will do) with the «Operation» button in the «Purses» frame and repeat the change.</translation>
    </message>
    <message>
        <source>Операции уже нет в базе данных.</source>
        <translation>The operation is no longer in the books.</translation>
    </message>
    <message>
        <source>ВНИМАНИЕ!!! УДАЛЕНИЕ!!!</source>
        <translation>ATTENTION!!! DELETION!!!</translation>
    </message>
    <message>
        <source>Для каждой части чека необходимо выбрать счет и указать сумму числом!</source>
        <translation>Every part of the receipt needs an account and an amount as a number!</translation>
    </message>
    <message>
        <source>В чеке должно быть не меньше двух частей!</source>
        <translation>A receipt must have at least two parts!</translation>
    </message>
    <message>
        <source>Часть чека не может быть равна 0!</source>
        <translation>A part of a receipt cannot be 0!</translation>
    </message>
    <message>
        <source>Сумма частей (%1) не равна сумме чека (%2)!</source>
        <translation>The parts add up to %1, not to the receipt&apos;s total %2!</translation>
    </message>
    <message>
        <source>Счета одной из частей чека уже нет в справочнике счетов!</source>
        <translation>The account of one of the receipt&apos;s parts is no longer in the register of accounts!</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>Сальдиро (журнал операций)</source>
        <translation>Saldiro (operations journal)</translation>
    </message>
    <message>
        <source>Все</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Банк</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Расход</source>
        <translation>Expense</translation>
    </message>
    <message>
        <source>Журнал операций</source>
        <translation>Operations journal</translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>С даты</source>
        <translation>From date</translation>
    </message>
    <message>
        <source>По дату</source>
        <translation>To date</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Сумма от</source>
        <translation>Amount from</translation>
    </message>
    <message>
        <source>Сумма до</source>
        <translation>Amount to</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Кошелек</source>
        <translation>Purse</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Операций: %1 (банк: %2, расходы: %3)</source>
        <translation>Operations: %1 (bank: %2, expenses: %3)</translation>
    </message>
    <message>
        <source>Сумма банка: %1; сумма расходов: %2</source>
        <translation>Bank sum: %1; expenses sum: %2</translation>
    </message>
    <message>
        <source>Удалить выбранные операции (%1) на сумму %2?</source>
        <translation>Delete the chosen operations (%1) amounting to %2?</translation>
    </message>
    <message>
        <source>#тег</source>
        <translation>#tag</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Части чека</source>
        <translation>Parts of the receipt</translation>
    </message>
    <message>
        <source>Тег</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Кто</source>
        <translation>Who</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>Сальдиро (Версия 2.0)</source>
        <translation>Saldiro (Version 2.0)</translation>
    </message>
    <message>
        <source>&amp;Импорт выписки…</source>
        <translation>&amp;Import a statement…</translation>
    </message>
    <message>
        <source>Импорт выписки</source>
        <translation>Statement import</translation>
    </message>
    <message>
        <source>Выписки (*.csv *.txt *.ofx *.qfx *.qif *.xml);;Все файлы (*)</source>
        <translation>Statements (*.csv *.txt *.ofx *.qfx *.qif *.xml);;All files (*)</translation>
    </message>
    <message>
        <source>&amp;Резервные копии…</source>
        <translation>&amp;Backups…</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Сальдиро, версия 2.0<byte value="xd"/>
Домашняя бухгалтерия<byte value="xd"/>
https://saldiro.example</source>
        <translation>Saldiro, version 2.0<byte value="xd"/>
Household accounts<byte value="xd"/>
https://saldiro.example</translation>
    </message>
    <message>
        <source>П&amp;ланы</source>
        <translation>&amp;Plans</translation>
    </message>
    <message>
        <source>&amp;Общие книги на сервере…</source>
        <translation>&amp;Shared books on a server…</translation>
    </message>
    <message>
        <source>&amp;Перенести книги на сервер…</source>
        <translation>&amp;Move the books to a server…</translation>
    </message>
</context>
<context>
    <name>OfxStatement</name>
    <message>
        <source>Файл выписки оборван: в нём нет конца выписки (&lt;/OFX&gt;).</source>
        <translation>The statement file is cut off: it has no end of the statement (&lt;/OFX&gt;).</translation>
    </message>
    <message>
        <source>дата не прочитана: «%1»</source>
        <translation>date not read: «%1»</translation>
    </message>
    <message>
        <source>сумма не прочитана: «%1»</source>
        <translation>amount not read: «%1»</translation>
    </message>
    <message>
        <source>нулевая сумма</source>
        <translation>zero amount</translation>
    </message>
    <message>
        <source>В файле OFX нет списка операций (BANKTRANLIST).</source>
        <translation>The OFX file has no list of operations (BANKTRANLIST).</translation>
    </message>
</context>
<context>
    <name>Opening</name>
    <message>
        <source> (неверный пароль базы данных или файл данных повреждён)</source>
        <translation> (wrong database password or the data file is damaged)</translation>
    </message>
    <message>
        <source> (файл данных повреждён)</source>
        <translation> (the data file is damaged)</translation>
    </message>
    <message>
        <source> (файл данных занят другой программой)</source>
        <translation> (the data file is in use by another program)</translation>
    </message>
    <message>
        <source> (файл данных не найден: </source>
        <translation> (the data file was not found: </translation>
    </message>
    <message>
        <source>file is not a data file of Сальдиро: </source>
        <translation>file is not a data file of Saldiro: </translation>
    </message>
    <message>
        <source>Нет прав на изменение книг</source>
        <translation>No right to change the books</translation>
    </message>
</context>
<context>
    <name>OperationsTexts</name>
    <message>
        <source>Кошелек не выбран! Выберите кошелек в списке «Выбор кошелька» и нажмите «На редакцию».</source>
        <translation>No purse chosen! Choose a purse in the «Choose a purse» list and press «Edit».</translation>
    </message>
    <message>
        <source>Кошелек не вызван на редакцию! Выберите кошелек в списке «Выбор кошелька», нажмите «На редакцию» и повторите ввод расхода.</source>
        <translation>The purse is not loaded for editing! Choose a purse in the «Choose a purse» list, press «Edit» and enter the expense again.</translation>
    </message>
    <message>
        <source>У кошелька нет записи об остатке! Положите в него сумму (можно 0) кнопкой «Операция» в рамке «Кошельки», снова вызовите его на редакцию и повторите ввод расхода.</source>
        <translation>The purse has no remainder record! Put an amount into it (0 will do) with the «Operation» button in the «Purses» frame, load it for editing again and enter the expense again.</translation>
    </message>
    <message>
        <source>Необходимо указать сумму чека и выбрать кошелек!</source>
        <translation>The receipt&apos;s total is needed, and a purse must be chosen!</translation>
    </message>
    <message>
        <source>Для каждой части чека необходимо выбрать счет и указать сумму числом!</source>
        <translation>Every part of the receipt needs an account and an amount as a number!</translation>
    </message>
    <message>
        <source>В чеке должно быть не меньше двух частей!</source>
        <translation>A receipt must have at least two parts!</translation>
    </message>
    <message>
        <source>Часть чека не может быть равна 0!</source>
        <translation>A part of a receipt cannot be 0!</translation>
    </message>
    <message>
        <source>Счета одной из частей чека уже нет в справочнике счетов!</source>
        <translation>The account of one of the receipt&apos;s parts is no longer in the register of accounts!</translation>
    </message>
    <message>
        <source>Чека уже нет в базе данных!</source>
        <translation>The receipt is no longer in the books!</translation>
    </message>
    <message>
        <source>Бюджет «%1» на %2 превышен на %3</source>
        <translation>The budget «%1» for %2 is passed by %3</translation>
    </message>
    <message>
        <source>Остаток бюджета: %1</source>
        <translation>Budget left: %1</translation>
    </message>
</context>
<context>
    <name>OperationsWindow</name>
    <message>
        <source>Сальдиро</source>
        <translation>Saldiro</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Положить</source>
        <translation>Put in</translation>
    </message>
    <message>
        <source>Снять</source>
        <translation>Take out</translation>
    </message>
    <message>
        <source>Операция</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Ввод</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Выбор кошелька</source>
        <translation>Choose a purse</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>На редакцию</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Новый</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Забрать</source>
        <translation>Take back</translation>
    </message>
    <message>
        <source>В текущем месяце</source>
        <translation>In the current month</translation>
    </message>
    <message>
        <source>Поступления</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>Расходы</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>В предыдущем месяце</source>
        <translation>In the previous month</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Аналитика</source>
        <translation>Analytics</translation>
    </message>
    <message>
        <source>Сервис</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Сальдиро 2.0   https://saldiro.example</source>
        <translation>Saldiro 2.0   https://saldiro.example</translation>
    </message>
    <message>
        <source>Дата операций</source>
        <translation>Operations date</translation>
    </message>
    <message>
        <source>В кошельках</source>
        <translation>In the purses</translation>
    </message>
    <message>
        <source>В банке</source>
        <translation>In the bank</translation>
    </message>
    <message>
        <source>Банк</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Кошельки</source>
        <translation>Purses</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Дополнительно</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Разделить…</source>
        <translation>Split…</translation>
    </message>
</context>
<context>
    <name>PasswordInput</name>
    <message>
        <source>файл данных защищён паролем, а пароль не введён</source>
        <translation>the data file is protected by a password, and no password was typed</translation>
    </message>
    <message>
        <source>неверный пароль</source>
        <translation>wrong password</translation>
    </message>
    <message>
        <source>Введите пароль: </source>
        <translation>Password: </translation>
    </message>
</context>
<context>
    <name>PasswordWindow</name>
    <message>
        <source>Введен неправильный пароль!</source>
        <translation>Wrong password!</translation>
    </message>
    <message>
        <source>Введен неправильный пароль!<byte value="xd"/>
Файл данных не открывается с этим паролем: пароль неверен, файл защищён другим паролем или повреждён.</source>
        <translation>Wrong password!<byte value="xd"/>
The data file does not open with this password: the password is wrong, or the file is protected by another password or damaged.</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Введите пароль</source>
        <translation>Type the password</translation>
    </message>
    <message>
        <source>Вход</source>
        <translation>Log in</translation>
    </message>
</context>
<context>
    <name>PlansMenu</name>
    <message>
        <source>&amp;Регулярные операции…</source>
        <translation>&amp;Regular operations…</translation>
    </message>
    <message>
        <source>&amp;К проведению…</source>
        <translation>&amp;Due…</translation>
    </message>
    <message>
        <source>&amp;Бюджет…</source>
        <translation>&amp;Budget…</translation>
    </message>
    <message>
        <source>&amp;Прогноз…</source>
        <translation>&amp;Forecast…</translation>
    </message>
</context>
<context>
    <name>PlansTexts</name>
    <message>
        <source>Сальдиро (регулярные операции)</source>
        <translation>Saldiro (regular operations)</translation>
    </message>
    <message>
        <source>Сальдиро (к проведению)</source>
        <translation>Saldiro (due)</translation>
    </message>
    <message>
        <source>Сальдиро (прогноз)</source>
        <translation>Saldiro (forecast)</translation>
    </message>
    <message>
        <source>ВНИМАНИЕ!!! УДАЛЕНИЕ!!!</source>
        <translation>ATTENTION!!! DELETION!!!</translation>
    </message>
    <message>
        <source>спрашивать при проведении</source>
        <translation>ask when posting</translation>
    </message>
    <message>
        <source>Необходимо указать наименование (не длиннее 255 знаков)!</source>
        <translation>A name is needed (at most 255 characters)!</translation>
    </message>
    <message>
        <source>Необходимо указать сумму или выбрать «спрашивать при проведении»!</source>
        <translation>An amount is needed, or choose &quot;ask when posting&quot;!</translation>
    </message>
    <message>
        <source>Сумма должна быть больше нуля!</source>
        <translation>The amount must be above zero!</translation>
    </message>
    <message>
        <source>Необходимо выбрать счет расхода из справочника!</source>
        <translation>Choose an expense account from the register!</translation>
    </message>
    <message>
        <source>Необходимо выбрать кошелек из справочника!</source>
        <translation>Choose a purse from the register!</translation>
    </message>
    <message>
        <source>Необходимо задать правильную первую дату!</source>
        <translation>A valid first date is needed!</translation>
    </message>
    <message>
        <source>Необходимо задать правильную дату окончания!</source>
        <translation>A valid end date is needed!</translation>
    </message>
    <message>
        <source>Повтор «каждые N» должен быть не меньше 1!</source>
        <translation>The repeat &quot;every N&quot; must be at least 1!</translation>
    </message>
    <message>
        <source>Следующая дата была бы дальше, чем через 100 лет!</source>
        <translation>The next date would be more than 100 years away!</translation>
    </message>
    <message>
        <source>Дата окончания раньше первой даты!</source>
        <translation>The end date is before the first date!</translation>
    </message>
    <message>
        <source>Число раз должно быть не меньше 1!</source>
        <translation>The number of times must be at least 1!</translation>
    </message>
    <message>
        <source>Регулярной операции уже нет в базе данных.</source>
        <translation>The regular operation is no longer in the books.</translation>
    </message>
    <message>
        <source>Необходимо выбрать регулярную операцию в списке!</source>
        <translation>Choose a regular operation in the list!</translation>
    </message>
    <message>
        <source>Удалить регулярную операцию «%1»? Проведенные ею операции останутся.</source>
        <translation>Delete the regular operation &quot;%1&quot;? The operations it posted stay.</translation>
    </message>
    <message>
        <source>Необходимо выбрать операции к проведению в списке!</source>
        <translation>Choose the due operations in the list!</translation>
    </message>
    <message>
        <source>Операция «%1» за %2 уже проведена или пропущена.</source>
        <translation>The operation &quot;%1&quot; of %2 is posted or skipped already.</translation>
    </message>
    <message>
        <source>У кошелька нет записи об остатке! Положите в него сумму (можно 0) кнопкой «Операция» в рамке «Кошельки» и повторите проведение.</source>
        <translation>The purse has no balance row! Put an amount into it (0 will do) with &quot;Operation&quot; in the frame &quot;Purses&quot; and post again.</translation>
    </message>
    <message>
        <source>Сумма для «%1» за %2:</source>
        <translation>Amount for &quot;%1&quot; of %2:</translation>
    </message>
    <message>
        <source>Отложить «%1» до даты (дд.мм.гггг):</source>
        <translation>Postpone &quot;%1&quot; to the date (dd.mm.yyyy):</translation>
    </message>
    <message>
        <source>Отложить можно только на дату после сегодняшней!</source>
        <translation>It can only be postponed to a date after today!</translation>
    </message>
    <message>
        <source>Проведены регулярные операции:</source>
        <translation>Regular operations posted:</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>в раскладке нет имени или столбцов даты, суммы и описания</source>
        <translation>the layout lacks a name or the columns of date, amount and description</translation>
    </message>
</context>
<context>
    <name>PrivateSaveFile</name>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>папка %1 не найдена</source>
        <translation>the folder %1 was not found</translation>
    </message>
    <message>
        <source>файл не открыт для записи</source>
        <translation>the file did not open for writing</translation>
    </message>
</context>
<context>
    <name>PurseOperation</name>
    <message>
        <source>Необходимо вызвать Кошелек на редакцию!</source>
        <translation>Load a purse for editing first!</translation>
    </message>
    <message>
        <source>Сумма в размере </source>
        <translation>The amount of </translation>
    </message>
    <message>
        <source> добавлена в кошелек</source>
        <translation> was put into the purse</translation>
    </message>
    <message>
        <source> снята с кошелька</source>
        <translation> was taken out of the purse</translation>
    </message>
</context>
<context>
    <name>PurseRegister</name>
    <message>
        <source>Необходимо выбрать кошелек для редакции</source>
        <translation>Choose a purse to edit</translation>
    </message>
    <message>
        <source>Необходимо задать код кошелька, например - 2</source>
        <translation>A purse code is needed, for example - 2</translation>
    </message>
    <message>
        <source>Изменеия успешно внесены</source>
        <translation>Changes made successfully</translation>
    </message>
    <message>
        <source>Необходимо выбрать кошелек для удаления</source>
        <translation>Choose a purse to delete</translation>
    </message>
    <message>
        <source>ВНИМАНИЕ!!! УДАЛЕНИЕ!!!</source>
        <translation>ATTENTION!!! DELETION!!!</translation>
    </message>
    <message>
        <source>Подтвердите удаление кошелька!</source>
        <translation>Confirm deleting the purse!</translation>
    </message>
    <message>
        <source>Кошелек успешно удален</source>
        <translation>Purse deleted successfully</translation>
    </message>
    <message>
        <source>Добавление кошелька</source>
        <translation>New purse</translation>
    </message>
    <message>
        <source>Введите имя нового кошелька</source>
        <translation>Type the name of the new purse</translation>
    </message>
    <message>
        <source>Кошелек успешно добавлен</source>
        <translation>Purse added successfully</translation>
    </message>
</context>
<context>
    <name>QifStatement</name>
    <message>
        <source>запись оборвана: нет строки «^»</source>
        <translation>record cut off: no «^» line</translation>
    </message>
    <message>
        <source>дата не прочитана: «%1»</source>
        <translation>date not read: «%1»</translation>
    </message>
    <message>
        <source>сумма не прочитана: «%1»</source>
        <translation>amount not read: «%1»</translation>
    </message>
    <message>
        <source>нулевая сумма</source>
        <translation>zero amount</translation>
    </message>
</context>
<context>
    <name>ReceiptEntry</name>
    <message>
        <source>Сумма частей (%1) не равна сумме чека (%2)!</source>
        <translation>The parts add up to %1, not to the receipt&apos;s total %2!</translation>
    </message>
    <message>
        <source>Чек на сумму - %1<byte value="xd"/>
Частей - %2<byte value="xd"/>
Успешно добавлен!</source>
        <translation>Receipt of %1<byte value="xd"/>
Parts - %2<byte value="xd"/>
Added!</translation>
    </message>
</context>
<context>
    <name>ReceiptSplitDialog</name>
    <message>
        <source>Разделить чек</source>
        <translation>Split the receipt</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Добавить часть</source>
        <translation>Add a part</translation>
    </message>
    <message>
        <source>Удалить часть</source>
        <translation>Remove a part</translation>
    </message>
    <message>
        <source>Ввод</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сумма чека: %1</source>
        <translation>Receipt total: %1</translation>
    </message>
    <message>
        <source>Осталось: %1</source>
        <translation>Left: %1</translation>
    </message>
</context>
<context>
    <name>ReportLayout</name>
    <message>
        <source>Статистика поступлений за месяц</source>
        <translation>Receipts statistics for the month</translation>
    </message>
    <message>
        <source>Статистика поступлений за</source>
        <translation>Receipts statistics for</translation>
    </message>
    <message>
        <source>Статистика расходов за месяц</source>
        <translation>Expenses statistics for the month</translation>
    </message>
    <message>
        <source>Статистика расходов за</source>
        <translation>Expenses statistics for</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Комментарий</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Комментарий / примечание</source>
        <translation>Comment / note</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>N операции</source>
        <translation>Operation N</translation>
    </message>
    <message>
        <source>N опер.</source>
        <translation>Op. N</translation>
    </message>
    <message>
        <source>N_операции</source>
        <translation>Operation_N</translation>
    </message>
    <message>
        <source>Сальдиро</source>
        <translation>Saldiro</translation>
    </message>
    <message>
        <source>из</source>
        <translation>of</translation>
    </message>
    <message>
        <source>Итого</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>операций: %n</source>
        <translation>operations: %n</translation>
    </message>
    <message>
        <source>расходов: %n</source>
        <translation>expenses: %n</translation>
    </message>
    <message>
        <source>За этот период операций нет</source>
        <translation>No operations in this period</translation>
    </message>
    <message>
        <source>За этот период расходов по счету нет</source>
        <translation>No expenses of the account in this period</translation>
    </message>
    <message>
        <source>Счет</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Бюджет</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Потрачено</source>
        <translation>Spent</translation>
    </message>
    <message>
        <source>Осталось</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>За этот период бюджетов нет</source>
        <translation>No budgets for this period</translation>
    </message>
    <message>
        <source>Расходы по тегам</source>
        <translation>Expenses by tag</translation>
    </message>
    <message>
        <source>Расходы по тегам за</source>
        <translation>Expenses by tag for</translation>
    </message>
    <message>
        <source>Тег</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Операций</source>
        <translation>Operations</translation>
    </message>
    <message>
        <source>Прогноз на 12 месяцев</source>
        <translation>Forecast for 12 months</translation>
    </message>
    <message>
        <source>Месяц</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Остаток</source>
        <translation>Remainder</translation>
    </message>
    <message>
        <source>В банке</source>
        <translation>In the bank</translation>
    </message>
    <message>
        <source>Меньше всего в банке</source>
        <translation>Least in the bank</translation>
    </message>
    <message>
        <source>Суммы на конец месяца; «Меньше всего в банке» — наименьшие свободные деньги за месяц.</source>
        <translation>Amounts at the end of the month; &quot;Least in the bank&quot; is the least free money during the month.</translation>
    </message>
    <message>
        <source>Бюджет по счетам</source>
        <translation>Budget by account</translation>
    </message>
    <message>
        <source>Бюджет по счетам за</source>
        <translation>Budget by account for</translation>
    </message>
</context>
<context>
    <name>ReportPainter</name>
    <message>
        <source>Сальдиро</source>
        <translation>Saldiro</translation>
    </message>
    <message>
        <source>файл PDF не открылся для записи</source>
        <translation>the PDF file did not open for writing</translation>
    </message>
    <message>
        <source>файл PDF не удалось дописать</source>
        <translation>the PDF file could not be finished</translation>
    </message>
</context>
<context>
    <name>ReportPreview</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Расходы</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Поступления</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>Экспорт в PDF</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>Сохранить отчет в файл PDF</source>
        <translation>Save the report to a PDF file</translation>
    </message>
    <message>
        <source>Не удалось сохранить отчет в файл<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>Could not save the report to the file<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Отчет сохранен в файл<byte value="xd"/>
%1</source>
        <translation>The report is saved to the file<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Макет отчета %1 не прочитан: %2</source>
        <translation>The report layout %1 was not read: %2</translation>
    </message>
    <message>
        <source>Бюджет %1.pdf</source>
        <translation>Budget %1.pdf</translation>
    </message>
</context>
<context>
    <name>ScheduleDescriptions</name>
    <message>
        <source>в последний день месяца</source>
        <translation>on the last day of the month</translation>
    </message>
    <message>
        <source>в последний день каждого %1-го месяца</source>
        <translation>on the last day of every %1th month</translation>
    </message>
    <message>
        <source>каждый день</source>
        <translation>every day</translation>
    </message>
    <message>
        <source>каждую неделю</source>
        <translation>every week</translation>
    </message>
    <message>
        <source>каждый месяц</source>
        <translation>every month</translation>
    </message>
    <message>
        <source>каждый год</source>
        <translation>every year</translation>
    </message>
    <message>
        <source>каждый</source>
        <translation>every</translation>
    </message>
    <message>
        <source>каждые</source>
        <translation>every</translation>
    </message>
    <message>
        <source>день</source>
        <translation>days</translation>
    </message>
    <message>
        <source>дня</source>
        <translation>days</translation>
    </message>
    <message>
        <source>дней</source>
        <translation>days</translation>
    </message>
    <message>
        <source>каждую</source>
        <translation>every</translation>
    </message>
    <message>
        <source>неделю</source>
        <translation>weeks</translation>
    </message>
    <message>
        <source>недели</source>
        <translation>weeks</translation>
    </message>
    <message>
        <source>недель</source>
        <translation>weeks</translation>
    </message>
    <message>
        <source>месяц</source>
        <translation>months</translation>
    </message>
    <message>
        <source>месяца</source>
        <translation>months</translation>
    </message>
    <message>
        <source>месяцев</source>
        <translation>months</translation>
    </message>
    <message>
        <source>год</source>
        <translation>years</translation>
    </message>
    <message>
        <source>года</source>
        <translation>years</translation>
    </message>
    <message>
        <source>лет</source>
        <translation>years</translation>
    </message>
    <message>
        <source>Поступление в банк</source>
        <translation>Bank deposit</translation>
    </message>
    <message>
        <source>Снятие из банка</source>
        <translation>Bank withdrawal</translation>
    </message>
    <message>
        <source>Расход</source>
        <translation>Expense</translation>
    </message>
    <message>
        <source>В кошелек</source>
        <translation>Into a purse</translation>
    </message>
    <message>
        <source>Из кошелька</source>
        <translation>Out of a purse</translation>
    </message>
    <message>
        <source> с </source>
        <translation> from </translation>
    </message>
    <message>
        <source>, выходной — на пятницу</source>
        <translation>, weekend to the Friday</translation>
    </message>
    <message>
        <source>, выходной — на понедельник</source>
        <translation>, weekend to the Monday</translation>
    </message>
    <message>
        <source>, %1 раз</source>
        <translation>, %1 times</translation>
    </message>
    <message>
        <source>, до </source>
        <translation>, until </translation>
    </message>
</context>
<context>
    <name>ScheduleWindow</name>
    <message>
        <source>Наименование</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Повтор</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Следующая</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Проведение</source>
        <translation>Posting</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Регулярные операции</source>
        <translation>Regular operations</translation>
    </message>
    <message>
        <source>дней</source>
        <translation>days</translation>
    </message>
    <message>
        <source>недель</source>
        <translation>weeks</translation>
    </message>
    <message>
        <source>месяцев</source>
        <translation>months</translation>
    </message>
    <message>
        <source>лет</source>
        <translation>years</translation>
    </message>
    <message>
        <source>последний день месяца</source>
        <translation>last day of the month</translation>
    </message>
    <message>
        <source>оставить</source>
        <translation>keep</translation>
    </message>
    <message>
        <source>на пятницу перед ним</source>
        <translation>to the Friday before</translation>
    </message>
    <message>
        <source>на понедельник после него</source>
        <translation>to the Monday after</translation>
    </message>
    <message>
        <source>никогда</source>
        <translation>never</translation>
    </message>
    <message>
        <source>после N раз</source>
        <translation>after N times</translation>
    </message>
    <message>
        <source>в дату</source>
        <translation>on a date</translation>
    </message>
    <message>
        <source>проводить без подтверждения</source>
        <translation>post without confirmation</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Приостановить</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Счет расхода</source>
        <translation>Expense account</translation>
    </message>
    <message>
        <source>Кошелек</source>
        <translation>Purse</translation>
    </message>
    <message>
        <source>Первая дата</source>
        <translation>First date</translation>
    </message>
    <message>
        <source>Каждые</source>
        <translation>Every</translation>
    </message>
    <message>
        <source>В субботу, воскресенье</source>
        <translation>On a Saturday, Sunday</translation>
    </message>
    <message>
        <source>Окончание</source>
        <translation>End</translation>
    </message>
    <message>
        <source>сама</source>
        <translation>by itself</translation>
    </message>
    <message>
        <source>с подтверждением</source>
        <translation>with confirmation</translation>
    </message>
    <message>
        <source>приостановлена</source>
        <translation>paused</translation>
    </message>
    <message>
        <source>действует</source>
        <translation>active</translation>
    </message>
    <message>
        <source>Возобновить</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Единица повторения</source>
        <translation>Repeat unit</translation>
    </message>
    <message>
        <source>Число раз</source>
        <translation>Number of times</translation>
    </message>
    <message>
        <source>Дата окончания</source>
        <translation>End date</translation>
    </message>
</context>
<context>
    <name>SchemaCheck</name>
    <message>
        <source>версия схемы %1, которой нет в Сальдиро</source>
        <translation>schema version %1, which Saldiro does not have</translation>
    </message>
    <message>
        <source>в файле данных есть %1, которого нет в файлах Сальдиро</source>
        <translation>the data file has %1, which the files of Saldiro do not</translation>
    </message>
    <message>
        <source>в файле данных нет %1 из файлов Сальдиро</source>
        <translation>the data file lacks %1 of the files of Saldiro</translation>
    </message>
</context>
<context>
    <name>ServerBooks</name>
    <message>
        <source>База книг на сервере версии %1, программа знает версию %2</source>
        <translation>The books on the server are of version %1, the program knows version %2</translation>
    </message>
    <message>
        <source>этом компьютере</source>
        <translation>this computer</translation>
    </message>
    <message>
        <source>«%1» на %2</source>
        <translation>«%1» on %2</translation>
    </message>
</context>
<context>
    <name>ServerEngine</name>
    <message>
        <source>Строка подключения к серверу книг не прочитана: </source>
        <translation>The connection string of the books&apos; server was not read: </translation>
    </message>
    <message>
        <source>Связь с сервером книг не шифрована: подключение отклонено (для связи без шифрования укажите sslmode=disable)</source>
        <translation>The link to the books&apos; server is not encrypted: the connection is refused (for a link without encryption give sslmode=disable)</translation>
    </message>
    <message>
        <source>сервер %1, база %2, %3</source>
        <translation>server %1, database %2, %3</translation>
    </message>
    <message>
        <source>шифровано</source>
        <translation>encrypted</translation>
    </message>
    <message>
        <source>местное гнездо</source>
        <translation>local socket</translation>
    </message>
    <message>
        <source>без шифрования</source>
        <translation>not encrypted</translation>
    </message>
</context>
<context>
    <name>ServerMenu</name>
    <message>
        <source>Сальдиро</source>
        <translation>Saldiro</translation>
    </message>
    <message>
        <source>С файлом данных уже работает другая копия программы; книги остаются на сервере.</source>
        <translation>Another copy of the program works on the data file; the books stay on the server.</translation>
    </message>
</context>
<context>
    <name>ServerSchema</name>
    <message>
        <source>и ещё %1</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>База книг на сервере не такая, какую делает программа: </source>
        <translation>The books on the server are not as the program makes them: </translation>
    </message>
    <message>
        <source>лишнее — </source>
        <translation>extra — </translation>
    </message>
    <message>
        <source>нет — </source>
        <translation>missing — </translation>
    </message>
    <message>
        <source>Книги на сервере версии %1, программе нужна версия %2: обновить их может только владелец базы книг на сервере. Пусть он один раз откроет книги этой программой; до тех пор в книгах ничего не изменено.</source>
        <translation>The books on the server are of version %1, the program needs version %2: only the owner of the books&apos; database on the server may upgrade them. Let the owner open the books with this program once; until then nothing in the books is changed.</translation>
    </message>
    <message>
        <source>Книги на сервере версии %1 не обновлены до версии %2: %3</source>
        <translation>The books on the server of version %1 were not upgraded to version %2: %3</translation>
    </message>
</context>
<context>
    <name>ServiceTexts</name>
    <message>
        <source>ВНИМАНИЕ!!!</source>
        <translation>ATTENTION!!!</translation>
    </message>
    <message>
        <source>Необходимо выбрать счет для редакции</source>
        <translation>Choose an account to edit</translation>
    </message>
    <message>
        <source>Необходимо выбрать номер операции для удаления!</source>
        <translation>Choose the number of the operation to delete!</translation>
    </message>
    <message>
        <source>Счета %1 больше нет в базе данных! Выберите счет заново.</source>
        <translation>Account %1 is no longer in the books! Choose the account again.</translation>
    </message>
    <message>
        <source>расход</source>
        <translation>expense</translation>
    </message>
    <message>
        <source>расхода</source>
        <translation>expenses</translation>
    </message>
    <message>
        <source>расходов</source>
        <translation>expenses</translation>
    </message>
    <message>
        <source>Счет не удален: на нем %1 %2! Сначала перенесите расходы на другой счет в рамке «Перенос расходов на другой счет», затем удалите счет.</source>
        <translation>The account was not deleted: it has %1 %2! First move the expenses to another account in the «Move expenses to another account» frame, then delete the account.</translation>
    </message>
    <message>
        <source>Удалить счет «%1»?</source>
        <translation>Delete the account &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Бюджет счета будет удален вместе с ним.</source>
        <translation>The account&apos;s budget will be deleted with it.</translation>
    </message>
</context>
<context>
    <name>ServiceWindow</name>
    <message>
        <source>Сальдиро (сервис)</source>
        <translation>Saldiro (service)</translation>
    </message>
    <message>
        <source>Курсы</source>
        <translation>Rates</translation>
    </message>
    <message>
        <source>Курс USD</source>
        <translation>USD rate</translation>
    </message>
    <message>
        <source>Курс EUR</source>
        <translation>EUR rate</translation>
    </message>
    <message>
        <source>Задать</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Спасение</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Спасти</source>
        <translation>Back up</translation>
    </message>
    <message>
        <source>Восстановить</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Последнее спасение</source>
        <translation>Last backup</translation>
    </message>
    <message>
        <source>Счета</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>На редакцию</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Новый</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Перенос расходов на другой счет</source>
        <translation>Move expenses to another account</translation>
    </message>
    <message>
        <source>С какого счета переносить</source>
        <translation>From which account</translation>
    </message>
    <message>
        <source>На какой счет</source>
        <translation>To which account</translation>
    </message>
    <message>
        <source>Операция</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Удаление операций</source>
        <translation>Deleting operations</translation>
    </message>
    <message>
        <source>Дата операций</source>
        <translation>Operations date</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Удаление операций по Банку</source>
        <translation>Deleting bank operations</translation>
    </message>
    <message>
        <source>N операции</source>
        <translation>Operation N</translation>
    </message>
    <message>
        <source>Удаление операций по Счетам</source>
        <translation>Deleting account operations</translation>
    </message>
    <message>
        <source>Очистить базу</source>
        <translation>Clear the books</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>SettingsActions</name>
    <message>
        <source>Изменение пароля</source>
        <translation>Changing the password</translation>
    </message>
    <message>
        <source>Введите новый пароль (если пусто, то вход без пароля)</source>
        <translation>Type the new password (empty: no password at login)</translation>
    </message>
    <message>
        <source>Повторите пароль</source>
        <translation>Repeat the password</translation>
    </message>
    <message>
        <source>Пароли не совпадают! Пароль не изменён.</source>
        <translation>The passwords differ! The password is unchanged.</translation>
    </message>
    <message>
        <source>Пароль шифрует базу данных. Забытый пароль восстановить нельзя: без него данные не открыть.<byte value="xd"/>
Сначала выполните «Спасти».<byte value="xd"/>
Задать пароль?</source>
        <translation>The password encrypts the books. A forgotten password cannot be recovered: without it the data cannot be opened.<byte value="xd"/>
First press «Back up».<byte value="xd"/>
Set the password?</translation>
    </message>
    <message>
        <source>Новый пароль задан!</source>
        <translation>The new password is set!</translation>
    </message>
    <message>
        <source>Хотите удалить пароль?</source>
        <translation>Do you want to remove the password?</translation>
    </message>
    <message>
        <source>Пароль снят!</source>
        <translation>The password is removed!</translation>
    </message>
    <message>
        <source>Пароль не изменён!<byte value="xd"/>
</source>
        <translation>The password is unchanged!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
База данных не изменена.</source>
        <translation><byte value="xd"/>
The books are unchanged.</translation>
    </message>
    <message>
        <source>Эти резервные копии сохранили прежний пароль:<byte value="xd"/>
</source>
        <translation>These backups kept the old password:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Курсы валют обновлены</source>
        <translation>Currency rates updated</translation>
    </message>
    <message>
        <source>Введите новый пароль пользователя сервера книг</source>
        <translation>Enter the new password of the books server&apos;s user</translation>
    </message>
    <message>
        <source>На сервере книг вход только с паролем. Пароль не изменён.</source>
        <translation>The books server is entered with a password only. The password is not changed.</translation>
    </message>
    <message>
        <source>Новый пароль пользователя %1 на сервере книг задан!</source>
        <translation>The new password of the user %1 on the books server is set!</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Сальдиро. Домашняя бухгалтерия. Версия 2.0</source>
        <translation>Saldiro. Household accounts. Version 2.0</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Сальдиро</source>
        <translation>Saldiro</translation>
    </message>
    <message>
        <source>Программа уже запущена</source>
        <translation>The program is already running</translation>
    </message>
    <message>
        <source>Подробнее: saldiro --help</source>
        <translation>Try &apos;saldiro --help&apos;.</translation>
    </message>
    <message>
        <source>Сальдиро %1: домашняя бухгалтерия.</source>
        <translation>Saldiro %1: a household&apos;s books.</translation>
    </message>
    <message>
        <source>Хранить книги (sr.mdb, sr_backup.mdb) в папке &lt;DIR&gt;.</source>
        <translation>Keep the books (sr.mdb, sr_backup.mdb) in &lt;DIR&gt;.</translation>
    </message>
    <message>
        <source>Использование: saldiro [параметры]</source>
        <translation>Usage: saldiro [options]</translation>
    </message>
    <message>
        <source>Лишний аргумент &apos;%1&apos;.</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Параметру --data-dir нужна папка.</source>
        <translation>The option --data-dir needs a folder.</translation>
    </message>
    <message>
        <source>Параметру --server нужна строка подключения.</source>
        <translation>The option --server needs a connection string.</translation>
    </message>
    <message>
        <source>Книги на сервере %1 не открыты: %2</source>
        <translation>The books on the server %1 did not open: %2</translation>
    </message>
    <message>
        <source>Пароль пользователя сервера книг %1:</source>
        <translation>Password of the books&apos; server user %1:</translation>
    </message>
</context>
<context>
    <name>StatementReader</name>
    <message>
        <source>невозможная дата: %1 (раньше 1970 года или больше чем через год)</source>
        <translation>impossible date: %1 (before 1970 or more than a year ahead)</translation>
    </message>
    <message>
        <source>Файл пуст: в нём нет ни одной операции.</source>
        <translation>The file is empty: it has no operation at all.</translation>
    </message>
    <message>
        <source>Файл не похож на выписку: в нём есть двоичные данные.</source>
        <translation>The file does not look like a statement: it holds binary data.</translation>
    </message>
    <message>
        <source>Файл выписки не найден: %1</source>
        <translation>Statement file not found: %1</translation>
    </message>
    <message>
        <source>Файл больше 10 МБ (%1 МБ): это не похоже на выписку банка.</source>
        <translation>The file is larger than 10 MB (%1 MB): this does not look like a bank statement.</translation>
    </message>
    <message>
        <source>Файл выписки не открывается: %1</source>
        <translation>The statement file does not open: %1</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Экспорт в CSV…</source>
        <translation>Export to CSV…</translation>
    </message>
    <message>
        <source>Экспорт в CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>Таблица сохранена в файл<byte value="xd"/>
%1</source>
        <translation>The table is saved to the file<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Не удалось сохранить таблицу в файл<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>Could not save the table to the file<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>TagSumsWindow</name>
    <message>
        <source>Сальдиро (расходы по тегам)</source>
        <translation>Saldiro (expenses by tag)</translation>
    </message>
    <message>
        <source>За месяц</source>
        <translation>For the month</translation>
    </message>
    <message>
        <source>За год</source>
        <translation>For the year</translation>
    </message>
    <message>
        <source>Расходы по тегам</source>
        <translation>Expenses by tag</translation>
    </message>
    <message>
        <source>Отчет</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Необходимо вводить число!</source>
        <translation>A number is needed!</translation>
    </message>
    <message>
        <source>Необходимо задать правильную дату операции!</source>
        <translation>A correct operation date is needed!</translation>
    </message>
    <message>
        <source>Регулярные операции, которые его используют, будут приостановлены: %1.</source>
        <translation>The regular operations that use it will be paused: %1.</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>Январь</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Февраль</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Март</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Апрель</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Май</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Июнь</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Июль</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Август</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Сентябрь</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Октябрь</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Ноябрь</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Декабрь</source>
        <translation>December</translation>
    </message>
</context>
<context>
    <name>make_data_file</name>
    <message>
        <source>%1 уже есть; он никогда не перезаписывается</source>
        <translation>%1 exists; it is never overwritten</translation>
    </message>
    <message>
        <source>не удалось переименовать %1 в %2</source>
        <translation>cannot move %1 to %2</translation>
    </message>
    <message>
        <source>файла %1 нет</source>
        <translation>%1 does not exist</translation>
    </message>
    <message>
        <source>Новый пароль: </source>
        <translation>New password: </translation>
    </message>
    <message>
        <source>новый пароль пуст</source>
        <translation>the new password is empty</translation>
    </message>
    <message>
        <source>Создаёт новый файл данных Сальдиро или задаёт файлу данных новый пароль.
Текущий пароль — SALDIRO_DATABASE_PASSWORD (или пароль по умолчанию); новый пароль rekey —
SALDIRO_NEW_DATABASE_PASSWORD, а если она не задана, следующая строка стандартного ввода.
Книги, закрытые паролем входа, сначала спрашивают его: на терминале он вводится невидимо,
иначе это первая строка стандартного ввода.</source>
        <translation>Makes a new data file of Saldiro, or gives a data file a new password.
The current password is SALDIRO_DATABASE_PASSWORD (or the default); the new one of rekey is
SALDIRO_NEW_DATABASE_PASSWORD or, when that is not set, the next line of standard input.
Books locked by a login password ask for it first: typed unseen on a terminal, otherwise
the first line of standard input.</translation>
    </message>
    <message>
        <source>create: новый файл данных; rekey: новый пароль</source>
        <translation>create: a new data file; rekey: a new password</translation>
    </message>
    <message>
        <source>Файл данных.</source>
        <translation>The data file.</translation>
    </message>
    <message>
        <source>использование: saldiro-datafile create|rekey FILE</source>
        <translation>usage: saldiro-datafile create|rekey FILE</translation>
    </message>
    <message>
        <source>ошибка номер %1: %2</source>
        <translation>error number %1: %2</translation>
    </message>
    <message>
        <source>неизвестная команда %1</source>
        <translation>unknown command %1</translation>
    </message>
    <message>
        <source>у %1 остался прежний пароль: %2</source>
        <translation>%1 keeps its old password: %2</translation>
    </message>
    <message>
        <source>Использование: saldiro-datafile [параметры] create|rekey FILE
               saldiro-datafile [параметры] import DATAFILE STATEMENT
               saldiro-datafile [параметры] due DATAFILE [--post]</source>
        <translation>Usage: saldiro-datafile [options] create|rekey FILE
       saldiro-datafile [options] import DATAFILE STATEMENT
       saldiro-datafile [options] due DATAFILE [--post]</translation>
    </message>
    <message>
        <source>due: провести то, что к проведению (с постоянной суммой).</source>
        <translation>due: post what is due (of a fixed amount).</translation>
    </message>
    <message>
        <source>использование: saldiro-datafile due DATAFILE [--post]</source>
        <translation>usage: saldiro-datafile due DATAFILE [--post]</translation>
    </message>
</context>
<context>
    <name>saldiro::shell::MoveToServerWindow</name>
    <message>
        <source>Сальдиро (перенос книг на сервер)</source>
        <translation>Saldiro (moving the books to a server)</translation>
    </message>
    <message>
        <source>Книги файла данных будут скопированы в пустую базу данных сервера. Файл данных останется как есть.</source>
        <translation>The books of the data file will be copied into an empty database of the server. The data file stays as it is.</translation>
    </message>
    <message>
        <source>Перенести</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Пароль пользователя сервера книг %1:</source>
        <translation>Password of the user of the books server %1:</translation>
    </message>
    <message>
        <source>Книги не перенесены на сервер %1: %2.<byte value="xd"/>
Ничего не изменено.</source>
        <translation>The books were not moved to the server %1: %2.<byte value="xd"/>
Nothing was changed.</translation>
    </message>
    <message>
        <source>Книги перенесены на сервер %1 и проверены: %2.<byte value="xd"/>
Открыть их: «Файл» → «Общие книги на сервере…».</source>
        <translation>The books were moved to the server %1 and checked: %2.<byte value="xd"/>
To open them: “File” → “Shared books on a server…”.</translation>
    </message>
</context>
<context>
    <name>saldiro::shell::ServerWindow</name>
    <message>
        <source>Сальдиро (общие книги на сервере)</source>
        <translation>Saldiro (shared books on a server)</translation>
    </message>
    <message>
        <source>Подключить</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Вернуться к файлу данных</source>
        <translation>Back to the data file</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Сейчас открыты книги на сервере %1.</source>
        <translation>The books on the server %1 are open now.</translation>
    </message>
    <message>
        <source>Сейчас открыт файл данных.</source>
        <translation>The data file is open now.</translation>
    </message>
</context>
<context>
    <name>saldiro::ui::ServerForm</name>
    <message>
        <source>этот компьютер</source>
        <translation>this computer</translation>
    </message>
    <message>
        <source>Сервер</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>База данных</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Пользователь</source>
        <translation>User</translation>
    </message>
</context>
</TS>
