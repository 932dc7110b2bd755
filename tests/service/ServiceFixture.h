#pragma once
// The service window on a fresh data file, beside a real operations window, with scripted
// dialogs. Controls are found by their object names.

#include "support/TestData.h"
#include "support/Typing.h"

#include "WindowLink.h"

#include "data/BooksChange.h"

#include "operations/OperationsWindow.h"
#include "service/ServiceWindow.h"
#include "support/ScriptedDialogService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace saldiro::testing {

class ServiceFixture {
public:
    explicit ServiceFixture(const QDate& today = QDate(2006, 3, 15)) : data(today) {}

    // Opens (or reopens) the windows; the data file can be prepared before.
    service::ServiceWindow* open()
    {
        service.reset();
        if (!operations)
            operations = std::make_unique<operations::OperationsWindow>();
        operations->show();
        service = std::make_unique<service::ServiceWindow>(linkTo(operations.get()));
        service->show();
        return service.get();
    }

    template <typename W>
    W* find(const char* name) const
    {
        W* widget = service->findChild<W*>(QString::fromUtf8(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }
    QComboBox* combo(const char* name) const { return find<QComboBox>(name); }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }

    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    void type(const char* name, const QString& text) const
    {
        QLineEdit* box = edit(name);
        box->clear();
        typeText(box, text);
    }
    // Chooses the item whose text starts with `prefix` (a code, a number).
    void choose(const char* name, const QString& prefix) const
    {
        QComboBox* list = combo(name);
        for (int i = 0; i < list->count(); ++i) {
            if (list->itemText(i) == prefix || list->itemText(i).startsWith(prefix + QStringLiteral(" -"))) {
                list->setCurrentIndex(i);
                return;
            }
        }
        qFatal("no item %s in %s", qPrintable(prefix), name);
    }
    static QStringList items(const QComboBox* list)
    {
        QStringList result;
        for (int i = 0; i < list->count(); ++i)
            result << list->itemText(i);
        return result;
    }
    // The expense entry's account chooser of the operations window.
    QComboBox* R2() const
    {
        auto* chooser = operations->findChild<QComboBox*>(QStringLiteral("R2"));
        if (!chooser)
            qFatal("no control R2 in Form1");
        return chooser;
    }

    // The last dialog's text, and whether every dialog was expected and answered.
    QString lastText() const { return dialogs.shown().isEmpty() ? QString() : dialogs.shown().back().text; }
    bool clean() const { return dialogs.unexpected().isEmpty() && dialogs.pendingAnswers() == 0 && !dialogs.fatalErrorShown(); }

    TestData data;
    ui::ScriptedDialogService dialogs;
    // The frame's notice: the operations window shows what the service window changed.
    data::ChangeNotice changes;
    std::unique_ptr<operations::OperationsWindow> operations;
    std::unique_ptr<service::ServiceWindow> service;
};

}  // namespace saldiro::testing
