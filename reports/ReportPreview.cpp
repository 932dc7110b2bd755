#include "ReportPreview.h"

namespace saldiro::reports {

QWidget* showReportPreview(QWidget*, const ReportRequest&)
{
    return nullptr;
}

}  // namespace saldiro::reports
