/*
 * Fills drop-down lists with coded items and reads back the code of the chosen one, each entry
 * carrying its code as item data.
 */
#include "Choosers.h"

#include <QComboBox>
#include <QVariant>

namespace saldiro::ui {

void fillChooser(QComboBox* chooser, const QList<data::ListItem>& items)
{
    chooser->clear();
    for (const data::ListItem& item : items)
        chooser->addItem(item.text, item.code ? QVariant(*item.code) : QVariant());
    chooser->setCurrentIndex(-1);
}

std::optional<qint64> chosenCode(const QComboBox* chooser)
{
    const int chosen = chooser->currentIndex();
    if (chosen < 0)
        return std::nullopt;
    const QVariant code = chooser->itemData(chosen);
    // An item without a code was stored as an invalid QVariant, which toLongLong() would turn into
    // a plausible 0.
    if (!code.isValid() || code.isNull())
        return std::nullopt;
    return code.toLongLong();
}

}  // namespace saldiro::ui
