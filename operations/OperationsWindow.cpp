/*
 * Builds the operations window, wires its buttons and keeps its figures in step with changes made
 * elsewhere. The constructor creates the controls, arranges them in frames, connects them and then
 * loads the data; the later steps use pointers set by the first, so that order is fixed. Clicks go
 * either to a handler of this class or out as a signal for the owner to act on. Changes from other
 * windows come in through ChangeFollowing, where a filter chooses between a full reload and a new
 * account list only.
 */
#include "OperationsWindow.h"

#include "ui/ChangeFollowing.h"

#include "books/Lists.h"
#include "data/Action.h"
#include "data/BooksChange.h"
#include "data/Opening.h"
#include "data/Clock.h"
#include "data/Schema.h"
#include "data/Values.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tuple>

namespace saldiro::operations {

OperationsWindow::OperationsWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QCoreApplication::translate("OperationsWindow", "Сальдиро"));
    buildControls();
    buildLayout();
    // Checked once the option buttons sit in their frames, where each pair excludes the other.
    O1->setChecked(true);
    // While all four option buttons were direct children of the window they formed one exclusive
    // group, and this call would have cleared O1.
    O3->setChecked(true);
    // Connected before the first load, so that the values set there already reach showBudgetLeft.
    connectActions();
    setFixedSize(fixedSize());
    // Another window's change: the figures, the lists and the month statistics again.
    // The account register alone (the service window's accounts, or their undo) reads only the
    // expense entry's list again: the loaded purse and what is typed stay, as they always did.
    following_ = new ui::ChangeFollowing(
        this,
        [this] {
            // A full reload empties the purse edit boxes, so the filter below lets it run only
            // when it has to. The capitalised refreshes are called because no action surrounds
            // them here; the lower-case ones belong inside one.
            RefreshRegisters();
            RefreshMonthStats();
        },
        [this](const data::BooksChange& change) {
            // A copy, because the original is still asked about the account table and about money
            // below. With Bills_Dict as the only changed table, the copy's set ends up empty; with
            // a second table beside it, that one stays and decides whether the change counts as
            // money.
            data::BooksChange beyondAccounts = change;
            beyondAccounts.tables.remove(QStringLiteral("Bills_Dict"));
            // Both halves are needed: the accounts have changed, and nothing else that counts as
            // money has. A change that fails either half is judged as a whole by the last line of
            // the filter.
            if (change.touches(QStringLiteral("Bills_Dict")) && !beyondAccounts.touchesMoney()) {
                data::runAction([this] {
                    data::Opening db;
                    setAccountItems(books::accountList(db));
                });
                // The list has just been read here, so the full reload is turned down, even if
                // touchesMoney() would be true for the account table by itself.
                return false;
            }
            return change.touchesMoney();
        });

    // The help file is the frame's business: it opens it when helpRequested is emitted.
    data::runAction([this] {
        refreshRegisters();
        refreshMonthStats();
        // Setting the text fires textChanged and so runs showBudgetLeft within this action. With
        // no account chosen in R2 it returns an empty text before opening the data.
        T12->setText(data::dateText(data::today()));
    });
}

// The controls need no deleting here: they are children of the window or of its frames, and Qt
// deletes children with their parent.
OperationsWindow::~OperationsWindow() = default;

// Static, so a caller can ask for the size without having a window. Since the size is fixed, a row
// added in buildLayout does not make the window grow; it has to fit into these 460 pixels or the
// height must be raised.
QSize OperationsWindow::fixedSize()
{
    return {1060, 460};
}

// Creates each control as a direct child of the window; buildLayout moves them into their frames
// afterwards. The two tables at the end use the boxes made above them and must stay below.
void OperationsWindow::buildControls()
{
    T12 = ui::named<QLineEdit>("T12", this);
    T10 = ui::figureBox("T10", this);
    T11 = ui::figureBox("T11", this);

    Label5 = ui::named<QLabel>("Label5", QCoreApplication::translate("OperationsWindow", "Сумма"), this);
    T9 = ui::named<QLineEdit>("T9", this);
    O1 = ui::named<QRadioButton>("O1", QCoreApplication::translate("OperationsWindow", "Положить"), this);
    O2 = ui::named<QRadioButton>("O2", QCoreApplication::translate("OperationsWindow", "Снять"), this);
    Command1 = ui::button("Command1", QCoreApplication::translate("OperationsWindow", "Операция"), this);

    Label7 = ui::named<QLabel>("Label7", QCoreApplication::translate("OperationsWindow", "Сумма"), this);
    R1 = ui::named<QLineEdit>("R1", this);
    Label8 = ui::named<QLabel>("Label8", QCoreApplication::translate("OperationsWindow", "Счет"), this);
    R2 = ui::dropDown("R2", this, 12);
    Label9 = ui::named<QLabel>("Label9", QCoreApplication::translate("OperationsWindow", "Наименование"), this);
    R3 = ui::named<QLineEdit>("R3", this);
    Label10 = ui::named<QLabel>("Label10", QCoreApplication::translate("OperationsWindow", "Примечание"), this);
    R4 = ui::named<QLineEdit>("R4", this);
    B3 = ui::button("B3", QCoreApplication::translate("OperationsWindow", "Ввод"), this);
    // Made without a caption: the whole text comes from readBudgetLeft, set by showBudgetLeft or,
    // after an expense, by enterExpense.
    BudgetLeft = ui::named<QLabel>("BudgetLeft", this);
    SplitReceipt = ui::button("SplitReceipt", QCoreApplication::translate("OperationsWindow", "Разделить…"), this);

    L5 = ui::named<QLabel>("L5", QCoreApplication::translate("OperationsWindow", "Выбор кошелька"), this);
    // Its enabled state carries meaning: enterExpense takes an enabled Combo1 as a sign that the
    // purse is chosen but not loaded, and refuses the expense.
    Combo1 = ui::dropDown("Combo1", this, 12);
    L1 = ui::named<QLabel>("L1", QCoreApplication::translate("OperationsWindow", "Имя"), this);
    T1 = ui::named<QLineEdit>("T1", this);
    L3 = ui::named<QLabel>("L3", QCoreApplication::translate("OperationsWindow", "Примечание"), this);
    T3 = ui::named<QLineEdit>("T3", this);
    // More than a display: enterExpense runs isNumber on this text and enters nothing if it fails,
    // so keep the box to a plain number, without words around it.
    T4 = ui::figureBox("T4", this);
    T4->setAlignment(Qt::AlignCenter);
    VC1 = ui::button("VC1", QCoreApplication::translate("OperationsWindow", "На редакцию"), this);
    VC3 = ui::button("VC3", QCoreApplication::translate("OperationsWindow", "Удалить"), this);
    VC4 = ui::button("VC4", QCoreApplication::translate("OperationsWindow", "Новый"), this);
    VC2 = ui::button("VC2", QCoreApplication::translate("OperationsWindow", "Сохранить"), this);
    Label6 = ui::named<QLabel>("Label6", QCoreApplication::translate("OperationsWindow", "Сумма"), this);
    T14 = ui::named<QLineEdit>("T14", this);
    O3 = ui::named<QRadioButton>("O3", QCoreApplication::translate("OperationsWindow", "Положить"), this);
    O4 = ui::named<QRadioButton>("O4", QCoreApplication::translate("OperationsWindow", "Забрать"), this);
    Command2 = ui::button("Command2", QCoreApplication::translate("OperationsWindow", "Операция"), this);

    Label1 = ui::named<QLabel>("Label1", QCoreApplication::translate("OperationsWindow", "В текущем месяце"), this);
    Label3 = ui::named<QLabel>("Label3", QCoreApplication::translate("OperationsWindow", "Поступления"), this);
    S1 = ui::figureBox("S1", this);
    Label11 = ui::named<QLabel>("Label11", QCoreApplication::translate("OperationsWindow", "Расходы"), this);
    S2 = ui::figureBox("S2", this);
    Label2 = ui::named<QLabel>("Label2", QCoreApplication::translate("OperationsWindow", "В предыдущем месяце"), this);
    Label12 = ui::named<QLabel>("Label12", QCoreApplication::translate("OperationsWindow", "Поступления"), this);
    S3 = ui::figureBox("S3", this);
    Label13 = ui::named<QLabel>("Label13", QCoreApplication::translate("OperationsWindow", "Расходы"), this);
    S4 = ui::figureBox("S4", this);

    B7 = ui::button("B7", QCoreApplication::translate("OperationsWindow", "Выход"), this);
    B4 = ui::button("B4", QCoreApplication::translate("OperationsWindow", "Помощь"), this);
    B1 = ui::button("B1", QCoreApplication::translate("OperationsWindow", "Аналитика"), this);
    B2 = ui::button("B2", QCoreApplication::translate("OperationsWindow", "Сервис"), this);

    Label4 = ui::named<QLabel>("Label4", QCoreApplication::translate("OperationsWindow", "Сальдиро 2.0   https://saldiro.example"), this);

    // The text boxes take no more than their columns keep.
    const std::tuple<QLineEdit*, std::string_view, int> limited[] = {
        {R3, "Bills", 4}, {R4, "Bills", 5}, {T1, "Purse_Dict", 1}, {T3, "Purse_Dict", 3}};
    // The limit is looked up by table name and column index, so the indexes above must follow if
    // columns move in the schema. QLineEdit also cuts text set by the program, not just typed
    // text, to this length.
    for (const auto& [box, table, column] : limited)
        box->setMaxLength(data::textLimit(table, column));

    // Each label names the box beside it (Alt keys and screen readers follow it).
    const std::pair<QLabel*, QWidget*> buddies[] = {
        {Label5, T9}, {Label7, R1}, {Label8, R2}, {Label9, R3}, {Label10, R4}, {L5, Combo1},
        {L1, T1}, {L3, T3}, {Label6, T14}, {Label3, S1}, {Label11, S2}, {Label12, S3}, {Label13, S4}};
    // Label1, Label2 and Label4 are not in the table, since they stand over a block or alone and
    // have no box to name.
    for (const auto& [l, w] : buddies)
        ui::caption(l, w);
}

// Adding a control to a frame's layout also makes it a child of that frame. The constructor relies
// on this for the two pairs of option buttons.
void OperationsWindow::buildLayout()
{
    // A figure box wide enough for a large amount.
    for (QLineEdit* edit : {T12, T10, T11, S1, S2, S3, S4, T4, T9, R1, T14})
        edit->setMinimumWidth(120);

    // The figures row: three small frames.
    auto single = [this](const char* name, const QString& title, QWidget* content) {
        QGroupBox* g = ui::named<QGroupBox>(name, title, this);
        auto* l = new QHBoxLayout(g);
        l->addWidget(content);
        return g;
    };
    QGroupBox* dateFrame = single("DateFrame", QCoreApplication::translate("OperationsWindow", "Дата операций"), T12);
    QGroupBox* pursesFrame = single("PursesTotalFrame", QCoreApplication::translate("OperationsWindow", "В кошельках"), T10);
    QGroupBox* bankFigureFrame = single("BankFigureFrame", QCoreApplication::translate("OperationsWindow", "В банке"), T11);
    // Created without a parent; the layout it is added to further down takes ownership of it. The
    // other inner rows and columns work the same way.
    auto* figures = new QHBoxLayout;
    figures->addWidget(dateFrame);
    figures->addWidget(pursesFrame);
    figures->addWidget(bankFigureFrame);

    // Банк: amount, direction, the button.
    QGroupBox* bank = ui::named<QGroupBox>("BankFrame", QCoreApplication::translate("OperationsWindow", "Банк"), this);
    auto* bankLayout = new QHBoxLayout(bank);
    bankLayout->addWidget(Label5);
    bankLayout->addWidget(T9, 1);
    bankLayout->addSpacing(12);
    bankLayout->addWidget(O1);
    bankLayout->addWidget(O2);
    bankLayout->addSpacing(12);
    bankLayout->addWidget(Command1);

    // Расходы: amount and account, name and note, the button.
    QGroupBox* expenses = ui::named<QGroupBox>("ExpensesFrame", QCoreApplication::translate("OperationsWindow", "Расходы"), this);
    auto* expenseLayout = new QGridLayout(expenses);
    expenseLayout->addWidget(Label7, 0, 0);
    expenseLayout->addWidget(R1, 0, 1);
    expenseLayout->addWidget(Label8, 0, 2);
    expenseLayout->addWidget(R2, 0, 3);
    expenseLayout->addWidget(BudgetLeft, 0, 5);
    expenseLayout->addWidget(Label9, 1, 0);
    expenseLayout->addWidget(R3, 1, 1);
    expenseLayout->addWidget(Label10, 1, 2);
    expenseLayout->addWidget(R4, 1, 3);
    expenseLayout->addWidget(SplitReceipt, 0, 4);
    expenseLayout->addWidget(B3, 1, 4);
    expenseLayout->setColumnStretch(1, 1);
    // Columns 1 and 3 share the width left by the unstretched ones at 1 to 2: of 450 pixels, about
    // 150 and 300, as far as minimum widths allow. A longer BudgetLeft text in column 5 takes its
    // room from them.
    expenseLayout->setColumnStretch(3, 2);

    // Статистика: the current month above, the previous month below.
    QGroupBox* stats = ui::named<QGroupBox>("StatisticsFrame", QCoreApplication::translate("OperationsWindow", "Статистика"), this);
    auto* statsLayout = new QGridLayout(stats);
    // Row 0, column 0, one row high and four columns wide, so the heading spans both label and box
    // pairs beneath it.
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
        // A changed copy has no effect on the label until setFont hands it back.
        QFont f = heading->font();
        f.setBold(true);
        heading->setFont(f);
    }

    // Кошельки: the chooser, name and note side by side, state and register buttons,
    // the purse operation.
    Frame1 = ui::named<QGroupBox>("Frame1", QCoreApplication::translate("OperationsWindow", "Кошельки"), this);
    auto* purseLayout = new QGridLayout(Frame1);
    purseLayout->addWidget(L5, 0, 0, 1, 2);
    purseLayout->addWidget(Combo1, 1, 0, 1, 2);
    purseLayout->addWidget(L1, 2, 0);
    purseLayout->addWidget(L3, 2, 1);
    purseLayout->addWidget(T1, 3, 0);
    purseLayout->addWidget(T3, 3, 1);

    Frame3 = ui::named<QGroupBox>("Frame3", QCoreApplication::translate("OperationsWindow", "Состояние"), Frame1);
    auto* stateLayout = new QVBoxLayout(Frame3);
    stateLayout->addWidget(T4);
    auto* registerButtons = new QGridLayout;
    // The buttons stand as VC1, VC3 over VC4, VC2, not in the order of their numbers. The Tab
    // chain below repeats this order, so a button moved here has to be moved there as well.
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
    // Rows 0 to 5 hold the controls. The empty row 6 takes all spare height and keeps them
    // together at the top.
    purseLayout->setRowStretch(6, 1);

    // Дополнительно: "Выход", and below it the other navigation buttons.
    QGroupBox* more = ui::named<QGroupBox>("MoreFrame", QCoreApplication::translate("OperationsWindow", "Дополнительно"), this);
    auto* moreLayout = new QVBoxLayout(more);
    moreLayout->addWidget(B7);
    moreLayout->addSpacing(4);
    moreLayout->addWidget(B4);
    moreLayout->addWidget(B1);
    moreLayout->addWidget(B2);
    moreLayout->addStretch(1);

    // The product line, in a frame without a title.
    QGroupBox* product = ui::named<QGroupBox>("ProductFrame", QString(), this);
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
    // The columns share the width 5 to 4: of 900 pixels, about 500 go to the left and 400 to the
    // right.
    columns->addLayout(left, 5);
    columns->addLayout(right, 4);

    // Only this layout is given the window as its parent, because a widget can have just one top
    // layout. The frames reach the window through it.
    auto* top = new QVBoxLayout(this);
    top->addLayout(columns, 1);
    top->addWidget(product);

    // The Tab key goes down the left column, then through the purses and the navigation; the
    // read-only figure boxes are in the chain where they stand, to be read from the keyboard.
    const QList<QWidget*> chain{T12, T10, T11, T9, O1, O2, Command1, R1, R2, R3, R4, B3, S1, S2, S3, S4,
                                Combo1, T1, T3, T4, VC1, VC3, VC4, VC2, T14, O3, O4, Command2, B7, B4, B1, B2};
    // Each call links one neighbour to the next, first T12 to T10, then T10 to T11, so the pairs
    // have to be set in list order. Starting at 1 leaves nothing out, as element 0 is the first
    // partner.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// B1, B2, B4 and B7 only pass their click on as a signal of this window; the other buttons run a
// handler of the class.
void OperationsWindow::connectActions()
{
    connect(B1, &QPushButton::clicked, this, &OperationsWindow::analyticsRequested);
    connect(B2, &QPushButton::clicked, this, &OperationsWindow::serviceRequested);
    connect(B4, &QPushButton::clicked, this, &OperationsWindow::helpRequested);
    connect(B7, &QPushButton::clicked, this, &OperationsWindow::exitRequested);
    connect(Command1, &QPushButton::clicked, this, &OperationsWindow::bankOperation);
    connect(B3, &QPushButton::clicked, this, &OperationsWindow::enterExpense);
    connect(SplitReceipt, &QPushButton::clicked, this, &OperationsWindow::splitReceipt);
    connect(Command2, &QPushButton::clicked, this, &OperationsWindow::purseOperation);
    connect(VC1, &QPushButton::clicked, this, &OperationsWindow::loadPurse);
    connect(VC2, &QPushButton::clicked, this, &OperationsWindow::savePurse);
    connect(VC3, &QPushButton::clicked, this, &OperationsWindow::deletePurse);
    connect(VC4, &QPushButton::clicked, this, &OperationsWindow::newPurse);
    // What is left of the chosen account's budget in the month of the operations' date.
    connect(R2, &QComboBox::currentIndexChanged, this, [this] { showBudgetLeft(); });
    // textChanged fires at each keystroke and also when the program sets the text. While the text
    // typed so far is no date, the label shows today's month.
    connect(T12, &QLineEdit::textChanged, this, [this] { showBudgetLeft(); });
}

// A key press that the focused box does not use travels up to its parents and arrives here, which
// is why F1 works from the edit boxes. The modifiers must be exactly none: Shift+F1, for example,
// goes on to the base class.
void OperationsWindow::keyPressEvent(QKeyEvent* event)
{
    // F1 anywhere in the window opens the help at its contents (the window has no topic).
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        // The same signal as a click on B4, so the owner has one way of opening the help for both.
        emit helpRequested();
        // Keeps the key press from travelling on to the window's parent.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The handlers show their messages through this call, which gives the dialog this window as its
// parent. Both arguments are QString, so a swapped title and text would still compile.
void OperationsWindow::info(const QString& title, const QString& text)
{
    ui::dialogs().information(this, title, text);
}

}  // namespace saldiro::operations
