#pragma once
// The texts of the shipped report layouts (resources/reports/*.json: titles, labels and the
// columns their fields read), listed here for the catalogue; the layout reader translates them
// as it reads a layout. A column is named as the window's table names it, and translated alike,
// so that a field still finds its column in English. `scripts/translations.sh check` fails when
// a layout holds a text that is missing here.

#include <QtGlobal>

namespace saldiro::reports {

inline constexpr const char* kLayoutTexts[] = {
    QT_TRANSLATE_NOOP("ReportLayout", "Статистика поступлений за месяц"),
    QT_TRANSLATE_NOOP("ReportLayout", "Статистика поступлений за"),
    QT_TRANSLATE_NOOP("ReportLayout", "Статистика расходов за месяц"),
    QT_TRANSLATE_NOOP("ReportLayout", "Статистика расходов за"),
    QT_TRANSLATE_NOOP("ReportLayout", "Дата"),
    QT_TRANSLATE_NOOP("ReportLayout", "Сумма"),
    QT_TRANSLATE_NOOP("ReportLayout", "Комментарий"),
    QT_TRANSLATE_NOOP("ReportLayout", "Комментарий / примечание"),
    QT_TRANSLATE_NOOP("ReportLayout", "Примечание"),
    QT_TRANSLATE_NOOP("ReportLayout", "N операции"),
    QT_TRANSLATE_NOOP("ReportLayout", "N опер."),
    QT_TRANSLATE_NOOP("ReportLayout", "N_операции"),
    QT_TRANSLATE_NOOP("ReportLayout", "Сальдиро"),
    QT_TRANSLATE_NOOP("ReportLayout", "из"),
    QT_TRANSLATE_NOOP("ReportLayout", "Итого"),
    QT_TRANSLATE_NOOP("ReportLayout", "операций: %n"),
    QT_TRANSLATE_NOOP("ReportLayout", "расходов: %n"),
    QT_TRANSLATE_NOOP("ReportLayout", "За этот период операций нет"),
    QT_TRANSLATE_NOOP("ReportLayout", "За этот период расходов по счету нет"),
    QT_TRANSLATE_NOOP("ReportLayout", "Счет"),
    QT_TRANSLATE_NOOP("ReportLayout", "Бюджет по счетам"),
    QT_TRANSLATE_NOOP("ReportLayout", "Бюджет по счетам за"),
    QT_TRANSLATE_NOOP("ReportLayout", "Бюджет"),
    QT_TRANSLATE_NOOP("ReportLayout", "Потрачено"),
    QT_TRANSLATE_NOOP("ReportLayout", "Осталось"),
    QT_TRANSLATE_NOOP("ReportLayout", "За этот период бюджетов нет"),
    QT_TRANSLATE_NOOP("ReportLayout", "Расходы по тегам"),
    QT_TRANSLATE_NOOP("ReportLayout", "Расходы по тегам за"),
    QT_TRANSLATE_NOOP("ReportLayout", "Тег"),
    QT_TRANSLATE_NOOP("ReportLayout", "Операций"),
    QT_TRANSLATE_NOOP("ReportLayout", "Прогноз на 12 месяцев"),
    QT_TRANSLATE_NOOP("ReportLayout", "Месяц"),
    QT_TRANSLATE_NOOP("ReportLayout", "Остаток"),
    QT_TRANSLATE_NOOP("ReportLayout", "В банке"),
    QT_TRANSLATE_NOOP("ReportLayout", "Меньше всего в банке"),
    QT_TRANSLATE_NOOP("ReportLayout", "Суммы на конец месяца; «Меньше всего в банке» — наименьшие свободные деньги за месяц."),
};

}  // namespace saldiro::reports
