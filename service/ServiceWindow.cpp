#include "ServiceWindow.h"

#include "operations/OperationsWindow.h"

namespace saldiro::service {

ServiceWindow::ServiceWindow(operations::OperationsWindow* operations, QWidget* parent)
    : QWidget(parent), operations_(operations)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Сальдиро (сервис)"));
}

ServiceWindow::~ServiceWindow() = default;

void ServiceWindow::BillsRef() {}

}  // namespace saldiro::service
