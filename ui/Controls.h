#pragma once
// The windows' controls, made one way: each carries its object name, by which tests and
// anyone automating the program find it.

#include <QAnyStringView>
#include <QString>

#include <utility>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace saldiro::ui {

// Names a control made elsewhere.
template <typename W>
W* named(W* widget, QAnyStringView name)
{
    widget->setObjectName(name);
    return widget;
}

// Makes a control of type W from `args` (its constructor's) and names it.
template <typename W, typename... Args>
W* named(QAnyStringView name, Args&&... args)
{
    return named(new W(std::forward<Args>(args)...), name);
}

// A push button that Enter and Return press while it has the focus, as Space does. It is
// never a window's default button: Enter in a text box does not press it.
QPushButton* button(QAnyStringView name, const QString& caption, QWidget* parent = nullptr);

// A box that only shows a figure: read-only, and reachable with Tab so that it can be read
// from the keyboard or by a screen reader.
QLineEdit* figureBox(QAnyStringView name, QWidget* parent = nullptr);
// The same with its text centred.
QLineEdit* centredFigureBox(QAnyStringView name, QWidget* parent = nullptr);
// An editable box with its text centred.
QLineEdit* centredBox(QAnyStringView name, QWidget* parent = nullptr);

// A drop-down list: non-editable, as wide as `minimumContentsLength` characters at least.
QComboBox* dropDown(QAnyStringView name, QWidget* parent = nullptr, int minimumContentsLength = 0);

// The label that stands beside `control` as its caption: a screen reader reads it as the
// control's name (a drop-down list would otherwise be named by its chosen item).
QLabel* caption(const QString& text, QWidget* control, QWidget* parent = nullptr);
// Makes `label`, made elsewhere, the caption of `control`.
void caption(QLabel* label, QWidget* control);

// A read-only table view with one selected cell at a time; Tab leaves it, arrows move in it.
QTableView* gridView(QAnyStringView name, QWidget* parent = nullptr);

}  // namespace saldiro::ui
