/*
 * Builds the service window and holds what its actions share: controls, layout, wiring, first
 * load, account lists and dialogs. The constructor fixes the order, because layouts and
 * connections need the controls, and the load needs both the controls and following_. The books
 * are read through a data::Opening inside data::runAction, and what was read then goes into the
 * boxes and choosers. BillsRef carries one list of accounts to the three choosers here and on to
 * the operations window through operations_.
 */
#include "ServiceWindow.h"
#include "ServiceTexts.h"

#include "books/Lists.h"
#include "books/Settings.h"
#include "data/Action.h"
#include "data/Clock.h"
#include "data/Opening.h"
#include "data/Schema.h"
#include "data/Values.h"
#include "ui/ChangeFollowing.h"
#include "ui/Choosers.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace saldiro::service {
// The order of the calls matters: layout() is null until buildLayout has run, and following_ is
// null until it is made, while load already calls through it in showStoredRates and BillsRef. The
// link is moved into operations_, so later code must use the member, not the parameter.
ServiceWindow::ServiceWindow(OperationsLink operations, QWidget* parent)
    : QWidget(parent), operations_(std::move(operations))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QCoreApplication::translate("ServiceWindow", "Сальдиро (сервис)"));
    buildControls();
    buildLayout();
    connectActions();
    // Fixed at the size its contents need, whatever the font: no caption is ever cut.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Applies the layout at once. Left to itself, Qt would do it when the posted layout request is
    // handled, and whoever places the window right after making it would still see the old size.
    layout()->activate();
    following_ = new ui::ChangeFollowing(this, [this] { refreshLists(); });
    load();
}

ServiceWindow::~ServiceWindow() = default;

// Each frame is made before its contents because it is handed to them as parent. A Qt parent
// deletes its children, so the raw pointers in the class need no delete. Tab follows the order of
// creation unless something sets another, so moving a line can change the keyboard order.
void ServiceWindow::buildControls()
{
    Frame4 = ui::named<QGroupBox>(QStringLiteral("Frame4"), QCoreApplication::translate("ServiceWindow", "Курсы"), this);
    Label1 = ui::named<QLabel>(QStringLiteral("Label1"), QCoreApplication::translate("ServiceWindow", "Курс USD"), Frame4);
    T7 = ui::centredBox(QStringLiteral("T7"), Frame4);
    Label3 = ui::named<QLabel>(QStringLiteral("Label3"), QCoreApplication::translate("ServiceWindow", "Курс EUR"), Frame4);
    T8 = ui::centredBox(QStringLiteral("T8"), Frame4);
    B7 = ui::button(QStringLiteral("B7"), QCoreApplication::translate("ServiceWindow", "Задать"), Frame4);
    ui::caption(Label1, T7);
    ui::caption(Label3, T8);

    Frame1 = ui::named<QGroupBox>(QStringLiteral("Frame1"), QCoreApplication::translate("ServiceWindow", "Спасение"), this);
    C1 = ui::button(QStringLiteral("C1"), QCoreApplication::translate("ServiceWindow", "Спасти"), Frame1);
    C2 = ui::button(QStringLiteral("C2"), QCoreApplication::translate("ServiceWindow", "Восстановить"), Frame1);
    Label4 = ui::named<QLabel>(QStringLiteral("Label4"), QCoreApplication::translate("ServiceWindow", "Последнее спасение"), Frame1);
    T1 = ui::centredFigureBox(QStringLiteral("T1"), Frame1);
    ui::caption(Label4, T1);

    Frame2 = ui::named<QGroupBox>(QStringLiteral("Frame2"), QCoreApplication::translate("ServiceWindow", "Счета"), this);
    Combo1A = ui::dropDown(QStringLiteral("Combo1A"), Frame2, 12);
    Label2 = ui::named<QLabel>(QStringLiteral("Label2"), QCoreApplication::translate("ServiceWindow", "Наименование"), Frame2);
    T1A = ui::named<QLineEdit>(QStringLiteral("T1A"), Frame2);
    // The limit is looked up for Bills_Dict and not written here as a number, so the box cannot
    // drift away from data::textLimit. QLineEdit cuts longer pasted text to it.
    T1A->setMaxLength(data::textLimit("Bills_Dict", 1));
    ui::caption(Label2, T1A);
    VC1A = ui::button(QStringLiteral("VC1A"), QCoreApplication::translate("ServiceWindow", "На редакцию"), Frame2);
    VC2A = ui::button(QStringLiteral("VC2A"), QCoreApplication::translate("ServiceWindow", "Сохранить"), Frame2);
    VC4A = ui::button(QStringLiteral("VC4A"), QCoreApplication::translate("ServiceWindow", "Новый"), Frame2);
    VC3A = ui::button(QStringLiteral("VC3A"), QCoreApplication::translate("ServiceWindow", "Удалить"), Frame2);

    Frame3 = ui::named<QGroupBox>(QStringLiteral("Frame3"), QCoreApplication::translate("ServiceWindow", "Перенос расходов на другой счет"), this);
    Label5 = ui::named<QLabel>(QStringLiteral("Label5"), QCoreApplication::translate("ServiceWindow", "С какого счета переносить"), Frame3);
    Combo1B = ui::dropDown(QStringLiteral("Combo1B"), Frame3, 12);
    Label6 = ui::named<QLabel>(QStringLiteral("Label6"), QCoreApplication::translate("ServiceWindow", "На какой счет"), Frame3);
    Combo1C = ui::dropDown(QStringLiteral("Combo1C"), Frame3, 12);
    C3 = ui::button(QStringLiteral("C3"), QCoreApplication::translate("ServiceWindow", "Операция"), Frame3);
    ui::caption(Label5, Combo1B);
    ui::caption(Label6, Combo1C);

    Frame5 = ui::named<QGroupBox>(QStringLiteral("Frame5"), QCoreApplication::translate("ServiceWindow", "Удаление операций"), this);
    Frame8 = ui::named<QGroupBox>(QStringLiteral("Frame8"), QCoreApplication::translate("ServiceWindow", "Дата операций"), Frame5);
    T12 = ui::centredBox(QStringLiteral("T12"), Frame8);
    С12 = ui::button(QStringLiteral("С12"), QCoreApplication::translate("ServiceWindow", "Выбрать"), Frame8);
    Frame6 = ui::named<QGroupBox>(QStringLiteral("Frame6"), QCoreApplication::translate("ServiceWindow", "Удаление операций по Банку"), Frame5);
    Label7 = ui::named<QLabel>(QStringLiteral("Label7"), QCoreApplication::translate("ServiceWindow", "N операции"), Frame6);
    Combo1 = ui::dropDown(QStringLiteral("Combo1"), Frame6, 8);
    C14 = ui::button(QStringLiteral("C14"), QCoreApplication::translate("ServiceWindow", "Удалить"), Frame6);
    Frame7 = ui::named<QGroupBox>(QStringLiteral("Frame7"), QCoreApplication::translate("ServiceWindow", "Удаление операций по Счетам"), Frame5);
    Label8 = ui::named<QLabel>(QStringLiteral("Label8"), QCoreApplication::translate("ServiceWindow", "N операции"), Frame7);
    Combo2 = ui::dropDown(QStringLiteral("Combo2"), Frame7, 8);
    C15 = ui::button(QStringLiteral("C15"), QCoreApplication::translate("ServiceWindow", "Удалить"), Frame7);

    Frame9 = ui::named<QGroupBox>(QStringLiteral("Frame9"), QCoreApplication::translate("ServiceWindow", "Очистить базу"), this);
    Check1 = ui::named<QCheckBox>(QStringLiteral("Check1"), Frame9);
    Check1->setChecked(false);
    C16 = ui::button(QStringLiteral("C16"), QString(), Frame9);
    C16->setIcon(QIcon(QStringLiteral(":/resources/waste_bin.png")));
    C16->setIconSize(QSize(40, 40));
    C16->setFixedSize(56, 56);
    C16->setToolTip(QCoreApplication::translate("ServiceWindow", "Очистить базу"));
    // Must agree with the unticked Check1 above. toggled is sent only when the state changes, so a
    // button left enabled here would stay so until the box was ticked and unticked again.
    C16->setEnabled(false);

    B2 = ui::button(QStringLiteral("B2"), QCoreApplication::translate("ServiceWindow", "Пароль"), this);
    B1 = ui::button(QStringLiteral("B1"), QCoreApplication::translate("ServiceWindow", "Закрыть"), this);
}

// Gives each frame its own layout, then sets the frames in three columns. Layouts made without a
// parent, such as left or buttons, get an owner only when addLayout puts them into another layout,
// so each has to be added.
void ServiceWindow::buildLayout()
{
    auto* rates = new QGridLayout(Frame4);
    rates->addWidget(Label1, 0, 0);
    rates->addWidget(T7, 0, 1);
    rates->addWidget(Label3, 1, 0);
    rates->addWidget(T8, 1, 1);
    rates->addWidget(B7, 2, 0, 1, 2);

    auto* backup = new QGridLayout(Frame1);
    backup->addWidget(C1, 0, 0);
    backup->addWidget(C2, 1, 0);
    backup->addWidget(Label4, 2, 0);
    backup->addWidget(T1, 3, 0);

    auto* accounts = new QGridLayout(Frame2);
    accounts->addWidget(Combo1A, 0, 0, 1, 2);
    accounts->addWidget(Label2, 1, 0, 1, 2);
    accounts->addWidget(T1A, 2, 0, 1, 2);
    accounts->addWidget(VC1A, 3, 0);
    accounts->addWidget(VC2A, 3, 1);
    accounts->addWidget(VC4A, 4, 0);
    accounts->addWidget(VC3A, 4, 1);

    auto* moving = new QVBoxLayout(Frame3);
    moving->addWidget(Label5);
    moving->addWidget(Combo1B);
    moving->addWidget(Label6);
    moving->addWidget(Combo1C);
    moving->addWidget(C3);

    auto* date = new QHBoxLayout(Frame8);
    date->addWidget(T12, 1);
    date->addWidget(С12);
    auto* bank = new QGridLayout(Frame6);
    bank->addWidget(Label7, 0, 0);
    bank->addWidget(Combo1, 0, 1);
    bank->addWidget(C14, 1, 1);
    auto* expenses = new QGridLayout(Frame7);
    expenses->addWidget(Label8, 0, 0);
    expenses->addWidget(Combo2, 0, 1);
    expenses->addWidget(C15, 1, 1);
    auto* deletion = new QVBoxLayout(Frame5);
    deletion->addWidget(Frame8);
    deletion->addWidget(Frame6);
    deletion->addWidget(Frame7);

    auto* clearing = new QHBoxLayout(Frame9);
    clearing->addWidget(Check1);
    clearing->addWidget(C16);
    clearing->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(Frame4);
    left->addWidget(Frame1);
    // Takes up the spare height of the column, so the frames stay together at the top when another
    // column is taller.
    left->addStretch();
    auto* middle = new QVBoxLayout;
    middle->addWidget(Frame2);
    middle->addWidget(Frame3);
    middle->addStretch();
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(B2);
    buttons->addWidget(B1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Frame9, 1);
    bottom->addLayout(buttons);
    auto* right = new QVBoxLayout;
    right->addWidget(Frame5);
    right->addLayout(bottom);
    right->addStretch();

    auto* columns = new QHBoxLayout(this);
    columns->addLayout(left, 3);
    columns->addLayout(middle, 4);
    columns->addLayout(right, 4);
    // These widths count in the size the layout asks for, and the constructor fixes the window at
    // that size. The columns thus need at least 230 + 320 + 340 = 890 pixels, before margins and
    // spacing.
    Frame4->setMinimumWidth(230);
    Frame2->setMinimumWidth(320);
    Frame5->setMinimumWidth(340);
}

void ServiceWindow::connectActions()
{
    connect(VC1A, &QPushButton::clicked, this, &ServiceWindow::loadAccount);
    connect(VC2A, &QPushButton::clicked, this, &ServiceWindow::saveAccount);
    connect(VC3A, &QPushButton::clicked, this, &ServiceWindow::deleteAccount);
    connect(VC4A, &QPushButton::clicked, this, &ServiceWindow::newAccount);
    connect(B2, &QPushButton::clicked, this, &ServiceWindow::setPassword);
    connect(B7, &QPushButton::clicked, this, &ServiceWindow::storeRates);
    connect(C1, &QPushButton::clicked, this, &ServiceWindow::saveBackup);
    connect(C2, &QPushButton::clicked, this, &ServiceWindow::restoreBackup);
    connect(С12, &QPushButton::clicked, this, &ServiceWindow::chooseDate);
    connect(C14, &QPushButton::clicked, this, &ServiceWindow::deleteBankOperation);
    connect(C15, &QPushButton::clicked, this, &ServiceWindow::deleteExpense);
    connect(C3, &QPushButton::clicked, this, &ServiceWindow::moveExpenses);
    // The bool that toggled carries goes straight into setEnabled, so C16 follows the tick, also
    // when code and not the user changes it.
    connect(Check1, &QCheckBox::toggled, C16, &QPushButton::setEnabled);
    connect(C16, &QPushButton::clicked, this, &ServiceWindow::clearDatabase);
    connect(B1, &QPushButton::clicked, this, &ServiceWindow::closeWindow);
}

// db stays open while showStoredRates and BillsRef each make an Opening of their own, so an
// Opening has to be allowed inside another. BillsRef also starts a second runAction inside this
// one.
void ServiceWindow::load()
{
    data::runAction([this] {
        data::Opening db;
        showStoredRates();
        showBackupDate(books::backupDate(db));
        T12->setText(data::dateText(data::today()));
        BillsRef();
    });
}

// Reads the accounts once and gives the same list to all the choosers, so they agree. The result
// of runAction is not looked at: when the read fails, items keeps its empty start value, and the
// operations window is handed an empty list too.
void ServiceWindow::BillsRef()
{
    following_->shown();
    const QList<QComboBox*> lists{Combo1A, Combo1B, Combo1C};
    for (QComboBox* combo : lists)
        combo->clear();
    // The name goes with the choice in Combo1A, or it would stand there with no account chosen.
    // Each call therefore drops a name that was typed and not saved.
    T1A->clear();
    QList<data::ListItem> items;
    data::runAction([&] {
        data::Opening db;
        items = books::accountList(db);
    });
    // A filled list shows no account until the user chooses one.
    for (QComboBox* combo : lists)
        ui::fillChooser(combo, items);
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (operations_.showAccountItems)
        operations_.showAccountItems(items);
}

void ServiceWindow::info(const QString& title, const QString& text)
{
    ui::dialogs().information(this, title, text);
}

bool ServiceWindow::ask(const QString& text, ui::DefaultAnswer defaultAnswer)
{
    return ui::dialogs().question(this, texts::kAttention(), text, defaultAnswer);
}

void ServiceWindow::refreshOperations()
{
    following_->settleOthers();
}

// load hands over the result of books::backupDate unchecked, so this is where an invalid QDate
// turns into an empty box.
void ServiceWindow::showBackupDate(const QDate& date)
{
    T1->setText(date.isValid() ? data::dateText(date) : QString());
}

// Inside a QMdiArea the parent is the QMdiSubWindow with the title bar and frame, and that is what
// has to close. With no parent, or one of another kind, qobject_cast gives null and the window
// closes itself.
void ServiceWindow::closeWindow()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace saldiro::service
