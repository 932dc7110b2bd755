#include "OperationsWindow.h"

#include <QComboBox>

namespace saldiro::operations {

OperationsWindow::OperationsWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Сальдиро"));
    R2 = new QComboBox(this);
    R2->setObjectName(QStringLiteral("R2"));
}

OperationsWindow::~OperationsWindow() = default;

void OperationsWindow::RefreshRegisters() {}
void OperationsWindow::RefreshMonthStats() {}

QComboBox* OperationsWindow::accountChooser() const
{
    return R2;
}

}  // namespace saldiro::operations
