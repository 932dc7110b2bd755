#pragma once
// The analytics window Form3: month and year totals, the yearly table by account, the
// details of one month's operations, and the printed reports.

#include "analytics/MemoryTable.h"
#include "books/Period.h"
#include "books/Totals.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QTableView;

namespace saldiro::data {
class Opening;
}

namespace saldiro::analytics {

class MemoryTable;
class TagSumsWindow;

class AnalyticsWindow : public QWidget {
    Q_OBJECT
public:
    // Loads the window: fills the lists and computes every figure for the current period.
    explicit AnalyticsWindow(QWidget* parent = nullptr);
    ~AnalyticsWindow() override;

    // The texts of the month list Combo1 and the year list Combo2 (empty when none is chosen).
    QString monthText() const;
    QString yearText() const;
    // The analysis period those texts give.
    books::Period period() const;

    // The tables bound to DataGrid1 and DataGrid2, and DataGrid2's caption.
    const MemoryTable* yearlyTable() const { return yearly_; }
    const MemoryTable* detailsTable() const { return details_; }
    QString detailsCaption() const;

    // Computes every figure again for the chosen period (after an undo or redo); opens no chart.
    void refreshFigures();

    // A length in twips (1/1440 inch) as pixels of this window's screen.
    int twipsToPixels(int twips) const;

signals:
    // "Пересчитать" with "Диаграмма" ticked: the frame opens the charts window (or brings it
    // to the front) and writes its period boxes. An empty month item leaves T1 as it is.
    void chartsRequested(const QString& monthItem, const QString& year);

private:
    // What one refresh reads from the data file, inside one opening.
    struct Figures {
        std::unique_ptr<MemoryTable> yearly;
        books::Totals totals;
        std::unique_ptr<MemoryTable> details;  // null: expenses asked for without an account
        QString monthItem;                     // read only for the charts
    };

    void buildControls();
    void setFocusOrder();
    void load();

    Figures readFigures(const data::Opening& db, const books::Period& period, bool withMonthItem) const;
    // The window procedures: each shows its part of the figures.
    void StatS(std::unique_ptr<MemoryTable> yearly);
    // Scrolls DataGrid1 to the period's month and the year's total.
    void showMonthAndTotal();
    void StatMY(const books::Totals& totals);
    void StatDet(std::unique_ptr<MemoryTable> details);  // null: the message, the grid stays
    void showFigures(Figures figures);
    // Reads the period's figures in one action and shows them (StatS, StatMY, StatDet); false
    // when the reading did not complete. `monthItem` receives the month's item for the charts.
    bool refresh(const books::Period& period, QString* monthItem = nullptr);

    void recompute();        // B1
    void receiptsReport();   // B2
    void expensesReport();   // B3
    void closeWindow();      // B4
    void showTagSums();      // B5: the tag sums of the period
    void showReport(const QString& layout, const QString& title, const QMap<QString, QString>& labels);

    // Binds the table and gives its columns their widths.
    void bind(QTableView* grid, std::unique_ptr<MemoryTable> table, QPointer<MemoryTable>& bound);
    void simulateEnter(const QModelIndex& current, const QModelIndex& previous);

    // Controls, named as the window's objects.
    QGroupBox* Frame2 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Combo2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* T3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* T4 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* T5 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* T6 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QTableView* DataGrid1 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* R2 = nullptr;
    QRadioButton* O2 = nullptr;
    QRadioButton* O1 = nullptr;
    QCheckBox* C1 = nullptr;
    QLabel* DataGrid2Caption = nullptr;
    QTableView* DataGrid2 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QPushButton* B2 = nullptr;
    QPushButton* B3 = nullptr;
    QPushButton* B1 = nullptr;
    QPushButton* B4 = nullptr;
    QPushButton* B5 = nullptr;
    TagSumsWindow* tagSums_ = nullptr;

    QPointer<MemoryTable> yearly_;
    QPointer<MemoryTable> details_;
    QMap<QString, QPointer<QWidget>> previews_;  // the open preview of each report
};

}  // namespace saldiro::analytics
