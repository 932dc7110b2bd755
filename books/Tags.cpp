#include "Tags.h"

#include "data/Opening.h"
#include "data/Tags.h"

#include <QHash>

#include <algorithm>

namespace saldiro::books {

QList<TagSum> tagSums(const data::Opening& db, const DateRange& range)
{
    // The date index narrows the rows to the period; the LIKEs leave the text of the rows
    // without a '#' unread by the tag rule.
    data::Statement st = db.select(
        "SELECT F3, F4, F5 FROM Bills WHERE F1 >= ? AND F1 < ? AND (F4 LIKE '%#%' OR F5 LIKE '%#%')",
        {range.from, range.to});
    QHash<QString, qsizetype> index;
    QList<TagSum> sums;
    while (st.next()) {
        QStringList tags = data::tagsIn(st.value(1).toString());
        for (const QString& tag : data::tagsIn(st.value(2).toString())) {
            if (!tags.contains(tag))
                tags.append(tag);
        }
        if (tags.isEmpty())
            continue;
        const data::Money amount = st.money(0);
        for (const QString& tag : tags) {
            auto found = index.find(tag);
            if (found == index.end()) {
                found = index.insert(tag, sums.size());
                sums.append(TagSum{tag, {}, 0});
            }
            TagSum& sum = sums[*found];
            sum.sum += amount;
            ++sum.count;
        }
    }
    std::sort(sums.begin(), sums.end(), [](const TagSum& a, const TagSum& b) {
        return a.sum != b.sum ? a.sum > b.sum : a.tag < b.tag;
    });
    return sums;
}

}  // namespace saldiro::books
