#include "Controls.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace saldiro::ui {

QPushButton* button(QAnyStringView name, const QString& caption, QWidget* parent)
{
    auto* made = named<QPushButton>(name, caption, parent);
    made->setAutoDefault(false);
    return made;
}

QLineEdit* figureBox(QAnyStringView name, QWidget* parent)
{
    auto* box = named<QLineEdit>(name, parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QLineEdit* centredFigureBox(QAnyStringView name, QWidget* parent)
{
    QLineEdit* box = figureBox(name, parent);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QLineEdit* centredBox(QAnyStringView name, QWidget* parent)
{
    auto* box = named<QLineEdit>(name, parent);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QComboBox* dropDown(QAnyStringView name, QWidget* parent, int minimumContentsLength)
{
    auto* list = named<QComboBox>(name, parent);
    list->setEditable(false);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(minimumContentsLength);
    return list;
}

QTableView* gridView(QAnyStringView name, QWidget* parent)
{
    auto* view = named<QTableView>(name, parent);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setAlternatingRowColors(true);
    view->setTabKeyNavigation(false);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setHighlightSections(false);
    return view;
}

}  // namespace saldiro::ui
