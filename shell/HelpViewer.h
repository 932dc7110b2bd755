#pragma once

#include <QWidget>

namespace saldiro::shell {

// The help viewer: shows the program's help file (HTML) at its contents.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    HelpViewer(const QString& helpFile, QWidget* parent = nullptr);
};

}  // namespace saldiro::shell
