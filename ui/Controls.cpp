/*
 * Factory functions for the windows' controls, each setting the object name together with the
 * behaviour the windows share. The centred figure box builds on the plain one, and the caption
 * that makes a label hands it to the overload that links label and control. Buttons get a private
 * subclass that handles Enter itself, because they are kept from acting as default buttons.
 */
#include "Controls.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace saldiro::ui {
namespace {

// A QPushButton reacts to Enter only as a default button; this one reacts while focused.
class EnterPressedButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // Enter on the numeric keypad arrives with KeypadModifier set, so that flag is masked out;
        // Ctrl+Enter or Shift+Enter still goes to the base class.
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if (enter && modifiers == Qt::NoModifier) {
            // A held key presses once, as a held Space does.
            if (!event->isAutoRepeat())
                click();
            // Accepted for repeats too: an ignored key event would travel on to the parent, where
            // a QDialog presses its default button.
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

}  // namespace

QPushButton* button(QAnyStringView name, const QString& caption, QWidget* parent)
{
    QPushButton* made = named(new EnterPressedButton(caption, parent), name);
    // Inside a QDialog a push button is auto-default from the start, and Enter in a text box could
    // then press it.
    made->setAutoDefault(false);
    return made;
}

QLineEdit* figureBox(QAnyStringView name, QWidget* parent)
{
    auto* box = named<QLineEdit>(name, parent);
    box->setReadOnly(true);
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
    // The width follows the minimum length below and not the longest entry, so filling the list
    // later does not stretch the window.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(minimumContentsLength);
    return list;
}

QLabel* caption(const QString& text, QWidget* control, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    caption(label, control);
    return label;
}

void caption(QLabel* label, QWidget* control)
{
    label->setBuddy(control);
    // The name is copied here once; a later setText() on the label does not reach it.
    control->setAccessibleName(label->text());
}

QTableView* gridView(QAnyStringView name, QWidget* parent)
{
    auto* view = named<QTableView>(name, parent);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setAlternatingRowColors(true);
    view->setTabKeyNavigation(false);
    // Row height follows the view's font: a font 16 pixels high gives rows of 22.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setHighlightSections(false);
    return view;
}

}  // namespace saldiro::ui
