// "Правка" of the frame: undo and redo of the recorded actions, the operations journal and
// the recycle bin.

#include "MainFrame.h"

#include "books/History.h"
#include "data/Action.h"
#include "data/BooksChange.h"
#include "data/Opening.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Mnemonics.h"
#include "ui/Texts.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace saldiro::shell {
namespace {

constexpr QPoint kJournalPlace{20, 20};
constexpr QPoint kBinPlace{50, 60};

QString kUndo()
{
    return QCoreApplication::translate("EditMenu", "&Отменить");
}
QString kRedo()
{
    return QCoreApplication::translate("EditMenu", "&Повторить");
}

bool matchesShortcut(const QKeyEvent& key, const QAction& action)
{
    const QKeySequence pressed(key.keyCombination());
    for (const QKeySequence& shortcut : action.shortcuts()) {
        if (shortcut == pressed)
            return true;
    }
    return false;
}

// A text box takes Ctrl+Z (and the redo keys) for itself even when it has no typing to take
// back, and after an entry the focus sits in a box the program has emptied: so the keys reach
// the frame's "Отменить" ("Повторить") whenever the focused box of the frame has nothing of
// its own to undo (redo). A box with typing of its own undoes that first.
class OperationShortcuts final : public QObject {
public:
    OperationShortcuts(QWidget* frame, QAction* undo, QAction* redo) : QObject(frame), frame_(frame), undo_(undo), redo_(redo)
    {
        qApp->installEventFilter(this);
    }
    ~OperationShortcuts() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box || box->window() != frame_)
            return false;
        // Kept from the box and left unaccepted, the key goes on to the frame's action.
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (matchesShortcut(key, *undo_))
            return undo_->isEnabled() && !box->isUndoAvailable();
        if (matchesShortcut(key, *redo_))
            return redo_->isEnabled() && !box->isRedoAvailable();
        return false;
    }

private:
    QWidget* frame_;
    QAction* undo_;
    QAction* redo_;
};

}  // namespace

void MainFrame::buildEditMenu()
{
    undo_ = ui::named(editMenu_->addAction(kUndo()), "UndoAction");
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undo_->setEnabled(false);
    connect(undo_, &QAction::triggered, this, [this] { undo(); });
    redo_ = ui::named(editMenu_->addAction(kRedo()), "RedoAction");
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redo_->setEnabled(false);
    connect(redo_, &QAction::triggered, this, [this] { redo(); });
    new OperationShortcuts(this, undo_, redo_);
    editMenu_->addSeparator();
    QAction* journal = ui::named(editMenu_->addAction(QCoreApplication::translate("EditMenu", "&Журнал операций…")), "JournalAction");
    journal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    connect(journal, &QAction::triggered, this, [this] { showJournalWindow(); });
    QAction* bin = ui::named(editMenu_->addAction(QCoreApplication::translate("EditMenu", "&Корзина…")), "BinAction");
    connect(bin, &QAction::triggered, this, [this] { showBinWindow(); });

    // Every stored action opens or moves a history entry; a rolled-back one tells nothing.
    connect(changes_, &data::ChangeNotice::changed, this, [this](const data::BooksChange& change) {
        if (change.touches(QStringLiteral("History")))
            updateEditMenu();
    });
}

void MainFrame::updateEditMenu()
{
    books::HistoryState state;
    // Before the login nothing of the books is offered.
    if (operations_) {
        data::runAction([&] {
            data::Opening db;
            state = books::historyState(db);
        });
    }
    // A '&' of a name is shown as typed, not taken for a mnemonic.
    const auto item = [](const QString& command, QString what) {
        return what.isEmpty() ? command : command + QStringLiteral(": ") + what.replace(u'&', QStringLiteral("&&"));
    };
    undo_->setText(item(kUndo(), state.undo));
    undo_->setEnabled(!state.undo.isEmpty());
    redo_->setText(item(kRedo(), state.redo));
    redo_->setEnabled(!state.redo.isEmpty());
}

void MainFrame::undo()
{
    if (!operations_)
        return;
    // Another person's change since refuses it: nothing is stored, and the user learns who.
    QString refusal;
    data::runAction([&] {
        data::Opening db;
        const auto result = books::undoLast(db);
        if (result.refusedAs(books::HistoryRefusal::ChangedByOthers)) {
            refusal = result.text();
            return;
        }
        db.commit();
    });
    if (!refusal.isEmpty())
        ui::dialogs().information(this, ui::texts::kInformation(), refusal);
    // The frame acts for every window: each one the change concerns shows the books now.
    data::settleChanges();
}

void MainFrame::redo()
{
    if (!operations_)
        return;
    // Another person's change since refuses it: nothing is stored, and the user learns who.
    QString refusal;
    data::runAction([&] {
        data::Opening db;
        const auto result = books::redoNext(db);
        if (result.refusedAs(books::HistoryRefusal::ChangedByOthers)) {
            refusal = result.text();
            return;
        }
        db.commit();
    });
    if (!refusal.isEmpty())
        ui::dialogs().information(this, ui::texts::kInformation(), refusal);
    // The frame acts for every window: each one the change concerns shows the books now.
    data::settleChanges();
}

journal::JournalWindow* MainFrame::showJournalWindow()
{
    if (!operations_)
        return nullptr;
    if (!journal_) {
        journal_ = new journal::JournalWindow;
        ui::giveMnemonics(journal_, ui::menuLetters(menuBar()));
        addChild(journal_, kJournalPlace, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint
                                              | Qt::WindowCloseButtonHint);
    }
    area_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(journal_->parentWidget()));
    return journal_;
}

journal::BinWindow* MainFrame::showBinWindow()
{
    if (!operations_)
        return nullptr;
    if (!bin_) {
        bin_ = new journal::BinWindow;
        ui::giveMnemonics(bin_, ui::menuLetters(menuBar()));
        addChild(bin_, kBinPlace, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    }
    area_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(bin_->parentWidget()));
    return bin_;
}

}  // namespace saldiro::shell
