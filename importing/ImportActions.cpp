// The actions of the import window: another file, the user's own columns and their saving,
// a rule from a row, and the import itself.

#include "ImportRowsModel.h"
#include "ImportTexts.h"
#include "ImportWindow.h"

#include "books/statements/ImportRules.h"
#include "books/statements/UserPresets.h"
#include "data/Action.h"
#include "data/BooksChange.h"
#include "data/Opening.h"
#include "ui/Choosers.h"
#include "ui/DialogService.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>

namespace saldiro::importing {

void ImportWindow::chooseFile()
{
    const QString start = path_.isEmpty() ? ui::documentsFolder() : QFileInfo(path_).absolutePath();
    const QString path = chooser_(this, {ui::FileChoice::Purpose::Open, texts::kTitle(), start,
                                         QCoreApplication::translate("ImportActions", "Выписки (*.csv *.txt *.ofx *.qfx *.qif *.xml);;Все файлы (*)")});
    if (!path.isEmpty())
        openStatement(path);
}

// Each column list begins with a blank entry, so an empty text means that column is not chosen
// yet. The map built here reaches the reader through readOptions() and stays in force until
// another file, another preset or a saved preset drops it.
void ImportWindow::applyColumns()
{
    if (DateColumnCombo->currentText().isEmpty() || AmountColumnCombo->currentText().isEmpty()
        || DescriptionColumnCombo->currentText().isEmpty()) {
        ui::dialogs().information(this, texts::kTitle(), texts::kChooseColumns());
        return;
    }
    ownColumns_ = statements::userColumnMap(texts::kOwnColumns(), DateColumnCombo->currentText(),
                                            AmountColumnCombo->currentText(), DescriptionColumnCombo->currentText());
    reread(true);
}

// Saves the columns last applied, not what the three lists show now: a list altered since
// applyColumns() has no effect here.
void ImportWindow::savePreset()
{
    if (!ownColumns_) {
        ui::dialogs().information(this, texts::kTitle(), texts::kChooseColumns());
        return;
    }
    const QString name = ui::dialogs().prompt(this, texts::kTitle(), texts::kPresetName(), ui::PromptEcho::Normal, 50).trimmed();
    if (name.isEmpty())
        return;
    // The name goes on a copy, so a failed saving leaves ownColumns_ as applied.
    statements::ColumnMap map = *ownColumns_;
    map.name = name;
    if (!data::runAction([&] {
            data::Opening db;
            statements::saveUserPreset(db, map);
            db.commit();
        }))
        return;
    // The saved preset takes over from the own columns. fillLists() has to run before findText(),
    // since it reads the presets again and puts the new name in PresetCombo.
    ownColumns_.reset();
    fillLists();
    // fillLists() ends with syncing_ false, so it is raised again; otherwise the handler of
    // PresetCombo would read the file once more before the reread() below.
    syncing_ = true;
    PresetCombo->setCurrentIndex(std::max(0, PresetCombo->findText(name)));
    syncing_ = false;
    reread(true);
}

// The pattern wins: the MCC is passed on just when the pattern is empty. currentRowChanged() fills
// both boxes from the row, so a rule by MCC needs the description cleared first. The withdrawal
// entry carries no code and is turned down.
void ImportWindow::saveRule()
{
    const QString pattern = RulePatternBox->text().simplified();
    const QString mcc = RuleMccBox->text().trimmed();
    const std::optional<qint64> chosen = ui::chosenCode(RowAccountCombo);
    if (!chosen || (pattern.isEmpty() && mcc.isEmpty())) {
        ui::dialogs().information(this, texts::kTitle(), texts::kRuleNeedsAccount());
        return;
    }
    const qint64 account = *chosen;
    // A reference into the model, not a copy: proposeAccounts() works on these rows in place,
    // which is why rowsChangedOutside() must follow.
    statements::ImportPlan& plan = rows_->plan();
    if (!data::runAction([&] {
            data::Opening db;
            statements::saveImportRule(db, pattern, pattern.isEmpty() ? mcc : QString(), account);
            db.commit();
        }))
        return;
    // The new rule proposes its account to every row the user did not set by hand.
    data::runAction([&] {
        data::Opening db;
        statements::proposeAccounts(db, plan);
    });
    rows_->rowsChangedOutside();
    currentRowChanged();
    ui::dialogs().information(this, texts::kTitle(),
                              texts::kRuleSaved().arg(pattern.isEmpty() ? QStringLiteral("MCC ") + mcc : pattern,
                                                    RowAccountCombo->currentText()));
}

void ImportWindow::importRows()
{
    const statements::ImportPlan& plan = rows_->plan();
    const bool any = std::any_of(plan.rows.begin(), plan.rows.end(), [](const auto& row) { return row.chosen; });
    if (!any) {
        ui::dialogs().information(this, texts::kTitle(), texts::kNothingChosen());
        return;
    }
    // Two failures are kept apart: runAction() returning false ends the import without a message
    // here, while a refusal by importPlan() arrives as a value, skips the commit and is explained
    // below.
    std::optional<data::Result<statements::ImportDone, statements::ImportRefusal>> result;
    const bool ran = data::runAction([&] {
        data::Opening db;
        result = statements::importPlan(db, plan, chosenPurse());
        if (*result)
            db.commit();
    });
    if (!ran)
        return;
    if (!*result) {
        // The last branch takes every remaining kind, so a new ImportRefusal would be reported as
        // a missing account until it gets its own text.
        ui::dialogs().information(this, texts::kError(), result->kind() == statements::ImportRefusal::NoPurseBalance ? texts::kNoPurseBalance()
                                                       : result->kind() == statements::ImportRefusal::BadSplit     ? texts::kBadSplit()
                                                                                                                  : texts::kAccountGone());
        return;
    }
    const statements::ImportDone& done = result->value();
    // Rows another import took meanwhile (the command line, another window) are not written twice.
    ui::dialogs().information(this, texts::kTitle(),
                              (done.skipped > 0 ? texts::kImportedSomeTaken().arg(done.imported).arg(done.skipped)
                                                : texts::kImported().arg(done.imported))
                                  + (done.occurrences > 0 ? texts::kImportedOccurrences.arg(done.occurrences) : QString()));
    // Plans the same file again, now against the books with the imported rows in them. A reading
    // error is not announced on top of the result just shown.
    reread(false);
    data::settleChanges();
}

}  // namespace saldiro::importing
