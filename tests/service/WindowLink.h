#pragma once
// The service window linked to an operations window as the main frame links them.

#include "operations/OperationsWindow.h"
#include "service/ServiceWindow.h"

#include <QPointer>

namespace saldiro::testing {

inline service::OperationsLink linkTo(operations::OperationsWindow* operations)
{
    const QPointer<operations::OperationsWindow> window(operations);
    service::OperationsLink link;
    link.showAccountItems = [window](const QList<data::ListItem>& items) {
        if (window)
            window->setAccountItems(items);
    };
    return link;
}

}  // namespace saldiro::testing
