#pragma once
// The operations window on a fresh data file, driven by object name as a user would.

#include "support/TestData.h"

#include "operations/OperationsWindow.h"
#include "support/ScriptedDialogService.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace saldiro::testing {

class OperationsFixture {
public:
    explicit OperationsFixture(const QDate& today = QDate(2006, 3, 15)) : data(today) {}

    // Opens the window (its load reads the data file as it is now).
    operations::OperationsWindow* open()
    {
        window = std::make_unique<operations::OperationsWindow>();
        window->show();
        return window.get();
    }

    template <typename W = QWidget>
    W* find(const char* name) const
    {
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }
    QComboBox* combo(const char* name) const { return find<QComboBox>(name); }
    QString text(const char* name) const { return edit(name)->text(); }

    void type(const char* name, const QString& text) const
    {
        QLineEdit* e = edit(name);
        e->clear();
        // Key by key, as typed; QTest::keyClicks knows only Latin letters.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    void click(const char* name) const { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
    // Chooses the item of a list that starts with `prefix` ("2 - " chooses account 2).
    void choose(const char* name, const QString& prefix) const
    {
        QComboBox* c = combo(name);
        for (int i = 0; i < c->count(); ++i) {
            if (c->itemText(i).startsWith(prefix)) {
                c->setCurrentIndex(i);
                return;
            }
        }
        qFatal("no item %s in %s", qPrintable(prefix), name);
    }
    // Chooses a purse and presses "На редакцию".
    void loadPurse(const QString& prefix) const
    {
        choose("Combo1", prefix);
        click("VC1");
    }
    // Makes every later insert into or update of `table` fail, as a full disk would.
    void failInserts(const char* table) { data.refuseChanges(table); }
    void failUpdates(const char* table) { data.refuseChanges(table); }
    double purseBalance(qint64 code) { return data.scalar("SELECT F1 FROM Purse WHERE F0 = ?", {code}).toDouble(); }

    TestData data;
    ui::ScriptedDialogService dialogs;
    std::unique_ptr<operations::OperationsWindow> window;
};

}  // namespace saldiro::testing
