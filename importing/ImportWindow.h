#pragma once
// The statement import window Form8: the rows of a chosen statement, what each becomes and
// why a row is left out; "Импортировать" writes the chosen rows as one action.

#include "books/statements/StatementReader.h"
#include "ui/FileChoice.h"

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace saldiro::ui {
class ReceiptSplitDialog;
}

namespace saldiro::importing {

class ImportRowsModel;

class ImportWindow : public QWidget {
    Q_OBJECT
public:
    // `chooser` picks another statement file. After an import the other windows show the new
    // figures at once (they follow the books' changes).
    explicit ImportWindow(ui::FileChooser chooser, QWidget* parent = nullptr);
    ~ImportWindow() override;

    // Reads the statement at `path` and shows its rows. False when it is no statement (a
    // message said why).
    bool openStatement(const QString& path);
    QString statementPath() const { return path_; }

    QSize sizeHint() const override;

private:
    void buildControls();
    void buildLayout();
    void connectActions();

    // Reads the file again with the chosen encoding and column map, and plans its rows.
    bool reread(bool tellErrors);
    void fillColumnChoosers(const QStringList& header);
    void fillLists();
    void showSummary();
    // The chosen rows that post a due regular operation, named under the rows.
    void showOccurrences();
    void currentRowChanged();
    std::optional<qint64> chosenPurse() const;
    statements::ReadOptions readOptions() const;

    // Click handlers.
    void chooseFile();         // ChooseFileButton
    void applyColumns();       // ApplyColumnsButton
    void savePreset();         // SavePresetButton
    void saveRule();           // SaveRuleButton
    void importRows();         // ImportButton
    void rowAccountChosen();   // RowAccountCombo
    void splitRow();           // ImportSplitButton: opens the split grid for the current row
    void keepSplit();          // "Ввод" of the split grid

    ui::FileChooser chooser_;
    QString path_;
    statements::Statement statement_;
    std::optional<statements::ColumnMap> ownColumns_;
    QList<statements::ColumnMap> userPresets_;
    bool syncing_ = false;

    QLineEdit* FileBox = nullptr;
    QPushButton* ChooseFileButton = nullptr;
    QLabel* FormatLabel = nullptr;
    QComboBox* EncodingCombo = nullptr;
    QComboBox* PresetCombo = nullptr;
    QComboBox* DateColumnCombo = nullptr;
    QComboBox* AmountColumnCombo = nullptr;
    QComboBox* DescriptionColumnCombo = nullptr;
    QPushButton* ApplyColumnsButton = nullptr;
    QPushButton* SavePresetButton = nullptr;
    QComboBox* PurseCombo = nullptr;
    QTableView* RowsGrid = nullptr;
    ImportRowsModel* rows_ = nullptr;
    QComboBox* RowAccountCombo = nullptr;
    QPushButton* ImportSplitButton = nullptr;
    ui::ReceiptSplitDialog* split_ = nullptr;
    int splitRow_ = -1;  // the row the split grid is open for
    QLineEdit* RulePatternBox = nullptr;
    QLineEdit* RuleMccBox = nullptr;
    QPushButton* SaveRuleButton = nullptr;
    QLabel* SummaryLabel = nullptr;
    QLabel* ImportOccurrences = nullptr;
    QPushButton* ImportButton = nullptr;
    QPushButton* CloseButton = nullptr;
};

}  // namespace saldiro::importing
