#include "ServiceWindow.h"

#include "data/Action.h"
#include "data/Clock.h"
#include "data/LookupField.h"
#include "data/Opening.h"
#include "data/Values.h"
#include "operations/OperationsWindow.h"
#include "ui/DialogService.h"

#include <QCheckBox>
#include <QComboBox>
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
namespace {

template <typename W>
W* named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QLineEdit* centredBox(const QString& name, QWidget* parent)
{
    auto* box = named(new QLineEdit(parent), name);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QComboBox* list(const QString& name, QWidget* parent)
{
    auto* combo = named(new QComboBox(parent), name);
    combo->setEditable(false);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(12);
    return combo;
}

}  // namespace

ServiceWindow::ServiceWindow(operations::OperationsWindow* operations, QWidget* parent)
    : QWidget(parent), operations_(operations)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Сальдиро (сервис)"));
    buildControls();
    buildLayout();
    connectActions();
    // Fixed at the size its contents need, whatever the font: no caption is ever cut.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    load();
}

ServiceWindow::~ServiceWindow() = default;

void ServiceWindow::buildControls()
{
    Frame4 = named(new QGroupBox(QStringLiteral("Курсы"), this), QStringLiteral("Frame4"));
    Label1 = named(new QLabel(QStringLiteral("Курс USD"), Frame4), QStringLiteral("Label1"));
    T7 = centredBox(QStringLiteral("T7"), Frame4);
    Label3 = named(new QLabel(QStringLiteral("Курс EUR"), Frame4), QStringLiteral("Label3"));
    T8 = centredBox(QStringLiteral("T8"), Frame4);
    B7 = named(new QPushButton(QStringLiteral("Задать"), Frame4), QStringLiteral("B7"));

    Frame1 = named(new QGroupBox(QStringLiteral("Спасение"), this), QStringLiteral("Frame1"));
    C1 = named(new QPushButton(QStringLiteral("Спасти"), Frame1), QStringLiteral("C1"));
    C2 = named(new QPushButton(QStringLiteral("Восстановить"), Frame1), QStringLiteral("C2"));
    Label4 = named(new QLabel(QStringLiteral("Последнее спасение"), Frame1), QStringLiteral("Label4"));
    T1 = centredBox(QStringLiteral("T1"), Frame1);
    T1->setReadOnly(true);
    T1->setFocusPolicy(Qt::NoFocus);

    Frame2 = named(new QGroupBox(QStringLiteral("Счета"), this), QStringLiteral("Frame2"));
    Combo1A = list(QStringLiteral("Combo1A"), Frame2);
    Label2 = named(new QLabel(QStringLiteral("Наименование"), Frame2), QStringLiteral("Label2"));
    T1A = named(new QLineEdit(Frame2), QStringLiteral("T1A"));
    VC1A = named(new QPushButton(QStringLiteral("На редакцию"), Frame2), QStringLiteral("VC1A"));
    VC2A = named(new QPushButton(QStringLiteral("Сохранить"), Frame2), QStringLiteral("VC2A"));
    VC4A = named(new QPushButton(QStringLiteral("Новый"), Frame2), QStringLiteral("VC4A"));
    VC3A = named(new QPushButton(QStringLiteral("Удалить"), Frame2), QStringLiteral("VC3A"));

    Frame3 = named(new QGroupBox(QStringLiteral("Перенос расходов на другой счет"), this), QStringLiteral("Frame3"));
    Label5 = named(new QLabel(QStringLiteral("С какого счета переносить"), Frame3), QStringLiteral("Label5"));
    Combo1B = list(QStringLiteral("Combo1B"), Frame3);
    Label6 = named(new QLabel(QStringLiteral("На какой счет"), Frame3), QStringLiteral("Label6"));
    Combo1C = list(QStringLiteral("Combo1C"), Frame3);
    C3 = named(new QPushButton(QStringLiteral("Операция"), Frame3), QStringLiteral("C3"));

    Frame5 = named(new QGroupBox(QStringLiteral("Удаление операций"), this), QStringLiteral("Frame5"));
    Frame8 = named(new QGroupBox(QStringLiteral("Дата операций"), Frame5), QStringLiteral("Frame8"));
    T12 = centredBox(QStringLiteral("T12"), Frame8);
    С12 = named(new QPushButton(QStringLiteral("Выбрать"), Frame8), QStringLiteral("С12"));
    Frame6 = named(new QGroupBox(QStringLiteral("Удаление операций по Банку"), Frame5), QStringLiteral("Frame6"));
    Label7 = named(new QLabel(QStringLiteral("N операции"), Frame6), QStringLiteral("Label7"));
    Combo1 = list(QStringLiteral("Combo1"), Frame6);
    Combo1->setMinimumContentsLength(8);
    C14 = named(new QPushButton(QStringLiteral("Удалить"), Frame6), QStringLiteral("C14"));
    Frame7 = named(new QGroupBox(QStringLiteral("Удаление операций по Счетам"), Frame5), QStringLiteral("Frame7"));
    Label8 = named(new QLabel(QStringLiteral("N операции"), Frame7), QStringLiteral("Label8"));
    Combo2 = list(QStringLiteral("Combo2"), Frame7);
    Combo2->setMinimumContentsLength(8);
    C15 = named(new QPushButton(QStringLiteral("Удалить"), Frame7), QStringLiteral("C15"));

    Frame9 = named(new QGroupBox(QStringLiteral("Очистить базу"), this), QStringLiteral("Frame9"));
    Check1 = named(new QCheckBox(Frame9), QStringLiteral("Check1"));
    Check1->setChecked(false);
    C16 = named(new QPushButton(Frame9), QStringLiteral("C16"));
    C16->setIcon(QIcon(QStringLiteral(":/resources/waste_bin.png")));
    C16->setIconSize(QSize(40, 40));
    C16->setFixedSize(56, 56);
    C16->setToolTip(QStringLiteral("Очистить базу"));
    C16->setEnabled(false);

    B2 = named(new QPushButton(QStringLiteral("Пароль"), this), QStringLiteral("B2"));
    B1 = named(new QPushButton(QStringLiteral("Закрыть"), this), QStringLiteral("B1"));
}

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
    connect(Check1, &QCheckBox::toggled, C16, &QPushButton::setEnabled);
    connect(C16, &QPushButton::clicked, this, &ServiceWindow::clearDatabase);
    connect(B1, &QPushButton::clicked, this, &ServiceWindow::closeWindow);
}

void ServiceWindow::load()
{
    data::runAction([this] {
        data::Opening db;
        showStoredRates();
        const auto backup = data::LookupField("Tech", "F3", QStringLiteral("BACKUP"));
        showBackupDate(backup ? *backup : QVariant());
        T12->setText(data::DateText(data::today()));
        BillsRef();
    });
}

void ServiceWindow::BillsRef()
{
    QComboBox* R2 = operations_ ? operations_->accountChooser() : nullptr;
    const QList<QComboBox*> lists{Combo1A, Combo1B, Combo1C, R2};
    for (QComboBox* combo : lists) {
        if (combo)
            combo->clear();
    }
    T1A->clear();
    data::runAction([&] {
        data::Opening db;
        data::Statement accounts = db.select("SELECT * FROM Bills_Dict ORDER By F0");
        while (accounts.next()) {
            const QString item = data::CodeNameItem(accounts.value("F0"), accounts.value("F1"));
            for (QComboBox* combo : lists) {
                if (combo)
                    combo->addItem(item);
            }
        }
    });
    // A filled list shows no account until the user chooses one.
    for (QComboBox* combo : lists) {
        if (combo)
            combo->setCurrentIndex(-1);
    }
}

void ServiceWindow::info(const QString& title, const QString& text)
{
    ui::dialogs().information(this, title, text);
}

bool ServiceWindow::ask(const QString& text)
{
    return ui::dialogs().question(this, QStringLiteral("ВНИМАНИЕ!!!"), text);
}

void ServiceWindow::refreshOperations()
{
    if (!operations_)
        return;
    operations_->RefreshMonthStats();
    operations_->RefreshRegisters();
}

void ServiceWindow::showBackupDate(const QVariant& stored)
{
    const QDate date = data::StoredDate(stored);
    T1->setText(date.isValid() ? data::DateText(date) : QString());
}

void ServiceWindow::closeWindow()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace saldiro::service
