#include "OperationsWindow.h"

#include "data/Action.h"
#include "data/Clock.h"
#include "data/Values.h"
#include "ui/DialogService.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace saldiro::operations {
namespace {

template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption)
{
    return named(new QLabel(caption, parent), name);
}

QLineEdit* box(QWidget* parent, const char* name)
{
    return named(new QLineEdit(parent), name);
}

// A box that only shows a figure: not editable and skipped by the Tab key.
QLineEdit* figure(QWidget* parent, const char* name)
{
    QLineEdit* edit = box(parent, name);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    QPushButton* b = named(new QPushButton(caption, parent), name);
    b->setAutoDefault(false);
    return b;
}

QComboBox* chooser(QWidget* parent, const char* name)
{
    QComboBox* combo = named(new QComboBox(parent), name);
    combo->setEditable(false);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(12);
    return combo;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& title)
{
    return named(new QGroupBox(title, parent), name);
}

}  // namespace

OperationsWindow::OperationsWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Сальдиро"));
    buildControls();
    buildLayout();
    // Checked once the option buttons sit in their frames, where each pair excludes the other.
    O1->setChecked(true);
    O3->setChecked(true);
    connectActions();
    setFixedSize(fixedSize());

    // The help file is the frame's business: it opens it when helpRequested is emitted.
    data::runAction([this] {
        refreshRegisters();
        refreshMonthStats();
        T12->setText(data::DateText(data::today()));
    });
}

OperationsWindow::~OperationsWindow() = default;

QSize OperationsWindow::fixedSize()
{
    return {1060, 460};
}

QComboBox* OperationsWindow::accountChooser() const
{
    return R2;
}

void OperationsWindow::buildControls()
{
    T12 = box(this, "T12");
    T10 = figure(this, "T10");
    T11 = figure(this, "T11");

    Label5 = label(this, "Label5", QStringLiteral("Сумма"));
    T9 = box(this, "T9");
    O1 = named(new QRadioButton(QStringLiteral("Положить"), this), "O1");
    O2 = named(new QRadioButton(QStringLiteral("Снять"), this), "O2");
    Command1 = button(this, "Command1", QStringLiteral("Операция"));

    Label7 = label(this, "Label7", QStringLiteral("Сумма"));
    R1 = box(this, "R1");
    Label8 = label(this, "Label8", QStringLiteral("Счет"));
    R2 = chooser(this, "R2");
    Label9 = label(this, "Label9", QStringLiteral("Наименование"));
    R3 = box(this, "R3");
    Label10 = label(this, "Label10", QStringLiteral("Примечание"));
    R4 = box(this, "R4");
    B3 = button(this, "B3", QStringLiteral("Ввод"));

    L5 = label(this, "L5", QStringLiteral("Выбор кошелька"));
    Combo1 = chooser(this, "Combo1");
    L1 = label(this, "L1", QStringLiteral("Имя"));
    T1 = box(this, "T1");
    L3 = label(this, "L3", QStringLiteral("Примечание"));
    T3 = box(this, "T3");
    T4 = figure(this, "T4");
    T4->setAlignment(Qt::AlignCenter);
    VC1 = button(this, "VC1", QStringLiteral("На редакцию"));
    VC3 = button(this, "VC3", QStringLiteral("Удалить"));
    VC4 = button(this, "VC4", QStringLiteral("Новый"));
    VC2 = button(this, "VC2", QStringLiteral("Сохранить"));
    Label6 = label(this, "Label6", QStringLiteral("Сумма"));
    T14 = box(this, "T14");
    O3 = named(new QRadioButton(QStringLiteral("Положить"), this), "O3");
    O4 = named(new QRadioButton(QStringLiteral("Забрать"), this), "O4");
    Command2 = button(this, "Command2", QStringLiteral("Операция"));

    Label1 = label(this, "Label1", QStringLiteral("В текущем месяце"));
    Label3 = label(this, "Label3", QStringLiteral("Поступления"));
    S1 = figure(this, "S1");
    Label11 = label(this, "Label11", QStringLiteral("Расходы"));
    S2 = figure(this, "S2");
    Label2 = label(this, "Label2", QStringLiteral("В предыдущем месяце"));
    Label12 = label(this, "Label12", QStringLiteral("Поступления"));
    S3 = figure(this, "S3");
    Label13 = label(this, "Label13", QStringLiteral("Расходы"));
    S4 = figure(this, "S4");

    B7 = button(this, "B7", QStringLiteral("Выход"));
    B4 = button(this, "B4", QStringLiteral("Помощь"));
    B1 = button(this, "B1", QStringLiteral("Аналитика"));
    B2 = button(this, "B2", QStringLiteral("Сервис"));

    Label4 = label(this, "Label4", QStringLiteral("Сальдиро 2.0   https://saldiro.example"));

    // Each label names the box beside it (Alt keys and screen readers follow it).
    const std::pair<QLabel*, QWidget*> buddies[] = {
        {Label5, T9}, {Label7, R1}, {Label8, R2}, {Label9, R3}, {Label10, R4}, {L5, Combo1},
        {L1, T1}, {L3, T3}, {Label6, T14}, {Label3, S1}, {Label11, S2}, {Label12, S3}, {Label13, S4}};
    for (const auto& [l, w] : buddies)
        l->setBuddy(w);
}

void OperationsWindow::buildLayout()
{
    // A figure box wide enough for a large amount.
    for (QLineEdit* edit : {T12, T10, T11, S1, S2, S3, S4, T4, T9, R1, T14})
        edit->setMinimumWidth(120);

    // The figures row: three small frames.
    auto single = [this](const char* name, const QString& title, QWidget* content) {
        QGroupBox* g = frame(this, name, title);
        auto* l = new QHBoxLayout(g);
        l->addWidget(content);
        return g;
    };
    QGroupBox* dateFrame = single("DateFrame", QStringLiteral("Дата операций"), T12);
    QGroupBox* pursesFrame = single("PursesTotalFrame", QStringLiteral("В кошельках"), T10);
    QGroupBox* bankFigureFrame = single("BankFigureFrame", QStringLiteral("В банке"), T11);
    auto* figures = new QHBoxLayout;
    figures->addWidget(dateFrame);
    figures->addWidget(pursesFrame);
    figures->addWidget(bankFigureFrame);

    // Банк: amount, direction, the button.
    QGroupBox* bank = frame(this, "BankFrame", QStringLiteral("Банк"));
    auto* bankLayout = new QHBoxLayout(bank);
    bankLayout->addWidget(Label5);
    bankLayout->addWidget(T9, 1);
    bankLayout->addSpacing(12);
    bankLayout->addWidget(O1);
    bankLayout->addWidget(O2);
    bankLayout->addSpacing(12);
    bankLayout->addWidget(Command1);

    // Расходы: amount and account, name and note, the button.
    QGroupBox* expenses = frame(this, "ExpensesFrame", QStringLiteral("Расходы"));
    auto* expenseLayout = new QGridLayout(expenses);
    expenseLayout->addWidget(Label7, 0, 0);
    expenseLayout->addWidget(R1, 0, 1);
    expenseLayout->addWidget(Label8, 0, 2);
    expenseLayout->addWidget(R2, 0, 3);
    expenseLayout->addWidget(Label9, 1, 0);
    expenseLayout->addWidget(R3, 1, 1);
    expenseLayout->addWidget(Label10, 1, 2);
    expenseLayout->addWidget(R4, 1, 3);
    expenseLayout->addWidget(B3, 1, 4);
    expenseLayout->setColumnStretch(1, 1);
    expenseLayout->setColumnStretch(3, 2);

    // Статистика: the current month above, the previous month below.
    QGroupBox* stats = frame(this, "StatisticsFrame", QStringLiteral("Статистика"));
    auto* statsLayout = new QGridLayout(stats);
    statsLayout->addWidget(Label1, 0, 0, 1, 4);
    statsLayout->addWidget(Label3, 1, 0);
    statsLayout->addWidget(S1, 1, 1);
    statsLayout->addWidget(Label11, 1, 2);
    statsLayout->addWidget(S2, 1, 3);
    statsLayout->addWidget(Label2, 2, 0, 1, 4);
    statsLayout->addWidget(Label12, 3, 0);
    statsLayout->addWidget(S3, 3, 1);
    statsLayout->addWidget(Label13, 3, 2);
    statsLayout->addWidget(S4, 3, 3);
    statsLayout->setColumnStretch(1, 1);
    statsLayout->setColumnStretch(3, 1);
    for (QLabel* heading : {Label1, Label2}) {
        QFont f = heading->font();
        f.setBold(true);
        heading->setFont(f);
    }

    // Кошельки: the chooser, name and note side by side, state and register buttons,
    // the purse operation.
    Frame1 = frame(this, "Frame1", QStringLiteral("Кошельки"));
    auto* purseLayout = new QGridLayout(Frame1);
    purseLayout->addWidget(L5, 0, 0, 1, 2);
    purseLayout->addWidget(Combo1, 1, 0, 1, 2);
    purseLayout->addWidget(L1, 2, 0);
    purseLayout->addWidget(L3, 2, 1);
    purseLayout->addWidget(T1, 3, 0);
    purseLayout->addWidget(T3, 3, 1);

    Frame3 = frame(Frame1, "Frame3", QStringLiteral("Состояние"));
    auto* stateLayout = new QVBoxLayout(Frame3);
    stateLayout->addWidget(T4);
    auto* registerButtons = new QGridLayout;
    registerButtons->addWidget(VC1, 0, 0);
    registerButtons->addWidget(VC3, 0, 1);
    registerButtons->addWidget(VC4, 1, 0);
    registerButtons->addWidget(VC2, 1, 1);
    auto* stateRow = new QHBoxLayout;
    stateRow->addWidget(Frame3, 1);
    stateRow->addLayout(registerButtons, 2);
    purseLayout->addLayout(stateRow, 4, 0, 1, 2);

    auto* operationRow = new QHBoxLayout;
    operationRow->addWidget(Label6);
    operationRow->addWidget(T14, 1);
    operationRow->addWidget(O3);
    operationRow->addWidget(O4);
    operationRow->addWidget(Command2);
    purseLayout->addLayout(operationRow, 5, 0, 1, 2);
    purseLayout->setColumnStretch(0, 1);
    purseLayout->setColumnStretch(1, 1);
    purseLayout->setRowStretch(6, 1);

    // Дополнительно: "Выход", and below it the other navigation buttons.
    QGroupBox* more = frame(this, "MoreFrame", QStringLiteral("Дополнительно"));
    auto* moreLayout = new QVBoxLayout(more);
    moreLayout->addWidget(B7);
    moreLayout->addSpacing(4);
    moreLayout->addWidget(B4);
    moreLayout->addWidget(B1);
    moreLayout->addWidget(B2);
    moreLayout->addStretch(1);

    // The product line, in a frame without a title.
    QGroupBox* product = frame(this, "ProductFrame", QString());
    auto* productLayout = new QHBoxLayout(product);
    productLayout->addWidget(Label4);

    auto* left = new QVBoxLayout;
    left->addLayout(figures);
    left->addWidget(bank);
    left->addWidget(expenses);
    left->addWidget(stats);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addWidget(Frame1);
    auto* rightBottom = new QHBoxLayout;
    rightBottom->addStretch(1);
    rightBottom->addWidget(more);
    right->addLayout(rightBottom);
    right->addStretch(1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 5);
    columns->addLayout(right, 4);

    auto* top = new QVBoxLayout(this);
    top->addLayout(columns, 1);
    top->addWidget(product);

    // The Tab key goes down the left column, then through the purses and the navigation;
    // the figure boxes are not in the chain at all.
    const QList<QWidget*> chain{T12, T9, O1, O2, Command1, R1, R2, R3, R4, B3, Combo1, T1, T3,
                                VC1, VC3, VC4, VC2, T14, O3, O4, Command2, B7, B4, B1, B2};
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void OperationsWindow::connectActions()
{
    connect(B1, &QPushButton::clicked, this, &OperationsWindow::analyticsRequested);
    connect(B2, &QPushButton::clicked, this, &OperationsWindow::serviceRequested);
    connect(B4, &QPushButton::clicked, this, &OperationsWindow::helpRequested);
    connect(B7, &QPushButton::clicked, this, &OperationsWindow::exitRequested);
    connect(Command1, &QPushButton::clicked, this, &OperationsWindow::bankOperation);
    connect(B3, &QPushButton::clicked, this, &OperationsWindow::enterExpense);
    connect(Command2, &QPushButton::clicked, this, &OperationsWindow::purseOperation);
    connect(VC1, &QPushButton::clicked, this, &OperationsWindow::loadPurse);
    connect(VC2, &QPushButton::clicked, this, &OperationsWindow::savePurse);
    connect(VC3, &QPushButton::clicked, this, &OperationsWindow::deletePurse);
    connect(VC4, &QPushButton::clicked, this, &OperationsWindow::newPurse);
}

void OperationsWindow::keyPressEvent(QKeyEvent* event)
{
    // F1 anywhere in the window opens the help at its contents (the window has no topic).
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void OperationsWindow::info(const QString& title, const QString& text)
{
    ui::dialogs().information(this, title, text);
}

}  // namespace saldiro::operations
